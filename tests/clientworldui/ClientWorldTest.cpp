// The game client in a shown window on the test's X server, against the local test world, driven by key and mouse
// events as a player drives it: logging in (with and without the e-mail code), seeing the world drawn and alive
// around the player.
#include "TGameClientTestSupport.h"
#include "WaveWriterOutput.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/dailyreward/TRewardWallDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"

#include "TTestWorldCharacterInfo.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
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
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TContextMenuController.h"
#include "gamewindow/TContextMenuEntryItem.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TMessageDialogButton.h"
#include "gamewindow/TMessageDialogController.h"
#include "gamewindow/TTargetSelectionController.h"
#include "gamewindow/TTwoFactorEMailCodeEnterTextDialogController.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"
#include "gamewindow/cyclopedia/TMonsterDialogController.h"
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"
#include "gamewindow/hud/TDeathDialogController.h"
#include "gamewindow/hud/THitpointManabarController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/minimap/TMinimapController.h"
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/pointer/TSelectObjectAmountDialogController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TBattleListControllerStorage.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileManager.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "questlog/TQuestLogStorage.h"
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

#include "../gamewindow/DialogTestSupport.h"
#include "../gamewindowui/ScreenshotPixels.h"

#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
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

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
#include <QJSValue>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

// OpenAL Soft reads its back-end and configuration once per process, when the first device opens, so the whole test
// program plays on its wave writer: what a client mixes lands, in real time, in a file of the program's own
// temporary directory (the writer starts it anew whenever a client opens its device).
class TWaveWriterSetup {
public:
    TWaveWriterSetup()
    {
        QFile configuration(directory.filePath(QStringLiteral("alsoft.conf")));
        if (configuration.open(QIODevice::WriteOnly))
            configuration.write(QStringLiteral("[wave]\nfile = %1\n").arg(mixedPath()).toUtf8());
        qputenv("ALSOFT_DRIVERS", "wave");
        qputenv("ALSOFT_CONF", QFile::encodeName(configuration.fileName()));
    }

    QString mixedPath() const { return directory.filePath(QStringLiteral("mixed.wav")); }

    // What the wave writer has written so far; a missing, malformed or truncated file fails the test.
    TWaveWriterOutput mixed() const
    {
        QFile file(mixedPath());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the wave writer wrote no file at " << mixedPath().toStdString();
            return {};
        }
        QString error;
        auto output = readWaveWriterOutput(file.readAll(), error);
        if (!output) {
            ADD_FAILURE() << "the wave writer's file " << mixedPath().toStdString() << ": " << error.toStdString();
            return {};
        }
        return *output;
    }

private:
    QTemporaryDir directory { QDir::tempPath() + QStringLiteral("/quarn-wave-XXXXXX") };
};

// Made before any test opens a device.
const TWaveWriterSetup waveWriter;

QJsonArray worldPosition(int x, int y, int z)
{
    return QJsonArray { x, y, z };
}

// The built-in world, with the given entries changed in the named creatures.
QJsonObject builtInWorldForWindow(const std::map<QString, QJsonObject>& creatureChanges = {})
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
std::set<QRgb> spriteColours(const appearances::TAppearancesManager& appearances, appearances::EAppearanceKind kind,
    uint16_t id, appearances::EFrameGroup group)
{
    std::set<QRgb> colours;
    for (const auto& sprite : appearances.getAppearanceType(kind, id).getFrameGroupSpriteInfo(group).sprites)
        if (sprite)
            colours.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
    return colours;
}

bool nearColour(QRgb a, QRgb b)
{
    // The rounding of the scene graph's blending.
    return std::abs(qRed(a) - qRed(b)) <= 3 && std::abs(qGreen(a) - qGreen(b)) <= 3
        && std::abs(qBlue(a) - qBlue(b)) <= 3;
}

bool inColours(QRgb pixel, const std::set<QRgb>& colours)
{
    return std::any_of(colours.begin(), colours.end(), [&](QRgb colour) { return nearColour(pixel, colour); });
}

// Pixels of the area in one of the colours.
int pixelsIn(const QImage& image, const QRect& area, const std::set<QRgb>& colours)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += inColours(image.pixel(x, y), colours) ? 1 : 0;
    return count;
}

// The centre of the area's pixels in one of the colours, when at least `minimumPixels` of them are there.
std::optional<QPointF> centreOfColours(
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
QQuickItem* drawnItemNamed(QQuickItem* item, const QString& name)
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
QQuickItem* findShownItem(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* found = findShownItem(child, name))
            return found;
    }
    return nullptr;
}

// The texts of the Text items shown inside `item`.
void collectShownTexts(QQuickItem* item, std::map<QString, QQuickItem*>& texts)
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
int pixelsOffBackground(const QImage& picture, QQuickItem* item)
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

// Which way a drawn picture leans: the mean x of its pixels (those off the colour most pixels have) minus the middle of
// the item's area. A mirrored picture leans the other way.
double horizontalLean(const QImage& picture, QQuickItem* item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area = scene.toAlignedRect() & picture.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
    double sum = 0;
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) != background) {
                sum += x + 0.5;
                ++drawn;
            }
    return drawn > 0 ? sum / drawn - scene.center().x() : 0;
}

// The same of a picture file's opaque pixels.
double horizontalLean(const QImage& picture)
{
    double sum = 0;
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 127) {
                sum += x + 0.5;
                ++drawn;
            }
    return drawn > 0 ? sum / drawn - picture.width() / 2.0 : 0;
}

// One client in a shown window and one test world, as a player meets them: the world is up before the client starts.
class ClientWorldTest : public ::testing::Test {
protected:
    ClientWorldTest()
    {
        // Exact sprite colours on screen: no smoothing of the scene graph's own.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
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
        // Keys count for the game only while the client is the active application.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 30000));
        // A player's client draws as often as the screen takes frames. Every frame the steps draw costs the CPU of
        // Mesa's software rasteriser, shared with the tests running beside them, and the steps look only at what
        // the frames show: they draw at 20 frames a second, a limit the graphics options offer.
        bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, true);
        bench.clientOptions->setIntOption(config::EClientOption::FrameRateLimit, 20);
        client = &bench.makeClient();
        client->makeRealSessions = true;
        client->initialize(0);
        ASSERT_TRUE(waitUntil([&] { return client->getScreenshotManager() != nullptr; }, 20000));
        gameWindow = client->getGameWindowController()->getGameWindowItem();
        ASSERT_NE(gameWindow, nullptr);
    }

    // Tamsin, who has reached the main land, enters the world and opens the prey dialog with its key; the key is
    // pressed until the dialog shows, since the world's prey slots arrive after the entry.
    void openPreyDialogAsTamsin()
    {
        ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
        ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
        const auto dialog = client->getPreyDialogController();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil(
            [&] {
                QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
                return dialog->getQmlItem() && dialog->getQmlItem()->isVisible();
            },
            10000))
            << "the world's prey slots arrive after the entry";
    }

    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    void clickItem(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Clicks the middle of `item` `count` times, `interval` milliseconds apart, with the times a player's clicks carry,
    // so that the window takes two close clicks as a double click. QTest's own clicks are spaced out to avoid that.
    void clickQuickly(QQuickItem* item, int count, int interval)
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPointF global = window->mapToGlobal(centre.toPoint());
        // Later than any event QTest has sent, and more than a double click's time after it.
        const int start = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
        QElapsedTimer clock;
        clock.start();
        for (int click = 0; click < count; ++click) {
            if (click > 0)
                QTest::qWait(interval);
            const int at = start + static_cast<int>(clock.elapsed());
            qt_handleMouseEvent(window, centre, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                Qt::NoModifier, at);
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
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(window, centre.toPoint() + QPoint(1, 1));
        QTest::mouseMove(window, centre.toPoint());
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

    // Where each shown container window stands and what lies at its close button's centre: a window that will not
    // close says why.
    std::string openContainerWindowsText() const
    {
        QString text;
        for (QQuickItem* open : dialogtest::findItems(window->contentItem(), QStringLiteral("containerWindow"))) {
            if (!open->isVisible())
                continue;
            const QRectF area = open->mapRectToScene(QRectF(0, 0, open->width(), open->height()));
            text += QString("container window at %1,%2 %3x%4 opacity %5")
                        .arg(area.x())
                        .arg(area.y())
                        .arg(area.width())
                        .arg(area.height())
                        .arg(open->opacity());
            if (QQuickItem* close = findShownItem(open, QStringLiteral("sidebarWidgetCloseButton"))) {
                const QPointF centre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
                QQuickItem* top = topmostItemAtCentreOf(close);
                text += QString(", close button at %1,%2 enabled %3, topmost there: %4 \"%5\"")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(close->isEnabled())
                            .arg(top->metaObject()->className())
                            .arg(top->objectName());
            } else {
                text += ", no close button shown";
            }
            text += '\n';
        }
        return text.toStdString();
    }

    // The promoted knight of level 51 enters the world and opens the own skill wheel with its key, which this
    // installation binds (no default hotkey opens it).
    void openOwnSkillWheelAsThistlewood()
    {
        bindHotkey(QStringLiteral("OpenOwnSkillWheel"), QKeySequence("Ctrl+Shift+W"));
        ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("thistlewood@example.org"), QStringLiteral("quarn")));
        ASSERT_TRUE(waitUntil([&] { return selectionLists(1); }, 20000)) << worldLogText();
        QTest::qWait(200);
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return isInGame(); }, 30000)) << worldLogText();
        ASSERT_TRUE(worldLog.contains("login: Brannoc Thistlewood")) << worldLogText();
        // The key asks the world only once the character's level and promotion are known.
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto player = client->getCurrentGameSession()->getPlayerData();
                return player->getLevel() == 51 && player->isBasicDataFlag6Set();
            },
            10000));
        const auto wheel = client->getSkillWheelDialogController();
        ASSERT_NE(wheel, nullptr);
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(waitUntil([&] { return wheel->getQmlItem() && wheel->getQmlItem()->isVisible(); }, 10000))
            << worldLogText();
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
        const auto selection = client->getCharacterSelectionController();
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

    // Clicks the offer of that name in the store's offer list, which the store then shows.
    void clickStoreOffer(QQuickItem* storeDialog, const QString& name)
    {
        std::map<QString, QQuickItem*> offers;
        ASSERT_TRUE(waitUntil(
            [&] {
                offers.clear();
                if (QQuickItem* list = findShownItem(storeDialog, QStringLiteral("storeOfferList")))
                    collectShownTexts(list, offers);
                return offers.count(name) == 1;
            },
            5000))
            << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickItem(offers.at(name)));
        const auto store = client->getStoreDialogController();
        ASSERT_TRUE(waitUntil(
            [&] {
                const int index = store->selectedOfferIndex();
                return index >= 0 && index < store->availableOffers().size()
                    && store->availableOffers()[index]->property("name").toString() == name;
            },
            5000))
            << name.toStdString();
    }

    bool waitUntilShown(const gamewindow::TDialogControllerBase& dialog)
    {
        return waitUntil([&] { return dialog.getQmlItem() && dialog.getQmlItem()->isVisible(); }, 10000);
    }

    bool isInGame() const { return client->getGameWindowController()->getGameWindowState() == "INGAME"; }
    bool isOnStartScreen() const { return client->getGameWindowController()->getGameWindowState().isEmpty(); }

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
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-1, 0).center());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_talk")));
    }

    // Opens the depot locker's window from its menu, the depot search from that window, and closes the locker's
    // window once the column has room; `widget` is the depot search, `column` the sidebar column that holds it.
    void openDepotSearchFromTheLocker(QQuickItem*& widget, QQuickItem*& column)
    {
        // The locker stands at (1001, 996, 7), three fields above the player and one to the left, clear of the roof
        // east of it.
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-1, -3).center());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
        QQuickItem* search = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (search = findShownItem(window->contentItem(), QStringLiteral("containerSearchButton"))); },
            10000))
            << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(search));
        ASSERT_TRUE(
            waitUntil([&] { return (widget = findShownItem(window->contentItem(), "depotSearchWidget")); }, 10000))
            << worldLogText();
        EXPECT_TRUE(worldLog.contains("depot search opened")) << worldLogText();
        // The locker's window makes room for the widget. The widget joins the column at its top and lies over the
        // locker's window until the column has laid its widgets out anew; when the column is full it scrolls to the
        // widget, its newest, and the player scrolls back up to the locker's window. The close button is clicked once
        // nothing covers it. The new layout may make the widget's item anew: it is looked up again once the window is
        // gone.
        QQuickItem* locker = findShownItem(window->contentItem(), QStringLiteral("containerWindow"));
        ASSERT_NE(locker, nullptr);
        QQuickItem* lockerClose = findShownItem(locker, QStringLiteral("sidebarWidgetCloseButton"));
        ASSERT_NE(lockerClose, nullptr);
        column = locker;
        while (column && column->objectName() != QStringLiteral("sidebarLowerView"))
            column = column->parentItem();
        ASSERT_NE(column, nullptr);
        QQuickItem* scrollBar = dialogtest::findItems(column, QStringLiteral("sidebarLowerScrollBar")).value(0);
        ASSERT_NE(scrollBar, nullptr);
        ASSERT_TRUE(waitUntil(
            [&] {
                // A click at the top of the column's scroll bar scrolls it to its start.
                if (scrollBar->isVisible() && column->property("contentY").toReal() > 0)
                    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                        scrollBar->mapToScene(QPointF(scrollBar->width() / 2, 1)).toPoint());
                QQuickItem* top = topmostItemAtCentreOf(lockerClose);
                return top == lockerClose || lockerClose->isAncestorOf(top);
            },
            10000))
            << openContainerWindowsText();
        ASSERT_NO_FATAL_FAILURE(clickItem(lockerClose));
        ASSERT_TRUE(waitUntil(
            [&] {
                widget = findShownItem(window->contentItem(), "depotSearchWidget");
                return !findShownItem(window->contentItem(), QStringLiteral("containerWindow")) && widget;
            },
            10000))
            << openContainerWindowsText() << worldLogText();
        // The widget came while the pointer rested on the locker's window: the column shows it once the pointer leaves.
        QTest::mouseMove(window, mapArea.center().toPoint());
    }

    // Tamsin enters the world, opens the social dialog with the key this installation binds to it (no default hotkey
    // opens it) and clicks the tab whose caption has the id `captionId`.
    void openSocialTabAsTamsin(const char* captionId)
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(
            QStringLiteral("FriendList"), QKeySequence("Ctrl+Shift+F"), QStringLiteral("Tamsin Oakhollow")));
        const auto dialog = client->getSocialDialogController();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
        QQuickItem* tabBar = findShownItem(window->contentItem(), QStringLiteral("socialTabBar"));
        ASSERT_NE(tabBar, nullptr);
        std::map<QString, QQuickItem*> tabs;
        collectShownTexts(tabBar, tabs);
        ASSERT_EQ(tabs.count(qtTrId(captionId)), 1u) << captionId;
        ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId(captionId))));
    }

    // A point of the window where a shown chat line shows the link `link`, as far as the chat shows that line.
    std::optional<QPoint> shownChatLink(const QString& link) const
    {
        for (QQuickItem* lines : dialogtest::findItems(gameWindow, QStringLiteral("chatLines"))) {
            if (!lines->isVisible())
                continue;
            const QRectF shownArea = lines->mapRectToScene(QRectF(0, 0, lines->width(), lines->height()));
            for (QQuickItem* line : dialogtest::findItems(lines, QStringLiteral("chatLine")))
                for (qreal y = 2; line->isVisible() && y < line->height(); y += 3)
                    for (qreal x = 2; x < line->width(); x += 3) {
                        QString found;
                        QMetaObject::invokeMethod(
                            line, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x), Q_ARG(qreal, y));
                        const QPointF point = line->mapToScene(QPointF(x, y));
                        if (found == link && shownArea.contains(point))
                            return point.toPoint();
                    }
        }
        return std::nullopt;
    }

    // Drags the widget by its caption bar into the column.
    void dragWidgetInto(gamewindow::TSidebarWidgetControllerBase& widget, gamewindow::TSidebarID column)
    {
        const auto sidebars = client->getSidebarManager();
        QQuickItem* header = widget.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
        ASSERT_NE(header, nullptr);
        const QPoint start = header->mapToScene(QPointF(20, header->height() / 2)).toPoint();
        // The column's middle: a widget dropped on a column joins it below its other widgets.
        QQuickItem* columnItem = sidebars->sidebars().at(column)->sidebarQuickItem();
        const QPoint target
            = columnItem->mapToScene(QPointF(columnItem->width() / 2, columnItem->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        for (int step = 1; step <= 20; ++step) {
            QTest::mouseMove(window, start + (target - start) * step / 20);
            QTest::qWait(10);
        }
        ASSERT_TRUE(waitUntil([&] { return sidebars->sidebars().at(column)->acceptsWidgetDrops(); }, 5000));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
        ASSERT_TRUE(waitUntil([&] { return widget.parentSidebarId() == column; }, 5000))
            << "dragged from " << start.x() << "," << start.y() << " to " << target.x() << "," << target.y()
            << ", the widget stands in column " << int(widget.parentSidebarId());
    }

    // Measures the drawn map again, after the window or the map's scale changed.
    void measureMap()
    {
        QQuickItem* map = gameWindow->findChild<QQuickItem*>(QStringLiteral("worldmap"));
        ASSERT_NE(map, nullptr);
        mapArea = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
        fieldSize = mapArea.width() / 15;
    }

    // The middle half of a field `dx`, `dy` fields from the player's.
    // Chooses "Use" in the context menu of the field dx, dy fields away from the player's.
    void useOnField(int dx, int dy);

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

TEST_F(ClientWorldTest, ThePlayerLogsInThroughTheWindowAndSeesTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The map shows the grass around the player and the player's outfit on the centre field.
    const std::set<QRgb> grass
        = colours(appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);
    ASSERT_FALSE(grass.empty());
    // The player's field: the outfit (coloured by the character's outfit colours) covers the grass there.
    const QRect centreField = fieldArea(0, 0);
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

// The level above which a clip's tone counts as heard: the clips are sines at half scale; digital silence and the
// other clips' tones (at least 55 Hz away) stay far below it.
constexpr double heardToneAmplitude = 0.01;

// Sound has no screen: what the client's sound controllers and players started, and the tones the wave writer's file
// holds, stand for what a player hears. The title music plays on the start screen; in the world the area's ambience
// stream, the loop of the two lit torches near the start, and the sounds of the world's effects and missile impacts.
TEST_F(ClientWorldTest, TheTitleMusicPlaysBeforeLoginAndTheWorldsSoundsAfter)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // The audio device opens after the start screen has shown.
    ASSERT_TRUE(waitUntil([&] { return client->getSoundController() != nullptr; }, 10000));
    const auto sound = client->getSoundController();
    const sound::TActiveSoundPlayer& music = sound->music().player();
    ASSERT_TRUE(waitUntil([&] { return music.currentSoundId() == 7 && music.isPlaying(); }, 20000));

    // The title music's tone reaches the output on the start screen; the ambience's is not there yet.
    const double titleTone = syntheticassets::clipFrequencyForSoundId(7);
    const double ambienceTone = syntheticassets::clipFrequencyForSoundId(6);
    TWaveWriterOutput output;
    EXPECT_TRUE(waitUntil(
        [&] {
            output = waveWriter.mixed();
            return loudestToneAmplitude(output, 0, titleTone) > heardToneAmplitude;
        },
        10000))
        << "title tone " << loudestToneAmplitude(output, 0, titleTone) << " in " << output.samples.size() << " samples";
    output = waveWriter.mixed();
    const std::size_t beforeLogin = output.samples.size();
    EXPECT_LT(loudestToneAmplitude(output, 0, ambienceTone), heardToneAmplitude);

    ASSERT_NO_FATAL_FAILURE(enterWorld());
    EXPECT_TRUE(waitUntil(
        [&] {
            const sound::TActiveSoundPlayer* stream = sound->ambienceStream().streamPlayer();
            return stream && stream->currentSoundId() == 6 && stream->isPlaying();
        },
        10000));
    // The ambience loop's tone reaches the output after the login.
    EXPECT_TRUE(waitUntil(
        [&] {
            output = waveWriter.mixed();
            return loudestToneAmplitude(output, beforeLogin, ambienceTone) > heardToneAmplitude;
        },
        10000))
        << "ambience tone " << loudestToneAmplitude(output, beforeLogin, ambienceTone) << " in "
        << output.samples.size() - std::min(beforeLogin, output.samples.size()) << " samples since the login";
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto& streams = sound->ambienceObjectSound().objectStreams();
            const auto torches = streams.find(1);
            return torches != streams.end() && torches->second.count == 2 && torches->second.player
                && torches->second.player->currentSoundId() == 8 && torches->second.player->isPlaying();
        },
        10000));
    // The effect plays the sword hit (sound 1) at once, the missile the stone (sound 13) on its impact.
    std::set<uint16_t> heard;
    waitUntil(
        [&] {
            for (const auto& slot : client->soundPlayers()->playerSlots())
                if (slot.inUse && slot.player->isPlaying() && slot.player->playableSound())
                    heard.insert(slot.player->playableSound()->metadata().id);
            return heard.count(1) != 0 && heard.count(13) != 0;
        },
        15000);
    EXPECT_EQ(heard.count(1), 1u);
    EXPECT_EQ(heard.count(13), 1u);
}

// With the English texts the program installs beside its executable, the start screen and the character list show
// words: every shown text that is a translation id has been replaced, and the captions are drawn.
TEST_F(ClientWorldTest, TheStartScreenAndTheCharacterListShowEnglishWords)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));

    const auto expectWords = [&](const std::vector<const char*>& ids) {
        std::map<QString, QQuickItem*> shown;
        collectShownTexts(window->contentItem(), shown);
        for (const auto& [text, item] : shown) {
            const QString translated = english.translate(nullptr, text.toUtf8().constData());
            EXPECT_TRUE(translated.isEmpty() || translated == text) << "an id is shown: " << text.toStdString();
        }
        const QImage picture = window->grabWindow();
        for (const char* id : ids) {
            const QString words = english.translate(nullptr, id);
            ASSERT_FALSE(words.isEmpty()) << id;
            // A column header may carry the sort mark after its words.
            const auto item = std::find_if(
                shown.begin(), shown.end(), [&](const auto& entry) { return entry.first.startsWith(words); });
            ASSERT_NE(item, shown.end()) << "not shown: " << words.toStdString();
            EXPECT_GT(pixelsOffBackground(picture, item->second), 20) << "not drawn: " << words.toStdString();
        }
    };
    expectWords({ "journey_onwards_caption", "login", "remember_email", "calendar_caption" });

    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("quarn@example.org"), QStringLiteral("quarn")));
    ASSERT_TRUE(waitUntil([&] { return selectionLists(2); }, 20000)) << worldLogText();
    QTest::qWait(200);
    expectWords({ "characterselection_caption", "characterselection_column_character",
        "characterselection_column_world", "characterselection_show_outfits" });
    // The world column names the rules its game world states after the world's name: optional PvP.
    std::map<QString, QQuickItem*> shown;
    collectShownTexts(window->contentItem(), shown);
    const QString rules = QStringLiteral(" (%1)").arg(english.translate(nullptr, "world_pvp_optional"));
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const auto& entry) { return entry.first.endsWith(rules); }))
        << "no world is listed with" << rules.toStdString();
}

TEST_F(ClientWorldTest, TheStartScreenListsTheWorldsEventAndAClickOpensTheCalendarAtThisMonth)
{
    // The boosted creature's tooltip names it in words.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // The world dates its events from today: the client's clock shows today too, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    QQuickItem* calendarBox = gameWindow->findChild<QQuickItem*>(QStringLiteral("calendarBox"));
    ASSERT_NE(calendarBox, nullptr);
    QQuickItem* current = gameWindow->findChild<QQuickItem*>(QStringLiteral("currentEvents"));
    ASSERT_NE(current, nullptr);
    // The seasonal fog is held apart: only the festival is listed.
    ASSERT_TRUE(waitUntil([&] { return current->property("count").toInt() == 1; }, 20000)) << worldLogText();

    // Today's boosted creature and boss, which the world's client web service names, walk under their kinds: each
    // picture is drawn, and its tooltip names the creature; no question mark is left.
    QQuickItem* boostedBox = gameWindow->findChild<QQuickItem*>(QStringLiteral("boostedBox"));
    ASSERT_NE(boostedBox, nullptr);
    const auto shownNamed = [&](const QString& name) {
        QList<QQuickItem*> shown;
        for (QQuickItem* item : dialogtest::findItems(boostedBox, name))
            if (item->isVisible())
                shown << item;
        return shown;
    };
    const auto pictureArea = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    };
    QList<QQuickItem*> pictures;
    ASSERT_TRUE(waitUntil(
        [&] {
            pictures = shownNamed(QStringLiteral("boostedPicture"));
            if (pictures.size() != 2)
                return false;
            const QImage shown = window->grabWindow();
            return std::all_of(pictures.begin(), pictures.end(),
                [&](QQuickItem* picture) { return pixelsOffBackground(shown, picture) > 50; });
        },
        10000))
        << pictures.size() << " pictures\n"
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("client web service: boostedcreature")));
    EXPECT_TRUE(shownNamed(QStringLiteral("boostedUnknown")).isEmpty());
    const QRect creatureArea = pictureArea(pictures[0]);
    EXPECT_GE(creatureArea.width(), 48) << "a picture, not a text's height";
    // Both walk on the spot: their outfits show the moving sequence, animated.
    for (QQuickItem* picture : pictures) {
        EXPECT_TRUE(picture->property("animated").toBool());
        const QObject* race = picture->property("race").value<QObject*>();
        ASSERT_NE(race, nullptr);
        EXPECT_TRUE(race->property("moving").toBool());
    }
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("boosted.png")));
    EXPECT_EQ(hoverForToolTip(pictures[0]), QStringLiteral("Today's boosted creature: Cinder Toad"));
    EXPECT_EQ(hoverForToolTip(pictures[1]), QStringLiteral("Today's boosted boss: Hollow King Aldren"));
    QTest::mouseMove(window, QPoint(5, 5));

    ASSERT_NO_FATAL_FAILURE(clickItem(calendarBox));
    const auto calendar = client->getCalendarDialogController();
    ASSERT_TRUE(waitUntil([&] { return calendar->getQmlItem() && calendar->getQmlItem()->isVisible(); }));
    const QDate today = calendar->getTodayDateServer();
    QQuickItem* title = dialogtest::findItems(calendar->getQmlItem(), QStringLiteral("calendarMonthTitle")).value(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(),
        QLocale(QStringLiteral("en_GB")).standaloneMonthName(today.month()) + " " + QString::number(today.year()));
    QTest::qWait(200);
    const QImage picture = window->grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("client-world-calendar.png")));
    QQuickItem* todayCell = dialogtest::findItems(
        calendar->getQmlItem(), QStringLiteral("calendarDay") + today.toString(QStringLiteral("yyyy-MM-dd")))
                                .value(0);
    ASSERT_NE(todayCell, nullptr);
    const QRect cell = todayCell->mapRectToScene(QRectF(0, 0, todayCell->width(), todayCell->height())).toAlignedRect();
    int festival = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            festival += picture.pixel(x, y) == qRgb(0xf0, 0xc0, 0x40) ? 1 : 0;
    EXPECT_GT(festival, 50) << "the festival is drawn on today";
    EXPECT_EQ(worldLog.count(QStringLiteral("client web service: eventschedule")), 1) << worldLogText();
}

TEST_F(ClientWorldTest, AMonsterWalksAcrossTheView)
{
    // The world's own monsters roam beyond the view of the second character: this one roams in the room beside the
    // player.
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "ember hound" }, { "kind", "monster" }, { "outfit", 35 },
        { "start", worldPosition(1000, 1001, 7) }, { "roam", 2 } });
    description.insert("creatures", creatures);
    QJsonObject timing = description.value("timing").toObject();
    timing.insert("creatureStepMs", 400);
    description.insert("timing", timing);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The monster's own colours (no outfit colours of its own): where they are in two pictures tells where it is.
    std::set<QRgb> hound = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> moving
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_MOVING);
    hound.insert(moving.begin(), moving.end());
    ASSERT_FALSE(hound.empty());
    const QRect view = mapArea.toRect();
    const int minimumPixels = static_cast<int>(fieldSize * fieldSize / 8);
    std::optional<QPointF> first;
    ASSERT_TRUE(waitUntil(
        [&] {
            first = centreOfColours(window->grabWindow(), view, hound, minimumPixels);
            return first.has_value();
        },
        10000))
        << "the monster never showed";
    // The first picture shows it in the room beside the player, at most two fields from its start.
    const QPointF start = mapArea.center() + QPointF(-2 * fieldSize, 2 * fieldSize);
    EXPECT_LE(std::abs(first->x() - start.x()), 2.6 * fieldSize);
    EXPECT_LE(std::abs(first->y() - start.y()), 2.6 * fieldSize);
    std::optional<QPointF> later;
    ASSERT_TRUE(waitUntil(
        [&] {
            later = centreOfColours(window->grabWindow(), view, hound, minimumPixels);
            return later.has_value() && QLineF(*first, *later).length() > fieldSize / 2;
        },
        15000))
        << "the monster stayed at " << first->x() << "," << first->y() << "\n"
        << worldLogText();
}

// A wrong e-mail code ends the attempt with the login service's reason in the login error box; from the login mask
// the player logs in again and the right code lists the account's character.
TEST_F(ClientWorldTest, TheCodeAccountAsksForTheCodeAndAWrongCodeIsToldWhy)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("twofactor@example.org"), QStringLiteral("quarn")));
    const auto authentication = client->getAuthenticationProcessController();
    const auto& codeDialog = authentication->getEMailCodeDialog();
    const auto codeDialogShown = [&] { return codeDialog->getQmlItem() && codeDialog->getQmlItem()->isVisible(); };
    ASSERT_TRUE(waitUntil(codeDialogShown, 20000)) << "no code dialog";

    const auto codeField
        = [&] { return codeDialog->getQmlItem()->findChild<QQuickItem*>(QStringLiteral("twoFactorEMailCodeField")); };
    const auto enterCode = [&](const QString& code) {
        ASSERT_NO_FATAL_FAILURE(clickItem(codeField()));
        typeText(code);
        QTest::keyClick(window, Qt::Key_Return);
    };
    ASSERT_NO_FATAL_FAILURE(enterCode(QStringLiteral("000000")));
    gamewindow::TMessageDialogController* messages = authentication->getMessageDialog();
    const auto shownMessage = [&] {
        QQuickItem* item = messages->getQmlItem();
        return item && item->isVisible() ? item->property("message").toString() : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return shownMessage() == "The e-mail login code is not correct."; }, 20000))
        << shownMessage().toStdString();
    EXPECT_FALSE(codeDialogShown());
    QQuickItem* reason = findShownItem(messages->getQmlItem(), QStringLiteral("messageDialogMessage"));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->property("text").toString(), "The e-mail login code is not correct.");
    QTest::qWait(100);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), reason), 100) << "the reason is drawn";
    EXPECT_FALSE(selectionLists(1));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(messages->getQmlItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return !messages->getQmlItem() && isOnStartScreen(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(typeLogin(QStringLiteral("twofactor@example.org"), QStringLiteral("quarn")));
    ASSERT_TRUE(waitUntil(codeDialogShown, 20000)) << "no code dialog at the second login";
    EXPECT_EQ(codeField()->property("text").toString(), QString());
    ASSERT_NO_FATAL_FAILURE(enterCode(QStringLiteral("482913")));
    EXPECT_TRUE(waitUntil([&] { return selectionLists(1); }, 20000));
}

TEST_F(ClientWorldTest, LogoutReturnsToTheCharacterList)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // The logout key: the server confirms the end, and the player is back in the list without a message.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("session ended: logged out"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);
    EXPECT_EQ(client->getDisconnectReactionController()->getConnectionDialog()->getQmlItem(), nullptr);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
}

// The world's scripted fight reaches the hunting figures: with automatic loot tracking on, the first kill asks the
// world for its market prices once, and after the logout the character's impact section holds the largest hit.
TEST_F(ClientWorldTest, TheScriptedFightAsksForMarketPricesOnceAndTheLargestHitIsStored)
{
    const QJsonObject description = builtInWorldForWindow();
    int largestHit = 0;
    int lastHitAfter = 0;
    for (const QJsonValue value : description.value("events").toArray()) {
        const QJsonObject event = value.toObject();
        if (event.value("do").toString() == "impact" && event.value("kind").toString() == "damageDealt") {
            largestHit = std::max(largestHit, event.value("value").toInt());
            lastHitAfter = std::max(lastHitAfter, event.value("after").toInt());
        }
    }
    ASSERT_GT(largestHit, 0) << "the world scripts hits";
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto tracking = std::dynamic_pointer_cast<cyclopedia::TItemTrackingStorage>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getItemTrackingStorage());
    ASSERT_NE(tracking, nullptr);
    tracking->setAutoTrackThreshold(1);

    // The fight runs until every hit has come and a kill has asked for the prices.
    ASSERT_TRUE(waitUntil(
        [&] {
            return worldLog.contains(QStringLiteral("impact %1 of kind 1").arg(largestHit))
                && worldLog.contains(QStringLiteral("market statistics"));
        },
        lastHitAfter + 15000))
        << worldLogText();
    const auto prices = client->getItemPriceStorage();
    EXPECT_TRUE(waitUntil([&] { return prices->hasMarketPrices(); }, 5000));
    // A later kill finds the prices and asks no more.
    const int kills = worldLog.filter(QStringLiteral("kill ")).size();
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("kill ")).size() > kills; }, 15000))
        << worldLogText();

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.count(QStringLiteral("market statistics")), 1) << worldLogText();
    QDirIterator files(QDir(bench.installation.basePath()).filePath("characterdata"), { "impactanalyser.json" },
        QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "the character's impact section was written";
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object().value("maxDamageImpact").toInt(), largestHit);
}

TEST_F(ClientWorldTest, ALostWorldShowsTheLossAndThePlayerComesBackThroughTheCharacterList)
{
    QJsonObject description = builtInWorldForWindow();
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // The player changed an option while playing.
    const bool shownBefore = bench.clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled);
    bench.clientOptions->setBoolOption(config::EClientOption::StatusBarEnabled, !shownBefore);

    // The world goes away under the player: the client says so over the start screen.
    description.insert("ports",
        QJsonObject { { "login", world->loginUrl().port() }, { "protected", world->gameUrl(true).port() },
            { "unprotected", world->gameUrl(false).port() } });
    world.reset();
    gamewindow::TMessageDialogController* lost = client->getDisconnectReactionController()->getConnectionDialog();
    ASSERT_TRUE(waitUntil([&] { return lost->getQmlItem() && lost->getQmlItem()->isVisible(); }, 20000));
    EXPECT_EQ(lost->getQmlItem()->property("caption").toString(), qtTrId("connection_lost_caption"));
    EXPECT_TRUE(isOnStartScreen());
    EXPECT_TRUE(waitUntil([&] { return client->getCurrentGameSession() == nullptr; }, 5000));
    EXPECT_FALSE(selectionLists(2));

    // The world returns; the message's button leads to the character list and Enter into the world again.
    ASSERT_NO_FATAL_FAILURE(startWorld(description));
    ASSERT_NO_FATAL_FAILURE(clickItem(drawnItemNamed(lost->getQmlItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return lost->getQmlItem() == nullptr; }, 5000));
    // The log holds both worlds' lines: the second login is the returned world's.
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    EXPECT_EQ(bench.clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled), !shownBefore);
}

TEST_F(ClientWorldTest, ClicksOnTheMapLookAtTheClickedFieldAtEverySizeAndScaleAndAPlainClickWalksThere)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* pane = client->getGameWindowController()->mapWindowPane();
    ASSERT_NE(pane, nullptr);

    // Window sizes, map heights and antialiasing modes (the retro mode draws at a whole multiple and scales down).
    struct TViewCase {
        QSize window;
        int mapHeight;
        int antialiasing;
    };
    const std::vector<TViewCase> views { { { 1280, 800 }, 352, 2 }, { { 1600, 1000 }, 704, 0 },
        { { 1000, 700 }, 300, 1 }, { { 1400, 900 }, 500, 2 } };
    // Grass, the pile of things, a wall and grass far off on the other side: offsets from the player's field and
    // the field each one is.
    struct TFieldCase {
        int dx;
        int dy;
        const char* field;
    };
    const std::vector<TFieldCase> fields { { -3, 0, "(999,999,7)" }, { 0, 2, "(1002,1001,7)" },
        { -2, -2, "(1000,997,7)" }, { -5, 3, "(997,1002,7)" }, { 3, 3, "(1005,1002,7)" } };
    std::set<double> scales;
    for (const TViewCase& view : views) {
        window->resize(view.window);
        bench.placeholder->setSize(view.window);
        bench.clientOptions->setIntOption(config::EClientOption::AntialiasingMode, view.antialiasing);
        bench.clientOptions->setIntOption(config::EClientOption::MapWindowHeight, view.mapHeight);
        QTest::qWait(300);
        ASSERT_NO_FATAL_FAILURE(measureMap());
        const double scale = pane->property("mapWindowScaleFactor").toDouble();
        scales.insert(scale);
        EXPECT_NEAR(mapArea.height(), 352 * scale, 1.0);
        for (const TFieldCase& field : fields) {
            const QString look = QStringLiteral("look at %1").arg(QLatin1String(field.field));
            const auto looked = [&] {
                return std::count_if(
                    worldLog.begin(), worldLog.end(), [&](const QString& line) { return line.startsWith(look); });
            };
            const auto before = looked();
            QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, fieldArea(field.dx, field.dy).center());
            EXPECT_TRUE(waitUntil([&] { return looked() == before + 1; }, 5000))
                << "shift+click at " << field.dx << "," << field.dy << " with the map at " << scale << " in "
                << view.window.width() << "x" << view.window.height() << "\n"
                << worldLogText();
        }
    }
    EXPECT_GE(scales.size(), 3u) << "the map was drawn at several scales";

    // A plain left click on free grass walks there with the default mouse settings.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-3, 0).center());
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::any_of(
                worldLog.begin(), worldLog.end(), [](const QString& line) { return line.startsWith("path "); });
        },
        5000))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return viewport->getCenterField() == worldmap::TWorldMapCoordinate(999, 999, 7); }, 10000));
}

TEST_F(ClientWorldTest, ArrowKeysWalkThePlayerAndABlockedFieldSnapsHimBack)
{
    // A stone the server keeps walkers off, which the client's appearances let them onto: only the server's snap
    // back stops the player there.
    QJsonObject description = builtInWorldForWindow();
    QJsonArray fields = description.value("fields").toArray();
    fields.append(QJsonObject {
        { "at", worldPosition(1004, 999, 7) }, { "things", QJsonArray { QJsonObject { { "id", 103 } } } } });
    description.insert("fields", fields);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // A held arrow key walks on after the keyboard delay. On a loaded machine the test's release can come that late
    // after its press, so the delay is set far beyond it: each click is then exactly one step.
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NE(viewport, nullptr);
    const auto centreIs = [&](int x, int y) {
        const auto centre = viewport->getCenterField();
        return centre.x == x && centre.y == y && centre.z == 7;
    };
    ASSERT_TRUE(waitUntil([&] { return centreIs(1002, 999); }, 10000));
    const std::set<QRgb> grass
        = colours(appearances::EAppearanceKind::OBJECT, 100, appearances::EFrameGroup::OBJECT_INITIAL);

    // Each arrow key is one step the server is asked for and answers; the second runs into the stone.
    struct TStepCase {
        const char* logged;
        int xAfter;
    };
    const std::vector<TStepCase> steps { { "move (1002,999,7) -> (1003,999,7)", 1003 },
        { "snap back at (1003,999,7), (1004,999,7) is blocked", 1003 } };
    for (const TStepCase& step : steps) {
        const int stepsAsked = worldLog.count("step east");
        QTest::keyClick(window, Qt::Key_Right);
        ASSERT_TRUE(waitUntil([&] { return worldLog.contains(step.logged); }, 10000)) << step.logged << "\n"
                                                                                      << worldLogText();
        EXPECT_EQ(worldLog.count("step east"), stepsAsked + 1) << step.logged;
        // The view follows the player to his field, where his outfit covers the grass.
        const QRect centreField = fieldArea(0, 0);
        EXPECT_TRUE(waitUntil(
            [&] {
                return centreIs(step.xAfter, 999)
                    && pixelsIn(window->grabWindow(), centreField, grass)
                    < centreField.width() * centreField.height() / 4;
            },
            5000))
            << step.logged;
        QTest::qWait(300);
    }
    EXPECT_FALSE(worldLog.contains("move (1003,999,7) -> (1004,999,7)")) << worldLogText();
    EXPECT_TRUE(centreIs(1003, 999));
}

// The chat window in the world: a typed line comes back from the world into the local chat, talking to Orla Fenwick
// opens the NPC tab with her greeting and a keyword brings her answer, the world's private message arrives, and the
// channel list opens the world's Trade channel, where a typed line comes back too.
TEST_F(ClientWorldTest, ThePlayerTalksReceivesAPrivateMessageAndWritesInAChannel)
{
    // Orla stands within hearing of the player's start.
    const QJsonObject description = builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto chat = client->getChatController();
    ASSERT_TRUE(chat);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    const auto viewShows = [&](gamewindow::TChatChannelController& view, const QString& text) {
        for (int row = 0; row < view.rowCount(); ++row)
            if (view.index(row).data(gamewindow::TChatChannelController::ChatTextRole).toString().contains(text))
                return true;
        return false;
    };
    const auto typeLine = [&](const QString& text) {
        clickItem(input);
        typeText(text);
        QTest::keyClick(window, Qt::Key_Return);
    };

    ASSERT_NO_FATAL_FAILURE(typeLine(QStringLiteral("hello lanternfall")));
    ASSERT_TRUE(
        waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("hello lanternfall")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("talk 1: hello lanternfall")) << worldLogText();
    // The line also shows as a speech bubble over the player.
    EXPECT_GT(client->getCurrentGameSession()->getTextStorage()->getNumberOfSpeechBubbles(), 0);
    EXPECT_TRUE(input->property("text").toString().isEmpty());

    // "Talk" in Orla's menu opens the NPC tab with her greeting; a click on her keyword's link brings her answer.
    const auto session = client->getCurrentGameSession();
    ASSERT_NE(creatureNamed(QStringLiteral("Orla Fenwick")), 0u);
    // Channels opened in the first two seconds of a session stay behind the current tab; a player talks later.
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
    ASSERT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Well met")); }, 10000))
        << chat->getPrimaryView().getChannelName().toStdString() << "\n"
        << worldLogText();
    EXPECT_TRUE(viewShows(chat->getPrimaryView(), QStringLiteral("<a href=\"traveller\"")));
    std::optional<QPoint> keyword;
    ASSERT_TRUE(waitUntil([&] { return (keyword = shownChatLink(QStringLiteral("traveller"))).has_value(); }, 5000))
        << "the keyword's link is shown";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, *keyword);
    ASSERT_TRUE(
        waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Few come this way")); }, 10000))
        << worldLogText();

    // The world's private message, six seconds after the login.
    const auto storage = session->getChatChannelStorage();
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& identifier : storage->getAllChatChannelIdentifiers()) {
                const auto channel = storage->findChatChannel(identifier);
                for (auto id = channel->getFirstEntryID(); id < channel->getAfterLastEntryID(); ++id)
                    if (channel->getEntry(id).text.contains(QStringLiteral("Anyone selling lamp oil")))
                        return true;
            }
            return false;
        },
        20000))
        << worldLogText();

    // The channel list offers the world's channels; Trade opens as the current tab.
    ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatOpenChannelListButton"))));
    auto& dialog = chat->getOpenChannelDialog();
    ASSERT_TRUE(waitUntil([&] { return dialog.getQmlItem() && dialog.getChannelNames().contains("Trade"); }, 10000))
        << worldLogText();
    std::map<QString, QQuickItem*> channels;
    collectShownTexts(findShownItem(window->contentItem(), QStringLiteral("openChatChannelTable")), channels);
    ASSERT_EQ(channels.count(QStringLiteral("Trade")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(channels.at(QStringLiteral("Trade"))));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(findShownItem(window->contentItem(), QStringLiteral("openChatChannelOpenButton"))));
    ASSERT_TRUE(waitUntil([&] { return chat->getPrimaryView().getChannelName() == QStringLiteral("Trade"); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(typeLine(QStringLiteral("selling rope")));
    ASSERT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("selling rope")); }, 10000))
        << worldLogText();

    // The chat area shows the lines it holds.
    QQuickItem* chatArea = gameWindow->findChild<QQuickItem*>(QStringLiteral("chat"));
    ASSERT_NE(chatArea, nullptr);
    QTest::qWait(200);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), chatArea), 200);
}

// Right after a line was sent, Up in the empty chat line brings it back, and the empty line says so; once the line is
// empty again by Down, the hint is gone and Up walks the player north.
TEST_F(ClientWorldTest, TheEmptyChatLineSaysWhenUpBringsBackTheSentLineAndOtherwiseUpWalks)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    const QString hint = qtTrId("chat_input_up_recalls_hint");
    ASSERT_NE(hint, QStringLiteral("chat_input_up_recalls_hint"));
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    EXPECT_TRUE(input->property("placeholderText").toString().isEmpty()) << "before anything is sent, Up walks";
    typeText(QStringLiteral("lamps at dusk"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("talk 1: lamps at dusk"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return input->property("text").toString().isEmpty(); }, 5000));
    EXPECT_EQ(input->property("placeholderText").toString(), hint);

    const int northSteps = worldLog.count("step north");
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return input->property("text").toString() == "lamps at dusk"; }, 5000));
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(waitUntil([&] { return input->property("text").toString().isEmpty(); }, 5000));
    EXPECT_TRUE(input->property("placeholderText").toString().isEmpty()) << "the hint goes with the recall";
    EXPECT_EQ(worldLog.count("step north"), northSteps) << "no step while Up and Down browsed the lines";

    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return worldLog.count("step north") == northSteps + 1; }, 10000)) << worldLogText();
    EXPECT_TRUE(input->property("text").toString().isEmpty());
    QTest::qWait(200);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("chat-up.png")));
}

} // namespace
} // namespace quarn::client::tests

namespace quarn::client::tests {
namespace {

// The names of a battle list's rows in the order it shows them.
QStringList battleListNames(const gamewindow::TBattleListController& list)
{
    QStringList names;
    const auto& rows = list.proxy();
    for (int row = 0; row < rows.rowCount(); ++row)
        names << rows.index(row, 0).data(gamewindow::TBattleListDataModel::CreatureNameRole).toString();
    return names;
}

// The frame colours of the named creature's row, empty when the list does not show it.
QStringList battleListFrames(const gamewindow::TBattleListController& list, const QString& name)
{
    const auto& rows = list.proxy();
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.index(row, 0).data(gamewindow::TBattleListDataModel::CreatureNameRole).toString() == name)
            return rows.index(row, 0)
                .data(gamewindow::TBattleListDataModel::FrameColorsOuterToInnerRole)
                .toStringList();
    return {};
}

} // namespace

// A key bound to asking for the outfits opens the outfit dialog with what the world offers; a click picks the second
// outfit, which the preview shows, and another its head colour; the choice becomes a preset, and Return dresses the
// player in it on the map.
TEST_F(ClientWorldTest, TheOutfitDialogOpensFromTheWorldAndThePlayerWearsTheChosenOutfit)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey asks the world for the outfits: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("RequestOutfitsFromServer"), QKeySequence("Ctrl+Shift+U")));
    const auto dialog = client->getSelectOutfitDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("outfits requested 0")) << worldLogText();
    EXPECT_EQ(dialog->outfits().rowCount(), 3);
    EXPECT_EQ(dialog->mounts().rowCount(), 1);
    // Owned first by id, then the store's; the synthetic human and demon lord have a colour layer, the rat none.
    const auto row = [&](int index, int role) { return dialog->outfits().index(index, 0).data(role); };
    using gamewindow::TCustomiseCharacterModel;
    EXPECT_EQ(row(0, TCustomiseCharacterModel::OutfitIDRole).toInt(), 35);
    EXPECT_EQ(row(2, TCustomiseCharacterModel::OutfitIDRole).toInt(), 21);
    EXPECT_TRUE(row(0, TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    EXPECT_TRUE(row(1, TCustomiseCharacterModel::CanBeColorizedRole).toBool());
    EXPECT_FALSE(row(2, TCustomiseCharacterModel::CanBeColorizedRole).toBool());

    // The preview draws the worn outfit on its floor.
    QQuickItem* preview = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogPreview")).value(0);
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    const std::set<QRgb> floor { qRgb(0x3a, 0x32, 0x26) };
    const int previewPixels = previewArea.width() * previewArea.height();
    QImage worn;
    ASSERT_TRUE(waitUntil(
        [&] {
            worn = window->grabWindow().copy(previewArea);
            return pixelsIn(worn, worn.rect(), floor) < previewPixels * 3 / 4;
        },
        10000))
        << "the preview shows an outfit on its floor";

    // The second outfit the world offers; the preview shows it in place of the worn one.
    QQuickItem* chosenRow = nullptr;
    for (QQuickItem* row : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogRow")))
        for (QQuickItem* child : row->childItems())
            if (child->property("text").toString() == "Ember Warden")
                chosenRow = row;
    ASSERT_NE(chosenRow, nullptr) << "the outfit list shows the offered outfits";
    ASSERT_NO_FATAL_FAILURE(clickItem(chosenRow));
    EXPECT_TRUE(waitUntil([&] { return window->grabWindow().copy(previewArea) != worn; }, 10000))
        << "the preview changes to the chosen outfit";

    // The head takes the sixth colour of the table. (The flat installation's colour layers carry no part's mask, so
    // the preview's picture does not change with the colour here; the next step picks colours with the pictures.)
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart0")).value(0)));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour5")).value(0)));
    auto* current = dialog->getQmlItem()->property("current").value<qmlcomponents::TOutfitPresetQmlType*>();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getOutfitColor()->getHeadColorIndex(), 5);
    // The four part buttons name their parts, whole; the one named "Legs" colours the legs.
    const QStringList parts { "Head", "Torso", "Legs", "Detail" };
    for (int part = 0; part < parts.size(); ++part) {
        QQuickItem* button
            = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart%1").arg(part))
                  .value(0);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->property("text").toString(), parts.at(part));
        QQuickItem* caption = button->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->property("truncated").toBool()) << parts.at(part).toStdString();
    }
    // The world's legs colour (30) comes back after the try with the next one.
    const uint8_t worldLegs = current->getOutfitColor()->getLegsColorIndex();
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart2")).value(0)));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour%1").arg(worldLegs + 1))
                      .value(0)));
    EXPECT_EQ(current->getOutfitColor()->getLegsColorIndex(), worldLegs + 1);
    EXPECT_EQ(current->getOutfitColor()->getHeadColorIndex(), 5);
    ASSERT_NO_FATAL_FAILURE(clickItem(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColour%1").arg(worldLegs)).value(0)));
    EXPECT_EQ(current->getOutfitColor()->getLegsColorIndex(), worldLegs);
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart0")).value(0)));

    // Saved as a new preset of the character.
    ASSERT_NO_FATAL_FAILURE(
        clickTab(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogTabs")).value(0), 2));
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitPresetNew")).value(0)));
    const auto storage = client->getCurrentGameSession()->getOutfitDialogStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_TRUE(waitUntil([&] { return storage->customiseCharacterPresets.size() == 1; }, 5000));
    EXPECT_EQ(storage->customiseCharacterPresets[0].value("outfit").toObject().value("id").toInt(), 35);
    EXPECT_EQ(storage->customiseCharacterPresets[0]
                  .value("outfit")
                  .toObject()
                  .value("color")
                  .toObject()
                  .value("head")
                  .toInt(),
        5);
    EXPECT_EQ(dialog->presets().rowCount(), 1);

    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.join('\n').contains("set outfit 35 colours 5 20 30 40"); }, 10000))
        << worldLogText();
    EXPECT_EQ(dialog->getQmlItem(), nullptr) << "confirming closes the dialog";
    // The world dresses the player: the map's centre field shows the new outfit.
    const auto wearsWarden = [&] {
        const auto session = client->getCurrentGameSession();
        const auto player = session ? session->getPlayerCreature().lock() : nullptr;
        return player && player->getOutfitInstance() && player->getOutfitInstance()->getAppearanceType().id == 35;
    };
    ASSERT_TRUE(waitUntil(wearsWarden, 10000)) << worldLogText();
    const std::set<QRgb> warden
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    EXPECT_TRUE(waitUntil([&] { return pixelsIn(window->grabWindow(), fieldArea(0, 0), warden) > 20; }, 10000))
        << "the map shows the player in the chosen outfit";

    // The preset stays in the character's configuration after the session.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    QDirIterator files(QDir(bench.installation.basePath()).filePath("characterdata"), { "outfitdialog.json" },
        QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "the character's outfit presets were written";
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray presets
        = QJsonDocument::fromJson(file.readAll()).object().value("customiseCharacterPresets").toArray();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].toObject().value("outfit").toObject().value("id").toInt(), 35);
}

// With the pictures a player sees, the outfit dialog's preview shows the colours the player picks: each of the four
// parts, picked by its button and a click on the colour table, turns its part of the worn figure that colour.
TEST_F(ClientWorldTest, TheOutfitDialogsPreviewShowsEachChosenColour)
{
    picturedAssets = true;
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("RequestOutfitsFromServer"), QKeySequence("Ctrl+Shift+U")));
    const auto dialog = client->getSelectOutfitDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    QQuickItem* preview = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("outfitDialogPreview")).value(0);
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    const auto previewPixelsIn = [&](int colourIndex) {
        const QImage shown = window->grabWindow();
        return pixelsIn(shown, previewArea, { appearances::getOutfitColor(colourIndex).rgb() });
    };

    // Vivid colours that the worn outfit (the world's 10, 20, 30, 40) does not show: orange, green, blue, violet.
    struct TPick {
        int part;
        int colourIndex;
        // The fewest pixels of the part at the preview's size: the boots and belt are small.
        int pixels;
    };
    for (const TPick pick : { TPick { 0, 79, 40 }, TPick { 1, 84, 100 }, TPick { 2, 89, 40 }, TPick { 3, 92, 15 } }) {
        SCOPED_TRACE(testing::Message() << "part " << pick.part << " colour " << pick.colourIndex);
        EXPECT_LT(previewPixelsIn(pick.colourIndex), 3) << "not shown before it is picked";
        ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(
            dialog->getQmlItem(), QStringLiteral("outfitDialogColourPart") + QString::number(pick.part))
                                              .value(0)));
        ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(
            dialog->getQmlItem(), QStringLiteral("outfitDialogColour") + QString::number(pick.colourIndex))
                                              .value(0)));
        EXPECT_TRUE(waitUntil([&] { return previewPixelsIn(pick.colourIndex) >= pick.pixels; }, 10000))
            << previewPixelsIn(pick.colourIndex) << " pixels";
    }
    window->grabWindow()
        .copy(previewArea)
        .save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("outfit-dialog-preview-colours.png")));
}

// The stack of 37 coins two fields south of the player is dragged one field east: with Ctrl on the drop the amount
// dialog asks, Return moves the whole stack, and the field's context menu inspects it as the world describes it.
TEST_F(ClientWorldTest, ADraggedStackAsksForTheAmountAndItsInspectionShowsTheWorldsLines)
{
    // Bertram roams next to the stack, and his outfit would cover it: he stands still further west.
    const QJsonObject description = builtInWorldForWindow(
        { { "Bertram Quillsby", QJsonObject { { "start", worldPosition(1000, 1003, 7) }, { "roam", 0 } } } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The stack's field is drawn unlike the empty field east of it. Pictures are compared with themselves, not
    // with sprite colours: the torches' light tints the fields around them.
    const auto fieldPicture = [&](int dx, int dy) { return window->grabWindow().copy(fieldArea(dx, dy)); };
    const auto mostlyUnlike = [](const QImage& a, const QImage& b) {
        int unlike = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                unlike += a.pixel(x, y) != b.pixel(x, y);
        return unlike > a.width() * a.height() * 3 / 4;
    };
    QImage stack;
    QImage east;
    ASSERT_TRUE(waitUntil(
        [&] {
            stack = fieldPicture(0, 2);
            east = fieldPicture(1, 2);
            return !stack.isNull() && mostlyUnlike(stack, east);
        },
        10000))
        << "the stack is drawn before it is dragged";
    const auto storage = client->getCurrentGameSession()->getWorldMapStorage();
    ASSERT_NE(storage, nullptr);
    const auto holdsCoins = [&](int x) {
        const auto field = storage->getField(worldmap::TWorldMapCoordinate(x, 1001, 7));
        return field
            && std::any_of(field->getAppearanceInstances().begin(), field->getAppearanceInstances().end(),
                [](const auto& instance) { return instance->getAppearanceType().id == 3031; });
    };
    ASSERT_TRUE(holdsCoins(1002));
    ASSERT_FALSE(holdsCoins(1003));

    const QPoint from = fieldArea(0, 2).center();
    const QPoint to = fieldArea(1, 2).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ControlModifier, to);
    const auto amount = client->getSelectObjectAmountDialogController();
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->getQmlItem() && amount->getQmlItem()->isVisible(); }, 5000))
        << worldLogText();
    EXPECT_EQ(amount->maxAmount(), 37u);
    QTest::keyClick(window, Qt::Key_Return);
    const QString moved = QStringLiteral("move 3031 from (1002,1001,7) to (1003,1001,7), 37");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(moved); }, 5000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("move 3031")).size(), 1) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return holdsCoins(1003) && !holdsCoins(1002); }, 5000))
        << "the client follows the move";
    EXPECT_TRUE(waitUntil(
        [&] { return mostlyUnlike(fieldPicture(1, 2), east) && mostlyUnlike(fieldPicture(0, 2), stack); }, 5000))
        << "both fields are drawn anew";

    // The context menu's inspect entry of the new field.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, to);
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_inspect_object")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("inspect 3031 at (1003,1001,7)")); }, 5000))
        << worldLogText();
    const auto inspection = client->getInspectObjectDialogController();
    ASSERT_NE(inspection, nullptr);
    QQuickItem* entry = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            entry = inspection->getQmlItem()
                ? dialogtest::findItems(inspection->getQmlItem(), QStringLiteral("inspectObjectEntry")).value(0)
                : nullptr;
            return entry && entry->isVisible();
        },
        5000));
    QQuickItem* name = dialogtest::findItems(entry, QStringLiteral("inspectObjectName")).value(0);
    QQuickItem* lines = dialogtest::findItems(entry, QStringLiteral("inspectObjectInformation")).value(0);
    ASSERT_TRUE(name && lines);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("gold coin"));
    const QString information = lines->property("text").toString();
    for (const char* shown : { "Minted in:", "Lanternfall", "Weight:", "0.10 oz each" })
        EXPECT_TRUE(information.contains(QLatin1String(shown))) << shown << " in " << information.toStdString();

    // Drawn: the coins in the entry's picture and the lines' glyphs.
    QQuickItem* picture = entry->childItems().value(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), picture) > 100; }, 5000))
        << "the entry shows the inspected stack";
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), lines), 50) << "the world's lines are drawn";
}

// The striker beside the start is used on something: a plain click on it starts the target selection, and a click
// on the lit torch two fields east of it sends the use of the one on the other.
TEST_F(ClientWorldTest, AClickedStrikerPicksItsTargetAndIsUsedOnIt)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto targets = client->getGameWindowController()->getTargetSelectionController();
    ASSERT_NE(targets, nullptr);
    ASSERT_FALSE(targets->isSelecting());

    // The striker lies at (1001, 1000, 7), one field left of and below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-1, 1).center());
    ASSERT_TRUE(waitUntil([&] { return targets->isSelecting(); }, 5000)) << worldLogText();
    // The lit torch at (1004, 1000, 7).
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 1).center());
    const QString used = QStringLiteral("use 3462 at (1001,1000,7) with 2920 at (1004,1000,7)");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(used); }, 5000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !targets->isSelecting(); }, 5000));
    EXPECT_EQ(worldLog.filter(QStringLiteral("use 3462")).size(), 1) << worldLogText();
}

// The slot items of a container window by their slot number on the shown page.
std::map<int, QQuickItem*> containerSlots(QQuickItem* container)
{
    std::map<int, QQuickItem*> slotItems;
    for (QQuickItem* area : dialogtest::findItems(container, QStringLiteral("containerSlotDropArea")))
        slotItems[area->parentItem()->property("slotId").toInt()] = area->parentItem();
    return slotItems;
}

// The shown container window with this caption, or none.
QQuickItem* shownContainerWindow(QQuickItem* root, const QString& caption)
{
    for (QQuickItem* open : dialogtest::findItems(root, QStringLiteral("containerWindow"))) {
        QObject* controller = open->property("widgetController").value<QObject*>();
        if (open->isVisible() && controller && controller->property("caption").toString() == caption)
            return open;
    }
    return nullptr;
}

void ClientWorldTest::useOnField(int dx, int dy)
{
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(dx, dy).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_use")));
}

// The weathered chest south-west of the start opens in a window beside the inventory panel; both draw their objects
// in their sprites' colours. The torch dragged from the chest onto the backpack's slot goes into the backpack, and
// the window's close button closes the chest at the world.
TEST_F(ClientWorldTest, TheChestOpensInAWindowAndATorchDraggedOntoTheBackpackGoesIntoIt)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The chest lies at (998, 1002, 7), four fields left of the player and three below; its context menu opens it.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-4, 3).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    QString opened;
    ASSERT_TRUE(waitUntil(
        [&] {
            opened = worldLog.filter(QStringLiteral("open weathered chest at (998,1002,7) as container ")).value(0);
            return !opened.isEmpty();
        },
        10000))
        << worldLogText();
    const QString containerId = opened.section(' ', -1);
    QQuickItem* chest = nullptr;
    const auto typesIn = [&](QQuickItem* container) {
        std::vector<int> types;
        for (const auto& [slot, item] : containerSlots(container))
            types.push_back(item->property("typeID").toInt());
        return types;
    };
    const std::vector<int> chestContents { 3031, 2921, 3506, 0, 0, 0, 0, 0 };
    ASSERT_TRUE(waitUntil(
        [&] {
            chest = findShownItem(window->contentItem(), QStringLiteral("containerWindow"));
            return chest && typesIn(chest) == chestContents;
        },
        10000));
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    ASSERT_TRUE(waitUntil([&] { return backpackSlot->property("typeID").toInt() == 2854; }, 5000));

    // Drawn: the middle of each object's slot in its sprites' colours. A sprite from a PNG sheet is half transparent,
    // blended over what lies below it: the slot's own picture, which an empty slot shows, or the picture under an
    // object of some value, which shows at the slot's edge.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const auto middle = [](QQuickItem* item) {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(area.center() - QPointF(area.width() / 6, area.height() / 6), area.size() / 3).toRect();
    };
    const auto slotItems = containerSlots(chest);
    const QRgb emptySlot = shown.pixel(middle(slotItems.at(5)).center());
    const auto showsObject = [&](QQuickItem* slot, uint16_t typeId) {
        const QRgb edge = shown.pixel(slot->mapToScene(QPointF(0, 0)).toPoint());
        std::set<QRgb> drawn;
        for (const auto& sprite : client->getAppearancesManager()
                                      ->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)
                                      .getFrameGroupSpriteInfo(appearances::EFrameGroup::OBJECT_INITIAL)
                                      .sprites) {
            if (!sprite)
                continue;
            drawn.insert(syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, true) | 0xff000000u);
            const QRgb translucent = syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, false);
            const double alpha = qAlpha(translucent) / 255.0;
            for (const QRgb under : { emptySlot, edge }) {
                const auto blend
                    = [&](int over, int below) { return static_cast<int>(over * alpha + below * (1 - alpha) + 0.5); };
                drawn.insert(qRgb(blend(qRed(translucent), qRed(under)), blend(qGreen(translucent), qGreen(under)),
                    blend(qBlue(translucent), qBlue(under))));
            }
        }
        const QRect area = middle(slot);
        return pixelsIn(shown, area, drawn) > area.width() * area.height() / 2;
    };
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(showsObject(slotItems.at(slot), static_cast<uint16_t>(chestContents[slot])))
            << "chest slot " << slot;
    EXPECT_TRUE(showsObject(backpackSlot, 2854)) << "the backpack on the inventory panel";

    // The torch, dragged onto the backpack's slot.
    const QPoint from = middle(slotItems.at(1)).center();
    const QPoint to = middle(backpackSlot).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QStringList moves = worldLog.filter(QStringLiteral("move 2921 from "));
            return moves.size() == 1 && moves.first().endsWith(QStringLiteral(" to (65535,3,0), 1"));
        },
        5000))
        << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return typesIn(chest) == std::vector<int> { 3031, 3506, 0, 0, 0, 0, 0, 0 };
        },
        5000))
        << "the chest's window follows";
    EXPECT_EQ(worldLog.filter(QStringLiteral("refused")).size(), 0) << worldLogText();

    QQuickItem* close = findShownItem(chest, QStringLiteral("sidebarWidgetCloseButton"));
    ASSERT_NE(close, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("close container ") + containerId); }, 5000))
        << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] { return findShownItem(window->contentItem(), QStringLiteral("containerWindow")) == nullptr; }, 5000));
}

// The backpack opens from its inventory slot and the coin satchel in it from its slot, on its first of four pages
// ("previous" cannot be pressed there). On the second page the stack of ten coins, dragged into the backpack's empty
// slot, is the one the world moves: its slots count over the whole satchel.
TEST_F(ClientWorldTest, AStackDraggedFromTheSatchelsSecondPageIsTheOneThatMoves)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* backpackSlot = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
            return backpackSlot && backpackSlot->property("typeID").toInt() == 2854;
        },
        10000));
    const auto openFrom = [&](QQuickItem* slot, const QString& name) {
        const QPointF centre = slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2));
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window"))) << name.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !worldLog.filter("open " + name + " at ").isEmpty(); }, 10000))
            << worldLogText();
    };
    ASSERT_NO_FATAL_FAILURE(openFrom(backpackSlot, "backpack"));
    QQuickItem* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            backpack = shownContainerWindow(window->contentItem(), "Backpack");
            return backpack && containerSlots(backpack).size() == 8
                && containerSlots(backpack).at(2)->property("typeID").toInt() == 2854;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(openFrom(containerSlots(backpack).at(2), "coin satchel"));
    const QString satchelId = worldLog.filter("open coin satchel at ").value(0).section(' ', -1);
    QQuickItem* satchel = nullptr;
    QQuickItem* pageText = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            satchel = shownContainerWindow(window->contentItem(), "Coin Satchel");
            pageText = satchel ? findShownItem(satchel, QStringLiteral("containerPageText")) : nullptr;
            return pageText && pageText->property("text").toString() == "Page 1 of 4";
        },
        10000))
        << (pageText ? pageText->property("text").toString().toStdString() : std::string("no page text"));
    QQuickItem* previous = findShownItem(satchel, QStringLiteral("containerPreviousPageButton"));
    QQuickItem* next = findShownItem(satchel, QStringLiteral("containerNextPageButton"));
    ASSERT_TRUE(previous && next);
    EXPECT_FALSE(previous->isEnabled()) << "no page before the first";
    EXPECT_TRUE(next->isEnabled());

    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("seek in container " + satchelId + " from 8"); }, 10000))
        << worldLogText();
    const auto countIn = [](QQuickItem* slot) { return slot->property("cumulativeCount").toInt(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            return pageText->property("text").toString() == "Page 2 of 4"
                && countIn(containerSlots(satchel).at(1)) == 10;
        },
        10000));
    EXPECT_TRUE(previous->isEnabled());
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("satchel-page-2-world.png")));

    // The page's second slot holds the stack of ten; it goes into the backpack's first empty slot.
    const auto centreOf
        = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    const QPoint from = centreOf(containerSlots(satchel).at(1));
    const QPoint to = centreOf(containerSlots(backpack).at(3));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    // A dragged stack moves whole unless a key asks for an amount.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    const QString backpackId = worldLog.filter("open backpack at ").value(0).section(' ', -1);
    const QString moved = QString("move 3031 from (65535,%1,9) (9) to (65535,%2,3), 10")
                              .arg(64 + satchelId.toInt())
                              .arg(64 + backpackId.toInt());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(moved); }, 5000)) << worldLogText();
    // The world puts the stack first into the backpack; the satchel's page closes up behind it.
    EXPECT_TRUE(waitUntil(
        [&] {
            return containerSlots(backpack).at(0)->property("typeID").toInt() == 3031
                && countIn(containerSlots(backpack).at(0)) == 10 && countIn(containerSlots(satchel).at(1)) == 11;
        },
        5000));
    EXPECT_EQ(worldLog.filter(QStringLiteral("refused")).size(), 0) << worldLogText();
}

// Ctrl+B opens the primary battle list with the creatures around the player; Space attacks the first attackable
// creature in the list's order and Ctrl+Space the one before it; the list moves into a second column.
// The minimap in the world: the fields the player has seen are explored in the tile the sprite resolver is handed,
// and the marker the world places through its cyclopedia map data is kept with the player's markers.
TEST_F(ClientWorldTest, TheExploredFieldsReachTheMinimapAndTheWorldsMarkerIsKept)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(window, Qt::Key_Down);
        QTest::qWait(400);
    }
    const auto markers = client->getMinimapMarkerStorage();
    ASSERT_TRUE(waitUntil([&] { return markers->getMarker({ 1002, 1004, 7 }) != nullptr; }, 10000)) << worldLogText();
    const auto marker = markers->getMarker({ 1002, 1004, 7 });
    EXPECT_EQ(marker->icon, 6);
    EXPECT_EQ(marker->description, QStringLiteral("Lamplighters' hall"));
    EXPECT_TRUE(marker->lastModified.isValid());

    const auto player = client->getCurrentGameSession()->getPlayerCreature().lock();
    ASSERT_NE(player, nullptr);
    const worldmap::TWorldMapCoordinate position = player->getPosition();
    std::shared_ptr<minimap::TMinimapTile> tile;
    int explored = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = client->getMinimapTileManager()->getTile(minimap::TMinimapTile::tileIdOf(position));
            explored = 0;
            for (int dy = -5; tile && dy <= 5; ++dy)
                for (int dx = -7; dx <= 7; ++dx)
                    if (tile->getColor({ position.x + dx, position.y + dy, position.z }) != QColor(0, 0, 0))
                        ++explored;
            return explored > 50;
        },
        10000))
        << explored << " explored fields around the player";

    // The sidebar's minimap panel stands in the first column and shows the world's marker beside the player.
    auto* minimap = dynamic_cast<gamewindow::TMinimapController*>(client->getSidebarPanelsManager()->panel(0));
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(minimap->panelQuickItem(), nullptr);
    EXPECT_TRUE(minimap->panelQuickItem()->isVisible());
    EXPECT_EQ(minimap->panelQuickItem()->parentItem(), client->getSidebarManager()->sidebars().at(0)->upperPane());
    ASSERT_NE(minimap->markerOverlay(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return minimap->markerOverlay()->shownMarker({ 1002, 1004, 7 }) != nullptr; }, 5000));
}

TEST_F(ClientWorldTest, TheBattleListShowsTheCreaturesAroundAndTheAttackKeysFollowItsOrder)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "bramble stoat" }, { "kind", "monster" }, { "outfit", 21 },
        { "start", worldPosition(1004, 1000, 7) } });
    creatures.append(QJsonObject {
        { "name", "ashen newt" }, { "kind", "monster" }, { "outfit", 35 }, { "start", worldPosition(1000, 1001, 7) } });
    description.insert("creatures", creatures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    ASSERT_NE(client->getSidebarWidgetsManager(), nullptr);
    gamewindow::TBattleListControllerStorage* storage = &client->getSidebarWidgetsManager()->battleListStorage();
    // A new character's layout holds the primary battle list; Ctrl+B closes it and opens it again.
    ASSERT_TRUE(waitUntil([&] { return storage->primaryBattleList() != nullptr; }, 10000));
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return storage->primaryBattleList() == nullptr; }, 5000));
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    const QStringList npcs { "Orla Fenwick", "Bertram Quillsby" };
    const QStringList around = npcs + QStringList { "Bramble Stoat", "Ashen Newt" };
    QStringList shown;
    ASSERT_TRUE(waitUntil(
        [&] {
            shown = storage->primaryBattleList() ? battleListNames(*storage->primaryBattleList()) : QStringList();
            return std::all_of(around.begin(), around.end(), [&](const QString& name) { return shown.contains(name); });
        },
        10000))
        << shown.join(", ").toStdString();
    gamewindow::TBattleListController& list = *storage->primaryBattleList();
    ASSERT_NE(list.widgetQuickItem(), nullptr);
    EXPECT_TRUE(list.widgetQuickItem()->isVisible());
    EXPECT_EQ(list.parentSidebarId(), 0);
    // A fresh list opens tall enough to show three rows whole below its toolbar.
    const QQuickItem* rows = list.widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("battleListRows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_GE(rows->height(), 3 * list.widgetQuickItem()->property("rowHeight").toInt());

    // The first monster in the list's order is attacked, then the next one, then the first again (the world logs
    // the names as it keeps them, the list shows them capitalised).
    QStringList monsters;
    for (const QString& name : shown)
        if (!npcs.contains(name))
            monsters << name;
    ASSERT_GE(monsters.size(), 2);
    // Space attacks while the chat is switched off, as its button does.
    ASSERT_NO_FATAL_FAILURE(clickItem(gameWindow->findChild<QQuickItem*>(QStringLiteral("chatModeButton"))));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.join('\n').contains("attack " + monsters[0], Qt::CaseInsensitive); }, 10000))
        << worldLogText();
    const QString targetFrame = creatures::attackTargetMarkColor.name();
    EXPECT_TRUE(waitUntil([&] { return battleListFrames(list, monsters[0]).contains(targetFrame); }, 5000))
        << battleListFrames(list, monsters[0]).join(", ").toStdString();
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.join('\n').contains("attack " + monsters[1], Qt::CaseInsensitive); }, 10000))
        << worldLogText();
    const int attacksBefore = worldLog.filter("attack " + monsters[0], Qt::CaseInsensitive).size();
    QTest::keyClick(window, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.filter("attack " + monsters[0], Qt::CaseInsensitive).size() > attacksBefore; }, 10000))
        << worldLogText();

    // The list's rows show the monsters' outfits.
    QQuickItem* item = list.widgetQuickItem();
    std::set<QRgb> outfits = colours(appearances::EAppearanceKind::OUTFIT, 21, appearances::EFrameGroup::OUTFIT_IDLE);
    const std::set<QRgb> newt
        = colours(appearances::EAppearanceKind::OUTFIT, 35, appearances::EFrameGroup::OUTFIT_IDLE);
    outfits.insert(newt.begin(), newt.end());
    QImage picture;
    QRect listArea;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            listArea
                = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect() & picture.rect();
            return !picture.isNull() && pixelsIn(picture, listArea, outfits) > 0;
        },
        5000))
        << picture.width() << "x" << picture.height() << ", the list at " << listArea.x() << "," << listArea.y();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("battle-list.png")));

    // A second column opens by the right side's "+" button, and the list is dragged into it by its caption bar.
    QQuickItem* rightSide = gameWindow->findChild<QQuickItem*>(QStringLiteral("rightSidebarManager"));
    ASSERT_NE(rightSide, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(rightSide->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"))));
    ASSERT_TRUE(waitUntil(
        [&] { return client->getSidebarManager()->numberOfSidebars(gamewindow::TSidebarManager::rightSide) == 2; },
        5000));
    ASSERT_NO_FATAL_FAILURE(dragWidgetInto(list, 1));
    EXPECT_EQ(list.parentSidebarId(), 1);
}

TEST_F(ClientWorldTest, TheButtonBarTogglesTheBattleListAndTheStoredLayoutComesBackAtTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    gamewindow::TBattleListControllerStorage& lists = client->getSidebarWidgetsManager()->battleListStorage();
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_battleList")); }, 5000));
    // A new character's layout holds the primary battle list: the button closes it and opens it again.
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 5000));
    EXPECT_EQ(lists.primaryBattleList()->parentSidebarId(), 0);
    EXPECT_TRUE(waitUntil([&] { return button->property("checked").toBool(); }, 2000)) << "pressed while open";
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    EXPECT_FALSE(button->property("checked").toBool());

    // The character's stored layout: the list alone in a second column.
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    options->setSidebarWidgetsManagerOptions(
        { { {}, { { 1, config::TSidebarOptions::primaryBattleListInstance } } }, 0 });
    const auto inSecondColumn = [&] {
        return lists.primaryBattleList() && lists.primaryBattleList()->parentSidebarId() == 1
            && client->getSidebarManager()->numberOfSidebars(gamewindow::TSidebarManager::rightSide) == 2;
    };
    ASSERT_TRUE(waitUntil(inSecondColumn, 5000));

    // Logged out and in again, the character finds it there.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(lists.primaryBattleList(), nullptr);
    EXPECT_EQ(client->getSidebarManager()->numberOfSidebars(gamewindow::TSidebarManager::rightSide), 1);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil(inSecondColumn, 10000));

    // The right-hand columns as drawn: the panels on top of the first, the list in the second.
    QImage picture;
    QQuickItem* panel = findShownItem(gameWindow, "buttonBarPanel");
    ASSERT_NE(panel, nullptr);
    QQuickItem* list = lists.primaryBattleList()->widgetQuickItem();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return !picture.isNull() && pixelsOffBackground(picture, panel) > 0
                && pixelsOffBackground(picture, list) > 0;
        },
        5000));
    EXPECT_NE(list->mapToScene(QPointF(0, 0)).x(), panel->mapToScene(QPointF(0, 0)).x()) << "two columns side by side";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sidebars.png")));
}

// The small buttons name what they do: the sidebar's "+" and its minus, the battle list's button bar button in
// both of its states (also right after the click that closed the list, with the pointer still on it) and the greyed
// leaderboard button, which says why it is greyed.
TEST_F(ClientWorldTest, TheSidebarAndButtonBarButtonsNameWhatTheyDoAlsoWhenGreyed)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Each button is hovered afresh: the pointer leaves for the map's corner first, where no tooltip shows.
    const auto hover = [&](QQuickItem* item) {
        QTest::mouseMove(window, QPoint(5, 5));
        waitUntil([&] { return shownToolTipText().isEmpty(); }, 3000);
        return hoverForToolTip(item);
    };
    QQuickItem* rightSide = findShownItem(gameWindow, QStringLiteral("rightSidebarManager"));
    ASSERT_NE(rightSide, nullptr);
    QQuickItem* openColumn = rightSide->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"));
    QQuickItem* closeColumn = rightSide->findChild<QQuickItem*>(QStringLiteral("closeSidebarButton"));
    ASSERT_TRUE(openColumn && closeColumn);
    EXPECT_EQ(hover(openColumn),
        openColumn->isEnabled() ? qtTrId("sidebar_open_column_tooltip")
                                : qtTrId("sidebar_open_column_no_room_tooltip"));
    ASSERT_FALSE(closeColumn->isEnabled()) << "one right-hand column";
    EXPECT_EQ(hover(closeColumn), "No sidebar column to close on this side");

    gamewindow::TBattleListControllerStorage& lists = client->getSidebarWidgetsManager()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    QQuickItem* battleList = findShownItem(gameWindow, QStringLiteral("buttonBarButton_battleList"));
    ASSERT_NE(battleList, nullptr);
    EXPECT_EQ(hover(battleList), "Close Battle List");
    ASSERT_NO_FATAL_FAILURE(clickItem(battleList));
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() == nullptr; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return shownToolTipText() != "Close Battle List"; }, 3000))
        << "the shown tooltip follows the closed list";
    EXPECT_EQ(hover(battleList), "Open Battle List");

    QQuickItem* leaderboard = findShownItem(gameWindow, QStringLiteral("buttonBarButton_leaderboard"));
    ASSERT_NE(leaderboard, nullptr);
    ASSERT_FALSE(leaderboard->isEnabled()) << "no tournament world";
    EXPECT_EQ(hover(leaderboard), "The tournament leaderboard is only available on tournament worlds.");
}

// The player's layout outlives the session: a second right-hand column and a left-hand one opened by their buttons,
// the skills widget and the backpack's window dragged into the second column, the skills widget made taller; after a
// logout and a login (the world opens the carried backpack again) every column, widget and height is where it was.
TEST_F(ClientWorldTest, TheChangedSidebarLayoutWithTheBackpacksWindowComesBackAfterALogoutAndALogin)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto sidebars = client->getSidebarManager();
    const auto widgets = client->getSidebarWidgetsManager();
    const auto containers = client->getContainerStorageController();
    using gamewindow::TSidebarManager;

    // The columns, by the "+" buttons of each side.
    for (const char* side : { "rightSidebarManager", "leftSidebarManager" }) {
        QQuickItem* sideItem = gameWindow->findChild<QQuickItem*>(QString::fromLatin1(side));
        ASSERT_NE(sideItem, nullptr) << side;
        ASSERT_NO_FATAL_FAILURE(clickItem(sideItem->findChild<QQuickItem*>(QStringLiteral("openSidebarButton"))));
    }
    ASSERT_TRUE(waitUntil(
        [&] {
            return sidebars->numberOfSidebars(TSidebarManager::rightSide) == 2
                && sidebars->numberOfSidebars(TSidebarManager::leftSide) == 1;
        },
        5000));

    // The skills widget from the button bar, into the second column by its caption bar.
    QQuickItem* skillsButton = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (skillsButton = findShownItem(gameWindow, "buttonBarButton_skills")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(skillsButton));
    gamewindow::TSidebarWidgetControllerBase* skills = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (skills = widgets->openWidget(config::EWidgetType::SKILLS)); }, 5000));
    if (skills->parentSidebarId() != 1) {
        ASSERT_NO_FATAL_FAILURE(dragWidgetInto(*skills, 1));
    }

    // The backpack's window from the backpack's menu; wherever it opened, it goes to the second column, below the
    // skills.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    ASSERT_TRUE(waitUntil([&] { return backpackSlot->property("typeID").toInt() == 2854; }, 5000));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
        backpackSlot->mapToScene(QPointF(backpackSlot->width() / 2, backpackSlot->height() / 2)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    gamewindow::TContainerController* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto& windows = containers->containerWindows();
            backpack = windows.size() == 1 ? windows.begin()->second.get() : nullptr;
            return backpack && backpack->parentSidebarId() != gamewindow::noSidebarId;
        },
        10000))
        << worldLogText();
    const int backpackId = containers->containerWindows().begin()->first;
    if (backpack->parentSidebarId() != 1) {
        ASSERT_NO_FATAL_FAILURE(dragWidgetInto(*backpack, 1));
    }

    // The skills widget, 30 pixels lower by its handle.
    QQuickItem* handle = skills->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetResizeHandle"));
    ASSERT_NE(handle, nullptr);
    const int heightBefore = skills->maximizedContentHeight();
    // A window placed in a full column keeps the column on it for a second while it takes its height, which moves the
    // widgets above it: the handle is taken once it has come to rest, as a player takes it.
    const auto handleCentre
        = [&] { return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint(); };
    QPoint grip = handleCentre();
    QElapsedTimer resting;
    resting.start();
    ASSERT_TRUE(waitUntil(
        [&] {
            if (handleCentre() != grip) {
                grip = handleCentre();
                resting.restart();
            }
            return resting.elapsed() >= 1100;
        },
        10000));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grip);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(window, grip - QPoint(0, 5 * step));
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grip - QPoint(0, 30));
    const int skillsHeight = skills->maximizedContentHeight();
    EXPECT_LT(skillsHeight, heightBefore);

    // Stored as it changed: the first column with a new character's battle list (open, it is battle list 0, which its
    // own settings mark as the primary one), the second with both, the left one empty.
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    const config::TSidebarOpenWidgets expected { { { { 1, 0 } }, { { 0, 0 }, { 8, backpackId } }, {} }, 1 };
    const auto layoutText = [](const config::TSidebarOpenWidgets& layout) {
        std::string text = std::to_string(layout.leftSidebarCount) + " left:";
        for (const auto& column : layout.sidebars) {
            text += " [";
            for (const auto& entry : column)
                text += " " + std::to_string(entry.first) + "/" + std::to_string(entry.second);
            text += " ]";
        }
        return text;
    };
    ASSERT_TRUE(waitUntil([&] { return options->sidebarWidgetsManagerOptions() == expected; }, 5000))
        << layoutText(options->sidebarWidgetsManagerOptions()) << " stored, not " << layoutText(expected);
    ASSERT_TRUE(waitUntil([&] { return options->skillsWidgetOptions().base.contentHeight == skillsHeight; }, 5000));

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    EXPECT_EQ(sidebars->numberOfSidebars(TSidebarManager::rightSide), 1);
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    EXPECT_TRUE(worldLog.contains(QString("reopen backpack as container %1").arg(backpackId))) << worldLogText();

    // Found where it was, in the order it stood, at the height it had.
    const auto restored = [&] {
        skills = widgets->openWidget(config::EWidgetType::SKILLS);
        const auto& windows = containers->containerWindows();
        const auto found = windows.find(static_cast<container::TContainerID>(backpackId));
        backpack = found == windows.end() ? nullptr : found->second.get();
        return sidebars->numberOfSidebars(TSidebarManager::rightSide) == 2
            && sidebars->numberOfSidebars(TSidebarManager::leftSide) == 1 && skills && backpack
            && skills->parentSidebarId() == 1 && backpack->parentSidebarId() == 1
            && skills->identifier() < backpack->identifier() && windows.size() == 1;
    };
    ASSERT_TRUE(waitUntil(restored, 10000)) << worldLogText();
    EXPECT_EQ(skills->maximizedContentHeight(), skillsHeight);
    EXPECT_EQ(backpack->caption(), "Backpack");
    EXPECT_TRUE(waitUntil([&] { return options->sidebarWidgetsManagerOptions() == expected; }, 5000))
        << "the layout that came about is the one stored";

    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return !picture.isNull() && pixelsOffBackground(picture, skills->widgetQuickItem()) > 0
                && pixelsOffBackground(picture, backpack->widgetQuickItem()) > 0;
        },
        5000));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sidebar-layout-restored.png")));
}

// In a window of 1280 by 720 the battle list, the skills, the VIP list and the spell list, opened from the button bar,
// do not all fit in the one column. After a logout and a login the column shows them from its first widget, the battle
// list with its caption bar, and a sign at its lower end names the first widget out of view; a click on the sign
// brings that widget into view, and the sign goes.
TEST_F(ClientWorldTest, AfterALoginAtTheSmallWindowSizeTheColumnShowsItsFirstWidgetAndNamesTheOneOutOfView)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    window->resize(1280, 720);
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto widgets = client->getSidebarWidgetsManager();
    gamewindow::TBattleListControllerStorage& lists = widgets->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    for (const char* name : { "buttonBarButton_skills", "buttonBarButton_vip", "buttonBarButton_spells" }) {
        QQuickItem* button = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, name)); }, 5000)) << name;
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        QTest::qWait(300);
    }
    ASSERT_TRUE(waitUntil([&] { return widgets->openWidget(config::EWidgetType::SPELL_LIST) != nullptr; }, 5000));
    const auto options = std::dynamic_pointer_cast<config::TSidebarOptions>(
        client->getCurrentGameSession()->getCharacterConfigurationManager()->getSidebarOptions());
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto stored = options->sidebarWidgetsManagerOptions().sidebars;
            return stored.size() == 1 && stored.front().size() == 4;
        },
        5000))
        << "the layout is stored";

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isOnStartScreen() && selectionLists(2); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil(
        [&] { return lists.primaryBattleList() && widgets->openWidget(config::EWidgetType::SPELL_LIST); }, 10000));

    gamewindow::TSidebarController* column = client->getSidebarManager()->sidebars().at(0).get();
    QQuickItem* view = findShownItem(column->sidebarQuickItem(), QStringLiteral("sidebarLowerView"));
    QQuickItem* sign = column->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWaitingWidgetSign"));
    QQuickItem* signCaption
        = column->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWaitingWidgetCaption"));
    ASSERT_TRUE(view && sign && signCaption);
    const auto sceneRect
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    const auto captionBarOf = [](gamewindow::TSidebarWidgetControllerBase* widget) {
        return widget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    };
    QQuickItem* battleListBar = captionBarOf(lists.primaryBattleList());
    ASSERT_NE(battleListBar, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sign->isVisible(); }, 5000)) << "a sign names what is out of view";
    EXPECT_EQ(view->property("contentY").toReal(), 0.0);
    EXPECT_TRUE(sceneRect(view).contains(sceneRect(battleListBar))) << "the battle list's caption bar in view";
    // The widget the sign names lies out of view, or under the sign.
    gamewindow::TSidebarWidgetControllerBase* named = nullptr;
    for (const config::EWidgetType kind :
        { config::EWidgetType::SKILLS, config::EWidgetType::VIP, config::EWidgetType::SPELL_LIST }) {
        gamewindow::TSidebarWidgetControllerBase* widget = widgets->openWidget(kind);
        if (signCaption->property("text").toString().contains(
                widget->widgetQuickItem()->property("caption").toString()))
            named = widget;
    }
    ASSERT_NE(named, nullptr) << signCaption->property("text").toString().toStdString();
    EXPECT_GT(sceneRect(captionBarOf(named)).bottom(), sceneRect(sign).top());
    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return pixelsOffBackground(picture, signCaption) > 20;
        },
        3000))
        << "the sign is drawn: " << sign->isVisible() << " " << signCaption->property("text").toString().toStdString();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath("relogin-small-window.png"));

    ASSERT_NO_FATAL_FAILURE(clickItem(sign));
    EXPECT_TRUE(waitUntil([&] { return sceneRect(view).contains(sceneRect(captionBarOf(named))); }, 5000))
        << "the click shows the named widget; the column scrolled to " << view->property("contentY").toReal();
    EXPECT_TRUE(waitUntil([&] { return !sign->isVisible(); }, 2000));
}

// The client draws its own cursors over the whole window: over the splitter between map and chat it shows its
// vertical resize arrow (hot spot 4, 9), and the default arrow again once the pointer left.
TEST_F(ClientWorldTest, TheSplitterBetweenMapAndChatShowsTheClientsVerticalResizeArrow)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* splitter = gameWindow->findChild<QQuickItem*>(QStringLiteral("mapChatSplitHandle"));
    ASSERT_NE(splitter, nullptr);
    const auto hotSpot = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->hotSpot() : QPoint(-1, -1);
    };
    const QPoint centre = splitter->mapToScene(QPointF(splitter->width() / 2, splitter->height() / 2)).toPoint();
    QTest::mouseMove(window, centre - QPoint(0, 40));
    QTest::mouseMove(window, centre);
    EXPECT_TRUE(waitUntil([&] { return hotSpot() == QPoint(4, 9); }, 5000)) << hotSpot().x() << "," << hotSpot().y();
    QTest::mouseMove(window, centre + QPoint(0, 40));
    EXPECT_TRUE(waitUntil([&] { return hotSpot() == QPoint(0, 0); }, 5000)) << hotSpot().x() << "," << hotSpot().y();
}

TEST_F(ClientWorldTest, TheGameScreenShowsTheCharactersStatusAndADeathAsksHowToGoOn)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "death" }, { "after", 6000 }, { "deathType", 0 }, { "fairFightFactor", 70 } });
    // A spell whose picture the strip holds, cooling with its group while the status shows. The strip is read here:
    // its image provider is registered only once a client has started.
    const QImage spellStrip(QStringLiteral(":/images/spells/spell-icons-20x20.png"));
    ASSERT_FALSE(spellStrip.isNull());
    const int spellPictures = spellStrip.width() / spellStrip.height();
    const game::TSpellInfoStorage spellTable;
    int coolingSpell = -1;
    for (auto spell = spellTable.begin(); spell != spellTable.end() && coolingSpell < 0; ++spell)
        if (spell->iconIndex < spellPictures)
            coolingSpell = spell->enumId;
    ASSERT_GE(coolingSpell, 0);
    events.append(QJsonObject { { "do", "groupCooldown" }, { "after", 4000 }, { "group", 1 }, { "delay", 60000 } });
    events.append(
        QJsonObject { { "do", "spellCooldown" }, { "after", 4000 }, { "spell", coolingSpell }, { "delay", 60000 } });
    // Burning and rooted in a resting area with its bonus; the world's character is hungry from the start.
    events.append(QJsonObject { { "do", "playerStates" }, { "after", 4000 }, { "states", QJsonArray { 1, 19 } } });
    events.append(QJsonObject {
        { "do", "restingArea" }, { "after", 4000 }, { "bonus", true }, { "text", "Rested by the hearth" } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // A fresh character's status bar stands at the top, the cooldown bar shows its nine groups at rest.
    QQuickItem* statusBar = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            statusBar = gameWindow->findChild<QQuickItem*>(QStringLiteral("statusBar"));
            return statusBar && statusBar->isVisible() && statusBar->width() > 0;
        },
        10000));
    EXPECT_EQ(client->getGameWindowController()->getStatusBarController()->dialogAnchor(),
        gamewindow::TStatusBarController::Top);
    QQuickItem* hitpoints = dialogtest::findItems(statusBar, QStringLiteral("statusBarHitpoints")).value(0);
    ASSERT_NE(hitpoints, nullptr);
    EXPECT_TRUE(waitUntil([&] { return hitpoints->property("percent").toDouble() > 0.99; }, 5000))
        << hitpoints->property("percent").toDouble();
    QQuickItem* cooldownBar = client->getGameWindowController()->cooldownBarItem();
    ASSERT_NE(cooldownBar, nullptr);
    QList<QPointer<QQuickItem>> idleIcons;
    for (QQuickItem* icon : dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon")))
        idleIcons << icon;
    EXPECT_EQ(idleIcons.size(), 9);
    // The world's cooldowns reach the bar: the first group and the one spell cool down.
    QList<QQuickItem*> icons;
    EXPECT_TRUE(waitUntil(
        [&] {
            icons = dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon"));
            const auto cooling = std::count_if(icons.begin(), icons.end(),
                [](const QQuickItem* icon) { return icon->property("fraction").toDouble() > 0; });
            return icons.size() == 10 && cooling == 2;
        },
        10000))
        << worldLogText();
    // The group icons took the new list's values: they were not made anew.
    for (const QPointer<QQuickItem>& icon : idleIcons)
        EXPECT_TRUE(icon && icons.contains(icon.data()));
    // The status bar shows the character's states in the row's order (found anew: a placement pass reloads the bar).
    const QStringList stateIcons { ::quarn::shared::getPlayerStateFlagUrl(1),
        ::quarn::shared::getPlayerStateFlagUrl(19), ::quarn::shared::getPlayerStateFlagUrl(28),
        ::quarn::shared::getPlayerStateFlagUrl(29) };
    QStringList shownIcons;
    EXPECT_TRUE(waitUntil(
        [&] {
            shownIcons.clear();
            QQuickItem* bar = gameWindow->findChild<QQuickItem*>(QStringLiteral("statusBar"));
            if (!bar)
                return false;
            for (const QQuickItem* icon : dialogtest::findItems(bar, QStringLiteral("statusBarStateIcon")))
                shownIcons << icon->property("source").toUrl().toString();
            return shownIcons == stateIcons;
        },
        10000))
        << shownIcons.join(", ").toStdString() << "\n"
        << worldLogText();
    // The character's skills came with the player data.
    const auto playerData = client->getCurrentGameSession()->getPlayerData();
    ASSERT_NE(playerData, nullptr);
    EXPECT_EQ(playerData->getSkill(game::PLAYER_ENTRY_MAGIC_LEVEL).value, 42);
    // The hit-point and mana panel in the first sidebar column follows the same player.
    auto* panel = dynamic_cast<gamewindow::THitpointManabarController*>(client->getSidebarPanelsManager()->panel(2));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->panelQuickItem(), nullptr);
    EXPECT_EQ(panel->panelQuickItem()->parentItem(), client->getSidebarManager()->sidebars().at(0)->upperPane());
    EXPECT_TRUE(waitUntil([&] { return panel->maxHitpoints() > 0; }, 5000));
    EXPECT_EQ(panel->currentHitpoints(), panel->maxHitpoints());

    // Alt+F8 shows the frame-rate and latency overlay over the map.
    QQuickItem* indicator = client->getGameWindowController()->fpsLatencyIndicatorItem();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->isVisible());
    QTest::keyClick(window, Qt::Key_F8, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return indicator->isVisible(); }, 5000));
    QQuickItem* upperPane = gameWindow->findChild<QQuickItem*>(QStringLiteral("gamewindowUpperPane"));
    ASSERT_NE(upperPane, nullptr);
    EXPECT_TRUE(upperPane->mapRectToScene(QRectF(0, 0, upperPane->width(), upperPane->height()))
                    .contains(indicator->mapRectToScene(QRectF(0, 0, indicator->width(), indicator->height()))));
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("status.png")));

    // The scripted death asks how to go on, and Return enters the world again.
    const auto death = client->getDeathDialogController();
    ASSERT_NE(death, nullptr);
    ASSERT_TRUE(waitUntil([&] { return death->getQmlItem() && death->getQmlItem()->isVisible(); }, 20000))
        << worldLogText();
    EXPECT_TRUE(worldLog.join('\n').contains("death of Corvin Ashgrove")) << worldLogText();
    QStringList labels;
    for (const gamewindow::TMessageDialogButton* button : death->getButtons())
        labels << button->getLabel();
    EXPECT_EQ(labels.size(), 3);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("death.png")));
    const int entries = worldLog.filter(QStringLiteral("enter world:")).size();
    // The dialog takes the keyboard when it has become visible, as the character list does.
    QTest::qWait(200);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("enter world:")).size() == entries + 1; }, 10000))
        << worldLogText();
    EXPECT_EQ(death->getQmlItem(), nullptr);
    EXPECT_TRUE(isInGame());
}

// A spell the character knows, typed into the chat line and sent with Return, is cast in the world: the world logs
// it and its cooldowns reach the cooldown bar, where the spell's own icon joins the nine groups and the spell and
// its group (support, the third of the groups) are cooling down.
TEST_F(ClientWorldTest, ASpellSaidInTheChatCoolsDownOnTheCooldownBar)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* cooldownBar = client->getGameWindowController()->cooldownBarItem();
    ASSERT_NE(cooldownBar, nullptr);
    const auto cooling = [&] {
        QStringList shown;
        for (QQuickItem* icon : dialogtest::findItems(cooldownBar, QStringLiteral("cooldownIcon")))
            shown << (icon->property("fraction").toDouble() > 0 ? QStringLiteral("cooling") : QStringLiteral("idle"));
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return cooling() == QVector<QString>(9, QStringLiteral("idle")).toList(); }, 10000))
        << cooling().join(' ').toStdString();
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("utevo lux"));
    QTest::keyClick(window, Qt::Key_Return);
    const QStringList expected { QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("cooling"),
        QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("idle"),
        QStringLiteral("idle"), QStringLiteral("idle"), QStringLiteral("cooling") };
    // Two seconds of cooldown, which the bar shows while they run.
    EXPECT_TRUE(waitUntil([&] { return cooling() == expected; }, 5000)) << cooling().join(' ').toStdString() << "\n"
                                                                        << worldLogText();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cooldown.png")));
    EXPECT_TRUE(worldLog.contains(QStringLiteral("cast spell 10: utevo lux"))) << worldLogText();
}

// Alt+S and Ctrl+P open the skills and the VIP list with the world's values; a VIP's login lights its row. Alt+L opens
// the spell list with the spells the sorcerer has learnt, each one he can cast.
TEST_F(ClientWorldTest, TheSkillsVipAndSpellWidgetsShowTheWorldsValuesAndAVipLoginLightsItsRow)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    events.append(QJsonObject { { "do", "vipLogin" }, { "after", 9000 }, { "name", "Hobb Thistlewood" } });
    description.insert("events", events);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->getSidebarWidgetsManager();
    ASSERT_NE(widgets, nullptr);

    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    gamewindow::TSkillsWidgetController* skills = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            skills
                = dynamic_cast<gamewindow::TSkillsWidgetController*>(widgets->openWidget(config::EWidgetType::SKILLS));
            return skills && skills->valueRow(game::PLAYER_ENTRY_MAGIC_LEVEL)->getValueString() == "42";
        },
        10000))
        << worldLogText();
    EXPECT_EQ(skills->valueRow(game::PLAYER_ENTRY_LEVEL)->getValueString(), "12");
    ASSERT_NE(skills->widgetQuickItem(), nullptr);
    EXPECT_TRUE(skills->widgetQuickItem()->isVisible());

    // The spell list, with its settings as a new character finds them, shows the learnt spells only.
    QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
    gamewindow::TSpellListWidgetController* spellList = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            spellList = dynamic_cast<gamewindow::TSpellListWidgetController*>(
                widgets->openWidget(config::EWidgetType::SPELL_LIST));
            return spellList && spellList->widgetQuickItem() && spellList->widgetQuickItem()->isVisible();
        },
        10000));
    const auto& spellRows = spellList->proxy();
    QStringList castable;
    for (int row = 0; row < spellRows.rowCount(); ++row)
        if (spellRows.index(row, 0).data(gamewindow::TSpellListDataModel::CastPossibleRole).toBool())
            castable << spellRows.index(row, 0).data(gamewindow::TSpellListDataModel::FormulaRawRole).toString();
    EXPECT_EQ(castable.size(), spellRows.rowCount());
    EXPECT_TRUE(castable.contains("exura")) << castable.join(", ").toStdString();
    EXPECT_TRUE(castable.contains("exori vis")) << castable.join(", ").toStdString();

    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    gamewindow::TVipWidgetController* vips = nullptr;
    const auto shownVips = [&] {
        QStringList names;
        for (int row = 0; vips && row < vips->proxy().rowCount(); ++row)
            names << vips->proxy().index(row, 0).data(gamewindow::TVipWidgetDataModel::VIP_NAME).toString();
        return names;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            vips = dynamic_cast<gamewindow::TVipWidgetController*>(widgets->openWidget(config::EWidgetType::VIP));
            return shownVips().size() == 3;
        },
        10000))
        << worldLogText();
    EXPECT_EQ(shownVips(), QStringList({ "Wendeline Marsh", "Hobb Thistlewood", "Dagna Reedwhistle" }));
    const auto hobbItem = [&]() -> QQuickItem* {
        for (QQuickItem* item : dialogtest::findItems(vips->widgetQuickItem(), QStringLiteral("vipName")))
            if (item->property("text").toString() == "Hobb Thistlewood")
                return item;
        return nullptr;
    };
    // The list view makes its rows when it next lays itself out, not when its model grows.
    ASSERT_TRUE(waitUntil([&] { return hobbItem() != nullptr; }, 5000));
    const QColor offline = hobbItem()->property("color").value<QColor>();

    // The scripted login: the row turns from the offline colour to the highlight and then to the online colour.
    ASSERT_TRUE(waitUntil([&] { return hobbItem()->property("color").value<QColor>() != offline; }, 20000))
        << worldLogText();
    EXPECT_TRUE(worldLog.join('\n').contains("vip login: Hobb Thistlewood"));
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vip.png")));
    const QColor online = hobbItem()->property("color").value<QColor>();
    const QColor wendeline = [&] {
        for (QQuickItem* item : dialogtest::findItems(vips->widgetQuickItem(), QStringLiteral("vipName")))
            if (item->property("text").toString() == "Wendeline Marsh")
                return item->property("color").value<QColor>();
        return QColor();
    }();
    EXPECT_TRUE(waitUntil([&] { return hobbItem()->property("color").value<QColor>() == wendeline; }, 5000))
        << "after the highlight the row shows online like the VIP that was online from the start";
    EXPECT_NE(online, wendeline) << "lit first";
}

// The world's boss tracking event reaches the boss tracker, which lists the tracked bosses by the static data's
// names and draws them.
TEST_F(ClientWorldTest, TheBossTrackerListsTheBossesTheWorldTracks)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the boss tracker: this installation binds one. It opens the tracker in no particular
    // sidebar; the world tracks three of its bosses three seconds after the entry.
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("ToggleBossCooldownsWidget"), QKeySequence("Ctrl+Shift+J")));
    const auto widgets = client->getSidebarWidgetsManager();
    gamewindow::TBossTrackerWidgetController* tracker = nullptr;
    const auto nameItems = [&] {
        std::map<QString, QQuickItem*> items;
        if (tracker && tracker->widgetQuickItem())
            for (QQuickItem* item :
                dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("bossTrackerName")))
                if (item->isVisible())
                    items[item->property("text").toString().toLower()] = item;
        return items;
    };
    const auto shownNames = [&] {
        QStringList names;
        for (const auto& [name, item] : nameItems())
            names << name;
        return names;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = dynamic_cast<gamewindow::TBossTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::BOSS_COOLDOWNS));
            return shownNames() == QStringList({ "brackwater leech", "grimsel the warden", "mire hag" });
        },
        15000))
        << shownNames().join(", ").toStdString() << worldLogText();
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    for (const auto& [name, item] : nameItems())
        EXPECT_GT(pixelsOffBackground(shown, item), 20) << "not drawn: " << name.toStdString();
}

// On a tournament world the button bar's leaderboard button opens the leaderboard widget, which subscribes to the
// rows around the player's rank and shows the world's answer; its menu switches to the top ten.
TEST_F(ClientWorldTest, OnATournamentWorldTheLeaderboardWidgetShowsThePlayersRanksAndItsMenuTheTopTen)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description["tournament"] = QJsonObject { { "type", 1 }, { "vouchers", 0 } };
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (button = findShownItem(gameWindow, "buttonBarButton_leaderboard")) && button->isEnabled(); },
        15000))
        << "the login names a tournament world";
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto widgets = client->getSidebarWidgetsManager();
    QQuickItem* widgetItem = nullptr;
    const auto shownRows = [&] {
        std::map<QString, QQuickItem*> names;
        const auto* widget = widgets->openWidget(config::EWidgetType::TOURNAMENT_LEADERBOARD);
        widgetItem = widget ? widget->widgetQuickItem() : nullptr;
        if (widgetItem)
            for (QQuickItem* name : dialogtest::findItems(widgetItem, QStringLiteral("tournamentWidgetCharacter")))
                if (name->isVisible())
                    names[name->property("text").toString()] = name;
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return shownRows().size() == 5; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 1: on")) << worldLogText();
    EXPECT_EQ(widgetItem->property("caption").toString(), "Own Rank");
    QTest::qWait(100);
    QImage picture = window->grabWindow();
    const std::map<QString, QQuickItem*> rows = shownRows();
    ASSERT_EQ(rows.count(QStringLiteral("Corvin Ashgrove")), 1u) << "the player's own row";
    EXPECT_GT(pixelsOffBackground(picture, rows.at(QStringLiteral("Corvin Ashgrove"))), 20) << "drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widgetItem, "tournamentWidgetConfigureButton")));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry("Show Top 10"));
    ASSERT_TRUE(waitUntil([&] { return shownRows().size() == 10; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 1: off")) << worldLogText();
    EXPECT_TRUE(worldLog.contains("tournament subscription 2: on")) << worldLogText();
    EXPECT_EQ(widgetItem->property("caption").toString(), "Top 10 Ranks");
    QTest::qWait(100);
    picture = window->grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tournament-widget.png")));
}

// The button bar opens the bestiary tracker with the races the world tracks, named from the synthetic static data;
// a right click on a race offers to stop tracking it, and the world's new list takes it off.
TEST_F(ClientWorldTest, TheBestiaryTrackerShowsTheTrackedRacesAndItsMenuStopsTrackingOne)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_bestiaryTracker")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto widgets = client->getSidebarWidgetsManager();
    gamewindow::TBestiaryTrackerWidgetController* tracker = nullptr;
    const auto nameItems = [&] {
        std::map<QString, QQuickItem*> items;
        if (tracker && tracker->widgetQuickItem())
            for (QQuickItem* item :
                dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("bestiaryTrackerName")))
                if (item->isVisible())
                    items[item->property("text").toString()] = item;
        return items;
    };
    const auto shownNames = [&] {
        QStringList names;
        for (const auto& [name, item] : nameItems())
            names << name;
        return names;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = dynamic_cast<gamewindow::TBestiaryTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::BESTIARY_TRACKER));
            return shownNames() == QStringList({ "Fen Crawler", "Lantern Wisp" });
        },
        10000))
        << shownNames().join(", ").toStdString() << worldLogText();
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bestiarytracker.png")));

    QQuickItem* wisp = nameItems().at("Lantern Wisp");
    const QPointF centre = wisp->mapToScene(QPointF(wisp->width() / 2, wisp->height() / 2));
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre.toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("bestiary_tracker_stop_tracking").arg("Lantern Wisp")));
    EXPECT_TRUE(waitUntil([&] { return shownNames() == QStringList({ "Fen Crawler" }); }, 10000))
        << shownNames().join(", ").toStdString() << worldLogText();
    EXPECT_TRUE(worldLog.contains("track race 64 off")) << worldLogText();
}

// The bestiary key opens the cyclopedia at the world's classifications; a classification lists its races, a race shows
// what its unlock state reveals, and its track box sends the request and follows the world's tracker list.
TEST_F(ClientWorldTest, TheBestiaryKeyOpensTheWorldsClassificationsAndARaceShowsWhatIsRevealed)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the bestiary: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowBestiary"), QKeySequence("Ctrl+Shift+J")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Monsters);
    const auto cellNamed = [&](const char* objectName, const char* property, const QVariant& value) -> QQuickItem* {
        for (QQuickItem* cell : dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(objectName)))
            if (cell->property(property) == value)
                return cell;
        return nullptr;
    };
    QQuickItem* elemental = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (elemental = cellNamed("monstersClassification", "name", QStringLiteral("Elemental"))); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(elemental));
    QQuickItem* wisp = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (wisp = cellNamed("monstersRace", "raceID", 64)); }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("open classification Elemental")) << worldLogText();
    // The race list can lay its cells out once more after the wisp's cell first shows: under load a click then
    // reached the race at the cell's place in the earlier layout. The cell is clicked once it is what a click at
    // its centre reaches.
    ASSERT_TRUE(waitUntil(
        [&] {
            wisp = cellNamed("monstersRace", "raceID", 64);
            QQuickItem* top = wisp ? topmostItemAtCentreOf(wisp) : nullptr;
            return top && (top == wisp || wisp->isAncestorOf(top));
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(wisp));
    QQuickItem* locations = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            locations = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersLocations"));
            return locations && locations->property("text").toString().contains("the Lantern Hills");
        },
        10000))
        << worldLogText();
    QQuickItem* name = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSingleName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Lantern Wisp");
    QQuickItem* picture = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersSinglePicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), picture) > 50; }, 5000))
        << "the race's outfit is drawn";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bestiary.png")));

    QQuickItem* track = findShownItem(dialog->getQmlItem(), QStringLiteral("monstersTrack"));
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(waitUntil([&] { return track->property("checked").toBool(); }, 5000)) << "the world tracks the wisp";
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("track race 64 off"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return !track->property("checked").toBool(); }, 10000));
}

// A plain click on the journal beside the start uses it (its type's default action): the world hands out its text,
// the edit-text dialog shows the journal and takes the typed line, and Return sends it back.
TEST_F(ClientWorldTest, UsingTheJournalOpensItsTextAndReturnSendsTheWrittenLine)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The journal lies at (1003, 1000, 7), one field right of and below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(1, 1).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "editTextDialog")); }, 10000))
        << worldLogText();
    const QStringList opened = worldLog.filter(QStringLiteral("edit text "));
    ASSERT_EQ(opened.size(), 1) << worldLogText();
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral(": journal at (1003,1000,7)"))) << opened.first().toStdString();
    const QString textId = opened.first().section(' ', 2, 2).chopped(1);

    // The dialog is drawn on its frame.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const QRect dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, dialogArea, qRgb(0x1c, 0x28, 0x38), 2),
        dialogArea.width() * dialogArea.height() / 4);

    // The typed line is drawn in the text area.
    QQuickItem* area = findShownItem(dialog, "editTextArea");
    ASSERT_NE(area, nullptr);
    const int empty = pixelsOffBackground(shown, area);
    typeText(QStringLiteral("low tide at dusk"));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), area) > empty + 50; }, 5000));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.contains(QStringLiteral("text %1 written: low tide at dusk").arg(textId)); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "editTextDialog") == nullptr; }, 5000));
}

// A plain click on the boss podium in the hall uses it: the world offers its looks, the podium dialog shows them with
// a preview, and a picked look confirmed with OK reaches the world as one boss configuration.
TEST_F(ClientWorldTest, UsingTheBossPodiumSendsThePickedLook)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The podium stands at (996, 1002, 7), six fields left of and three below the player: at first it shows no boss.
    const auto storage = client->getCurrentGameSession()->getWorldMapStorage();
    const auto podiumShowsALook = [&] {
        const auto field = storage->getField(worldmap::TWorldMapCoordinate(996, 1002, 7));
        if (field)
            for (const auto& instance : field->getAppearanceInstances())
                if (const auto* socket
                    = dynamic_cast<const appearances::TShowOffSocketAppearanceInstance*>(instance.get()))
                    return socket->showsBase() && socket->getRider() != nullptr;
        return false;
    };
    ASSERT_NE(storage->getField(worldmap::TWorldMapCoordinate(996, 1002, 7)), nullptr);
    EXPECT_FALSE(podiumShowsALook());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(-6, 3).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "configureBossPodiumDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("boss podium at (996,1002,7)"))) << worldLogText();

    // The dialog is drawn on its frame, its preview on the floor colour.
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    const QRect dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, dialogArea, qRgb(0x1c, 0x28, 0x38), 2),
        dialogArea.width() * dialogArea.height() / 4);
    QQuickItem* preview = findShownItem(dialog, "configureBossPodiumPreview");
    ASSERT_NE(preview, nullptr);
    const QRect previewArea = preview->mapRectToScene(QRectF(0, 0, preview->width(), preview->height())).toRect();
    EXPECT_GT(gamewindowuitest::pixelsNear(shown, previewArea, qRgb(0x3a, 0x32, 0x26), 2),
        previewArea.width() * previewArea.height() / 4);

    // The looks are sorted by name: the first is the warden's.
    QQuickItem* look = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (look = findShownItem(dialog, "configureBossPodiumSkin")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(look));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, "configureBossPodiumOk")));
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QStringLiteral("boss configuration")).size() == 1; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.filter(QStringLiteral("boss configuration"))
                    .first()
                    .startsWith(QStringLiteral("boss configuration: race 1101 at (996,1002,7)")))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "configureBossPodiumDialog") == nullptr; }, 5000));
    // The world puts the picked boss on the podium, which the map then draws standing on it.
    EXPECT_TRUE(waitUntil(podiumShowsALook, 10000)) << worldLogText();
}

// The button bar's bosstiary button opens the cyclopedia's bosstiary with the world's bosses, the killed ones named;
// in the boss slots tab the empty second slot takes a picked boss, which the world logs and then shows in the slot.
TEST_F(ClientWorldTest, TheBosstiaryListsTheWorldsBossesAndAPickedBossGoesIntoTheEmptySlot)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto dialog = client->getCyclopediaDialogController();
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_bosstiary")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("open bosstiary"); }, 10000)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Bosstiary);

    // Twelve bosses, nine of them killed: the first page shows eight named ones in name order.
    QStringList names;
    const auto shownNames = [&] {
        names.clear();
        for (QQuickItem* name : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("bosstiaryBossName")))
            if (name->isVisible())
                names << name->property("text").toString();
        return names;
    };
    ASSERT_TRUE(waitUntil([&] { return shownNames().size() == 8; }, 10000)) << names.join(", ").toStdString();
    EXPECT_EQ(names.first(), "Brackwater Leech");
    EXPECT_TRUE(names.contains("Grimsel The Warden"));
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    EXPECT_EQ(dialog->bosstiaryDialogController()->property("currentPage").toInt(), 1);
    EXPECT_EQ(dialog->bosstiaryDialogController()->property("numberOfPages").toInt(), 2);
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    EXPECT_GT(pixelsOffBackground(shown, findShownItem(dialog->getQmlItem(), "bosstiaryBossName")), 20);

    // The boss slots tab of the dialog's tab bar: the world's second slot is empty.
    QQuickItem* tabBar = findShownItem(dialog->getQmlItem(), "cyclopediaTabs");
    ASSERT_NE(tabBar, nullptr);
    const int slotsIndex = tabBar->property("captions").toStringList().indexOf(qtTrId("cyclopedia_bossslots_function"));
    ASSERT_GE(slotsIndex, 0);
    ASSERT_NO_FATAL_FAILURE(clickTab(tabBar, slotsIndex));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("open boss slots"); }, 10000)) << worldLogText();
    QQuickItem* second = nullptr;
    QQuickItem* choice = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            second = findShownItem(dialog->getQmlItem(), "bossSlotSecond");
            choice = second ? findShownItem(second, "bossSlotChoice") : nullptr;
            return choice != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(choice));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(second, "bossSlotSelect")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter("edit boss slot 2: ").isEmpty(); }, 10000)) << worldLogText();
    EXPECT_FALSE(worldLog.contains("edit boss slot 2: 0")) << worldLogText();
    QQuickItem* configured = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (configured = findShownItem(second, "configuredBossName")) != nullptr; }, 10000));
    EXPECT_FALSE(configured->property("text").toString().isEmpty());
}

TEST_F(ClientWorldTest, TheItemInformationKeyOpensTheCyclopediaWhereAPickedItemShowsTheWorldsInspection)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the cyclopedia's items: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowItemInformation"), QKeySequence("Ctrl+Shift+Y")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::ItemInfo);
    EXPECT_TRUE(waitUntil([&] { return dialog->bankGoldBalanceString() == "1,234,567"; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("resource balance 30")) << worldLogText();
    // The charm points shown here are the bestiary's, as on every other tab.
    QQuickItem* charmPoints
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaCharmPoints")).value(0);
    ASSERT_NE(charmPoints, nullptr);
    EXPECT_TRUE(waitUntil([&] { return charmPoints->property("text").toString() == "320"; }, 10000))
        << charmPoints->property("text").toString().toStdString();

    // The synthetic backpack is the cyclopedia's only container.
    QQuickItem* containers = nullptr;
    for (QQuickItem* category : dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoCategory")))
        if (category->property("text").toString() == qtTrId("market_category_containers"))
            containers = category;
    ASSERT_NO_FATAL_FAILURE(clickItem(containers));
    QQuickItem* row = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (row = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoItem")).value(0)); },
        5000));
    ASSERT_FALSE(row->childItems().isEmpty());
    ASSERT_NO_FATAL_FAILURE(clickItem(row->childItems().first()));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("inspect type 2854"); }, 10000)) << worldLogText();
    QQuickItem* text = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoInspectionText")).value(0);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(waitUntil([&] { return text->property("text").toString().contains("Hessa Wovenhand"); }, 10000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), text) > 50; }, 5000))
        << "the inspection's letters are drawn";
    // The backpack's market value is the average of what the market traded it at: 2,430 gold in 12 trades.
    QQuickItem* average = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("itemInfoMarketAverage")).value(0);
    ASSERT_NE(average, nullptr);
    EXPECT_TRUE(waitUntil([&] { return average->property("text").toString().endsWith(" 202"); }, 10000))
        << average->property("text").toString().toStdString();
}

// The character information key opens the cyclopedia's character tab at the equipment, which the world refuses: the
// refusal's message lies over the cyclopedia (only the top dialog shows) until the player accepts it. The tab then
// shows the world's character in its outfit, the overview its level and skills, the recent deaths the world's list, and
// an outfit of the outfits page opens the outfit dialog as a preview of the character's selection.
TEST_F(ClientWorldTest, TheCharacterInfoKeyShowsTheWorldsCharacterItsStatisticsDeathsAndOutfits)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the character information: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowCharacterInfo"), QKeySequence("Ctrl+Shift+K")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    auto* tab = qobject_cast<gamewindow::TCharacterInfoDialogController*>(
        dialog->tabController(gamewindow::TCyclopediaDialogController::CharacterInfo));
    ASSERT_NE(tab, nullptr);
    // The tab opens at the menu's first page, the overview, and asks for nothing the world refuses (the inspection):
    // no error box covers the cyclopedia.
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("character info 1 of 0x00000000"); }, 10000))
        << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::CharacterInfo);
    ASSERT_NE(dialog->getQmlItem(), nullptr);
    EXPECT_TRUE(dialog->getQmlItem()->isVisible());
    EXPECT_EQ(tab->messageBox().getQmlItem(), nullptr);
    EXPECT_FALSE(worldLog.contains("character info 9 of 0x00000000")) << worldLogText();

    // The overview: the world's level and skills, and the character's name and outfit in its box.
    QQuickItem* name = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            name = findShownItem(dialog->getQmlItem(), QStringLiteral("characterInfoName"));
            return name && name->property("text").toString() == QStringLiteral("Corvin Ashgrove");
        },
        10000))
        << worldLogText();
    QList<QQuickItem*> rows;
    ASSERT_TRUE(waitUntil(
        [&] {
            rows = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoFirstBlockRow"));
            return rows.size() == 12;
        },
        10000))
        << worldLogText();
    const QObject* level = rows.first()->property("entry").value<QObject*>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->property("valueString").toString(), "12");
    const QList<QQuickItem*> skills
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoSecondBlockRow"));
    ASSERT_EQ(skills.size(), 8);
    const QObject* magic = skills.first()->property("entry").value<QObject*>();
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->property("valueString").toString(), "42");
    for (const char* request : { "character info 1 of 0x00000000", "character info 10 of 0x00000000" })
        EXPECT_TRUE(worldLog.contains(QString::fromLatin1(request))) << request << worldLogText();
    // The name fits its line in the label's font, and its letters and the outfit are drawn in the box.
    EXPECT_LE(QFontMetrics(name->property("font").value<QFont>()).horizontalAdvance("Corvin Ashgrove"), name->width());
    QQuickItem* look = findShownItem(dialog->getQmlItem(), QStringLiteral("characterInfoLook"));
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shown = window->grabWindow();
            return pixelsOffBackground(shown, name) > 50 && pixelsOffBackground(shown, look) > 50;
        },
        5000))
        << "the name and the outfit are drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("character-info.png")));

    // The recent deaths: the world's three, newest first as it lists them, as plain text.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), "characterInfoMenu4")));
    QList<QQuickItem*> deaths;
    ASSERT_TRUE(waitUntil(
        [&] {
            deaths = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoBattleDescription"));
            return deaths.size() == 3;
        },
        10000))
        << worldLogText();
    EXPECT_EQ(deaths.first()->property("text").toString(), "Slain at Level 7 by a marsh hound.");
    EXPECT_TRUE(worldLog.contains("character info 3 of 0x00000000")) << worldLogText();

    // An outfit of the outfits page opens the outfit dialog over the cyclopedia, as a preview; closing it goes back.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), "characterInfoMenu8")));
    QQuickItem* outfit = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<QQuickItem*> outfits
                = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("characterInfoOutfit"));
            outfit = outfits.size() == 2 ? outfits.first() : nullptr;
            return outfit != nullptr;
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(outfit));
    const auto outfitDialog = client->getSelectOutfitDialogController();
    ASSERT_TRUE(waitUntil([&] { return outfitDialog->getQmlItem() && outfitDialog->getQmlItem()->isVisible(); }, 5000));
    EXPECT_EQ(
        outfitDialog->dialogMode(), gamewindow::TSelectOutfitDialogController::EDialogMode::CharacterInfoShowSelection);
    EXPECT_EQ(outfitDialog->getQmlItem()->property("caption").toString(), qtTrId("character_info_caption"));
    EXPECT_EQ(outfitDialog->outfits().rowCount(), 2);
    EXPECT_FALSE(dialog->getQmlItem()->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(
        waitUntil([&] { return outfitDialog->getQmlItem() == nullptr && dialog->getQmlItem()->isVisible(); }, 5000));
}

// The cyclopedia map key opens the cyclopedia at its map; moved to the synthetic map's capital, a click there selects
// the sub-area, whose name the selection panel shows.
TEST_F(ClientWorldTest, TheMapKeyOpensTheMapWhereAClickOnASubAreaFillsTheSelectionPanel)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    ASSERT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Map);
    auto* tab = qobject_cast<gamewindow::TCyclopediaMapDialogController*>(
        dialog->tabController(gamewindow::TCyclopediaDialogController::Map));
    ASSERT_NE(tab, nullptr);
    QQuickItem* mouseArea
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapMouseArea")).value(0);
    ASSERT_NE(mouseArea, nullptr);
    // The world told at entry which area the player stands in; the navigation panel names it under "You are in:".
    QQuickItem* playerArea
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapPlayerArea")).value(0);
    ASSERT_NE(playerArea, nullptr);
    EXPECT_TRUE(waitUntil([&] { return playerArea->property("text").toString() == "Mainland"; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), playerArea) > 20; }, 5000))
        << "the area's name is drawn";

    // Both views draw the installation's pictures of the land: in the capital west of its square a house north of
    // the market street, the street and the grass south of the houses, each in the colour its picture gives it.
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0));
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    tab->centerAtWorldMapCoordinate(worldmap::TWorldMapCoordinate(31975, 31005, 7), 0.5F);
    const worldmap::TWorldMapCoordinate house(31967, 31002, 7);
    const worldmap::TWorldMapCoordinate street(31967, 31007, 7);
    const worldmap::TWorldMapCoordinate grass(31967, 31018, 7);
    const auto pixelInWindow = [&](const worldmap::TWorldMapCoordinate& field) {
        const QRectF mapPixels((field.x + field.z) * 32, (field.y + field.z) * 32, 32, 32);
        return renderer->mapRectToScene(camera->getViewMatrix().mapRect(mapPixels)).center().toPoint();
    };
    struct TView {
        const char* button;
        const char* picture;
        int pixelsPerField;
    };
    for (const TView& view : { TView { "cyclopediaMapSurfaceView", "satellite-31744-30720-7.png", 2 },
             TView { "cyclopediaMapMapView", "minimap-31744-30720-7.png", 1 } }) {
        SCOPED_TRACE(view.picture);
        QQuickItem* button = dialogtest::findItems(dialog->getQmlItem(), QString::fromLatin1(view.button)).value(0);
        ASSERT_NE(button, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickItem(button));
        ASSERT_TRUE(waitUntil([&] { return button->property("checked").toBool(); }, 5000));
        const QImage picture(QDir(bench.installation.basePath()).filePath(QStringLiteral("assets/") + view.picture));
        ASSERT_FALSE(picture.isNull());
        const auto pictured = [&](const worldmap::TWorldMapCoordinate& field) {
            return picture.pixel((field.x - 31744) * view.pixelsPerField, (field.y - 30720) * view.pixelsPerField);
        };
        EXPECT_NE(pictured(house), pictured(street));
        EXPECT_NE(pictured(street), pictured(grass));
        EXPECT_NE(pictured(grass), pictured(house));
        const auto near = [](QRgb drawn, QRgb expected) {
            return std::abs(qRed(drawn) - qRed(expected)) <= 8 && std::abs(qGreen(drawn) - qGreen(expected)) <= 8
                && std::abs(qBlue(drawn) - qBlue(expected)) <= 8;
        };
        QImage shown;
        const bool drawn = waitUntil(
            [&] {
                shown = window->grabWindow();
                for (const auto& field : { house, street, grass })
                    if (!near(shown.pixel(pixelInWindow(field)), pictured(field)))
                        return false;
                return true;
            },
            10000);
        shown.save(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("cyclopedia-map-") + QString::fromLatin1(view.button) + ".png"));
        EXPECT_TRUE(drawn) << std::hex << shown.pixel(pixelInWindow(house)) << " " << shown.pixel(pixelInWindow(street))
                           << " " << shown.pixel(pixelInWindow(grass));
    }

    // Sub-area 10, "Harrowmere", lies around (32010, 31010) on the ground floor.
    tab->centerAtWorldMapCoordinate(worldmap::TWorldMapCoordinate(32010, 31010, 7), 1.0F);
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(clickItem(mouseArea));
    QQuickItem* name
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapSelectedName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(waitUntil([&] { return name->property("text").toString() == "Harrowmere"; }, 10000));
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), name) > 30; }, 5000))
        << "the sub-area's name is drawn";
}

// After a walk by the arrow keys the cyclopedia map's explored tiles show the walked fields in the colour their ground
// gives the minimap, and the player's mark on his field; where he never looked the map stays unexplored. Explored
// tiles exist only inside the synthetic map, so the world is moved there.
TEST_F(ClientWorldTest, AfterAWalkTheCyclopediaMapShowsTheWalkedFieldsAndThePlayersMark)
{
    // The synthetic map spans (31744, 30720) to (32256, 31232); the world's fields lie around (1000, 1000).
    constexpr int dx = 31000;
    constexpr int dy = 30000;
    ASSERT_NO_FATAL_FAILURE(
        startClient(testworld::TTestWorldDescription::movedBy(builtInWorldForWindow(), dx, dy).toObject()));
    bindHotkey(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Each click one step, however late the release comes on a loaded machine.
    bench.clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, false);
    bench.clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, 5000);
    const auto viewport = client->getCurrentGameSession()->getWorldMapViewport();
    ASSERT_NE(viewport, nullptr);
    std::vector<worldmap::TWorldMapCoordinate> walked { { 1002 + dx, 999 + dy, 7 } };
    ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == walked.back(); }, 10000)) << worldLogText();
    struct TWalkStep {
        Qt::Key key;
        int x;
        int y;
    };
    const std::vector<TWalkStep> steps { { Qt::Key_Right, 1, 0 }, { Qt::Key_Right, 1, 0 }, { Qt::Key_Up, 0, -1 } };
    for (const TWalkStep& step : steps) {
        const worldmap::TWorldMapCoordinate next(walked.back().x + step.x, walked.back().y + step.y, 7);
        QTest::keyClick(window, step.key);
        ASSERT_TRUE(waitUntil([&] { return viewport->getCenterField() == next; }, 10000)) << worldLogText();
        walked.push_back(next);
        QTest::qWait(300);
    }
    const worldmap::TWorldMapCoordinate player = walked.back();

    QTest::keyClick(window, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    ASSERT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Map);
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0));
    ASSERT_NE(renderer, nullptr);
    // The explored tiles are the tile type the map's own buttons do not offer; written as QML would, it replaces the
    // buttons' binding.
    ASSERT_TRUE(QQmlProperty::write(
        renderer, QStringLiteral("tileType"), qmlcomponents::TMinimapRendererQuickItem::LocalMinimap));
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    // A field's square in the window, by the camera's projection of map pixels (32 a field, shifted by the floor).
    const auto fieldInWindow = [&](const worldmap::TWorldMapCoordinate& field) {
        const QRectF mapPixels((field.x + field.z) * 32, (field.y + field.z) * 32, 32, 32);
        return renderer->mapRectToScene(camera->getViewMatrix().mapRect(mapPixels)).toRect();
    };
    const auto middleHalf = [](const QRect& square) {
        return square.adjusted(square.width() / 4, square.height() / 4, -square.width() / 4, -square.height() / 4);
    };

    // The tab opens centred on the player.
    const QPointF rendererCentre = renderer->mapToScene(QPointF(renderer->width() / 2, renderer->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return fieldInWindow(player).contains(rendererCentre.toPoint()); }, 10000))
        << "the player's field lies at " << fieldInWindow(player).x() << "," << fieldInWindow(player).y();
    // Half the scale, still centred: the field the player never saw comes into view.
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return camera->getScaleFactor() == 0.5F; }, 5000));
    const worldmap::TWorldMapCoordinate unseen(player.x - 14, player.y, 7);
    const QRect shownMap = renderer->mapRectToScene(QRectF(0, 0, renderer->width(), renderer->height())).toRect();
    ASSERT_TRUE(shownMap.contains(fieldInWindow(unseen))) << "the unseen field is drawn";
    ASSERT_TRUE(fieldInWindow(player).contains(rendererCentre.toPoint()));
    // The projection agrees with the camera's way back from a pixel to a field.
    const worldmap::TWorldMapSubfieldCoordinate underCentre
        = camera->mapPixelToSubfield(renderer->mapFromScene(fieldInWindow(player).center()).toPoint());
    EXPECT_EQ(worldmap::TWorldMapCoordinate(underCentre.x / 32, underCentre.y / 32, underCentre.z), player);

    const QColor grassColour
        = client->getAppearancesManager()->getAppearanceType(appearances::EAppearanceKind::OBJECT, 100).automapColor;
    ASSERT_TRUE(grassColour.isValid());
    const std::set<QRgb> grass { grassColour.rgb() };
    const QImage markPicture(sprites::playerMapIconPath);
    ASSERT_FALSE(markPicture.isNull());
    // The mark is a shaded disc: its opaque pixels are its colours.
    std::set<QRgb> mark;
    for (int y = 0; y < markPicture.height(); ++y)
        for (int x = 0; x < markPicture.width(); ++x)
            if (qAlpha(markPicture.pixel(x, y)) == 255)
                mark.insert(markPicture.pixel(x, y));
    ASSERT_FALSE(inColours(grassColour.rgb(), mark)) << "the mark stands out from the grass";

    QImage picture;
    std::optional<QPointF> markCentre;
    const auto drawn = [&] {
        picture = window->grabWindow();
        markCentre = centreOfColours(picture, fieldInWindow(player), mark, 30);
        if (!markCentre || QLineF(*markCentre, QRectF(fieldInWindow(player)).center()).length() > 3)
            return false;
        for (auto field = walked.begin(); field + 1 != walked.end(); ++field) {
            const QRect middle = middleHalf(fieldInWindow(*field));
            if (pixelsIn(picture, middle, grass) < middle.width() * middle.height() * 9 / 10)
                return false;
        }
        return pixelsIn(picture, fieldInWindow(unseen), grass) == 0;
    };
    const bool shown = waitUntil(drawn, 10000);
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-walk.png")));
    ASSERT_TRUE(shown) << "mark " << (markCentre ? markCentre->x() : -1) << "," << (markCentre ? markCentre->y() : -1)
                       << " in the player's field " << fieldInWindow(player).x() << "," << fieldInWindow(player).y();
    for (auto field = walked.begin(); field + 1 != walked.end(); ++field) {
        const QRect middle = middleHalf(fieldInWindow(*field));
        EXPECT_GE(pixelsIn(picture, middle, grass), middle.width() * middle.height() * 9 / 10)
            << "walked field " << field->x << "," << field->y;
    }
    EXPECT_EQ(pixelsIn(picture, fieldInWindow(unseen), grass), 0) << "the field the player never saw";
}

// The cyclopedia map key opens the cyclopedia at its map; its tab bar leads to the houses, where the world's houses of
// Harrowmere arrive. The auctioned guild hall is picked, a limit above its highest bid is typed and the bid confirmed:
// the world logs it and its result box is drawn over the cyclopedia.
TEST_F(ClientWorldTest, TheMapKeyOpensTheCyclopediaWhoseHousesTabSendsAConfirmedBid)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the cyclopedia's map: this installation binds one.
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Map);
    QQuickItem* map = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")).value(0);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());

    // The houses tab through the tab bar: the fifth tab.
    QQuickItem* tabBar = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("cyclopediaTabs")).value(0);
    ASSERT_NE(tabBar, nullptr);
    QQuickItem* housesButton = nullptr;
    QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, housesButton), Q_ARG(int, 4));
    ASSERT_NE(housesButton, nullptr);
    // On a loaded machine a click right after the dialog opened can miss the bar: it is clicked again then.
    const auto housesShown = [&] { return dialog->dialogTab() == gamewindow::TCyclopediaDialogController::Houses; };
    for (int attempt = 0; attempt < 3 && !housesShown(); ++attempt) {
        QTest::qWait(300);
        ASSERT_NO_FATAL_FAILURE(clickItem(housesButton));
        waitUntil(housesShown, 3000);
    }
    ASSERT_TRUE(housesShown());
    auto* tab = qobject_cast<gamewindow::THousesInfoDialogController*>(
        dialog->tabController(gamewindow::TCyclopediaDialogController::Houses));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("house data for the player's houses"); }, 10000))
        << worldLogText();

    // Harrowmere, the town box's last entry, by the keyboard of its opened list; then the guild halls.
    QQuickItem* towns = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("townFilterComboBox")).value(0);
    ASSERT_NO_FATAL_FAILURE(clickItem(towns));
    QTest::qWait(300);
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("house data for Harrowmere"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(
        clickItem(dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("guildHallRadioButton")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return tab->currentHouseId() == 10002U; }, 5000));

    QQuickItem* bid = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("houseBidButton")).value(0);
    ASSERT_TRUE(waitUntil([&] { return bid && bid->isVisible(); }, 10000)) << "the world reports the auction";
    ASSERT_NO_FATAL_FAILURE(clickItem(bid));
    QQuickItem* limit = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("bidTextField")).value(0);
    ASSERT_TRUE(waitUntil([&] { return limit && limit->isVisible(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(limit));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    typeText(QStringLiteral("40000"));
    QQuickItem* confirm
        = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("confirmHouseActionButton")).value(0);
    ASSERT_TRUE(waitUntil([&] { return confirm && confirm->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(confirm));
    ASSERT_TRUE(waitUntil(
        [&] { return tab->confirmMessageBox()->getQmlItem() && tab->confirmMessageBox()->getQmlItem()->isVisible(); },
        5000));
    EXPECT_EQ(tab->pendingHouseAction().action, cyclopedia::EHouseAction::BID);
    EXPECT_EQ(tab->pendingHouseAction().houseId, 10002U);
    EXPECT_EQ(tab->pendingHouseAction().amount, 40000U);
    // Yes, the box's first button.
    ASSERT_NO_FATAL_FAILURE(clickItem(
        dialogtest::findItems(tab->confirmMessageBox()->getQmlItem(), QStringLiteral("messageDialogButton")).value(0)));

    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("house action 1 for house 10002"); }, 10000))
        << worldLogText();
    QQuickItem* result = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            result = tab->resultMessageBox()->getQmlItem();
            return result && result->isVisible();
        },
        10000));
    EXPECT_EQ(result->property("message").toString(), qtTrId("houses_actions_bid_success"));
    QQuickItem* text = dialogtest::findItems(result, QStringLiteral("messageDialogMessage")).value(0);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), text) > 50; }, 5000))
        << "the result's letters are drawn";
    ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(result, QStringLiteral("messageDialogButton")).value(0)));
    EXPECT_TRUE(waitUntil([&] { return tab->resultMessageBox()->getQmlItem() == nullptr; }, 5000));
}

// The slots of an item selection grid, in the grid's order.
QList<QQuickItem*> selectionGridSlots(QQuickItem* grid)
{
    QQuickItem* view = grid ? drawnItemNamed(grid, QStringLiteral("itemSlots")) : nullptr;
    QQuickItem* content = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    QList<QQuickItem*> cells;
    if (content)
        for (QQuickItem* child : content->childItems())
            if (child->property("slotTypeID").isValid())
                cells << child;
    std::sort(cells.begin(), cells.end(),
        [](QQuickItem* a, QQuickItem* b) { return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x()); });
    return cells;
}

// The blackboard north-west of the start is the world's forge. Used through its context menu, it names the gold and
// opens the forge on its fusion tab with the world's group; the player picks the lower sword and a resource, and the
// fusion the balances allow reaches the world. Its result runs the animation to its end, where the fused sword shows
// at its new tier and the button closes the result; the forge's own button closes the forge.
TEST_F(ClientWorldTest, UsingTheForgeFusesAPickedSwordAndItsResultRunsToTheEnd)
{
    // The forge's pages are laid out for the English words.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The forge stands at (996, 996, 7), six fields left of and three above the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
    QQuickItem* forge = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("forge at (996,996,7)"))) << worldLogText();
    QObject* controller = forge->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    QObject* fusion = controller->property("fusionController").value<QObject*>();
    ASSERT_NE(fusion, nullptr);

    // The world's group holds the sword at tiers 2 and 1, the higher first; the player has two of tier 1.
    QList<QQuickItem*> objects;
    ASSERT_TRUE(waitUntil(
        [&] { return (objects = selectionGridSlots(findShownItem(forge, "fusionGrid"))).size() == 2; }, 10000));
    EXPECT_EQ(objects[0]->property("slotUpgradeTier").toInt(), 2);
    ASSERT_EQ(objects[1]->property("slotUpgradeTier").toInt(), 1);
    ASSERT_NO_FATAL_FAILURE(clickItem(objects[1]));
    ASSERT_TRUE(waitUntil([&] { return fusion->property("fusionObjectTypeId").toInt() == 3300; }, 5000));
    EXPECT_EQ(fusion->property("fusionObjectUpgradeTier").toInt(), 1);
    // Both swords can serve as the resource: the player picks one.
    QList<QQuickItem*> resources;
    ASSERT_TRUE(waitUntil(
        [&] { return (resources = selectionGridSlots(findShownItem(forge, "resourceGrid"))).size() == 2; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(resources[0]));
    ASSERT_TRUE(waitUntil([&] { return fusion->property("resourceObjectTypeId").toInt() == 3300; }, 5000));

    // The forge's dust and the world's gold (1,235,397) pay the fusion of tier 1 (100 dust, 250,000 gold).
    QQuickItem* button = findShownItem(forge, "fusionButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << worldLogText();
    QQuickItem* gold = findShownItem(forge, "goldPrice");
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->property("tooLowBalance").toBool());
    // The sword's sheet is not opaque: on screen its sprites are their colours blended over what lies beneath, the
    // colour just above the drawn object.
    const auto swordPixels = [this](const QImage& picture, QQuickItem* object) {
        const QRect area = object->mapRectToScene(QRectF(0, 0, object->width(), object->height())).toAlignedRect();
        const QRgb beneath = picture.pixel(area.center().x(), area.top() - 3);
        std::set<QRgb> blended;
        for (const auto& sprite : client->getAppearancesManager()
                                      ->getAppearanceType(appearances::EAppearanceKind::OBJECT, 3300)
                                      .getFrameGroupSpriteInfo(appearances::EFrameGroup::OBJECT_INITIAL)
                                      .sprites)
            for (const auto& sheet : syntheticassets::TSyntheticInstallation::spritesheets())
                if (sprite && sprite->spriteId >= sheet.firstSpriteId && sprite->spriteId <= sheet.lastSpriteId) {
                    const QRgb colour
                        = syntheticassets::TSyntheticInstallation::spriteColor(sprite->spriteId, sheet.bmp);
                    const double alpha = qAlpha(colour) / 255.0;
                    const auto mix
                        = [alpha](int drawn, int under) { return int(drawn * alpha + under * (1 - alpha) + 0.5); };
                    blended.insert(qRgb(mix(qRed(colour), qRed(beneath)), mix(qGreen(colour), qGreen(beneath)),
                        mix(qBlue(colour), qBlue(beneath))));
                }
        return pixelsIn(picture, area, blended);
    };
    // The fusion tab is drawn: the chosen sword as the fusion's result.
    QQuickItem* chosen = findShownItem(forge, "fusionResultObject");
    ASSERT_NE(chosen, nullptr);
    QImage tab;
    EXPECT_TRUE(waitUntil([&] { return swordPixels(tab = window->grabWindow(), chosen) > 500; }, 5000));
    tab.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-fusion-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.contains(QStringLiteral("forge fusion 3300 tier 1 with 3300")); }, 10000))
        << worldLogText();
    QQuickItem* result = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (result = findShownItem(window->contentItem(), "exaltationResultDialog")); }, 10000))
        << worldLogText();
    QQuickItem* close = findShownItem(result, "resultButton");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->isEnabled()) << "the animation runs first";
    // 4.55 s of animation; a fusion without a bonus ends with "close".
    ASSERT_TRUE(waitUntil([&] { return close->isEnabled(); }, 15000));
    EXPECT_EQ(close->property("text").toString(), qtTrId("close"));
    QQuickItem* fused = findShownItem(result, "rightObject");
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(findShownItem(result, "leftObject"), nullptr) << "a successful fusion keeps only the result";
    QQuickItem* tier = drawnItemNamed(fused, QStringLiteral("tierText"));
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->property("text").toString(), QStringLiteral("2"));
    QImage ended;
    EXPECT_TRUE(waitUntil([&] { return swordPixels(ended = window->grabWindow(), fused) > 500; }, 5000));
    ended.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-result-world.png")));
    EXPECT_GT(pixelsOffBackground(ended, findShownItem(result, "resultText")), 20) << "the result's words are drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationResultDialog") == nullptr; }, 5000));
    // The grid shows what the fusion left: the swords of tier 1 are used up, the made one joins the one of tier 2.
    EXPECT_TRUE(waitUntil(
        [&] { return (objects = selectionGridSlots(findShownItem(forge, "fusionGrid"))).size() == 1; }, 5000));
    EXPECT_EQ(objects.value(0) ? objects[0]->property("slotUpgradeTier").toInt() : -1, 2);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationForgeDialog") == nullptr; }, 5000));
}

// On the forge's transfer tab the player picks the sword of tier 2 and the axe the world offers for it; the world's
// dust, cores and gold pay for the transfer, which reaches the world. Its result shows the axe at tier 1 and the dust
// that is left, and one click closes it.
TEST_F(ClientWorldTest, UsingTheForgeTransfersTheSwordsTierOntoTheAxe)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The forge stands at (996, 996, 7), six fields left of and three above the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
    QQuickItem* forge = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    std::map<QString, QQuickItem*> tabs;
    collectShownTexts(findShownItem(forge, QStringLiteral("forgeTabBar")), tabs);
    ASSERT_EQ(tabs.count(qtTrId("exaltation_forge_transfer_tab_caption")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId("exaltation_forge_transfer_tab_caption"))));
    QObject* transfer
        = forge->property("controller").value<QObject*>()->property("transferController").value<QObject*>();
    ASSERT_NE(transfer, nullptr);

    // The world's transfer group moves the sword's tier 2 onto the axe.
    QList<QQuickItem*> sources;
    ASSERT_TRUE(waitUntil(
        [&] { return (sources = selectionGridSlots(findShownItem(forge, "sourceGrid"))).size() == 1; }, 10000))
        << worldLogText();
    EXPECT_EQ(sources[0]->property("slotUpgradeTier").toInt(), 2);
    ASSERT_NO_FATAL_FAILURE(clickItem(sources[0]));
    ASSERT_TRUE(waitUntil([&] { return transfer->property("sourceObjectTypeId").toInt() == 3300; }, 5000));
    QList<QQuickItem*> targets;
    ASSERT_TRUE(waitUntil(
        [&] { return (targets = selectionGridSlots(findShownItem(forge, "targetGrid"))).size() == 1; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(targets[0]));
    ASSERT_TRUE(waitUntil(
        [&] {
            return transfer->property("targetObjectTypeId").toInt() == int(syntheticassets::TSyntheticAssetSet::AxeId);
        },
        5000));
    EXPECT_EQ(transfer->property("targetObjectUpgradeTier").toInt(), 1);

    // 150 dust pay the 100 of a transfer, two cores the one, the world's gold the 250,000 of tier 1.
    QQuickItem* button = findShownItem(forge, "transferButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << worldLogText();
    for (const char* price : { "dustPrice", "corePrice", "goldPrice" }) {
        QQuickItem* view = findShownItem(forge, QLatin1String(price));
        ASSERT_NE(view, nullptr) << price;
        EXPECT_FALSE(view->property("tooLowBalance").toBool()) << price;
    }
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-transfer-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(
        waitUntil([&] { return worldLog.contains(QStringLiteral("forge transfer 3300 tier 2 to 3320")); }, 10000))
        << worldLogText();
    QQuickItem* result = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (result = findShownItem(window->contentItem(), "exaltationResultDialog")); }, 10000))
        << worldLogText();
    QQuickItem* close = findShownItem(result, "resultButton");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(waitUntil([&] { return close->isEnabled(); }, 15000));
    QQuickItem* axe = findShownItem(result, "rightObject");
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->property("typeId").toInt(), int(syntheticassets::TSyntheticAssetSet::AxeId));
    EXPECT_EQ(axe->property("tier").toInt(), 1);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), findShownItem(result, "resultText")), 20)
        << "the result's words are drawn";

    // Back at the forge, the dust the world holds after the transfer.
    ASSERT_NO_FATAL_FAILURE(clickItem(close));
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationResultDialog") == nullptr; }, 5000));
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 5000));
    QQuickItem* dustView = findShownItem(forge, "forgeDustBalance");
    QQuickItem* dust = dustView ? findShownItem(dustView, QStringLiteral("currencyAmount")) : nullptr;
    ASSERT_NE(dust, nullptr);
    EXPECT_TRUE(waitUntil([&] { return dust->property("text").toString() == "50"; }, 5000))
        << dust->property("text").toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
}

// The forge's key opens it to look at: it asks the world for the dust, slivers and cores, and shows what the world
// holds (150, 60 and 2). Used at the blackboard, the forge's conversion tab turns 60 dust into 3 slivers, and the
// balances follow the world's answer.
TEST_F(ClientWorldTest, TheForgeShowsTheWorldsDustSliversAndCoresAndConvertsDustIntoSlivers)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(
        enterWorldAndPress(QStringLiteral("OpenExaltationForgeDialog"), QKeySequence("Ctrl+Shift+E")));
    QQuickItem* forge = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    const auto balances = [&] {
        QStringList shown;
        for (const char* name : { "forgeDustBalance", "forgeSliversBalance", "forgeCoresBalance" }) {
            QQuickItem* view = findShownItem(forge, QLatin1String(name));
            QQuickItem* amount = view ? findShownItem(view, QStringLiteral("currencyAmount")) : nullptr;
            shown << (amount ? amount->property("text").toString() : QString("none"));
        }
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("resource balance 72"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return balances() == QStringList({ "150", "60", "2" });
        },
        10000))
        << balances().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
    ASSERT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exaltationForgeDialog") == nullptr; }, 5000));

    // The forge stands at (996, 996, 7), six fields left of and three above the player.
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, -3));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("forge at (996,996,7)"); }, 10000)) << worldLogText();
    ASSERT_TRUE(
        waitUntil([&] { return (forge = findShownItem(window->contentItem(), "exaltationForgeDialog")); }, 10000))
        << worldLogText();
    EXPECT_EQ(balances(), QStringList({ "150", "60", "2" }));

    std::map<QString, QQuickItem*> tabs;
    collectShownTexts(findShownItem(forge, QStringLiteral("forgeTabBar")), tabs);
    ASSERT_EQ(tabs.count(qtTrId("exaltation_forge_conversion_tab_caption")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(tabs.at(qtTrId("exaltation_forge_conversion_tab_caption"))));
    QQuickItem* dust = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dust = findShownItem(forge, QStringLiteral("convertDustPanel"))); }, 5000));
    QQuickItem* convert = findShownItem(dust, QStringLiteral("conversionButton"));
    ASSERT_NE(convert, nullptr);
    ASSERT_TRUE(waitUntil([&] { return convert->isEnabled(); }, 5000)) << "150 dust pay for 3 slivers";
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("forge-conversion-world.png")));
    ASSERT_NO_FATAL_FAILURE(clickItem(convert));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("forge conversion 2"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return balances() == QStringList({ "90", "63", "2" });
        },
        10000))
        << balances().join(" / ").toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(forge, "forgeCloseButton")));
}

// The wall hook north of the start opens the market as its menu's use: the player picks the containers and the
// backpack, and the world's offers, details and statistics show (the picture is kept as market.png in the test's
// directory). One backpack sold to the best buy offer shrinks it, a sell offer created at 240 joins the list with the
// market's message, and the close button leaves the market.
TEST_F(ClientWorldTest, TheWallHookOpensTheMarketWhereTheWorldsOffersAreAcceptedAndAnOfferIsCreated)
{
    // In English, as a player reads the details.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The hook hangs at (1000, 995, 7), two fields left of and four above the player.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-2, -4).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_use")));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "marketDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("market entered")) << worldLogText();

    // The containers category lists the backpack, which the depot holds three of.
    QQuickItem* containers = nullptr;
    for (QQuickItem* category : dialogtest::findItems(dialog, QStringLiteral("marketCategory")))
        if (category->property("text").toString() == qtTrId("market_category_containers"))
            containers = category;
    ASSERT_NO_FATAL_FAILURE(clickItem(containers));
    QQuickItem* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
                if (item->property("typeId").toInt() == 2854)
                    backpack = item;
            return backpack != nullptr;
        },
        5000));
    ASSERT_GE(backpack->childItems().size(), 2);
    // The count the depot holds, drawn on the backpack's slot while it is more than one.
    const auto depotCount = [&backpack] {
        return std::make_pair(
            backpack->property("count").toInt(), backpack->childItems().at(0)->property("alternativeSlotString"));
    };
    EXPECT_EQ(depotCount(), std::make_pair(3, QVariant(QStringLiteral("3"))));
    ASSERT_NO_FATAL_FAILURE(clickItem(backpack->childItems().at(1)));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market browse 2854"); }, 10000)) << worldLogText();

    // Two offers on each side, the best first.
    QQuickItem* sellOffers = findShownItem(dialog, QStringLiteral("marketSellOffers"));
    QQuickItem* buyOffers = findShownItem(dialog, QStringLiteral("marketBuyOffers"));
    ASSERT_TRUE(sellOffers && buyOffers);
    const auto rowsOf = [](QQuickItem* list) {
        QList<QQuickItem*> rows;
        for (QQuickItem* row : dialogtest::findItems(list, QStringLiteral("marketOfferRow")))
            if (row->isVisible())
                rows << row;
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    };
    const auto firstText = [](QQuickItem* row, const char* property) {
        return row->property("offer").value<QObject*>()->property(property).toString().section(QChar(0x9C), 0, 0);
    };
    ASSERT_TRUE(waitUntil([&] { return rowsOf(sellOffers).size() == 2 && rowsOf(buyOffers).size() == 2; }, 10000));
    EXPECT_EQ(firstText(rowsOf(sellOffers).at(0), "piecePriceText"), "230");
    EXPECT_EQ(firstText(rowsOf(buyOffers).at(0), "piecePriceText"), "150");
    EXPECT_EQ(firstText(rowsOf(buyOffers).at(0), "amountText"), "2");
    QTest::qWait(100);
    const QImage offersShown = window->grabWindow();
    for (QQuickItem* row : rowsOf(sellOffers) + rowsOf(buyOffers))
        EXPECT_GT(pixelsOffBackground(offersShown, row), 40) << "the offer's figures are drawn";

    // The details and statistics in place of the offers.
    QQuickItem* detailsButton = findShownItem(dialog, QStringLiteral("marketOffersButton"));
    ASSERT_NO_FATAL_FAILURE(clickItem(detailsButton));
    QQuickItem* details = nullptr;
    QQuickItem* statistics = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            details = findShownItem(dialog, QStringLiteral("marketDetailsText"));
            statistics = findShownItem(dialog, QStringLiteral("marketStatisticsText"));
            return details && statistics;
        },
        5000));
    EXPECT_TRUE(details->property("text").toString().contains("Stitched from oiled canvas"));
    EXPECT_TRUE(statistics->property("text").toString().contains(qtTrId("market_sell_offers_nocount")));
    QTest::qWait(100);
    const QImage detailsShown = window->grabWindow();
    detailsShown.save(QDir(QCoreApplication::applicationDirPath()).filePath("market.png"));
    EXPECT_GT(pixelsOffBackground(detailsShown, details), 100) << "the details are drawn";
    EXPECT_GT(pixelsOffBackground(detailsShown, statistics), 100) << "the statistics are drawn";
    ASSERT_NO_FATAL_FAILURE(clickItem(detailsButton));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(dialog, QStringLiteral("marketBuyOffers")) != nullptr; }, 5000));

    // One backpack sold to the best buy offer: the world's answer shows one left.
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf(buyOffers).at(0)));
    QQuickItem* accept = findShownItem(dialog, QStringLiteral("marketBuyOffersAccept"));
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(waitUntil([&] { return accept->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(accept));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market accept 2000000000/1 x1"); }, 10000)) << worldLogText();
    // The world's word on the sale lies over the market until the player takes note of it.
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("You sold 1 piece for 150 gold."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil(
        [&] { return rowsOf(buyOffers).size() == 2 && firstText(rowsOf(buyOffers).at(0), "amountText") == "1"; },
        10000));
    EXPECT_TRUE(waitUntil([&] { return depotCount().first == 2; }, 10000)) << "the sold backpack left the depot";
    EXPECT_EQ(depotCount().second, QVariant(QStringLiteral("2")));

    // A sell offer of one backpack at 240 gold.
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    ASSERT_NO_FATAL_FAILURE(clickItem(price));
    typeText(QStringLiteral("240"));
    ASSERT_TRUE(waitUntil([&] { return price->property("text").toString() == "240"; }, 5000))
        << price->property("text").toString().toStdString();
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() > 0; }, 5000))
        << "the depot's backpacks allow an offer";
    ASSERT_NO_FATAL_FAILURE(clickItem(amount));
    QTest::keyClick(window, Qt::Key_Up);
    ASSERT_TRUE(waitUntil([&] { return amount->property("value").toInt() == 1; }, 5000));
    QQuickItem* create = findShownItem(dialog, QStringLiteral("marketCreateOffer"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(create));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x1 at 240"); }, 10000))
        << worldLogText();
    const auto offerCount = [](QQuickItem* list) {
        QVariant offers = list->property("offers");
        if (offers.userType() == qMetaTypeId<QJSValue>())
            offers = offers.value<QJSValue>().toVariant();
        return offers.toList().size();
    };
    EXPECT_TRUE(waitUntil([&] { return offerCount(sellOffers) == 3; }, 10000)) << offerCount(sellOffers);
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_TRUE(message->property("text").toString().contains("Your offer has been created."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil([&] { return depotCount().first == 1; }, 10000)) << "the offered backpack left the depot";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("market left"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "marketDialog") == nullptr; }, 5000));
}

// In the market the lone backpack sold at 230 is bought out whole: it leaves the list, also when the backpack is
// browsed again. A sell offer the player creates shows under "My Offers"; cancelled there, it leaves that list, also
// when the player looks at the own offers again.
TEST_F(ClientWorldTest, InTheMarketABoughtOutOfferAndACancelledOwnOfferLeaveTheirLists)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The hook hangs at (1000, 995, 7), two fields left of and four above the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-2, -4));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "marketDialog")); }, 10000))
        << worldLogText();
    const auto browseBackpacks = [&](int browsed) {
        QQuickItem* containers = nullptr;
        for (QQuickItem* category : dialogtest::findItems(dialog, QStringLiteral("marketCategory")))
            if (category->property("text").toString() == qtTrId("market_category_containers"))
                containers = category;
        ASSERT_NO_FATAL_FAILURE(clickItem(containers));
        QQuickItem* backpack = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (QQuickItem* item : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
                    if (item->property("typeId").toInt() == 2854 && item->isVisible())
                        backpack = item;
                return backpack != nullptr;
            },
            5000));
        ASSERT_GE(backpack->childItems().size(), 2);
        ASSERT_NO_FATAL_FAILURE(clickItem(backpack->childItems().at(1)));
        ASSERT_TRUE(waitUntil([&] { return worldLog.count("market browse 2854") == browsed; }, 10000))
            << worldLogText();
    };
    const auto rowsOf = [&](const char* name) {
        QList<QQuickItem*> rows;
        if (QQuickItem* list = findShownItem(dialog, QLatin1String(name)))
            for (QQuickItem* row : dialogtest::findItems(list, QStringLiteral("marketOfferRow")))
                if (row->isVisible())
                    rows << row;
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return rows;
    };
    const auto pricesOf = [&](const char* name) {
        QStringList prices;
        for (QQuickItem* row : rowsOf(name))
            prices << row->property("offer")
                          .value<QObject*>()
                          ->property("piecePriceText")
                          .toString()
                          .section(QChar(0x9C), 0, 0);
        return prices;
    };

    ASSERT_NO_FATAL_FAILURE(browseBackpacks(1));
    ASSERT_TRUE(waitUntil(
        [&] {
            return pricesOf("marketSellOffers") == QStringList({ "230", "260" });
        },
        10000))
        << pricesOf("marketSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf("marketSellOffers").at(0)));
    QQuickItem* buy = findShownItem(dialog, QStringLiteral("marketSellOffersAccept"));
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(waitUntil([&] { return buy->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(buy));
    ASSERT_TRUE(
        waitUntil([&] { return !worldLog.filter(QRegularExpression("^market accept .* x1$")).isEmpty(); }, 10000))
        << worldLogText();
    // The world's word on the purchase lies over the market until the player takes note of it.
    QQuickItem* bought = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (bought = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(bought->property("text").toString(), QStringLiteral("You bought 1 piece for 230 gold."));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    // The depot's backpacks as the list shows them.
    const auto depotBackpacks = [&] {
        for (QQuickItem* item : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
            if (item->property("typeId").toInt() == 2854 && item->isVisible())
                return item->property("count").toInt();
        return -1;
    };
    EXPECT_TRUE(waitUntil([&] { return depotBackpacks() == 4; }, 10000)) << "the bought backpack is in the depot";
    EXPECT_TRUE(waitUntil([&] { return pricesOf("marketSellOffers") == QStringList({ "260" }); }, 10000))
        << pricesOf("marketSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(browseBackpacks(2));
    QTest::qWait(200);
    EXPECT_EQ(pricesOf("marketSellOffers"), QStringList({ "260" })) << "browsed again";

    // One backpack offered at 240 gold.
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    ASSERT_NO_FATAL_FAILURE(clickItem(price));
    typeText(QStringLiteral("240"));
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() > 0; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(amount));
    QTest::keyClick(window, Qt::Key_Up);
    QQuickItem* create = findShownItem(dialog, QStringLiteral("marketCreateOffer"));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(create));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x1 at 240"); }, 10000))
        << worldLogText();
    QQuickItem* created = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (created = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(created));

    QQuickItem* myOffers = findShownItem(dialog, QStringLiteral("marketOwnOffersButton"));
    ASSERT_NE(myOffers, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(myOffers));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market own offers") == 1; }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return pricesOf("marketOwnSellOffers") == QStringList({ "240" }); }, 10000))
        << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(rowsOf("marketOwnSellOffers").at(0)));
    QQuickItem* cancel = findShownItem(dialog, QStringLiteral("marketOwnSellOffersCancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(waitUntil([&] { return cancel->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(cancel));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("market cancel ")).isEmpty(); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return rowsOf("marketOwnSellOffers").isEmpty(); }, 10000))
        << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("market-own-offers-world.png"));
    // The history: the purchase and the cancelled offer, each ended today.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketHistoryButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market history") == 1; }, 10000)) << worldLogText();
    const auto endedOn = [&] {
        QStringList days;
        for (const char* side : { "marketHistoricBuyOffers", "marketHistoricSellOffers" })
            for (QQuickItem* row : rowsOf(side))
                days << row->property("offer").value<QObject*>()->property("endsAtTime").toString().left(10);
        return days;
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_TRUE(waitUntil(
        [&] {
            return endedOn() == QStringList({ today, today });
        },
        10000))
        << endedOn().join(' ').toStdString();
    // "My Offers" again: back to the offers, where the list shows the offered backpack back in the depot, then the
    // own offers once more.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketCurrentOffersButton"))));
    EXPECT_TRUE(waitUntil([&] { return depotBackpacks() == 4; }, 10000)) << depotBackpacks();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketOwnOffersButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("market own offers") >= 2; }, 10000)) << worldLogText();
    QTest::qWait(200);
    EXPECT_TRUE(rowsOf("marketOwnSellOffers").isEmpty()) << pricesOf("marketOwnSellOffers").join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
}

// The market's offer form names the fee and the total of a new offer, and the world takes what it names: a buy offer
// of one backpack at 100 gold costs 120 with its fee of 20, a sell offer of two at 140 costs the fee of 20 for a
// profit of 260. Cancelled, the buy offer gives its 100 gold back, keeps the fee, and the world says so.
TEST_F(ClientWorldTest, TheMarketTakesTheFeeAndTotalItsOfferFormNamesAndACancelIsTold)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The hook hangs at (1000, 995, 7), two fields left of and four above the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-2, -4));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "marketDialog")); }, 10000))
        << worldLogText();
    QQuickItem* containers = nullptr;
    for (QQuickItem* category : dialogtest::findItems(dialog, QStringLiteral("marketCategory")))
        if (category->property("text").toString() == qtTrId("market_category_containers"))
            containers = category;
    ASSERT_NO_FATAL_FAILURE(clickItem(containers));
    QQuickItem* backpack = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item : dialogtest::findItems(dialog, QStringLiteral("marketItem")))
                if (item->property("typeId").toInt() == 2854 && item->isVisible())
                    backpack = item;
            return backpack != nullptr;
        },
        5000));
    ASSERT_GE(backpack->childItems().size(), 2);
    ASSERT_NO_FATAL_FAILURE(clickItem(backpack->childItems().at(1)));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market browse 2854"); }, 10000)) << worldLogText();

    QQuickItem* gold = findShownItem(dialog, QStringLiteral("marketGold"));
    QQuickItem* price = findShownItem(dialog, QStringLiteral("marketCreatePrice"));
    QQuickItem* amount = findShownItem(dialog, QStringLiteral("marketCreateAmount"));
    QQuickItem* fee = findShownItem(dialog, QStringLiteral("marketCreateFee"));
    QQuickItem* total = findShownItem(dialog, QStringLiteral("marketCreateTotal"));
    QQuickItem* create = findShownItem(dialog, QStringLiteral("marketCreateOffer"));
    ASSERT_TRUE(gold && price && amount && fee && total && create);
    const auto shownGold = [&] { return gold->property("value").toLongLong(); };
    ASSERT_TRUE(waitUntil([&] { return shownGold() > 1000; }, 10000)) << shownGold();
    // Fills in the form with the piece price typed over what the field holds and the amount set with the arrow keys,
    // and creates the offer once the form shows the fee and the total.
    const auto createOffer = [&](const char* kind, const QString& piecePrice, int pieces, const QString& shownFee,
                                 const QString& shownTotal) {
        ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QLatin1String(kind))));
        ASSERT_NO_FATAL_FAILURE(clickItem(price));
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(piecePrice);
        ASSERT_TRUE(waitUntil([&] { return amount->property("to").toInt() >= pieces; }, 5000))
            << amount->property("to").toInt();
        ASSERT_NO_FATAL_FAILURE(clickItem(amount));
        for (int step = 0; step < 10 && amount->property("value").toInt() > 0; ++step)
            QTest::keyClick(window, Qt::Key_Down);
        for (int piece = 0; piece < pieces; ++piece)
            QTest::keyClick(window, Qt::Key_Up);
        ASSERT_TRUE(waitUntil([&] { return amount->property("value").toInt() == pieces; }, 5000));
        EXPECT_EQ(fee->property("text").toString(), shownFee);
        EXPECT_EQ(total->property("text").toString(), shownTotal);
        ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }, 5000));
        ASSERT_NO_FATAL_FAILURE(clickItem(create));
        QQuickItem* message = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
            10000))
            << worldLogText();
        EXPECT_EQ(message->property("text").toString(), QStringLiteral("Your offer has been created."));
        ASSERT_NO_FATAL_FAILURE(
            clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    };

    const qlonglong before = shownGold();
    const QString feeLabel = qtTrId("market_label_fee") + " ";
    ASSERT_NO_FATAL_FAILURE(createOffer("marketCreateBuy", QStringLiteral("100"), 1, feeLabel + "20",
        qtTrId("market_label_total_price") + " 120"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create buy 2854 x1 at 100"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("market fee 20")) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 120; }, 10000)) << before << " then " << shownGold();

    ASSERT_NO_FATAL_FAILURE(createOffer("marketCreateSell", QStringLiteral("140"), 2, feeLabel + "20",
        qtTrId("market_label_total_profit") + " 260"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market create sell 2854 x2 at 140"); }, 10000))
        << worldLogText();
    EXPECT_EQ(worldLog.count("market fee 20"), 2) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 140; }, 10000)) << before << " then " << shownGold();

    // The buy offer cancelled under "My Offers".
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketOwnOffersButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("market own offers"); }, 10000)) << worldLogText();
    QQuickItem* ownBuy = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            QQuickItem* list = findShownItem(dialog, QStringLiteral("marketOwnBuyOffers"));
            for (QQuickItem* row : list ? dialogtest::findItems(list, QStringLiteral("marketOfferRow")) : QList<QQuickItem*>())
                if (row->isVisible())
                    ownBuy = row;
            return ownBuy != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(ownBuy));
    QQuickItem* cancel = findShownItem(dialog, QStringLiteral("marketOwnBuyOffersCancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(waitUntil([&] { return cancel->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(cancel));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("market cancel ")).isEmpty(); }, 10000))
        << worldLogText();
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000));
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Your offer has been cancelled."));
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("market-cancelled.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(waitUntil([&] { return shownGold() == before - 40; }, 10000)) << before << " then " << shownGold();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("marketClose"))));
}

// The supply stash south-west of the start holds 500 coins and three torches. The retrieve dialog offers all 500
// coins, and the world puts them into the backpack's five free slots; a torch then finds the backpack full, and the
// world's refusal shows in a message box.
TEST_F(ClientWorldTest, TheSupplyStashHandsOutAllItsCoinsAndShowsWhyATorchFindsNoRoom)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    // The stash stands at (996, 1001, 7), six fields left of and two below the player.
    ASSERT_NO_FATAL_FAILURE(useOnField(-6, 2));
    QQuickItem* stash = nullptr;
    const auto slotOf = [&](int typeId) {
        QQuickItem* found = nullptr;
        if (QQuickItem* grid = stash ? findShownItem(stash, QStringLiteral("stashSlotGrid")) : nullptr)
            for (QQuickItem* area : dialogtest::findItems(grid, QStringLiteral("containerSlotDropArea")))
                if (area->parentItem()->isVisible() && area->parentItem()->property("typeID").toInt() == typeId)
                    found = area->parentItem();
        return found;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            stash = findShownItem(window->contentItem(), QStringLiteral("stashDialog"));
            return slotOf(3031) && slotOf(2921);
        },
        10000))
        << worldLogText();
    const auto amount = client->getSelectObjectAmountDialogController();
    const auto retrieveAll = [&](int typeId, uint32_t stowed) {
        QQuickItem* slot = slotOf(typeId);
        ASSERT_NE(slot, nullptr);
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
            slot->mapToScene(QPointF(slot->width() / 2, slot->height() / 2)).toPoint());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_stash_open_retrieve_dialog")));
        ASSERT_TRUE(waitUntil([&] { return amount->getQmlItem() && amount->getQmlItem()->isVisible(); }, 5000));
        EXPECT_EQ(amount->maxAmount(), stowed);
        QTest::keyClick(window, Qt::Key_Return);
    };
    ASSERT_NO_FATAL_FAILURE(retrieveAll(3031, 500));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("retrieve 500 of 3031 from the stash"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotOf(3031) == nullptr; }, 10000)) << "the stash gave all its coins";
    EXPECT_TRUE(worldLog.filter(QStringLiteral("refused")).isEmpty()) << worldLogText();

    ASSERT_NO_FATAL_FAILURE(retrieveAll(2921, 3));
    QQuickItem* message = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (message = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"))); },
        10000))
        << worldLogText();
    EXPECT_EQ(message->property("text").toString(), "You cannot put more objects in this container.");
    QTest::qWait(100);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("stash-refusal-world.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    EXPECT_TRUE(slotOf(2921) != nullptr) << "the torches stay in the stash";
}

// The depot locker north of the start offers the depot search in its window: the widget lists the types of depot,
// stash and inbox (every one under "All"), a searched type shows where its pieces lie, each place named (the picture
// is kept as depot-search.png), the retrieve button takes the depot's first stack into the backpack, and the other
// stack, dragged onto the backpack, goes into it too.
TEST_F(ClientWorldTest, TheDepotLockersSearchFindsTheCoinsAndRetrievesAStackFromTheDepot)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // The widget's filters and list stand below the first column's panels: the window is as high as the screen.
    window->resize(1280, 1024);
    bench.placeholder->setSize(QSize(1280, 1024));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDepotSearchFromTheLocker(widget, column));

    // "All" lists every type the depot search offers, the coins among them.
    const auto listedTypes = [&] {
        std::set<int> types;
        for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
            if (item->isVisible())
                types.insert(item->property("typeId").toInt());
        return types;
    };
    QQuickItem* all = nullptr;
    for (QQuickItem* category : dialogtest::findItems(widget, QStringLiteral("marketCategory")))
        if (category->isVisible() && category->property("text").toString() == qtTrId("market_category_all"))
            all = category;
    ASSERT_NE(all, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(all));
    EXPECT_TRUE(waitUntil([&] { return listedTypes().count(3031) == 1; }, 5000)) << "All lists the coins";

    // The gold coins, found by name and searched.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(widget, QStringLiteral("marketNameFilter"))));
    typeText(QStringLiteral("gold coin"));
    QQuickItem* coins = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
                if (item->isVisible() && item->property("typeId").toInt() == 3031)
                    coins = item;
            return coins != nullptr;
        },
        5000));
    ASSERT_GE(coins->childItems().size(), 2);
    QQuickItem* coinsName = coins->childItems().at(1);
    // Once the list has laid the found type out.
    QPointF coinsCentre;
    QRectF widgetArea;
    ASSERT_TRUE(waitUntil(
        [&] {
            coinsCentre = coinsName->mapToScene(QPointF(coinsName->width() / 2, coinsName->height() / 2));
            widgetArea = widget->mapRectToScene(QRectF(0, 0, widget->width(), widget->height()));
            return widgetArea.contains(coinsCentre)
                && column->mapRectToScene(QRectF(0, 0, column->width(), column->height())).contains(coinsCentre);
        },
        5000))
        << "the found type is shown: it lies at " << coinsCentre.x() << "," << coinsCentre.y() << ", the widget at "
        << widgetArea.x() << "," << widgetArea.y() << " " << widgetArea.width() << "x" << widgetArea.height();
    // One click on the found type searches it.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, coinsCentre.toPoint());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search type 3031"); }, 10000)) << worldLogText();

    // Two stacks of 100 coins in the depot, 500 in the stash and 5 in the inbox.
    const auto locationText = [&](int location) {
        QQuickItem* button = findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(location));
        return button ? button->property("text").toString() : QString();
    };
    const auto depotSlots = [&] {
        QList<QQuickItem*> slotItems;
        for (QQuickItem* slot : dialogtest::findItems(widget, QStringLiteral("depotSearchSlot")))
            if (slot->isVisible())
                slotItems << slot;
        return slotItems;
    };
    ASSERT_TRUE(waitUntil([&] { return locationText(0) == "100" && depotSlots().size() == 2; }, 10000))
        << locationText(0).toStdString();
    EXPECT_EQ(locationText(1), "500");
    EXPECT_EQ(locationText(2), "5");
    QQuickItem* name = findShownItem(widget, QStringLiteral("depotSearchObjectName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "gold coin");
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("depot-search.png"));
    // The three places lie whole inside the widget, each told by its picture beside its count.
    for (int location = 0; location < 3; ++location) {
        QQuickItem* button = findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(location));
        ASSERT_NE(button, nullptr) << location;
        EXPECT_TRUE(widgetArea.contains(button->mapRectToScene(QRectF(0, 0, button->width(), button->height()))))
            << location;
        QQuickItem* icon = findShownItem(button, QStringLiteral("depotSearchLocationIcon"));
        ASSERT_NE(icon, nullptr) << location;
        EXPECT_GT(pixelsOffBackground(shown, icon), 20) << "the place's picture is drawn: " << location;
    }
    for (QQuickItem* slot : depotSlots())
        EXPECT_GT(pixelsOffBackground(shown, slot), 40) << "a stack is drawn on its slot";
    EXPECT_GT(pixelsOffBackground(shown, name), 20) << "the type's name is drawn";
    // The chosen place is named below the three, with what it holds.
    const auto placeName = [&] {
        QQuickItem* text = findShownItem(widget, QStringLiteral("depotSearchLocationName"));
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_EQ(placeName(), "Depot: 100 pieces");
    const struct {
        int location;
        QString named;
    } places[] = { { 1, "Supply Stash: 500 pieces" }, { 2, "Inbox: 5 pieces" }, { 0, "Depot: 100 pieces" } };
    for (const auto& place : places) {
        ASSERT_NO_FATAL_FAILURE(
            clickItem(findShownItem(widget, QStringLiteral("depotSearchLocation%1").arg(place.location))));
        EXPECT_TRUE(waitUntil([&] { return placeName() == place.named; }, 5000)) << placeName().toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return depotSlots().size() == 2; }, 5000));

    QQuickItem* retrieve = findShownItem(widget, QStringLiteral("depotSearchRetrieve"));
    ASSERT_NE(retrieve, nullptr);
    ASSERT_TRUE(retrieve->isEnabled());
    ASSERT_NO_FATAL_FAILURE(clickItem(retrieve));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search retrieve 80 of 3031 from the depot"); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return locationText(0) == "20" && depotSlots().size() == 1; }, 10000))
        << locationText(0).toStdString();

    // The depot's other stack, dragged onto the backpack on the inventory panel, goes into the backpack.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    const auto centreOf
        = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    const QPoint from = centreOf(depotSlots().at(0));
    const QPoint to = centreOf(backpackSlot);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(window, from + (to - from) * step / 10);
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_TRUE(waitUntil(
        [&] { return worldLog.contains("depot search move 20 of 3031 from the depot to (65535,3,0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return locationText(0) == "0" && depotSlots().isEmpty(); }, 10000))
        << locationText(0).toStdString();
    EXPECT_TRUE(worldLog.filter(QStringLiteral("refused")).isEmpty()) << worldLogText();

    // The backpack's window, opened from its menu, shows both stacks first: the dragged one, then the retrieved one.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centreOf(backpackSlot));
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    QQuickItem* backpack = nullptr;
    const auto stackIn = [&](int slot) {
        const auto slotItems = backpack ? containerSlots(backpack) : std::map<int, QQuickItem*> {};
        const auto found = slotItems.find(slot);
        return found == slotItems.end() || found->second->property("typeID").toInt() != 3031
            ? 0
            : found->second->property("cumulativeCount").toInt();
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            backpack = shownContainerWindow(window->contentItem(), "Backpack");
            return stackIn(0) == 20 && stackIn(1) == 80;
        },
        10000))
        << worldLogText();
    QTest::qWait(100);
    const QImage inBackpack = window->grabWindow();
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_GT(pixelsOffBackground(inBackpack, containerSlots(backpack).at(slot)), 40)
            << "the stack is drawn in the backpack: " << slot;
}

// "All" lists every object type that can be searched, each with what the depot, the stash and the inbox hold of it;
// a name finds the torch, and once the name is cleared "All" shows again. One click on a type searches it, and the
// place shown is one that holds it.
TEST_F(ClientWorldTest, TheDepotSearchListsEveryHeldTypeWithItsCountAndShowsThePlaceThatHoldsTheFoundOne)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    window->resize(1280, 1024);
    bench.placeholder->setSize(QSize(1280, 1024));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    QQuickItem* widget = nullptr;
    QQuickItem* column = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDepotSearchFromTheLocker(widget, column));

    // The listed types and the count each shows (the stack's text, empty for a single piece).
    const auto listed = [&] {
        std::map<int, QString> types;
        for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
            if (item->isVisible() && !item->childItems().isEmpty())
                types[item->property("typeId").toInt()] = item->childItems()
                                                              .at(0)
                                                              ->property("alternativeSlotString")
                                                              .toString()
                                                              .split(QChar(0x9c))
                                                              .value(0);
        return types;
    };
    QQuickItem* all = nullptr;
    for (QQuickItem* category : dialogtest::findItems(widget, QStringLiteral("marketCategory")))
        if (category->isVisible() && category->property("text").toString() == qtTrId("market_category_all"))
            all = category;
    ASSERT_NE(all, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(all));
    // The depot holds 100 gold coins, a torch and a backpack, the stash 500 gold coins and 3 torches, the inbox 5
    // gold coins and a journal.
    const std::map<int, QString> held { { 3031, "605" }, { 2921, "4" }, { 2854, "" }, { 3508, "" } };
    const auto holdsAll = [&] {
        const std::map<int, QString> shown = listed();
        for (const auto& [type, count] : held)
            if (shown.count(type) == 0 || shown.at(type) != count)
                return false;
        return true;
    };
    EXPECT_TRUE(waitUntil(holdsAll, 5000)) << "shown: " << [&] {
        QStringList shown;
        for (const auto& [type, count] : listed())
            shown << QStringLiteral("%1=%2").arg(type).arg(count);
        return shown.join(' ').toStdString();
    }();

    QQuickItem* nameField = findShownItem(widget, QStringLiteral("marketNameFilter"));
    ASSERT_NE(nameField, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(nameField));
    typeText(QStringLiteral("torch"));
    EXPECT_TRUE(waitUntil([&] { return listed() == std::map<int, QString> { { 2921, "4" } }; }, 5000));
    for (int typed = 0; typed < 5; ++typed)
        QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil(holdsAll, 5000)) << "the cleared name shows All again";

    // The journal lies in the inbox only: found by its name, one click searches it and the inbox shows.
    typeText(QStringLiteral("journal"));
    QQuickItem* journal = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item : dialogtest::findItems(widget, QStringLiteral("marketItem")))
                if (item->isVisible() && item->property("typeId").toInt() == 3508)
                    journal = item;
            return journal != nullptr;
        },
        5000));
    ASSERT_GE(journal->childItems().size(), 2);
    QQuickItem* journalName = journal->childItems().at(1);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QPointF centre
                = journalName->mapToScene(QPointF(journalName->width() / 2, journalName->height() / 2));
            return column->mapRectToScene(QRectF(0, 0, column->width(), column->height())).contains(centre);
        },
        5000))
        << "the journal's row is in view";
    ASSERT_NO_FATAL_FAILURE(clickItem(journalName));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("depot search type 3508"); }, 10000)) << worldLogText();
    const auto placeName = [&] {
        QQuickItem* text = findShownItem(widget, QStringLiteral("depotSearchLocationName"));
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_TRUE(waitUntil([&] { return placeName() == "Inbox: 1 piece"; }, 10000)) << placeName().toStdString();
}

// Greeting Orla Fenwick opens no trade; asked to trade, she opens her goods in the sidebar, in English, with the
// world's gold, below the battle list, whose caption bar and buttons stay in view. A torch bought with OK reaches the
// world, whose answer shows as the player's new gold; for a sword bought the world says over the map what was bought
// and where it went. Orla buys back the torches the player carries, the one carried before and the one bought: the
// amount field's "+" goes no further than those two, whose price it shows, and OK sells them. The backpack's window
// then shows the sword and no torch.
TEST_F(ClientWorldTest, AskedToTradeTheTraderOpensHerGoodsAndAPurchaseAndASaleReachTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // Orla stands within hearing of the player's start.
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    ASSERT_NE(creatureNamed(QStringLiteral("Orla Fenwick")), 0u);
    gamewindow::TBattleListControllerStorage& lists = client->getSidebarWidgetsManager()->battleListStorage();
    ASSERT_TRUE(waitUntil([&] { return lists.primaryBattleList() != nullptr; }, 10000));
    ASSERT_NO_FATAL_FAILURE(talkToTheNpcBeside());
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();
    QTest::qWait(500);
    EXPECT_EQ(findShownItem(window->contentItem(), QStringLiteral("npcTradeGood")), nullptr) << "no trade unasked";
    EXPECT_FALSE(worldLog.contains("trade with Orla Fenwick"));
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("trade"));
    QTest::keyClick(window, Qt::Key_Return);

    const auto goodRow = [&](const QString& name) -> QQuickItem* {
        for (QQuickItem* row : dialogtest::findItems(window->contentItem(), QStringLiteral("npcTradeGood"))) {
            QQuickItem* shownName = drawnItemNamed(row, QStringLiteral("npcTradeGoodName"));
            if (row->isVisible() && shownName && shownName->property("text").toString() == name)
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("sword"); }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("trade with Orla Fenwick")) << worldLogText();
    // The battle list above the trade keeps its caption bar and buttons in view.
    const auto shownInItsColumn = [&](QQuickItem* item) {
        QQuickItem* view = item;
        while (view && view->objectName() != QStringLiteral("sidebarLowerView"))
            view = view->parentItem();
        if (!view)
            return false;
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        return shown.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    };
    QQuickItem* battleListHeader
        = lists.primaryBattleList()->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarWidgetHeader"));
    ASSERT_NE(battleListHeader, nullptr);
    EXPECT_TRUE(
        waitUntil([&] { return shownInItsColumn(battleListHeader) && shownInItsColumn(goodRow("torch")); }, 5000))
        << "the battle list's caption bar and the trade's goods in view";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-trade-in-sidebar.png"));
    QQuickItem* currency = findShownItem(window->contentItem(), QStringLiteral("npcTradeCurrency"));
    QQuickItem* ok = findShownItem(window->contentItem(), QStringLiteral("npcTradeOkButton"));
    ASSERT_TRUE(currency && ok);
    const auto goldShown = [&](const char* gold) {
        return waitUntil([&] { return currency->property("text").toString().contains(QLatin1String(gold)); }, 10000);
    };
    // 1,234,567 in the bank and 830 carried.
    ASSERT_TRUE(goldShown("1,235,397")) << currency->property("text").toString().toStdString();
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), currency), 20) << "the gold is drawn";

    // A picked good starts at one piece.
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("torch")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("buy 1 of 2921 (ignore capacity 0, bags 0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,235,372")) << currency->property("text").toString().toStdString();

    // A sword bought goes into the backpack, and the world tells what was bought and where it went.
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("sword")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("buy 1 of 3300 (ignore capacity 0, bags 0)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,234,972")) << currency->property("text").toString().toStdString();
    const QString bought = QStringLiteral("Bought 1x sword for 400 gold, put into your backpack.");
    EXPECT_TRUE(waitUntil(
        [&] { return client->getCurrentGameSession()->getTextStorage()->getCentreMessageText() == bought; }, 10000))
        << client->getCurrentGameSession()->getTextStorage()->getCentreMessageText().toStdString();

    // Orla buys torches back: the one carried before and the bought one, and selling picks all of them.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("npcTradeSellButton"))));
    ASSERT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("torch")->opacity() == 1.0; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(goodRow("torch")));
    ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); }, 5000));
    QQuickItem* amount = findShownItem(window->contentItem(), QStringLiteral("npcTradeAmount"));
    QQuickItem* more = findShownItem(window->contentItem(), QStringLiteral("npcTradeAmountUp"));
    QQuickItem* price = findShownItem(window->contentItem(), QStringLiteral("npcTradePrice"));
    ASSERT_TRUE(amount && more && price);
    ASSERT_TRUE(waitUntil([&] { return amount->property("displayText").toString() == "2"; }, 5000))
        << amount->property("displayText").toString().toStdString();
    // "+" stops at what the player carries; the field and the price stay with it.
    for (int click = 0; click < 3; ++click) {
        ASSERT_NO_FATAL_FAILURE(clickItem(more));
        QTest::qWait(300);
    }
    EXPECT_EQ(amount->property("displayText").toString(), "2");
    EXPECT_EQ(price->property("text").toString(), "Price: 16");
    ASSERT_NO_FATAL_FAILURE(clickItem(ok));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("sell 2 of 2921 (ignore equipped 1)"); }, 10000))
        << worldLogText();
    EXPECT_TRUE(goldShown("1,234,988")) << currency->property("text").toString().toStdString();
    EXPECT_TRUE(waitUntil([&] { return goodRow("torch") && goodRow("torch")->opacity() < 1.0; }, 10000))
        << "nothing left to sell";

    // The backpack's window, opened from its menu, holds the sword and none of the torches.
    QQuickItem* backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
    ASSERT_NE(backpackSlot, nullptr);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
        backpackSlot->mapToScene(QPointF(backpackSlot->width() / 2, backpackSlot->height() / 2)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_open_new_window")));
    const auto typesInBackpack = [&] {
        QList<int> types;
        if (QQuickItem* backpack = shownContainerWindow(window->contentItem(), "Backpack"))
            for (const auto& [slot, item] : containerSlots(backpack))
                types << item->property("typeID").toInt();
        return types;
    };
    EXPECT_TRUE(waitUntil([&] { return typesInBackpack().count(3300) == 1; }, 10000)) << "the sword in the backpack";
    EXPECT_EQ(typesInBackpack().count(2921), 0) << "the torches are sold";
}

// The lit torch beside the start offered for trade asks for the partner: a click on Wendeline Marsh, a player two
// fields right of the start, sends the offer, and the world's answer opens the trade in the sidebar with both offers
// under their names. OK accepts and the world ends the trade, which closes the widget; a second trade is rejected with
// its button.
TEST_F(ClientWorldTest, ATorchOfferedToAnotherPlayerShowsBothOffersAndAcceptAndRejectReachTheWorld)
{
    QJsonObject description = builtInWorldForWindow();
    QJsonArray creatures = description.value("creatures").toArray();
    creatures.append(QJsonObject { { "name", "Wendeline Marsh" }, { "kind", "player" }, { "outfit", 128 },
        { "start", worldPosition(1004, 999, 7) } });
    description.insert("creatures", creatures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const uint32_t partner = creatureNamed(QStringLiteral("Wendeline Marsh"));
    ASSERT_NE(partner, 0u);
    const QString offered = QStringLiteral("trade 2920 with 0x%1").arg(partner, 8, 16, QChar('0'));

    const auto targets = client->getGameWindowController()->getTargetSelectionController();
    ASSERT_NE(targets, nullptr);
    // The torch lies at (1003, 998, 7) on the floor; its menu entry offers it to nobody yet, and a click on Wendeline
    // picks her.
    const auto offerTorch = [&](int trades) {
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(1, -1).center());
        ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(qtTrId("context_trade")));
        ASSERT_TRUE(waitUntil([&] { return targets->isSelecting(); }, 5000)) << worldLogText();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 0).center());
        ASSERT_TRUE(waitUntil([&] { return worldLog.count(offered) == trades; }, 10000)) << worldLogText();
    };
    const auto slotTypes = [&](const char* name) {
        QList<uint> types;
        for (QQuickItem* slot : dialogtest::findItems(window->contentItem(), QLatin1String(name)))
            if (slot->isVisible())
                types << slot->property("typeID").toUInt();
        return types;
    };

    ASSERT_NO_FATAL_FAILURE(offerTorch(1));
    ASSERT_TRUE(waitUntil([&] { return slotTypes("playerTradeCounterSlot").size() == 2; }, 10000)) << worldLogText();
    EXPECT_EQ(slotTypes("playerTradeOwnSlot"), QList<uint> { 2920 });
    EXPECT_EQ(slotTypes("playerTradeCounterSlot"), (QList<uint> { 2854, 2921 }));
    QQuickItem* ownName = findShownItem(window->contentItem(), QStringLiteral("playerTradeOwnName"));
    QQuickItem* partnerName = findShownItem(window->contentItem(), QStringLiteral("playerTradePartnerName"));
    ASSERT_TRUE(ownName && partnerName);
    EXPECT_EQ(ownName->property("text").toString(), QStringLiteral("Corvin Ashgrove"));
    EXPECT_EQ(partnerName->property("text").toString(), QStringLiteral("Wendeline Marsh"));
    QTest::qWait(100);
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), partnerName), 20) << "the partner's name is drawn";

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("playerTradeAcceptButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("accept trade"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotTypes("playerTradeOwnSlot").isEmpty(); }, 10000)) << "the trade ended";

    ASSERT_NO_FATAL_FAILURE(offerTorch(2));
    ASSERT_TRUE(waitUntil([&] { return slotTypes("playerTradeCounterSlot").size() == 2; }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("playerTradeRejectButton"))));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("reject trade"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return slotTypes("playerTradeOwnSlot").isEmpty(); }, 10000)) << "the trade ended";
}

// The store's character auction button opens the auction dialog, in English, at the world's
// sell conditions, all met; Next shows the configuration, where the player picks the world's torch, its store backpacks
// and a quest; Next has the world check that choice and shows its fee among the confirmations, and Confirm sends the
// same choice to the world and closes the dialog.
TEST_F(ClientWorldTest, TheCharacterAuctionWalksFromTheConditionsToTheWorldsConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* store = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(store));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(store, QStringLiteral("storeTradeCharacterButton"))));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "characterTradeDialog")); }, 10000))
        << worldLogText();
    const auto shownTexts = [&](const char* name) {
        QStringList texts;
        for (QQuickItem* item : dialogtest::findItems(dialog, QLatin1String(name)))
            if (item->isVisible())
                texts << item->property("text").toString();
        return texts;
    };
    // The add button beside the shown line that holds `text`.
    const auto addButtonBeside = [&](const char* name, const QString& text) -> QQuickItem* {
        for (QQuickItem* button : dialogtest::findItems(dialog, QLatin1String(name))) {
            if (!button->isVisible())
                continue;
            std::map<QString, QQuickItem*> line;
            collectShownTexts(button->parentItem(), line);
            for (const auto& [shown, item] : line)
                if (shown.contains(text))
                    return button;
        }
        return nullptr;
    };
    const auto clickWhenEnabled = [&](const char* name) {
        QQuickItem* button = findShownItem(dialog, QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10000)) << name << "\n" << worldLogText();
        clickItem(button);
    };

    ASSERT_TRUE(waitUntil([&] { return shownTexts("characterTradeNotificationText").size() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(shownTexts("characterTradeNotificationText").contains("The character owns no house."));
    EXPECT_TRUE(worldLog.contains("auction base data") && worldLog.contains("auction highlights")) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));

    QQuickItem* torch = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (torch = addButtonBeside("characterTradeAddItem", "1x ")); }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(torch));
    // The store's backpacks are offered as a highlight beside the quests.
    for (const QString& text : { QStringLiteral("2x "), QStringLiteral("The Lantern Road") }) {
        QQuickItem* add = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (add = addButtonBeside("characterTradeAddHighlight", text)); }, 5000))
            << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(clickItem(add));
        ASSERT_TRUE(waitUntil([&] { return addButtonBeside("characterTradeAddHighlight", text) == nullptr; }, 5000))
            << "picked: " << text.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));
    const QString choice = QStringLiteral("bid 57, items [2921], store items [2854], highlights [40]");
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("auction check: " + choice); }, 10000)) << worldLogText();
    // No error: the minimum bid, the end, the fee and the three warnings.
    ASSERT_TRUE(waitUntil([&] { return shownTexts("characterTradeNotificationText").size() == 6; }, 10000));
    EXPECT_TRUE(shownTexts("characterTradeNotificationText").filter("50").size() >= 1)
        << shownTexts("characterTradeNotificationText").join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickWhenEnabled("characterTradeNextButton"));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("auction confirmed: " + choice); }, 10000)) << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "characterTradeDialog") == nullptr; }, 5000));
}

// The character who has reached the main land sees the reward wall button lit at entry; the bound key opens the
// world's wall, a click on the current day opens its pick of objects, and the picked objects, confirmed with an
// instant reward access, reach the world, which closes the wall and answers with the history and the next day.
TEST_F(ClientWorldTest, TheRewardWallKeyOpensTheWallAndAPickedRewardIsCollected)
{
    // The world times the wall from today: the client's clock shows today too, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the reward wall: this installation binds one.
    bindHotkey(QStringLiteral("OpenRewardWall"), QKeySequence("Ctrl+Shift+D"));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
    EXPECT_TRUE(
        waitUntil([&] { return client->getSidebarPanelsManager()->buttonBar().highlightRewardWallButton(); }, 10000))
        << "a reward waits";

    const auto wall = client->getRewardWallDialogController();
    ASSERT_NE(wall, nullptr);
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntilShown(*wall)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("open reward wall")) << worldLogText();
    const auto currentTile = [&]() -> QQuickItem* {
        for (QQuickItem* tile : dialogtest::findItems(wall->getQmlItem(), QStringLiteral("rewardWallTile")))
            if (tile->isVisible() && tile->property("current").toBool())
                return tile;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return wall->dailyRewards().size() == 7 && currentTile(); }, 10000));
    EXPECT_EQ(wall->nextDailyRewardPosition(), 1u);
    EXPECT_EQ(wall->instantRewardAccessAmount(), 2u);
    QTest::qWait(100);
    const QImage shown = window->grabWindow();
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("rewardwall-world.png")));
    EXPECT_GT(pixelsOffBackground(shown, wall->getQmlItem()), 500) << "the wall is drawn";

    // The second day lets the player pick: one of each object while picks are left.
    ASSERT_NO_FATAL_FAILURE(clickItem(currentTile()));
    auto& pick = wall->pickItemsDialog();
    ASSERT_TRUE(waitUntil([&] { return pick.getQmlItem() && pick.getQmlItem()->isVisible(); }, 5000));
    const uint picks = pick.totalPickCount();
    ASSERT_GE(picks, 1u);
    QTest::qWait(100);
    const QList<QQuickItem*> more = dialogtest::findItems(pick.getQmlItem(), QStringLiteral("pickItemsMore"));
    ASSERT_EQ(more.size(), 2);
    const QStringList objects { QStringLiteral("2921"), QStringLiteral("3508") };
    QStringList expected;
    for (uint row = 0; row < picks && row < 2; ++row) {
        ASSERT_NO_FATAL_FAILURE(clickItem(more[int(row)]));
        expected << QStringLiteral("1x ") + objects[int(row)];
    }
    ASSERT_TRUE(waitUntil([&] { return pick.pickCountLeft() == 0; }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(pick.getQmlItem(), QStringLiteral("pickItemsOk"))));

    // Away from a shrine the wall asks before it spends one of the two accesses; Return confirms.
    ASSERT_TRUE(waitUntil([&] { return wall->confirmationBox().isShown(); }, 5000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    const QString collected = QStringLiteral("collect daily reward 2: ") + expected.join(QStringLiteral(", "));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(collected); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return wall->getQmlItem() == nullptr; }, 10000)) << "the world closes the wall";
    EXPECT_TRUE(waitUntil([&] { return wall->instantRewardAccessAmount() == 1u; }, 10000));
    // The world tells what the reward brought, over the map and in the server log.
    QStringList names;
    for (const QString& object : expected)
        names << QString(object).replace("2921", "torch").replace("3508", "journal");
    const QString received = "You received your daily reward: " + names.join(", ") + ".";
    const auto serverLog = client->getCurrentGameSession()->getChatChannelStorage()->getServerLogChannel();
    const auto logged = [&] {
        for (auto id = serverLog->getFirstEntryID(); id != serverLog->getAfterLastEntryID(); ++id)
            if (serverLog->getEntry(id).text == received)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(logged, 10000)) << received.toStdString();
    EXPECT_TRUE(waitUntil(
        [&] { return client->getCurrentGameSession()->getTextStorage()->getGameMessageText() == received; }, 15000));

    // Opened again, the wall shows the next day and the world's history of the collection.
    QTest::keyClick(window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return wall->getQmlItem() && wall->nextDailyRewardPosition() == 2u; }, 10000))
        << worldLogText();
    ASSERT_EQ(wall->history().size(), 1);
    EXPECT_EQ(wall->history()[0]->property("description").toString(), "Collected the reward of day 2.");
    EXPECT_EQ(wall->rewardStreakLength(), 2u);
}

// Ctrl+U opens the quest log with the world's quest lines in name order; a picked line shows its flags, and ticking
// a flag's track box sends the tracked flags to the world, whose answer marks the flag as tracked.
TEST_F(ClientWorldTest, TheQuestLogKeyShowsTheWorldsQuestLinesAndAPickedFlagIsTracked)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
    const auto dialog = client->getQuestLogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return dialog->getQmlItem() && dialog->questLines().size() == 3; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("quest log")) << worldLogText();
    QTest::qWait(100);
    std::map<QString, QQuickItem*> texts;
    collectShownTexts(findShownItem(dialog->getQmlItem(), QStringLiteral("questLogLines")), texts);
    ASSERT_EQ(texts.count(QStringLiteral("Lantern Keepers")), 1u);
    EXPECT_LT(texts[QStringLiteral("Lantern Keepers")]->mapToScene({}).y(),
        texts[QStringLiteral("The Drowned Bell")]->mapToScene({}).y())
        << "lines in name order";
    EXPECT_GT(pixelsOffBackground(window->grabWindow(), texts[QStringLiteral("Lantern Keepers")]), 20);

    ASSERT_NO_FATAL_FAILURE(clickItem(texts[QStringLiteral("Lantern Keepers")]));
    ASSERT_TRUE(waitUntil([&] { return dialog->selectedQuestLineParts().size() == 1; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("quest line 8")) << worldLogText();
    QTest::qWait(100);
    texts.clear();
    collectShownTexts(findShownItem(dialog->getQmlItem(), QStringLiteral("questLogParts")), texts);
    ASSERT_EQ(texts.count(QStringLiteral("Light the first lantern")), 1u);
    ASSERT_NO_FATAL_FAILURE(clickItem(texts[QStringLiteral("Light the first lantern")]));
    QQuickItem* track = findShownItem(dialog->getQmlItem(), QStringLiteral("questLogTrackCheckBox"));
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(waitUntil([&] { return track->isEnabled() && !track->property("checked").toBool(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    // With nothing stored for the character the client kept the world's tracked flag, so both are tracked.
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("track quests 31, 81"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return dialog->isTracked(); }, 10000)) << "the world's answer tracks the flag";
}

// At the first login the world's tracked quest flag (31) stays tracked: nothing is stored for the character yet, and
// the client says nothing. A flag the player tracks joins it, and after a new login the client sends both again.
TEST_F(ClientWorldTest, TheWorldsTrackedQuestStaysTrackedAcrossLogins)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto tracked = [&] {
        std::set<uint16_t> ids;
        for (const auto& flag : client->getCurrentGameSession()->getQuestLogStorage()->getTrackedQuestFlags())
            ids.insert(flag.questFlagId);
        return ids;
    };
    const auto dialog = client->getQuestLogController();
    ASSERT_NE(dialog, nullptr);
    // The quest log's texts, shown by name in the lines or the parts list.
    const auto shownIn = [&](const char* list, const QString& text) {
        std::map<QString, QQuickItem*> texts;
        collectShownTexts(findShownItem(dialog->getQmlItem(), QLatin1String(list)), texts);
        return texts.count(text) ? texts.at(text) : nullptr;
    };
    // Opens the log on the flag's line and picks the flag; its check box tells whether it is tracked.
    const auto pickFlag = [&](int logins, const QString& line, const QString& flag) {
        if (!dialog->isShown())
            QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil(
            [&] {
                return worldLog.count("quest log") == logins && dialog->getQmlItem() && shownIn("questLogLines", line);
            },
            10000))
            << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(shownIn("questLogLines", line)));
        QQuickItem* part = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (part = shownIn("questLogParts", flag)); }, 10000)) << worldLogText();
        ASSERT_NO_FATAL_FAILURE(clickItem(part));
    };
    QQuickItem* track = nullptr;
    const auto checked = [&] {
        track = findShownItem(dialog->getQmlItem(), QStringLiteral("questLogTrackCheckBox"));
        return track && track->isEnabled() && track->property("checked").toBool();
    };

    // The world's requests are handled in order: once it logs the quest log, any tracking sent at entry is logged.
    ASSERT_NO_FATAL_FAILURE(pickFlag(1, "The Drowned Bell", "Ask the ferryman"));
    EXPECT_TRUE(waitUntil(checked, 10000)) << "the world's flag is tracked";
    EXPECT_EQ(worldLog.filter(QStringLiteral("track quests")).size(), 0) << worldLogText();
    EXPECT_EQ(tracked(), (std::set<uint16_t> { 31 }));

    ASSERT_NO_FATAL_FAILURE(pickFlag(1, "Lantern Keepers", "Light the first lantern"));
    ASSERT_TRUE(waitUntil([&] { return track && track->isEnabled() && !checked(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(track));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("track quests 31, 81"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return tracked() == std::set<uint16_t> { 31, 81 }; }, 10000));

    // Logged out and in again, the character's stored flags are sent once more and both stay tracked.
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("session ended: logged out"); }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil([&] { return worldLog.count("track quests 31, 81") == 2; }, 10000)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(pickFlag(2, "Lantern Keepers", "Light the first lantern"));
    EXPECT_TRUE(waitUntil(checked, 10000)) << "the player's flag is tracked again";
    EXPECT_EQ(tracked(), (std::set<uint16_t> { 31, 81 }));
    EXPECT_EQ(worldLog.filter(QRegularExpression(QStringLiteral("^track quests $"))).size(), 0) << worldLogText();
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quest-log-relogin-world.png")));
}

// The analyser selector's hotkey and its hunting session button open the hunting session analyser in the sidebar;
// the world's scripted fight reaches it: its kills are listed by name and count.
TEST_F(ClientWorldTest, TheHuntingSessionAnalyserListsTheScriptedKills)
{
    // The English texts the program installs: a list line is a sub-entry whose text carries the kill, and without
    // them the bare id of the sub-entry would stand in for the whole line.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the selector: this installation binds one.
    bindHotkey(QStringLiteral("ToggleAnalyticsSelectorWidget"), QKeySequence("Ctrl+Shift+Y"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    const auto widgets = client->getSidebarWidgetsManager();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto* selector = widgets->openWidget(config::EWidgetType::ANALYTICS_SELECTOR);
            button = selector && selector->widgetQuickItem()
                ? findShownItem(selector->widgetQuickItem(), QStringLiteral("huntingSessionAnalyserButtonClicked"))
                : nullptr;
            return button != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    gamewindow::TSidebarWidgetControllerBase* hunting = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (hunting = widgets->openWidget(config::EWidgetType::HUNTING_SESSION_ANALYSER)) != nullptr; },
        5000));
    EXPECT_TRUE(button->property("checked").toBool());
    // The column keeps the selector under the pointer; it shows the analyser once the player looks back at the map.
    QTest::mouseMove(window, mapArea.center().toPoint());

    const auto killLine = [&]() -> QQuickItem* {
        for (QQuickItem* line : dialogtest::findItems(hunting->widgetQuickItem(), QStringLiteral("huntingSessionLine")))
            if (line->isVisible() && line->property("text").toString().contains(QStringLiteral("mossback rat")))
                return line;
        return nullptr;
    };
    QQuickItem* kill = nullptr;
    const auto shownState = [&] {
        QStringList state { QStringLiteral("widget visible %1 height %2 maximized %3 kills %4")
                                .arg(hunting->widgetQuickItem()->isVisible())
                                .arg(hunting->widgetQuickItem()->height())
                                .arg(hunting->isMaximized())
                                .arg(hunting->property("killedMonsters").toStringList().join('|')) };
        for (QQuickItem* line : dialogtest::findItems(hunting->widgetQuickItem(), QStringLiteral("huntingSessionLine")))
            state << QStringLiteral("%1 %2").arg(line->isVisible()).arg(line->property("text").toString());
        return state.join('\n').toStdString();
    };
    ASSERT_TRUE(waitUntil([&] { return (kill = killLine()) != nullptr; }, 20000)) << shownState() << worldLogText();
    EXPECT_FALSE(worldLog.filter(QStringLiteral("kill mossback rat")).isEmpty()) << worldLogText();
    // The lists lie below the figures, where the widget scrolls: the widget itself is drawn.
    EXPECT_TRUE(
        waitUntil([&] { return pixelsOffBackground(window->grabWindow(), hunting->widgetQuickItem()) > 20; }, 5000))
        << "the analyser is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hunting-session.png")));
}

// The party the world's hunt forms has hunted for 41 minutes when its figures first come: the party hunt analyser,
// opened from the analytics selector with clicks, says so beside the loot it shows. The progress analyser's gauge
// tells in its tooltip that it is the experience per hour against a target.
TEST_F(ClientWorldTest, ThePartyHuntAnalyserShowsHowLongThePartyHuntedAndTheProgressGaugeSaysWhatItIs)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    // The party's session began before now on the wall clock: the client's clock shows today, as a player's does.
    bench.clock->setNanoseconds(QDateTime::currentMSecsSinceEpoch() * 1000000);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the selector: this installation binds one.
    bindHotkey(QStringLiteral("ToggleAnalyticsSelectorWidget"), QKeySequence("Ctrl+Shift+Y"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->getSidebarWidgetsManager();
    QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    // Clicks the selector's button of that name and waits for its widget.
    const auto openFromSelector = [&](const QString& buttonName, config::EWidgetType kind) {
        QQuickItem* button = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                const auto* selector = widgets->openWidget(config::EWidgetType::ANALYTICS_SELECTOR);
                button = selector && selector->widgetQuickItem()
                    ? findShownItem(selector->widgetQuickItem(), buttonName)
                    : nullptr;
                return button != nullptr;
            },
            10000));
        if (button)
            clickItem(button);
        gamewindow::TSidebarWidgetControllerBase* widget = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (widget = widgets->openWidget(kind)) != nullptr; }, 5000));
        QTest::mouseMove(window, mapArea.center().toPoint());
        return widget;
    };
    gamewindow::TSidebarWidgetControllerBase* party
        = openFromSelector(QStringLiteral("partyHuntAnalyserButtonClicked"), config::EWidgetType::PARTY_HUNT_ANALYSER);
    ASSERT_NE(party, nullptr);
    const QRegularExpression fortyOddMinutes(QStringLiteral("^00:4[1-9]h$"));
    QQuickItem* session = nullptr;
    const auto shownTexts = [&] {
        std::map<QString, QQuickItem*> texts;
        collectShownTexts(party->widgetQuickItem(), texts);
        QStringList shown;
        session = nullptr;
        for (const auto& [text, item] : texts) {
            shown << text;
            if (fortyOddMinutes.match(text).hasMatch())
                session = item;
        }
        return shown;
    };
    ASSERT_TRUE(waitUntil([&] { return !shownTexts().isEmpty() && session; }, 20000))
        << shownTexts().join(", ").toStdString() << "\n"
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), session) > 10; }, 5000))
        << "the session's length is drawn";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("party-hunt.png")));

    gamewindow::TSidebarWidgetControllerBase* progress
        = openFromSelector(QStringLiteral("progressAnalyserButtonClicked"), config::EWidgetType::XP_ANALYSER);
    ASSERT_NE(progress, nullptr);
    QQuickItem* gauge = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (gauge = findShownItem(progress->widgetQuickItem(), QStringLiteral("progressGauge"))); }, 10000));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Current experience per hour: [0-9,]+\nTarget: [0-9,]+ XP/h$"))
                    .match(hoverForToolTip(gauge))
                    .hasMatch())
        << shownToolTipText().toStdString();
}

// The imbuement tracker's hotkey opens the tracker, which switches the world's reports on: the worn sword is listed
// with its imbuement, which counts down between the reports; closing the tracker switches the reports off.
TEST_F(ClientWorldTest, TheImbuementTrackerListsTheWornImbuementsAndCountsTheRunningOneDown)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    bindHotkey(QStringLiteral("ImbuementTrackerWidget"), QKeySequence("Ctrl+Shift+U"));
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    const auto widgets = client->getSidebarWidgetsManager();
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    gamewindow::TImbuementTrackerWidgetController* tracker = nullptr;
    const auto nameItem = [&](const QString& name) -> QQuickItem* {
        if (!tracker || !tracker->widgetQuickItem())
            return nullptr;
        for (QQuickItem* item : dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("imbuementInfoName")))
            if (item->isVisible() && item->property("text").toString() == name)
                return item;
        return nullptr;
    };
    QQuickItem* keenness = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tracker = qobject_cast<gamewindow::TImbuementTrackerWidgetController*>(
                widgets->openWidget(config::EWidgetType::IMBUEMENT_TRACKER));
            return (keenness = nameItem(QStringLiteral("Basic Keenness"))) != nullptr;
        },
        10000))
        << (tracker && tracker->widgetQuickItem()
                   ? QStringLiteral("widget visible %1 height %2 rows %3 shown %4 names %5")
                         .arg(tracker->widgetQuickItem()->isVisible())
                         .arg(tracker->widgetQuickItem()->height())
                         .arg(tracker->imbuedObjects().imbuedObjectsModel().rowCount())
                         .arg(tracker->imbuedObjects().rowCount())
                         .arg(dialogtest::findItems(tracker->widgetQuickItem(), QStringLiteral("imbuementInfoName"))
                                  .size())
                         .toStdString()
                   : std::string("no tracker"))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("track imbuements on"))) << worldLogText();

    using M = gamewindow::TImbuedObjectsModel;
    QAbstractItemModel& shown = tracker->imbuedObjects();
    // The sword in the left hand (6) and the backpack (3) with its one empty slot.
    ASSERT_EQ(shown.rowCount(), 2);
    int sword = 0;
    while (sword < shown.rowCount() && shown.index(sword, 0).data(M::inventoryPositionRole).toInt() != 6)
        ++sword;
    ASSERT_LT(sword, shown.rowCount());
    const auto remainingMs
        = [&](int slot) { return shown.index(sword, 0).data(M::slotRole(slot, M::SlotRemainingTimeMs)).toLongLong(); };
    EXPECT_TRUE(waitUntil([&] { return remainingMs(0) > 0 && remainingMs(0) <= 3600 * 1000 - 1000; }, 5000))
        << remainingMs(0);
    EXPECT_EQ(remainingMs(1), 0) << "the empty slot";
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), keenness) > 20; }, 5000))
        << "the imbuement's name is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("imbuement-tracker.png")));

    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("track imbuements off")); }, 5000))
        << worldLogText();
    EXPECT_EQ(widgets->openWidget(config::EWidgetType::IMBUEMENT_TRACKER), nullptr);
}

// A plain click on the imbuing shrine uses it: the world's imbuing dialog shows the worn sword with its two slots and
// a locked third; the player picks the empty slot, imbues and answers "yes", the world imbues the slot, and its
// result box is drawn over the refreshed dialog.
TEST_F(ClientWorldTest, UsingTheImbuingShrineImbuesTheEmptySlotAndShowsTheWorldsResult)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The shrine stands at (1004, 1003, 7), two fields right of and four below the player.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fieldArea(2, 4).center());
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "imbuingDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("imbuing station: slot 6"))) << worldLogText();
    QObject* controller = dialog->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->property("imbuedItemObjectID").toUInt(), 3300u);
    for (const char* slot : { "slotButton0", "slotButton1", "slotButton2" })
        EXPECT_NE(findShownItem(dialog, slot), nullptr) << slot;

    // The second slot is empty: the first imbuement of the first category (Ember, which the tinder strikers pay for)
    // stands ready once the balances are known.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, "slotButton1")));
    QQuickItem* imbue = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (imbue = findShownItem(dialog, "imbueButton")) && imbue->isEnabled(); }, 10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(imbue));
    // The shown message box whose buttons number `buttons` (yes and no ask, OK tells) and whose text holds `part`.
    const auto shownBox = [&](int buttons, const QString& part) -> QQuickItem* {
        for (QQuickItem* box : dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialog"))) {
            QQuickItem* text = dialogtest::findItems(box, QStringLiteral("messageDialogMessage")).value(0);
            if (box->isVisible() && text && text->property("text").toString().contains(part)
                && dialogtest::findItems(box, QStringLiteral("messageDialogButton")).size() == buttons)
                return box;
        }
        return nullptr;
    };
    QQuickItem* question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = shownBox(2, QString())); }, 5000));
    // Yes is the first of the box's buttons.
    ASSERT_NO_FATAL_FAILURE(clickItem(dialogtest::findItems(question, QStringLiteral("messageDialogButton")).value(0)));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("imbue slot 1 with 21")); }, 10000))
        << worldLogText();

    QQuickItem* result = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (result = shownBox(1, QStringLiteral("Your sword now holds Basic Ember."))); }, 10000))
        << worldLogText();
    testsupport::settleTimers(100);
    const QImage shown = window->grabWindow();
    const QRect resultArea = result->mapRectToScene(QRectF(0, 0, result->width(), result->height())).toAlignedRect();
    QQuickItem* text = dialogtest::findItems(result, QStringLiteral("messageDialogMessage")).value(0);
    ASSERT_NE(text, nullptr);
    const QRect textArea = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect();
    EXPECT_TRUE(resultArea.contains(textArea));
    EXPECT_GT(pixelsOffBackground(shown, text), 50) << "the world's text is written in the box";
}

// Ctrl+Y ("ShowPrey") opens the prey dialog on its creatures; the grid slot's list reroll is free, "yes" asks the
// world for it, and the world's new list replaces the old one in the slot's grid.
TEST_F(ClientWorldTest, ThePreyKeyOpensThePreyDialogAndAFreeListRerollShowsTheWorldsNewList)
{
    ASSERT_NO_FATAL_FAILURE(openPreyDialogAsTamsin());
    const auto dialog = client->getPreyDialogController();
    EXPECT_EQ(dialog->activeTab(), gamewindow::TPreyDialogController::PreyCreatures);
    const auto gridSlot = [&]() -> gamewindow::TPreyRenderInfo* {
        const QList<QObject*> shown = dialog->preyPage().preyList();
        return shown.size() == 3 ? qobject_cast<gamewindow::TPreyRenderInfo*>(shown[1]) : nullptr;
    };
    const auto firstMonster = [&]() -> QString {
        const auto* slot = gridSlot();
        return slot && !slot->listRerollData().isEmpty()
            ? qobject_cast<gamewindow::TListRerollEntryInfo*>(slot->listRerollData().front())->monsterName()
            : QString();
    };
    ASSERT_TRUE(waitUntil([&] { return !firstMonster().isEmpty(); }, 15000));
    const QString before = firstMonster();
    QList<QQuickItem*> views;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            return views.size() == 3;
        },
        15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(views[1], QStringLiteral("preyListRerollButton"))));

    auto& box = dialog->preyPage().listRerollDialog();
    ASSERT_TRUE(waitUntil([&] { return box.getQmlItem() && box.getQmlItem()->isVisible(); }, 15000));
    EXPECT_EQ(box.getButtons().size(), 2u) << "yes and no: the first reroll is free";
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("prey list reroll 1")); }, 10000))
        << worldLogText();
    ASSERT_TRUE(waitUntil([&] { return !firstMonster().isEmpty() && firstMonster() != before; }, 10000))
        << "the world's new list";
    EXPECT_FALSE(gridSlot()->hasFreeListReroll()) << "the next free reroll is twenty hours away";
    EXPECT_EQ(dialog->preyWildcards(), 6) << "the world answers the opening's balance requests with its wildcards";
    EXPECT_EQ(dialog->preyHuntingTaskTokens(), 40);

    QQuickItem* grid = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            grid = views.size() == 3 ? findShownItem(views[1], QStringLiteral("preyMonsterGrid")) : nullptr;
            return grid && grid->property("count").toInt() == gridSlot()->listRerollData().size();
        },
        15000));
    // The new list's frame may reach the window a little after the grid has its rows.
    QImage shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = window->grabWindow();
            return pixelsOffBackground(shown, dialog->getQmlItem()) > 500;
        },
        15000))
        << "the dialog is drawn";
    shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("prey-world.png")));
}

// The store button opens the store; the tonics show their pictures from the world's image server, and buying one runs
// through the confirmation to the success dialog with the world's message. Then coins are given away through the gift
// dialog and the world's answer is shown.
TEST_F(ClientWorldTest, TheStoreButtonOpensTheStoreWhereATonicIsShownWithItsPictureAndBought)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    EXPECT_TRUE(worldLog.contains("store categories")) << worldLogText();

    QQuickItem* tonics = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* entry : dialogtest::findItems(dialog, QStringLiteral("storeCategoryEntry")))
                if (entry->isVisible() && entry->property("category").value<QObject*>()
                    && entry->property("category").value<QObject*>()->property("name").toString() == "Tonics")
                    tonics = entry;
            return tonics != nullptr;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tonics));
    const auto store = client->getStoreDialogController();
    ASSERT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Tonics" && store->availableOffers().size() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("store offers of Tonics")) << worldLogText();

    // Each listed offer's picture arrives and is drawn: a shape of a strong colour covers a good part of it.
    QQuickItem* list = findShownItem(dialog, "storeOfferList");
    ASSERT_NE(list, nullptr);
    const auto picturesShown = [&] {
        const QImage shown = window->grabWindow();
        int drawn = 0;
        for (QQuickItem* item : dialogtest::findItems(list, QStringLiteral("storeOfferPicture"))) {
            if (!item->isVisible())
                continue;
            const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect()
                & shown.rect();
            int strong = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    strong += QColor(shown.pixel(x, y)).hsvSaturation() >= 150 ? 1 : 0;
            if (!area.isEmpty() && strong * 5 >= area.width() * area.height())
                ++drawn;
        }
        return drawn == 2;
    };
    EXPECT_TRUE(waitUntil(picturesShown, 10000)) << "both offers show their pictures";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store.png")));

    // The brisk tonic, which the coins pay for, is chosen in the list and bought with its buy button.
    ASSERT_NO_FATAL_FAILURE(clickStoreOffer(dialog, QStringLiteral("Brisk Tonic")));
    QTest::qWait(100);
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (buy = findShownItem(dialog, "storeBuyButton")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(buy));
    if (QQuickItem* confirmation = nullptr; waitUntil(
            [&] { return (confirmation = findShownItem(window->contentItem(), "storePurchaseConfirmationDialog")); },
            5000)) {
        QQuickItem* confirm = findShownItem(confirmation, "storePurchaseBuyButton");
        ASSERT_NE(confirm, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickItem(confirm));
    }
    QQuickItem* success = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (success = findShownItem(window->contentItem(), "storePurchaseSuccessDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store buy 7101 kind 0"); }, 15000)) << worldLogText();
    QQuickItem* message = findShownItem(success, "storePurchaseSuccessMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("text").toString(), "You have bought Brisk Tonic.");

    // A gift of coins through the gift dialog: the recipient is typed, one packet given, and the world's answer shown.
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(success, "storePurchaseSuccessOk")));
    QQuickItem* giftButton = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (giftButton = findShownItem(dialog, "storeTransferCoinsButton")); }, 5000));
    QTest::qWait(100);
    ASSERT_NO_FATAL_FAILURE(clickItem(giftButton));
    QQuickItem* gift = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (gift = findShownItem(window->contentItem(), "transferCreditsDialog")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsRecipient")));
    typeText("Orla Fenwick");
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsButton")));
    EXPECT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* item :
                dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogMessage")))
                if (item->isVisible() && item->property("text").toString() == "Orla Fenwick received your coins.")
                    return true;
            return false;
        },
        10000))
        << worldLogText();
}

// The store shows the coins the player holds (1,250, of which 500 may be given away) beside its search field. The
// lantern sprite, which the world will not sell, says why, and its description arrives from the world; the history
// starts on its first page.
TEST_F(ClientWorldTest, TheStoreShowsTheCoinsHeldAnOffersDescriptionWhyItCannotBeBoughtAndTheHistorysFirstPage)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const auto textOf = [&](QQuickItem* within, const char* name) {
        QQuickItem* item = findShownItem(within, QLatin1String(name));
        return item ? item->property("text").toString() : QString("none");
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* balance = findShownItem(dialog, QStringLiteral("storeCoinBalance"));
            return balance && textOf(balance, "currencyAmount") == "1,250";
        },
        10000))
        << "the coins held";

    QQuickItem* tonics = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* entry : dialogtest::findItems(dialog, QStringLiteral("storeCategoryEntry")))
                if (entry->isVisible() && entry->property("category").value<QObject*>()
                    && entry->property("category").value<QObject*>()->property("name").toString() == "Tonics")
                    tonics = entry;
            return tonics != nullptr;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tonics));
    QQuickItem* sprite = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            std::map<QString, QQuickItem*> names;
            if (QQuickItem* list = findShownItem(dialog, QStringLiteral("storeOfferList")))
                collectShownTexts(list, names);
            sprite = names.count("Lantern Sprite") ? names.at("Lantern Sprite") : nullptr;
            return sprite != nullptr;
        },
        10000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickItem(sprite));
    EXPECT_TRUE(waitUntil(
        [&] { return textOf(dialog, "storeDisabledReasons") == "Only one lantern sprite per character."; }, 10000))
        << textOf(dialog, "storeDisabledReasons").toStdString();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store description of 7102"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil(
        [&] {
            return textOf(dialog, "storeOfferDescription").contains("A small glowing companion that lights your way.");
        },
        10000))
        << textOf(dialog, "storeOfferDescription").toStdString();
    QTest::qWait(100);
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-disabled-offer-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("storeHistoryButton"))));
    EXPECT_TRUE(waitUntil([&] { return textOf(dialog, "storeHistoryPageText") == "Page 1 of 1"; }, 10000))
        << textOf(dialog, "storeHistoryPageText").toStdString();
    EXPECT_TRUE(worldLog.contains("store history")) << worldLogText();
}

// With 341 coins neither the cloak (750) nor the hood (400) can be bought: each buy button is disabled and says why.
// The tonic (90) can be bought.
TEST_F(ClientWorldTest, AnOfferTheCoinsCannotPayForHasItsBuyButtonDisabledAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject coins = description.value("store").toObject();
    coins["coins"] = 341;
    coins["transferableCoins"] = 0;
    description["store"] = coins;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const auto store = client->getStoreDialogController();
    const auto open = [&](const QString& category, int offers) {
        QQuickItem* entry = nullptr;
        const bool listed = waitUntil(
            [&] {
                for (QQuickItem* each : dialogtest::findItems(dialog, QStringLiteral("storeCategoryEntry")))
                    if (each->isVisible() && each->property("category").value<QObject*>()
                        && each->property("category").value<QObject*>()->property("name").toString() == category)
                        entry = each;
                return entry != nullptr;
            },
            5000);
        if (!listed)
            return false;
        clickItem(entry);
        return waitUntil(
            [&] { return store->selectedCategoryName() == category && store->availableOffers().size() == offers; },
            10000);
    };
    // The offer's buy button once the offer is chosen, and the reason shown beneath it.
    const auto choose = [&](const QString& name) {
        clickStoreOffer(dialog, name);
        QTest::qWait(100);
        return findShownItem(dialog, "storeBuyButton");
    };
    const auto reasons = [&] {
        QQuickItem* shown = findShownItem(dialog, QStringLiteral("storeDisabledReasons"));
        return shown ? shown->property("text").toString() : QString();
    };

    ASSERT_TRUE(open("Cloaks", 2)) << worldLogText();
    for (const char* name : { "Thistledown Cloak", "Fernweave Hood" }) {
        QQuickItem* buy = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (buy = choose(name)) != nullptr; }, 5000)) << name;
        EXPECT_FALSE(buy->isEnabled()) << name;
        EXPECT_TRUE(waitUntil([&] { return reasons() == "You do not have enough coins."; }, 5000))
            << name << ": " << reasons().toStdString();
    }
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-too-expensive-world.png")));
    ASSERT_TRUE(open("Tonics", 2)) << worldLogText();
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (buy = choose("Brisk Tonic")) != nullptr; }, 5000));
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_EQ(findShownItem(dialog, QStringLiteral("storeDisabledReasons")), nullptr);
}

// A search typed into the store's field and sent with Return shows its results with the searched word still in the
// field; the parent category lists its subcategory's offers; a gift made while the history shows appears there at
// once, and the buttons beside the balance stay where they are when the gift makes the balance shorter.
TEST_F(ClientWorldTest, AStoreSearchKeepsItsWordAndAGiftShowsInTheOpenHistoryWithTheButtonsInPlace)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject coins = description.value("store").toObject();
    // Any gift makes 1,000 coins a shorter figure.
    coins["coins"] = 1000;
    description["store"] = coins;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openStore(dialog));
    const QPointer<QQuickItem> openedDialog = dialog;
    const auto store = client->getStoreDialogController();

    QQuickItem* search = findShownItem(dialog, QStringLiteral("storeSearchField"));
    ASSERT_NE(search, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(search));
    typeText(QStringLiteral("cloak"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("store search cloak"); }, 10000)) << worldLogText();
    ASSERT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Search Results" && store->availableOffers().size() == 1; },
        10000))
        << store->selectedCategoryName().toStdString();
    ASSERT_TRUE(openedDialog) << "the store stayed open";
    EXPECT_EQ(findShownItem(window->contentItem(), QStringLiteral("storeDialog")), openedDialog.data());
    EXPECT_EQ(search->property("text").toString(), "cloak") << "the searched word stays in the field";

    QQuickItem* wardrobe = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* entry : dialogtest::findItems(dialog, QStringLiteral("storeCategoryEntry")))
                if (entry->isVisible() && entry->property("category").value<QObject*>()
                    && entry->property("category").value<QObject*>()->property("name").toString() == "Wardrobe")
                    wardrobe = entry;
            return wardrobe != nullptr;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(wardrobe));
    EXPECT_TRUE(waitUntil(
        [&] { return store->selectedCategoryName() == "Wardrobe" && store->availableOffers().size() == 2; }, 10000))
        << worldLogText();

    QQuickItem* history = findShownItem(dialog, QStringLiteral("storeHistoryButton"));
    ASSERT_NE(history, nullptr);
    const QPointF historyPlace = history->mapToScene(QPointF(0, 0));
    ASSERT_NO_FATAL_FAILURE(clickItem(history));
    ASSERT_TRUE(waitUntil([&] { return store->selectedCategoryName().isEmpty() && store->transactionPage(); }, 10000));
    const auto historyShows = [&](const QString& text) {
        std::map<QString, QQuickItem*> lines;
        if (QQuickItem* list = findShownItem(dialog, QStringLiteral("storeTransactionList")))
            collectShownTexts(list, lines);
        return lines.count(text) == 1;
    };
    EXPECT_FALSE(historyShows("Gift to Orla Fenwick"));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("storeTransferCoinsButton"))));
    QQuickItem* gift = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (gift = findShownItem(window->contentItem(), "transferCreditsDialog")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsRecipient")));
    typeText("Orla Fenwick");
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(gift, "transferCreditsButton")));
    ASSERT_TRUE(waitUntil([&] { return !worldLog.filter(QStringLiteral("store transfer")).isEmpty(); }, 10000))
        << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("store history page 0"); }, 10000)) << worldLogText();
    QQuickItem* received = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (received = findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))); },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(received));
    EXPECT_TRUE(waitUntil([&] { return historyShows("Gift to Orla Fenwick"); }, 10000)) << "the gift is on the page";

    QQuickItem* balance = findShownItem(dialog, QStringLiteral("storeCoinBalance"));
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* amount = findShownItem(balance, QStringLiteral("currencyAmount"));
            return amount && amount->property("text").toString().size() < QStringLiteral("1,000").size();
        },
        10000))
        << "the gift leaves a shorter balance";
    QTest::qWait(100);
    EXPECT_EQ(history->mapToScene(QPointF(0, 0)), historyPlace) << "the buttons beside the balance stay in place";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("store-gift.png")));
}

// The promoted knight of level 51 opens the own skill wheel with its key and finds the world's wheel; a right click
// fills the empty centre tile of the bottom-left quarter, drawn in the quarter's colour, and "ok" sends the wheel,
// which the world keeps: opened again, the wheel shows the filled tile.
TEST_F(ClientWorldTest, TheSkillWheelKeyOpensTheWorldsWheelAndAFilledCentreTileIsSaved)
{
    const QJsonObject description = builtInWorldForWindow();
    const QJsonObject worldWheel = description.value("skillWheel").toObject();
    std::array<int32_t, 36> points {};
    for (size_t tile = 0; tile < points.size(); ++tile)
        points[tile] = worldWheel.value("tiles").toArray().at(int(tile)).toInt(-1);
    const int totalPoints = worldWheel.value("totalPoints").toInt();
    const size_t centreTile = 20;
    ASSERT_EQ(points[centreTile], 0) << "the world leaves the centre tile empty";
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openOwnSkillWheelAsThistlewood());
    const auto wheel = client->getSkillWheelDialogController();
    const auto shown = [&] { return wheel->getQmlItem() && wheel->getQmlItem()->isVisible(); };
    EXPECT_EQ(worldLog.filter(QStringLiteral("skill wheel of ")).size(), 1) << worldLogText();
    EXPECT_EQ(wheel->getGridState().distribution.points, points);
    EXPECT_EQ(wheel->getTotalSkillPoints(), totalPoints);
    EXPECT_TRUE(wheel->isLocalPlayer());

    QQuickItem* tile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile))
                       .value(0);
            // Placed by the board's grid, in the third column of the fourth row.
            return tile && tile->x() > 0 && tile->y() > 0;
        },
        5000));
    QQuickItem* fill = dialogtest::findItems(tile, QStringLiteral("skillWheelTileFill")).value(0);
    ASSERT_NE(fill, nullptr);
    const QRgb quarterColour = fill->property("color").value<QColor>().rgb();
    const QRect tileArea = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height())).toAlignedRect();
    ASSERT_TRUE(window->contentItem()->boundingRect().toRect().contains(tileArea));
    QImage picture;
    ASSERT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return pixelsOffBackground(picture, wheel->getQmlItem()) > 500;
        },
        10000))
        << "the wheel is drawn";
    EXPECT_EQ(gamewindowuitest::pixelsNear(picture, tileArea, quarterColour, 3), 0) << "the empty tile shows no fill";

    // The right click spends what the tile takes, at most the unspent points.
    const int unspent = totalPoints - std::accumulate(points.begin(), points.end(), 0);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, tileArea.center());
    points[centreTile] = std::min(unspent, ::skillwheel::tileTable[centreTile].maxPoints);
    ASSERT_GT(points[centreTile], 0);
    ASSERT_TRUE(waitUntil([&] { return wheel->getGridState().distribution.points == points; }, 5000))
        << "tile " << centreTile << " holds " << wheel->getGridState().distribution.points[centreTile];
    EXPECT_TRUE(wheel->isGridDirty());
    // The fill is read at the tile's left edge inside its one-pixel border, which the perk pictures leave clear.
    const QRect edge(tileArea.left() + 1, tileArea.top() + 1, 10, tileArea.height() - 2);
    const int filledShare
        = edge.width() * edge.height() * points[centreTile] / ::skillwheel::tileTable[centreTile].maxPoints;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return std::abs(gamewindowuitest::pixelsNear(picture, edge, quarterColour, 3) - filledShare)
                <= edge.width() * 2;
        },
        10000))
        << gamewindowuitest::pixelsNear(picture, edge, quarterColour, 3) << " pixels filled, " << filledShare
        << " expected";
    // Resting on the tile names what it holds: its points and what it grants. The filled tile is drawn by a new
    // record's delegate.
    QQuickItem* filledTile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* each :
                dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile)))
                if (each->isVisible() && each->parentItem() && each->x() > 0)
                    filledTile = each;
            return filledTile != nullptr;
        },
        5000));
    const QString tileTip = hoverForToolTip(filledTile);
    EXPECT_TRUE(tileTip.startsWith(
        QStringLiteral("%1 / %2 points").arg(points[centreTile]).arg(::skillwheel::tileTable[centreTile].maxPoints)))
        << tileTip.toStdString();
    const QObject* tileInformation = wheel->getHoveredTileInformation();
    ASSERT_NE(tileInformation, nullptr);
    const QString smallPerk = tileInformation->property("smallPerkSumInfo").toString();
    EXPECT_FALSE(smallPerk.isEmpty());
    EXPECT_TRUE(tileTip.contains(smallPerk)) << tileTip.toStdString();
    QTest::mouseMove(window, QPoint(5, 5));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skillwheel-world.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(wheel->getQmlItem(), QStringLiteral("okButton"))));
    QStringList sent;
    for (const int32_t tilePoints : points)
        sent << QString::number(tilePoints);
    const QString applied = QStringLiteral("skill wheel applied: ") + sent.join(' ');
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains(applied); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return wheel->getQmlItem() == nullptr; }, 5000)) << "ok closes the wheel";
    // The world's answer updates the closed dialog without showing it again.
    QTest::qWait(300);
    EXPECT_FALSE(shown());

    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil(shown, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("skill wheel of ")).size(), 2) << worldLogText();
    EXPECT_EQ(wheel->getGridState().distribution.points, points) << "the world kept the wheel";
    EXPECT_FALSE(wheel->isGridDirty());
}

// Ten clicks on the "+" of the selected tile, 150 milliseconds apart as a player clicks quickly, add ten points:
// the shown count rises by ten and "ok" sends the tile with ten more points to the world.
TEST_F(ClientWorldTest, TenQuickClicksOnASkillWheelTilesPlusAddTenPoints)
{
    const QJsonObject description = builtInWorldForWindow();
    std::array<int32_t, 36> points {};
    for (size_t tile = 0; tile < points.size(); ++tile)
        points[tile] = description.value("skillWheel").toObject().value("tiles").toArray().at(int(tile)).toInt(-1);
    const size_t centreTile = 20;
    ASSERT_EQ(points[centreTile], 0) << "the world leaves the centre tile empty";
    ASSERT_GE(::skillwheel::tileTable[centreTile].maxPoints, 10);
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openOwnSkillWheelAsThistlewood());
    const auto wheel = client->getSkillWheelDialogController();
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            tile = dialogtest::findItems(wheel->getQmlItem(), QStringLiteral("skillWheelTile%1").arg(centreTile))
                       .value(0);
            return tile && tile->x() > 0 && tile->y() > 0;
        },
        5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(tile));
    QQuickItem* plus = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            plus = findShownItem(wheel->getQmlItem(), QStringLiteral("addOneButton"));
            return plus && plus->isEnabled();
        },
        5000));
    QQuickItem* spentText = findShownItem(wheel->getQmlItem(), QStringLiteral("skillPointsText"));
    ASSERT_NE(spentText, nullptr);
    const int spentBefore = wheel->getSpentSkillPoints();
    const QString shownBefore = spentText->property("text").toString();

    ASSERT_NO_FATAL_FAILURE(clickQuickly(plus, 10, 150));
    points[centreTile] = 10;
    EXPECT_TRUE(waitUntil([&] { return wheel->getGridState().distribution.points == points; }, 5000))
        << "tile " << centreTile << " holds " << wheel->getGridState().distribution.points[centreTile];
    EXPECT_EQ(wheel->getSpentSkillPoints(), spentBefore + 10);
    EXPECT_EQ(spentText->property("text").toString().toStdString(),
        QString(shownBefore).replace(QString::number(spentBefore), QString::number(spentBefore + 10)).toStdString());

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(wheel->getQmlItem(), QStringLiteral("okButton"))));
    QStringList sent;
    for (const int32_t tilePoints : points)
        sent << QString::number(tilePoints);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("skill wheel applied: ") + sent.join(' ')); },
        10000))
        << worldLogText();
}

// The bound "FriendList" key opens the social dialog on the friend list: the world's three friends are listed by
// name, each with the outfit in the colours the world gave, so the three outfit pictures differ. Escape closes it
// while its level filter holds the keys.
TEST_F(ClientWorldTest, TheFriendListKeyOpensTheSocialDialogWithTheWorldsFriendsInTheirColours)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    // No default hotkey opens the friend list: this installation binds one.
    bindHotkey(QStringLiteral("FriendList"), QKeySequence("Ctrl+Shift+F"));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));

    const auto dialog = client->getSocialDialogController();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    EXPECT_EQ(dialog->dialogTab(), gamewindow::TSocialDialogController::FriendList);
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("friends action 0")); }, 10000))
        << worldLogText();
    QList<QQuickItem*> names;
    ASSERT_TRUE(waitUntil(
        [&] {
            names = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("friendsFriendName"));
            return names.size() == 3;
        },
        15000))
        << worldLogText();
    QStringList shownNames;
    for (QQuickItem* name : names)
        shownNames << name->property("text").toString();
    EXPECT_EQ(shownNames, (QStringList { "Brisa Hollen", "Idony Crake", "Merrow Tallis" }));

    // Each row's outfit picture: drawn over the page's background, and in colours of its own.
    const auto outfitArea = [](QQuickItem* name) {
        QQuickItem* look = name->parentItem()->childItems().value(0);
        return look->mapRectToScene(QRectF(0, 0, look->width(), look->height())).toAlignedRect();
    };
    QQuickItem* pageArea = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("socialPageLoader")).value(0);
    ASSERT_NE(pageArea, nullptr);
    // Below the three rows the page shows only its background.
    const QPoint emptyPoint = pageArea->mapToScene(QPointF(4, pageArea->height() - 4)).toPoint();
    const auto pixelsOffPage = [&](const QImage& picture, const QRect& area) {
        const QRgb background = picture.pixel(emptyPoint);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) != background;
        return count;
    };
    QImage shown;
    const auto saveShown = qScopeGuard([&] {
        shown.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("social-friendlist.png")));
    });
    EXPECT_TRUE(waitUntil(
        [&] {
            shown = window->grabWindow();
            for (QQuickItem* name : names) {
                const QRect area = outfitArea(name);
                if (pixelsOffPage(shown, area) < area.width() * area.height() / 4)
                    return false;
            }
            return true;
        },
        15000))
        << "every friend's outfit is drawn";
    const auto pictureOf = [&](QQuickItem* name) { return shown.copy(outfitArea(name)); };
    for (int first = 0; first < names.size(); ++first)
        for (int second = first + 1; second < names.size(); ++second)
            EXPECT_NE(pictureOf(names[first]), pictureOf(names[second]))
                << shownNames[first].toStdString() << " and " << shownNames[second].toStdString();

    // The join tab asks the world for its teams and lists the one it offers, under its leader's name.
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), QStringLiteral("socialTabBar")), 5));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("team list"); }, 10000)) << worldLogText();
    QQuickItem* leader = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            QQuickItem* list = findShownItem(window->contentItem(), QStringLiteral("teamJoinTeamsList"));
            if (list)
                QMetaObject::invokeMethod(list, "forceLayout");
            leader = list ? findShownItem(list, QStringLiteral("teamJoinLeader")) : nullptr;
            return leader && leader->property("text").toString() == "Corvin Ashdale";
        },
        10000))
        << "the world's team is listed";

    // The level filter holds the keys while the pointer rests on a tab whose tooltip shows: Escape closes the dialog
    // all the same, at the first press.
    QQuickItem* level = findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinFilterLevel"));
    ASSERT_NE(level, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(level));
    typeText(QStringLiteral("20"));
    ASSERT_TRUE(level->hasActiveFocus());
    QQuickItem* tabBar = findShownItem(window->contentItem(), QStringLiteral("socialTabBar"));
    ASSERT_NE(tabBar, nullptr);
    QQuickItem* invitesTab = nullptr;
    QMetaObject::invokeMethod(tabBar, "itemAt", Q_RETURN_ARG(QQuickItem*, invitesTab), Q_ARG(int, 1));
    ASSERT_NE(invitesTab, nullptr);
    EXPECT_EQ(hoverForToolTip(invitesTab), QStringLiteral("Your friend invites and your blacklist"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isShown(); }, 5000)) << "the first Escape closes the dialog";
}

// Strongly green pixels inside the item: the glyphs of a text in the online colour.
int onlineColouredPixels(const QImage& picture, QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & picture.rect();
    int green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour(picture.pixel(x, y));
            if (colour.green() > 180 && colour.red() < colour.green() - 60 && colour.blue() < colour.green() - 60)
                ++green;
        }
    return green;
}

TEST_F(ClientWorldTest, TheHighscoresButtonShowsTheWorldsListAndItsNextPageThePlayersRowInTheOnlineColour)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_highscores")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto highscores = client->getHighscoresDialogController();
    ASSERT_NE(highscores, nullptr);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = findShownItem(window->contentItem(), "highscorePage")); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !highscores->showLoadingComponent() && highscores->totalPages() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("highscores request 0 page 1 world \"OWN\" vocation -1 category 0"))
        << worldLogText();
    EXPECT_EQ(highscores->selectedPage(), 1);
    EXPECT_EQ(highscores->indexOfSelectedWorld(), 1) << "the player's world, after all worlds";

    // The arrow picture points forward as drawn: the buttons that go forward show it so, the ones that go back turned.
    const QImage arrow(QStringLiteral(":/images/icon-arrow.png"));
    ASSERT_FALSE(arrow.isNull());
    const double arrowLean = horizontalLean(arrow);
    ASSERT_GT(std::abs(arrowLean), 0.5) << "an arrow is drawn off its middle";
    const auto shownLean = [&](const char* button) {
        QQuickItem* picture = findShownItem(page, button)->property("contentItem").value<QQuickItem*>();
        return horizontalLean(window->grabWindow(), picture);
    };

    QQuickItem* next = findShownItem(page, "highscoresNextPageButton");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(waitUntil([&] { return next->isEnabled(); }, 5000));
    QTest::qWait(100);
    EXPECT_GT(shownLean("highscoresNextPageButton") * arrowLean, 0) << "the next page's arrow points forward";
    ASSERT_NO_FATAL_FAILURE(clickItem(next));
    ASSERT_TRUE(
        waitUntil([&] { return !highscores->showLoadingComponent() && highscores->selectedPage() == 2; }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains("highscores request 0 page 2 world \"Lanternfall\" vocation -1 category 0"))
        << worldLogText();
    QQuickItem* previous = findShownItem(page, "highscoresPreviousPageButton");
    ASSERT_NE(previous, nullptr);
    ASSERT_TRUE(waitUntil([&] { return previous->isEnabled(); }, 5000));
    QTest::qWait(100);
    EXPECT_LT(shownLean("highscoresPreviousPageButton") * arrowLean, 0) << "the previous page's arrow points back";

    QTest::qWait(100);
    std::map<QString, QQuickItem*> texts;
    QQuickItem* rows = findShownItem(page, "highscoresTableRows");
    ASSERT_NE(rows, nullptr);
    collectShownTexts(rows, texts);
    ASSERT_EQ(texts.count(QStringLiteral("Corvin Ashgrove")), 1u);
    ASSERT_EQ(texts.count(QStringLiteral("Ivo Barrowick")), 1u) << "the row before the player's";
    QImage picture;
    EXPECT_TRUE(waitUntil(
        [&] {
            picture = window->grabWindow();
            return onlineColouredPixels(picture, texts[QStringLiteral("Corvin Ashgrove")]) > 10;
        },
        5000))
        << "the player's row is drawn in the online colour";
    EXPECT_GT(pixelsOffBackground(picture, texts[QStringLiteral("Ivo Barrowick")]), 10);
    EXPECT_EQ(onlineColouredPixels(picture, texts[QStringLiteral("Ivo Barrowick")]), 0) << "other rows are not";
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("highscores.png")));
}

// Tamsin gains enough experience in the world to rise from level 8 to 15: the highscores list her at the level the
// client shows her at, and her experience ranks her above Corvin, who is level 12.
TEST_F(ClientWorldTest, TheHighscoresListThePlayerAtTheLevelGainedInTheWorld)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    for (int index = 0; index < events.size(); ++index) {
        QJsonObject event = events[index].toObject();
        if (event.value("do").toString() == "experience") {
            event["value"] = 40000;
            events[index] = event;
        }
    }
    description["events"] = events;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld(QStringLiteral("Tamsin Oakhollow")));
    const auto player = client->getCurrentGameSession()->getPlayerData();
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("experience 40000") && player->getLevel() > 8; }, 20000))
        << worldLogText();
    const QString level = QString::number(player->getLevel());
    EXPECT_EQ(level, "15");

    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_highscores")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto highscores = client->getHighscoresDialogController();
    QQuickItem* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = findShownItem(window->contentItem(), "highscorePage")); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !highscores->showLoadingComponent() && highscores->totalPages() == 2; }, 10000))
        << worldLogText();
    QQuickItem* showMe = findShownItem(page, "highscoresShowMeButton");
    ASSERT_NE(showMe, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(showMe));
    ASSERT_TRUE(waitUntil([&] { return worldLog.filter(QRegularExpression("^highscores request 1 ")).size() == 1; },
        10000))
        << worldLogText();
    // The shown cells of a character's row, left to right.
    const auto rowOf = [&](const QString& name) {
        std::map<QString, QQuickItem*> texts;
        if (QQuickItem* rows = findShownItem(page, "highscoresTableRows"))
            collectShownTexts(rows, texts);
        QStringList cells;
        const auto found = texts.find(name);
        if (found == texts.end())
            return std::make_pair(cells, -1.0);
        QList<QQuickItem*> row = found->second->parentItem()->childItems();
        std::sort(row.begin(), row.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        for (QQuickItem* cell : row)
            if (cell->isVisible() && cell->property("text").isValid())
                cells << cell->property("text").toString();
        return std::make_pair(cells, found->second->mapToScene(QPointF(0, 0)).y());
    };
    ASSERT_TRUE(waitUntil(
        [&] { return !highscores->showLoadingComponent() && !rowOf(QStringLiteral("Tamsin Oakhollow")).first.isEmpty(); },
        10000));
    QTest::qWait(100);
    const auto [tamsin, tamsinAt] = rowOf(QStringLiteral("Tamsin Oakhollow"));
    ASSERT_GE(tamsin.size(), 6) << tamsin.join(" | ").toStdString();
    EXPECT_EQ(tamsin.at(4), level) << tamsin.join(" | ").toStdString();
    const auto [corvin, corvinAt] = rowOf(QStringLiteral("Corvin Ashgrove"));
    ASSERT_GE(corvin.size(), 6) << "Corvin's row on the same page";
    EXPECT_EQ(corvin.at(4), "12");
    EXPECT_LT(tamsinAt, corvinAt) << "Tamsin ranks above Corvin";
    EXPECT_LT(tamsin.at(0).toInt(), corvin.at(0).toInt());
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("highscores-gained.png"));
}

TEST_F(ClientWorldTest, OnATournamentWorldTheIndicatorShowsAndAVoucherIsRedeemedThroughTheTicketDialog)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description.insert("tournament", QJsonObject { { "type", 1 }, { "vouchers", 2 } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* indicator = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] { return (indicator = findShownItem(gameWindow, "quarnRemainingTournamentPlaytimeIndicator")); }, 15000))
        << "the playtime indicator shows on a tournament world";

    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 10000));

    // The information page asks for the cycle's information when it shows; with the vouchers known, its buy button
    // opens the ticket dialog.
    const auto information = client->getCurrentGameSession()->getTournamentInformationStorage();
    ASSERT_TRUE(waitUntil(
        [&] {
            return information->getTicketConfigurationData() && information->getRegularCharacterData()
                && information->getPhaseData() && information->getTicketVoucherBalance() == 2;
        },
        10000))
        << worldLogText();
    // The cycle runs, so its phase moved the dialog to the leaderboard once; the player goes back to the information.
    const auto tournamentDialog = client->getTournamentDialogController();
    ASSERT_TRUE(waitUntil(
        [&] { return tournamentDialog->dialogTab() == gamewindow::TTournamentDialogController::Leaderboard; }, 10000));
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), "tournamentTabBar"), 0));
    QQuickItem* buy = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            buy = findShownItem(window->contentItem(), "tournamentInformationRegularBuyButton");
            return buy && buy->isEnabled();
        },
        10000));
    // The page lays its rows out once their data has arrived: the button is clicked where it then stands.
    QTest::qWait(300);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), "tournamentInformationRegularBuyButton")));

    QQuickItem* ticketDialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (ticketDialog = findShownItem(window->contentItem(), "tournamentTicketConfigurationDialog")); },
        10000));
    const auto ticket = client->getTournamentTicketConfigurationDialogController();
    EXPECT_EQ(ticket->characterName(), "Corvin Ashgrove");
    EXPECT_EQ(ticket->regions(), (QStringList { "Cindervale", "Mirefold Marches" }));
    const int sorcerer = ticket->vocations().indexOf("Sorcerer");
    ASSERT_GE(sorcerer, 0) << ticket->vocations().join(", ").toStdString();
    QQuickItem* vocation = findShownItem(ticketDialog, "tournamentTicketVocationChoice");
    QQuickItem* location = findShownItem(ticketDialog, "tournamentTicketStartingLocationChoice");
    ASSERT_NE(vocation, nullptr);
    ASSERT_NE(location, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(vocation, QStringLiteral("Sorcerer")));
    ASSERT_NO_FATAL_FAILURE(chooseInComboBox(location, QStringLiteral("Hollowmere")));
    QQuickItem* accept = findShownItem(ticketDialog, "tournamentTicketAcceptButton");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->property("text").toString(), "Redeem Voucher");
    ASSERT_NO_FATAL_FAILURE(clickItem(accept));
    EXPECT_TRUE(waitUntil(
        [&] {
            return worldLog.contains(
                R"(tournament ticket action 1: region "Cindervale", vocation 3, starting location "Hollowmere")");
        },
        10000))
        << worldLogText();
    EXPECT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), "tournamentTicketConfigurationDialog"); }, 5000));
    EXPECT_TRUE(client->getDailyRemainingTournamentPlaytimeIndicatorController()->isVisible());
}

// On a tournament world the character tab lists the player's three reward items to claim. Clicks pick the gold coin
// and the backpack, Claim Rewards asks and Yes claims those two alone, not the sword; the world's words on them show in
// the dialog's box, one after the other. After the box the dialog still holds the keys: Escape closes it, and the next
// click on the button bar opens it again.
TEST_F(ClientWorldTest, OnATournamentWorldThePickedRewardItemsAreClaimedAndTheDialogKeepsTheKeysAfterTheWord)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    description.insert("tournament", QJsonObject { { "type", 1 }, { "vouchers", 0 } });
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QQuickItem* button = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 15000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    const auto tournamentDialog = client->getTournamentDialogController();
    const auto information = client->getCurrentGameSession()->getTournamentInformationStorage();
    ASSERT_TRUE(waitUntil(
        [&] {
            return information->getRegularCharacterData()
                && tournamentDialog->dialogTab() == gamewindow::TTournamentDialogController::Leaderboard;
        },
        15000))
        << worldLogText();
    ASSERT_NO_FATAL_FAILURE(clickTab(findShownItem(window->contentItem(), "tournamentTabBar"), 2));
    QQuickItem* panel = nullptr;
    QList<QQuickItem*> itemSlots;
    ASSERT_TRUE(waitUntil(
        [&] {
            panel = findShownItem(window->contentItem(), "tournamentRegularCharacterPanel");
            itemSlots = panel ? dialogtest::findItems(panel, QStringLiteral("tournamentCharacterRewardSlot"))
                          : QList<QQuickItem*>();
            return itemSlots.size() == 12 && itemSlots.front()->width() > 0;
        },
        10000));
    std::sort(itemSlots.begin(), itemSlots.end(), [](QQuickItem* a, QQuickItem* b) {
        return std::make_pair(a->mapToScene(QPointF()).y(), a->mapToScene(QPointF()).x())
            < std::make_pair(b->mapToScene(QPointF()).y(), b->mapToScene(QPointF()).x());
    });
    QQuickItem* claim = findShownItem(panel, "tournamentCharacterClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isEnabled()) << "nothing picked yet";
    // The world's items to claim: a gold coin (1), a backpack (2) and a sword (255). The sword picked and left again,
    // then the coin and the backpack picked.
    QTest::qWait(200);
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(2)));
    ASSERT_TRUE(waitUntil([&] { return claim->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(2)));
    ASSERT_TRUE(waitUntil([&] { return !claim->isEnabled(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(0)));
    ASSERT_NO_FATAL_FAILURE(clickItem(itemSlots.at(1)));
    ASSERT_TRUE(waitUntil([&] { return claim->isEnabled(); }, 5000));
    EXPECT_TRUE(itemSlots.at(0)->property("picked").toBool());
    EXPECT_TRUE(itemSlots.at(1)->property("picked").toBool());
    EXPECT_FALSE(itemSlots.at(2)->property("picked").toBool());
    ASSERT_NO_FATAL_FAILURE(clickItem(claim));
    QQuickItem* yes = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (QQuickItem* choice :
                dialogtest::findItems(window->contentItem(), QStringLiteral("messageDialogButton")))
                if (choice->isVisible() && choice->childItems().value(0)
                    && choice->childItems().value(0)->property("text").toString() == qtTrId("yes"))
                    yes = choice;
            return yes != nullptr;
        },
        10000));
    ASSERT_NO_FATAL_FAILURE(clickItem(yes));
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("tournament reward 2 claimed"); }, 10000)) << worldLogText();
    EXPECT_EQ(worldLog.filter(QStringLiteral("tournament reward ")),
        QStringList({ "tournament reward 1 claimed", "tournament reward 2 claimed" }));
    QQuickItem* word = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            word = findShownItem(window->contentItem(), QStringLiteral("messageDialogMessage"));
            return word && word->property("text").toString() == "Your backpack has been sent to your inbox.";
        },
        10000))
        << (word ? word->property("text").toString().toStdString() : std::string());
    QTest::qWait(300);
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("tournament-claimed.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), QStringLiteral("messageDialogButton"))));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "messageDialog"); }, 5000));
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 5000));

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") == nullptr; }, 5000))
        << "Escape closes the dialog after the box";
    ASSERT_TRUE(waitUntil([&] { return (button = findShownItem(gameWindow, "buttonBarButton_tournament")); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(button));
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "tournamentDialog") != nullptr; }, 5000))
        << "the first click on the button bar opens the dialog again";
}

// The podium's menu entry "Configure Display" opens the podium's dialog, as using it does.
TEST_F(ClientWorldTest, ThePodiumsConfigureDisplayEntryOpensItsDialog)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());

    // The podium stands at (996, 1002, 7), six fields left of and three below the player.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, fieldArea(-6, 3).center());
    ASSERT_NO_FATAL_FAILURE(clickContextMenuEntry(QStringLiteral("Configure Display")));
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "configureBossPodiumDialog")); }, 10000))
        << worldLogText();
    EXPECT_TRUE(worldLog.contains(QStringLiteral("configure boss podium at (996,1002,7)"))) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(dialog, "configureBossPodiumSkin") != nullptr; }, 5000))
        << "the podium's looks to pick from";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("podium-configure.png")));
}

// Ctrl+K opens the options at the default hotkeys: every row names its action and shows its keys. Typed into the
// filter, "Open Locate" leaves the locate options' row; a key recorded for it is kept, and pressing it in the world
// opens the locate options. The chat's own button opens them too.
TEST_F(ClientWorldTest, TheHotkeysPageListsTheActionsAndAKeyRecordedThereOpensTheLocateOptions)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    QQuickItem* options = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (options = findShownItem(window->contentItem(), "optionsMenuDialog")); }, 10000));
    QQuickItem* table = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (table = findShownItem(options, "optionsHotkeysTable")); }, 5000));
    // The texts of the shown rows, each row's cells joined by "|".
    const auto rowTexts = [&] {
        QStringList rows;
        QQuickItem* list = findShownItem(table, "tableRows");
        QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* row : content ? content->childItems() : QList<QQuickItem*>()) {
            QStringList cells;
            for (QQuickItem* cell : dialogtest::findItems(row, QString()))
                if (cell->isVisible() && cell->metaObject()->indexOfProperty("text") >= 0)
                    cells << cell->property("text").toString();
            if (row->isVisible() && !cells.isEmpty())
                rows << cells.join('|');
        }
        return rows;
    };
    ASSERT_TRUE(waitUntil([&] { return rowTexts().size() > 5; }, 5000)) << rowTexts().join('\n').toStdString();
    EXPECT_TRUE(rowTexts().filter(QRegularExpression(QStringLiteral("^[^|]+\\|Ctrl\\+L\\|"))).size() >= 1)
        << "the default key of the logout stands beside its action: " << rowTexts().join('\n').toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hotkeys.png")));

    // The filter field has the focus: typing narrows the rows, to the frame-rate indicator's with its default key
    // (which the README names), then, the field emptied again, to the locate options.
    typeText(QStringLiteral("Frame Rate"));
    ASSERT_TRUE(waitUntil(
        [&] { return rowTexts() == QStringList { QStringLiteral("Show/Hide Frame Rate and Lag|Alt+F8|") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    for (int i = 0; i < QStringLiteral("Frame Rate").size(); ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return rowTexts().size() > 5; }, 5000)) << rowTexts().join('\n').toStdString();
    typeText(QStringLiteral("Open Locate"));
    ASSERT_TRUE(waitUntil([&] { return rowTexts() == QStringList { QStringLiteral("Open Locate Options||") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    QQuickItem* list = findShownItem(table, "tableRows");
    ASSERT_NE(list, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, list->mapToScene(QPointF(40, 8)).toPoint());
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(options, "optionsHotkeysFirstKeyButton")));
    QQuickItem* recorder = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (recorder = findShownItem(window->contentItem(), "recordKeyboardShortcutDialog")); }, 5000));
    QTest::qWait(100);
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(recorder, "recordKeyboardShortcutOkButton")));
    ASSERT_TRUE(waitUntil(
        [&] { return rowTexts() == QStringList { QStringLiteral("Open Locate Options|Ctrl+Shift+L|") }; }, 5000))
        << rowTexts().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(options, "optionsOkButton")));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "optionsMenuDialog"); }, 5000));

    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QQuickItem* locate = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (locate = findShownItem(window->contentItem(), "exivaOptionsDialog")); }, 10000))
        << worldLogText();
    client->getExivaOptionsDialogController()->closeDialog();
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), "exivaOptionsDialog"); }, 5000));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(window->contentItem(), "chatExivaOptionsButton")));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), "exivaOptionsDialog") != nullptr; }, 10000));
}

// The prey dialog's grid names each offered creature below its picture, every one in a cell of its own; the player
// picks the second creature by its name and confirms, and the world logs the choice.
TEST_F(ClientWorldTest, ThePreyGridNamesEachCreatureAndOneIsPickedByItsName)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(openPreyDialogAsTamsin());
    const auto dialog = client->getPreyDialogController();
    QStringList offered;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<QObject*> shown = dialog->preyPage().preyList();
            const auto* slot = shown.size() == 3 ? qobject_cast<gamewindow::TPreyRenderInfo*>(shown[1]) : nullptr;
            offered.clear();
            for (QObject* entry : slot ? slot->listRerollData() : QList<QObject*>())
                offered << qobject_cast<gamewindow::TListRerollEntryInfo*>(entry)->monsterName();
            return offered.size() > 1;
        },
        15000));
    QList<QQuickItem*> views;
    QList<QQuickItem*> names;
    ASSERT_TRUE(waitUntil(
        [&] {
            views = dialogtest::findItems(dialog->getQmlItem(), QStringLiteral("singlePreyView"));
            names.clear();
            if (views.size() == 3)
                for (QQuickItem* name : dialogtest::findItems(views[1], QStringLiteral("preyGridEntryName")))
                    if (name->isVisible())
                        names << name;
            return names.size() == offered.size();
        },
        15000))
        << names.size() << " names for " << offered.join(", ").toStdString();
    // Each cell of its own, inside the slot, named as the world offers it.
    const QRectF slotArea = views[1]->mapRectToScene(QRectF(0, 0, views[1]->width(), views[1]->height()));
    QList<QRectF> cells;
    QStringList shownNames;
    for (QQuickItem* name : names) {
        QQuickItem* cell = name->parentItem();
        cells << cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        shownNames << name->property("text").toString();
        EXPECT_TRUE(slotArea.contains(cells.last())) << name->property("text").toString().toStdString();
    }
    EXPECT_EQ(shownNames, offered);
    for (int first = 0; first < cells.size(); ++first)
        for (int second = first + 1; second < cells.size(); ++second)
            EXPECT_FALSE(cells[first].intersects(cells[second]))
                << shownNames[first].toStdString() << " covers " << shownNames[second].toStdString();
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("prey-grid.png")));

    ASSERT_NO_FATAL_FAILURE(clickItem(names[1]));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(views[1], QStringLiteral("preyConfirmButton"))));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains(QStringLiteral("prey select 1 monster 1")); }, 10000))
        << worldLogText();
}

// The map key opens the cyclopedia's map: "+" draws it at twice the scale around the same centre and "-" at the
// scale before; the floor slider shows the camera's floor throughout, and no binding of the tab loops. Escape then
// closes it while the pointer rests on "-" with its tooltip showing.
TEST_F(ClientWorldTest, TheCyclopediaMapZoomsByItsButtonsAndItsFloorSliderFollowsTheCamera)
{
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorldAndPress(QStringLiteral("ShowCyclopediaMap"), QKeySequence("Ctrl+Shift+J")));
    const auto dialog = client->getCyclopediaDialogController();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntilShown(*dialog)) << worldLogText();
    ASSERT_EQ(dialog->dialogTab(), gamewindow::TCyclopediaDialogController::Map);
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
        findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapRenderer")));
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    QQuickItem* layers = findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapLayers"));
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(waitUntil([&] { return layers->property("currentLayer").toInt() == 7; }, 5000)) << "the player's floor";

    const float scale = camera->getScaleFactor();
    const QPointF centre = renderer->mapToScene(QPointF(renderer->width() / 2, renderer->height() / 2));
    const auto underCentre = [&] {
        const auto subfield = camera->mapPixelToSubfield(renderer->mapFromScene(centre).toPoint());
        return worldmap::TWorldMapCoordinate(subfield.x / 32, subfield.y / 32, subfield.z);
    };
    const worldmap::TWorldMapCoordinate centred = underCentre();
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomIn"))));
    EXPECT_TRUE(waitUntil([&] { return camera->getScaleFactor() == scale * 2; }, 5000)) << camera->getScaleFactor();
    EXPECT_EQ(underCentre(), centred) << "the same field stays in the middle";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-map-zoomed.png")));
    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut"))));
    EXPECT_TRUE(waitUntil([&] { return camera->getScaleFactor() == scale; }, 5000)) << camera->getScaleFactor();
    EXPECT_EQ(layers->property("currentLayer").toInt(), 7);
    EXPECT_TRUE(warnings.messages().filter(QStringLiteral("Binding loop")).isEmpty()) << warnings.text().toStdString();

    // The pointer stays on the button just clicked, whose tooltip shows: the first Escape closes the cyclopedia.
    EXPECT_FALSE(
        hoverForToolTip(findShownItem(dialog->getQmlItem(), QStringLiteral("cyclopediaMapZoomOut"))).isEmpty());
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cyclopedia-map-tooltip.png")));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isShown(); }, 5000)) << "the first Escape closes the dialog";
}
} // namespace quarn::client::tests

namespace quarn::client::tests {

// The world's dialog of three buttons comes every three seconds. The first finds nobody typing and takes the keys:
// its buttons stand in the server's order on one row, and Escape answers with the button the server named for it.
// One that comes while the player types in the chat leaves his line alone: he goes on typing and Return sends the
// line, the dialog waiting unanswered until a click on it hands it the keys.
TEST_F(ClientWorldTest, AServerDialogLeavesTheTypedLineAloneAndEscapeAnswersWithItsEscapeButton)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonArray events = description.value("events").toArray();
    for (int i = 0; i < events.size(); ++i) {
        QJsonObject event = events[i].toObject();
        if (event.value("do").toString() != "modal")
            continue;
        event["after"] = 3000;
        event["every"] = 3000;
        event["buttons"] = QJsonArray { QJsonObject { { "label", "Gladly" }, { "id", 2 } },
            QJsonObject { { "label", "Maybe later" }, { "id", 5 } },
            QJsonObject { { "label", "Not now" }, { "id", 9 } } };
        events[i] = event;
    }
    description["events"] = events;
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto sent = [&] { return worldLog.count(QStringLiteral("modal dialog 4071")); };
    const auto answers = [&] { return worldLog.filter(QStringLiteral("modal dialog 4071 answered")); };
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = findShownItem(window->contentItem(), "serverModalDialog")); }, 20000))
        << worldLogText();

    QList<QQuickItem*> buttons;
    ASSERT_TRUE(waitUntil(
        [&] {
            buttons = dialogtest::findItems(dialog, QStringLiteral("serverModalDialogButton"));
            return buttons.size() == 3 && buttons.last()->x() > 0;
        },
        5000));
    QStringList labels;
    for (QQuickItem* button : buttons)
        labels << button->property("text").toString();
    EXPECT_EQ(labels, (QStringList { "Gladly", "Maybe later", "Not now" }));
    const QRectF dialogArea = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height()));
    for (int i = 0; i < buttons.size(); ++i) {
        const QRectF area = buttons[i]->mapRectToScene(QRectF(0, 0, buttons[i]->width(), buttons[i]->height()));
        EXPECT_TRUE(dialogArea.contains(area)) << labels[i].toStdString() << " lies inside the dialog";
        EXPECT_EQ(area.top(), buttons[0]->mapToScene(QPointF(0, 0)).y()) << labels[i].toStdString() << " on one row";
        if (i > 0) {
            EXPECT_GT(area.left(), buttons[i - 1]->mapToScene(QPointF(buttons[i - 1]->width(), 0)).x())
                << labels[i].toStdString() << " right of " << labels[i - 1].toStdString();
        }
    }
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("server-modal-dialog.png"));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return answers().size() == 1; }, 10000)) << worldLogText();
    EXPECT_EQ(answers().first(), "modal dialog 4071 answered: button 9, choice 5");

    // The player types; a dialog that comes only now finds him typing.
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("the mill"));
    const int sentBefore = sent();
    ASSERT_TRUE(waitUntil(
        [&] {
            dialog = findShownItem(window->contentItem(), "serverModalDialog");
            return dialog && sent() > sentBefore;
        },
        20000))
        << worldLogText();
    typeText(QStringLiteral(" bell"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("talk 1: the mill bell"); }, 10000)) << worldLogText();
    EXPECT_EQ(answers().size(), 1) << "the dialog took none of the typing";
    EXPECT_TRUE(input->property("text").toString().isEmpty());
    ASSERT_TRUE((dialog = findShownItem(window->contentItem(), "serverModalDialog"))) << "it waits, unanswered";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("server-modal-dialog-typing.png"));

    ASSERT_NO_FATAL_FAILURE(clickItem(findShownItem(dialog, QStringLiteral("dialogCaption"))));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return answers().size() == 2; }, 10000)) << worldLogText();
    EXPECT_EQ(answers().last(), "modal dialog 4071 answered: button 9, choice 5");
}

// Orla stands beside the start. "hi" said in the local chat greets her: her greeting comes in the NPC tab and as a
// bubble on the map.
TEST_F(ClientWorldTest, HiInTheLocalChatGreetsTheNpcWhoseBubbleShows)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow(
        { { "Orla Fenwick", QJsonObject { { "start", worldPosition(1001, 999, 7) }, { "roam", 0 } } } })));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_NO_FATAL_FAILURE(waitForStartField());
    const auto chat = client->getChatController();
    ASSERT_TRUE(chat);
    QQuickItem* input = gameWindow->findChild<QQuickItem*>(QStringLiteral("chatInput"));
    ASSERT_NE(input, nullptr);
    // Channels opened in the first two seconds of a session stay behind the current tab; a player talks later.
    QTest::qWait(gamewindow::TChatController::tabActivationDelayMs);
    ASSERT_NO_FATAL_FAILURE(clickItem(input));
    typeText(QStringLiteral("hi"));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("greet Orla Fenwick"); }, 10000)) << worldLogText();

    const auto viewShows = [&](gamewindow::TChatChannelController& view, const QString& text) {
        for (int row = 0; row < view.rowCount(); ++row)
            if (view.index(row).data(gamewindow::TChatChannelController::ChatTextRole).toString().contains(text))
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return viewShows(chat->getPrimaryView(), QStringLiteral("Well met")); }, 10000))
        << chat->getPrimaryView().getChannelName().toStdString();
    QQuickItem* overlay = gameWindow->findChild<QQuickItem*>(QStringLiteral("speechBubbleOvelay"));
    ASSERT_NE(overlay, nullptr);
    QQuickItem* bubble = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            std::map<QString, QQuickItem*> texts;
            collectShownTexts(overlay, texts);
            for (const auto& [text, item] : texts)
                if (text.contains(QStringLiteral("Orla Fenwick")) && text.contains(QStringLiteral("Well met")))
                    bubble = item;
            return bubble != nullptr;
        },
        10000))
        << "her greeting hangs over her";
    if (bubble) {
        const QRectF area = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()));
        EXPECT_TRUE(mapArea.contains(area.center())) << "over the map";
        QImage shown = window->grabWindow();
        shown.save(QDir(QCoreApplication::applicationDirPath()).filePath("npc-greeting-bubble.png"));
        EXPECT_GT(pixelsOffBackground(shown, bubble), 50) << "drawn";
    }
}

// The loot of each creature the world's hunt kills reaches the chat as a player sees it: a click on the Server Log
// tab shows the world's loot message, the objects named without their codes, and the line is drawn.
TEST_F(ClientWorldTest, TheLootOfAKillShowsInTheServerLogTab)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto chat = client->getChatController();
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
    const QString loot = QStringLiteral("Loot of a mossback rat: a stamped letter, 7 gold coins.");
    // The line of the shown chat whose plain text is the loot message.
    const auto lootLine = [&]() -> QQuickItem* {
        for (QQuickItem* line : dialogtest::findItems(gameWindow, QStringLiteral("chatLine"))) {
            QTextDocument text;
            text.setHtml(line->property("text").toString());
            if (line->isVisible() && text.toPlainText().contains(loot))
                return line;
        }
        return nullptr;
    };
    QQuickItem* line = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (line = lootLine()) != nullptr; }, 20000)) << worldLogText();
    EXPECT_FALSE(worldLog.filter(QStringLiteral("kill mossback rat")).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return pixelsOffBackground(window->grabWindow(), line) > 50; }, 5000))
        << "the loot line is drawn";
    window->grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("loot-message.png")));
}

// The player data and the skills widget show the character's own figures, those the world names for his level:
// neither a mana, soul and stamina of nothing nor another character's hit points and experience.
TEST_F(ClientWorldTest, TheSkillsWidgetShowsTheFiguresOfTheCharactersOwnLevel)
{
    const QJsonObject description = builtInWorldForWindow();
    const testworld::TTestWorldDescription world
        = testworld::TTestWorldDescription::fromJson(QJsonDocument(description).toJson());
    std::optional<testsupport::peers::TPeerPlayerFigures> figures;
    for (const testworld::TAccountDescription& account : world.accounts)
        for (const testworld::TCharacterDescription& character : account.characters)
            if (character.name == "Corvin Ashgrove")
                figures = testworld::TTestWorldCharacterInfo::figures(character);
    ASSERT_TRUE(figures);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto widgets = client->getSidebarWidgetsManager();
    ASSERT_NE(widgets, nullptr);
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    gamewindow::TSkillsWidgetController* skills = nullptr;
    const auto shown = [&](game::EPlayerEntryKind kind) { return skills->valueRow(kind)->getValueString(); };
    ASSERT_TRUE(waitUntil(
        [&] {
            skills
                = dynamic_cast<gamewindow::TSkillsWidgetController*>(widgets->openWidget(config::EWidgetType::SKILLS));
            return skills && shown(game::PLAYER_ENTRY_LEVEL) == "12";
        },
        10000))
        << worldLogText();
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    EXPECT_EQ(shown(game::PLAYER_ENTRY_HIT_POINTS), english.toString(figures->health));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_MANA), english.toString(figures->mana));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_SOUL_POINTS), english.toString(figures->soul));
    EXPECT_EQ(shown(game::PLAYER_ENTRY_STAMINA), "42:00");
    EXPECT_EQ(shown(game::PLAYER_ENTRY_EXPERIENCE), english.toString(qulonglong(figures->experience)));
    EXPECT_NE(shown(game::PLAYER_ENTRY_EXPERIENCE), "4,200") << "the level-8 character's experience";
    EXPECT_NE(shown(game::PLAYER_ENTRY_MANA), "0");
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("skills-figures.png"));
}

// The world answers the team the player leads with a member of vocation 11, which the client's protocol does not
// declare. The assemble tab, chosen by a click on its tab, lists the team all the same: the member is shown as of an
// unknown vocation, the player as of the player's own, and the page does not say that no team is listed.
TEST_F(ClientWorldTest, TheAssembleTabListsATeamWhoseMemberHasAVocationTheClientDoesNotKnow)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    QJsonObject description = builtInWorldForWindow();
    QJsonObject teamFinder = description.value("teamFinder").toObject();
    const QJsonObject member { { "id", 70101 }, { "name", "Wrenna Dusk" }, { "level", 42 }, { "vocation", 11 } };
    teamFinder.insert("ownTeam",
        QJsonObject { { "minLevel", 5 }, { "teamSize", 4 }, { "freeSlots", 2 },
            { "activity", QJsonObject { { "type", 4 } } }, { "members", QJsonArray { member } } });
    description.insert("teamFinder", teamFinder);
    ASSERT_NO_FATAL_FAILURE(startClient(description));
    ASSERT_NO_FATAL_FAILURE(openSocialTabAsTamsin("social_assembleteam_tab_caption"));
    const auto dialog = client->getSocialDialogController();
    ASSERT_TRUE(waitUntil([&] { return worldLog.contains("team data"); }, 10000)) << worldLogText();

    // The shown vocation of each listed member, by the member's name.
    std::map<QString, QString> vocations;
    const auto listMembers = [&] {
        vocations.clear();
        QQuickItem* list = findShownItem(window->contentItem(), QStringLiteral("teamAssembleMembers"));
        if (!list)
            return;
        QMetaObject::invokeMethod(list, "forceLayout");
        for (QQuickItem* name : dialogtest::findItems(list, QStringLiteral("teamAssembleMemberName"))) {
            if (!name->isVisible())
                continue;
            QQuickItem* vocation = findShownItem(name->parentItem(), QStringLiteral("teamAssembleMemberVocation"));
            vocations[name->property("text").toString()] = vocation ? vocation->property("text").toString() : QString();
        }
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            listMembers();
            return vocations.size() == 2;
        },
        10000))
        << worldLogText();
    ASSERT_EQ(vocations.count("Wrenna Dusk"), 1u);
    EXPECT_EQ(vocations.at("Wrenna Dusk"), QStringLiteral("Unknown"));
    ASSERT_EQ(vocations.count("Tamsin Oakhollow"), 1u);
    EXPECT_EQ(vocations.at("Tamsin Oakhollow"), QStringLiteral("Knight"));
    EXPECT_EQ(findShownItem(dialog->getQmlItem(), QStringLiteral("teamAssembleNoTeam")), nullptr)
        << "the page says that no team is listed";
}

// The join tab, chosen by a click on its tab, lists the world's team. Unticking the activity type "Other" hides it
// behind the notice that no team matches, ticking it again lists it without the notice. A click picks the team's row,
// whose join button lies inside the row, the list and the dialog; the button opens the menu whose "Join Team", clicked,
// asks the world to take the player in. The filter frame holds its fields.
TEST_F(ClientWorldTest, TheJoinTabsButtonLiesInsideTheTeamsRowAndJoinsTheTeam)
{
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(openSocialTabAsTamsin("social_jointeam_tab_caption"));
    const auto dialog = client->getSocialDialogController();
    QQuickItem* list = nullptr;
    const auto teamShown = [&] {
        list = findShownItem(window->contentItem(), QStringLiteral("teamJoinTeamsList"));
        return list ? findShownItem(list, QStringLiteral("teamJoinActivity")) : nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return teamShown() != nullptr; }, 10000)) << worldLogText();
    EXPECT_TRUE(worldLog.contains("team list")) << worldLogText();
    const auto noTeamsShown
        = [&] { return findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinNoTeams")) != nullptr; };
    EXPECT_FALSE(noTeamsShown());

    QQuickItem* filter = findShownItem(dialog->getQmlItem(), QStringLiteral("teamJoinFilterFrame"));
    ASSERT_NE(filter, nullptr);
    QQuickItem* showOther = findShownItem(filter, QStringLiteral("teamJoinFilter_showOther"));
    ASSERT_NO_FATAL_FAILURE(clickItem(showOther));
    EXPECT_TRUE(waitUntil([&] { return teamShown() == nullptr && noTeamsShown(); }, 5000)) << "the team filtered out";
    ASSERT_NO_FATAL_FAILURE(clickItem(showOther));
    EXPECT_TRUE(waitUntil([&] { return teamShown() != nullptr && !noTeamsShown(); }, 5000))
        << "the team listed again, without the notice";

    QQuickItem* activity = teamShown();
    ASSERT_NE(activity, nullptr);
    ASSERT_NO_FATAL_FAILURE(clickItem(activity));
    QQuickItem* join = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (join = findShownItem(list, QStringLiteral("teamJoinEditButton"))); }, 5000));
    const auto sceneArea
        = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem* row = activity->parentItem()->parentItem();
    EXPECT_TRUE(sceneArea(row).contains(sceneArea(join))) << "inside the team's row";
    EXPECT_TRUE(sceneArea(list).contains(sceneArea(join))) << "inside the list";
    EXPECT_TRUE(sceneArea(dialog->getQmlItem()).contains(sceneArea(join))) << "inside the dialog";

    for (const char* field : { "teamJoinFilterLevel", "teamJoinFilterHour", "teamJoinFilterMinute",
             "teamJoinFilterJitter", "teamJoinFilterName", "teamJoinFilter_druidWanted", "teamJoinFilter_showOther" }) {
        QQuickItem* shown = findShownItem(filter, QString::fromLatin1(field));
        ASSERT_NE(shown, nullptr) << field;
        EXPECT_TRUE(sceneArea(filter).contains(sceneArea(shown))) << field << " lies inside the filter frame";
    }
    for (const char* field : { "teamJoinFilterHour", "teamJoinFilterMinute" })
        EXPECT_FALSE(
            findShownItem(filter, QString::fromLatin1(field))->property("displayText").toString().contains("-1"))
            << field << " shows no time picked as no number";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("social-team-join.png"));

    ASSERT_NO_FATAL_FAILURE(clickItem(join));
    const std::map<QString, QQuickItem*> lines = drawnContextMenuLines("Join Team");
    ASSERT_EQ(lines.count("Join Team"), 1u) << "the join button opens its menu";
    window->grabWindow().save(QDir(QCoreApplication::applicationDirPath()).filePath("social-team-join-menu.png"));
    ASSERT_NO_FATAL_FAILURE(clickItem(lines.at("Join Team")));
    EXPECT_TRUE(waitUntil([&] { return worldLog.contains("join team 70000"); }, 10000)) << worldLogText();
    EXPECT_TRUE(waitUntil([&] { return findShownItem(window->contentItem(), "contextMenu") == nullptr; }, 5000));
}

// The stance goes to the world once at each entry: at the first from the defaults, after a relogin from the
// character's stored sidebars, never from both.
TEST_F(ClientWorldTest, EachEntryTellsTheWorldTheStanceOnceAlsoAfterARelogin)
{
    ASSERT_NO_FATAL_FAILURE(startClient(builtInWorldForWindow()));
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto logOut = [&](int logouts) {
        QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
        return waitUntil([&] { return worldLog.count("session ended: logged out") == logouts; }, 10000);
    };
    // The stances each session sent, in session order; a logout comes after everything its session sent.
    const auto stancesPerSession = [&] {
        std::vector<int> counts;
        for (const QString& line : worldLog) {
            if (line.startsWith("enter world:"))
                counts.push_back(0);
            else if (line.startsWith("tactics:") && !counts.empty())
                ++counts.back();
        }
        return counts;
    };
    ASSERT_TRUE(logOut(1)) << worldLogText();
    ASSERT_NO_FATAL_FAILURE(enterAgain(2));
    ASSERT_TRUE(waitUntil([&] { return stancesPerSession().size() == 2 && stancesPerSession().back() > 0; }, 10000))
        << worldLogText();
    ASSERT_TRUE(logOut(2)) << worldLogText();
    EXPECT_EQ(stancesPerSession(), (std::vector<int> { 1, 1 })) << worldLogText();
}
} // namespace quarn::client::tests
