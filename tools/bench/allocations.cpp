/*
 * Replaces the program's global operator new and delete to count allocations per thread and, while
 * a FreshHeap lives, to serve them from one reserved region. The region is shared by all threads,
 * but the flag that turns it on belongs to one.
 */
#include "tools/bench/allocations.h"

#include <sys/mman.h>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
thread_local bool fresh = false;

/// Reserved at the first FreshHeap; pages are taken only as they are touched.
constexpr std::size_t RegionSize = std::size_t{1} << 34;
std::atomic<char*> region = nullptr;
std::atomic<std::size_t> regionUsed = 0;

void* FromRegion(std::size_t size) {
    constexpr std::size_t Align = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    const std::size_t rounded = (size + Align - 1) / Align * Align;
    // The atomic add gives each caller a range of its own. With an alignment of 16, a size of 20
    // moves the mark by 32. Past the end the result is null, and operator new falls back to
    // malloc.
    const std::size_t start = regionUsed.fetch_add(rounded);
    return start + rounded <= RegionSize ? region.load() + start : nullptr;
}

bool InRegion(void* memory) {
    char* const begin = region.load();
    return begin && memory >= begin && memory < begin + RegionSize;
}

}  // namespace

std::size_t dollhouse::AllocationCount() {
    return allocations;
}

dollhouse::FreshHeap::FreshHeap() {
    if (!region.load()) {
        void* reserved =
            mmap(nullptr, RegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED) throw std::bad_alloc();
        region = static_cast<char*>(reserved);
    }
    fresh = true;
}

dollhouse::FreshHeap::~FreshHeap() {
    fresh = false;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (fresh) {
        if (void* memory = FromRegion(size ? size : 1)) return memory;
    }
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    // The address decides, not the flag, since region memory may be deleted after its FreshHeap
    // has ended.
    if (!InRegion(memory)) std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    if (!InRegion(memory)) std::free(memory);
}
