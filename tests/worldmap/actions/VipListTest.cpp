// The VIP list: buddy messages into the storage and its announcements, the VIP widget's requests
// to the server, and the entries of the VIP menus.
#include "worldmap/actions/IVipGroupPermission.h"
#include "worldmap/actions/TVipGameActionHandler.h"
#include "worldmap/actions/TVipProtocolMessageHandler.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/actions/TVipWidgetGameActionProvider.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "config/TExivaOptionsStorage.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionRemoveVip.h"
#include "input/TGameActionRemoveVipGroup.h"
#include "input/TGameActionRequestVipDataUpdate.h"
#include "input/TGameActionRequestVipGroupUpdate.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionVip.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using namespace quarn::creatures;
namespace proto = quarn::protobuf::protocol;

namespace {

// The icon is a full 32-bit number, so a test can pass a value that does not fit the storage's
// range. The description is derived from the name, giving "met at the Ilka Dorn ferry" for Ilka
// Dorn, so a test can tell whether the two fields were mixed up.
proto::GameserverMessageBuddyData buddyData(uint32_t id, const std::string& name, uint32_t icon, bool notify,
    proto::EBuddyStatus status, const std::vector<uint32_t>& groups = {})
{
    proto::GameserverMessageBuddyData message;
    proto::BuddyInfo* buddy = message.mutable_buddy();
    buddy->set_character_id(id);
    buddy->set_name(name);
    buddy->set_description("met at the " + name + " ferry");
    buddy->set_icon_id(icon);
    buddy->set_notify_at_login(notify);
    buddy->set_status(status);
    for (const uint32_t group : groups)
        buddy->add_group_ids(group);
    return message;
}

// Sets nothing but the id and the new status. A login text that shows the buddy's name must
// therefore take it from the data stored earlier, and a change for an id never stored has no name
// to show.
proto::GameserverMessageBuddyStatusChange statusChange(uint32_t id, proto::EBuddyStatus status)
{
    proto::GameserverMessageBuddyStatusChange message;
    message.mutable_buddy()->set_character_id(id);
    message.mutable_buddy()->set_status(status);
    return message;
}

// Gives a fixed answer chosen at construction, so a menu test can compare a refusal and a
// permission with no other setup.
class TGroupsAllowed : public IVipGroupPermission {
public:
    explicit TGroupsAllowed(bool allowed)
        : m_allowed(allowed)
    {
    }
    bool canCreateVipGroups() const override { return m_allowed; }

private:
    bool m_allowed;
};

// Reduces a menu to its action codes in their order. The tests thereby pin the position of an
// entry as well as its presence, and a reordered menu fails.
std::vector<int32_t> vipEntryCodes(const input::TGameActionList& actions)
{
    std::vector<int32_t> codes;
    for (const auto& action : actions)
        codes.push_back(action->getType());
    return codes;
}

// Runs protocol messages and user actions against one shared storage. What the storage announces
// goes into a single list, so its order across different signals can be checked; what would be
// sent to the server goes into one list per message type, with the fields left intact.
class VipListTest : public ::testing::Test {
protected:
    VipListTest()
    {
        QObject::connect(storage.get(), &TVipStorage::vipDataChangedOrAdded,
            [this](const TVipData& vip) { events << QStringLiteral("data %1").arg(vip.characterId); });
        QObject::connect(storage.get(), &TVipStorage::vipStateChanged, [this](TCharacterID id, EVipState state) {
            events << QStringLiteral("state %1 %2").arg(id).arg(static_cast<int>(state));
        });
        QObject::connect(storage.get(), &TVipStorage::vipDataRemoved,
            [this](TCharacterID id) { events << QStringLiteral("removed %1").arg(id); });
        QObject::connect(storage.get(), &TVipStorage::vipGroupDataChanged, [this] { events << "groups"; });
        QObject::connect(storage.get(), &TVipStorage::loginOrLogoutStateUpdate,
            [this](EVipState state) { events << QStringLiteral("login/logout %1").arg(static_cast<int>(state)); });
        // Records an action twice: as an object for looking at its text and colour, and as a line
        // with its code among the other events. The second shows whether it came before or after
        // the state change.
        QObject::connect(
            storage.get(), &TVipStorage::publishGameAction, [this](const std::shared_ptr<input::IGameAction>& action) {
                published.push_back(action);
                events << QStringLiteral("action %1").arg(action->getType());
            });
        QObject::connect(&actions, &TVipGameActionHandler::sendAddBuddy,
            [this](const proto::GameclientMessageAddBuddy& m) { addBuddy.push_back(m); });
        QObject::connect(&actions, &TVipGameActionHandler::sendRemoveBuddy,
            [this](const proto::GameclientMessageRemoveBuddy& m) { removeBuddy.push_back(m); });
        QObject::connect(&actions, &TVipGameActionHandler::sendEditBuddy,
            [this](const proto::GameclientMessageEditBuddy& m) { editBuddy.push_back(m); });
        QObject::connect(&actions, &TVipGameActionHandler::sendBuddyGroup,
            [this](const proto::GameclientMessageBuddyGroup& m) { buddyGroup.push_back(m); });
    }

    testsupport::TIdTranslator translator;
    // Must stay above the two handlers, which are built from it in declaration order. As they
    // share it, a test can let a server message arrive between a user's reading a VIP and saving
    // it.
    std::shared_ptr<TVipStorage> storage = std::make_shared<TVipStorage>();
    TVipProtocolMessageHandler messages { storage };
    TVipGameActionHandler actions { storage };
    QStringList events;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<proto::GameclientMessageAddBuddy> addBuddy;
    std::vector<proto::GameclientMessageRemoveBuddy> removeBuddy;
    std::vector<proto::GameclientMessageEditBuddy> editBuddy;
    std::vector<proto::GameclientMessageBuddyGroup> buddyGroup;
};

// Icon 10 is kept and 11 becomes 0, which marks the upper limit. The value 266 would be 10 in
// eight bits (266 - 256), so the range check has to run on the full number.
TEST_F(VipListTest, BuddyDataIsStoredWithOnlyTheKnownIcons)
{
    messages.handleBuddyData(buddyData(30, "Ilka Dorn", 11, true, proto::BUDDY_STATUS_ONLINE, { 2, 0 }));
    messages.handleBuddyData(buddyData(20, "Brannoc", 10, false, proto::BUDDY_STATUS_PENDING));
    // Would be icon 10 if narrowed before the check.
    messages.handleBuddyData(buddyData(40, "Sefa Lund", 266, false, proto::BUDDY_STATUS_OFFLINE));
    // New data gives one data event per buddy and nothing else. Ilka Dorn arrives online with the
    // login notice switched on, yet no login is announced: that is left to status changes.
    EXPECT_EQ(events, (QStringList { "data 30", "data 20", "data 40" }));
    EXPECT_EQ(storage->getVipCount(), 3);

    const TVipData ilka = storage->getVip(30);
    EXPECT_EQ(ilka.name, "Ilka Dorn");
    EXPECT_EQ(ilka.description, "met at the Ilka Dorn ferry");
    EXPECT_EQ(ilka.icon, 0);
    EXPECT_TRUE(ilka.notifyLogin);
    EXPECT_EQ(ilka.state, EVipState::Online);
    EXPECT_EQ(ilka.groupIds, (std::vector<uint8_t> { 2, 0 }));
    EXPECT_EQ(storage->getVip(20).icon, 10);
    EXPECT_EQ(storage->getVip(20).state, EVipState::Pending);
    EXPECT_EQ(storage->getVip(40).icon, 0);

    std::vector<TCharacterID> order;
    for (const TVipData& vip : storage->getAllVips())
        order.push_back(vip.characterId);
    // The buddies came in as 30, 20, 40 but are listed by ascending id, not by arrival.
    EXPECT_EQ(order, (std::vector<TCharacterID> { 20, 30, 40 }));
    // A lookup that finds nothing returns a default-constructed entry, for ids and names alike.
    // Callers have to compare with that value, because no error or null tells them.
    EXPECT_EQ(storage->getVip(99), TVipData {});
    EXPECT_EQ(storage->getVipByName("Nobody"), TVipData {});
}

// Starts from three different states and plays seven changes. The login notice depends on the
// notify flag and on the state the buddy comes from, so the same new status can be loud for one
// buddy and silent for another.
TEST_F(VipListTest, ScriptedStatusChangesAnnounceLoginsInOrder)
{
    messages.handleBuddyData(buddyData(30, "Ilka Dorn", 1, true, proto::BUDDY_STATUS_LOGOUT));
    messages.handleBuddyData(buddyData(31, "Brannoc", 1, true, proto::BUDDY_STATUS_PENDING));
    messages.handleBuddyData(buddyData(32, "Sefa Lund", 1, false, proto::BUDDY_STATUS_OFFLINE));
    // Removes the three data events of the setup, so the list below starts with the first status
    // change.
    events.clear();

    messages.handleBuddyStatusChange(statusChange(30, proto::BUDDY_STATUS_ONLINE));
    messages.handleBuddyStatusChange(statusChange(31, proto::BUDDY_STATUS_ONLINE));
    messages.handleBuddyStatusChange(statusChange(32, proto::BUDDY_STATUS_INITIAL_LOGIN));
    messages.handleBuddyStatusChange(statusChange(30, proto::BUDDY_STATUS_ONLINE));
    messages.handleBuddyStatusChange(statusChange(30, proto::BUDDY_STATUS_LOGOUT));
    messages.handleBuddyStatusChange(statusChange(99, proto::BUDDY_STATUS_LOGOUT));
    messages.handleBuddyStatusChange(statusChange(30, proto::BUDDY_STATUS_INITIAL_LOGIN));
    // Buddy 30 goes from logout to online and is announced with actions 99 and 157 before its
    // state event. Buddy 31 has the flag too but comes from pending, so it gets a state event
    // only. Buddy 32 has no flag: initial login gives the general login signal, but no actions. A
    // repeated online for 30 is not announced again, the unknown id 99 leaves no trace, and the
    // last change gives the general signal first, then both actions, then the state.
    EXPECT_EQ(events,
        (QStringList { "action 99", "action 157", "state 30 1", "state 31 1", "login/logout 4", "state 32 4",
            "state 30 1", "login/logout 5", "state 30 5", "login/logout 4", "action 99", "action 157", "state 30 4" }));
    EXPECT_EQ(storage->getVip(30).state, EVipState::InitialLogin);

    // Entries 0 and 1 belong to the first change, the one of buddy 30. With at(), a missing action
    // raises an exception that fails the test, where an index in brackets would read past the end.
    const auto status = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(published.at(0));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->getText(), "speech_volume_vip_has_logged_in Ilka Dorn %2 %3");
    EXPECT_EQ(status->getColour(), QColor(240, 240, 240));
    const auto text = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(published.at(1));
    ASSERT_TRUE(text);
    // The status line and the chat message must carry the same text; what differs is the class of
    // the action and where its colour comes from.
    EXPECT_EQ(text->getText(), status->getText());
    EXPECT_EQ(text->getColour(), chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS));
}

// A buddy state the protocol does not declare is refused with its message: the list neither gains the buddy nor
// changes a known one's state, and nothing is announced.
// A buddy whose status the protocol does not declare is listed all the same, as offline; a change to such a status
// keeps the one shown.
TEST_F(VipListTest, AnUndeclaredBuddyStateListsTheBuddyOfflineAndAChangeToItKeepsTheShownState)
{
    messages.handleBuddyData(buddyData(30, "Ilka Dorn", 1, true, proto::BUDDY_STATUS_ONLINE));
    const auto undeclared = static_cast<proto::EBuddyStatus>(9);
    messages.handleBuddyData(buddyData(31, "Brannoc", 1, true, undeclared));
    // The two message kinds fall back differently because a new buddy has no earlier state to
    // keep: 31 starts as offline, while 30 already has online from its first message.
    messages.handleBuddyStatusChange(statusChange(30, undeclared));
    EXPECT_EQ(storage->getVipCount(), 2);
    EXPECT_EQ(storage->getVip(31).name, QStringLiteral("Brannoc"));
    EXPECT_EQ(storage->getVip(31).state, EVipState::Offline);
    EXPECT_EQ(storage->getVip(30).state, EVipState::Online);
}

// Id 3 is sent twice, as "Guild" and later as "Traders". The later entry replaces the earlier one
// completely, name and editable flag, so a search for "Guild" finds nothing. The result is ordered
// by id, which puts group 1 first although it was sent second.
TEST_F(VipListTest, GroupDataReplacesAllGroupsAndTheLaterOfOneIdWins)
{
    proto::GameserverMessageBuddyGroupData message;
    // Captures the message by reference, so the same helper fills it again after clear_groups()
    // further down.
    const auto addGroup = [&message](uint32_t id, const std::string& name, bool editable) {
        proto::BuddyGroupInfo* group = message.add_groups();
        group->set_group_id(id);
        group->set_name(name);
        group->set_editable(editable);
    };
    addGroup(3, "Guild", false);
    addGroup(1, "Hunters", true);
    addGroup(3, "Traders", true);
    message.set_available_group_slots(4);
    messages.handleBuddyGroupData(message);
    EXPECT_EQ(events, QStringList { "groups" });
    EXPECT_EQ(storage->getGroupDataValue(), 4);
    const std::vector<TVipGroupData> expected { { 1, "Hunters", true }, { 3, "Traders", true } };
    EXPECT_EQ(storage->getGroups(), expected);
    EXPECT_EQ(storage->findGroupByName("Traders").groupId, 3);
    EXPECT_EQ(storage->findGroupByName("Guild"), nullVipGroupData);

    // Empties the list but not the other field of the message. The second delivery then holds
    // group 5 alone, and groups 1 and 3 must vanish from the storage: a delivery is the full list
    // and is not merged with the old one.
    message.clear_groups();
    addGroup(5, "Hunters", false);
    messages.handleBuddyGroupData(message);
    EXPECT_EQ(storage->getGroupMap().size(), 1u);
    // The name "Hunters" belonged to group 1 before. Finding id 5 shows that the search by name
    // does not return an entry of the replaced list.
    EXPECT_EQ(storage->findGroupByName("Hunters").groupId, 5);
}

// Adding and removing are not symmetric. An add only sends a request, and the list grows when the
// server answers; a removal sends the request and also takes the buddy out of the storage at once.
TEST_F(VipListTest, AddingAsksTheServerAndRemovingTakesTheLowerIdOfASharedName)
{
    actions.handleGameAction(std::make_shared<input::TGameActionAddNewVip>(QStringLiteral("Émira Vash")));
    ASSERT_EQ(addBuddy.size(), 1u);
    // The name leaves as UTF-8, where the first letter takes the two bytes C3 89. A conversion to
    // Latin-1 would give the single byte C9 and fail here.
    EXPECT_EQ(addBuddy[0].name(), "\xc3\x89mira Vash");
    EXPECT_EQ(storage->getVipCount(), 0) << "the server's buddy data adds the VIP";

    // The higher id is stored first on purpose. If the removal took the first arrival it would
    // pick 52, but the lower id 51 is expected.
    messages.handleBuddyData(buddyData(52, "Twin Oak", 0, false, proto::BUDDY_STATUS_OFFLINE));
    messages.handleBuddyData(buddyData(51, "Twin Oak", 0, false, proto::BUDDY_STATUS_OFFLINE));
    events.clear();
    actions.handleGameAction(std::make_shared<input::TGameActionRemoveVip>(QStringLiteral("Twin Oak")));
    actions.handleGameAction(std::make_shared<input::TGameActionRemoveVip>(QStringLiteral("Nobody")));
    // Two removals were handled and one request was sent: a name that is not in the list sends
    // nothing.
    ASSERT_EQ(removeBuddy.size(), 1u);
    EXPECT_EQ(removeBuddy[0].buddy_id(), 51u);
    EXPECT_EQ(events, QStringList { "removed 51" });
    EXPECT_EQ(storage->getVipByName("Twin Oak").characterId, 52u);
}

// An edit works on a copy taken when the dialog opened, and that copy can be out of date by the
// time it is saved. The state must come from the storage, otherwise saving a note would show a
// buddy who has just logged in as offline again.
TEST_F(VipListTest, AnEditKeepsTheStateTheStorageHasAndSendsAllButTheName)
{
    messages.handleBuddyData(buddyData(30, "Ilka Dorn", 1, false, proto::BUDDY_STATUS_OFFLINE));
    // This is a copy with the state offline. The status message below changes the storage and not
    // this object, so the edit is handed over with the old state in it.
    TVipData edited = storage->getVip(30);
    edited.description = "new note";
    edited.icon = 7;
    edited.notifyLogin = true;
    edited.groupIds = { 4, 1 };
    // The server reports a login while the dialog is open.
    messages.handleBuddyStatusChange(statusChange(30, proto::BUDDY_STATUS_ONLINE));
    actions.handleGameAction(std::make_shared<input::TGameActionRequestVipDataUpdate>(edited));

    const TVipData stored = storage->getVip(30);
    EXPECT_EQ(stored.state, EVipState::Online);
    EXPECT_EQ(stored.description, "new note");
    ASSERT_EQ(editBuddy.size(), 1u);
    const proto::BuddyInfo& buddy = editBuddy[0].buddy();
    EXPECT_EQ(buddy.character_id(), 30u);
    EXPECT_EQ(buddy.description(), "new note");
    EXPECT_EQ(buddy.icon_id(), 7u);
    EXPECT_TRUE(buddy.has_notify_at_login() && buddy.notify_at_login());
    // The group ids are sent in the order of the edited entry, 4 before 1, and are not sorted.
    EXPECT_EQ(
        std::vector<uint32_t>(buddy.group_ids().begin(), buddy.group_ids().end()), (std::vector<uint32_t> { 4, 1 }));
    // Checks presence and not content: the name and status fields must be left unset, so the
    // request does not claim to change them.
    EXPECT_FALSE(buddy.has_name());
    EXPECT_FALSE(buddy.has_status());
}

// All four actions end in the same message type and differ in which of its parts is filled. The
// user names a group, the server wants an id, so "Hunters" has to be looked up in the storage and
// becomes 6.
TEST_F(VipListTest, GroupRequestsCarryTheirVariant)
{
    storage->setGroups({ { 6, "Hunters", true } }, 0);
    actions.handleGameAction(std::make_shared<input::TGameActionAddNewVipGroup>(QStringLiteral("Crafters")));
    actions.handleGameAction(std::make_shared<input::TGameActionRemoveVipGroup>(QStringLiteral("Hunters")));
    actions.handleGameAction(std::make_shared<input::TGameActionRemoveVipGroup>(QStringLiteral("Nobody")));
    actions.handleGameAction(
        std::make_shared<input::TGameActionRequestVipGroupUpdate>(TVipGroupData { 6, "Hunt", true }));
    ASSERT_EQ(buddyGroup.size(), 4u);
    EXPECT_EQ(buddyGroup[0].add_group().name(), "Crafters");
    EXPECT_EQ(buddyGroup[1].remove_group().group_id(), 6u);
    // A group name that is not found still sends a request, with 255 as the id. This differs from
    // removing a VIP, where an unknown name sends nothing.
    EXPECT_EQ(buddyGroup[2].remove_group().group_id(), 255u);
    EXPECT_EQ(buddyGroup[3].edit_group().group_id(), 6u);
    EXPECT_EQ(buddyGroup[3].edit_group().name(), "Hunt");
    EXPECT_EQ(storage->getGroups().size(), 1u) << "the server's group data changes the groups";
}

// Adds the menu provider to the VIP fixture. It reads the same storage that the protocol handler
// fills, so a test can set up buddies through messages and then ask for their menu. The provider
// takes exiva in its constructor, so exiva has to stay above it.
class VipMenuTest : public VipListTest {
protected:
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> exiva = std::make_shared<exivaoptions::TExivaOptionsStorage>();
    TVipWidgetGameActionProvider provider { storage, exiva };
};

// Both flags are switched together: entries 135 and 138 give way to 136 and 137, while the first
// five stay. The test does not show which flag controls which entry.
TEST_F(VipMenuTest, WidgetEntriesFollowTheFilters)
{
    EXPECT_EQ(vipEntryCodes(provider.getWidgetGameActions(false, false)),
        (std::vector<int32_t> { 2, 122, 132, 133, 134, 135, 138 }));
    EXPECT_EQ(vipEntryCodes(provider.getWidgetGameActions(true, true)),
        (std::vector<int32_t> { 2, 122, 132, 133, 134, 136, 137 }));
}

// Without any permission object the group menu is empty, just as with one that refuses. Once
// groups are allowed, entry 127 is present in all three cases, and 129 and 130 join it for the
// editable group alone. An empty name stands for no group and gets the same menu as a fixed one.
TEST_F(VipMenuTest, GroupEntriesNeedThePermissionAndAnEditableGroup)
{
    storage->setGroups({ { 1, "Hunters", true }, { 2, "Friends", false } }, 0);
    EXPECT_TRUE(provider.getGroupGameActions("Hunters").empty());
    provider.setGroupPermission(std::make_shared<TGroupsAllowed>(false));
    EXPECT_TRUE(provider.getGroupGameActions("Hunters").empty());
    provider.setGroupPermission(std::make_shared<TGroupsAllowed>(true));
    EXPECT_EQ(vipEntryCodes(provider.getGroupGameActions("Hunters")), (std::vector<int32_t> { 127, 129, 130 }));
    EXPECT_EQ(vipEntryCodes(provider.getGroupGameActions("Friends")), std::vector<int32_t> { 127 });
    EXPECT_EQ(vipEntryCodes(provider.getGroupGameActions("")), std::vector<int32_t> { 127 });
}

TEST_F(VipMenuTest, VipEntriesDependOnStateAndTheLocateList)
{
    messages.handleBuddyData(buddyData(30, "Ilka Dorn", 1, false, proto::BUDDY_STATUS_OFFLINE));
    messages.handleBuddyData(buddyData(31, "Brannoc", 1, false, proto::BUDDY_STATUS_ONLINE));
    messages.handleBuddyData(buddyData(32, "Sefa Lund", 1, false, proto::BUDDY_STATUS_INITIAL_LOGIN));
    const std::vector<int32_t> widget { 2, 122, 132, 133, 134, 135, 138 };
    // Asks the provider anew at each call, so the same helper shows the effect of a changed
    // whitelist or mode.
    const auto menu = [this](const QString& name) {
        return vipEntryCodes(provider.getVipGameActions(name, QString(), false, false));
    };
    // Takes the vector by value because it puts the widget's entries in front. The expected lists
    // below can then show only what belongs to the VIP, and they fix that the widget's entries
    // come first.
    const auto withWidget = [&widget](std::vector<int32_t> entries) {
        entries.insert(entries.begin(), widget.begin(), widget.end());
        return entries;
    };
    // Entry 44 is missing for the offline buddy and present for the other two, so initial login
    // counts as logged in here. An empty name has no VIP entries and leaves the widget's menu
    // unchanged.
    EXPECT_EQ(menu("Ilka Dorn"), withWidget({ 59, 124, 125, 149 }));
    EXPECT_EQ(menu("Brannoc"), withWidget({ 59, 124, 125, 44, 149 }));
    EXPECT_EQ(menu("Sefa Lund"), withWidget({ 59, 124, 125, 44, 149 }));
    EXPECT_EQ(menu(""), widget);

    exiva->addToCharacterWhitelist({ "Brannoc" });
    // Mode 1 appends one more entry, and the whitelist decides which: 264 for Ilka Dorn, who is
    // not on it, and 265 for Brannoc, who is.
    provider.setExivaWhitelistMode(1);
    EXPECT_EQ(menu("Ilka Dorn"), withWidget({ 59, 124, 125, 149, 264 }));
    EXPECT_EQ(menu("Brannoc"), withWidget({ 59, 124, 125, 44, 149, 265 }));
    const auto entries = provider.getVipGameActions("Brannoc", QString(), false, false);
    // The expectation above showed that entry 265 is the last one for Brannoc, so back() picks it.
    // The cast and the name check make sure that it refers to this character and is not a bare
    // code.
    const auto locate = std::dynamic_pointer_cast<input::TGameActionVip>(entries.back());
    ASSERT_TRUE(locate);
    EXPECT_EQ(locate->getName(), "Brannoc");
    // Nothing is taken off the whitelist here. The extra entry disappears through the mode alone.
    provider.setExivaWhitelistMode(0);
    EXPECT_EQ(menu("Ilka Dorn"), withWidget({ 59, 124, 125, 149 }));
}

} // namespace
