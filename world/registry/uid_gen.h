#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/date_time.h"

namespace dollhouse {

/// The 64-bit id of one item, made of the time, a counter and random bytes. 0 is the empty id.
struct UIDGen {
    /// Safe from any thread.
    static UIDGen NewUid();
    /// Draws the generator's seed from the run's random numbers, which only the main thread may use. The world does
    /// this as the application starts; without it, the first id drawn does it.
    static void Prepare();
    static constexpr UIDGen EmptyUid() { return {}; }
    /// The empty id for anything but exactly sixteen hexadecimal digits.
    static UIDGen LoadFromString(std::string_view text);

    /// Ticks are 100-nanosecond units counted from 0001-01-01 00:00:00 of the Gregorian calendar.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = TicksPerMillisecond * 1'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    static constexpr int DaysPerYear = 365;
    static constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
    static constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
    static constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
    /// The days of a year before each month, and after the last.
    static constexpr std::array<int, 13> DaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    static constexpr std::array<int, 13> DaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

    /// A wall-clock moment in ticks; its month must be 1 to 12.
    static std::int64_t Ticks(const DateTime& time);
    /// The part of an id that the time gives: a compact stamp, not a count of seconds.
    static std::uint32_t Stamp(std::int64_t ticks);
    static std::uint32_t Stamp(const DateTime& time) { return Stamp(Ticks(time)); }

    /// Upper-case hexadecimal, without leading zeros.
    std::string ToString() const;
    operator std::int64_t() const { return Data; }

    std::int64_t Data = 0;
};

}  // namespace dollhouse
