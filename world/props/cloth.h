#pragma once

#include <string>

#include "world/containers/container.h"
#include "world/props/props_data.h"

namespace dollhouse {

/// Cloth that is spread out while carried or hung, and folded when put down. Other things can lie on it folded.
class QvFoldingProps : public QvPropsData, public IQvHookableProps {
public:
    enum class FoldState { Normal, Fold, Dressed };
    friend EnumNames<FoldState> NamesOf(FoldState) {
        return {{"Normal", FoldState::Normal}, {"Fold", FoldState::Fold}, {"Dressed", FoldState::Dressed}};
    }

    static void Describe(Class<QvFoldingProps>& type);

    FoldState State() const { return _state; }
    void SetState(FoldState state);

    void Grab(Ref<Object> sender, const EventArgs* args) override;
    void Release(Ref<Object> sender, const EventArgs* args) override;
    bool CanHooked() const override { return IsBare(); }
    Vec2 HookPivot() const override { return _hookPivot; }
    void SetHookState() override;

protected:
    bool IsBare() const { return !_container || !_container->Contain(); }

private:
    void Start() override;
    Rect& CurrentBound() override { return _state == FoldState::Fold ? QvPropsData::CurrentBound() : _normalBound; }

    Ref<SceneObject> _normalState;
    Ref<SceneObject> _foldState;
    Ref<QvPropsContainer> _container;
    Rect _normalBound;
    FoldState _state = FoldState::Normal;
    Vec2 _hookPivot;
};

class QvPropsDataTowel : public QvFoldingProps {
public:
    using TowelState = FoldState;

    Vec2 HookWorldPivot() const override { return ScaledOut(HookPivot()); }
};

/// An outfit. Worn, it is hidden, and the character shows the cloth pack of its name.
class QvPropsDataOverdress : public QvFoldingProps {
public:
    using OverdressState = FoldState;

    static void Describe(Class<QvPropsDataOverdress>& type);

    const std::string& ClothName() const { return _clothName; }
    bool CanDressed() const { return IsBare(); }
    Vec2 HookWorldPivot() const override { return GetTransform()->ToWorld(HookPivot()); }

private:
    std::string _clothName;
};

}  // namespace dollhouse
