/*
 * Checks how reservations for running quests are kept in the preferences: several quests add their
 * item and character ids to shared lists, and ending one takes out only its own. The lists are
 * checked both through the store and through the raw preference keys beneath it, so the stored
 * layout is part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "game/quests/quest_store.h"
#include "game/register.h"
#include "tests/support/test_app.h"

namespace dollhouse {

namespace {

using testing::ElementsAre;

QuestItemList ItemsWithIds(std::initializer_list<std::int64_t> ids) {
    QuestItemList items;
    for (std::int64_t id : ids) items.push_back(std::make_shared<QuestItem>(QuestItem{"Floor", id, "", false, true}));
    return items;
}

class QuestStoreTest : public testing::Test {
protected:
    TestApp app{RegisterGame};
};

TEST_F(QuestStoreTest, AnEndedQuestFreesOnlyWhatItReserved) {
    QuestStore::SaveItemQuest(ItemsWithIds({11, 12, 13}));
    QuestStore::SaveItemQuest(ItemsWithIds({21, 22, 23}));
    // Two spots may hold characters of the same kind: each keeps its own reservation.
    QuestStore::SaveIDCharacter(7);
    QuestStore::SaveIDCharacter(8);
    QuestStore::SaveIDCharacter(7);

    QuestStore::RemoveIDItems(ItemsWithIds({11, 12, 13}));
    // One call gives up one reservation: from 7, 8, 7 the first 7 goes and 8, 7 remain.
    QuestStore::RemoveIDCharacter(7);

    EXPECT_THAT(QuestStore::Items.Read(), ElementsAre(21, 22, 23));
    EXPECT_EQ(Prefs::GetInt("CountQuestItems"), 3);
    // Items lie under numbered keys counted from 0. After the removal the three left occupy 0 to
    // 2, and the keys beyond them must be gone too.
    EXPECT_FALSE(Prefs::Has("ItemOfQuest3"));
    EXPECT_THAT(QuestStore::Characters.Read(), ElementsAre(8, 7));
}

TEST_F(QuestStoreTest, AListThatCannotBeReadWholeIsLeftAlone) {
    QuestStore::SaveItemQuest(ItemsWithIds({11, 12, 13}));
    // The middle entry now holds text where a number belongs. Rewriting the list from the readable
    // entries alone would lose this one, so the removal of 11 below must change nothing.
    Prefs::SetString("ItemOfQuest1", "{\"ID\": \"twelve\"}");

    QuestStore::RemoveIDItems(ItemsWithIds({11}));

    EXPECT_EQ(Prefs::GetInt("CountQuestItems"), 3);
    EXPECT_EQ(QuestStore::ReadId("ItemOfQuest0"), 11);
    EXPECT_EQ(QuestStore::ReadId("ItemOfQuest2"), 13);
}

}  // namespace

}  // namespace dollhouse
