/*
 * Polls the watched keys each frame and raises one shared event for those that went down. The key
 * list and the event live in a static store apart from the agent. Changes to either pass through
 * Refresh, which enables the agent while there is both a handler and a key, so Update does not run
 * for nothing.
 */
#include "framework/core/ui/key_listener.h"

#include "framework/services/scenes/scene_loader_base.h"

namespace dollhouse {

namespace {

struct Keys {
    std::vector<Key> keys_to_check{Key::Escape};
    KeyListener::KeyEvent on_key_pressed;
};

constinit RunLocal<Keys> keys;

}  // namespace

void KeyListener::KeyEvent::Add(const Handler<Key>& handler) {
    // Comes first because Refresh does nothing without an instance.
    CheckAgent();
    SafeEvent::Add(handler);
    Refresh();
}

void KeyListener::KeyEvent::Remove(const Handler<Key>& handler) {
    SafeEvent::Remove(handler);
    Refresh();
}

KeyListener::KeyEvent& KeyListener::OnKeyPressed() {
    return keys->on_key_pressed;
}

void KeyListener::AddKey(Key key, const Handler<Key>& handler) {
    // A key listed twice would reach the handlers twice for one press.
    if (std::ranges::count(keys->keys_to_check, key) == 0) keys->keys_to_check.push_back(key);
    if (handler) OnKeyPressed().Add(handler);
    Refresh();
}

void KeyListener::RemoveKey(Key key) {
    std::erase(keys->keys_to_check, key);
    Refresh();
}

void KeyListener::Refresh() {
    if (Instance()) Instance()->SetEnabled(OnKeyPressed().Count() > 0 && !keys->keys_to_check.empty());
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    const std::vector<Key>& watched = keys->keys_to_check;
    // Goes by index and copies the key, since a handler may add or remove keys during Invoke,
    // which would invalidate iterators and references into the vector.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        if (const Key key = watched[i]; Input::KeyWentDown(key)) OnKeyPressed().Invoke(key);
    }
}

}  // namespace dollhouse
