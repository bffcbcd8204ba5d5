#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace dollhouse {

/// Tells when the screen turns between landscape and portrait. A window may take either shape.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    /// An event that keeps the agent running while it has handlers.
    class ChangeEvent : SafeEvent<> {
    public:
        void Add(const Action& handler);
        void Remove(const Action& handler);

    private:
        friend class OrientationMonitor;
    };

    static ChangeEvent& OnOrientationChanged();
    /// As last seen by the agent.
    static bool IsLandscape();
    static bool CheckLandscapeOrientation();

private:
    void Update() override;

    bool landscape = CheckLandscapeOrientation();
};

}  // namespace dollhouse
