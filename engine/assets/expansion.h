#pragma once

#include <string>
#include <string_view>

#include "engine/assets/data.h"

/// Turns objects that include templates into plain ones. In the result, "files" lists the templates an object came
/// from, for messages.
namespace dollhouse::Expansion {

/// `place` is where the object stands, for messages.
DataJson ExpandObject(const DataJson& object, const std::string& place);

/// The file of a template as written, or null when there is none.
const DataJson* FindTemplate(std::string_view name);

}  // namespace dollhouse::Expansion
