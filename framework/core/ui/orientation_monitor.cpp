/*
 * Compares the screen's shape with the remembered one on each update and raises the event when
 * they differ. Adding a handler creates the agent if needed and enables it; removing the last one
 * disables it.
 */
#include "framework/core/ui/orientation_monitor.h"

#include "engine/core/screen.h"

namespace dollhouse {

namespace {

constinit RunLocal<OrientationMonitor::ChangeEvent> changed;

}  // namespace

void OrientationMonitor::ChangeEvent::Add(const Action& handler) {
    CheckAgent();
    Instance()->SetEnabled(true);
    SafeEvent::Add(handler);
}

void OrientationMonitor::ChangeEvent::Remove(const Action& handler) {
    SafeEvent::Remove(handler);
    if (Count() == 0 && Instance()) Instance()->SetEnabled(false);
}

OrientationMonitor::ChangeEvent& OrientationMonitor::OnOrientationChanged() {
    return *changed;
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return Instance()->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    // A square screen counts as portrait.
    return Screen::Width() > Screen::Height();
}

void OrientationMonitor::Update() {
    if (landscape == CheckLandscapeOrientation()) return;
    // Flipped first, so that handlers calling IsLandscape see the new shape.
    landscape = !landscape;
    changed->Invoke();
}

}  // namespace dollhouse
