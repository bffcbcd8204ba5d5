/*
 * Converts between moments and calendar fields in the machine's local time zone, and between those
 * fields and one fixed text form. Parse leans on ToString to refuse every other spelling.
 */
#include "engine/device/date_time.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

namespace dollhouse {

DateTime DateTime::From(Clock::TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime t;
    // The widths are only upper limits, and text after the seconds goes unnoticed, so a match here
    // does not yet prove the form.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) != 6) {
        return std::nullopt;
    }
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // The clock counts nanoseconds in 64 bits, which limits the years.
    const bool real = within(t.year, 1970, 2200) && (std::chrono::year(t.year) / t.month / t.day).ok() &&
                      within(t.hour, 0, 23) && within(t.minute, 0, 59) && within(t.second, 0, 59);
    // Writing the result back catches what the scan let through: "2026-6-1T10:00:00" comes back
    // with "06-01" and is refused.
    return real && t.ToString() == text ? std::optional(t) : std::nullopt;
}

Clock::TimePoint DateTime::Moment() const {
    // With -1, mktime works out itself whether daylight saving applies. It also normalises the
    // fields, so January 32 becomes February 1.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace dollhouse
