/*
 * Plays tweens on one shared timeline, itself driven as a tween. Sequence::Add checks a tween and
 * hands it to the SequenceTrack, which notes its start and stretches the owner's duration. Apply
 * then turns the sequence's progress into a time and moves the inner tweens to it, forwards or
 * backwards. The track writes through its owner, so SetOwner has to come before the first Add.
 */
#include <ranges>

#include "engine/tween/tween_state.h"
#include "engine/tween/tweens.h"

namespace dollhouse {
namespace {

class SequenceTrack : public Track {
public:
    void SetOwner(TweenState& owner) { _owner = &owner; }

    void Add(std::shared_ptr<TweenState> tween, bool withLast) {
        // After a 2 s and a 1 s tween are appended, a joined 3 s one starts at 2 with the second,
        // and the length grows from 3 to 5.
        const double start = withLast && !_entries.empty() ? _entries.back().start : _length;
        _length = std::max(_length, start + tween->Length());
        _owner->duration = static_cast<float>(_length);
        _entries.push_back({start, std::move(tween)});
    }

    float Begin() override { return 0; }

    void Apply(float progress) override {
        // Equal progress counts as forwards, so a callback at time 0 is reached by an Apply of 0.
        const bool backwards = progress < std::exchange(_progress, progress);
        const double time = _length * Clamp01(progress);
        backwards ? Rewind(time) : Advance(time);
    }

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Advance(double time) {
        const unsigned run = _owner->restarts;
        for (std::size_t i = 0; i < _entries.size() && _owner->IsActive() && _owner->restarts == run; ++i) {
            // A copy, and a loop by index, because a callback may add to this sequence and move
            // the entries. The loop also stops when a callback ends or restarts the sequence.
            const Entry entry = _entries[i];
            if (entry.start <= time && entry.tween->IsPlaying()) entry.tween->AdvanceTo(time - entry.start);
        }
    }

    // Last first, so that where several change one value the earliest has the last word.
    void Rewind(double time) {
        for (const Entry& entry : _entries | std::views::reverse) {
            if (entry.start + entry.tween->Length() >= time) entry.tween->RewindTo(time - entry.start);
        }
    }

    TweenState* _owner = nullptr;
    std::vector<Entry> _entries;
    double _length = 0;
    float _progress = 0;
};

}  // namespace

Sequence::Sequence(Ref<Object> target) : Tween(target, std::make_unique<SequenceTrack>(), 0) {
    const auto state = _state.lock();
    // Progress has to be the plain share of time: the default OutQuad would put a 4 s sequence at
    // 3 s when 2 s have passed.
    state->easing.ease = Ease::Linear;
    static_cast<SequenceTrack&>(*state->track).SetOwner(*state);
}

Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween, false);
}
Sequence Sequence::Join(const Tween& tween) const {
    return Add(tween, true);
}
Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Tweens::DelayedCall(seconds, {}));
}
Sequence Sequence::AppendCallback(const Action& action) const {
    return Append(Tweens::DelayedCall(0, action));
}

Sequence Sequence::Add(const Tween& tween, bool withLast) const {
    const auto state = _state.lock();
    const auto inner = tween._state.lock();
    if (!state || !inner || !state->IsActive()) return *this;
    // The checks come before any change, so a throw leaves both tweens as they were.
    if (inner->loops == Forever || inner->speed > 0) throw std::logic_error("a tween in a sequence needs a length");
    if (inner->nested || inner == state) throw std::logic_error("a tween can be in only one other sequence");

    inner->nested = inner->keepAlive = true;
    static_cast<SequenceTrack&>(*state->track).Add(inner, withLast);
    return *this;
}

}  // namespace dollhouse
