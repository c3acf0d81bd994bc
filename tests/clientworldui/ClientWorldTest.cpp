// The game client in a shown window on the test's X server, against the local test world: the player types the
// account into the login mask, takes the first character with Enter and sees the world drawn around the player.
#include "TGameClientTestSupport.h"

#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "appearances/EAppearanceKind.h"
#include "appearances/EFrameGroup.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

QByteArray builtInWorldForWindow()
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The colours (without alpha) that the synthetic sprites of an object or outfit's first frame group are drawn in.
std::set<QRgb> spriteColours(const appearances::TAppearancesManager& appearances, appearances::EAppearanceKind kind,
    uint16_t id, appearances::EFrameGroup group)
{
    std::set<QRgb> colours;
    for (const auto& sprite : appearances.getAppearanceType(kind, id).getFrameGroupSpriteInfo(group).sprites)
        if (sprite)
            colours.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
    return colours;
}

// Pixels of the area in one of the colours, allowing for the rounding of the scene graph's blending.
int pixelsIn(const QImage& image, const QRect& area, const std::set<QRgb>& colours)
{
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3
            && std::abs(qBlue(a) - qBlue(b)) <= 3;
    };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::any_of(colours.begin(), colours.end(), [&](QRgb colour) { return near(pixel, colour); }) ? 1
                                                                                                                   : 0;
        }
    return count;
}

void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

void clickItem(QQuickWindow* window, QQuickItem* item)
{
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

TEST(ClientWorld, ThePlayerLogsInThroughTheWindowAndSeesTheWorld)
{
    // Exact sprite colours on screen: no smoothing of the scene graph's own.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // As the program keeps its choice: the software scene graph draws no light map over the world.
    config::setActiveRenderer(static_cast<int>(config::EQtRenderer::Software));
    testworld::TTestWorldServer world(testworld::TTestWorldDescription::fromJson(builtInWorldForWindow()));
    QStringList worldLog;
    QObject::connect(&world, &testworld::TTestWorldServer::logged, [&](const QString& line) { worldLog << line; });
    TGameClientTestBench bench;
    // The bench's clock follows the wall clock here, as a player's does: the session's animations and pings run on it.
    QElapsedTimer wallClock;
    wallClock.start();
    QTimer clockFollower;
    QObject::connect(&clockFollower, &QTimer::timeout, [&] {
        bench.clock->advanceNanoseconds(wallClock.nsecsElapsed());
        wallClock.restart();
    });
    clockFollower.start(5);
    syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
    bench.installation.writeFile(
        "conf/config.ini", QStringLiteral("[URLS]\nloginWebService=%1\n").arg(world.loginUrl().toString()).toUtf8());
    QQuickWindow* window = bench.window.get();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Keys count for the game only while the client is the active application.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    TTestGameClient& client = bench.makeClient();
    client.makeRealSessions = true;
    client.initialize(0);
    ASSERT_TRUE(waitUntil([&] { return client.getScreenshotManager() != nullptr; }, 20000));
    const auto windowController = client.getGameWindowController();
    QQuickItem* gameWindow = windowController->getGameWindowItem();

    clickItem(window, gameWindow->findChild<QQuickItem*>(QStringLiteral("email_address")));
    typeText(window, QStringLiteral("quarn@example.org"));
    clickItem(window, gameWindow->findChild<QQuickItem*>(QStringLiteral("password")));
    typeText(window, QStringLiteral("quarn"));
    QTest::keyClick(window, Qt::Key_Return);

    const auto selection = client.getCharacterSelectionController();
    ASSERT_TRUE(waitUntil([&] { return selection->getQmlItem() && selection->getCharacterList().size() == 2; }, 20000))
        << worldLog.join('\n').toStdString();
    QTest::qWait(200);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return windowController->getGameWindowState() == "INGAME"; }, 30000))
        << worldLog.join('\n').toStdString();
    EXPECT_TRUE(worldLog.contains("login: Corvin Ashgrove")) << worldLog.join('\n').toStdString();

    // The map shows the grass around the player and the player's outfit on the centre field.
    QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmap"));
    ASSERT_NE(map, nullptr);
    const auto appearances = client.getAppearancesManager();
    const std::set<QRgb> grass = spriteColours(
        *appearances, appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);
    ASSERT_FALSE(grass.empty());
    const QRectF mapArea = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
    ASSERT_GT(mapArea.width(), 100);
    // The player's field: the outfit (coloured by the character's outfit colours) covers the grass there.
    const qreal field = mapArea.width() / 15;
    const QRect centreField
        = QRectF(mapArea.center() - QPointF(field / 4, field / 4), QSizeF(field / 2, field / 2)).toRect();
    const std::set<QRgb> background { qRgb(0, 0, 0) };
    QImage picture;
    ASSERT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            const int fieldPixels = centreField.width() * centreField.height();
            return pixelsIn(picture, mapArea.toRect(), grass) > mapArea.width() * mapArea.height() / 2
                && pixelsIn(picture, centreField, grass) + pixelsIn(picture, centreField, background) < fieldPixels / 4;
        },
        20000))
        << "grass pixels " << pixelsIn(picture, mapArea.toRect(), grass) << ", grass at the centre "
        << pixelsIn(picture, centreField, grass);
}

} // namespace
} // namespace quarn::client::tests
