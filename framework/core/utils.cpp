/*
 * Implements helpers that lean on the engine: a stored installation id, time stamps in the
 * preferences, aspect and clip queries, and fades. The time helpers work as a pair:
 * SetCurrentTimeToPref writes ticks with a kind bit as decimal text, and HasTimePassed parses
 * that, masks the kind off and compares with the clock. FadeAction is a routine that takes its
 * speed from CalcMultiplier and advances once a frame.
 */
#include "framework/core/utils.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "framework/core/next_frame_call.h"

namespace dollhouse {
namespace {

// A time stamp counts ticks since the year 1 in UTC; its two highest bits tell what kind of time it is.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks Year1970(621'355'968'000'000'000);
constexpr Ticks Year10000(3'155'378'976'000'000'000);
// The top bit alone, which makes the stored number negative; TickBits clears it, with the other
// kind bit, when the stamp is read.
constexpr std::int64_t LocalKind = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TickBits = (std::int64_t(1) << 62) - 1;

Ticks TicksNow() {
    return Year1970 + std::chrono::floor<Ticks>(Clock::Now().time_since_epoch());
}

std::string RandomGuid() {
    const std::uint64_t high = Random::Bits();
    const std::uint64_t low = Random::Bits();
    // A version 4 UUID: the literal 4 is the version digit, and 0x8000 over 14 random bits makes
    // the variant digit 8, 9, a or b. That leaves 122 random bits.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       low >> 50 | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace

std::string Utils::GetUID() {
    if (!Prefs::Has("UID")) {
        Prefs::SetString("UID", RandomGuid());
        NextFrameCall::SavePrefs();
    }
    return Prefs::GetString("UID");
}

std::string Utils::Md5Sum(std::string_view text) {
    return Md5Hex(text);
}

std::string Utils::UnencodeHtml(std::string text) {
    // Copied forward in one pass: a page may hold millions of references, and erasing each in place would take minutes.
    std::string plain;
    std::size_t start = 0;
    // In "a&#39;b" found is 1 and end is 5, so "a" is copied and the search goes on from 6, giving
    // "ab". A reference without a semicolon ends the loop and stays in the text.
    for (std::size_t found; (found = text.find("&#", start)) != text.npos;) {
        const std::size_t end = text.find(';', found);
        if (end == text.npos) break;
        plain.append(text, start, found - start);
        start = end + 1;
    }
    if (start == 0) return text;
    plain.append(text, start);
    return plain;
}

void Utils::SetCurrentTimeToPref(std::string_view key) {
    Prefs::SetString(key, std::to_string(TicksNow().count() | LocalKind));
    NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool defVal) {
    const std::string text = Prefs::GetString(key);
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    const Ticks stored(stamp & TickBits);
    // Text that is empty, not wholly a number or past the year 9999 counts as no time.
    if (error != std::errc() || end != text.data() + text.size() || stored >= Year10000) return defVal;
    // If the clock was set back to before the stamp, the difference is negative and a delay of 0
    // or more has not passed.
    return TicksNow() - stored > delay;
}

bool Utils::HasTimePassed(std::string_view key, double days, bool defVal) {
    return HasTimePassed(key, days * std::chrono::hours(24), defVal);
}

float Utils::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float Utils::CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return CalcMultiplier(0, Distance(current, target), duration);
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Camera> camera = Camera::Main();
    // Sorted, so the two bounds may come in either order.
    const auto [low, high] = std::minmax(min_aspect, max_aspect);
    return camera ? InverseLerp(low, high, camera->Aspect()) : 0;
}

float Utils::GetClipLength(Ref<Animator> animator, std::string_view clipName) {
    const std::optional<float> length = animator->ClipLength(clipName);
    if (!length) Log::Error(fmt::format("Animator [{}] have no clip with name: {}", animator->Name(), clipName));
    return length.value_or(0);
}

Routine Utils::FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback, bool toggle_object) {
    target = Clamp01(target);
    if (toggle_object && target > 0.99f) group->GetObject()->SetActive(true);
    // With a duration of 0 the speed below is 0 too, so the alpha must already be at the target or
    // the loop would not end.
    if (duration <= 0) group->SetAlpha(target);
    // Fixed once from the starting alpha: going from 0.25 to 1 in half a second makes 1.5 a
    // second.
    const float speed = CalcMultiplier(group->Alpha(), target, duration);
    while (group->Alpha() != target) {
        group->SetAlpha(MoveTowards(group->Alpha(), target, Time::RealDelta() * speed));
        co_await NextFrame();
    }
    if (toggle_object && target < 0.01f) group->GetObject()->SetActive(false);
    callback();
}

}  // namespace dollhouse
