// The social dialog with its real QML and the social button: tab switches and what they ask the server, the open
// and search actions, the friends system's errors, the premium flag, and when the button glows and where it leads.
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/social/TSocialDialogController.h"

#include "game/TPremiumTimeStorage.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TTeamAssemblePageController.h"
#include "gamewindow/social/TTeamJoinPageController.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "support/TFakeClockService.h"

#include "../DialogTestSupport.h"
#include "SocialTestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

namespace quarn::gamewindow::socialtests {
namespace {

// Adds the real dialog to the shared fixture, whose session answers it and whose logs take its
// requests. Tests open it with the same action the program uses and then look at the page its
// loader holds.
class SocialDialog : public SocialFixture {
protected:
    SocialDialog()
    {
        // Done before the session is set, so that nothing the dialog publishes from then on is
        // missed.
        record(dialog.get());
        dialog->setGameSession(session);
    }

    void open(int32_t page) { dialog->handleGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(page)); }
    // Finds the page by way of the loader's item property, so the result is what the dialog shows
    // at this moment. It is null without a loader, and a tab switch makes an earlier result out of
    // date.
    QQuickItem* loadedPage() const
    {
        const auto loaders = dialogtest::findItems(dialog->getQmlItem(), "socialPageLoader");
        return loaders.isEmpty() ? nullptr : qvariant_cast<QQuickItem*>(loaders.front()->property("item"));
    }
    // The text the error box shows; empty while it is closed.
    QString errorText() const
    {
        // A closed box has no item, so the result is empty. An open box with an empty message
        // gives the same result, and a test that must tell them apart asks for the item itself.
        const QQuickItem* item = dialog->errorMessageBox().getQmlItem();
        return item ? item->property("message").toString() : QString();
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TSocialDialogController> dialog
        = std::make_shared<TSocialDialogController>(&engine, window.contentItem(), nullptr, clock);
};

TEST_F(SocialDialog, TheOpenActionShowsItsPageAndAnUnknownPageTheFriendList)
{
    using D = TSocialDialogController;
    using TPageGetter = QObject* (D::*)() const;
    // The columns are the page number of the action, the tab, the object name of the page, the
    // getter of its controller and the requests. Pages 0 to 6 each have a tab; 9 and -1 lie
    // outside on either side and fall back to the friend list. Account search and team assembly
    // ask nothing on opening.
    const std::tuple<int32_t, D::EDialogTab, QString, TPageGetter, QStringList> cases[] = {
        { 0, D::FriendList, "friendsFriendListPage", &D::friendListController, { "0 0 0" } },
        { 1, D::Invites, "friendsInvitesPage", &D::invitesController, { "1 0 0", "2 0 0" } },
        { 2, D::AccountSearch, "friendsAccountSearchPage", &D::accountSearchController, {} },
        { 3, D::Badges, "friendsBadgesPage", &D::badgesController, { "12 0 0" } },
        { 4, D::FriendsConfiguration, "friendsConfigurationPage", &D::configurationController, { "15 0 0" } },
        { 5, D::JoinTeam, "teamJoinPage", &D::joinTeamController,
            { QStringLiteral("team %1 0").arg(pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST) } },
        { 6, D::AssembleTeam, "teamAssemblePage", &D::assembleTeamController, {} },
        { 9, D::FriendList, "friendsFriendListPage", &D::friendListController, { "0 0 0" } },
        { -1, D::FriendList, "friendsFriendListPage", &D::friendListController, { "0 0 0" } },
    };
    for (const auto& [page, tab, pageName, pageController, requests] : cases) {
        SCOPED_TRACE(page);
        // The dialog stays open from case to case, so the requests of the page before must go
        // first. The last two cases both lead to the friend list, and the second still has to ask
        // again.
        sent.clear();
        open(page);
        EXPECT_EQ(dialog->dialogTab(), tab);
        EXPECT_TRUE(dialog->isShown());
        ASSERT_TRUE(loadedPage());
        EXPECT_EQ(loadedPage()->objectName(), pageName);
        // Calls the getter through its member pointer. The shared pointer is dereferenced first
        // because it has no operator for member pointers.
        EXPECT_EQ(loadedPage()->property("controller").value<QObject*>(), ((*dialog).*pageController)());
        EXPECT_EQ(sent, requests);
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(SocialDialog, OpeningTheOpenTabAgainMakesAFreshItemAndAsksAgain)
{
    open(0);
    // A QPointer turns null when its object is destroyed, so it can be asked about the old item
    // afterwards without touching it.
    QPointer<QQuickItem> first = dialog->getQmlItem();
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);
    open(0);
    // Objects given to deleteLater go when their event is delivered. No event loop runs in the
    // test, so the events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the old item is gone";
    ASSERT_TRUE(dialog->getQmlItem());
    // Opening again closes the dialog first: two openings, one close between them, and a list
    // request from each.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(sent, (QStringList { "0 0 0", "0 0 0" }));
}

TEST_F(SocialDialog, ATabSwitchShowsTheNewPageAndASwitchToTheSameTabNothing)
{
    open(0);
    session->invites->setBlacklist({ friends::TBlacklist::TBlacklistEntry {} });
    sent.clear();
    // Both signals write to one list, so the comparison below checks their order as well: the tab
    // has changed before the buttons are reported.
    QStringList signalOrder;
    QObject::connect(dialog.get(), &TSocialDialogController::dialogTabChanged, [&] { signalOrder << "tab"; });
    QObject::connect(dialog.get(), &TSocialDialogController::buttonVisibleChanged, [&] { signalOrder << "button"; });

    // The dialog is on this tab already, so there must be no signal and no new request.
    dialog->requestTabSwitch(TSocialDialogController::FriendList);
    EXPECT_TRUE(signalOrder.isEmpty());
    EXPECT_TRUE(sent.isEmpty());

    dialog->requestTabSwitch(TSocialDialogController::Invites);
    EXPECT_EQ(signalOrder, (QStringList { "tab", "button" }));
    EXPECT_EQ(sent, (QStringList { "1 0 0", "2 0 0" }));
    EXPECT_EQ(loadedPage()->objectName(), "friendsInvitesPage");
    EXPECT_FALSE(dialog->refreshButtonVisible());

    dialog->requestClose();
    // Closing puts the tab back to the initial state, so the next opening counts as a change
    // whichever tab it asks for.
    EXPECT_EQ(dialog->dialogTab(), TSocialDialogController::NoTabInitialState);
    EXPECT_FALSE(dialog->isShown());
}

TEST_F(SocialDialog, ASearchActionWhileClosedOnlySwitchesTheHiddenTabAndSearches)
{
    // The action switches the tab and starts the search but does not open the dialog, so there is
    // no item, although the tab already reads AccountSearch.
    dialog->handleGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>("Wrenna Holt"));
    EXPECT_EQ(dialog->dialogTab(), TSocialDialogController::AccountSearch);
    EXPECT_FALSE(dialog->getQmlItem());
    EXPECT_FALSE(dialog->isShown());
    // The whole message is looked at here because the short text in sent has no place for the
    // search text.
    ASSERT_EQ(sentMessages.size(), 1u);
    EXPECT_EQ(sentMessages[0].action(), pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    EXPECT_EQ(sentMessages[0].search_text(), "Wrenna Holt");
    // No answer has come yet, so the page still has to show that it is loading.
    EXPECT_TRUE(dialog->accountSearchPage().showLoadingComponent());
}

TEST_F(SocialDialog, AMissingMainCharacterClosesTheDialogWithItsBox)
{
    open(1);
    // This error closes the dialog but leaves its box open, so the player can still read why.
    answerError(pp::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER);
    EXPECT_TRUE(errorText().startsWith("friends_function_not_available"));
    EXPECT_EQ(dialog->dialogTab(), TSocialDialogController::NoTabInitialState);
    EXPECT_FALSE(dialog->isShown());
}

TEST_F(SocialDialog, TheServersErrorTextIsShownEscapedAndTheDialogStaysOpen)
{
    open(0);
    answerError(pp::FRIENDSYSTEM_ERROR_OTHER, "<b>Try again</b> & later");
    // The markup characters of the server's text arrive in the box as entities, so <b> becomes
    // &lt;b&gt; and is shown as typed instead of making the text bold.
    EXPECT_EQ(errorText(), "&lt;b&gt;Try again&lt;/b&gt; &amp; later");
    EXPECT_EQ(dialog->dialogTab(), TSocialDialogController::FriendList);
    EXPECT_TRUE(dialog->getQmlItem());

    answerError(pp::FRIENDSYSTEM_ERROR_OTHER, "");
    // Asks for the item and not for errorText, which would be empty for a closed box too.
    EXPECT_TRUE(dialog->errorMessageBox().getQmlItem()) << "an empty text still shows the box";
}

TEST_F(SocialDialog, ANewSessionClosesTheDialogAndTheBoxAndTheOldSessionIsNoLongerHeard)
{
    open(0);
    answerError(pp::FRIENDSYSTEM_ERROR_OTHER, "busy");
    ASSERT_TRUE(dialog->errorMessageBox().getQmlItem());
    const std::shared_ptr<TSocialTestSession> old = session;
    // Setting another session closes the dialog and the box the old one had opened.
    dialog->setGameSession(std::make_shared<TSocialTestSession>());
    EXPECT_FALSE(dialog->errorMessageBox().getQmlItem());
    EXPECT_FALSE(dialog->isShown());
    // The fixture's own session is still the old one, so this error comes from there and must not
    // open the box again.
    answerError(pp::FRIENDSYSTEM_ERROR_OTHER, "late");
    EXPECT_FALSE(dialog->errorMessageBox().getQmlItem());

    dialog->setGameSession(nullptr);
    sent.clear();
    open(0);
    EXPECT_TRUE(sent.isEmpty()) << "without a session the pages ask nothing";
}

TEST_F(SocialDialog, PremiumFollowsTheStorage)
{
    EXPECT_FALSE(dialog->hasPremium());
    auto premium = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TFakeClockService>());
    QSignalSpy changed(dialog.get(), &TSocialDialogController::premiumTimeChanged);
    dialog->setPremiumTimeStorage(premium);
    // Setting a storage is itself a change and signals once. The data that follows makes the count
    // 2 and taking the storage away makes it 3. The last call on the old storage would make it 4
    // if the dialog still listened.
    EXPECT_EQ(changed.count(), 1);
    premium->setPremiumData(true, 0);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(dialog->hasPremium());

    dialog->setPremiumTimeStorage(nullptr);
    premium->setPremiumData(false, 0);
    EXPECT_EQ(changed.count(), 3) << "the old storage is no longer heard";
    EXPECT_FALSE(dialog->hasPremium());
}

TEST_F(SocialDialog, TheRefreshButtonShowsOnTheJoinTabAndAsksForTheTeamListOnlyWithPremium)
{
    auto premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    dialog->setPremiumTimeStorage(premium);
    // Created after the storage was set, so the signal of setting it is not counted and the
    // premium change below gives exactly one on each page.
    QSignalSpy joinPremium(&dialog->joinTeamPage(), &TTeamJoinPageController::premiumTimeChanged);
    QSignalSpy assemblePremium(&dialog->assembleTeamPage(), &TTeamAssemblePageController::premiumTimeChanged);
    open(5);
    EXPECT_TRUE(dialog->refreshButtonVisible());
    sent.clear();
    // The button is visible without premium, but a click sends nothing. The same click after the
    // premium change sends the one request for the team list.
    dialog->onRefreshButtonClicked();
    EXPECT_TRUE(sent.isEmpty()) << "without premium there is no team list to ask for";

    premium->setPremiumData(true, 0);
    EXPECT_EQ(joinPremium.count(), 1) << "the team pages follow the premium time";
    EXPECT_EQ(assemblePremium.count(), 1);
    dialog->onRefreshButtonClicked();
    EXPECT_EQ(sent, QStringList { QStringLiteral("team %1 0").arg(pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST) });

    dialog->requestTabSwitch(TSocialDialogController::AssembleTeam);
    EXPECT_FALSE(dialog->refreshButtonVisible());
}

// The team pages as a player meets them. The assemble page's left column holds the settings, the buttons and the
// notice, which fill the page already: the activity filter and the activities to list the team for lie in the team
// frame, which is empty until a team is listed. A start time not picked is named once, without the server's time.
TEST_F(SocialDialog, TheAssemblePagesActivitiesLieInTheTeamFrameAndAMissingStartTimeIsNamedOnce)
{
    // Climbs the visual parents, starting with the item itself, until it meets the frame or runs
    // out of parents.
    const auto insideOf = [](QQuickItem* item, QQuickItem* frame) {
        for (QQuickItem* parent = item; parent; parent = parent->parentItem())
            if (parent == frame)
                return true;
        return false;
    };
    // Finds the one item with this name. Several or none is a failure, but the test goes on,
    // because an ASSERT cannot be used in a function that returns a value. The callers therefore
    // check for null themselves.
    const auto only = [](QQuickItem* root, const QString& name) {
        const auto found = dialogtest::findItems(root, name);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    };
    open(6);
    QQuickItem* page = loadedPage();
    ASSERT_TRUE(page);
    QQuickItem* teamFrame = only(page, "teamAssembleTeamFrame");
    ASSERT_TRUE(teamFrame);
    // These two parts must lie inside the team frame and be visible there before any team exists.
    // The two in the next loop must lie outside it.
    for (const char* name : { "teamAssembleActivityFilter", "teamAssembleActivities" }) {
        QQuickItem* part = only(page, name);
        ASSERT_TRUE(part);
        EXPECT_TRUE(insideOf(part, teamFrame)) << name;
        EXPECT_TRUE(part->isVisible()) << name << " while no team is listed";
    }
    for (const char* name : { "teamAssembleIncludeParty", "teamAssembleInfo" }) {
        QQuickItem* part = only(page, name);
        ASSERT_TRUE(part);
        EXPECT_FALSE(insideOf(part, teamFrame)) << name;
    }
    QQuickItem* assembleTime = only(page, "teamAssembleTimeText");
    ASSERT_TRUE(assembleTime);
    EXPECT_FALSE(assembleTime->property("text").toString().isEmpty());
    EXPECT_FALSE(assembleTime->property("text").toString().contains('('))
        << assembleTime->property("text").toString().toStdString();

    // Loads another page in place of the assemble page, so the pointers taken from that one are
    // not used from here on.
    open(5);
    QQuickItem* joinPage = loadedPage();
    ASSERT_TRUE(joinPage);
    QQuickItem* joinTime = only(joinPage, "teamJoinFilterTimeText");
    ASSERT_TRUE(joinTime);
    EXPECT_FALSE(joinTime->property("text").toString().isEmpty());
    EXPECT_FALSE(joinTime->property("text").toString().contains('('))
        << joinTime->property("text").toString().toStdString();
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(SocialDialog, TheBackButtonFollowsTheCharacterViewAndClosesIt)
{
    open(2);
    QSignalSpy visible(dialog.get(), &TSocialDialogController::buttonVisibleChanged);
    // Showing a character changes the dialog's buttons without a tab change, so the dialog has to
    // signal it by itself: once now and once more when the view closes.
    dialog->accountSearchPage().openCyclopediaCharacterInfo(41);
    EXPECT_TRUE(dialog->backButtonVisible());
    EXPECT_EQ(visible.count(), 1);
    dialog->signalBackButtonClicked();
    EXPECT_FALSE(dialog->accountSearchPage().showCharacterInfo());
    EXPECT_FALSE(dialog->backButtonVisible());
    EXPECT_EQ(visible.count(), 2);
}

// Sets the button beside the dialog of the base fixture. The button hears notices from the
// session, asks the dialog whether it is shown, and publishes an action when clicked. It is a
// member of the derived class and so is destroyed before the dialog.
class SocialButton : public SocialDialog {
protected:
    SocialButton()
    {
        record(&button);
        button.setSocialDialogController(dialog);
        button.setGameSession(session);
    }

    // Clicks the button and gives the page number of the action it published, or -1 if there was
    // none or one of another type. The log is cleared first, so an older action cannot be mistaken
    // for this one. The action stays in published and does not open the dialog by itself.
    int32_t clickedPage()
    {
        published.clear();
        button.onSocialButtonClicked();
        EXPECT_EQ(published.size(), 1u);
        const auto open = published.empty()
            ? nullptr
            : std::dynamic_pointer_cast<input::TGameActionOpenSocialDialog>(published.back());
        return open ? open->getPage() : -1;
    }
    // A notice carries nothing but its type, so no other field is filled.
    void notice(pp::EFriendSystemDataType type)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(type);
        answer(message);
    }

    TSocialButtonController button;
};

TEST_F(SocialButton, EachNoticeLightsTheButtonAndAClickOpensItsPageAndClearsIt)
{
    // Friend notices arrive as server messages, while the two team reasons are given to the button
    // directly. The numbers are the pages a click must open: 1 the invites, 0 the friend list, 6
    // assembling a team and 5 joining one.
    const std::tuple<std::function<void()>, int32_t> cases[] = {
        { [this] { notice(pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE); }, 1 },
        { [this] { notice(pp::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE); }, 0 },
        { [this] { button.onOwnTeamUpdateAvailable(); }, 6 },
        { [this] { button.onTeamLisUpdateAvailable(); }, 5 },
    };
    QSignalSpy changed(&button, &TSocialButtonController::changed);
    for (const auto& [arrive, page] : cases) {
        SCOPED_TRACE(page);
        changed.clear();
        arrive();
        EXPECT_TRUE(button.isHighlighted());
        // The same reason a second time leaves the count at 1. The click then puts the light out,
        // which is the second signal.
        arrive();
        EXPECT_EQ(changed.count(), 1) << "the same reason again changes nothing";
        EXPECT_EQ(clickedPage(), page);
        EXPECT_FALSE(button.isHighlighted());
        EXPECT_EQ(changed.count(), 2);
    }
    // The last click has cleared the reason, so this one shows the page used when there is none.
    EXPECT_EQ(clickedPage(), 5) << "without a notice the join team page";
}

TEST_F(SocialButton, ALaterNoticeReplacesTheReason)
{
    button.onFriendsInviteReceived();
    // The invite alone would lead to page 1. One reason is kept at a time, so the friendship that
    // came after it decides, and the click leads to 0.
    button.onFriendshipEstablishedReceived();
    EXPECT_EQ(clickedPage(), 0);
}

TEST_F(SocialButton, NoticesWhileTheDialogIsShownDoNotLightIt)
{
    open(0);
    // A notice that comes while the dialog is shown is dropped, not kept for later. That is why a
    // second one is needed after the close to light the button.
    notice(pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE);
    EXPECT_FALSE(button.isHighlighted());
    dialog->requestClose();
    notice(pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE);
    EXPECT_TRUE(button.isHighlighted());
    // The published action reaches the dialog through the router; here by hand.
    const int32_t page = clickedPage();
    // Passes on the action of the click just made, which is the last one in the log, and the
    // dialog opens on the invites.
    dialog->handleGameAction(published.back());
    EXPECT_EQ(page, 1);
    EXPECT_EQ(dialog->dialogTab(), TSocialDialogController::Invites);
    EXPECT_FALSE(button.isHighlighted());
}

TEST_F(SocialButton, ANewSessionClearsTheGlowAndOnlyTheNewSessionIsHeard)
{
    button.onFriendsInviteReceived();
    auto next = std::make_shared<TSocialTestSession>();
    // The reason belongs to the old session, so it goes out with it, without a click.
    button.setGameSession(next);
    EXPECT_FALSE(button.isHighlighted());
    notice(pp::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE);
    EXPECT_FALSE(button.isHighlighted()) << "the old session's notices are not heard";
    pp::GameserverMessageFriendSystemData message;
    message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE);
    // Sent straight to the new session's handler, because the fixture's helpers still answer for
    // the old one.
    next->handler->handleFriendSystemDataMessage(message);
    EXPECT_TRUE(button.isHighlighted());
}

} // namespace
} // namespace quarn::gamewindow::socialtests
