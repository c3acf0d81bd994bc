/*
 * Turns each friends request into one client message, given out through sendFriendSystemAction,
 * and each server answer into signals or new storage contents. Requests that need no more than an
 * account id share sendAction and sendAccountAction; the others fill in their message themselves.
 * Answers enter at handleFriendSystemDataMessage, which picks a handler by data type. The list
 * handlers convert the whole message into local values first and only then replace what the
 * storage holds. Nothing here remembers which request is open, so an answer is handled the same
 * way whether or not it was asked for.
 */
#include "friends/TFriendsProtocolMessageHandler.h"

#include "appearances/ColorTables.h"
#include "friends/FriendGroupConversion.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsStorage.h"

namespace quarn::friends {

namespace pp = protobuf::protocol;

namespace {

// A colour index that names no outfit colour becomes the first index of the colour it shows.
uint8_t friendsOutfitColorIndex(uint32_t value)
{
    // Goes from the index to its colour and back, so indices that show the same colour end up
    // equal. Only the low 8 bits of the value count: 261 is looked up as 5.
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(static_cast<uint8_t>(value)));
}

// The ids, the tournament flag and the online flag are the caller's, as each list gives them differently.
TAccountCharacterListEntry friendsCharacterEntry(const pp::FriendCharacterData& character)
{
    // The fields left to the caller hold 0 or false until it sets them.
    TAccountCharacterListEntry entry;
    entry.isMainCharacter = character.is_main_character();
    entry.characterName = QString::fromStdString(character.name());
    entry.characterTitle = QString::fromStdString(character.title());
    entry.world = QString::fromStdString(character.world());
    entry.vocation = QString::fromStdString(character.vocation());
    entry.level = static_cast<uint16_t>(character.level());
    // An absent outfit needs no check, as protobuf getters then return a default message instead
    // of null.
    const pp::Outfit& outfit = character.outfit();
    entry.outfitID = static_cast<uint16_t>(outfit.outfit_id());
    entry.headColor = friendsOutfitColorIndex(outfit.colors().head());
    entry.torsoColor = friendsOutfitColorIndex(outfit.colors().torso());
    entry.legsColor = friendsOutfitColorIndex(outfit.colors().legs());
    entry.detailColor = friendsOutfitColorIndex(outfit.colors().detail());
    // Bit 0 is the first addon and bit 1 the second: 3 sets both flags, 2 sets addon2 alone and 0
    // sets neither. Higher bits are ignored.
    entry.addon1 = (outfit.addons() & 1u) != 0;
    entry.addon2 = (outfit.addons() & 2u) != 0;
    return entry;
}

} // namespace

// The storage must not be null, as the answer handlers use it unchecked. Sharing its ownership
// keeps it alive as long as this handler.
TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

void TFriendsProtocolMessageHandler::loadFriendList()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
}

void TFriendsProtocolMessageHandler::loadInviteList()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADINVITELIST);
}

void TFriendsProtocolMessageHandler::loadBlacklist()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADBLACKLIST);
}

void TFriendsProtocolMessageHandler::acceptInvite(uint32_t accountID, EFriendGroup group)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE);
    message.set_account_id(accountID);
    // Throws for a group the conversion table does not hold; as this happens before the emit, no
    // request goes out then.
    message.set_group(toProtocolFriendGroup(group));
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::declineInvite(uint32_t accountID)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_DECLINEINVITE, accountID);
}

void TFriendsProtocolMessageHandler::cancelInvite(uint32_t accountID)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_CANCELINVITE, accountID);
}

void TFriendsProtocolMessageHandler::addToBlacklist(uint32_t accountID)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST, accountID);
}

void TFriendsProtocolMessageHandler::removeFromBlacklist(uint32_t accountID)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST, accountID);
}

// Leaves the local friend list alone; TFriendsFriendListStorage::eraseFriend is the matching local
// change.
void TFriendsProtocolMessageHandler::removeFriend(uint32_t accountID)
{
    sendAccountAction(pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND, accountID);
}

void TFriendsProtocolMessageHandler::changeFriendGroup(uint32_t accountID, EFriendGroup group)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
    message.set_account_id(accountID);
    // As in acceptInvite, an unknown group throws before anything is sent.
    message.set_group(toProtocolFriendGroup(group));
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::searchAccount(const QString& searchText)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    // The text goes out as UTF-8 just as it was passed in, neither trimmed nor checked, so an
    // empty text is sent too.
    message.set_search_text(searchText.toStdString());
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::loadBadges()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADBADGES);
}

void TFriendsProtocolMessageHandler::changeBadgeVisibility(uint32_t badgeID, bool visible)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    message.set_badge_id(badgeID);
    message.set_badge_visible(visible);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::setCharacterTitle(uint8_t titleID)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
    message.set_title_id(titleID);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::loadSettings()
{
    sendAction(pp::FRIENDSYSTEM_ACTION_LOADSETTINGS);
}

// Sends all three flags of one group, so a caller that changes one flag must pass the current
// values of the other two.
void TFriendsProtocolMessageHandler::changeSetting(const TVisibilitySetting& setting)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(pp::FRIENDSYSTEM_ACTION_CHANGESETTING);
    // Creates the entry inside the message, which owns it; the pointer must not be deleted or used
    // after the message is gone.
    pp::FriendSettingsEntry* entry = message.mutable_settings();
    entry->set_friend_group(toProtocolFriendGroup(setting.friendGroup));
    entry->set_show_character_info(setting.showCharacterInfo);
    entry->set_show_account_info(setting.showAccountInfo);
    entry->set_allow_inspect(setting.allowInspect);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(
    const pp::GameserverMessageFriendSystemData& FriendSystemDataMessage)
{
    // One message carries one data type, and only the fields that belong to this type are read.
    switch (FriendSystemDataMessage.data_type()) {
    case pp::FRIENDSYSTEM_DATATYPE_ERROR:
        handleError(FriendSystemDataMessage.error());
        break;
    case pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE:
        // A notice changes no storage; the invite itself gets there with an invite list answer.
        emit newFriendInviteReceived();
        break;
    case pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST:
        handleFriendList(FriendSystemDataMessage);
        break;
    case pp::FRIENDSYSTEM_DATATYPE_INVITELIST:
        handleInviteList(FriendSystemDataMessage);
        break;
    case pp::FRIENDSYSTEM_DATATYPE_BLACKLIST:
        handleBlacklist(FriendSystemDataMessage);
        break;
    case pp::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH:
        handleAccountSearch(FriendSystemDataMessage.account_search_results());
        break;
    case pp::FRIENDSYSTEM_DATATYPE_BADGELIST:
        handleBadges(FriendSystemDataMessage);
        break;
    case pp::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE:
        emit newFriendshipReceived();
        break;
    case pp::FRIENDSYSTEM_DATATYPE_SETTINGS:
        handleSettings(FriendSystemDataMessage);
        break;
    default:
        // An unknown data type is dropped without a signal and without a change to the storages.
        break;
    }
}

void TFriendsProtocolMessageHandler::sendAction(pp::EFriendSystemAction action)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(action);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::sendAccountAction(pp::EFriendSystemAction action, uint32_t accountID)
{
    pp::GameclientMessageFriendSystemAction message;
    message.set_action(action);
    message.set_account_id(accountID);
    emit sendFriendSystemAction(message);
}

void TFriendsProtocolMessageHandler::handleError(const pp::FriendDataError& error)
{
    switch (error.error()) {
    case pp::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS: {
        // The local shared pointer keeps the storage alive until both signals below have been
        // delivered.
        const std::shared_ptr<TFriendsAccountSearchStorage> search = m_pStorage->getAccountSearchStorage();
        // Clears the last account found before the signal below, so a slot of
        // receivedNoResultsFound cannot read the old one. setSearchResult also emits
        // receivedAccountSearchResults, so listeners first get that signal with an empty result
        // and then the one for no results.
        search->setSearchResult(TAccountSearchResult());
        emit search->receivedNoResultsFound();
        break;
    }
    case pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER:
        emit cannotUseFriendSystemError();
        break;
    case pp::FRIENDSYSTEM_ERROR_OTHER:
        emit genericFriendSystemError(QString::fromStdString(error.message()));
        break;
    default:
        // An error the protocol does not declare has nothing of its own to show; the wait for the answer ends all
        // the same.
        break;
    }
    // Reached from every case because they all break; a case that returned instead would leave a
    // listener waiting for this signal.
    emit errorReceived();
}

void TFriendsProtocolMessageHandler::handleFriendList(const pp::GameserverMessageFriendSystemData& message)
{
    std::vector<TFriendList::TFriendEntry> friends;
    friends.reserve(static_cast<size_t>(message.friend_list_size()));
    for (const pp::FriendListEntry& source : message.friend_list()) {
        TFriendList::TFriendEntry entry;
        // Assigns only the base part of the entry, so friendGroup keeps its default until it is
        // set below.
        static_cast<TAccountCharacterListEntry&>(entry) = friendsCharacterEntry(source.character());
        entry.accountID = source.character().account_id();
        entry.characterID = source.character().character_id();
        entry.isTournamentWinner = source.character().is_tournament_winner();
        entry.isOnline = false;
        // An unknown group throws here, while the new list is still local, so the storage keeps
        // its old list whole.
        entry.friendGroup = fromProtocolFriendGroup(source.friend_group());
        friends.push_back(std::move(entry));
    }
    const std::shared_ptr<TFriendsFriendListStorage> storage = m_pStorage->getFriendListStorage();
    storage->setFriendList(std::move(friends));
    // setFriendList is silent, so the signal is raised here, once the new list can be read.
    emit storage->friendListChanged();
}

void TFriendsProtocolMessageHandler::handleInviteList(const pp::GameserverMessageFriendSystemData& message)
{
    // The server sends both directions in one list, and is_sent splits it: of three invites with
    // one sent, one goes to sent and two to received. The order within each direction is kept.
    std::vector<TInviteList::TInviteListEntry> sent;
    std::vector<TInviteList::TInviteListEntry> received;
    for (const pp::FriendInviteListEntry& source : message.invite_list()) {
        const pp::FriendCharacterData& character = source.character();
        TInviteList::TInviteListEntry entry;
        entry.isMainCharacter = character.is_main_character();
        entry.accountID = character.account_id();
        entry.maincharName = QString::fromStdString(character.name());
        entry.isTournamentWinner = character.is_tournament_winner();
        entry.title = QString::fromStdString(character.title());
        entry.inviterName = QString::fromStdString(source.inviter_name());
        entry.inviteDate = source.invite_date();
        (source.is_sent() ? sent : received).push_back(std::move(entry));
    }
    // setInvites signals by itself, so no emit follows. A direction without entries is replaced by
    // an empty list.
    m_pStorage->getInviteStorage()->setInvites(std::move(sent), std::move(received));
}

void TFriendsProtocolMessageHandler::handleBlacklist(const pp::GameserverMessageFriendSystemData& message)
{
    std::vector<TBlacklist::TBlacklistEntry> blacklist;
    for (const pp::FriendBlacklistEntry& source : message.blacklist()) {
        TBlacklist::TBlacklistEntry entry;
        // Only these four fields are filled; the character id and the tournament flag keep their
        // defaults.
        entry.isMainCharacter = source.character().is_main_character();
        entry.accountID = source.character().account_id();
        entry.maincharName = QString::fromStdString(source.character().name());
        entry.blacklistDate = source.blacklist_date();
        blacklist.push_back(std::move(entry));
    }
    // Replaces the whole blacklist and signals from within, so an empty answer clears it.
    m_pStorage->getInviteStorage()->setBlacklist(std::move(blacklist));
}

void TFriendsProtocolMessageHandler::handleAccountSearch(const pp::FriendAccountSearchResults& results)
{
    TAccountSearchResult result;
    // These four are set for every account found, as they do not depend on what it chooses to
    // show.
    result.showAccountInfo = results.show_account_info();
    result.isFriendOrInvited = results.is_friend_or_invited();
    result.isOnBlacklist = results.is_on_blacklist();
    result.accountID = results.account_id();
    // What the account hides stays empty.
    if (results.show_account_info()) {
        result.isOnline = results.is_online();
        result.isPremium = results.is_premium();
        result.lastGameLogin = results.last_game_login();
        result.loyaltyTitle = QString::fromStdString(results.loyalty_title());
        // This message gives no description, and the badges are entered as unlocked and visible.
        // The values are matched by position, so swapping the two flags in TAccountBadge would
        // swap their meaning here without a compile error.
        for (const pp::FriendAccountSearchBadgeInfo& badge : results.badges())
            result.badges.push_back({ badge.badge_id(), QString::fromStdString(badge.badge_name()), QString(), true, true });
    }
    // Outside the check above: characters are taken over with their online flag even when the
    // account hides its information. result.isOnline can then be false beside a character that is
    // online.
    for (const pp::FriendCharacterData& source : results.characters()) {
        TAccountCharacterListEntry character = friendsCharacterEntry(source);
        // The account id is kept once, in the result, and not repeated per character.
        character.accountID = 0;
        character.characterID = source.character_id();
        character.isTournamentWinner = source.is_tournament_winner();
        character.isOnline = source.is_online();
        result.characters.push_back(std::move(character));
    }
    // Left false on purpose of the next call: setSearchResult sorts the characters and raises the
    // flag if the first one is the main character.
    result.hasMainCharacter = false;
    m_pStorage->getAccountSearchStorage()->setSearchResult(std::move(result));
}

void TFriendsProtocolMessageHandler::handleBadges(const pp::GameserverMessageFriendSystemData& message)
{
    std::vector<TAccountBadge> badges;
    // Filled by position in the field order of TAccountBadge, here with the description and both
    // flags from the server.
    for (const pp::FriendBadgeEntry& source : message.badges())
        badges.push_back({ source.badge_id(), QString::fromStdString(source.badge_name()),
            QString::fromStdString(source.badge_description()), source.is_unlocked(), source.is_visible() });
    m_pStorage->setAccountBadges(std::move(badges));
    // The setter does not signal, so this must come after it; a slot called earlier would read the
    // old badges.
    emit m_pStorage->accountBadgesChanged();
}

void TFriendsProtocolMessageHandler::handleSettings(const pp::GameserverMessageFriendSystemData& message)
{
    std::vector<TVisibilitySetting> settings;
    for (const pp::FriendSettingsEntry& source : message.settings())
        settings.push_back({ fromProtocolFriendGroup(source.friend_group()), source.show_character_info(),
            source.show_account_info(), source.allow_inspect() });
    // An empty list puts the storage back to its defaults, as getVisibilitySettings treats empty
    // as not yet sent.
    m_pStorage->setVisibilitySettings(std::move(settings));
    emit m_pStorage->visibilitySettingsChanged();
}

} // namespace quarn::friends
