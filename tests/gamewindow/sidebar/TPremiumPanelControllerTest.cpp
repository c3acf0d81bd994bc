// The premium panel: when it shows, its highlight with the timer's interval, the feature list and the days left, the
// toggle action and the tutorial, and its QML item that switches between caption and list.
#include "gamewindow/sidebar/TPremiumPanelController.h"

#include "game/TPremiumMessage.h"
#include "game/TPremiumMessageRenewPremium.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using game::EPremiumFeature;
using sidebartest::TBattleListFixtureBase;

namespace {

constexpr uint32_t premiumSecondsOfADay = 86400;

// The base supplies engine, window, clock and session, and bases are built before members, so the
// initializer of storage can already use clock. Tests drive the controller directly and read the
// outcome from both the controller and the QML item.
class PremiumPanelTest : public ::testing::Test, public TBattleListFixtureBase {
protected:
    PremiumPanelTest()
    {
        // The item hangs under the window's content item because isVisible() reports effective
        // visibility, which depends on the parents as well as on the item's own flag.
        item = qmlcomponents::createQmlComponentItem(
            QUrl(QStringLiteral("qrc:/qml/PremiumPanel.qml")), &engine, window.contentItem(), nullptr);
        panel.attachQuickItem(item);
    }

    // Premium that ends `days` whole days and an hour from now.
    void premiumFor(uint32_t days)
    {
        // The spare hour keeps the count of whole days steady if the clock moves on between
        // setting and checking: premiumFor(3) ends 3 * 86400 + 3600 = 262800 seconds ahead, which
        // is still three whole days some seconds later.
        const auto now = static_cast<uint32_t>(clock->currentDateTime().toSecsSinceEpoch());
        storage->setPremiumData(true, now + days * premiumSecondsOfADay + 3600);
    }

    bool shown() const { return item->isVisible(); }
    void handle(std::shared_ptr<input::IGameAction> action) { panel.handleGameAction(std::move(action)); }

    // The panel does not get this storage from the fixture. A test that depends on premium time
    // passes it with setPremiumTimeStorage, which leaves the others running without one.
    std::shared_ptr<game::TPremiumTimeStorage> storage = std::make_shared<game::TPremiumTimeStorage>(clock);
    TPremiumPanelController panel { nullptr };
    QQuickItem* item = nullptr;
};

TEST_F(PremiumPanelTest, ShownOnSessionStartToFreeAccountsAndToPremiumEndingWithinThreeDays)
{
    EXPECT_FALSE(shown()) << "hidden from the start";
    struct TCase {
        const char* name;
        std::function<void()> premium;
        bool shown;
    };
    // Both arguments of setPremiumData count. Without premium, an end of 0 shows the panel while a
    // known past end hides it; with premium, an end of 0 means no countdown and hides it. At the
    // limit, 262800 seconds (three days and an hour) still shows, 349200 seconds (four days and an
    // hour) does not.
    const TCase cases[] = {
        { "never premium", [&] { storage->setPremiumData(false, 0); }, true },
        { "four days left", [&] { premiumFor(4); }, false },
        { "three days left", [&] { premiumFor(3); }, true },
        { "no end time", [&] { storage->setPremiumData(true, 0); }, false },
        { "expired with its end known",
            [&] {
                const auto now = static_cast<uint32_t>(clock->currentDateTime().toSecsSinceEpoch());
                storage->setPremiumData(false, now - premiumSecondsOfADay);
            },
            false },
    };
    panel.setPremiumTimeStorage(storage);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the session hides the panel, so a row can't pass on what the row before it left
        // visible. The decision under test is made when the session is bound again below, after
        // the premium data is in place.
        panel.setGameSession(nullptr);
        EXPECT_FALSE(shown());
        c.premium();
        // Maximised on purpose before the session comes, so that the check for a collapsed panel
        // has something to undo.
        panel.maximizePanel();
        panel.setGameSession(session);
        EXPECT_EQ(shown(), c.shown);
        if (c.shown) {
            EXPECT_FALSE(panel.isMaximized()) << "shown collapsed";
        }
    }
    // Without a premium time storage the panel counts as one to show.
    TPremiumPanelController bare { nullptr };
    QQuickItem* bareItem = qmlcomponents::createQmlComponentItem(
        QUrl(QStringLiteral("qrc:/qml/PremiumPanel.qml")), &engine, window.contentItem(), nullptr);
    bare.attachQuickItem(bareItem);
    bare.setGameSession(session);
    EXPECT_TRUE(bareItem->isVisible());
}

TEST_F(PremiumPanelTest, ANewFeatureListIsListedAndHighlightsForFiveSeconds)
{
    QSignalSpy messagesChanged(&panel, &TPremiumPanelController::premiumMessagesChanged);
    // Three features go in and two messages come out: 250 is dropped, and the order of the rest is
    // kept, with RenewPremium at 0 and the feature of value 0 at 1.
    panel.onNewPremiumFeatureList(
        { EPremiumFeature::RenewPremium, static_cast<EPremiumFeature>(250), static_cast<EPremiumFeature>(0) });
    EXPECT_EQ(messagesChanged.count(), 1);
    ASSERT_EQ(panel.premiumMessages().size(), 2) << "a feature the client does not know has nothing to show";
    // Compared by address: the list must hold the panel's own renew message, since that is the
    // object whose remainingDays follows the storage.
    EXPECT_EQ(panel.premiumMessages().at(0), &panel.renewPremiumMessage());
    EXPECT_EQ(qobject_cast<game::TPremiumMessage*>(panel.premiumMessages().at(1))->getPremiumFeature(),
        static_cast<EPremiumFeature>(0));
    EXPECT_TRUE(panel.highlightMaximizeButton());
    EXPECT_EQ(panel.highlightInterval(), 5000);

    // A second list a second later: less than 5 s were left, so the timer starts again.
    QTest::qWait(1000);
    // After the wait about 4000 ms are left. This check gives the next one its meaning, because a
    // timer that had not run down would exceed 4500 without being started again.
    ASSERT_LT(panel.remainingHighlightTime(), 4500);
    panel.onNewPremiumFeatureList({ EPremiumFeature::RenewPremium });
    EXPECT_GT(panel.remainingHighlightTime(), 4500);
    EXPECT_EQ(panel.highlightInterval(), 5000);
}

TEST_F(PremiumPanelTest, AStoreLinkHighlightsForTenMinutesAndAShorterOneDoesNotCutItShort)
{
    struct TCase {
        store::EStoreOpenType openType;
        // Written to categoryDeepLink whatever the open type is, so the offer row carries a -1
        // there and must highlight all the same.
        int32_t second;
        bool highlights;
    };
    // The main page gives no reason to highlight, a category link does so for category 0 but not
    // for 1, and an offer link does so without a matching category.
    const TCase cases[] = {
        { store::EStoreOpenType::MainPage, 0, false },
        { store::EStoreOpenType::CategoryDeepLink, 1, false },
        { store::EStoreOpenType::CategoryDeepLink, 0, true },
        { store::EStoreOpenType::OfferDeepLink, -1, true },
    };
    for (const TCase& c : cases) {
        // A running highlight lasts far longer than this loop, so without the stop a row that
        // expects none would see the one from an earlier row.
        panel.stopHighlight();
        store::TStoreOpenParameters link;
        link.openType = c.openType;
        link.categoryDeepLink = c.second;
        panel.onStoreDeeplinkChanged(link);
        EXPECT_EQ(panel.highlightMaximizeButton(), c.highlights);
    }
    // A link during a 5 s highlight makes it 10 minutes; a feature list then does not shorten it.
    panel.stopHighlight();
    // Even an empty list starts the 5 second highlight, which makes it the shortest way to get
    // one.
    panel.onNewPremiumFeatureList({});
    EXPECT_EQ(panel.highlightInterval(), 5000);
    store::TStoreOpenParameters link;
    link.openType = store::EStoreOpenType::CategoryDeepLink;
    link.categoryDeepLink = 0;
    panel.onStoreDeeplinkChanged(link);
    EXPECT_EQ(panel.highlightInterval(), 600000);
    // The 5000 ms asked for are less than the nearly 600000 ms still left, so the running timer is
    // kept. Compare the feature list test, where 4000 ms were left and the timer was started
    // again.
    panel.onNewPremiumFeatureList({});
    EXPECT_EQ(panel.highlightInterval(), 600000);
    EXPECT_GT(panel.remainingHighlightTime(), 590000);
}

TEST_F(PremiumPanelTest, TheServersStoreButtonLinkOfTheSessionHighlightsThePanel)
{
    // Unlike the test above, which calls the panel's slot itself, this one sends the link along
    // the whole path: protocol message, handler, then the panel that found the handler through its
    // session.
    class TStoreSession : public sidebartest::TBattleListTestSession {
    public:
        std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
        {
            return handler;
        }
        std::shared_ptr<store::TStoreProtocolMessageHandler> handler
            = std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
    };
    const auto storeSession = std::make_shared<TStoreSession>();
    panel.setGameSession(storeSession);
    // Comes after the binding, so that a highlight seen below can only stem from the message.
    panel.stopHighlight();
    protobuf::protocol::GameserverMessageSetStoreButtonDeeplink link;
    link.mutable_store_open_parameters()->set_open_target(protobuf::protocol::STORE_OFFERID_DEEPLINK);
    link.mutable_store_open_parameters()->set_store_offer_id(7001);
    storeSession->handler->handleSetStoreButtonDeeplinkMessage(link);
    EXPECT_TRUE(panel.highlightMaximizeButton());
    EXPECT_EQ(panel.highlightInterval(), 600000);
}

TEST_F(PremiumPanelTest, MaximisingEndsTheHighlightAndNoneStartsWhileMaximised)
{
    QSignalSpy highlight(&panel, &TPremiumPanelController::highlightMaximizeButtonChanged);
    QSignalSpy maximized(&panel, &TPremiumPanelController::maximziedChanged);
    panel.onNewPremiumFeatureList({});
    panel.maximizePanel();
    EXPECT_TRUE(panel.isMaximized());
    EXPECT_FALSE(panel.highlightMaximizeButton());
    // -1 is also what QTimer reports for a timer that is not active, so it tells a stopped
    // highlight from one that has just reached 0.
    EXPECT_EQ(panel.remainingHighlightTime(), -1);
    // One change for the start and one for the end. The list that arrives while the panel is
    // maximised must add no third.
    EXPECT_EQ(highlight.count(), 2);
    panel.onNewPremiumFeatureList({});
    EXPECT_FALSE(panel.highlightMaximizeButton());
    // The panel is maximised already, so this call must not announce a change; the count stays at
    // 1.
    panel.maximizePanel();
    EXPECT_EQ(maximized.count(), 1);
    // The item shows the list only while maximised.
    QQuickItem* list = item->findChild<QQuickItem*>(QStringLiteral("premiumFeatureList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(item->state(), QStringLiteral("MAXIMIZED"));
    panel.minimizePanel();
    EXPECT_NE(item->state(), QStringLiteral("MAXIMIZED"));
    EXPECT_FALSE(list->isVisible());
}

TEST_F(PremiumPanelTest, TheHighlightEndsWhenItsTimeIsUp)
{
    panel.onNewPremiumFeatureList({});
    ASSERT_TRUE(panel.highlightMaximizeButton());
    // Waiting runs the event loop, without which the timer could not fire. The 7000 ms leave two
    // seconds beyond the 5000 ms interval for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.highlightMaximizeButton(); }, 7000));
}

TEST_F(PremiumPanelTest, TheDaysLeftFollowTheStorage)
{
    premiumFor(9);
    // The storage already holds its data at this point, so the panel has to read it when it is
    // handed over and not only on the next change.
    panel.setPremiumTimeStorage(storage);
    EXPECT_EQ(panel.renewPremiumMessage().remainingDays, 9);
    premiumFor(1);
    EXPECT_EQ(panel.renewPremiumMessage().remainingDays, 1);
    // Taking the storage away also ends the following: the last value, 1, stays although the
    // storage then moves to five days.
    panel.setPremiumTimeStorage(nullptr);
    premiumFor(5);
    EXPECT_EQ(panel.renewPremiumMessage().remainingDays, 1);
}

TEST_F(PremiumPanelTest, TheToggleActionHidesAndShowsExceptForAnAccountThatNeverHadPremium)
{
    QSignalSpy visibility(&panel, &TPremiumPanelController::isVisibleChanged);
    // 71 is the action type the panel answers by toggling.
    const auto toggle = [&] { handle(std::make_shared<input::TGameActionSimple>(71)); };
    storage->setPremiumData(false, 0);
    panel.setPremiumTimeStorage(storage);
    panel.setGameSession(session);
    ASSERT_TRUE(shown());
    panel.onNewPremiumFeatureList({});
    // For an account without premium and without an end time the toggle can't hide the panel, yet
    // it still counts as noticed and ends the highlight.
    toggle();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(panel.highlightMaximizeButton());

    // Now the account has premium, so the same action may hide the panel.
    premiumFor(2);
    toggle();
    EXPECT_FALSE(shown());
    // Maximised while hidden, to show that a panel brought back by the toggle comes back
    // collapsed.
    panel.maximizePanel();
    toggle();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(panel.isMaximized());
    // The session showed it, one toggle hid it and another showed it: three changes at the least.
    // The newest one carries the present state.
    ASSERT_GE(visibility.count(), 3);
    EXPECT_TRUE(visibility.last().at(0).toBool());

    // The tutorial hides it; its end shows it again only when it is one to show.
    handle(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_FALSE(shown());
    // Ten days are beyond the three-day limit, so the end of the tutorial finds no reason to show
    // the panel.
    premiumFor(10);
    handle(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(shown());
    premiumFor(1);
    // The tutorial is already off here. The action still makes the panel decide afresh, this time
    // with one day left.
    handle(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_TRUE(shown());
}

} // namespace
