// The button bar: its model of enabled buttons, the actions of its buttons, the party button's premium rule, the
// widget buttons that follow the widgets manager, the highlights, the logout question, the drop-down kept per
// character, and its QML panel whose cells publish through the controller.
#include "gamewindow/sidebar/TButtonBarController.h"

#include "client/SidebarRegistries.h"

#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionToggleWidget.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "store/TGameActionOpenStore.h"

#include "../DialogTestSupport.h"
#include "BattleListTestSupport.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace quarn;
using namespace quarn::gamewindow;
using config::EWidgetType;
using sidebartest::TBattleListFixtureBase;

namespace {

// Grid cells belong to the item tree only, not to the object tree.
QQuickItem* findItem(QQuickItem* root, const QString& objectName)
{
    // Null stands for "not there (yet)", so callers can poll until a cell exists or check that one
    // is absent. With several matches the first one is returned.
    const QList<QQuickItem*> found = dialogtest::findItems(root, objectName);
    return found.isEmpty() ? nullptr : found.front();
}

// Fixture for the tests below: a bar on the engine and window of the base, its own client options,
// and a spy that keeps every action the bar publishes. The tests click or signal the bar, then
// read the spy or the bar's getters.
class ButtonBarTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    // The members are built before this body runs, so the bar already exists and these two buttons
    // reach it as a change of the options, not at construction.
    ButtonBarTest() { clientOptions->setButtonBarOptions({ { 0, 1 }, {} }); }

    // Index counts the published actions from 0 in the order they came, starting again after a
    // clear. The spy keeps its own shared pointer, so raw pointers taken from the result stay
    // valid until the spy is cleared or destroyed.
    std::shared_ptr<input::IGameAction> action(int index) const
    {
        return published.at(index).at(0).value<std::shared_ptr<input::IGameAction>>();
    }

    // The toggled widget kind and target of a published toggle, else -1.
    std::pair<int, int> toggled(int index) const
    {
        // A dynamic cast of a null or of another kind of action gives null, so both end as the
        // pair of -1 and a comparison fails without a crash.
        const auto* toggle = dynamic_cast<const input::TGameActionToggleWidget*>(action(index).get());
        return toggle ? std::pair<int, int>(toggle->getWidgetKind(), toggle->getTargetSidebarId())
                      : std::pair<int, int>(-1, -1);
    }

    QAbstractItemModel& model() { return *qobject_cast<QAbstractItemModel*>(bar.buttonsModel()); }

    std::vector<int> rows()
    {
        std::vector<int> values;
        // The role is looked up by its name, so this helper doesn't depend on the role's number.
        for (int row = 0; row < model().rowCount(); ++row)
            values.push_back(model().index(row, 0).data(model().roleNames().key("buttonId")).toInt());
        return values;
    }

    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    // Declaration order matters here: the bar takes the client options built above it, and the spy
    // below takes the bar. Destruction runs the other way round, so the spy goes before the bar it
    // listens to.
    TButtonBarController bar { &engine, window.contentItem(), clientOptions, client::buttonBarButtonKinds() };
    QSignalSpy published { &bar, &TButtonBarController::publishGameAction };
};

TEST_F(ButtonBarTest, TheModelFollowsTheEnabledButtonsWithMinimalChanges)
{
    // The tester listens to the model for the whole test and checks its signals against its
    // contents. In fatal mode an inconsistency ends the program instead of only failing this test.
    QAbstractItemModelTester tester(&model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(rows(), (std::vector<int> { 0, 1 }));
    EXPECT_EQ(model().roleNames(), (QHash<int, QByteArray> { { Qt::UserRole + 1, "buttonId" } }));
    // The model answers its own role only; the display role gives an invalid value.
    EXPECT_FALSE(model().index(0, 0).data(Qt::DisplayRole).isValid());

    QSignalSpy removed(&model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
    // From { 0, 1 } to { 5 }: row 1 is removed and row 0 stays but takes a new value, so one
    // removal and one data change are expected, not a model reset. The second list, { 0, 1 }, adds
    // no rows.
    clientOptions->setButtonBarOptions({ { 5 }, { 0, 1 } });
    EXPECT_EQ(rows(), std::vector<int> { 5 });
    ASSERT_EQ(removed.count(), 1);
    // Argument 0 of the row signals is the parent index; 1 and 2 are the first and last row, both
    // inclusive.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 0);

    // Longer again, with a value no button has: passed on as it is.
    clientOptions->setButtonBarOptions({ { 5, 24, 99 }, {} });
    EXPECT_EQ(rows(), (std::vector<int> { 5, 24, 99 }));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    // The kept row is reported again although it holds 5 before and after, so the count goes from
    // 1 to 2.
    EXPECT_EQ(changed.count(), 2);
    clientOptions->setButtonBarOptions({ {}, {} });
    EXPECT_EQ(model().rowCount(), 0);
    EXPECT_EQ(changed.count(), 2) << "no rows kept, nothing changed";
}

TEST_F(ButtonBarTest, WidgetButtonsToggleTheirKindInAnyColumn)
{
    using TSlot = void (TButtonBarController::*)();
    // Each slot is paired with the widget kind it must toggle, so a new widget button needs one
    // more row here. The party button is left out because its action depends on premium.
    const std::pair<TSlot, EWidgetType> buttons[] = {
        { &TButtonBarController::onSkillButtonClicked, EWidgetType::SKILLS },
        { &TButtonBarController::onBattleListButtonClicked, EWidgetType::BATTLE_LIST },
        { &TButtonBarController::onVipWidgetButtonClicked, EWidgetType::VIP },
        { &TButtonBarController::onQuestTrackerButtonClicked, EWidgetType::QUEST_TRACKER },
        { &TButtonBarController::onBestiaryTrackerButtonClicked, EWidgetType::BESTIARY_TRACKER },
        { &TButtonBarController::onUnjustifiedPointsButtonClicked, EWidgetType::UNJUSTIFIED_POINTS },
        { &TButtonBarController::onPreyWidgetButtonClicked, EWidgetType::PREY },
        { &TButtonBarController::onSpellListWidgetButtonClicked, EWidgetType::SPELL_LIST },
        { &TButtonBarController::onAnalyticsSelectorWidgetButtonClicked, EWidgetType::ANALYTICS_SELECTOR },
        { &TButtonBarController::onLeaderboardButtonClicked, EWidgetType::TOURNAMENT_LEADERBOARD },
        { &TButtonBarController::onImbuementTrackerWidgetClicked, EWidgetType::IMBUEMENT_TRACKER },
    };
    for (const auto& [click, kind] : buttons) {
        (bar.*click)();
        // The action just published is the last in the spy. The target is 255 for every button in
        // the table.
        EXPECT_EQ(toggled(published.count() - 1), (std::pair<int, int>(static_cast<int>(kind), 255)));
    }
    // The loop looks at the newest action only; this total shows that no click published more than
    // one.
    EXPECT_EQ(published.count(), static_cast<int>(std::size(buttons)));
}

TEST_F(ButtonBarTest, DialogButtonsPublishTheirActions)
{
    using TSlot = void (TButtonBarController::*)();
    // The expected numbers are the action types. The order of the rows matters too, because the
    // checks after the loop pick actions by their position.
    const std::pair<TSlot, int> buttons[] = {
        { &TButtonBarController::onQuestLogButtonClicked, 147 },
        { &TButtonBarController::onLenshelpButtonClicked, 194 },
        { &TButtonBarController::onRewardWallButtonClicked, 236 },
        { &TButtonBarController::onExaltationForgeDialogButtonClicked, 289 },
        { &TButtonBarController::onSkillWheelDialogButtonClicked, 309 },
        { &TButtonBarController::onPreyDialogButtonClicked, 82 },
        { &TButtonBarController::onTournamentButtonClicked, 248 },
        { &TButtonBarController::onHighscoresDialogButtonClicked, 285 },
        { &TButtonBarController::onOptionsButtonClicked, 81 },
        { &TButtonBarController::onBossSlotsDialogButtonClicked, 246 },
    };
    for (const auto& [click, type] : buttons) {
        (bar.*click)();
        EXPECT_EQ(action(published.count() - 1)->getType(), type);
    }
    // One action per click puts row n of the table at index n: 5 is the prey dialog button, 9 the
    // boss slots button. The type alone doesn't show the page or the class, so these two are cast.
    const auto* prey = dynamic_cast<const input::TGameActionOpenPreyDialog*>(action(5).get());
    ASSERT_NE(prey, nullptr);
    EXPECT_EQ(prey->getPage(), 0);
    const auto* cyclopedia = dynamic_cast<const input::TGameActionOpenCyclopedia*>(action(9).get());
    ASSERT_NE(cyclopedia, nullptr);
}

// The same button is clicked without premium and again with it; in between, the bar has to follow
// the premium storage it was connected to.
TEST_F(ButtonBarTest, ThePartyButtonTogglesWithPremiumAndOpensTheStoreWithout)
{
    // No storage is connected yet, and the bar treats that as having no premium.
    bar.onPartyListButtonClicked();
    ASSERT_EQ(published.count(), 1);
    const auto* store = dynamic_cast<const input::TGameActionOpenStore*>(action(0).get());
    ASSERT_NE(store, nullptr);
    // The whole parameter set is compared, so the fields not set here must keep their defaults in
    // the published action as well.
    store::TStoreOpenParameters expected;
    expected.openType = store::EStoreOpenType::CategoryDeepLink;
    expected.categoryDeepLink = 0;
    EXPECT_EQ(store->getOpenParameters(), expected);

    QSignalSpy premiumChanged(&bar, &TButtonBarController::premiumTimeChanged);
    const auto premiumStorage = premium(false);
    bar.connectToPremiumTimeStorage(premiumStorage);
    // Connecting emits the signal by itself, before any data changes.
    EXPECT_EQ(premiumChanged.count(), 1);
    EXPECT_FALSE(bar.hasPremiumStatus());
    premiumStorage->setPremiumData(true, 0);
    EXPECT_EQ(premiumChanged.count(), 2);
    EXPECT_TRUE(bar.hasPremiumStatus());
    bar.onPartyListButtonClicked();
    EXPECT_EQ(toggled(1), (std::pair<int, int>(2, 255)));
    // A storage replaced is no longer followed.
    bar.connectToPremiumTimeStorage(nullptr);
    premiumStorage->setPremiumData(false, 0);
    // Two signals came before; the third is from connecting null. The data change on the old
    // storage adds none, and without a storage the status falls back to false.
    EXPECT_EQ(premiumChanged.count(), 3);
    EXPECT_FALSE(bar.hasPremiumStatus());
}

TEST_F(ButtonBarTest, WidgetButtonsShowWhetherTheirWidgetIsOpen)
{
    QSignalSpy down(&bar, &TButtonBarController::buttonDownChanged);
    // Each widget kind is paired with the getter its button reads. Unlike the table of clicks,
    // this one includes the party list, since showing an open widget doesn't depend on premium.
    const std::pair<EWidgetType, bool (TButtonBarController::*)() const> flags[] = {
        { EWidgetType::SKILLS, &TButtonBarController::skillWidgetVisible },
        { EWidgetType::BATTLE_LIST, &TButtonBarController::battleListVisible },
        { EWidgetType::PARTY_LIST, &TButtonBarController::partyListVisible },
        { EWidgetType::VIP, &TButtonBarController::vipWidgetVisible },
        { EWidgetType::UNJUSTIFIED_POINTS, &TButtonBarController::unjustifiedWidgetVisible },
        { EWidgetType::PREY, &TButtonBarController::preyWidgetVisible },
        { EWidgetType::SPELL_LIST, &TButtonBarController::spellListWidgetVisible },
        { EWidgetType::QUEST_TRACKER, &TButtonBarController::questTrackerVisible },
        { EWidgetType::BESTIARY_TRACKER, &TButtonBarController::bestiaryTrackerVisible },
        { EWidgetType::ANALYTICS_SELECTOR, &TButtonBarController::analyticsSelectorWidgetVisible },
        { EWidgetType::TOURNAMENT_LEADERBOARD, &TButtonBarController::leaderboardWidgetVisible },
        { EWidgetType::IMBUEMENT_TRACKER, &TButtonBarController::imbuementTrackerVisible },
    };
    for (const auto& [kind, flag] : flags) {
        SCOPED_TRACE(static_cast<int>(kind));
        bar.onWidgetVisible(kind);
        EXPECT_TRUE((bar.*flag)());
        // With one widget open, the other flags must all be false, which catches a kind that is
        // wired to the wrong getter or to two of them.
        for (const auto& [otherKind, otherFlag] : flags)
            if (otherKind != kind) {
                EXPECT_FALSE((bar.*otherFlag)());
            }
        bar.onWidgetHidden(kind);
        EXPECT_FALSE((bar.*flag)());
    }
    // One signal for showing and one for hiding per kind: 12 kinds give 24.
    EXPECT_EQ(down.count(), 2 * static_cast<int>(std::size(flags)));
    // The boss tracker has no button: nothing changes, but the signal still goes out.
    bar.onWidgetHidden(EWidgetType::BOSS_COOLDOWNS);
    EXPECT_EQ(down.count(), 2 * static_cast<int>(std::size(flags)) + 1);
}

TEST_F(ButtonBarTest, HighlightsFollowTheirActionsAndTheTournamentEndIsRemembered)
{
    QSignalSpy rewardWall(&bar, &TButtonBarController::highlightRewardWallButtonChanged);
    // Type 244 switches the highlight on and 245 switches it off. The repeated 244 is silent, so
    // three actions give two signals.
    bar.handleGameAction(std::make_shared<input::TGameActionSimple>(244));
    bar.handleGameAction(std::make_shared<input::TGameActionSimple>(244));
    EXPECT_TRUE(bar.highlightRewardWallButton());
    bar.handleGameAction(std::make_shared<input::TGameActionSimple>(245));
    EXPECT_FALSE(bar.highlightRewardWallButton());
    EXPECT_EQ(rewardWall.count(), 2);

    QSignalSpy tournament(&bar, &TButtonBarController::highlightTournamentButtonChanged);
    const auto option = config::EClientOption::TournamentButtonLastHighlightDateTime;
    const QDateTime before = clientOptions->getDateTimeOption(option);
    bar.handleGameAction(std::make_shared<input::TGameActionHighlightTournamentButton>(true));
    EXPECT_TRUE(bar.highlightTournamentButton());
    EXPECT_EQ(clientOptions->getDateTimeOption(option), before) << "switching on stores nothing";
    bar.handleGameAction(std::make_shared<input::TGameActionHighlightTournamentButton>(true));
    EXPECT_EQ(tournament.count(), 1);
    // Taken before the switch-off, so the stored time can't be earlier than this one.
    const QDateTime switchedOff = QDateTime::currentDateTime();
    bar.handleGameAction(std::make_shared<input::TGameActionHighlightTournamentButton>(false));
    EXPECT_FALSE(bar.highlightTournamentButton());
    EXPECT_EQ(tournament.count(), 2);
    // Whole seconds are compared so that a stored time without milliseconds still passes: switched
    // off at 10.9 s and stored as 10 s, the check is 10 >= 10.
    EXPECT_GE(clientOptions->getDateTimeOption(option).toSecsSinceEpoch(), switchedOff.toSecsSinceEpoch());
    const QDateTime stored = clientOptions->getDateTimeOption(option);
    // Switching off what is already off neither signals nor replaces the remembered time.
    bar.handleGameAction(std::make_shared<input::TGameActionHighlightTournamentButton>(false));
    EXPECT_EQ(tournament.count(), 2);
    EXPECT_EQ(clientOptions->getDateTimeOption(option), stored);
}

TEST_F(ButtonBarTest, LogoutIsAskedAndOnlyYesPublishesIt)
{
    // One way of answering the question and the number of logout actions it must lead to, 0 or 1.
    struct TCase {
        const char* name;
        std::function<void(TMessageDialogController&)> answer;
        int logouts;
    };
    // Return counts as yes and Esc as no, so the keys must give the same results as the buttons.
    const TCase cases[] = {
        { "yes", [](TMessageDialogController& box) { box.onDialogButtonClicked(TMessageDialogButton::YES, false); },
            1 },
        { "Return", [](TMessageDialogController& box) { box.onDialogReturnKeyPressed(); }, 1 },
        { "no", [](TMessageDialogController& box) { box.onDialogButtonClicked(TMessageDialogButton::NO, false); }, 0 },
        { "Esc", [](TMessageDialogController& box) { box.onDialogEscapeKeyPressed(); }, 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's spy lives through all the cases; clearing it makes the counts and
        // action(0) below refer to this case alone.
        published.clear();
        bar.onLogoutButtonClicked();
        // The question is open exactly while its box has a QML item. This is an assert because the
        // answer below needs an open box.
        ASSERT_TRUE((bar.logoutMessageBox().getQmlItem() != nullptr));
        EXPECT_EQ(published.count(), 0);
        c.answer(bar.logoutMessageBox());
        EXPECT_FALSE((bar.logoutMessageBox().getQmlItem() != nullptr));
        ASSERT_EQ(published.count(), c.logouts);
        if (c.logouts == 1) {
            const auto* quit = dynamic_cast<const input::TGameActionQuitGame*>(action(0).get());
            ASSERT_NE(quit, nullptr);
            EXPECT_TRUE(quit->getLogout());
        }
    }
}

TEST_F(ButtonBarTest, ASessionChangeClosesTheLogoutQuestionAndBindsTheCharactersDropDown)
{
    bar.onLogoutButtonClicked();
    ASSERT_TRUE((bar.logoutMessageBox().getQmlItem() != nullptr));
    // The settings are read as a copy, changed and written back whole, so the other fields keep
    // their values. This happens before the bar is connected, so the bar must pick up the stored
    // flag on connecting and not only on later changes.
    config::TSidebarPanelSettings panels = session->sidebarOptions->sidebarPanelsOptions();
    panels.controlButtonsVisible = true;
    session->sidebarOptions->setSidebarPanelsOptions(panels);
    bar.connectToGameSession(session);
    EXPECT_FALSE((bar.logoutMessageBox().getQmlItem() != nullptr));
    EXPECT_TRUE(bar.controlButtonsVisible());

    // Twice: the record is written each time and the flag ends as it was.
    QSignalSpy written(session->sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged);
    bar.onDropdownButtonClicked();
    EXPECT_FALSE(session->sidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
    bar.onDropdownButtonClicked();
    // Each click flips the flag and writes it to the session's options: true to false to true, two
    // writes.
    EXPECT_EQ(written.count(), 2);
    EXPECT_TRUE(bar.controlButtonsVisible());
    EXPECT_TRUE(session->sidebarOptions->sidebarPanelsOptions().controlButtonsVisible);

    // The record changed elsewhere reaches the bar.
    panels.controlButtonsVisible = false;
    // The record is overwritten with the local copy, past the bar, so the flag can only reach the
    // bar through the options' change signal.
    session->sidebarOptions->setSidebarPanelsOptions(panels);
    EXPECT_FALSE(bar.controlButtonsVisible());

    // Without a session the flag is only the bar's.
    bar.onLogoutButtonClicked();
    bar.onGamesessionChanged();
    EXPECT_FALSE((bar.logoutMessageBox().getQmlItem() != nullptr));
    bar.connectToGameSession(nullptr);
    bar.onDropdownButtonClicked();
    // The click flips the bar's flag from false to true, while the record of the session it has
    // left stays false.
    EXPECT_TRUE(bar.controlButtonsVisible());
    EXPECT_FALSE(session->sidebarOptions->sidebarPanelsOptions().controlButtonsVisible);
}

TEST_F(ButtonBarTest, TheLeaderboardButtonIsUsableOnTournamentWorldsOnly)
{
    bar.connectToGameSession(session);
    QSignalSpy enabled(&bar, &TButtonBarController::leaderboardButtonEnabledChanged);
    // The session's signal is emitted directly, so no world data has to be set up.
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::Regular);
    EXPECT_TRUE(bar.isLeaderboardWidgetEnabled());
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::RestrictedStore);
    // Going from one tournament type to another leaves the button enabled, so no second signal
    // comes; the next one comes with the world that has no tournament.
    EXPECT_EQ(enabled.count(), 1);
    emit session->worldTournamentTypeSet(game::EWorldTournamentType::NoTournamentWorld);
    EXPECT_FALSE(bar.isLeaderboardWidgetEnabled());
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_FALSE(bar.highlightSkillWheelButton());
}

TEST_F(ButtonBarTest, ThePanelShowsTheEnabledButtonsAndItsCellsClickThroughTheController)
{
    // Three of these values get cells that the test looks up by object name. 99 belongs to no
    // button and must not keep the others from appearing.
    clientOptions->setButtonBarOptions({ { 1, 13, 0, 99 }, {} });
    QQuickItem* item = qmlcomponents::createQmlComponentItem(
        QUrl(QStringLiteral("qrc:/qml/ButtonBarPanel.qml")), &engine, window.contentItem(), nullptr);
    ASSERT_NE(item, nullptr);
    bar.attachQuickItem(item);
    // The grid needs a width to lay out its cells, and Qt Quick does its layout for a window that
    // is shown, so both come before the wait.
    item->setWidth(176);
    window.show();
    QQuickItem* battleButton = nullptr;
    QQuickItem* news = nullptr;
    // The grid makes its cells as it lays itself out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The pointers are looked up afresh on each poll, while the wait lets the event loop run.
        // The clicks below use the ones from the last, successful poll.
        battleButton = findItem(item, QStringLiteral("buttonBarButton_battleList"));
        news = findItem(item, QStringLiteral("buttonBarButton_news"));
        return battleButton && news && findItem(item, QStringLiteral("buttonBarButton_skills"));
    }));
    // Checked only after the other cells exist; before that, a missing cell would prove nothing.
    EXPECT_EQ(findItem(item, QStringLiteral("buttonBarButton_vip")), nullptr);

    // The cell's signal is emitted directly, so the test needs no mouse events or screen
    // positions.
    QMetaObject::invokeMethod(battleButton, "clicked");
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(toggled(0), (std::pair<int, int>(1, 255)));
    // A click only asks for the toggle. The cell becomes checked when the bar hears that the
    // widget is visible, not from the click itself.
    EXPECT_FALSE(battleButton->property("checked").toBool());
    bar.onWidgetVisible(EWidgetType::BATTLE_LIST);
    EXPECT_TRUE(battleButton->property("checked").toBool());

    // The news cell is driven by the news companion, which opens the news.
    QMetaObject::invokeMethod(news, "clicked");
    // The companion's action comes out through the controller's own signal, so the same spy sees
    // it as the second action.
    ASSERT_EQ(published.count(), 2);
    EXPECT_NE(dynamic_cast<const input::TGameActionOpenNewsDialog*>(action(1).get()), nullptr);
}

} // namespace
