#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "world/packets/hash_primes.h"

namespace dollhouse::Tiko3 {

/// What the dictionary and the set share: gives each key a slot number that it keeps until it is removed.
/// Slots are handed out in order, except that removed ones are used again first, the latest first.
template <class Key>
class SlotTable {
public:
    static constexpr int None = 0;

    explicit SlotTable(int capacity) { Resize(HashPrimes::GetPrimeM2(capacity)); }

    int Count() const { return _count - _freeCount - 1; }
    int Size() const { return static_cast<int>(_bucket.size()); }
    const Key& KeyAt(int slot) const { return _keys[slot]; }

    int Find(const Key& key) const {
        // Links are always in range, so this hot path skips the checked indexing.
        const Key* keys = _keys.data();
        const int* next = _next.data();
        int slot = _bucket.data()[BucketOf(key)];
        while (slot != None && !(keys[slot] == key)) slot = next[slot];
        return slot;
    }

    /// The first live slot after that one.
    int After(int slot) const {
        while (++slot < _count) {
            if (_fillmarker[slot]) return slot;
        }
        return None;
    }

    /// The key must be absent. The table may grow.
    int Insert(Key key) {
        const bool recycles = _freeCount > 0;
        const int slot = recycles ? _nextFree : _count;
        if (recycles) {
            _nextFree = _next[slot];
            --_freeCount;
        } else {
            if (_count == Size()) Resize(Size() * 2);  // Only a Resize to the exact fit leaves no slot.
            ++_count;
        }
        _keys[slot] = std::move(key);
        _fillmarker[slot] = true;
        Link(slot);
        if (!recycles && _count >= Size() / 4 * 3) Resize(Size() * 2);
        return slot;
    }

    /// Answers the slot that the key had.
    int Remove(const Key& key) {
        int* link = &_bucket[BucketOf(key)];
        while (*link != None && !(_keys[*link] == key)) link = &_next[*link];
        const int slot = *link;
        if (slot == None) return None;

        *link = _next[slot];
        _keys[slot] = Key{};
        _fillmarker[slot] = false;
        _next[slot] = std::exchange(_nextFree, slot);
        ++_freeCount;
        return slot;
    }

    void Clear() {
        if (Count() == 0) return;
        const int size = Size();
        *this = SlotTable(0);
        Resize(size);
    }

    /// Removed slots stay out of the chains and keep their links, which are the free list.
    void Resize(int nsize) {
        if (nsize < _count || !std::has_single_bit(static_cast<unsigned>(nsize))) {
            throw std::invalid_argument("A table's size must be a power of two that holds its slots");
        }
        _keys.resize(nsize);
        _next.resize(nsize);
        _fillmarker.resize(nsize);
        _bucket.assign(nsize, None);
        _mask = nsize - 1;
        for (int slot = After(None); slot != None; slot = After(slot)) Link(slot);
    }

private:
    std::uint32_t BucketOf(const Key& key) const {
        std::uint64_t bits;
        if constexpr (std::integral<Key>) {
            bits = static_cast<std::make_unsigned_t<Key>>(key);
        } else {
            bits = std::hash<Key>{}(key);
        }
        return static_cast<std::uint32_t>(bits ^ (bits >> 32)) & _mask;
    }

    void Link(int slot) { _next[slot] = std::exchange(_bucket[BucketOf(_keys[slot])], slot); }

    std::vector<int> _bucket;
    std::vector<Key> _keys;
    std::vector<int> _next;
    std::vector<bool> _fillmarker;
    int _count = 1;  ///< The first slot that was never used.
    int _freeCount = 0;
    int _nextFree = None;
    std::uint32_t _mask = 0;
};

/// Walks a collection in slot order. It holds only a slot number, so the collection may change meanwhile: removed
/// entries are passed over and appended ones visited. Serves as the iterator of a range-for too.
template <class Collection>
class SlotEnumerator {
public:
    explicit SlotEnumerator(const Collection& collection) : _collection(&collection) {}

    bool MoveNext() {
        const int next = _collection->_table.After(_slot);
        _ended = next == _collection->_table.None;
        if (!_ended) _slot = next;
        return !_ended;
    }
    auto Current() const { return _collection->EntryAt(_slot); }
    [[noreturn]] void Reset() { throw std::logic_error("An enumerator cannot be reset"); }

    auto operator*() const { return Current(); }
    SlotEnumerator& operator++() {
        MoveNext();
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return _ended; }

private:
    const Collection* _collection;
    int _slot = 0;
    bool _ended = false;
};

template <class Collection, class Entry>
void CopyEntries(const Collection& collection, std::span<Entry> array, int arrayIndex) {
    if (!array.data()) throw std::invalid_argument("Array is null");
    if (arrayIndex < 0 || arrayIndex > std::ssize(array)) throw std::out_of_range("The index is outside the array");
    if (std::ssize(array) - arrayIndex < collection.Count()) throw std::out_of_range("Destination array is to small");
    for (auto entry : collection) array[arrayIndex++] = std::move(entry);
}

}  // namespace dollhouse::Tiko3
