#pragma once
// The whole client in a shown window on the test's X server, against the local test world: the fixture that starts
// both, enters the world and drives the window by key and mouse events as a player does, with what the steps read
// off the drawn window.

#include "../gamewindow/DialogTestSupport.h"
#include "../gamewindowui/ScreenshotPixels.h"
#include "QuarnBuildPaths.h"
#include "TGameClientTestSupport.h"
#include "TTestWorldCharacterInfo.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "WaveWriterOutput.h"
#include "appearances/ColorTables.h"
#include "appearances/EAppearanceKind.h"
#include "appearances/EFrameGroup.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TShowOffSocketAppearanceInstance.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"
#include "chat/session/TChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/text/TTextStorage.h"
#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "config/TSidebarOptions.h"
#include "creatures/CreatureMarkColors.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"
#include "gamewindow/cyclopedia/TMonsterDialogController.h"
#include "gamewindow/dailyreward/TRewardWallDialogController.h"
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/hud/TDeathDialogController.h"
#include "gamewindow/hud/THitpointManabarController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/minimap/TMinimapController.h"
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TBattleListControllerStorage.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "questlog/TQuestLogStorage.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/ImageProviders.h"
#include "skillwheel/SkillWheelTables.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/TSoundPlayerManager.h"
#include "sprites/MapIconPaths.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/SyntheticSoundClips.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapViewport.h"
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QResource>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace quarn::client::tests {

using quarn::testsupport::waitUntil;

inline QJsonArray worldPosition(int x, int y, int z)
{
    return QJsonArray { x, y, z };
}

// The built-in world, with the given entries changed in the named creatures.
inline QJsonObject builtInWorldForWindow(const std::map<QString, QJsonObject>& creatureChanges = {})
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray creatures = description.value("creatures").toArray();
    for (int i = 0; i < creatures.size(); ++i) {
        QJsonObject creature = creatures[i].toObject();
        const auto changes = creatureChanges.find(creature.value("name").toString());
        if (changes == creatureChanges.end())
            continue;
        for (auto change = changes->second.begin(); change != changes->second.end(); ++change)
            creature[change.key()] = change.value();
        creatures[i] = creature;
    }
    description["creatures"] = creatures;
    return description;
}

// The colours (without alpha) that the synthetic sprites of an object or outfit's frame group are drawn in.
inline std::set<QRgb> spriteColours(const appearances::TAppearancesManager& appearances,
    appearances::EAppearanceKind kind, uint16_t id, appearances::EFrameGroup group)
{
    std::set<QRgb> colours;
    for (const auto& sprite : appearances.getAppearanceType(kind, id).getFrameGroupSpriteInfo(group).sprites)
        if (sprite)
            colours.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
    return colours;
}

inline bool nearColour(QRgb a, QRgb b)
{
    // The rounding of the scene graph's blending.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3
        && std::abs(qBlue(a) - qBlue(b)) <= 3;
}

inline bool inColours(QRgb pixel, const std::set<QRgb>& colours)
{
    return std::any_of(colours.begin(), colours.end(), [&](QRgb colour) { return nearColour(pixel, colour); });
}

// Pixels of the area in one of the colours.
inline int pixelsIn(const QImage& image, const QRect& area, const std::set<QRgb>& colours)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += inColours(image.pixel(x, y), colours) ? 1 : 0;
    return count;
}

// The centre of the area's pixels in one of the colours, when at least `minimumPixels` of them are there.
inline std::optional<QPointF> centreOfColours(
    const QImage& image, const QRect& area, const std::set<QRgb>& colours, int minimumPixels)
{
    qint64 sumX = 0;
    qint64 sumY = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (inColours(image.pixel(x, y), colours)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count < minimumPixels)
        return std::nullopt;
    return QPointF(double(sumX) / count, double(sumY) / count);
}

// The first item named `name` among the items drawn inside `item` (a repeater's items are not its QObject children).
inline QQuickItem* drawnItemNamed(QQuickItem* item, const QString& name)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = drawnItemNamed(child, name))
            return found;
    }
    return nullptr;
}

// The first item below `root` in the item tree named `name`; the sidebar's panels and widgets belong to the item tree
// only.
inline QQuickItem* findShownItem(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* found = findShownItem(child, name))
            return found;
    }
    return nullptr;
}

// Where the item lies in the window: its own rectangle in scene coordinates.
inline QRectF sceneArea(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The last shown item below `root` named `name` whose `property` holds `value`; none while there is none.
inline QQuickItem* findShownItemWith(QQuickItem* root, const QString& name, const char* property, const QVariant& value)
{
    QQuickItem* found = nullptr;
    for (QQuickItem* item : dialogtest::findItems(root, name))
        if (item->isVisible() && item->property(property) == value)
            found = item;
    return found;
}

// The shown items named `name` below `root`, by their texts; none without a root.
inline std::map<QString, QQuickItem*> shownItemsByText(QQuickItem* root, const QString& name)
{
    std::map<QString, QQuickItem*> items;
    if (root)
        for (QQuickItem* item : dialogtest::findItems(root, name))
            if (item->isVisible())
                items[item->property("text").toString()] = item;
    return items;
}

// The texts of such items, in their order.
inline QStringList textsOf(const std::map<QString, QQuickItem*>& items)
{
    QStringList texts;
    for (const auto& [text, item] : items)
        texts << text;
    return texts;
}

// The texts of the Text items shown inside `item`.
inline void collectShownTexts(QQuickItem* item, std::map<QString, QQuickItem*>& texts)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->inherits("QQuickText"))
            texts.emplace(child->property("text").toString(), child);
        collectShownTexts(child, texts);
    }
}

// Pixels of the item's area that differ from the colour most of them have: the glyphs of a drawn text.
inline int pixelsOffBackground(const QImage& picture, QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return area.width() * area.height() - most;
}

// One client in a shown window and one test world, as a player meets them: the world is up before the client starts.
class ClientWorldTest : public ::testing::Test {
protected:
    // Exact sprite colours on screen: no smoothing of the scene graph's own. The scene graph's backend is the
    // process's from its first window on, so it is chosen before the first step's bench makes the client's window;
    // chosen in the fixture's constructor, it came too late and every step drew with OpenGL on Mesa's rasteriser.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    ClientWorldTest()
    {
        // As the program keeps its choice: the software scene graph draws no light map over the world.
        config::setActiveRenderer(static_cast<int>(config::EQtRenderer::Software));
    }

    void startWorld(const QJsonObject& description)
    {
        world = std::make_unique<testworld::TTestWorldServer>(
            testworld::TTestWorldDescription::fromJson(QJsonDocument(description).toJson()));
        QObject::connect(
            world.get(), &testworld::TTestWorldServer::logged, [this](const QString& line) { worldLog << line; });
    }

    std::string worldLogText() const { return worldLog.join('\n').toStdString(); }

    // The id of the creature of that name once the session knows it; 0 when it does not come within the wait.
    uint32_t creatureNamed(const QString& name)
    {
        uint32_t found = 0;
        waitUntil(
            [&] {
                for (const auto& [id, creature] : client->getCurrentGameSession()->getCreatureStorage()->getCreatures())
                    if (creature->getName() == name)
                        found = id;
                return found != 0;
            },
            10000);
        return found;
    }

    // The English texts, for steps that read words or are laid out for them; they go with the test.
    void installEnglishTexts()
    {
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    }

    // Starts the world and the client in its shown, active window, up to the login mask.
    void startClient(const QJsonObject& description)
    {
        // The map highlights fields and creatures with the shaders of the graphics pack, which the program registers
        // from beside its executable; every step registers it, whichever runs first.
        static const bool graphicsPackRegistered
            = QResource::registerResource(QStringLiteral(QUARN_BINARY_DIR "/bin/graphics_resources.rcc"));
        ASSERT_TRUE(graphicsPackRegistered);
        startWorld(description);
        // The bench's clock follows the wall clock here, as a player's does: the session's animations and pings run
        // on it.
        wallClock.start();
        QObject::connect(&clockFollower, &QTimer::timeout, [this] {
            bench.clock->advanceNanoseconds(wallClock.nsecsElapsed());
            wallClock.restart();
        });
        clockFollower.start(5);
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath(), 0, picturedAssets);
        bench.installation.writeFile("conf/config.ini",
            QStringLiteral("[URLS]\nloginWebService=%1\nclientWebService=%2\n")
                .arg(world->loginUrl().toString(), world->clientWebServiceUrl().toString())
                .toUtf8());
        window = bench.window.get();
        window->show();
        // A loaded machine's X server can take far longer than Qt's default five seconds to map a window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 30000));
        ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software)
            << "the steps draw with the software scene graph";
        // Keys count for the game only while the client is the active application.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30000));
        // A player's client draws as often as the screen takes frames. Every frame the steps draw costs the CPU of
        // Mesa's software rasteriser, shared with the tests running beside them, and the steps look only at what
        // the frames show: they draw at 10 frames a second, a limit the graphics options offer, which keeps the
        // suite within its share of a CI machine's processor time.
        bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, true);
        bench.clientOptions->setIntOption(config::EClientOption::FrameRateLimit, 10);
        client = &bench.makeClient();
        client->makeRealSessions = true;
        client->initialize(0);
        ASSERT_TRUE(waitUntil([&] { return client->controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
        gameWindow = client->controller<gamewindow::TGameWindowController>()->getGameWindowItem();
        ASSERT_NE(gameWindow, nullptr);
    }

    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    // A click where the player's pointer is taken first: the screen's pointer goes there too, so that what opens
    // at the pointer (a context menu) opens where the player's would, under the place clicked.
    void clickAt(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        movePointerTo(at);
        QTest::mouseClick(window, button, Qt::NoModifier, at);
    }

    // Moves the screen's pointer and waits until the window has taken the move it makes, so that no late move
    // lands between the clicks that follow.
    void movePointerTo(const QPoint& at)
    {
        if (pointerInWindow() == at)
            return;
        struct TMoveSeen : QObject {
            QPoint at;
            bool seen = false;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->pos() == at)
                    seen = true;
                return false;
            }
        } moveSeen;
        moveSeen.at = at;
        window->installEventFilter(&moveSeen);
        QCursor::setPos(window->mapToGlobal(at));
        waitUntil([&] { return moveSeen.seen; }, 1000);
        window->removeEventFilter(&moveSeen);
    }

    QPoint pointerInWindow() const { return window->mapFromGlobal(QCursor::pos()); }

    // Returns once the window has laid out what changed before the call, as it does at the start of its next frame.
    void waitForLayout()
    {
        // A frame drawn after the call may have been laid out before it; its synchronisation cannot.
        QSignalSpy laidOut(window, &QQuickWindow::beforeSynchronizing);
        window->update();
        waitUntil([&] { return laidOut.count() > 0; }, 5000);
    }

    // The centre of the item in the window once the window has placed it: a row, a column or a layout places an item
    // that was just made or shown when the window lays out its next frame, and until then the item lies where its
    // parent starts, over another item. The place counts once two layouts in a row leave it alike.
    QPoint placedCentre(const QQuickItem* item)
    {
        const auto centre = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
        QPoint at = centre();
        waitUntil(
            [&] {
                waitForLayout();
                const QPoint now = centre();
                const bool still = now == at;
                at = now;
                return still;
            },
            5000);
        return at;
    }

    void clickItem(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const auto centre
            = [item] { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
        QPoint at = placedCentre(item);
        movePointerTo(at);
        // The item may have moved while the pointer did (a column laying its widgets out anew): the click goes where
        // it is drawn now.
        for (int attempt = 0; attempt < 3 && centre() != at; ++attempt) {
            at = centre();
            movePointerTo(at);
        }
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    // A click on the shown item named `name` below `root` once it can be clicked.
    void clickOnceEnabled(QQuickItem* root, const QString& name, int timeout = 5000)
    {
        QQuickItem* item = findShownItem(root, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(waitUntil([&] { return item->isEnabled(); }, timeout)) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickItem(item));
    }

    // Clicks the middle of `item` `count` times, `interval` milliseconds apart, with the times a player's clicks carry,
    // so that the window takes two close clicks as a double click. QTest's own clicks are spaced out to avoid that.
    void clickQuickly(QQuickItem* item, int count, int interval)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = placedCentre(item);
        // The screen's pointer rests where the player clicks.
        movePointerTo(centre.toPoint());
        const QPointF global = window->mapToGlobal(centre.toPoint());
        // Later than any event QTest has sent, and more than a double click's time after it.
        const int start = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
        QElapsedTimer clock;
        clock.start();
        for (int click = 0; click < count; ++click) {
            if (click > 0)
                QTest::qWait(interval);
            const int at = start + static_cast<int>(clock.elapsed());
            qt_handleMouseEvent(
                window, centre, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, at);
            qt_handleMouseEvent(window, centre, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                Qt::NoModifier, at + 30);
            QCoreApplication::processEvents();
        }
        QTest::lastMouseTimestamp = start + static_cast<int>(clock.elapsed()) + QTest::mouseDoubleClickInterval;
    }

    // The lines of the shown context menu by their text, once the menu offers `text` and the window has drawn it. The
    // menu's column places its lines as the window draws: a line found before that can still lie at the top, where a
    // click takes another line. A player clicks only what a drawn frame shows.
    std::map<QString, QQuickItem*> drawnContextMenuLines(const QString& text)
    {
        QQuickItem* menu = nullptr;
        std::map<QString, QQuickItem*> lines;
        const bool offered = waitUntil(
            [&] {
                lines.clear();
                if ((menu = findShownItem(window->contentItem(), QStringLiteral("contextMenu"))))
                    collectShownTexts(menu, lines);
                return lines.count(text) == 1;
            },
            5000);
        if (!offered)
            return lines;
        QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
        window->update();
        drawn.wait(5000);
        lines.clear();
        collectShownTexts(menu, lines);
        return lines;
    }

    // Clicks the line of the shown context menu that reads `text`.
    void clickContextMenuEntry(const QString& text)
    {
        const std::map<QString, QQuickItem*> lines = drawnContextMenuLines(text);
        ASSERT_EQ(lines.count(text), 1u) << "the menu offers \"" << text.toStdString() << "\" among " << lines.size()
                                         << " lines";
        ASSERT_NO_FATAL_FAILURE(clickItem(lines.at(text)));
    }

    // Clicks the tab of the tab bar at `index`, once the bar has laid its tabs out, until the bar shows it: a click
    // right after a dialog opened can miss its bar on a loaded machine.
    void clickTab(QQuickItem* tabBar, int index)
    {
        ASSERT_NE(tabBar, nullptr);
        QQuickItem* tab = nullptr;
        ASSERT_TRUE(QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, index)));
        ASSERT_NE(tab, nullptr);
        const auto shown = [&] { return tabBar->property("currentIndex").toInt() == index; };
        for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
            QTest::qWait(300);
            ASSERT_NO_FATAL_FAILURE(clickItem(tab));
            waitUntil(shown, 3000);
        }
        ASSERT_TRUE(shown()) << "tab " << index << " at " << topmostItemAtCentreOf(tab)->metaObject()->className();
    }

    // Opens the combo box with a click and clicks the choice `text` in its opened list.
    void chooseInComboBox(QQuickItem* comboBox, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(clickItem(comboBox));
        QQuickItem* choice = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (choice = shownChoice(window->contentItem(), text)); }, 5000))
            << text.toStdString();
        // The list is placed once it has opened.
        QTest::qWait(200);
        ASSERT_NO_FATAL_FAILURE(clickItem(choice));
        ASSERT_TRUE(waitUntil([&] { return comboBox->property("displayText").toString() == text; }, 5000))
            << comboBox->property("displayText").toString().toStdString();
    }

    // The shown entry of an opened choice list that reads `text`.
    static QQuickItem* shownChoice(QQuickItem* item, const QString& text)
    {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickItemDelegate") && child->property("text").toString() == text)
                return child;
            if (QQuickItem* found = shownChoice(child, text))
                return found;
        }
        return nullptr;
    }

    // Moves the pointer onto the centre of `item`, as a player rests it there, and waits for a tooltip to show:
    // its text, empty when none shows within the wait.
    QString hoverForToolTip(QQuickItem* item)
    {
        // The screen's pointer rests there, as the player's would: a synthetic move alone leaves the real pointer where
        // the last click put it, and the window's next hover from there can end the tooltip before it shows.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        movePointerTo(centre + QPoint(1, 1));
        movePointerTo(centre);
        QString text;
        waitUntil([&] { return !(text = shownToolTipText()).isEmpty(); }, 5000);
        return text;
    }

    // The text of the tooltip that shows over the window, empty when none does. Tooltips are popups, shown in the
    // window's overlay.
    QString shownToolTipText() const
    {
        for (QQuickItem* child : window->contentItem()->childItems())
            if (child->inherits("QQuickOverlay"))
                for (QQuickItem* popupItem : child->childItems())
                    if (popupItem->isVisible() && popupItem->parent() && popupItem->parent()->inherits("QQuickToolTip"))
                        return popupItem->parent()->property("text").toString();
        return QString();
    }

    // The item that a click at the centre of `item` reaches: the topmost shown item there that takes mouse buttons,
    // searched as the window delivers a press (children before their parent, the higher z first). Items that take no
    // buttons, such as the tutorial's overlay over the whole window, let the click through. The window's content item
    // when nothing takes it.
    QQuickItem* topmostItemAtCentreOf(QQuickItem* item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QQuickItem* reached = clickTargetAt(window->contentItem(), centre);
        return reached ? reached : window->contentItem();
    }

    static QQuickItem* clickTargetAt(QQuickItem* item, const QPointF& scenePoint)
    {
        const QPointF local = item->mapFromScene(scenePoint);
        if (item->clip() && !item->contains(local))
            return nullptr;
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(
            children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if ((*child)->isVisible() && (*child)->isEnabled())
                if (QQuickItem* reached = clickTargetAt(*child, scenePoint))
                    return reached;
        // The popups' overlay covers the whole window while any popup shows, but it takes a click outside its
        // popups only for a modal one: a tooltip or a menu closes and lets the click through.
        if (item->inherits("QQuickOverlay"))
            return std::any_of(children.begin(), children.end(),
                       [](QQuickItem* popupItem) {
                           return popupItem->isVisible() && popupItem->parent()
                               && popupItem->parent()->property("modal").toBool();
                       })
                ? item
                : nullptr;
        return item->acceptedMouseButtons() != Qt::NoButton && item->contains(local) ? item : nullptr;
    }

    // Types the account into the login mask and sends it with Enter.
    void typeLogin(const QString& email, const QString& password)
    {
        // What a field still holds is selected first, so the typed text replaces it.
        ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("email_address"))));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(email);
        ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("password"))));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(password);
        QTest::keyClick(window, Qt::Key_Return);
    }

    bool selectionLists(int characters) const
    {
        const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
        return selection->getQmlItem() && selection->getQmlItem()->isVisible()
            && selection->getCharacterList().size() == characters;
    }

    // From the login mask into the world with a character of the main account, the first one unless another is named:
    // typing a name's first letter picks it in the list.
    void enterWorld(const QString& character = QStringLiteral("Corvin Ashgrove"))
    {
        ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("quarn@example.org"), QStringLiteral("quarn")));
        ASSERT_TRUE(waitUntil([&] { return selectionLists(2); }, 20000)) << worldLogText();
        QTest::qWait(200);
        if (character != QStringLiteral("Corvin Ashgrove"))
            QTest::keyClick(window, character.at(0).toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return isInGame(); }, 30000)) << worldLogText();
        ASSERT_TRUE(worldLog.contains("login: " + character)) << worldLogText();
        QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmap"));
        ASSERT_NE(map, nullptr);
        mapArea = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
        ASSERT_GT(mapArea.width(), 100);
        fieldSize = mapArea.width() / 15;
    }

    // The built-in world and the client, and the character (the first of the main account unless another is named)
    // in it: where most steps begin.
    void enterBuiltInWorld(const QString& character = QStringLiteral("Corvin Ashgrove"))
    {
        ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
        ASSERT_NO_FATAL_FAILURE(enterWorld(character));
    }

    // Binds `keys` to the hotkey action `action` (no default key opens what the step needs), enters the world with
    // `character` and presses them.
    void enterWorldAndPress(
        const QString& action, const QKeySequence& keys, const QString& character = QStringLiteral("Corvin Ashgrove"))
    {
        bindHotkey(action, keys);
        ASSERT_NO_FATAL_FAILURE(enterWorld(character));
        QTest::keySequence(window, keys);
    }

    // Opens the store by the button bar's store button; `dialog` becomes the store dialog's item.
    void openStore(QQuickItem*& dialog)
    {
        QQuickItem* storeButton = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (storeButton = findShownItem(gameWindow, "buttonBarStore")); }, 15000));
        ASSERT_NO_FATAL_FAILURE(clickItem(storeButton));
        ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "storeDialog")); }, 10000))
            << worldLogText();
    }

    bool waitUntilShown(const gamewindow::TDialogControllerBase& dialog)
    {
        return waitUntil([&] { return dialog.getQmlItem() && dialog.getQmlItem()->isVisible(); }, 10000);
    }

    bool isInGame() const
    {
        return client->controller<gamewindow::TGameWindowController>()->getGameWindowState() == "INGAME";
    }
    bool isOnStartScreen() const
    {
        return client->controller<gamewindow::TGameWindowController>()->getGameWindowState().isEmpty();
    }

    // Enter in the character list takes the first character into the world again.
    void enterAgain(int logins)
    {
        ASSERT_TRUE(waitUntil([&] { return selectionLists(2); }, 20000)) << worldLogText();
        QTest::qWait(200);
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return isInGame() && worldLog.count("login: Corvin Ashgrove") == logins; }, 30000))
            << worldLogText();
    }

    // Waits until the map is centred on the character's start field, (1002, 999, 7).
    void waitForStartField()
    {
        const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
        const worldmap::TWorldMapCoordinate start(1002, 999, 7);
        ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == start; }, 10000));
    }

    // Binds `keys` to the hotkey action `action` in the current set, with chat on (not every action has a default key).
    void bindHotkey(const QString& action, const QKeySequence& keys)
    {
        config::THotkeyOptions hotkeys = bench.clientOptions->getHotkeyOptions();
        config::TQuarnHotkeyActionSetting setting;
        setting.action = action;
        hotkeys.assignBinding(hotkeys.currentHotkeySetName, config::HOTKEY_CHAT_MODE_ON, keys, setting);
        bench.clientOptions->setHotkeyOptions(hotkeys);
    }

    // Right-clicks the NPC who stands on the field west of the player's start and chooses "Talk" in the menu.
    void talkToTheNpcBeside()
    {
        clickAt(fieldArea(-1, 0).center(), Qt::RightButton);
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_talk")));
    }

    // Clicks the chat's Server Log tab and waits until the chat shows that channel; the step reads the tab's English
    // name.
    void openServerLog()
    {
        const auto chat = client->controller<gamewindow::TChatController>();
        ASSERT_TRUE(chat);
        QQuickItem* serverLogTab = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (QQuickItem* name : dialogtest::findItems(gameWindow, QStringLiteral("chatTabName")))
                    if (name->isVisible() && name->property("text").toString() == QStringLiteral("Server Log"))
                        serverLogTab = name;
                return serverLogTab != nullptr;
            },
            10000));
        QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
        ASSERT_NO_FATAL_FAILURE(clickItem(serverLogTab));
        ASSERT_TRUE(
            waitUntil([&] { return chat->getPrimaryView().getChannelName() == QStringLiteral("Server Log"); }, 5000))
            << chat->getPrimaryView().getChannelName().toStdString();
    }

    // The shown line of the chat whose plain text holds `text`, none while the chat shows no such line.
    QQuickItem* shownChatLineWith(const QString& text) const
    {
        for (QQuickItem* line : dialogtest::findItems(gameWindow, QStringLiteral("chatLine"))) {
            QTextDocument document;
            document.setHtml(line->property("text").toString());
            if (line->isVisible() && document.toPlainText().contains(text))
                return line;
        }
        return nullptr;
    }

    // Chooses "Use" in the context menu of the field dx, dy fields away from the player's.
    void useOnField(int dx, int dy);

    // The middle half of a field `dx`, `dy` fields from the player's.
    QRect fieldArea(int dx, int dy) const
    {
        const QPointF centre = mapArea.center() + QPointF(dx * fieldSize, dy * fieldSize);
        return QRectF(centre - QPointF(fieldSize / 4, fieldSize / 4), QSizeF(fieldSize / 2, fieldSize / 2)).toRect();
    }

    std::set<QRgb> colours(appearances::EAppearanceKind kind, uint16_t id, appearances::EFrameGroup group) const
    {
        return spriteColours(*client->getAppearancesManager(), kind, id, group);
    }

    // The installation draws its sprites as the pictures a player sees, not in flat colours.
    bool picturedAssets = false;
    QTranslator english;
    std::unique_ptr<testworld::TTestWorldServer> world;
    QStringList worldLog;
    TGameClientTestBench bench;
    QElapsedTimer wallClock;
    QTimer clockFollower;
    QQuickWindow* window = nullptr;
    TTestGameClient* client = nullptr;
    QQuickItem* gameWindow = nullptr;
    QRectF mapArea;
    qreal fieldSize = 0;
};

// The names of a battle list's rows in the order it shows them.
inline QStringList battleListNames(const gamewindow::TBattleListController& list)
{
    QStringList names;
    const auto& rows = list.proxy();
    for (int row = 0; row < rows.rowCount(); ++row)
        names << rows.index(row, 0).data(gamewindow::TBattleListDataModel::CreatureNameRole).toString();
    return names;
}

// The slot items of a container window by their slot number on the shown page.
inline std::map<int, QQuickItem*> containerSlots(QQuickItem* container)
{
    std::map<int, QQuickItem*> slotItems;
    for (QQuickItem* area : dialogtest::findItems(container, QStringLiteral("containerSlotDropArea")))
        slotItems[area->parentItem()->property("slotId").toInt()] = area->parentItem();
    return slotItems;
}

// The shown container window with this caption, or none.
inline QQuickItem* shownContainerWindow(QQuickItem* root, const QString& caption)
{
    for (QQuickItem* open : dialogtest::findItems(root, QStringLiteral("containerWindow"))) {
        QObject* controller = open->property("widgetController").value<QObject*>();
        if (open->isVisible() && controller && controller->property("caption").toString() == caption)
            return open;
    }
    return nullptr;
}

inline void ClientWorldTest::useOnField(int dx, int dy)
{
    clickAt(fieldArea(dx, dy).center(), Qt::RightButton);
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_use")));
}

} // namespace quarn::client::tests
