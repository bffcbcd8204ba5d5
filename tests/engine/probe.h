/*
 * Gives tests a component whose lifecycle methods raise their own names through OnNotice, where a
 * test can record them or act on them. Describe ties names to fields and operations, which lets
 * scene data set the fields and wire OnPoke to the operations of another probe.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/registry.h"
#include "engine/register.h"
#include "engine/scene/transform.h"

namespace dollhouse {

/// A component that tells a test of every notice it gets, and has a field of each interesting kind.
class Probe : public Component {
public:
    struct Link {
        static void Describe(Class<Link>& type) { type.Field("to", &Link::to); }
        Ref<Transform> to;
    };

    static void Describe(Class<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("text", &Probe::text)
            .Field("other", &Probe::other)
            .Field("links", &Probe::links)
            .Field("note", &Probe::note)
            .Field("OnPoke", &Probe::OnPoke)
            .Operation("SetNumber", &Probe::SetNumber)
            .Operation("SetOther", &Probe::SetOther)
            .Operation("Count", &Probe::Count);
    }

    // Adds the engine's own classes too, so a TestApp can take this function as its whole set-up.
    static void Register(Registry& registry) {
        RegisterEngine(registry);
        registry.Add<Probe>("Probe");
    }

    void SetNumber(int value) { number = value; }
    // Takes a probe, so it does not fit OnPoke's int unless the data supplies the argument through
    // "with".
    void SetOther(Ref<Probe> value) { other = value; }
    void Count() { ++number; }

    int number = 0;
    std::string text;
    Ref<Probe> other;
    std::vector<Link> links;
    std::shared_ptr<TextAsset> note;
    Event<int> OnPoke;
    // Left out of Describe, so handlers are added from code.
    Event<std::string> OnNotice;

private:
    void Awake() override { OnNotice.Raise("Awake"); }
    void OnEnable() override { OnNotice.Raise("OnEnable"); }
    void Start() override { OnNotice.Raise("Start"); }
    void Update() override { OnNotice.Raise("Update"); }
    void LateUpdate() override { OnNotice.Raise("LateUpdate"); }
    void OnDisable() override { OnNotice.Raise("OnDisable"); }
    void OnDestroy() override { OnNotice.Raise("OnDestroy"); }
};

}  // namespace dollhouse
