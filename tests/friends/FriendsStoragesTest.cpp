#include "friends/FriendGroupConversion.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::friends {
namespace {

namespace pp = protobuf::protocol;

TFriendList::TFriendEntry friendOfAccount(uint32_t accountID, const QString& name)
{
    TFriendList::TFriendEntry entry;
    entry.accountID = accountID;
    entry.characterName = name;
    return entry;
}

QStringList friendNames(const TFriendsFriendListStorage& storage)
{
    QStringList names;
    for (const TFriendList::TFriendEntry& entry : storage.getFriendList())
        names << entry.characterName;
    return names;
}

TEST(FriendGroupTables, EachGroupMapsOneToOneAndAnUnknownValueThrows)
{
    const std::vector<std::pair<EFriendGroup, pp::EFriendSystemGroup>> pairs {
        { EFriendGroup::NoFriend, pp::FRIENDSYSTEM_GROUP_NOFRIEND },
        { EFriendGroup::Contact, pp::FRIENDSYSTEM_GROUP_CONTACT },
        { EFriendGroup::Friend, pp::FRIENDSYSTEM_GROUP_FRIEND },
        { EFriendGroup::CloseFriend, pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND },
    };
    for (const auto& [client, protocol] : pairs) {
        SCOPED_TRACE(static_cast<int>(client));
        EXPECT_EQ(toProtocolFriendGroup(client), protocol);
        EXPECT_EQ(fromProtocolFriendGroup(protocol), client);
    }
    EXPECT_THROW(toProtocolFriendGroup(static_cast<EFriendGroup>(4)), std::runtime_error);
    EXPECT_THROW(fromProtocolFriendGroup(static_cast<pp::EFriendSystemGroup>(-1)), std::runtime_error);
}

TEST(FriendsFriendListStorage, EraseAndGroupChangeActOnTheFirstEntryOfTheAccountAndAlwaysSignal)
{
    TFriendsFriendListStorage storage;
    storage.setFriendList({ friendOfAccount(7, "Odrin Vale"), friendOfAccount(9, "Saffa Lunk"),
        friendOfAccount(7, "Odrin Vale the Second"), friendOfAccount(12, "Mirela Thorn") });
    QSignalSpy changed(&storage, &TFriendsFriendListStorage::friendListChanged);

    EXPECT_EQ(storage.findMainCharacterName(7), "Odrin Vale");
    EXPECT_TRUE(storage.findMainCharacterName(404).isEmpty());

    storage.eraseFriend(7);
    EXPECT_EQ(friendNames(storage), (QStringList { "Saffa Lunk", "Odrin Vale the Second", "Mirela Thorn" }));
    EXPECT_EQ(changed.count(), 1);

    storage.eraseFriend(404);
    EXPECT_EQ(storage.getFriendList().size(), 3u);
    EXPECT_EQ(changed.count(), 2) << "also when nothing matched";

    storage.setFriendGroup(12, EFriendGroup::CloseFriend);
    EXPECT_EQ(storage.getFriendList()[2].friendGroup, EFriendGroup::CloseFriend);
    storage.setFriendGroup(404, EFriendGroup::Contact);
    EXPECT_EQ(changed.count(), 4);
}

TEST(FriendsStorage, VisibilityDefaultsToAllFalseForTheFourGroupsUntilSettingsArrive)
{
    TFriendsStorage storage(std::make_shared<TFriendsFriendListStorage>(),
        std::make_shared<TFriendsAccountSearchStorage>(), std::make_shared<TFriendsInviteStorage>());
    const std::vector<TVisibilitySetting> defaults = storage.getVisibilitySettings();
    ASSERT_EQ(defaults.size(), 4u);
    for (size_t group = 0; group < defaults.size(); ++group) {
        SCOPED_TRACE(group);
        EXPECT_EQ(static_cast<size_t>(defaults[group].friendGroup), group);
        EXPECT_FALSE(defaults[group].showCharacterInfo);
        EXPECT_FALSE(defaults[group].showAccountInfo);
        EXPECT_FALSE(defaults[group].allowInspect);
    }

    storage.setVisibilitySettings({ { EFriendGroup::Friend, true, false, true } });
    ASSERT_EQ(storage.getVisibilitySettings().size(), 1u);
    EXPECT_TRUE(storage.getVisibilitySettings()[0].allowInspect);
}

TEST(FriendsAccountSearchStorage, TheMainCharacterComesFirstAndAnEmptyResultStillSignals)
{
    struct TSearchCase {
        const char* name;
        std::vector<bool> mainFlags;
        bool hasMainCharacterGiven;
        bool expectedHasMainCharacter;
    };
    const std::vector<TSearchCase> cases {
        { "main in the middle", { false, true, false }, false, true },
        { "no main character", { false, false }, false, false },
        { "no characters keeps the given flag", {}, true, true },
        { "no characters", {}, false, false },
    };
    for (const TSearchCase& search : cases) {
        SCOPED_TRACE(search.name);
        TFriendsAccountSearchStorage storage;
        QSignalSpy announced(&storage, &TFriendsAccountSearchStorage::receivedAccountSearchResults);
        TAccountSearchResult result;
        result.accountID = 31;
        result.hasMainCharacter = search.hasMainCharacterGiven;
        int number = 0;
        for (bool isMain : search.mainFlags) {
            TAccountCharacterListEntry character;
            character.isMainCharacter = isMain;
            character.characterName = QStringLiteral("Character %1").arg(++number);
            result.characters.push_back(character);
        }

        storage.setSearchResult(result);

        EXPECT_EQ(announced.count(), 1);
        EXPECT_EQ(storage.hasMainCharacter(), search.expectedHasMainCharacter);
        EXPECT_EQ(storage.getAccountID(), 31u);
        ASSERT_EQ(storage.getCharacters().size(), search.mainFlags.size());
        if (search.expectedHasMainCharacter && !search.mainFlags.empty()) {
            EXPECT_TRUE(storage.getCharacters().front().isMainCharacter);
            EXPECT_EQ(storage.getCharacters().front().characterName, "Character 2");
        }
    }
}

TEST(FriendsAccountSearchStorage, StartsWithTheEmptyResult)
{
    const TFriendsAccountSearchStorage storage;
    EXPECT_FALSE(storage.isOnline() || storage.isPremium() || storage.isFriendOrInvited() || storage.isOnBlacklist()
        || storage.getShowAccountInfo() || storage.hasMainCharacter());
    EXPECT_EQ(storage.getAccountID(), 0u);
    EXPECT_EQ(storage.getLastGameLogin(), 0u);
    EXPECT_FALSE(storage.getLoyaltyTitle().isNull());
    EXPECT_TRUE(storage.getLoyaltyTitle().isEmpty());
    EXPECT_TRUE(storage.getBadges().empty());
    EXPECT_TRUE(storage.getCharacters().empty());
}

} // namespace
} // namespace quarn::friends
