#pragma once

#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/core/agent_object.h"

namespace dollhouse {

class IFadeCallbackReceiver {
public:
    virtual ~IFadeCallbackReceiver() = default;
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

/// The cover over the whole screen, made from the template "FadeScreen", whose children are the loading display.
/// Without the template every fade is over at once.
class ServiceFade final : public AgentObject<ServiceFade> {
public:
    /// Fades in real time. A fade under way is cut short, and calls back first. Clear keeps the template's colour.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = {},
                                    Color background_color = Color::Clear());
    static RoutineHandle SceneTransition(bool open, Action callback, float fade_time) {
        return FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
    }
    static void SetAlpha(float target_alpha);
    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

    /// A receiver must be removed before it is destroyed.
    static void AddReceiver(IFadeCallbackReceiver* receiver);
    static void RemoveReceiver(IFadeCallbackReceiver* receiver) { std::erase(Receivers(), receiver); }
    template <class T>
    static T* FindReceiver() {
        for (IFadeCallbackReceiver* receiver : Receivers()) {
            if (auto* found = dynamic_cast<T*>(receiver)) return found;
        }
        return nullptr;
    }
    template <class T>
    static void RemoveReceiver() {
        while (T* found = FindReceiver<T>()) RemoveReceiver(found);
    }

protected:
    void Awake() override;

private:
    static std::vector<IFadeCallbackReceiver*>& Receivers();
    static void Tell(void (IFadeCallbackReceiver::*notice)());
    static void SetLoadingUI(bool shown);
    static Routine FadeJob(Ref<ServiceFade> fade, float alpha, float duration);
    void Interrupt();

    Ref<CanvasGroup> _group;
    Ref<Graphic> _background;
    Color _defaultColor;
    RoutineHandle _job;
    Action _callback;
};

}  // namespace dollhouse
