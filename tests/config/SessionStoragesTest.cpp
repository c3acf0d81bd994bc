/*
 * Checks when the exiva and skill wheel storages emit their change signals: a call that alters the
 * stored state announces it once, and a call that alters nothing stays silent. Each test creates
 * its own storage and attaches the spies before the first call. The spy counts add up through a
 * test, so each expected number depends on all the calls above it.
 */
#include "config/TExivaOptionsStorage.h"
#include "config/TSkillWheelStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using quarn::exivaoptions::TExivaOptionsStorage;
using quarn::skillwheel::TSkillWheelStorage;

TEST(TExivaOptionsStorage, WhitelistsAnnounceOnlyChangesOncePerCall)
{
    TExivaOptionsStorage storage;
    QSignalSpy characters(&storage, &TExivaOptionsStorage::characterWhitelistChanged);
    QSignalSpy guilds(&storage, &TExivaOptionsStorage::guildWhitelistChanged);

    storage.addToCharacterWhitelist({ "Bob", "alice" });
    storage.addToCharacterWhitelist({ "Bob", "alice" });
    EXPECT_EQ(characters.count(), 1);
    // "Bob" is known while "Alice" and "bob" are new, yet two new names in one call add one
    // signal.
    storage.addToCharacterWhitelist({ "Bob", "Alice", "bob" });
    EXPECT_EQ(characters.count(), 2) << "names are case-sensitive";
    // The set is sorted by character code, which puts capitals before small letters.
    EXPECT_EQ(storage.characterWhitelist(), (std::set<QString> { "Alice", "Bob", "alice", "bob" }));
    storage.removeFromCharacterWhitelist({ "Nobody" });
    EXPECT_EQ(characters.count(), 2);
    // Two names are removed and one was never there, which still makes a single signal.
    storage.removeFromCharacterWhitelist({ "Bob", "bob", "Nobody" });
    EXPECT_EQ(characters.count(), 3);
    EXPECT_EQ(guilds.count(), 0);

    storage.addToGuildWhitelist({ "Red Rose" });
    storage.removeFromGuildWhitelist({ "Red Rose" });
    storage.removeFromGuildWhitelist({ "Red Rose" });
    // One for adding and one for the first removal; the second removal finds nothing to remove.
    EXPECT_EQ(guilds.count(), 2);
    EXPECT_TRUE(storage.guildWhitelist().empty());
}

TEST(TExivaOptionsStorage, FlagsAnnounceOnlyChanges)
{
    TExivaOptionsStorage storage;
    QSignalSpy everyone(&storage, &TExivaOptionsStorage::allowEveryoneChanged);
    QSignalSpy groups(&storage, &TExivaOptionsStorage::allowedGroupsChanged);
    // Guild and party may locate the player from the start; nobody else.
    storage.setAllowEveryone(false);
    // Passing the starting values is how the test checks them: a different start would emit a
    // signal.
    storage.setAllowedGroups(true, true, false, false, false);
    EXPECT_EQ(everyone.count() + groups.count(), 0);

    storage.setAllowEveryone(true);
    // The second flag goes off and the fifth, the guild whitelist, comes on. Both share one
    // signal, and the repeated call adds none.
    storage.setAllowedGroups(true, false, false, false, true);
    storage.setAllowedGroups(true, false, false, false, true);
    EXPECT_EQ(everyone.count(), 1);
    EXPECT_EQ(groups.count(), 1);
    EXPECT_FALSE(storage.allowParty());
    EXPECT_TRUE(storage.allowEveryone());
    EXPECT_TRUE(storage.allowGuildWhitelist());
    EXPECT_FALSE(storage.allowCharacterWhitelist());

    // Four of the five flags flip in this call, again with one signal.
    storage.setAllowedGroups(true, true, true, true, false);
    EXPECT_EQ(groups.count(), 2);
    EXPECT_TRUE(storage.allowGuild() && storage.allowParty() && storage.allowVIPs());
    EXPECT_FALSE(storage.allowGuildWhitelist());
}

TEST(TSkillWheelStorage, AnnouncesOnlyNewCounts)
{
    TSkillWheelStorage storage;
    QSignalSpy changed(&storage, &TSkillWheelStorage::unspentSkillPointsChanged);
    // Silent because the count starts at 0, so the only signal comes from the first 5.
    storage.setUnspentSkillPoints(0);
    storage.setUnspentSkillPoints(5);
    storage.setUnspentSkillPoints(5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.unspentSkillPoints(), 5);
}
