#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/class.h"

namespace dollhouse {

/// The two groups of start-up steps.
enum class LoadGroup { BeforeFirstScene, AfterFirstScene };

/// Where the engine's own systems join the frame, in the order they run.
enum class Phase {
    Input,      ///< first of all
    Physics,    ///< after each round of fixed updates
    Tweens,     ///< after the routines and delayed calls
    Late,       ///< after the late updates, whether or not the frame is drawn
    DrawWorld,  ///< this and the next two only in a frame that is drawn
    DrawScreens,
    Present,   ///< after the end-of-frame routines
    Pause,     ///< as the application goes to the background, after the components are told
    Shutdown,  ///< once, as the application ends, after every object is destroyed
};

/// Everything the layers offer by name or in lists; it stands in for reflection. Each run fills its own.
class Registry {
public:
    static Registry& Current();

    Registry();
    ~Registry();

    /// Lets data name a component class, and lets Instantiate copy it. Register base classes that describe fields
    /// or operations too, abstract or not.
    template <class T>
    Registry& Add(std::string name) {
        ClassInfo info;
        info.name = std::move(name);
        info.cast = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        if constexpr (Described<T>) {
            info.describe = [](ClassMembers& members) {
                Class<T> type(members);
                T::Describe(type);
            };
        }
        return AddClass(typeid(T), std::move(info));
    }
    /// Another name for a class that is already registered.
    Registry& Alias(std::string alias, std::string_view name);

    /// A start-up step; an exception from one is logged and the next runs.
    Registry& RunOnLoad(LoadGroup group, std::function<void()> step);
    Registry& AddStep(Phase phase, std::function<void()> step);

    /// Adds to the list of entries of this type: scene offers, tester rows, plug-ins, whatever a layer collects.
    template <class Entry>
    Registry& Contribute(Entry entry) {
        ListOf<Entry>().push_back(std::move(entry));
        return *this;
    }
    template <class Entry>
    const std::vector<Entry>& Contributions() {
        return ListOf<Entry>();
    }

    /// Null when unknown.
    const ClassInfo* FindClass(std::string_view name) const;
    const ClassInfo* ClassOf(const Object& object) const;

    /// Sets the fields that `data` names, of the object's class and its registered bases.
    void ReadFields(Object& object, const DataNode& data);
    void CopyFields(Object& original, Object& copy, const Remap& remap);
    std::vector<const OperationInfo*> FindOperations(Object& object, std::string_view name);

    void Run(LoadGroup group);
    void Run(Phase phase);

private:
    struct State;

    Registry& AddClass(const std::type_info& type, ClassInfo info);
    std::shared_ptr<void>& ListSlot(const std::type_info& type);

    template <class Entry>
    std::vector<Entry>& ListOf() {
        std::shared_ptr<void>& slot = ListSlot(typeid(Entry));
        if (!slot) slot = std::make_shared<std::vector<Entry>>();
        return *static_cast<std::vector<Entry>*>(slot.get());
    }

    std::unique_ptr<State> _state;
};

}  // namespace dollhouse
