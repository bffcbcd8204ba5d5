#pragma once

#include <cstddef>

namespace dollhouse {

/// How many times this thread has called operator new.
std::size_t AllocationCount();

/// While one lives, this thread's operator new takes its memory in order from a region that nothing has used before,
/// and that memory is never given back. What is made meanwhile lies side by side, as in a fresh process: on a heap
/// that earlier benchmarks have left in pieces, a few thousand objects would lie scattered over many pages, and
/// would cost the larger of two sizes the misses of the caches that the smaller never has.
class FreshHeap {
public:
    FreshHeap();
    ~FreshHeap();
    FreshHeap(const FreshHeap&) = delete;
    FreshHeap& operator=(const FreshHeap&) = delete;
};

}  // namespace dollhouse
