/*
 * Answers the friends requests of a test-world client: handle() reads an action byte and its
 * fields, picks a builder for the reply and logs the request. The list builders depend only on the
 * account description passed in, accountSearch() also walks the world's accounts, and settings()
 * reads m_visibility, the one piece of state that a request can change. A reply is a single
 * message that starts with the 0x74 opcode and a byte naming the kind of data.
 */
#include "TTestWorldFriends.h"

#include "support/peers/PeerServerMessages.h"

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerFriendSystemData = 0x74;

// The byte after the opcode, from which the receiver knows the layout that follows. These are wire
// values with gaps between them, so they must stay written out.
enum EFriendsDataType : uint8_t {
    FriendsError = 0,
    FriendsList = 2,
    FriendsInviteList = 3,
    FriendsBlacklist = 4,
    FriendsAccountSearch = 5,
    FriendsBadgeList = 6,
    FriendsSettings = 8,
};

constexpr uint8_t FriendsErrorNoResults = 2;

// A look with its colours and add-ons, as every friends answer carries it.
void appendFriendsOutfit(peers::TPeerMessageBytes& message, uint16_t outfit, const std::array<uint8_t, 4>& colours,
    uint8_t addOns)
{
    // The order is fixed: two bytes of outfit, the colour bytes, then the add-ons. friendList()
    // and accountSearch() both write this inside an entry, so a change here shifts what follows in
    // both messages.
    message.u16(outfit);
    for (uint8_t colour : colours)
        message.u8(colour);
    message.u8(addOns);
}

} // namespace

// Only a reference to `world` is kept, so it must outlive this object. `log` is called without a
// check and must not be empty.
TTestWorldFriends::TTestWorldFriends(const TTestWorldDescription& world, std::function<void(const QString&)> log)
    : m_world(world)
    , m_log(std::move(log))
{
}

bool TTestWorldFriends::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const TAccountDescription* account, QByteArray& answer)
{
    answer.clear();
    if (opcode != ClientFriendSystemAction)
        return false;
    const uint32_t action = reader.unsignedValue(1);
    // Static because `own` is a reference that needs something to refer to. With a null account
    // the list requests are still answered, with a count of zero.
    static const TFriendsDescription noFriends;
    const TFriendsDescription& own = account ? account->friends : noFriends;
    QString fields;
    switch (action) {
    case 0:
        answer = friendList(own);
        break;
    case 1:
        answer = inviteList(own);
        break;
    case 2:
        answer = blacklist(own);
        break;
    // These requests, like 4, 10, 13 and 14, are only logged: no list changes, so the next friend
    // list is the same as before.
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        fields = QString::number(reader.unsignedValue(4));
        break;
    case 4:
    case 10: {
        // Read into a variable first, so that the four bytes are consumed before the one-byte
        // group, however the chained calls are evaluated.
        const uint32_t other = reader.unsignedValue(4);
        fields = QString("%1 group %2").arg(other).arg(reader.unsignedValue(1));
        break;
    }
    case 11: {
        const QString name = reader.string();
        fields = name;
        // A name from a cut-short request is not searched for.
        if (reader.ok())
            answer = accountSearch(name, own);
        break;
    }
    case 12:
        answer = badges(own);
        break;
    case 13: {
        const uint32_t badge = reader.unsignedValue(4);
        fields = QString("%1 visible %2").arg(badge).arg(reader.unsignedValue(1));
        break;
    }
    case 14:
        fields = QString::number(reader.unsignedValue(1));
        break;
    case 15:
        answer = settings();
        break;
    case 16: {
        const uint32_t group = reader.unsignedValue(1);
        TVisibility visibility;
        visibility.showCharacterInfo = reader.unsignedValue(1) != 0;
        visibility.showAccountInfo = reader.unsignedValue(1) != 0;
        visibility.allowInspect = reader.unsignedValue(1) != 0;
        fields = QString("group %1: %2 %3 %4")
                     .arg(group)
                     .arg(visibility.showCharacterInfo)
                     .arg(visibility.showAccountInfo)
                     .arg(visibility.allowInspect);
        // The group comes from the client and indexes a four-entry array: 0 to 3 are stored, while
        // 4 is logged but neither stored nor answered. A stored change is answered with the whole
        // table, not just the changed group.
        if (reader.ok() && group < m_visibility.size()) {
            m_visibility[group] = visibility;
            answer = settings();
        }
        break;
    }
    default:
        break;
    }
    // One check covers the action byte and the fields, since the reader is not tested after each
    // read. An answer may already have been built by then, so it is dropped; the result is still
    // true because the opcode was a friends request.
    if (!reader.ok()) {
        answer.clear();
        m_log(QString("friends action %1 cut short").arg(action));
        return true;
    }
    m_log(QString("friends action %1%2").arg(action).arg(fields.isEmpty() ? QString() : ": " + fields));
    return true;
}

QByteArray TTestWorldFriends::friendList(const TFriendsDescription& friends)
{
    peers::TPeerMessageBytes message(ServerFriendSystemData);
    message.u8(FriendsList).u16(static_cast<uint32_t>(friends.friends.size()));
    for (const TFriendsCharacterDescription& entry : friends.friends) {
        // The second number is a character id, formed as accountSearch() forms it for an account's
        // first character: account 3 gives 3 * 16 + 1 = 49.
        message.u32(entry.account).u32(entry.account * 16 + 1).string(entry.name).boolean(false).string(entry.title);
        message.string(entry.world).string(entry.vocation).u16(entry.level);
        appendFriendsOutfit(message, entry.outfit, entry.colours, entry.addOns);
        message.u8(entry.group).u32(0);
    }
    return message;
}

QByteArray TTestWorldFriends::inviteList(const TFriendsDescription& friends)
{
    peers::TPeerMessageBytes message(ServerFriendSystemData);
    message.u8(FriendsInviteList).u16(static_cast<uint32_t>(friends.invites.size()));
    // Unlike a friend entry, an invite starts with the sent flag and carries neither a character
    // id nor an outfit.
    for (const TFriendsCharacterDescription& entry : friends.invites)
        message.boolean(entry.sent).u32(entry.account).string(entry.name).boolean(false).string(entry.title).string(
            entry.inviter).u32(entry.date);
    return message;
}

QByteArray TTestWorldFriends::blacklist(const TFriendsDescription& friends)
{
    peers::TPeerMessageBytes message(ServerFriendSystemData);
    message.u8(FriendsBlacklist).u16(static_cast<uint32_t>(friends.blacklist.size()));
    for (const TFriendsCharacterDescription& entry : friends.blacklist)
        message.u32(entry.account).string(entry.name).u32(entry.date);
    return message;
}

QByteArray TTestWorldFriends::badges(const TFriendsDescription& friends)
{
    peers::TPeerMessageBytes message(ServerFriendSystemData);
    // The count is a single byte here, against two bytes for the other lists. Locked and hidden
    // badges are sent too, with their flags; only accountSearch() filters them out.
    message.u8(FriendsBadgeList).u8(static_cast<uint32_t>(friends.badges.size()));
    for (const TFriendsBadgeDescription& badge : friends.badges)
        message.u32(badge.id).string(badge.name).string(badge.description).boolean(badge.unlocked).boolean(
            badge.visible);
    return message;
}

QByteArray TTestWorldFriends::settings() const
{
    peers::TPeerMessageBytes message(ServerFriendSystemData);
    message.u8(FriendsSettings).u8(static_cast<uint32_t>(m_visibility.size()));
    // Every group is sent, with its index in front; one that was never set goes out with all three
    // flags false.
    for (size_t group = 0; group < m_visibility.size(); ++group)
        message.u8(static_cast<uint32_t>(group))
            .boolean(m_visibility[group].showCharacterInfo)
            .boolean(m_visibility[group].showAccountInfo)
            .boolean(m_visibility[group].allowInspect);
    return message;
}

// Finds the first account that has a character of this name, ignoring case, and describes the
// whole account with all its characters, whichever of them was named. If the loop ends without a
// match, the answer is the no-results error.
QByteArray TTestWorldFriends::accountSearch(const QString& name, const TFriendsDescription& own) const
{
    // The world's accounts are numbered from 1 in their order; the first character is the main character.
    for (int index = 0; index < m_world.accounts.size(); ++index) {
        const TAccountDescription& found = m_world.accounts[index];
        bool named = false;
        for (const TCharacterDescription& character : found.characters)
            named = named || character.name.compare(name, Qt::CaseInsensitive) == 0;
        if (!named)
            continue;
        // Friend, invite and blacklist entries must use this same numbering, since their account
        // is compared with it below.
        const auto accountId = static_cast<uint32_t>(index + 1);
        // An invite counts like a friendship here, without regard to its sent flag.
        bool friendOrInvited = false;
        for (const QList<TFriendsCharacterDescription>* list : { &own.friends, &own.invites })
            for (const TFriendsCharacterDescription& entry : *list)
                friendOrInvited = friendOrInvited || entry.account == accountId;
        bool blacklisted = false;
        for (const TFriendsCharacterDescription& entry : own.blacklist)
            blacklisted = blacklisted || entry.account == accountId;
        // Collected before writing because the count precedes the entries: of five badges with two
        // both unlocked and visible, the message says 2.
        QList<TFriendsBadgeDescription> shown;
        for (const TFriendsBadgeDescription& badge : found.friends.badges)
            if (badge.unlocked && badge.visible)
                shown.append(badge);
        peers::TPeerMessageBytes message(ServerFriendSystemData);
        message.u8(FriendsAccountSearch).u32(accountId).boolean(friendOrInvited).boolean(blacklisted).boolean(true);
        message.boolean(false).u32(0).boolean(found.premium).string(QString()).u8(static_cast<uint32_t>(shown.size()));
        for (const TFriendsBadgeDescription& badge : shown)
            message.u32(badge.id).string(badge.name);
        message.boolean(false).u8(static_cast<uint32_t>(found.characters.size()));
        for (int number = 0; number < found.characters.size(); ++number) {
            const TCharacterDescription& character = found.characters[number];
            // Each account has a block of 16 ids: account 3 uses 49 for its first character and 50
            // for its second, and account 4 starts at 65. More than 16 characters in one account
            // would run into the next block.
            message.u32(accountId * 16 + static_cast<uint32_t>(number) + 1).string(character.name);
            message.boolean(number == 0).string(QString()).string(m_world.worldName).string(character.vocation);
            message.u16(static_cast<uint32_t>(character.level)).boolean(false);
            // Colours and add-ons are fixed values here, so a character found by search can look
            // different from its entry in the friend list.
            appendFriendsOutfit(message, character.outfit, { 10, 20, 30, 40 }, 0);
        }
        return message;
    }
    return peers::TPeerMessageBytes(ServerFriendSystemData).u8(FriendsError).u8(FriendsErrorNoResults);
}

} // namespace quarn::testworld
