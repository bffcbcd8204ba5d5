#include "framework/core/application_event_agent.h"

#include "engine/storage/prefs.h"

namespace dollhouse {
namespace {

constinit RunLocal<ApplicationEventAgent::Relay<bool>> applicationPause;
constinit RunLocal<ApplicationEventAgent::Relay<bool>> applicationFocus;
constinit RunLocal<ApplicationEventAgent::Relay<>> applicationQuit;

}  // namespace

ApplicationEventAgent::Relay<bool>& ApplicationEventAgent::OnPause() {
    return *applicationPause;
}
ApplicationEventAgent::Relay<bool>& ApplicationEventAgent::OnFocus() {
    return *applicationFocus;
}
ApplicationEventAgent::Relay<>& ApplicationEventAgent::OnQuit() {
    return *applicationQuit;
}

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    applicationPause->Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    applicationFocus->Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    applicationQuit->Invoke();
    Prefs::Save();
}

}  // namespace dollhouse
