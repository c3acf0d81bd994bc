// The remaining tournament playtime indicator on real client options and player data: when it shows, what it
// copies from the player data, and how it holds and lets go of its QML item, also the real one of the game window.
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace quarn::gamewindow::tests {
namespace {

using EWorldTournamentType = game::EWorldTournamentType;
using EPlaytimeType = TDailyRemainingTournamentPlaytimeIndicatorController::ETournamentPlaytimeType;

// The tests drive the indicator from its three inputs, the client option, the session's tournament
// type and the player data, and watch its two signals and the item it is given. This session
// stands in for the real one: it hands out a player object the tests change directly and reports a
// tournament type on demand. The indicator sees neither until setGameSession attaches the session.
// Option and player data changes are announced through the event loop, so tests that depend on
// those signals wait for them.
class TPlaytimeIndicatorTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    EWorldTournamentType getWorldTournamentType() const override { return tournamentType; }

    // Changes the type as the session does when the login reports it.
    void reportTournamentType(EWorldTournamentType type)
    {
        // Stored before the signal goes out, so a receiver that asks getWorldTournamentType in
        // response already reads the new type.
        tournamentType = type;
        emit worldTournamentTypeSet(type);
    }

    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    EWorldTournamentType tournamentType = EWorldTournamentType::NoTournamentWorld;
};

// The indicator receives the options when it is built, so options must stay declared above it. The
// session is created here but not attached; each test decides when to call setGameSession.
class DailyRemainingTournamentPlaytimeIndicator : public ::testing::Test {
protected:
    void setOption(bool on)
    {
        options->setBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator, on);
    }

    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TPlaytimeIndicatorTestSession> session = std::make_shared<TPlaytimeIndicatorTestSession>();
    TDailyRemainingTournamentPlaytimeIndicatorController indicator { options };
};

TEST_F(DailyRemainingTournamentPlaytimeIndicator, ShowsOnlyWithTheOptionOnATournamentWorld)
{
    struct TVisibilityCase {
        bool option;
        bool withSession;
        EWorldTournamentType type;
        bool visible;
    };
    // Visibility needs all three at once: the option, a session and a tournament world. The last
    // row sets Regular on the session object but passes no session, so that type must have no
    // effect.
    const TVisibilityCase cases[] = {
        { true, true, EWorldTournamentType::NoTournamentWorld, false },
        { true, true, EWorldTournamentType::Regular, true },
        { true, true, EWorldTournamentType::RestrictedStore, true },
        { false, true, EWorldTournamentType::Regular, false },
        { true, false, EWorldTournamentType::Regular, false },
    };
    for (const TVisibilityCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.option << row.withSession << static_cast<int>(row.type));
        setOption(row.option);
        // Written straight to the field, which emits nothing, and no event loop runs in this test
        // to deliver the option's notice. The single signal counted below therefore comes from
        // setGameSession alone, even in rows that pass the same session again.
        session->tournamentType = row.type;
        QSignalSpy visibility(&indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
        QSignalSpy times(&indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
        indicator.setGameSession(row.withSession ? session : nullptr);
        EXPECT_EQ(visibility.count(), 1);
        EXPECT_EQ(times.count(), 1);
        EXPECT_EQ(indicator.isVisible(), row.visible);
    }
}

TEST_F(DailyRemainingTournamentPlaytimeIndicator, TheOptionAndTheWorldsTournamentTypeAnnounceTheVisibility)
{
    setOption(true);
    indicator.setGameSession(session);
    // Created after setGameSession, which announces the visibility itself and would otherwise add
    // to the counts below.
    QSignalSpy visibility(&indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
    EXPECT_FALSE(indicator.isVisible());

    session->reportTournamentType(EWorldTournamentType::Regular);
    EXPECT_EQ(visibility.count(), 1);
    EXPECT_TRUE(indicator.isVisible());

    // The options announce a change on the next turn of the event loop.
    setOption(false);
    // isVisible already follows the new option value here, before the change has been announced.
    EXPECT_FALSE(indicator.isVisible());
    ASSERT_TRUE(testsupport::waitUntil([&] { return visibility.count() == 2; }));

    // A session given up no longer reaches the indicator.
    indicator.setGameSession(nullptr);
    // Giving up the session announces the visibility too, so that signal is dropped before the old
    // session reports again.
    visibility.clear();
    session->reportTournamentType(EWorldTournamentType::RestrictedStore);
    EXPECT_EQ(visibility.count(), 0);
}

TEST_F(DailyRemainingTournamentPlaytimeIndicator, CopiesThePlayersPlaytimeAndReadsZerosBeforeIt)
{
    EXPECT_EQ(indicator.remainingDailySeconds(), 0);
    EXPECT_EQ(indicator.remainingEntireSeconds(), 0);
    EXPECT_FALSE(indicator.playtimeReductionOnActiveBattleSign());
    QSignalSpy times(&indicator, &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
    // Without a session the notice still goes out, with nothing to copy.
    indicator.onPlayerDataChanged();
    EXPECT_EQ(times.count(), 1);
    EXPECT_EQ(indicator.remainingDailySeconds(), 0);

    indicator.setGameSession(session);
    // Drops the signal sent by attaching the session, leaving only those caused by the player
    // data.
    times.clear();
    // The entire playtime above 32 bits reads its low 32 bits.
    session->player->setRemainingTournamentPlaytime(
        2, game::TPlayerSeconds(5400), game::TPlayerSeconds((int64_t { 1 } << 32) + 7200));
    session->player->setPlaytimeCountsOnlyInFight(true);
    // wait returns true only for a signal emitted while it runs, so this relies on the player data
    // being announced after the setters return. It gives up after five seconds.
    ASSERT_TRUE(times.wait(5000));
    EXPECT_EQ(indicator.tournamentPlaytimeType(), EPlaytimeType::TournamentPlaytimeTypeDailyAndEntire);
    EXPECT_EQ(indicator.remainingDailySeconds(), 5400);
    // The amount passed in was 4294974496 seconds, that is 2^32 + 7200, and 7200 is what its low
    // 32 bits hold.
    EXPECT_EQ(indicator.remainingEntireSeconds(), 7200);
    EXPECT_TRUE(indicator.playtimeReductionOnActiveBattleSign());
}

TEST_F(DailyRemainingTournamentPlaytimeIndicator, HoldsOneItemAndForgetsOneThatIsDestroyed)
{
    // Plain QObjects are enough here, because the indicator leaves its mark on an item through the
    // property named controller, which any QObject can take on as a dynamic property.
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    indicator.setWidgetQuickItem(first.get());
    EXPECT_EQ(first->property("controller").value<QObject*>(), &indicator);

    indicator.setWidgetQuickItem(second.get());
    EXPECT_EQ(first->property("controller").value<QObject*>(), nullptr) << "the earlier item is let go";
    EXPECT_EQ(second->property("controller").value<QObject*>(), &indicator);

    // Once destroyed the item is never touched again (the sanitizer reports any use of it).
    second.reset();
    // Passing nullptr makes the indicator let go of the item it holds, and here that item is
    // already gone. The same is then repeated with first, which had been let go once and is taken
    // up again.
    indicator.setWidgetQuickItem(nullptr);
    indicator.setWidgetQuickItem(first.get());
    first.reset();
    indicator.setWidgetQuickItem(nullptr);
}

TEST_F(DailyRemainingTournamentPlaytimeIndicator, TheGameWindowsItemShowsTheLimitsOfThePlaytimeType)
{
    testsupport::TIdTranslator translator;
    // The QML types must be registered before the component below loads a document that may use
    // them.
    client::registerQmlComponentTypes();
    QQmlEngine engine;
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qmlcomponents/RemainingTournamentPlaytimeIndicator.qml")));
    // The test owns the created item; the indicator is only given a raw pointer to it.
    std::unique_ptr<QObject> created(component.create());
    ASSERT_NE(created, nullptr) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(created.get());
    ASSERT_NE(item, nullptr);
    setOption(true);
    session->tournamentType = EWorldTournamentType::Regular;
    indicator.setGameSession(session);
    indicator.setWidgetQuickItem(item);
    // The visible property of a QQuickItem also reads false when a parent is hidden. The item must
    // therefore be showing here, or the checks of its two lines below could not read true.
    EXPECT_TRUE(item->property("visible").toBool());

    struct TLinesCase {
        int32_t type;
        bool daily;
        bool entire;
    };
    // Type 0 shows the daily line, 1 the entire line and 2 both.
    const TLinesCase cases[] = { { 0, true, false }, { 1, false, true }, { 2, true, true } };
    for (const TLinesCase& row : cases) {
        SCOPED_TRACE(row.type);
        session->player->setRemainingTournamentPlaytime(
            row.type, game::TPlayerSeconds(3725), game::TPlayerSeconds(60));
        // Called directly, so the indicator copies the new values at once and the lines can be
        // checked without waiting for the event loop.
        indicator.onPlayerDataChanged();
        const auto dailyLines = dialogtest::findItems(item, QStringLiteral("tournamentPlaytimeDaily"));
        const auto entireLines = dialogtest::findItems(item, QStringLiteral("tournamentPlaytimeEntire"));
        // Each line has to be found in every row, as a line that does not apply is hidden and not
        // removed.
        ASSERT_EQ(dailyLines.size(), 1);
        ASSERT_EQ(entireLines.size(), 1);
        QQuickItem* daily = dailyLines.front();
        QQuickItem* entire = entireLines.front();
        EXPECT_EQ(daily->property("visible").toBool(), row.daily);
        EXPECT_EQ(entire->property("visible").toBool(), row.entire);
        // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05. The text is checked in the row
        // that hides the daily line as well.
        EXPECT_TRUE(daily->property("text").toString().contains("01:02:05"))
            << daily->property("text").toString().toStdString();
    }

    setOption(false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !item->property("visible").toBool(); }));
    // Destroys the real item while the indicator still holds it; the call after it must then cope
    // with an item that no longer exists.
    created.reset();
    indicator.setWidgetQuickItem(nullptr);
}

} // namespace
} // namespace quarn::gamewindow::tests
