// The account search tab on the real friends storages and handler: the page states from search to result or no
// result, the flags that need account information, the lists of a result, the invite and blacklist requests with
// their one-click buttons, and the character view.
#include "gamewindow/social/TFriendsAccountSearchPageController.h"

#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/records/TAccountBadgesModel.h"
#include "gamewindow/social/TAccountBadgeListData.h"
#include "gamewindow/social/TAccountCharacterListData.h"
#include "gamewindow/social/TAccountCharactersModel.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"
#include "input/TGameActionOpenSocialDialog.h"

#include "SocialTestSupport.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>

namespace quarn::gamewindow::socialtests {
namespace {

// The page belongs to the derived fixture, so it is built after the engine, window and session it
// uses and destroyed before them.
class FriendsAccountSearchPage : public SocialFixture {
protected:
    // The page is constructed without a session and can send requests only after this call.
    FriendsAccountSearchPage() { page.setGameSession(session); }

    // A found account 812 with a title, two badges and the characters given, main character second.
    void answerSearch(bool showAccountInfo)
    {
        pp::GameserverMessageFriendSystemData message;
        message.set_data_type(pp::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        pp::FriendAccountSearchResults* result = message.mutable_account_search_results();
        // This flag is the only thing that differs between the two kinds of answer. The online
        // state, login, title and badges are sent either way, so whatever a test finds hidden was
        // held back on the client side.
        result->set_show_account_info(showAccountInfo);
        result->set_is_online(true);
        result->set_is_premium(true);
        result->set_is_on_blacklist(true);
        result->set_account_id(812);
        result->set_last_game_login(lastLogin);
        result->set_loyalty_title("Keeper of Lamps");
        for (const uint32_t badge : { 1u, 6u }) {
            pp::FriendAccountSearchBadgeInfo* info = result->add_badges();
            info->set_badge_id(badge);
            info->set_badge_name("badge " + std::to_string(badge));
        }
        for (const auto& [name, main] : { std::pair { "Corvin Ashe", false }, std::pair { "Mira Solenne", true } }) {
            pp::FriendCharacterData* character = result->add_characters();
            character->set_character_id(main ? 51 : 50);
            character->set_name(name);
            character->set_is_main_character(main);
            // The level is sent as 65548. Its lower 16 bits are 12, the value the model is
            // expected to show.
            character->set_level(65536 + 12);
            character->mutable_outfit()->mutable_colors()->set_head(0);
        }
        answer(message);
    }
    QAbstractItemModel* characters() const
    {
        // The list data is looked up on each call because a new answer replaces the object. A
        // model pointer kept from before an answer would dangle once the old data is deleted.
        return qobject_cast<TAccountCharacterListData*>(page.accountCharacterList())->model();
    }
    QAbstractItemModel* badges() const { return qobject_cast<TAccountBadgeListData*>(page.accountBadgeList())->model(); }

    // Seconds since the start of Unix time, as QDateTime::fromSecsSinceEpoch expects them.
    static constexpr uint32_t lastLogin = 1795000000;
    TFriendsAccountSearchPageController page { &engine, window.contentItem(), nullptr };
};

TEST_F(FriendsAccountSearchPage, ASearchLoadsAndItsResultShowsTheAccountMainCharacterFirst)
{
    page.showDialogTab();
    EXPECT_TRUE(page.showEmptyTab());
    page.onClickedSearchForCharacter("Mira Solenne");
    EXPECT_TRUE(page.showLoadingComponent());
    // The single message is the search itself, so showing the tab sent nothing. ASSERT stops the
    // test before the index below could run past the end.
    ASSERT_EQ(sentMessages.size(), 1u);
    EXPECT_EQ(sentMessages[0].action(), pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    EXPECT_EQ(sentMessages[0].search_text(), "Mira Solenne");

    // Attached after the search, so the count covers just the signal caused by the answer.
    QSignalSpy data(&page, &TFriendsAccountSearchPageController::dataChanged);
    answerSearch(true);
    EXPECT_EQ(data.count(), 1);
    EXPECT_FALSE(page.showEmptyTab());
    EXPECT_FALSE(page.showLoadingComponent());
    EXPECT_FALSE(page.showNoResultsFound());
    EXPECT_TRUE(page.isOnline());
    EXPECT_TRUE(page.isPremium());
    EXPECT_TRUE(page.isOnBlacklist());
    EXPECT_TRUE(page.hasMainCharacter());
    EXPECT_EQ(page.loyaltyTitle(), "Keeper of Lamps");
    // The expected date goes through the same conversion to local time, so the test holds in every
    // time zone.
    EXPECT_EQ(page.lastGameLogin(), QDateTime::fromSecsSinceEpoch(lastLogin).toLocalTime().toString("yyyy-MM-dd"));

    // The testers are attached after the answer because the models they watch came with it.
    QAbstractItemModelTester characterTester(characters(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester badgeTester(badges(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(characters()->rowCount(), 2);
    // Mira Solenne was sent second but is the main character, so she moves to row 0, with her id
    // 51.
    EXPECT_EQ(characters()->index(0, 0).data(TAccountCharactersModel::CharacterNameRole).toString(), "Mira Solenne");
    EXPECT_EQ(characters()->index(0, 0).data(TAccountCharactersModel::CharacterIDRole).toUInt(), 51u);
    EXPECT_EQ(characters()->index(0, 0).data(TAccountCharactersModel::LevelRole).toInt(), 12) << "16 bits";
    EXPECT_EQ(characters()->index(0, 0).data(TAccountCharactersModel::HeadColorRole).value<QColor>(),
        QColor(Qt::white));
    // 272 is Qt::UserRole + 16; the name is what the QML delegates bind to.
    EXPECT_EQ(characters()->roleNames().value(272), "isOnline");
    // Icons are counted from 0 and badge ids from 1, so badge 1 uses icon 0.
    EXPECT_EQ(badges()->index(0, 0).data(TAccountBadgesModel::BadgeIconRole).toString(),
        "image://friendbadge-icons/0");
    EXPECT_EQ(badges()->index(1, 0).data(TAccountBadgesModel::BadgeNameRole).toString(), "badge 6");
}

TEST_F(FriendsAccountSearchPage, WithoutAccountInformationOnlyTheAccountsRelationIsShown)
{
    // No search was started and the tab was never shown; the page takes an answer in that state
    // too.
    answerSearch(false);
    EXPECT_FALSE(page.showAccountInfo());
    EXPECT_FALSE(page.isOnline());
    EXPECT_FALSE(page.isPremium());
    EXPECT_TRUE(page.loyaltyTitle().isEmpty());
    // The blacklist flag describes the relation to the found account and is not tied to the
    // account information, so it survives the hidden state together with the character list.
    EXPECT_TRUE(page.isOnBlacklist());
    EXPECT_EQ(characters()->rowCount(), 2);
    EXPECT_EQ(badges()->rowCount(), 0);
}

TEST_F(FriendsAccountSearchPage, NoResultShowsTheEmptyTabAndDropsThePreviousResult)
{
    answerSearch(true);
    // QPointer turns null when its object is deleted, which makes the end of the replaced list
    // data visible without touching freed memory.
    QPointer<QObject> oldCharacters = page.accountCharacterList();
    page.onClickedSearchForCharacter("Nobody Here");
    answerError(pp::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
    EXPECT_TRUE(page.showEmptyTab());
    // The empty tab and the message for no results are separate flags, and both are set after a
    // failed search.
    EXPECT_TRUE(page.showNoResultsFound());
    EXPECT_FALSE(page.showLoadingComponent());
    EXPECT_EQ(characters()->rowCount(), 0);
    EXPECT_EQ(badges()->rowCount(), 0);
    // An object released with deleteLater goes only when its deferred delete event is handled. No
    // event loop runs in the test, so these events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldCharacters.isNull()) << "the replaced list data is deleted";

    // Leaving the tab and coming back clears the message, so the user starts again at a plain
    // empty page.
    page.hideDialogTab();
    page.showDialogTab();
    EXPECT_TRUE(page.showEmptyTab());
    EXPECT_FALSE(page.showNoResultsFound());
}

TEST_F(FriendsAccountSearchPage, InviteAndBlacklistSendForTheFoundAccountAndLockTheButtonsUntilTheNextAnswer)
{
    answerSearch(true);
    // Starts the count at zero, so the invitation is message 0 and the blacklist request message
    // 1.
    sentMessages.clear();
    page.onClickedInviteAsFriend();
    // The flag only tells the view to disable its buttons. The controller does not consult it, as
    // the second request right after this shows.
    EXPECT_TRUE(page.disableButtonsAfterClick());
    page.onClickedSetOnBlacklist();
    ASSERT_EQ(sentMessages.size(), 2u) << "the controller sends on every call";
    EXPECT_EQ(sentMessages[0].action(), pp::FRIENDSYSTEM_ACTION_SENDINVITE);
    EXPECT_EQ(sentMessages[0].account_id(), 812u);
    // The invitation leaves the group unset instead of sending a default one.
    EXPECT_FALSE(sentMessages[0].has_group());
    EXPECT_EQ(sentMessages[1].action(), pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST);
    EXPECT_EQ(sentMessages[1].account_id(), 812u);

    answerError(pp::FRIENDSYSTEM_ERROR_OTHER, "no");
    EXPECT_FALSE(page.disableButtonsAfterClick()) << "an error answer unlocks them";
    // Locks the buttons again, so that the result below has something to unlock.
    page.onClickedInviteAsFriend();
    answerSearch(true);
    EXPECT_FALSE(page.disableButtonsAfterClick()) << "a result unlocks them";
}

TEST_F(FriendsAccountSearchPage, OnlyTheSearchActionSearchesAndResetsThePage)
{
    answerSearch(true);
    // An action of another type leaves the page alone and sends nothing, although it reaches the
    // same handler.
    page.handleGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(2));
    EXPECT_TRUE(sentMessages.empty());
    page.handleGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>("Corvin Ashe"));
    // The earlier result is gone as soon as the new search starts. The empty tab and the loading
    // display are both on until the answer comes.
    EXPECT_TRUE(page.showEmptyTab());
    EXPECT_TRUE(page.showLoadingComponent());
    ASSERT_EQ(sentMessages.size(), 1u);
    EXPECT_EQ(sentMessages[0].search_text(), "Corvin Ashe");
}

TEST_F(FriendsAccountSearchPage, TheCharacterViewOpensOnceAndClosesOnBackAndOnErrors)
{
    QStringList back;
    // Records the value of each signal in order, so that a missing or doubled change shows up in
    // the comparison at the end.
    QObject::connect(&page, &TFriendsAccountSearchPageController::showBackButton,
        [&](bool value) { back << (value ? "shown" : "hidden"); });
    QSignalSpy changed(&page, &TFriendsAccountSearchPageController::showCharacterInfoChanged);
    page.openCyclopediaCharacterInfo(51);
    page.openCyclopediaCharacterInfo(50);
    EXPECT_TRUE(page.showCharacterInfo());
    EXPECT_EQ(page.characterInfo().characterId(), 50u) << "an open view only takes the new id";
    // The second call finds the view open, so neither this signal nor the back button's is sent
    // again.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(back, QStringList { "shown" });

    // The test emits the nested controller's signal itself, in place of a refused request. A
    // refused inspection only leads back to the general stats, while the two errors further down
    // close the whole view.
    emit page.characterInfo().noPermissionsToInspectCharacter();
    EXPECT_EQ(page.characterInfo().dialogCategory(), TCharacterInfoDialogController::GeneralStats);
    EXPECT_TRUE(page.showCharacterInfo());

    for (const auto close : { &TFriendsAccountSearchPageController::onBackButtonPressed,
             &TFriendsAccountSearchPageController::hideDialogTab }) {
        // On the first pass the view is still open from above, so this call adds no "shown". On
        // the second pass it opens anew.
        page.openCyclopediaCharacterInfo(51);
        (page.*close)();
        EXPECT_FALSE(page.showCharacterInfo());
    }
    page.openCyclopediaCharacterInfo(51);
    emit page.characterInfo().errorLoadingCharacter();
    EXPECT_FALSE(page.showCharacterInfo());
    page.openCyclopediaCharacterInfo(51);
    emit page.characterInfo().noPermissionsToViewCharacter();
    EXPECT_FALSE(page.showCharacterInfo());
    // Four openings and four closings: back button, hidden tab, loading error and missing
    // permission to view. The strict alternation shows that no closing is reported twice.
    EXPECT_EQ(back, (QStringList { "shown", "hidden", "shown", "hidden", "shown", "hidden", "shown", "hidden" }));
}

TEST_F(FriendsAccountSearchPage, WithoutASessionNothingIsSentAndTheLoginIsUnknown)
{
    page.setGameSession(nullptr);
    page.onClickedSearchForCharacter("Mira Solenne");
    page.onClickedInviteAsFriend();
    page.onClickedSetOnBlacklist();
    page.handleGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>("Mira Solenne"));
    EXPECT_TRUE(sentMessages.empty());
    // Without a session no answer can arrive, so a loading display would never end; the search
    // does not start one.
    EXPECT_FALSE(page.showLoadingComponent());
    EXPECT_TRUE(page.lastGameLogin().startsWith("dummy_unknown"));
    EXPECT_TRUE(page.loyaltyTitle().isEmpty());
}

TEST_F(FriendsAccountSearchPage, AnAccountThatHidesItsInformationHasAnUnknownLoginNotTheStartOfUnixTime)
{
    page.onClickedSearchForCharacter("Mira Solenne");
    // The message still carries lastLogin, but the cleared flag has to win over it.
    answerSearch(false);
    EXPECT_TRUE(page.lastGameLogin().startsWith("dummy_unknown")) << page.lastGameLogin().toStdString();
    // The same page then shows the date, so the unknown state does not stick from one answer to
    // the next.
    answerSearch(true);
    EXPECT_EQ(page.lastGameLogin(), QDateTime::fromSecsSinceEpoch(lastLogin).toLocalTime().toString("yyyy-MM-dd"));
}

} // namespace
} // namespace quarn::gamewindow::socialtests
