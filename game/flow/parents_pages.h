#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace dollhouse {

class Text;

/// Shows what the maker promotes, with a link to it when there is one.
class CrossPromotionCard final : public Component {
public:
    static void Describe(Class<CrossPromotionCard>& type);

    void OpenLink();

protected:
    void Start() override;

private:
    Ref<Text> _headline;
    Ref<Text> _text;
    Ref<SceneObject> _link;
    std::string _destination;
};

/// Plays a rewarded advertisement, and raises one of its events.
class RewardedButton final : public Component {
public:
    static void Describe(Class<RewardedButton>& type);

    void Watch();

    Event<> OnRewarded;
    Event<> OnNotRewarded;
};

/// The ways out of the rating scene: the back key closes the dialogue, and when no offer led here, the menu follows.
class RateMeSceneExit final : public Component {
protected:
    void Start() override;

private:
    void OnKey(Key key);
};

}  // namespace dollhouse
