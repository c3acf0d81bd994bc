// The unjustified points widget: the storage's values as the widget shows them, the current and next skull
// from the player's mark, a player creature that arrives after the session, and the stored maximised state.
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"

#include "BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

// Runs the widget's controller against a stub session whose storage and player creature the tests
// change directly, then reads the controller's getters and counts displayDataChanged. The session
// hands out pointers to its own members, so a change to points->storage or points->player reaches
// the same objects the widget got through setGameSession. The spies are set up after
// setGameSession, so they count later changes and not the attaching itself. The tests of the
// maximised state go through the session's sidebar options and its character configuration
// instead.
class TUnjustifiedPointsSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return storage;
    }
    // Built from the member at each call: empty while player is null, and a creature assigned
    // later is seen only by a caller that asks again.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    std::shared_ptr<creatures::TUnjustifiedPointsStorage> storage
        = std::make_shared<creatures::TUnjustifiedPointsStorage>();
    std::shared_ptr<creatures::TCreature> player;
};

class UnjustifiedPointsWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // The widget is a local of the test body, so it is destroyed before the fixture's window and
    // engine, which it was given.
    std::unique_ptr<TUnjustifiedPointsWidgetController> makeWidget()
    {
        return std::make_unique<TUnjustifiedPointsWidgetController>(window.contentItem(), &engine);
    }

    std::shared_ptr<TUnjustifiedPointsSession> points = std::make_shared<TUnjustifiedPointsSession>();
};

TEST_F(UnjustifiedPointsWidgetTest, TheStoragesValuesWithProgressAsFractions)
{
    auto widget = makeWidget();
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    EXPECT_FLOAT_EQ(widget->progressDay(), 0.0f) << "nothing without a session";
    EXPECT_EQ(widget->openPvpSituationCount(), 0U);

    widget->setGameSession(points);
    QSignalSpy changed(widget.get(), &TUnjustifiedPointsWidgetController::displayDataChanged);
    // The arguments alternate progress and kills for day, week and month, with the skull duration
    // last. Progress is divided by 100, so 45 reads as 0.45 and 130 as 1.3 without a cap.
    points->storage->setUnjustifiedPoints(45, 3, 100, 7, 130, 11, 9);
    points->storage->setOpenPvpSituationCount(2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FLOAT_EQ(widget->progressDay(), 0.45f);
    EXPECT_FLOAT_EQ(widget->progressWeek(), 1.0f);
    EXPECT_FLOAT_EQ(widget->progressMonth(), 1.3f) << "values above 100 go above 1";
    EXPECT_EQ(widget->fullKillsToNextSkullDay(), 3U);
    EXPECT_EQ(widget->fullKillsToNextSkullWeek(), 7U);
    EXPECT_EQ(widget->fullKillsToNextSkullMonth(), 11U);
    EXPECT_EQ(widget->skullDuration(), 9U);
    EXPECT_EQ(widget->openPvpSituationCount(), 2U);

    widget->setGameSession(nullptr);
    EXPECT_FLOAT_EQ(widget->progressDay(), 0.0f);
    EXPECT_EQ(widget->skullDuration(), 0U);
    // The test still holds the old storage, so a connection left behind would raise the count to
    // 3. The unchanged count also shows that dropping the session emitted no displayDataChanged.
    points->storage->setOpenPvpSituationCount(3);
    EXPECT_EQ(changed.count(), 2) << "the old session's storage no longer reaches the widget";
}

TEST_F(UnjustifiedPointsWidgetTest, CurrentAndNextSkullFollowThePlayersMark)
{
    const QString strip = QStringLiteral("image://creaturestateflags-playerkiller/%1");
    // Below mark 4 there is no current skull and the next one is image 3. From mark 4 the current
    // image is the mark minus one, so 4 gives image 3 and 5 gives image 4. The next image stops at
    // 4, which is why mark 5 shows the same image twice.
    const struct {
        uint8_t mark;
        QString current;
        QString next;
    } cases[] = {
        { 0, QString(), strip.arg(3) },
        { 3, QString(), strip.arg(3) },
        { 4, strip.arg(3), strip.arg(4) },
        { 5, strip.arg(4), strip.arg(4) },
    };
    points->player = creatures::TCreature::create();
    auto widget = makeWidget();
    widget->setGameSession(points);
    QSignalSpy changed(widget.get(), &TUnjustifiedPointsWidgetController::displayDataChanged);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mark));
        // The cases share one creature and one spy, so the count is taken afresh for each. Each
        // non-zero mark differs from the one before it and must add exactly one signal.
        const int before = changed.count();
        points->player->setPlayerKillerMark(c.mark);
        EXPECT_EQ(widget->currentSkullSource(), c.current);
        EXPECT_EQ(widget->nextSkullSource(), c.next);
        if (c.mark != 0) {
            EXPECT_EQ(changed.count(), before + 1) << "a new mark redraws the skulls";
        }
    }
}

TEST_F(UnjustifiedPointsWidgetTest, APlayerCreatureArrivingLaterIsFollowed)
{
    auto widget = makeWidget();
    widget->setGameSession(points);
    EXPECT_TRUE(widget->currentSkullSource().isEmpty());
    EXPECT_TRUE(widget->nextSkullSource().isEmpty()) << "no skull at all without a player creature";

    QSignalSpy changed(widget.get(), &TUnjustifiedPointsWidgetController::displayDataChanged);
    // The member is set before the signal is emitted, so a widget that asks the session for the
    // player in response finds the creature.
    points->player = creatures::TCreature::create();
    emit points->playerCreatureAddedToCreatureStorage(points->player);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(widget->nextSkullSource(), "image://creaturestateflags-playerkiller/3");
    // A second signal shows that the late creature's mark is being followed, not just read once on
    // arrival.
    points->player->setPlayerKillerMark(5);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(widget->currentSkullSource(), "image://creaturestateflags-playerkiller/4");
}

TEST_F(UnjustifiedPointsWidgetTest, OnlyTheMaximisedStateIsStoredWithHeightZero)
{
    points->sidebarOptions->setUnjustifiedPointsOptions({ 0, false });
    auto widget = makeWidget();
    widget->setGameSession(points);
    EXPECT_FALSE(widget->isMaximized());

    widget->setMaximized(true);
    widget->saveWidgetOptions();
    EXPECT_EQ(points->sidebarOptions->unjustifiedPointsOptions(), (config::TSidebarWidgetBase { 0, true }));

    // A record loaded later applies its flag.
    points->sidebarOptions->setUnjustifiedPointsOptions({ 0, false });
    // No new setGameSession is needed: the widget, maximised a moment ago, follows the change in
    // the options by itself.
    EXPECT_FALSE(widget->isMaximized());
}

TEST_F(UnjustifiedPointsWidgetTest, TheMaximisedStateComesBackAfterTheCharactersFileIsSavedAndLoaded)
{
    // The save below takes no id, so loading 52 first is what ties it to that character.
    points->configuration->loadCharacterConfiguration(52);
    auto widget = makeWidget();
    widget->setGameSession(points);
    widget->setMaximized(false);
    widget->saveWidgetOptions();
    points->configuration->saveCharacterConfiguration();

    auto later = std::make_shared<TUnjustifiedPointsSession>();
    // The second manager works on the first session's directory but fills the later session's own
    // options, so the flag can only get there through the saved file.
    later->configuration = std::make_shared<config::TCharacterConfigurationManager>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(points->directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, later->sidebarOptions, nullptr,
        nullptr, nullptr, nullptr);
    later->configuration->loadCharacterConfiguration(52);
    // Checked before a widget is involved, which separates a failure in the file from one in the
    // widget.
    EXPECT_EQ(later->sidebarOptions->unjustifiedPointsOptions(), (config::TSidebarWidgetBase { 0, false }));
    auto reopened = makeWidget();
    // A new widget starts maximised; without this the false below could be a default rather than
    // the loaded value.
    ASSERT_TRUE(reopened->isMaximized());
    reopened->setGameSession(later);
    EXPECT_FALSE(reopened->isMaximized());
}

} // namespace
