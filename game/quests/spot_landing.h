#pragma once

#include "world/containers/container.h"
#include "world/props/contracts.h"

namespace dollhouse {

class Quest;

/// Stands a character that is let go over an open spot on the ground there, before a seat or a bed beside the spot
/// can take it. It holds nothing itself, so it has no id and is not registered.
class QuestSpotLanding : public QvSinglePlaceContainer, public IQvPropsDataSizeIgnorer {
public:
    static void Describe(Class<QuestSpotLanding>& type);

    bool CanContain(Ref<QvPropsData> item) override;
    Vec3 GetContainPoint(Ref<QvPropsData>) override { return GetTransform()->Position(); }
    bool ContainObject(Ref<QvPropsData> item) override;

private:
    void Start() override {}

    Ref<Quest> _quest;
    Ref<QvPropsContainer> _ground;
    /// How far to either side of the spot a character may be let go.
    float _reach = 0.8f;
};

}  // namespace dollhouse
