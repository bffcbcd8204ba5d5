#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/date_time.h"

namespace dollhouse {

/// The 64-bit id of one item, made of the time, a counter and random bytes. 0 is the empty id.
struct UIDGen {
    static UIDGen NewUid();
    static constexpr UIDGen EmptyUid() { return {}; }
    /// The empty id for anything but exactly sixteen hexadecimal digits.
    static UIDGen LoadFromString(std::string_view text);
    /// The part of an id that the time gives: a compact stamp, not a count of seconds.
    static std::uint32_t Stamp(const DateTime& time);

    /// Upper-case hexadecimal, without leading zeros.
    std::string ToString() const;
    operator std::int64_t() const { return Data; }

    std::int64_t Data = 0;
};

}  // namespace dollhouse
