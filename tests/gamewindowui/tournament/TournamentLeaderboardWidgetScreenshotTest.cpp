// The tournament leaderboard widget opened by the widgets manager in the first column of the game window under the
// test's X server, on a tournament world's session whose server answered the subscription with five rows around the
// player's rank: every row is drawn inside the widget with its rank, name and score, and the caption names the range.
// The picture is kept as tournament-leaderboard-widget.png in the test's build directory.
#include "client/SidebarRegistries.h"
#include "gamewindow/tournament/TTournamentLeaderboardWidgetController.h"

#include "game/TSpellInfoStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionToggleWidget.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/GameWindowTestSupport.h"
#include "../../gamewindow/sidebar/BattleListTestSupport.h"
#include "../ScreenshotPixels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

namespace pp = protobuf::protocol;
using quarn::gamewindowuitest::pixelsNear;

// A battle list session turned into one on a regular tournament world. The widget reads its rows
// from widgetRows, and the handler is built on the same object, so the answer passed to the
// handler in the test shows up in the widget.
class TTournamentWidgetWindowSession : public sidebartest::TBattleListTestSession {
public:
    game::EWorldTournamentType getWorldTournamentType() const override { return game::EWorldTournamentType::Regular; }
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage>
    getTournamentLeaderboardWidgetStorage() const override
    {
        return widgetRows;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    // Declared before handler, whose initializer uses it. The information and dialog leaderboard
    // storages made there belong to the handler alone.
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage> widgetRows
        = std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>();
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            std::make_shared<tournament::TTournamentInformationStorage>(
                std::make_shared<testsupport::TFakeClockService>()),
            std::make_shared<tournament::TTournamentLeaderboardStorage>(), widgetRows);
};

// Builds the real sidebar around the game window fixture: SetUp creates map window, sidebars and
// widgets manager, wires them together, shows the window and hands over the session last. TearDown
// takes down what would otherwise reach beyond the test.
class TournamentLeaderboardWidgetWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The widget as the player reads it.
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        // Installed before the widget exists, so its texts are looked up in English from the
        // start.
        QCoreApplication::installTranslator(&english);
        input::registerGameActionMetaType();
        // The instance is shared by the whole process and holds this fixture's engine and window
        // item, which is why TearDown has to empty it again.
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&fixture.engine, fixture.window.contentItem(), nullptr);
        fixture.controller->showGameScreen();
        mapWindow = std::make_unique<TMapWindowController>(fixture.controller->mapWindowPane(), fixture.options, mouse);
        sidebars = std::make_shared<TSidebarManager>(&fixture.engine, fixture.item("rightSidebarPlaceholder"),
            fixture.item("rightSidebarManager"), fixture.item("leftSidebarPlaceholder"),
            fixture.item("leftSidebarManager"));
        // The map window reports the width it leaves free and the sidebars lay themselves out by
        // it. The connection must be in place before onUnusedWidthChanged is called below, or the
        // first report is lost.
        QObject::connect(mapWindow.get(), &TMapWindowController::unusedWidthChanged, sidebars.get(),
            &TSidebarManager::onUnusedWidthChanged);
        // Takes plain pointers to spells and to the game window item; both belong to members
        // declared above widgets and therefore outlive it.
        widgets = std::make_unique<TSidebarWidgetsManager>(sidebars, TLayoutContainerWindows {}, mouse, nullptr,
            fixture.options, nullptr, &spells, fixture.controller->getGameWindowItem(), client::sidebarWidgetKinds(),
            client::serverOpenedWidgetKinds());
        // Connected before the session is handed over, so no subscription can slip by. Each one is
        // noted as its kind and a flag: "1 1" stands for subscription 1 switched on.
        QObject::connect(session->handler.get(), &tournament::TTournamentProtocolMessageHandler::sendSubscribeToUpdates,
            [this](const pp::GameclientMessageSubscribeToUpdates& message) {
                subscriptions << QStringLiteral("%1 %2").arg(message.subscription()).arg(message.subscribe());
            });
        fixture.window.show();
        fixture.window.requestActivate();
        // The window gets up to 30 seconds to become active. If it does not, the assertion leaves
        // SetUp and the test body is skipped, though TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window, 30000));
        // Called once the window is up and has its real size, so the columns are laid out for the
        // width they will have in the picture.
        mapWindow->onUnusedWidthChanged();
        widgets->setGameSession(session);
    }

    void TearDown() override
    {
        // Goes first, while the sidebars, map window and spells it was built with still exist.
        // After a SetUp that stopped early the pointer may be null, and resetting it then does
        // nothing.
        widgets.reset();
        TContextMenuController::instance().reset();
        QCoreApplication::removeTranslator(&english);
    }

    // The aligned rectangle is the smallest whole-pixel one around the item, so a fraction of a
    // pixel widens it instead of cutting the item's edge off.
    static QRect sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    // Members are destroyed from the last to the first, so the translator and the fixture's engine
    // and window outlast the controllers built on them.
    QTranslator english;
    gamewindowtest::TGameWindowFixture fixture;
    game::TSpellInfoStorage spells;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouse = sidebartest::makeBattleListMouseMapper();
    std::shared_ptr<TTournamentWidgetWindowSession> session = std::make_shared<TTournamentWidgetWindowSession>();
    std::unique_ptr<TMapWindowController> mapWindow;
    std::shared_ptr<TSidebarManager> sidebars;
    std::unique_ptr<TSidebarWidgetsManager> widgets;
    QStringList subscriptions;
};

TEST_F(TournamentLeaderboardWidgetWindow, TheRowsAroundThePlayersRankStandInsideTheWidgetInTheFirstColumn)
{
    // The toggle opens the widget as a player's action would; the openWidget call after it is used
    // to get at its controller. The list of exactly one subscription below shows that the two
    // calls together subscribed once.
    widgets->handleGameAction(std::make_shared<input::TGameActionToggleWidget>(
        static_cast<int>(config::EWidgetType::TOURNAMENT_LEADERBOARD), 0));
    auto* widget = dynamic_cast<TTournamentLeaderboardWidgetController*>(
        widgets->openWidget(config::EWidgetType::TOURNAMENT_LEADERBOARD));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(subscriptions, QStringList { "1 1" }) << "the own rank, subscribed";

    // The server's answer: five rows, the player's in the middle, one name too long for the column.
    const std::vector<std::string> names { "Corliss Vane", "Oda Fernlock", "Tamsin Oakhollow",
        "Bartholomew Quillingsworth-Harrowgate", "Wenna Drift" };
    pp::GameserverMessageTournamentLeaderboard message;
    message.set_leaderboard_kind(pp::LEADERBOARD_WIDGET);
    // Ranks run from 41 to 45 and scores from 123,456 down to 119,456, so each row has values of
    // its own and a mixed-up row would be noticed.
    for (size_t row = 0; row < names.size(); ++row) {
        pp::TournamentLeaderBoardEntry* entry = message.add_entries();
        entry->set_rank(static_cast<uint32_t>(41 + row));
        entry->set_name(names[row]);
        entry->set_score(static_cast<uint64_t>(123456 - 1000 * row));
    }
    session->handler->handleTournamentLeaderboardMessage(message);
    QTest::qWait(200);

    QQuickItem* item = widget->widgetQuickItem();
    ASSERT_NE(item, nullptr);
    // Identifier 0 is the first column, the same key under which the sidebar is looked up for the
    // rectangle below.
    EXPECT_EQ(widget->parentSidebarId(), 0);
    EXPECT_EQ(item->property("caption").toString(), "Own Rank");
    const QRect column = sceneRect(sidebars->sidebars().at(0)->sidebarQuickItem());
    const QRect area = sceneRect(item);
    EXPECT_TRUE(column.contains(area)) << "inside the column";

    const QList<QQuickItem*> rows = dialogtest::findItems(item, "tournamentWidgetRow");
    // Fatal on purpose: the loop uses the row number as an index into names, and the last check
    // reads rows[3].
    ASSERT_EQ(rows.size(), static_cast<int>(names.size()));
    const QImage picture = fixture.window.grabWindow();
    ASSERT_FALSE(picture.isNull());
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("tournament-leaderboard-widget.png"));
    for (int row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        const QRect rowRect = sceneRect(rows[row]);
        EXPECT_TRUE(area.contains(rowRect)) << "the whole row is shown";
        // Each row is drawn: its rank, name and score in the interface's white.
        EXPECT_GT(pixelsNear(picture, rowRect, qRgb(255, 255, 255), 60), 20);
        // value(0) gives a null pointer when nothing was found, where indexing an empty list would
        // be an error; the assertion below then stops the test.
        const QQuickItem* rank = dialogtest::findItems(rows[row], "tournamentWidgetRank").value(0);
        const QQuickItem* name = dialogtest::findItems(rows[row], "tournamentWidgetCharacter").value(0);
        const QQuickItem* score = dialogtest::findItems(rows[row], "tournamentWidgetScore").value(0);
        ASSERT_TRUE(rank && name && score);
        EXPECT_EQ(rank->property("text").toString(), QStringLiteral("%1.").arg(41 + row));
        EXPECT_EQ(name->property("text").toString(), QString::fromStdString(names[static_cast<size_t>(row)]));
        // The score is expected with English digit grouping: 123,456 in row 0 and 122,456 in row
        // 1.
        EXPECT_EQ(score->property("text").toString(), QLocale(QLocale::English).toString(123456 - 1000 * row));
        // The name keeps clear of the score and is cut to its room with the font's own layout.
        EXPECT_LE(sceneRect(name).right(), sceneRect(score).left());
        // Repeats the cut with the item's own font and width and compares the result with the
        // width really laid out. A name that fits comes back from elidedText unchanged, so the
        // same check covers short and long names.
        const QFontMetricsF metrics(name->property("font").value<QFont>());
        const QString shown = metrics.elidedText(name->property("text").toString(), Qt::ElideRight, name->width());
        EXPECT_NEAR(name->property("contentWidth").toReal(), metrics.horizontalAdvance(shown), 1.0);
    }
    // Makes sure that the fourth name really is wider than its room. If the column grew or the
    // font shrank, the loop above would pass without having seen a cut name.
    const QQuickItem* longName = dialogtest::findItems(rows[3], "tournamentWidgetCharacter").value(0);
    EXPECT_GT(QFontMetricsF(longName->property("font").value<QFont>())
                  .horizontalAdvance(longName->property("text").toString()),
        longName->width())
        << "the long name is cut";
}

} // namespace
