#include "appearances/ColorTables.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quarn::friends {
namespace {

namespace pp = protobuf::protocol;

class FriendsProtocolHandler : public ::testing::Test {
protected:
    FriendsProtocolHandler()
    {
        QObject::connect(&handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction,
            [this](const pp::GameclientMessageFriendSystemAction& message) { sent.push_back(message); });
    }

    std::shared_ptr<TFriendsFriendListStorage> friendList = std::make_shared<TFriendsFriendListStorage>();
    std::shared_ptr<TFriendsAccountSearchStorage> search = std::make_shared<TFriendsAccountSearchStorage>();
    std::shared_ptr<TFriendsInviteStorage> invites = std::make_shared<TFriendsInviteStorage>();
    std::shared_ptr<TFriendsStorage> storage = std::make_shared<TFriendsStorage>(friendList, search, invites);
    TFriendsProtocolMessageHandler handler { storage };
    std::vector<pp::GameclientMessageFriendSystemAction> sent;
};

pp::GameserverMessageFriendSystemData friendsData(pp::EFriendSystemDataType type)
{
    pp::GameserverMessageFriendSystemData message;
    message.set_data_type(type);
    return message;
}

void fillFriendsCharacter(pp::FriendCharacterData* character, uint32_t accountID, const std::string& name)
{
    character->set_account_id(accountID);
    character->set_character_id(accountID * 10);
    character->set_name(name);
    character->set_is_main_character(true);
    character->set_title("Reed Cutter");
    character->set_world("Halvaro");
    character->set_vocation("Knight");
    character->set_level(65536 + 120);
    character->set_is_online(true);
    character->set_is_tournament_winner(true);
    pp::Outfit* outfit = character->mutable_outfit();
    outfit->set_outfit_id(131);
    outfit->mutable_colors()->set_head(19);
    outfit->mutable_colors()->set_torso(0x100 + 40);
    outfit->mutable_colors()->set_legs(200);
    outfit->mutable_colors()->set_detail(132);
    outfit->set_addons(2);
}

struct TFriendsRequestCase {
    const char* name;
    std::function<void(TFriendsProtocolMessageHandler&)> request;
    std::function<void(pp::GameclientMessageFriendSystemAction&)> expected;
};

TEST_F(FriendsProtocolHandler, EachRequestSendsOneMessageWithOnlyItsFields)
{
    using H = TFriendsProtocolMessageHandler;
    using M = pp::GameclientMessageFriendSystemAction;
    const std::vector<TFriendsRequestCase> cases {
        { "loadFriendList", [](H& h) { h.loadFriendList(); },
            [](M& m) { m.set_action(pp::FRIENDSYSTEM_ACTION_LOADFRIENDLIST); } },
        { "loadInviteList", [](H& h) { h.loadInviteList(); },
            [](M& m) { m.set_action(pp::FRIENDSYSTEM_ACTION_LOADINVITELIST); } },
        { "loadBlacklist", [](H& h) { h.loadBlacklist(); },
            [](M& m) { m.set_action(pp::FRIENDSYSTEM_ACTION_LOADBLACKLIST); } },
        { "acceptInvite", [](H& h) { h.acceptInvite(70001, EFriendGroup::CloseFriend); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE);
                m.set_account_id(70001);
                m.set_group(pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
            } },
        { "declineInvite", [](H& h) { h.declineInvite(5); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_DECLINEINVITE);
                m.set_account_id(5);
            } },
        { "cancelInvite", [](H& h) { h.cancelInvite(6); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_CANCELINVITE);
                m.set_account_id(6);
            } },
        { "addToBlacklist", [](H& h) { h.addToBlacklist(7); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST);
                m.set_account_id(7);
            } },
        { "removeFromBlacklist", [](H& h) { h.removeFromBlacklist(8); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST);
                m.set_account_id(8);
            } },
        { "removeFriend", [](H& h) { h.removeFriend(9); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND);
                m.set_account_id(9);
            } },
        { "changeFriendGroup", [](H& h) { h.changeFriendGroup(10, EFriendGroup::Contact); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
                m.set_account_id(10);
                m.set_group(pp::FRIENDSYSTEM_GROUP_CONTACT);
            } },
        { "searchAccount", [](H& h) { h.searchAccount(QString::fromUtf8("Jörna Quill")); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                m.set_search_text("J\xc3\xb6rna Quill");
            } },
        { "loadBadges", [](H& h) { h.loadBadges(); }, [](M& m) { m.set_action(pp::FRIENDSYSTEM_ACTION_LOADBADGES); } },
        { "changeBadgeVisibility", [](H& h) { h.changeBadgeVisibility(3, false); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
                m.set_badge_id(3);
                m.set_badge_visible(false);
            } },
        { "setCharacterTitle", [](H& h) { h.setCharacterTitle(0); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                m.set_title_id(0);
            } },
        { "loadSettings", [](H& h) { h.loadSettings(); },
            [](M& m) { m.set_action(pp::FRIENDSYSTEM_ACTION_LOADSETTINGS); } },
        { "changeSetting", [](H& h) { h.changeSetting({ EFriendGroup::Friend, true, false, true }); },
            [](M& m) {
                m.set_action(pp::FRIENDSYSTEM_ACTION_CHANGESETTING);
                pp::FriendSettingsEntry* setting = m.mutable_settings();
                setting->set_friend_group(pp::FRIENDSYSTEM_GROUP_FRIEND);
                setting->set_show_character_info(true);
                setting->set_show_account_info(false);
                setting->set_allow_inspect(true);
            } },
    };
    for (const TFriendsRequestCase& request : cases) {
        SCOPED_TRACE(request.name);
        sent.clear();
        request.request(handler);
        M expected;
        request.expected(expected);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].SerializeAsString(), expected.SerializeAsString());
    }
    EXPECT_TRUE(friendList->getFriendList().empty()) << "requests change no storage";
}

TEST_F(FriendsProtocolHandler, AFriendListReplacesTheStoredOneWithItsCharactersGroupsAndColours)
{
    friendList->setFriendList({ TFriendList::TFriendEntry() });
    QSignalSpy changed(friendList.get(), &TFriendsFriendListStorage::friendListChanged);
    pp::GameserverMessageFriendSystemData message = friendsData(pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    pp::FriendListEntry* entry = message.add_friend_list();
    fillFriendsCharacter(entry->mutable_character(), 41, "Odrin Vale");
    entry->set_friend_group(pp::FRIENDSYSTEM_GROUP_FRIEND);
    fillFriendsCharacter(message.add_friend_list()->mutable_character(), 42, "Saffa Lunk");

    handler.handleFriendSystemDataMessage(message);

    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(friendList->getFriendList().size(), 2u);
    const TFriendList::TFriendEntry& odrin = friendList->getFriendList()[0];
    EXPECT_EQ(odrin.accountID, 41u);
    EXPECT_EQ(odrin.characterID, 410u);
    EXPECT_EQ(odrin.characterName, "Odrin Vale");
    EXPECT_EQ(odrin.characterTitle, "Reed Cutter");
    EXPECT_EQ(odrin.world, "Halvaro");
    EXPECT_EQ(odrin.vocation, "Knight");
    EXPECT_EQ(odrin.level, 120u) << "the low 16 bits";
    EXPECT_TRUE(odrin.isMainCharacter);
    EXPECT_TRUE(odrin.isTournamentWinner);
    EXPECT_FALSE(odrin.isOnline) << "the friend list never shows who is online";
    EXPECT_EQ(odrin.friendGroup, EFriendGroup::Friend);
    EXPECT_EQ(odrin.outfitID, 131u);
    EXPECT_EQ(odrin.headColor, 19u);
    EXPECT_EQ(odrin.torsoColor, 40u) << "cut to 8 bits";
    EXPECT_EQ(odrin.legsColor, appearances::findOutfitColorIndex(appearances::getOutfitColor(200)))
        << "an index beyond the table becomes the first index of its colour";
    EXPECT_EQ(odrin.detailColor, 132u);
    EXPECT_FALSE(odrin.addon1);
    EXPECT_TRUE(odrin.addon2);
    EXPECT_EQ(friendList->getFriendList()[1].friendGroup, EFriendGroup::NoFriend);

    handler.handleFriendSystemDataMessage(friendsData(pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST));
    EXPECT_TRUE(friendList->getFriendList().empty()) << "an empty answer empties the list";
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(FriendsProtocolHandler, InvitesSplitBySenderInOneStepAndTheBlacklistReplacesItsList)
{
    QSignalSpy invitesChanged(invites.get(), &TFriendsInviteStorage::inviteListChanged);
    QSignalSpy blacklistChanged(invites.get(), &TFriendsInviteStorage::blacklistChanged);
    pp::GameserverMessageFriendSystemData message = friendsData(pp::FRIENDSYSTEM_DATATYPE_INVITELIST);
    for (const auto& [account, isSent] : std::vector<std::pair<uint32_t, bool>> { { 1, true }, { 2, false }, { 3, true } }) {
        pp::FriendInviteListEntry* entry = message.add_invite_list();
        fillFriendsCharacter(entry->mutable_character(), account, "Inviter " + std::to_string(account));
        entry->set_is_sent(isSent);
        entry->set_invite_date(1700000000 + account);
        entry->set_inviter_name("Alt " + std::to_string(account));
    }

    handler.handleFriendSystemDataMessage(message);

    EXPECT_EQ(invitesChanged.count(), 1);
    ASSERT_EQ(invites->getSentInvites().size(), 2u);
    ASSERT_EQ(invites->getReceivedInvites().size(), 1u);
    EXPECT_EQ(invites->getSentInvites()[1].accountID, 3u);
    const TInviteList::TInviteListEntry& received = invites->getReceivedInvites()[0];
    EXPECT_EQ(received.accountID, 2u);
    EXPECT_EQ(received.characterID, 0u);
    EXPECT_EQ(received.maincharName, "Inviter 2");
    EXPECT_EQ(received.title, "Reed Cutter");
    EXPECT_EQ(received.inviterName, "Alt 2");
    EXPECT_EQ(received.inviteDate, 1700000002u);
    EXPECT_TRUE(received.isTournamentWinner);

    pp::GameserverMessageFriendSystemData blacklist = friendsData(pp::FRIENDSYSTEM_DATATYPE_BLACKLIST);
    pp::FriendBlacklistEntry* entry = blacklist.add_blacklist();
    fillFriendsCharacter(entry->mutable_character(), 77, "Grell Marsh");
    entry->set_blacklist_date(1650000000);
    handler.handleFriendSystemDataMessage(blacklist);

    EXPECT_EQ(blacklistChanged.count(), 1);
    ASSERT_EQ(invites->getBlacklist().size(), 1u);
    EXPECT_EQ(invites->getBlacklist()[0].accountID, 77u);
    EXPECT_EQ(invites->getBlacklist()[0].characterID, 0u);
    EXPECT_EQ(invites->getBlacklist()[0].maincharName, "Grell Marsh");
    EXPECT_FALSE(invites->getBlacklist()[0].isTournamentWinner);
    EXPECT_EQ(invites->getBlacklist()[0].blacklistDate, 1650000000u);
    EXPECT_EQ(invitesChanged.count(), 1);
}

TEST_F(FriendsProtocolHandler, AnAccountSearchKeepsWhatTheAccountHidesEmpty)
{
    for (bool showAccountInfo : { false, true }) {
        SCOPED_TRACE(showAccountInfo);
        pp::GameserverMessageFriendSystemData message = friendsData(pp::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        pp::FriendAccountSearchResults* results = message.mutable_account_search_results();
        results->set_show_account_info(showAccountInfo);
        results->set_is_online(true);
        results->set_is_premium(true);
        results->set_is_friend_or_invited(true);
        results->set_is_on_blacklist(true);
        results->set_account_id(88);
        results->set_last_game_login(1699999999);
        results->set_loyalty_title("Steadfast Wanderer");
        pp::FriendAccountSearchBadgeInfo* badge = results->add_badges();
        badge->set_badge_id(1);
        badge->set_badge_name("First Steps");
        fillFriendsCharacter(results->add_characters(), 88, "Second Alt");
        results->mutable_characters(0)->set_is_main_character(false);
        results->mutable_characters(0)->set_is_online(false);
        fillFriendsCharacter(results->add_characters(), 88, "Tamsin Brook");

        handler.handleFriendSystemDataMessage(message);

        EXPECT_EQ(search->getShowAccountInfo(), showAccountInfo);
        EXPECT_EQ(search->isOnline(), showAccountInfo);
        EXPECT_EQ(search->isPremium(), showAccountInfo);
        EXPECT_EQ(search->getLastGameLogin(), showAccountInfo ? 1699999999u : 0u);
        EXPECT_EQ(search->getLoyaltyTitle(), showAccountInfo ? "Steadfast Wanderer" : "");
        EXPECT_TRUE(search->isFriendOrInvited());
        EXPECT_TRUE(search->isOnBlacklist());
        EXPECT_EQ(search->getAccountID(), 88u);
        EXPECT_TRUE(search->hasMainCharacter());
        ASSERT_EQ(search->getCharacters().size(), 2u);
        const TAccountCharacterListEntry& main = search->getCharacters()[0];
        EXPECT_EQ(main.characterName, "Tamsin Brook");
        EXPECT_EQ(main.accountID, 0u);
        EXPECT_EQ(main.characterID, 880u);
        EXPECT_TRUE(main.isOnline);
        EXPECT_FALSE(search->getCharacters()[1].isOnline);
        if (showAccountInfo) {
            ASSERT_EQ(search->getBadges().size(), 1u);
            EXPECT_EQ(search->getBadges()[0], (TAccountBadge { 1, "First Steps", "", true, true }));
        } else {
            EXPECT_TRUE(search->getBadges().empty());
        }
    }
}

TEST_F(FriendsProtocolHandler, BadgesAndSettingsReplaceTheirListsAndSignal)
{
    QSignalSpy badgesChanged(storage.get(), &TFriendsStorage::accountBadgesChanged);
    QSignalSpy settingsChanged(storage.get(), &TFriendsStorage::visibilitySettingsChanged);
    pp::GameserverMessageFriendSystemData badges = friendsData(pp::FRIENDSYSTEM_DATATYPE_BADGELIST);
    pp::FriendBadgeEntry* badge = badges.add_badges();
    badge->set_badge_id(4);
    badge->set_badge_name("Lantern Bearer");
    badge->set_badge_description("Carried a light through the marsh.");
    badge->set_is_unlocked(true);
    badge->set_is_visible(false);
    handler.handleFriendSystemDataMessage(badges);
    EXPECT_EQ(badgesChanged.count(), 1);
    ASSERT_EQ(storage->getAccountBadges().size(), 1u);
    EXPECT_EQ(storage->getAccountBadges()[0],
        (TAccountBadge { 4, "Lantern Bearer", "Carried a light through the marsh.", true, false }));

    pp::GameserverMessageFriendSystemData settings = friendsData(pp::FRIENDSYSTEM_DATATYPE_SETTINGS);
    pp::FriendSettingsEntry* setting = settings.add_settings();
    setting->set_friend_group(pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
    setting->set_show_account_info(true);
    handler.handleFriendSystemDataMessage(settings);
    EXPECT_EQ(settingsChanged.count(), 1);
    ASSERT_EQ(storage->getVisibilitySettings().size(), 1u);
    EXPECT_EQ(storage->getVisibilitySettings()[0].friendGroup, EFriendGroup::CloseFriend);
    EXPECT_TRUE(storage->getVisibilitySettings()[0].showAccountInfo);
    EXPECT_FALSE(storage->getVisibilitySettings()[0].showCharacterInfo);

    handler.handleFriendSystemDataMessage(friendsData(pp::FRIENDSYSTEM_DATATYPE_BADGELIST));
    EXPECT_TRUE(storage->getAccountBadges().empty());
    EXPECT_EQ(badgesChanged.count(), 2);
}

TEST_F(FriendsProtocolHandler, ErrorsAndNoticesEmitTheirSignalsInOrder)
{
    std::vector<QString> order;
    QObject::connect(&handler, &TFriendsProtocolMessageHandler::errorReceived, [&] { order.push_back("error"); });
    QObject::connect(&handler, &TFriendsProtocolMessageHandler::cannotUseFriendSystemError,
        [&] { order.push_back("no main character"); });
    QObject::connect(&handler, &TFriendsProtocolMessageHandler::genericFriendSystemError,
        [&](const QString& text) { order.push_back("other: " + text); });
    QObject::connect(&handler, &TFriendsProtocolMessageHandler::newFriendInviteReceived,
        [&] { order.push_back("invite"); });
    QObject::connect(&handler, &TFriendsProtocolMessageHandler::newFriendshipReceived,
        [&] { order.push_back("friendship"); });
    QObject::connect(search.get(), &TFriendsAccountSearchStorage::receivedAccountSearchResults, [&] {
        order.push_back(QStringLiteral("results of %1").arg(search->getAccountID()));
    });
    QObject::connect(search.get(), &TFriendsAccountSearchStorage::receivedNoResultsFound,
        [&] { order.push_back("no results"); });
    const auto error = [](std::optional<pp::EFriendSystemError> code, const std::string& text) {
        pp::GameserverMessageFriendSystemData message = friendsData(pp::FRIENDSYSTEM_DATATYPE_ERROR);
        if (code) {
            message.mutable_error()->set_error(*code);
            message.mutable_error()->set_message(text);
        }
        return message;
    };
    struct TFriendsSignalCase {
        const char* name;
        pp::GameserverMessageFriendSystemData message;
        std::vector<QString> expected;
    };
    const std::vector<TFriendsSignalCase> cases {
        { "no results", error(pp::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS, ""),
            { "results of 0", "no results", "error" } },
        { "no main character", error(pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER, ""), { "no main character", "error" } },
        { "absent error record reads as code 0", error(std::nullopt, ""), { "no main character", "error" } },
        { "other with text", error(pp::FRIENDSYSTEM_ERROR_OTHER, "Gr\xc3\xbc\xc3\x9f <b>"),
            { QString::fromUtf8("other: Grüß <b>"), "error" } },
        { "other without text", error(pp::FRIENDSYSTEM_ERROR_OTHER, ""), { "other: ", "error" } },
        { "invite notice", friendsData(pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE), { "invite" } },
        { "friendship notice", friendsData(pp::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE), { "friendship" } },
    };
    for (const TFriendsSignalCase& signalCase : cases) {
        SCOPED_TRACE(signalCase.name);
        TAccountSearchResult earlier;
        earlier.accountID = 99;
        search->setSearchResult(earlier);
        order.clear();
        handler.handleFriendSystemDataMessage(signalCase.message);
        EXPECT_EQ(order, signalCase.expected);
    }
    EXPECT_TRUE(sent.empty());
}

} // namespace
} // namespace quarn::friends
