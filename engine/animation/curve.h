#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/class.h"
#include "engine/tween/ease.h"

namespace dollhouse {

/// A value over time. In data it is a list of `[seconds, value]` or `[seconds, value, ease]`, where the ease
/// (InOutSine unless named) is how the key is reached. Values that cannot be blended change at their key.
template <class T>
class Curve {
public:
    static Curve FromData(const DataNode& data) {
        Curve curve;
        for (const DataNode& written : data.Elements()) {
            const std::vector<DataNode> parts = written.Elements();
            if (parts.size() != 2 && parts.size() != 3) written.Fail("expected [seconds, value] and perhaps an ease");
            Key key;
            ReadValue(parts[0], key.time);
            ReadValue(parts[1], key.value);
            if (parts.size() == 3) ReadValue(parts[2], key.ease);
            if (key.time < curve.Length()) written.Fail("the keys must be in order of time, from 0");
            curve._keys.push_back(std::move(key));
        }
        return curve;
    }

    /// Whether it has any keys.
    explicit operator bool() const { return !_keys.empty(); }
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// The first and last keys hold before and after; without keys the value is `otherwise`.
    T At(float time, const T& otherwise = {}) const {
        if (_keys.empty()) return otherwise;
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
        if (next == _keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if constexpr (Blends) {
            if (next != _keys.end()) {
                const float share = Easing{next->ease}.At(InverseLerp(last.time, next->time, time));
                return LerpUnclamped(last.value, next->value, share);
            }
        }
        return last.value;
    }

private:
    static constexpr bool Blends = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::InOutSine;
    };

    std::vector<Key> _keys;
};

}  // namespace dollhouse
