/*
 * Pins the passive ability table, which holds a single record with id 1, and how its lookups and
 * iteration treat it.
 */
#include "TranslatedSpellsTest.h"

#include "game/TPassiveAbilityInfoStorage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game {
namespace {

class PassiveAbilityInfoStorage : public TranslatedSpellsTest {
protected:
    TPassiveAbilityInfoStorage storage;
};

TEST_F(PassiveAbilityInfoStorage, KnowsOnlyItsOneAbility)
{
    EXPECT_TRUE(storage.getPassiveAbilityName(1).startsWith("passiveability_name_giftoflife"));
    // The ids beside the valid one and the largest uint8_t. The lookups differ on a miss: the name
    // is empty, find gives nothing and get throws, so callers with unchecked ids need one of the
    // first two.
    for (uint8_t unknown : { 0, 2, 255 }) {
        EXPECT_TRUE(storage.getPassiveAbilityName(unknown).isEmpty()) << int(unknown);
        EXPECT_FALSE(storage.findPassiveAbilityInfo(unknown)) << int(unknown);
        EXPECT_THROW(storage.getPassiveAbilityInfo(unknown), std::out_of_range) << int(unknown);
    }
    const TPassiveAbilityInfo info = storage.getPassiveAbilityInfo(1);
    EXPECT_EQ(info.dataKind, TPassiveAbilityInfo::INTERRUPTED_COOLDOWN);
    EXPECT_EQ(info.allowedVocations, (std::set<uint8_t> { 1, 2, 3, 4 }));
}

TEST_F(PassiveAbilityInfoStorage, IteratesOverEveryRecordOnce)
{
    std::vector<uint8_t> ids;
    for (const TPassiveAbilityInfo& info : storage)
        ids.push_back(info.enumId);
    // Iteration and the count must agree on the number of records.
    EXPECT_EQ(ids, std::vector<uint8_t> { 1 });
    EXPECT_EQ(storage.getPassiveAbilityCount(), 1);
}

} // namespace
} // namespace quarn::game
