#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "world/packets/slot_table.h"

namespace dollhouse::Tiko3 {

/// A hash map that allocates nothing per entry. Its order, which save files follow, is that of insertion, except that
/// a new entry takes the place of the one removed last. A default `TValue` stands for "none".
template <class TKey, class TValue>
class FastDictionaryM2 {
public:
    using Pair = std::pair<TKey, TValue>;
    using Enumerator = SlotEnumerator<FastDictionaryM2>;

    FastDictionaryM2() : FastDictionaryM2(4) {}
    explicit FastDictionaryM2(int capacity) : _table(capacity), _values(_table.Size()) {}

    int Count() const { return _table.Count(); }
    int Size() const { return _table.Size(); }
    bool IsReadOnly() const { return false; }

    /// A missing key throws std::invalid_argument.
    const TValue& operator[](const TKey& key) const {
        const int slot = _table.Find(key);
        if (slot == None) throw std::invalid_argument("");
        return _values[slot];
    }
    bool ContainsKey(const TKey& key) const { return _table.Find(key) != None; }
    bool Contains(const Pair& pair) const {
        const int slot = _table.Find(pair.first);
        return slot != None && _values[slot] == pair.second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const int slot = _table.Find(key);
        value = _values[slot];
        return slot != None;
    }
    TValue GetValueOrDefault(const TKey& key) const { return _values[_table.Find(key)]; }

    /// Adds the pair, or replaces the value of a present key.
    void Set(const TKey& key, TValue value) {
        int slot = _table.Find(key);
        if (slot == None) {
            slot = _table.Insert(key);
            _values.resize(_table.Size());
        }
        _values[slot] = std::move(value);
    }
    /// A present key keeps its old value.
    void Add(const TKey& key, TValue value) {
        if (!ContainsKey(key)) Set(key, std::move(value));
    }
    void Add(Pair pair) { Add(pair.first, std::move(pair.second)); }

    bool TryGetAndRemove(const TKey& key, TValue& value) {
        const int slot = _table.Remove(key);
        value = std::exchange(_values[slot], TValue{});
        return slot != None;
    }
    bool Remove(const TKey& key) {
        TValue removed{};
        return TryGetAndRemove(key, removed);
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() {
        _table.Clear();
        for (TValue& value : _values) value = TValue{};
    }

    /// Takes a power of two above the highest slot ever used; anything else throws std::invalid_argument.
    void Resize(int nsize) {
        _table.Resize(nsize);
        _values.resize(nsize);
    }

    std::vector<TKey> GetKeys() const { return Collect<TKey>(&Pair::first); }
    std::vector<TValue> GetValues() const { return Collect<TValue>(&Pair::second); }
    std::vector<Pair> GetKeyValues() const { return Collect<Pair>(std::identity{}); }
    std::vector<TKey> Keys() const { return GetKeys(); }
    std::vector<TValue> Values() const { return GetValues(); }
    void CopyTo(std::span<Pair> array, int arrayIndex) const { CopyEntries(*this, array, arrayIndex); }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Enumerator begin() const { return ++GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    friend Enumerator;
    static constexpr int None = SlotTable<TKey>::None;

    Pair EntryAt(int slot) const { return {_table.KeyAt(slot), _values[slot]}; }

    template <class Part>
    std::vector<Part> Collect(auto partOf) const {
        std::vector<Part> parts;
        parts.reserve(Count());
        for (Pair pair : *this) parts.push_back(std::move(std::invoke(partOf, pair)));
        return parts;
    }

    SlotTable<TKey> _table;
    std::vector<TValue> _values;  ///< By slot. Slot `None` always holds the default, which a failed lookup reads.
};

}  // namespace dollhouse::Tiko3
