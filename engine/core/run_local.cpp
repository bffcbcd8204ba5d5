#include "engine/core/run_local.h"

#include <mutex>
#include <vector>

namespace dollhouse {
namespace {

struct Built {
    std::atomic<void*>* value;
    void (*destroy)(void*);
};

// The bookkeeping of all per-run state, and so the one thing that cannot itself be per-run.
std::recursive_mutex builtMutex;
std::vector<Built> built;

}  // namespace

void* RunLocalBase::Create(void* (*make)(), void (*destroy)(void*)) {
    const std::lock_guard lock(builtMutex);
    if (void* existing = _value.load()) return existing;
    void* made = make();
    built.push_back({&_value, destroy});
    _value.store(made, std::memory_order_release);
    return made;
}

void RunLocalBase::ResetAll() {
    // A destructor may use a value that is already gone; it is then built anew and destroyed in a later round.
    while (true) {
        std::unique_lock lock(builtMutex);
        if (built.empty()) return;
        const Built newest = built.back();
        built.pop_back();
        lock.unlock();
        newest.destroy(newest.value->exchange(nullptr));
    }
}

}  // namespace dollhouse
