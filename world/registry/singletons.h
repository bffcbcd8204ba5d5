#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace dollhouse {

/// A component of which a scene has one. It is found or made when first asked for; a second one removes itself.
template <class T>
class SceneSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!*_instance) *_instance = FindComponent<T>();
        if (!*_instance) *_instance = SceneObject::Create(TypeName(typeid(T)))->AddComponent<T>();
        return *_instance;
    }

protected:
    void Awake() override {
        if (*_instance && *_instance != this) return DestroyNow(this);
        *_instance = static_cast<T*>(this);
    }

private:
    static inline constinit RunLocal<Ref<T>> _instance;
};

/// A component that comes with the first scene that has it and stays for the run. Later ones are dropped.
template <class T>
class RunSingleton : public Component {
public:
    /// Empty when no loaded scene has one.
    static Ref<T> Instance() {
        if (!*_instance) {
            if (const Ref<T> found = FindComponent<T>()) found->Activate();
        }
        return *_instance;
    }

    void Activate() {
        if (*_instance == this) return;
        if (*_instance) return DropDuplicate();
        *_instance = static_cast<T*>(this);
        GetObject()->KeepAcrossLoads();
        OnActivated();
    }

protected:
    virtual void OnActivated() = 0;
    virtual void DropDuplicate() { DestroyNow(GetObject()); }

private:
    void Awake() final { Activate(); }

    static inline constinit RunLocal<Ref<T>> _instance;
};

}  // namespace dollhouse
