#pragma once

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/scene/transform.h"
#include "framework/core/catched_exception.h"
#include "framework/core/enum_text.h"

namespace dollhouse {

class Animator;
class CanvasGroup;

namespace Utils {

constexpr bool isEditor = false;

inline Platform GetTargetPlatform() {
    return Device::GetPlatform();
}
inline std::string GetApplicationBundle(Platform) {
    return Device::Identifier();
}
inline void LogException(const std::exception& e, std::string_view prefix) {
    CatchedException::Log(prefix, e);
}

/// This installation's random id, made at the first call and kept in the preferences.
std::string GetUID();
std::string Md5Sum(std::string_view text);
/// Drops numeric character references such as "&#39;".
std::string UnencodeHtml(std::string text);

void SetCurrentTimeToPref(std::string_view key);
/// Whether more than the delay has passed since SetCurrentTimeToPref; `defVal` when the key holds no time.
bool HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool defVal);
bool HasTimePassed(std::string_view key, double days, bool defVal);

/// The speed that covers the distance in the duration; 0 for no duration.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);
/// Where the main camera's aspect lies between the two, from 0 to 1.
float GetAspectDelta(float min_aspect, float max_aspect);
/// 0, with an error logged, when there is no such clip.
float GetClipLength(Ref<Animator> animator, std::string_view clipName);
/// Fades in real time. With `toggle_object` the object is activated before a full fade in, and deactivated after a
/// full fade out.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action callback = {},
                   bool toggle_object = false);

/// A line for each item: its index and its text.
template <class Collection>
std::string EnumerableToString(const Collection& collection) {
    std::ostringstream text;
    int index = 0;
    for (const auto& item : collection) text << index++ << ":\t" << item << '\n';
    return text.str();
}

/// The length, then a line for each item of a list or entry of a map.
template <class Collection>
std::string ConvertToString(const Collection& collection) {
    std::ostringstream text;
    text << "Length = " << collection.size() << '\n';
    if constexpr (requires { typename Collection::mapped_type; }) {
        for (const auto& [key, value] : collection) text << key << ":\t" << value << '\n';
    } else {
        text << EnumerableToString(collection);
    }
    return text.str();
}

template <class Collection>
auto CopyList(const Collection& collection) {
    return std::vector<typename Collection::value_type>(collection.begin(), collection.end());
}

template <class T>
std::vector<T> CopyArray(const std::vector<T>& array) {
    return array;
}

template <class T>
std::vector<T> CopyAndAddToEnd(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

/// An index outside the array removes nothing.
template <class T>
std::vector<T> CopyAndRemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

inline bool RandomBool() {
    return Random::Value() > 0.5f;
}

/// Throws std::out_of_range for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

/// The first item that passes, looking on from a random one; that one itself when none does.
template <class T, class Predicate>
int GetRandomIndex(const std::vector<T>& list, Predicate predicate) {
    if (list.empty()) throw std::invalid_argument("Get Random Element from empty list");
    const int count = static_cast<int>(list.size());
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        if (predicate(list[(start + step) % count])) return (start + step) % count;
    }
    return start;
}

template <class T, class Predicate>
T GetRandomElement(const std::vector<T>& list, Predicate predicate) {
    return list[GetRandomIndex(list, predicate)];
}

/// The first thing that `pick` finds in a child, looking on from a random one.
template <class Pick, class Found = std::invoke_result_t<Pick, Ref<Transform>>>
Found GetRandomElement(Ref<Transform> container, Pick pick) {
    const int count = container->ChildCount();
    const int start = Random::Range(0, count);
    for (int step = 0; step < count; ++step) {
        if (Found found = pick(container->Child((start + step) % count))) return found;
    }
    return {};
}

template <NamedEnum E>
E GetRandomEnum() {
    return GetRandomElement(NamesOf(E())).second;
}

template <class T>
void ShuffleThis(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (int k = static_cast<int>(list.size()); k > 0; --k) std::swap(list[k - 1], list[Random::Range(0, k)]);
}

/// The items in a random order, which without `create_copy` the list itself takes too.
template <class T>
std::vector<T> Shuffle(std::vector<T>& list, bool create_copy) {
    std::vector<T> shuffled = list;
    ShuffleThis(shuffled);
    if (!create_copy) list = shuffled;
    return shuffled;
}

/// The value of this name, in any case, or of this number.
template <NamedEnum E>
E ToEnum(std::string_view value, E defaultValue) {
    value = Trim(value);
    for (const auto& [name, named] : NamesOf(defaultValue)) {
        if (EqualsIgnoringCase(name, value)) return named;
    }
    std::underlying_type_t<E> number{};
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    return error == std::errc() && end == value.end() ? static_cast<E>(number) : defaultValue;
}

/// Adds the value's name to a set of texts.
template <class Set, NamedEnum E>
void Add(Set& set, E value) {
    set.insert(EnumText(value));
}

}  // namespace Utils

}  // namespace dollhouse
