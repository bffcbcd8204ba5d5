#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace dollhouse {

/// To let data name an enumeration's values, declare beside it (as a friend, if it is nested in a class):
///     inline EnumNames<Side> NamesOf(Side) { return {{"Left", Side::Left}, {"Right", Side::Right}}; }
/// With or without that, they can be written as numbers.
template <class E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

}  // namespace dollhouse
