/*
 * Keeps the run's list of enabled renderers and numbers renderers as they wake. Each one remembers
 * its place in the list, so leaving needs no search but does change the order of the rest.
 */
#include "engine/render/renderer.h"

#include "engine/assets/class.h"

namespace dollhouse {
namespace {

struct Roll {
    std::vector<Renderer*> enabled;
    std::uint64_t woken = 0;
};

constinit RunLocal<Roll> roll;

}  // namespace

void Material::Describe(Class<Material>& type) {
    type.Field("_Color", &Material::color).Field("_Cutoff", &Material::cutoff);
}

void Renderer::Describe(Class<Renderer>& type) {
    type.Field("sortingOrder", &Renderer::_sortingOrder).Field("material", &Renderer::_material);
}

const std::vector<Renderer*>& Renderer::Enabled() {
    return roll->enabled;
}

bool Renderer::Prepare(const Affine&) {
    return false;
}

void Renderer::Awake() {
    _serial = ++roll->woken;
}

void Renderer::OnEnable() {
    _indexInList = roll->enabled.size();
    roll->enabled.push_back(this);
}

void Renderer::OnDisable() {
    auto& enabled = roll->enabled;
    // The last renderer moves into the gap and must learn its new index before the pop. When the
    // one leaving is itself the last, both assignments change nothing.
    enabled.back()->_indexInList = _indexInList;
    enabled[_indexInList] = enabled.back();
    enabled.pop_back();
}

}  // namespace dollhouse
