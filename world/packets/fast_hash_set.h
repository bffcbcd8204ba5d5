/*
 * Keeps distinct items as the keys of a SlotTable, with no values beside them. Lookup, removal and
 * growth are the table's work, and a walk asks it for the next live slot and EntryAt for a copy of
 * the item there.
 */
#pragma once

#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "world/packets/slot_table.h"

namespace dollhouse::Tiko3 {

/// The set twin of FastDictionaryM2, with the same order and the same errors.
template <class T>
class FastHashSetM2 {
public:
    using Enumerator = SlotEnumerator<FastHashSetM2>;

    FastHashSetM2() : FastHashSetM2(4) {}
    explicit FastHashSetM2(int capacity) : _table(capacity) {}

    int Count() const { return _table.Count(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return _table.Find(item) != SlotTable<T>::None; }

    void Add(T item) {
        // Insert does not look for duplicates and would link a second copy, so the check has to
        // come first.
        if (!Contains(item)) _table.Insert(std::move(item));
    }
    bool Remove(const T& item) { return _table.Remove(item) != SlotTable<T>::None; }
    void Clear() { _table.Clear(); }
    void Resize(int nsize) { _table.Resize(nsize); }

    std::vector<T> GetValues() const {
        std::vector<T> values;
        values.reserve(Count());
        for (T item : *this) values.push_back(std::move(item));
        return values;
    }
    void CopyTo(std::span<T> array, int arrayIndex) const { CopyEntries(*this, array, arrayIndex); }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    // A new enumerator stands on slot 0, which never holds an item. One step takes it to the first
    // live slot, or to the end if the set is empty.
    Enumerator begin() const { return ++GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    friend Enumerator;

    T EntryAt(int slot) const { return _table.KeyAt(slot); }

    SlotTable<T> _table;
};

}  // namespace dollhouse::Tiko3
