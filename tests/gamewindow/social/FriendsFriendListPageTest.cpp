// The friend list tab on the session's real friends storages and handler, with the real context menu and message
// box: the order and filters of its rows, the group change and removal through the menu, and the search it opens.
#include "gamewindow/social/TFriendsFriendListPageController.h"

#include "client/QmlModuleRegistration.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/social/TFriendListModel.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include "../DialogTestSupport.h"
#include "SocialTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;

using TFriendListTestSession = socialtests::TSocialTestSession;

// Puts a dialog stack in the process-wide instance for as long as this object lives. As the first
// member of the fixture below it is built before the page and destroyed after it, so the page and
// its message box find a stack from their construction to their end.
struct TFriendListDialogStack {
    TFriendListDialogStack() { TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr); }
    ~TFriendListDialogStack() { TDialogStackController::instance().reset(); }
};

// A test here runs in a loop with the test as the server: a call on the page makes the handler
// emit a request, which lands in sent as text; answerFriendList feeds the reply back through the
// same handler; shownNames then reads what the page's model made of it. Actions meant for the rest
// of the program end in published and go no further.
class FriendsFriendListPage : public ::testing::Test {
protected:
    // The members are complete when this body runs, so the menu controller can be given the engine
    // and the parent item. Both recorders are connected before the session is set, so a request
    // made by setting it would show up in the first expectation on sent.
    FriendsFriendListPage()
    {
        TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, &dialogParent, nullptr);
        // A request is written as action, account and group. Parts that a request does not use
        // read as 0, so asking for the list is "0 0 0" and moving account 2 to group 3 is "10 2
        // 3".
        QObject::connect(session->handler.get(), &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction,
            [this](const pp::GameclientMessageFriendSystemAction& message) {
                sent << QStringLiteral("%1 %2 %3").arg(message.action()).arg(message.account_id()).arg(message.group());
            });
        QObject::connect(&page, &TFriendsFriendListPageController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        page.setGameSession(session);
    }
    // A destructor body runs before the members are destroyed, so the instance lets go of its menu
    // controller while the engine and parent item given to it still exist.
    ~FriendsFriendListPage() override { TContextMenuController::instance().reset(); }

    // The server's friend list: a name and a group per account 1, 2, 3...
    void answerFriendList(const std::vector<std::pair<std::string, pp::EFriendSystemGroup>>& friends)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
        uint32_t account = 0;
        for (const auto& [name, group] : friends) {
            pp::FriendListEntry* entry = message.add_friend_list();
            // The account is the place in the braces, counted from 1, because the counter is
            // raised before use. It restarts with every call, so the first name of a second answer
            // is account 1 again.
            entry->mutable_character()->set_account_id(++account);
            entry->mutable_character()->set_name(name);
            entry->set_friend_group(group);
        }
        // The answer enters at the handler and not at a storage, so the expectations cover the
        // whole way from the message to the rows.
        session->handler->handleFriendSystemDataMessage(message);
    }

    // Reads the names through the model interface in row order, so both the sorting and the
    // current filter show in the result.
    QStringList shownNames() const
    {
        QStringList names;
        const auto* model = qobject_cast<QAbstractItemModel*>(page.friendList());
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data(TFriendListModel::MaincharNameRole).toString();
        return names;
    }

    // The position in this list is the position in the menu with separators counted. In this
    // page's menu 0 to 2 are the groups, 3 is the separator and 4 the removal. Fetch the list
    // again after each opening, as it describes the menu that is open now.
    QList<TContextMenuEntryItem*> menuEntries() const
    {
        QList<TContextMenuEntryItem*> entries;
        for (QObject* entry : TContextMenuController::instance()->getEntries())
            entries << qobject_cast<TContextMenuEntryItem*>(entry);
        return entries;
    }

    TFriendListDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem dialogParent;
    std::shared_ptr<TFriendListTestSession> session = std::make_shared<TFriendListTestSession>();
    // Takes the addresses of the engine and the parent item, so it has to stay declared after
    // them: members are built in this order and destroyed in reverse.
    TFriendsFriendListPageController page { &engine, &dialogParent };
    QStringList sent;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(FriendsFriendListPage, ShowingAsksForTheListAndListsItByNameIgnoringCase)
{
    // Attached before the first showing so that it watches the model fill and later replace its
    // rows. In Fatal mode a wrong row signal or index ends the test program instead of adding a
    // failure.
    QAbstractItemModelTester tester(
        qobject_cast<QAbstractItemModel*>(page.friendList()), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();
    EXPECT_EQ(sent, QStringList { "0 0 0" });
    answerFriendList({ { "bob", pp::FRIENDSYSTEM_GROUP_FRIEND }, { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT },
        { "carl", pp::FRIENDSYSTEM_GROUP_NOFRIEND } });
    EXPECT_EQ(shownNames(), (QStringList { "Alice", "bob", "carl" }));

    const auto* model = qobject_cast<QAbstractItemModel*>(page.friendList());
    // The names were sent as bob, Alice, carl and so got the accounts 1, 2, 3. Alice is sorted to
    // row 0 but must keep account 2 and her contact group, which has the value 1.
    EXPECT_EQ(model->index(0, 0).data(TFriendListModel::AccountIDRole).toInt(), 2);
    EXPECT_EQ(model->index(0, 0).data(TFriendListModel::FriendGroupRole).toInt(), 1);
    EXPECT_EQ(model->index(0, 0).data(TFriendListModel::OutfitHeadColorRole).value<QColor>(), QColor(Qt::white))
        << "colour index 0 is white";
    EXPECT_FALSE(model->index(0, 0).data(Qt::DisplayRole).isValid());
    // Ties role names to their numbers: Qt::UserRole is 256, so title is the role 4 above it and
    // friendGroup the one 5 above. Moving a role in the enumeration fails here.
    EXPECT_EQ(model->roleNames().value(260), "title");
    EXPECT_EQ(model->roleNames().value(261), "friendGroup");

    answerFriendList({ { "dora", pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND } });
    EXPECT_EQ(shownNames(), QStringList { "dora" }) << "the next answer replaces the rows";
}

TEST_F(FriendsFriendListPage, EachFilterShowsItsGroupAndNoFriendRowsOnlyUnderShowAll)
{
    page.showDialogTab();
    answerFriendList({ { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT }, { "bob", pp::FRIENDSYSTEM_GROUP_FRIEND },
        { "carl", pp::FRIENDSYSTEM_GROUP_NOFRIEND }, { "dora", pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND } });
    QSignalSpy changed(&page, &TFriendsFriendListPageController::showFilterChanged);
    using F = TFriendsFriendListPageController;
    // The order matters for the signal count. Every filter differs from the one before it, so four
    // calls give four signals, and ShowAll stands last so that setting it once more after the loop
    // is a call with an equal value. carl has no friend group and appears in the last case alone.
    const std::vector<std::pair<F::EShowFilter, QStringList>> cases {
        { F::ShowContacts, { "Alice" } },
        { F::ShowFriends, { "bob" } },
        { F::ShowCloseFriends, { "dora" } },
        { F::ShowAll, { "Alice", "bob", "carl", "dora" } },
    };
    for (const auto& [filter, names] : cases) {
        SCOPED_TRACE(static_cast<int>(filter));
        page.setShowFilter(filter);
        EXPECT_EQ(page.showFilter(), filter);
        EXPECT_EQ(shownNames(), names);
    }
    EXPECT_EQ(changed.count(), 4);
    page.setShowFilter(F::ShowAll);
    EXPECT_EQ(changed.count(), 4) << "an equal value emits nothing";
}

TEST_F(FriendsFriendListPage, TheMenuChangesTheGroupAtOnceAndChecksTheCurrentOne)
{
    page.showDialogTab();
    answerFriendList({ { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT }, { "bob", pp::FRIENDSYSTEM_GROUP_FRIEND } });
    // Neither row passes this filter, yet the menu below still works for bob's account. It also
    // makes the group change visible: bob can appear only once he counts as a close friend.
    page.setShowFilter(TFriendsFriendListPageController::ShowCloseFriends);
    // Drops the list request that showing the tab has sent, so that the later comparison sees just
    // the menu's request.
    sent.clear();

    page.showContextMenuForAccountID(2);
    QList<TContextMenuEntryItem*> entries = menuEntries();
    ASSERT_EQ(entries.size(), 5);
    // The space after the id is part of the comparison, so a longer id with the same beginning
    // would not pass.
    EXPECT_TRUE(entries[0]->getText().startsWith("friends_changefriendgroup_contacts "));
    EXPECT_FALSE(entries[0]->isChecked());
    // bob was sent as a friend, the second of the three groups, so the check mark is on entry 1
    // and not on the contacts.
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_TRUE(entries[4]->getText().startsWith("friends_unfriend "));
    // Choosing an entry is played by emitting its signal. Entry 2 stands for close friends, so the
    // request carries group 3 for account 2.
    emit entries[2]->triggered();
    EXPECT_EQ(sent, QStringList { "10 2 3" });
    // No answer has been given since the choice, so the page must have changed its own data for
    // bob to pass the filter.
    EXPECT_EQ(shownNames(), QStringList { "bob" }) << "the row moved before any answer";

    // Account 77 is in no answer. The menu is built all the same with its five entries, but none
    // can be marked as current.
    page.showContextMenuForAccountID(77);
    entries = menuEntries();
    ASSERT_EQ(entries.size(), 5);
    for (TContextMenuEntryItem* entry : entries)
        EXPECT_FALSE(entry->isChecked()) << "an unknown account has no group";
}

TEST_F(FriendsFriendListPage, AnAcceptedRemovalRemovesTheRowAndSendsOnceADeclinedOneNothing)
{
    page.showDialogTab();
    answerFriendList({ { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT }, { "bob", pp::FRIENDSYSTEM_GROUP_FRIEND } });
    sent.clear();

    page.showContextMenuForAccountID(1);
    // The removal entry asks first: it opens the confirmation with the name of the account, and
    // nothing is sent until that is accepted.
    emit menuEntries()[4]->triggered();
    // Has to hold before the next line, which reads a property from the box's item.
    ASSERT_TRUE(page.confirmationDialog()->getQmlItem());
    EXPECT_TRUE(page.confirmationDialog()->getQmlItem()->property("message").toString().startsWith(
        "friends_unfriend_confirmation Alice "));
    // Declining leaves both the server and the rows alone, so Alice can still be seen afterwards.
    emit page.confirmationDialog()->discardClicked(false);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(shownNames(), (QStringList { "Alice", "bob" }));

    page.showContextMenuForAccountID(2);
    emit menuEntries()[4]->triggered();
    // Accepting sends action 9 for account 2 without a group and takes the row away without
    // waiting for an answer.
    emit page.confirmationDialog()->acceptClicked(false);
    EXPECT_EQ(sent, QStringList { "9 2 0" });
    EXPECT_EQ(shownNames(), QStringList { "Alice" });
    // A second accept without a new menu choice: the account was forgotten with the first, so sent
    // still holds one request.
    emit page.confirmationDialog()->acceptClicked(false);
    EXPECT_EQ(sent, QStringList { "9 2 0" }) << "no account waits after the removal, so nothing is removed";
}

TEST_F(FriendsFriendListPage, ANameClickSearchesTheMainCharacterAndAnUnknownAccountAnEmptyName)
{
    page.showDialogTab();
    answerFriendList({ { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT } });
    page.showAccountDetails(1);
    // Account 9 is not in the list. The search is published nevertheless, with an empty name, so
    // two actions are expected.
    page.showAccountDetails(9);
    ASSERT_EQ(published.size(), 2u);
    const auto first = std::dynamic_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(published[0]);
    const auto second = std::dynamic_pointer_cast<input::TGameActionFriendsDialogSearchAccount>(published[1]);
    // The casts give null for an action of another type, so this must stop the test before the
    // pointers are used.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getType(), 283);
    EXPECT_EQ(first->getCharacterName(), "Alice");
    EXPECT_TRUE(second->getCharacterName().isEmpty());
}

TEST_F(FriendsFriendListPage, WithoutASessionNothingIsAskedOrShown)
{
    // The fixture still holds the old session and listens to its handler, so a request sent there
    // by mistake would be seen in sent.
    page.setGameSession(nullptr);
    page.showDialogTab();
    page.showAccountDetails(1);
    page.showContextMenuForAccountID(1);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(TContextMenuController::instance()->getEntries().isEmpty());
}

TEST_F(FriendsFriendListPage, TheDocumentShowsTheRowsWithPlainNamesAndWithoutWarnings)
{
    client::registerQmlComponentTypes();
    // Collects from before the document is loaded until after the inner block has destroyed it, so
    // warnings given during its destruction count too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    QQuickWindow window;
    window.resize(700, 400);
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/FriendsFriendListPage.qml")));
        // Creation is split in two so that the controller is in place before the document's
        // bindings are completed. Created in one step, they would first run without a controller
        // and could warn.
        std::unique_ptr<QObject> created(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(created) << component.errorString().toStdString();
        created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
        component.completeCreate();
        auto* item = qobject_cast<QQuickItem*>(created.get());
        // Sets the visual parent only. The object still belongs to created and goes at the end of
        // the block, before the window does.
        item->setParentItem(window.contentItem());
        // Views create delegates for the area they show, so without a size there might be no name
        // items to find.
        item->setSize({ 700, 400 });
        page.showDialogTab();
        answerFriendList({ { "<b>bob</b>", pp::FRIENDSYSTEM_GROUP_FRIEND }, { "Alice", pp::FRIENDSYSTEM_GROUP_CONTACT } });
        // Runs the pending events, so that work the document has put off is done before its items
        // are looked up.
        QCoreApplication::processEvents();
        const QList<QQuickItem*> names = dialogtest::findItems(item, "friendsFriendName");
        ASSERT_EQ(names.size(), 2);
        // "<" sorts before the letters.
        EXPECT_EQ(names[0]->property("text").toString(), "<b>bob</b>");
        EXPECT_EQ(names[1]->property("text").toString(), "Alice");
        EXPECT_EQ(names[0]->property("textFormat").toInt(), 0) << "plain text";
    }
    // The test's engine has no image providers; the program's has.
    const QStringList shown = warnings.messages().filter(QRegularExpression("^(?!.*Invalid image provider)"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
