// The invites tab on the real friends storages and handler: its three lists, the return to the received invites on
// every showing, the requests of each row menu, and the rows of its document.
#include "gamewindow/social/TFriendsInvitesPageController.h"

#include "gamewindow/social/TBlacklistModel.h"
#include "gamewindow/social/TInviteListModel.h"

#include "../DialogTestSupport.h"
#include "SocialTestSupport.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QQmlComponent>
#include <QSignalSpy>

namespace quarn::gamewindow::socialtests {
namespace {

// Adds the invites page to the shared fixture, whose session, request log and answer function it
// uses. The two answer functions play the server's replies, and namesOf reads back a list. The
// page is a member of the derived class, so it is destroyed before what the base class holds.
class FriendsInvitesPage : public SocialFixture {
protected:
    FriendsInvitesPage() { page.setGameSession(session); }

    // One invite as the server describes it. sentByPlayer decides the list it belongs to: true for
    // the sent invites, false for the received ones.
    struct TInvite {
        uint32_t account;
        std::string name;
        bool sentByPlayer;
    };
    // Every invite gets the same inviter name and date, so a test states just what differs: the
    // account, the character's name and the direction.
    void answerInvites(const std::vector<TInvite>& invites)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_INVITELIST);
        for (const TInvite& invite : invites) {
            pp::FriendInviteListEntry* entry = message.add_invite_list();
            entry->mutable_character()->set_account_id(invite.account);
            entry->mutable_character()->set_name(invite.name);
            entry->set_is_sent(invite.sentByPlayer);
            entry->set_inviter_name("Tamsin Reedle");
            entry->set_invite_date(inviteDate);
        }
        answer(message);
    }
    void answerBlacklist(const std::vector<std::pair<uint32_t, std::string>>& accounts)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_BLACKLIST);
        for (const auto& [account, name] : accounts) {
            pp::FriendBlacklistEntry* entry = message.add_blacklist();
            entry->mutable_character()->set_account_id(account);
            entry->mutable_character()->set_name(name);
            entry->set_blacklist_date(inviteDate);
        }
        answer(message);
    }
    // Serves the blacklist as well, though it asks for the name role of the invite model. That
    // works as long as both models give the name under the same role number.
    static QStringList namesOf(QObject* list)
    {
        const auto* model = qobject_cast<QAbstractItemModel*>(list);
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data(TInviteListModel::MaincharNameRole).toString();
        return names;
    }

    // Seconds since the start of 1970, used for invites and blacklist entries alike, so one
    // expected text fits both.
    static constexpr uint32_t inviteDate = 1790000000;
    TFriendsInvitesPageController page;
};

TEST_F(FriendsInvitesPage, ShowingAsksForBothListsAndSplitsTheInvites)
{
    // The testers are attached before the first showing and check each list's row signals while
    // the answers fill it. A violation ends the test program.
    QAbstractItemModelTester receivedTester(qobject_cast<QAbstractItemModel*>(page.receivedInvites()),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester sentTester(
        qobject_cast<QAbstractItemModel*>(page.sentInvites()), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester blacklistTester(
        qobject_cast<QAbstractItemModel*>(page.blacklist()), QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.showDialogTab();
    // One showing sends two requests, for the invites and for the blacklist, and their order is
    // part of the expectation.
    EXPECT_EQ(sent, (QStringList { "1 0 0", "2 0 0" }));
    answerInvites({ { 4, "Orla Vessen", false }, { 7, "Bram Coldwater", true }, { 5, "Ivo Lark", false } });
    answerBlacklist({ { 9, "Sable Dunmore" } });

    // The answer held the accounts 4, 7, 5. Taking out the sent invite 7 leaves 4 and 5 in the
    // order of the answer: Orla Vessen stays before Ivo Lark although her name sorts later.
    EXPECT_EQ(namesOf(page.receivedInvites()), (QStringList { "Orla Vessen", "Ivo Lark" }));
    EXPECT_EQ(namesOf(page.sentInvites()), QStringList { "Bram Coldwater" });
    EXPECT_EQ(namesOf(page.blacklist()), QStringList { "Sable Dunmore" });
    const auto* received = qobject_cast<QAbstractItemModel*>(page.receivedInvites());
    const QModelIndex first = received->index(0, 0);
    EXPECT_EQ(first.data(TInviteListModel::AccountIDRole).toUInt(), 4u);
    EXPECT_EQ(first.data(TInviteListModel::InviterNameRole).toString(), "Tamsin Reedle");
    // The expected text is worked out in the time zone of the machine, as the model does it, so
    // the test does not depend on where it runs.
    const QString expectedDate
        = QDateTime::fromSecsSinceEpoch(inviteDate).toLocalTime().toString("yyyy-MM-dd, HH:mm:ss");
    EXPECT_EQ(first.data(TInviteListModel::InviteDateRole).toString(), expectedDate);
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(page.blacklist())
                  ->index(0, 0)
                  .data(TBlacklistModel::BlacklistDateRole)
                  .toString(),
        expectedDate);
    EXPECT_EQ(received->roleNames().value(261), "inviteDate");
    // A role number the model does not know must give an invalid value, not the data of a
    // neighbouring role.
    EXPECT_FALSE(first.data(TInviteListModel::IsTournamentWinnerRole + 1).isValid());
    EXPECT_EQ(page.receivedInvites()->property("count").toInt(), 2);
}

TEST_F(FriendsInvitesPage, ShowingReturnsToTheReceivedInvitesAndAHiddenTabKeepsItsRows)
{
    page.showDialogTab();
    answerInvites({ { 4, "Orla Vessen", false } });
    // Starts counting after the first showing, so the two signals expected below are the change to
    // the blacklist and the return from it.
    QSignalSpy changed(&page, &TFriendsInvitesPageController::shownListTypeChanged);
    page.setShownListType(TFriendsInvitesPageController::Blacklist);
    page.hideDialogTab();
    // This answer still reaches the session's storages. Just the page does not follow them while
    // its tab is hidden, so its row stays Orla Vessen.
    answerInvites({ { 5, "Ivo Lark", false } });
    EXPECT_EQ(namesOf(page.receivedInvites()), QStringList { "Orla Vessen" }) << "hidden: not connected";

    page.showDialogTab();
    EXPECT_EQ(page.shownListType(), TFriendsInvitesPageController::ReceivedInvites);
    EXPECT_EQ(changed.count(), 2);
    // No answer has come since the tab was shown again, so Ivo Lark must have been read from the
    // storage on showing.
    EXPECT_EQ(namesOf(page.receivedInvites()), QStringList { "Ivo Lark" });
    page.showDialogTab();
    EXPECT_EQ(changed.count(), 2) << "already on the received invites";
}

TEST_F(FriendsInvitesPage, EachMenuEntrySendsItsRequestsForTheRowsAccount)
{
    page.showDialogTab();
    // One menu choice: how the menu is opened, the position of the entry with separators counted,
    // the id its text begins with, and the requests it must send in order.
    struct TCase {
        std::function<void()> openMenu;
        int entry;
        QString caption;
        QStringList requests;
    };
    // No invites or blacklist entries have been answered here, so the menus work from the account
    // number alone. The received menu jumps from entry 2 to 4 because 3 is its separator.
    // Blacklisting an inviter takes two requests, first the refusal with action 5 and then action
    // 7. Account 70000 does not fit in 16 bits: cut down it would arrive as 4464.
    const TCase cases[] = {
        { [this] { page.showContextMenuForReceivedInvite(4); }, 0, "friends_accept_invite_contact", { "4 4 1" } },
        { [this] { page.showContextMenuForReceivedInvite(4); }, 1, "friends_accept_invite_friend", { "4 4 2" } },
        { [this] { page.showContextMenuForReceivedInvite(4); }, 2, "friends_accept_invite_closefriend", { "4 4 3" } },
        { [this] { page.showContextMenuForReceivedInvite(4); }, 4, "friends_decline_invite", { "5 4 0" } },
        { [this] { page.showContextMenuForReceivedInvite(4); }, 5, "friends_blacklist_inviter", { "5 4 0", "7 4 0" } },
        { [this] { page.showContextMenuForSentInvite(70000); }, 0, "friends_cancel_invite", { "6 70000 0" } },
        { [this] { page.showContextMenuForBlacklistedAccount(9); }, 0, "friends_remove_from_blacklist", { "8 9 0" } },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.caption.toStdString());
        // Clears the requests of the case before, and in the first round those of showing the tab.
        sent.clear();
        test.openMenu();
        const QList<TContextMenuEntryItem*> entries = menuEntries();
        // Guards the index used in the next lines, so a menu that is too short fails here instead
        // of being read past its end.
        ASSERT_GT(entries.size(), test.entry);
        EXPECT_TRUE(entries[test.entry]->getText().startsWith(test.caption + " "));
        EXPECT_TRUE(sent.isEmpty()) << "nothing before the choice";
        emit entries[test.entry]->triggered();
        EXPECT_EQ(sent, test.requests);
    }
    page.showContextMenuForReceivedInvite(4);
    ASSERT_EQ(menuEntries().size(), 6);
    EXPECT_TRUE(menuEntries()[3]->isSeparator());
}

TEST_F(FriendsInvitesPage, AMenuHoldsTheSessionItWasBuiltForAndNoSessionShowsNoMenu)
{
    page.showContextMenuForSentInvite(3);
    page.setGameSession(nullptr);
    // The page has no session any more, but the open menu still has the one it was built with, so
    // the request for account 3 goes out there.
    emit menuEntries()[0]->triggered();
    EXPECT_EQ(sent, QStringList { "6 3 0" });

    // Takes away the entries of the first menu. Otherwise the check for an empty list could not
    // tell an old menu from a new one.
    TContextMenuController::instance()->clearEntries();
    page.showContextMenuForBlacklistedAccount(3);
    page.showDialogTab();
    EXPECT_TRUE(menuEntries().isEmpty());
    EXPECT_EQ(sent, QStringList { "6 3 0" });
}

TEST_F(FriendsInvitesPage, TheDocumentShowsTheChosenListWithPlainNamesAndCounts)
{
    // Declared outside the block because the created page must outlive the component, which is
    // needed only while creating it.
    std::unique_ptr<QObject> created;
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/FriendsInvitesPage.qml")));
        created.reset(component.beginCreate(engine.rootContext()));
        ASSERT_TRUE(created) << component.errorString().toStdString();
        // Set between the two steps of creation, so that the bindings are completed with the
        // controller already there.
        created->setProperty("controller", QVariant::fromValue<QObject*>(&page));
        component.completeCreate();
    }
    auto* item = qobject_cast<QQuickItem*>(created.get());
    item->setParentItem(window.contentItem());
    item->setSize({ 800, 400 });
    page.showDialogTab();
    answerInvites({ { 4, "<i>Orla</i>", false }, { 7, "Bram Coldwater", true } });
    answerBlacklist({ { 9, "Sable Dunmore" }, { 10, "Pell Ashgrove" } });
    QCoreApplication::processEvents();
    layOutLists(item);

    const QList<QQuickItem*> names = dialogtest::findItems(item, "friendsInviteName");
    // Two invites were answered, but the received list is the one shown, so Bram Coldwater's sent
    // invite adds no name item.
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0]->property("text").toString(), "<i>Orla</i>");
    EXPECT_EQ(names[0]->property("textFormat").toInt(), 0) << "plain text";
    const QList<QQuickItem*> blacklistButton = dialogtest::findItems(item, "friendsInvitesListButton2");
    ASSERT_EQ(blacklistButton.size(), 1);
    // The button's text goes on with the number of blacklisted accounts, 2 here, although that
    // list is not the one shown yet.
    EXPECT_TRUE(blacklistButton[0]->property("text").toString().startsWith("friends_blacklist_header 2"));

    page.setShownListType(TFriendsInvitesPageController::Blacklist);
    QCoreApplication::processEvents();
    layOutLists(item);
    EXPECT_EQ(dialogtest::findItems(item, "friendsBlacklistName").size(), 2);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::socialtests
