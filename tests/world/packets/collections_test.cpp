/*
 * Holds two hash containers to what callers can see: contents, slot order, growth, and what is
 * refused. One long random run compares the dictionary with std::map step by step; the short tests
 * then fix single rules with keys few enough to trace by hand.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "world/packets/fast_dictionary.h"
#include "world/packets/fast_hash_set.h"

namespace dollhouse::Tiko3 {
namespace {

using testing::ElementsAre;
using Dictionary = FastDictionaryM2<std::int64_t, int>;

Dictionary WithKeys(std::initializer_list<int> keys) {
    Dictionary dictionary;
    for (int key : keys) dictionary.Add(key, key * 10);
    return dictionary;
}

TEST(FastDictionary, AgreesWithAStandardMapThroughCollisionsRemovalsAndResizes) {
    std::mt19937 random(1);
    Dictionary dictionary;
    std::map<std::int64_t, int> expected;
    for (int step = 1; step < 5000; ++step) {
        // Two draws from 0 to 7 make 64 possible keys: 2 and 3 give 0x500000002, with the first
        // draw in the low half and the sum in the high half.
        const std::int64_t key = (random() % 8) * 0x100000001 + (random() % 8) * 0x100000000;
        // Add leaves the value of a key that is there, as emplace does; Set replaces it.
        if (step % 3 == 0) {
            dictionary.Add(key, step);
            expected.emplace(key, step);
        } else if (step % 3 == 1) {
            dictionary.Set(key, step);
            expected[key] = step;
        } else {
            int removed = -1;
            ASSERT_EQ(dictionary.TryGetAndRemove(key, removed), expected.contains(key));
            // For a missing key expected[key] makes a 0, so the failed removal must have put 0 in
            // place of -1; the erase below takes the made entry out again.
            ASSERT_EQ(removed, expected[key]);
            expected.erase(key);
        }
        // 128, 256 or 512 places, each more than the 64 possible keys need.
        if (step % 50 == 0) dictionary.Resize(128 << (random() % 3));
        ASSERT_EQ(dictionary.Count(), std::ssize(expected));
        for (const auto& pair : expected) ASSERT_TRUE(dictionary.Contains(pair));
    }
}

TEST(FastDictionary, RemovedPlacesAreFilledLatestFirstEvenAfterAResize) {
    Dictionary dictionary = WithKeys({1, 2, 3, 4});
    dictionary.Remove(2);
    EXPECT_FALSE(dictionary.Remove({3, 99}));
    EXPECT_TRUE(dictionary.Remove({3, 30}));
    dictionary.Resize(32);
    EXPECT_FALSE(dictionary.ContainsKey(0));
    // Freed last, the place of 3 goes to 5; 6 gets the place of 2, and 7 goes to the end.
    for (int key : {5, 6, 7}) dictionary.Add(key, key);
    EXPECT_THAT(dictionary.GetKeys(), ElementsAre(1, 6, 5, 4, 7));

    dictionary.Clear();
    dictionary.Add(8, 80);
    EXPECT_THAT(dictionary.GetValues(), ElementsAre(80));
    EXPECT_EQ(dictionary.Size(), 32);
}

TEST(FastDictionary, GrowsAtThreeQuartersAndWhenExactlyFull) {
    EXPECT_EQ(WithKeys({1}).Size(), 4);
    EXPECT_EQ(WithKeys({1, 2, 3, 4}).Size(), 8);
    EXPECT_EQ(WithKeys({1, 2, 3, 4, 5}).Size(), 16);
    EXPECT_EQ(HashPrimes::GetPrimeM2(10'000'000), 8'388'608);
    EXPECT_EQ(HashPrimes::GetPrime(100), 108);

    Dictionary full = WithKeys({1, 2, 3});
    full.Resize(4);
    full.Add(4, 40);
    EXPECT_EQ(full[4], 40);
}

TEST(FastDictionary, MayChangeWhileItIsWalked) {
    Dictionary dictionary = WithKeys({1, 2});
    std::vector<int> seen;
    for (auto [key, value] : dictionary) {
        seen.push_back(value);
        if (key != 1) continue;
        // The added keys land after 2 and are still visited; 2 is gone before the walk gets to it.
        for (int added : {3, 4, 5}) dictionary.Add(added, added);
        dictionary.Remove(2);
    }
    EXPECT_THAT(seen, ElementsAre(10, 3, 4, 5));
}

TEST(FastDictionary, RefusesMisuse) {
    Dictionary dictionary = WithKeys({1, 2});
    std::vector<Dictionary::Pair> array(3);
    EXPECT_THROW(dictionary[3], std::invalid_argument);
    EXPECT_THROW(dictionary.Resize(2), std::invalid_argument);
    EXPECT_THROW(dictionary.Resize(12), std::invalid_argument);
    EXPECT_THROW(dictionary.CopyTo({}, 0), std::invalid_argument);
    EXPECT_THROW(dictionary.CopyTo(array, -1), std::out_of_range);
    // Two pairs from index 2 would need four places; from index 1 they just fit.
    EXPECT_THROW(dictionary.CopyTo(array, 2), std::out_of_range);
    dictionary.CopyTo(array, 1);
    EXPECT_EQ(array[2], Dictionary::Pair(2, 20));
}

TEST(FastHashSet, HoldsEachElementOnceInSlotOrder) {
    FastHashSetM2<std::string> set;
    for (const char* item : {"a", "b", "a", "c"}) set.Add(item);
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_FALSE(set.Remove("b"));
    // Takes the place that "b" left, between "a" and "c".
    set.Add("d");
    EXPECT_THAT(set.GetValues(), ElementsAre("a", "d", "c"));
}

}  // namespace
}  // namespace dollhouse::Tiko3
