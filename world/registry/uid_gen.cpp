#include "world/registry/uid_gen.h"

#include <fmt/core.h>
#include <charconv>
#include <mutex>

#include "engine/core/random.h"
#include "engine/core/run_local.h"

namespace dollhouse {
namespace {

struct Generator {
    std::mutex newLocker;
    std::uint32_t tick = 0;
};

constinit RunLocal<Generator> generator;

constexpr std::uint64_t firstChar[] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0};

}  // namespace

std::uint32_t UIDGen::Stamp(const DateTime& time) {
    using namespace std::chrono;
    const year thisYear(time.year);
    const auto dayOfYear =
        static_cast<std::uint32_t>((sys_days(thisYear / time.month / time.day) - sys_days(thisYear / 1 / 1)).count());
    return (time.year - 1) * 31'536'000u + time.month * 2'592'000u + dayOfYear * 86'400u + time.hour * 3'600u +
           time.minute * 60u + time.second + 1'068'771'840u;
}

UIDGen UIDGen::NewUid() {
    const std::lock_guard lock(generator->newLocker);
    const std::uint64_t stamp = Stamp(DateTime::Now());
    const std::uint32_t tick = ++generator->tick;

    // Random bytes fill whatever the counter leaves of the low half.
    std::uint64_t raw = tick;
    for (int shift = 8; shift < 32; shift += 8) {
        if (tick >> shift == 0) raw |= static_cast<std::uint64_t>(Random::Range(0, 256)) << shift;
    }
    raw |= (stamp & 0xFFF'FFFF) << 32 | firstChar[Random::Range(0, 6)] << 56;
    return {static_cast<std::int64_t>(0 - raw)};
}

UIDGen UIDGen::LoadFromString(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 16 || std::from_chars(text.data(), end, value, 16).ptr != end) return EmptyUid();
    return {static_cast<std::int64_t>(value)};
}

std::string UIDGen::ToString() const {
    return fmt::format("{:X}", static_cast<std::uint64_t>(Data));
}

}  // namespace dollhouse
