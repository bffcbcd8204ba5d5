#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "world/containers/container.h"
#include "world/registry/singletons.h"

namespace dollhouse {

/// Two item templates, and the one they make in either order.
struct QvRecipe {
    static void Describe(Class<QvRecipe>& type);

    Ref<QvPropsData> First;
    Ref<QvPropsData> Second;
    Ref<QvPropsData> Total;
};

/// The cook book. Of two recipes for one pair, the earlier wins.
class QvPropsCombinerLibrary : public RunSingleton<QvPropsCombinerLibrary> {
public:
    static void Describe(Class<QvPropsCombinerLibrary>& type);

    const std::vector<QvRecipe>& Recipes() const { return _recipes; }
    /// 0 when the pair makes nothing.
    std::int64_t GetCombinePropsTypeID(std::int64_t propsType0, std::int64_t propsType1) const;
    /// A new item of the type that the two make, at the origin.
    Ref<QvPropsData> Combine(Ref<QvPropsData> p0, Ref<QvPropsData> p1) const;

private:
    void OnActivated() override;

    std::vector<QvRecipe> _recipes;
    std::unordered_map<std::int64_t, std::vector<QvRecipe>> _dRecipes;
};

/// Carried by every ingredient. It takes another that it has a recipe with, and both become the result.
class QvPropsCombinedContainer : public QvSinglePlaceContainer {
public:
    using QvSinglePlaceContainer::ContainObject;

    bool CanContain(Ref<QvPropsData> item) override;
    bool ContainObject(Ref<QvPropsData> item) override;
    void CombineCallback();
};

}  // namespace dollhouse
