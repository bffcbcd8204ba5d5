#pragma once

#include "engine/input/input.h"
#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace dollhouse {

/// Tells of the watched keys, except during a change of scene. Escape, the back key, is watched from the start.
/// Every handler hears every watched key.
class KeyListener final : public AgentObject<KeyListener> {
public:
    /// An event that keeps the agent running while it has handlers.
    class KeyEvent : SafeEvent<Key> {
    public:
        void Add(const Handler<Key>& handler);
        void Remove(const Handler<Key>& handler);

    private:
        friend class KeyListener;
    };

    static KeyEvent& OnKeyPressed();
    static void AddKey(Key key, const Handler<Key>& handler = {});
    static void RemoveKey(Key key);

private:
    static void Refresh();
    void Update() override;
};

}  // namespace dollhouse
