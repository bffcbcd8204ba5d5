#include "world/containers/recipes.h"

#include "engine/assets/class.h"
#include "engine/tween/tweens.h"
#include "world/props/collision_controller.h"
#include "world/registry/scene_props_controller.h"
#include "world/touch/movers.h"

namespace dollhouse {

void QvRecipe::Describe(Class<QvRecipe>& type) {
    type.Field("First", &QvRecipe::First).Field("Second", &QvRecipe::Second).Field("Total", &QvRecipe::Total);
}

void QvPropsCombinerLibrary::Describe(Class<QvPropsCombinerLibrary>& type) {
    type.Field("_recipes", &QvPropsCombinerLibrary::_recipes);
}

void QvPropsCombinerLibrary::OnActivated() {
    for (const QvRecipe& recipe : _recipes) {
        if (!recipe.First || !recipe.Second || !recipe.Total) continue;
        _dRecipes[recipe.First->PropsTypeID()].push_back(recipe);
        _dRecipes[recipe.Second->PropsTypeID()].push_back(recipe);
    }
}

std::int64_t QvPropsCombinerLibrary::GetCombinePropsTypeID(std::int64_t propsType0, std::int64_t propsType1) const {
    const auto listed = _dRecipes.find(propsType0);
    if (listed == _dRecipes.end()) return 0;
    for (const QvRecipe& recipe : listed->second) {
        const std::int64_t first = recipe.First->PropsTypeID();
        if ((first == propsType0 ? recipe.Second->PropsTypeID() : first) == propsType1)
            return recipe.Total->PropsTypeID();
    }
    return 0;
}

Ref<QvPropsData> QvPropsCombinerLibrary::Combine(Ref<QvPropsData> p0, Ref<QvPropsData> p1) const {
    const std::int64_t result = p0 && p1 ? GetCombinePropsTypeID(p0->PropsTypeID(), p1->PropsTypeID()) : 0;
    return result == 0 ? nullptr : QvScenePropsController::Instance()->CreateOrGetInstance(result);
}

bool QvPropsCombinedContainer::CanContain(Ref<QvPropsData> item) {
    if (!_canContain || !item || IsInside(item)) return false;
    if (Contain()) return _containedProps.front() == item;
    const auto library = QvPropsCombinerLibrary::Instance();
    return library && item->GetComponent<QvPropsCombinedContainer>() &&
           library->GetCombinePropsTypeID(PropsData()->PropsTypeID(), item->PropsTypeID()) != 0;
}

bool QvPropsCombinedContainer::ContainObject(Ref<QvPropsData> item) {
    if (!CanContain(item)) return false;
    const Ref<Transform> transform = item->GetTransform();
    transform->SetParent(GetTransform());
    Hold(item);
    Tweens::LocalMove(transform, {0, 0, 0}, Clamp01(Length(Vec2(transform->LocalPosition()))))
        .SetEase(Ease::OutQuint)
        .OnComplete({this, &QvPropsCombinedContainer::CombineCallback});
    return true;
}

void QvPropsCombinedContainer::CombineCallback() {
    const Ref<QvPropsData> result =
        Contain() ? QvPropsCombinerLibrary::Instance()->Combine(PropsData(), _containedProps.front()) : nullptr;
    if (!result) return;
    result->GetTransform()->SetPosition({Vec2(GetTransform()->Position()), PropsMoveTController::GrabZ});
    // The ingredients go first, or the result could land in one of them and vanish with it.
    const auto registry = QvScenePropsController::Instance();
    registry->DestroyProps(_containedProps.front());
    registry->DestroyProps(PropsData());
    result->propsCollisionController->Release(result, nullptr);
}

}  // namespace dollhouse
