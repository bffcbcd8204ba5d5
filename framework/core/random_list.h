#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "framework/core/utils.h"

namespace dollhouse {

/// A list that hands out its items in one shuffled order, round and round. It shuffles again once its length has
/// changed by more than one.
template <class T>
class RandomList : public std::vector<T> {
public:
    RandomList() = default;
    explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
    explicit RandomList(std::vector<T> collection) : std::vector<T>(std::move(collection)) {}

    /// An empty T when the list is empty.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return {};
        if (std::abs(count - _lastShuffled) > 1) {
            Utils::ShuffleThis(*this);
            _lastShuffled = count;
            _index = 0;
        }
        if (++_index >= count) _index = 0;
        return (*this)[_index];
    }

    void ForceShuffle() { _lastShuffled = Never; }
    /// Where the item last handed out stands.
    int index() const { return _index; }

private:
    static constexpr int Never = -3;

    int _lastShuffled = Never;
    int _index = 0;
};

}  // namespace dollhouse
