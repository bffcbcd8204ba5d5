#pragma once

#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace dollhouse {

/// Relays the application's notices to code that is not a component.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
public:
    /// An event to which adding a handler first creates the agent.
    template <class... Args>
    class Relay : SafeEvent<Args...> {
    public:
        void Add(const Handler<Args...>& handler) {
            CheckAgent();
            SafeEvent<Args...>::Add(handler);
        }
        using SafeEvent<Args...>::Remove;

    private:
        friend class ApplicationEventAgent;
    };

    static Relay<bool>& OnPause();
    static Relay<bool>& OnFocus();
    /// The preferences are saved after it.
    static Relay<>& OnQuit();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

}  // namespace dollhouse
