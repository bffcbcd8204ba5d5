/*
 * Fades a cover over the screen and tells receivers when it starts to darken and when the view is
 * clear again. FadeScreen ends any running fade, stores the callback and starts FadeJob, which
 * runs that callback at the end. The job handle and the callback belong together and are shared by
 * FadeScreen, FadeJob and Interrupt.
 */
#include "framework/core/ui/service_fade.h"

#include "framework/core/coroutine_handler.h"
#include "framework/core/utils.h"
#include "framework/core/vyr_debug.h"

namespace dollhouse {
namespace {

constexpr const char* TemplateName = "FadeScreen";

constinit RunLocal<std::vector<IFadeCallbackReceiver*>> fade_receivers;

}  // namespace

void ServiceFade::Awake() {
    AgentObject::Awake();
    // Another instance already holds the role, so this one sets nothing up.
    if (Instance() != this) return;
    _group = GetComponent<CanvasGroup>();
    _background = GetComponent<Graphic>();
    _defaultColor = _background->GetColor();
    GetObject()->SetActive(false);
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
    if (!CheckUIAgent(TemplateName, true)) {
        // With no cover to fade, the notices and the callback come at once, so callers waiting for
        // either still go on.
        if (target_alpha > 0.99f) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (target_alpha < 0.1f) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
        callback();
        return {};
    }
    const Ref<ServiceFade> fade = Instance();
    // Must come before the new callback is stored, or the old fade would call the new one's
    // callback.
    fade->Interrupt();
    fade->_background->SetColor(background_color == Color::Clear() ? fade->_defaultColor : background_color);
    if (target_alpha > 0.9f) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        fade->GetObject()->SetActive(true);
    }
    fade->_callback = std::move(callback);
    const RoutineHandle job = CoroutineHandler::Start(FadeJob(fade, Clamp01(target_alpha), duration));
    // If it is over already, its callback may have started the next one.
    return job.IsRunning() ? fade->_job = job : RoutineHandle();
}

Routine ServiceFade::FadeJob(Ref<ServiceFade> fade, float alpha, float duration) {
    co_await Utils::FadeAction(fade->_group, alpha, duration);
    // Handle and callback are cleared before anything is called, so a callback can start another
    // fade without this one being taken for a running fade.
    fade->_job = {};
    const Action callback = std::exchange(fade->_callback, {});
    if (alpha < 0.01f) {
        fade->GetObject()->SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    Catching("Service Fade Callback", callback);
}

void ServiceFade::Interrupt() {
    // A loop, because the callback of the stopped fade may itself start a fade, which must be
    // stopped too.
    while (_job.IsRunning()) {
        VyrDebugExtensions::Warning(VyrDebug::SceneLoader,
                                    "ServieFade ► The current dimming operation is interrupted to start a new one.");
        _job.Stop();
        Catching("Service Fade Callback", std::exchange(_callback, {}));
    }
}

// Cuts a running fade short, but neither activates the cover nor tells the receivers.
void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(TemplateName, true)) return;
    Instance()->Interrupt();
    Instance()->_group->SetAlpha(target_alpha);
}

void ServiceFade::SetLoadingUI(bool shown) {
    if (!Instance()) return;
    for (const Ref<Transform>& child : std::vector(Instance()->GetTransform()->Children()))
        child->GetObject()->SetActive(shown);
}

std::vector<IFadeCallbackReceiver*>& ServiceFade::Receivers() {
    return *fade_receivers;
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
    if (receiver && std::ranges::count(Receivers(), receiver) == 0) Receivers().push_back(receiver);
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*notice)()) {
    // Walks a copy, since a notice may add or remove receivers. The check against the live list
    // skips those removed meanwhile, whose pointers may no longer be valid.
    for (IFadeCallbackReceiver* receiver : std::vector(Receivers())) {
        if (std::ranges::count(Receivers(), receiver) > 0) Catching("ServiceFade", [&] { (receiver->*notice)(); });
    }
}

}  // namespace dollhouse
