/*
 * Reads each template on demand into one scene kept for the run, and hands out the same root on
 * later requests. Load expands the template, builds it with an ObjectReader and shelves the root
 * between the two passes.
 */
#include "engine/assets/templates.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/expansion.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/resources.h"

namespace dollhouse {
namespace {

struct Shelf {
    Scene scene{"Templates"};
    std::map<std::string, Ref<SceneObject>, std::less<>> roots;
};

constinit RunLocal<Shelf> shelf;

}  // namespace

Ref<SceneObject> Templates::Load(std::string_view name) {
    // An entry whose Ref has gone empty is read anew.
    if (const auto found = shelf->roots.find(name); found != shelf->roots.end() && found->second) return found->second;
    if (!Expansion::FindTemplate(name)) return {};

    const std::string file = "templates/" + std::string(name) + ".json";
    // Expands an object that does nothing but use the template, the same way as one in a scene.
    const DataJson object = Expansion::ExpandObject({{"template", name}}, file + ":");
    ObjectReader reader(shelf->scene, file);
    try {
        // Shelved before its fields are read, since they may lead back to it.
        const Ref<SceneObject> root = shelf->roots[std::string(name)] = &reader.Create(object);
        reader.ReadFields();
        return root;
    } catch (...) {
        // The shelf's scene outlives this call, so half-built objects would otherwise stay in it.
        reader.Discard();
        throw;
    }
}

std::vector<std::string> Templates::List(std::string_view folder) {
    if (folder.empty()) return Resources::List("templates", ".json");
    std::vector<std::string> names = Resources::List("templates/" + std::string(folder), ".json");
    for (std::string& name : names) name = std::string(folder) + "/" + name;
    return names;
}

bool Templates::NeedsArguments(std::string_view name) {
    const DataJson* file = Expansion::FindTemplate(name);
    if (!file || !file->contains("parameters")) return false;
    const DataJson& parameters = (*file)["parameters"];
    // Compares the values, not the names: {"size": 3, "colour": "required"} gives true.
    return std::find(parameters.begin(), parameters.end(), "required") != parameters.end();
}

}  // namespace dollhouse
