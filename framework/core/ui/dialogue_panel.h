#pragma once

#include "framework/core/ui/click_handlers.h"
#include "framework/core/ui/ordered_views.h"

namespace dollhouse {

/// A panel that grows open over a blocker, and closes when the blocker is tapped. It starts closed.
class DialoguePanel : public Component, public IOrderedView {
public:
    static void Describe(Class<DialoguePanel>& type);

    /// The state last asked for.
    bool isVisible() const { return pannelVisible; }
    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible, true); }
    void OpenSettingsPannel() { TogglePannel(); }
    void ActivateView();
    void DeactivateView();
    /// Ignored while the panel opens or closes.
    void BlockerClick();

    void OnVisibilityChanged(bool visible) override;

    Event<bool> OnVisibleChanged;

protected:
    void Awake() override { blocker_handler = blocker->GetOrAddComponent<PointerClickHandler>(); }
    void Start() override { ShowPannel(false, false); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBlockerClick() { ShowPannel(false, true); }
    virtual void TweenAnimation(bool show, Action complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);

    Ref<RectTransform> pannel;
    Ref<SceneObject> blocker;
    float anim_duration = 0.2f;
    /// Only such a panel is an ordered view.
    bool contains_external_links = false;
    /// Whether being covered closes it for good, rather than hiding it for the while.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

private:
    void CreateLink();
    void DestroyLink();

    bool pannelVisible = false;
    Ref<PointerClickHandler> blocker_handler;
    double timeAllowBlocker = 0;
    RoutineHandle showRoutine;
};

class SettingsPanel : public DialoguePanel {
public:
    Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace dollhouse
