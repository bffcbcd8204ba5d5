#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/data.h"

namespace dollhouse {

/// The read-only files shipped with the application, and the assets made from them.
///
/// A kind of asset is a class with `static std::shared_ptr<T> LoadAsset(const std::string& name)`, which answers null
/// when there is none of that name. A described field of type `std::shared_ptr<T>` is written as the asset's name.
namespace Resources {

/// The full path of a file under the asset folders ("art/items/cup.svg"). A path that would leave them finds nothing.
std::optional<std::string> FindFile(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// Nothing when the file is missing; throws DataError when it is not JSON.
std::optional<DataNode> ReadData(std::string_view path);
/// The sorted names of the files with this extension anywhere below the folder, relative to it and without extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

using Loader = std::shared_ptr<void> (*)(const std::string& name);
std::shared_ptr<void> LoadCached(const std::type_info& kind, std::string_view name, Loader loader);

/// The asset of this name, shared with everyone who asked before; null when there is none.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    const Loader loader = [](const std::string& asset) -> std::shared_ptr<void> { return T::LoadAsset(asset); };
    return std::static_pointer_cast<T>(LoadCached(typeid(T), name, loader));
}

/// Frees the assets that nothing refers to.
void FreeUnused();

}  // namespace Resources

/// A file under assets/text, named without its extension (.json, .xml, .csv or .txt).
struct TextAsset {
    static std::shared_ptr<TextAsset> LoadAsset(const std::string& name);

    std::string name;
    std::string text;
};

}  // namespace dollhouse
