#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math.h"

namespace dollhouse {

/// What a tween changes.
class Track {
public:
    virtual ~Track() = default;
    /// Takes the start value, and answers how long the way is.
    virtual float Begin() = 0;
    /// 0 is the start and 1 the end; some eases go beyond them.
    virtual void Apply(float progress) = 0;
};

/// Takes a float, Vec2, Vec3 or Color from wherever it is to an end value.
template <class T>
class ValueTrack : public Track {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}

    void SetEnd(T end) { _end = end; }

    float Begin() override {
        _start = StartFor(_get(), _end);
        return Size(_end - _start);
    }
    void Apply(float progress) override { _set(progress == 1 ? _end : LerpUnclamped(_start, _end, progress)); }

private:
    virtual T StartFor(T current, T /*end*/) const { return current; }

    static float Size(float way) { return std::abs(way); }
    static float Size(Vec2 way) { return Length(way); }
    static float Size(Vec3 way) { return Length(way); }
    static float Size(Color way) { return std::hypot(Length(Vec3(way.r, way.g, way.b)), way.a); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _start{};
    T _end;
};

}  // namespace dollhouse
