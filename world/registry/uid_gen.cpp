#include "world/registry/uid_gen.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <mutex>
#include <random>

#include "engine/core/random.h"
#include "engine/core/run_local.h"

namespace dollhouse {
namespace {

struct Generator {
    std::mutex newLocker;
    std::uint32_t tick = 0;
    /// Its own, as the engine's numbers have no lock and ids may be asked for from any thread. Seeded from them, so
    /// a run with the same seed makes the same ids.
    std::mt19937_64 random{Random::Bits()};
};

constinit RunLocal<Generator> generator;

constexpr std::uint64_t firstChar[] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

std::int64_t UIDGen::Ticks(const DateTime& time) {
    const std::int64_t before = time.year - 1;
    const auto& toMonth = IsLeapYear(time.year) ? DaysToMonth366 : DaysToMonth365;
    const std::int64_t days = before * DaysPerYear + before / 4 - before / 100 + before / 400 +
                              toMonth.at(static_cast<std::size_t>(time.month - 1)) + time.day - 1;
    return days * TicksPerDay + time.hour * TicksPerHour + time.minute * TicksPerMinute + time.second * TicksPerSecond;
}

std::uint32_t UIDGen::Stamp(std::int64_t ticks) {
    // The days split into whole periods of 400, 100, 4 and 1 years; the last day of a long period ends its last year.
    int day = static_cast<int>(ticks / TicksPerDay);
    const int periods400 = day / DaysPer400Years;
    day -= periods400 * DaysPer400Years;
    const int periods100 = std::min(day / DaysPer100Years, 3);
    day -= periods100 * DaysPer100Years;
    const int periods4 = day / DaysPer4Years;
    day -= periods4 * DaysPer4Years;
    const int years = std::min(day / DaysPerYear, 3);
    day -= years * DaysPerYear;

    const bool leap = years == 3 && (periods4 != 24 || periods100 == 3);
    const auto& toMonth = leap ? DaysToMonth366 : DaysToMonth365;
    const auto month = static_cast<std::uint32_t>(std::ranges::upper_bound(toMonth, day) - toMonth.begin());
    const auto before = static_cast<std::uint32_t>(periods400 * 400 + periods100 * 100 + periods4 * 4 + years);
    const auto secondOfDay = static_cast<std::uint32_t>(ticks % TicksPerDay / TicksPerSecond);
    return before * 31'536'000u + month * 2'592'000u + static_cast<std::uint32_t>(day) * 86'400u + secondOfDay +
           1'068'771'840u;
}

void UIDGen::Prepare() {
    *generator;
}

UIDGen UIDGen::NewUid() {
    Generator& state = *generator;
    const std::lock_guard lock(state.newLocker);
    const std::uint64_t stamp = Stamp(DateTime::Now());
    const std::uint32_t tick = ++state.tick;

    // Random bytes fill whatever the counter leaves of the low half.
    std::uint64_t raw = tick;
    for (int shift = 8; shift < 32; shift += 8) {
        if (tick >> shift == 0) raw |= state.random() % 256 << shift;
    }
    raw |= (stamp & 0xFFF'FFFF) << 32 | firstChar[state.random() % 6] << 56;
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
