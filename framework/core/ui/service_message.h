#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/agent_object.h"

namespace dollhouse {

/// A line of text above every screen, made from the template "ServiceMessage". Without the template it does nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static void Describe(Class<ServiceMessage>& type);

    /// Hides again after `duration` seconds of game time, if that is above 0.
    static Ref<ServiceMessage> Show(std::string message, float duration);
    static void Hide(float delay = 0);

    ServiceMessage& SetMessage(std::string text);
    ServiceMessage& SetPosition(Anchor anchor);
    ServiceMessage& SetAlligment(Anchor anchor);
    void HideMessage();

private:
    Ref<Text> _message;
};

}  // namespace dollhouse
