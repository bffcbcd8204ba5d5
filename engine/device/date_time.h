#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace dollhouse {

/// A moment as the calendar and the clock on the wall show it here.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Now() { return From(Clock::Now()); }
    static DateTime From(Clock::TimePoint moment);
    /// Reads what ToString writes, and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Members outside their usual range carry over, so a day can be added by adding 1 to `day`.
    Clock::TimePoint Moment() const;
    /// "2026-06-01T10:00:00", whatever the locale.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace dollhouse
