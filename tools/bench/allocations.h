#pragma once

#include <cstddef>

namespace dollhouse {

/// How many times this thread has called operator new.
std::size_t AllocationCount();

}  // namespace dollhouse
