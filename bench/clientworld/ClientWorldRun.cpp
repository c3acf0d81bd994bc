/*
 * Plays a player's session in the calling process: a throw-away installation and a local test
 * world are prepared, then the program is started, logged in by key and mouse and taken into the
 * world. From there a run either records a fixed number of frames or, for a soak, samples the
 * world minute by minute. The steps depend on each other and run in order; the first one that
 * fails throws, and the two entry points at the end turn the exception into a text in the
 * measurements. The measurements are the sole way out for results, and `completed` is set last, so
 * a reader can tell a whole run from a broken one.
 */
#include "ClientWorldRun.h"

#include "BusyWorld.h"
#include "TClientFrameProbe.h"
#include "support/SmokeRun.h"

#include "chat/session/TChatChannelStorage.h"
#include "client/TGameApplication.h"
#include "client/TGameClient.h"
#include "config/RendererChoice.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"
#include "support/TTestWorldProcess.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "QuarnBuildPaths.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace quarn::clientworldbench {

namespace {

// For one step of the way into the world: the login screen, the character list and the first world
// frame each get this long.
constexpr int clientWorldStepTimeoutMs = 30000;
// The world settles (sheets decoded, creatures in view, the first effects) before frames are timed.
constexpr int clientWorldWarmUpMs = 2000;
// For the whole recording, not for one frame: 600 frames may take 200 ms each on average before
// the run fails.
constexpr int clientWorldRecordingTimeoutMs = 120000;

// Ends the run by throwing; runClientWorld and runClientWorldSoak catch it and hand `failure` to
// the parent process. The condition is evaluated before the call, so a pointer has to be checked
// in one statement and used in a later one.
void requireThat(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

// Cuts what does not fit: a target of 8 bytes keeps at most 7 characters. `size` must be at least
// 1, as `size - 1` would wrap around at 0.
void copyText(char* target, std::size_t size, const QByteArray& text)
{
    std::strncpy(target, text.constData(), size - 1);
    // strncpy writes no terminator when the text fills the space it is given.
    target[size - 1] = '\0';
}

// Shown: visible through all its parents, with some opacity left on the way up.
bool isShownOnScreen(const QQuickItem* item)
{
    // A null item counts as not shown, so that callers can pass the result of a lookup that finds
    // nothing yet. isVisible() already takes the parents into account, while opacity() is the
    // item's own and needs the walk below.
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    // Opacities multiply down the tree: 0.5 under a parent at 0 gives 0, so one fully transparent
    // ancestor hides the item.
    qreal opacity = 1;
    for (const QQuickItem* up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    return opacity > 0;
}

// Looks the item up by its object name in the game window's QObject tree. Null while the
// controller, the window or the item does not exist; the waiting conditions therefore call it anew
// each time instead of keeping a pointer.
QQuickItem* gameWindowChild(client::TGameClient* client, const QString& name)
{
    const auto controller = client->controller<gamewindow::TGameWindowController>();
    QQuickItem* gameWindow = controller ? controller->getGameWindowItem() : nullptr;
    return gameWindow ? gameWindow->findChild<QQuickItem*>(name) : nullptr;
}

// For items that come straight from a lookup: a missing one fails the run here, before it is
// dereferenced.
void clickOn(QQuickWindow* window, QQuickItem* item)
{
    requireThat(item != nullptr, "an item of the login mask is missing");
    // The mouse event wants window coordinates, which are those of the scene; the item's own
    // centre would miss by the item's position.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// The keys go to whatever has the focus, so the field has to be clicked first. toLatin1() gives 0
// for a character outside Latin-1: the text must keep to that range.
void typeInto(QQuickWindow* window, const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// The busy scene opens the analysers by keys of its own: no default hotkey opens them.
const QKeySequence huntingAnalyserKeys(QStringLiteral("Alt+H"));
// Bound in the saved options before the program starts and pressed in openBusyScreens; both places
// use these constants, so they cannot drift apart.
const QKeySequence lootAnalyserKeys(QStringLiteral("Alt+J"));

// Changes a copy of the hotkey options and sets it back, since the binding would otherwise stay in
// the copy. It is made for the current hotkey set with chat mode on, and reaches the file with the
// caller's saveToJsonFile().
void bindHotkey(config::TClientOptions& options, const QString& action, const QKeySequence& keys)
{
    config::THotkeyOptions hotkeys = options.getHotkeyOptions();
    config::TQuarnHotkeyActionSetting setting;
    setting.action = action;
    hotkeys.assignBinding(hotkeys.currentHotkeySetName, config::HOTKEY_CHAT_MODE_ON, keys, setting);
    options.setHotkeyOptions(hotkeys);
}

// The first item below `root` in the item tree named `name` that is shown (and shows `text`, when one is given).
QQuickItem* findShownItem(QQuickItem* root, const QString& name, const QString& text = {})
{
    // Follows the visual tree through childItems(), unlike gameWindowChild: items made by a view
    // or repeater can have a visual parent without being found through the QObject tree. Each
    // child is tested before its own descendants, and `root` itself is not tested.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name && child->isVisible()
            && (text.isEmpty() || child->property("text").toString() == text))
            return child;
        if (QQuickItem* found = findShownItem(child, name, text))
            return found;
    }
    return nullptr;
}

// Expects an item that exists: callers wait for it with requireThat first, whereas clickOn does
// that check itself.
void clickOnCentre(QQuickWindow* window, QQuickItem* item, Qt::MouseButton button)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, button, Qt::NoModifier, centre.toPoint());
}

// Runs the event loop until `condition` holds, at most about ten seconds; whether it holds.
bool waitUntil(TClientFrameProbe& probe, const std::function<bool()>& condition)
{
    // The condition is asked before each 10 ms turn, so one that holds already costs no wait. It
    // is asked again on return and thus runs at least twice: it must bear repetition, and what it
    // stores in captured variables comes from the last call.
    for (int i = 0; i < 1000 && !condition(); ++i)
        probe.runFor(10);
    return condition();
}

// Finds an entry by its text in the program's language, so the caller passes a translated string.
// Entries of another type are skipped; null when no entry has the text, as before the menu has
// opened.
gamewindow::TContextMenuEntryItem* contextMenuEntry(const QString& text)
{
    for (QObject* object : gamewindow::TContextMenuController::instance()->getEntries())
        if (auto* entry = qobject_cast<gamewindow::TContextMenuEntryItem*>(object); entry && entry->getText() == text)
            return entry;
    return nullptr;
}

// As a player opens them: the help channel, the skills and the two analysers by their keys, the backpack's window from
// its inventory slot's menu (the battle list and the minimap are a new character's layout); returns once all show.
void openBusyScreens(QQuickWindow* window, client::TGameClient* client, TClientFrameProbe& probe)
{
    const auto session = client->getCurrentGameSession();
    const auto widgets = client->controller<gamewindow::TSidebarWidgetsManager>();
    const auto containers = client->controller<gamewindow::TContainerStorageController>();
    requireThat(session && widgets && containers, "the game screen lacks its sidebar or containers");
    // Nothing waits for these four shortcuts here; allShown checks at the end that they took
    // effect.
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTest::keySequence(window, huntingAnalyserKeys);
    QTest::keySequence(window, lootAnalyserKeys);
    QQuickItem* backpackSlot = nullptr;
    requireThat(waitUntil(probe,
                    [&] {
                        // Looked up again on every turn, and accepted only with a typeID other
                        // than 0, so that the right click does not land on a slot that still has
                        // no item.
                        backpackSlot = findShownItem(window->contentItem(), QStringLiteral("inventorySlot3"));
                        return backpackSlot && backpackSlot->property("typeID").toInt() != 0;
                    }),
        "the backpack's inventory slot did not show");
    clickOnCentre(window, backpackSlot, Qt::RightButton);
    gamewindow::TContextMenuEntryItem* open = nullptr;
    requireThat(
        waitUntil(probe, [&] { return (open = contextMenuEntry(qtTrId("context_open_new_window"))) != nullptr; }),
        "the backpack's menu offers no \"Open\"");
    // Triggers the entry through its own signal instead of a mouse click, so its place on the
    // screen does not matter. `open` was set by the condition's last call inside waitUntil.
    emit open->triggered();
    // The channel's tab, clicked, shows its lines.
    const QString helpName = qtTrId("chat_channel_name_help");
    QQuickItem* helpTab = nullptr;
    requireThat(waitUntil(probe,
                    [&] {
                        // The object name alone could match the tab of another channel; the text
                        // picks the help channel's.
                        helpTab = findShownItem(window->contentItem(), QStringLiteral("chatTabName"), helpName);
                        return helpTab != nullptr;
                    }),
        "the help channel's tab did not show");
    clickOnCentre(window, helpTab, Qt::LeftButton);
    // Checks the current tab's name, not just that the tab exists: the channel's lines are drawn
    // only while it is the one shown, and they are part of the load to be measured.
    const auto allShown = [&] {
        const gamewindow::TChatChannelTabController& tabs
            = client->controller<gamewindow::TChatController>()->getTabs();
        const QModelIndex shownTab = tabs.index(tabs.getCurrentRowId());
        return tabs.data(shownTab, gamewindow::TChatChannelTabController::ChannelNameRole).toString() == helpName
            && widgets->openWidget(config::EWidgetType::SKILLS)
            && widgets->openWidget(config::EWidgetType::HUNTING_SESSION_ANALYSER)
            && widgets->openWidget(config::EWidgetType::LOOT_ANALYSER)
            && widgets->battleListStorage().primaryBattleList() && !containers->containerWindows().empty();
    };
    requireThat(
        waitUntil(probe, allShown), "the help channel, the sidebar's widgets or the backpack's window did not open");
}

// Null stands for "no world to draw yet", whether the session, the provider or the list is absent.
// The shared pointer keeps the list alive while the caller reads it.
std::shared_ptr<renderer::TWorldMapRenderProvider::TDrawList> drawListOf(client::TGameClient* client)
{
    const auto session = client->getCurrentGameSession();
    const auto provider = session ? session->getWorldMapRenderProvider() : nullptr;
    return provider ? provider->getSpriteDrawCommandInfos() : nullptr;
}

QByteArray graphicsOf(QQuickWindow* window, TClientFrameProbe& probe)
{
    if (window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software scene graph"
                                                                                             : "another scene graph";
    // The driver's name can be asked only while the OpenGL context is current, so it is read from
    // within a frame: beforeRendering is emitted there, and the direct connection runs the lambda
    // at once in the emitting thread.
    QByteArray driver;
    const auto connection = QObject::connect(
        window, &QQuickWindow::beforeRendering, window,
        [&driver] {
            if (QOpenGLContext* context = QOpenGLContext::currentContext())
                driver = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
        },
        Qt::DirectConnection);
    // At most about a second; after that the name stays empty and the run goes on, since it serves
    // the label alone.
    for (int i = 0; i < 100 && driver.isEmpty(); ++i)
        probe.runFor(10);
    // The lambda writes to a local variable, so the connection must not outlive this function.
    QObject::disconnect(connection);
    return "OpenGL: " + driver;
}

// Counts the item itself and everything below it, hidden items too: a root with two childless
// children gives 3. A count that climbs through the soak points to items that are created and not
// released.
int liveItemsBelow(const QQuickItem* item)
{
    int count = 1;
    for (const QQuickItem* child : item->childItems())
        count += liveItemsBelow(child);
    return count;
}

// The second field of statm is the resident size in pages, hence the page size: 51,200 pages of
// 4,096 bytes are 200 MB. Gives 0 when the file cannot be read.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// What sets a soak apart from a plain run: runClientWorldSteps gets a pointer to it, and null
// means a recording of a fixed number of frames.
struct TSoak {
    int minutes = 0;
    // The length of one sampled "minute": 60,000 normally and 1,000 in a smoke run, which keeps
    // the same steps but makes them short.
    int minuteMs = 0;
};

// Plays the busy world for the soak's minutes, the probe timing every frame, and samples it after each minute.
void soakBusyWorld(QQuickWindow* window, client::TGameClient* client, TClientFrameProbe& probe, const TSoak& soak,
    TClientWorldMeasurements& measurements)
{
    // The samples go into arrays of fixed length in the measurements, so a longer request is cut
    // to what they hold.
    const int minutes = std::min(soak.minutes, TClientWorldMeasurements::maxSoakMinutes);
    // The first and last ten minutes are compared; a shorter soak compares its first and last sixth.
    const int windowMinutes = std::max(1, std::min(10, minutes / 6));
    // The benchmark leaves out this many minutes before it fits the memory's slope. 60 minutes
    // give windows of 10, 30 give 5, and 2 give 1, because 2 / 6 is 0 and the lower bound takes
    // over.
    measurements.soakWindowMinutes = windowMinutes;
    // Reserved once, so that the soak's own bookkeeping does not grow the memory it watches.
    const auto windowFrames = static_cast<std::size_t>(windowMinutes) * static_cast<std::size_t>(soak.minuteMs / 4);
    // The reserve allows a frame every 4 ms: 15,000 for a full minute and 150,000 values, about
    // 1.2 MB, for a window of ten.
    std::vector<double> firstWindow;
    std::vector<double> lastWindow;
    firstWindow.reserve(windowFrames);
    lastWindow.reserve(windowFrames);
    std::vector<double> minuteWork;
    minuteWork.reserve(static_cast<std::size_t>(soak.minuteMs / 4));
    for (int minute = 0; minute < minutes; ++minute) {
        // A minute without frames ends the soak, as percentileOf below needs at least one value.
        requireThat(probe.recordFramesFor(client, soak.minuteMs), "no frame was drawn in a minute of the soak");
        minuteWork.clear();
        for (const TClientFrameProbe::TFrame& frame : probe.frames())
            minuteWork.push_back(frame.tickMs + frame.syncMs + frame.pollMs);
        if (minute < windowMinutes)
            firstWindow.insert(firstWindow.end(), minuteWork.begin(), minuteWork.end());
        // With 60 minutes the first window takes minutes 0 to 9 and this one 50 to 59. In a soak
        // of a single minute both hold the same frames, and their ratio is 1.
        if (minute >= minutes - windowMinutes)
            lastWindow.insert(lastWindow.end(), minuteWork.begin(), minuteWork.end());
        const int frames = static_cast<int>(minuteWork.size());
        measurements.soakP99Ms[minute] = percentileOf(minuteWork.data(), frames, 0.99);
        measurements.soakFrames[minute] = frames;
        measurements.soakResidentMb[minute] = residentMegabytes();
        measurements.soakLiveItems[minute] = liveItemsBelow(window->contentItem());
        // Set after the minute's samples, so that the count covers none that are still unwritten.
        measurements.soakMinutes = minute + 1;
    }
    // Taken over all frames of the window together, not as a mean of the minutes' percentiles, so
    // a minute with more frames weighs more.
    measurements.soakFirstWindowP99Ms
        = percentileOf(firstWindow.data(), static_cast<int>(firstWindow.size()), 0.99);
    measurements.soakLastWindowP99Ms = percentileOf(lastWindow.data(), static_cast<int>(lastWindow.size()), 0.99);
}

// The whole session from an empty directory to the filled measurements; throws at the first step
// that fails. It belongs in a process of its own, because the application it creates is left
// standing.
void runClientWorldSteps(
    int renderer, EClientWorldScene scene, TClientWorldMeasurements& measurements, const TSoak* soak = nullptr)
{
    const bool busy = scene == EClientWorldScene::Busy;
    // Declared before the test world's process and so destroyed after it: that process has its
    // log, and in the busy scene its world file, in this directory.
    testsupport::TTemporaryInstallation installation;
    syntheticassets::TSyntheticInstallation::writeTo(installation.basePath());
    QDir().mkpath(installation.applicationPath());
    requireThat(QFile::copy(QStringLiteral(QUARN_BINARY_DIR "/bin/graphics_resources.rcc"),
                    installation.path(QStringLiteral("bin/graphics_resources.rcc"))),
        "the graphics resource pack is not built");
    requireThat(QFile::copy(QStringLiteral(QUARN_BINARY_DIR "/bin/client.en.qm"),
                    installation.path(QStringLiteral("bin/client.en.qm"))),
        "the English texts are not built");
    // Qt keeps references to argc and argv for as long as the application lives, and the program's
    // application outlives this function; hence static.
    static int argc = 1;
    static char programName[] = "quarn";
    static char* argv[] = { programName, nullptr };
    {
        // The player's choice of renderer, as the options dialog saves it (its timers want an application; one
        // without a display, so that nothing of the window system is loaded before the program's start is timed).
        QCoreApplication preparing(argc, argv);
        // `preparing` is gone at the end of this block, as it has to be: Qt allows one application
        // object at a time, and the program makes its own below.
        config::TClientOptions options(std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>()));
        options.setRendererIndex(renderer);
        if (busy) {
            bindHotkey(options, QStringLiteral("ToggleHuntingSessionAnalyserWidget"), huntingAnalyserKeys);
            bindHotkey(options, QStringLiteral("ToggleLootAnalyserWidget"), lootAnalyserKeys);
        }
        options.saveToJsonFile();
    }
    QString worldPath;
    if (busy) {
        worldPath = installation.path(QStringLiteral("busyworld.json"));
        const QByteArray json = busyWorldJson(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
        requireThat(!json.isEmpty(), "the built-in world's file cannot be read");
        installation.writeFile(QStringLiteral("busyworld.json"), json);
    }
    testsupport::TTestWorldProcess world(QStringLiteral(QUARN_BINARY_DIR "/bin/testworld"),
        installation.path(QStringLiteral("testworld.log")), worldPath);
    // The address comes from the test world's process, so the process has to be started first, and
    // the file has to be there before the program starts.
    installation.writeFile(QStringLiteral("conf/config.ini"),
        QStringLiteral("[URLS]\nloginWebService=%1\n").arg(world.loginUrl()).toUtf8());

    // The clock starts after all preparation: writing the installation, saving the options and
    // starting the test world are in none of the start-up figures.
    const double startedAt = steadyMilliseconds();
    // Never destroyed: the process ends right after the run, and the program's teardown is not what is timed.
    auto* application = new client::TGameApplication(argc, argv, installation.applicationPath());
    measurements.constructionMs = steadyMilliseconds() - startedAt;
    application->startUp();
    // The time of startUp() alone: if the constructor returned after 120 ms and startUp() after
    // 300, this is 180. startUpMs further down counts from `startedAt` and contains both.
    measurements.windowMs = steadyMilliseconds() - startedAt - measurements.constructionMs;
    QQuickWindow* window = application->getClientWindow();
    client::TGameClient* client = application->getGameClient();
    requireThat(window && client, "the program did not open its window");
    TClientFrameProbe probe(window);

    const double loginScreenAt = probe.waitForDrawnFrame(
        [&] { return isShownOnScreen(gameWindowChild(client, QStringLiteral("email_address"))); },
        clientWorldStepTimeoutMs);
    // A negative time means that the step's timeout passed without such a frame.
    requireThat(loginScreenAt >= 0, "the login screen did not appear");
    measurements.startUpMs = loginScreenAt - startedAt;

    // Keys count for the game only while the client is the active application.
    window->requestActivate();
    // Up to about five seconds; the window manager or server may grant the activation only after
    // some turns of the event loop.
    for (int i = 0; i < 500 && !window->isActive(); ++i)
        probe.runFor(10);
    requireThat(window->isActive(), "the window did not become active");
    clickOn(window, gameWindowChild(client, QStringLiteral("email_address")));
    typeInto(window, QStringLiteral("quarn@example.org"));
    clickOn(window, gameWindowChild(client, QStringLiteral("password")));
    typeInto(window, QStringLiteral("quarn"));
    // Taken before the key is sent, so that the client's handling of the Return counts as part of
    // the login.
    const double loginAt = steadyMilliseconds();
    QTest::keyClick(window, Qt::Key_Return);
    const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
    const double charactersAt = probe.waitForDrawnFrame(
        [&] {
            // Waits for both of the account's characters as well as for the dialog, so the time
            // does not end at a list that is still empty.
            return selection && isShownOnScreen(selection->getQmlItem()) && selection->getCharacterList().size() == 2;
        },
        clientWorldStepTimeoutMs);
    requireThat(charactersAt >= 0, "the character list did not appear");
    measurements.loginToCharactersMs = charactersAt - loginAt;

    // As a player would, a moment passes before the Enter.
    probe.runFor(200);
    const double enterAt = steadyMilliseconds();
    QTest::keyClick(window, Qt::Key_Return);
    const auto windowController = client->controller<gamewindow::TGameWindowController>();
    const double worldAt = probe.waitForDrawnFrame(
        [&] {
            // The in-game state alone could come before there is anything to see; the draw list
            // must hold entries for the frame to count as the world's.
            const auto drawList = drawListOf(client);
            return windowController->getGameWindowState() == QLatin1String(gamewindow::TGameWindowController::inGameState)
                && drawList && !drawList->empty();
        },
        clientWorldStepTimeoutMs);
    requireThat(worldAt >= 0, "the world was not drawn");
    measurements.characterToWorldMs = worldAt - enterAt;
    // Comes after characterToWorldMs is taken and before the warm-up, so that opening the screens
    // weighs on neither the login figures nor the timed frames.
    if (busy)
        openBusyScreens(window, client, probe);

    // A smoke run only shows that the world draws and the figures come out: a short warm-up does.
    probe.runFor(quarn::bench::smokeOr(clientWorldWarmUpMs, 200));
    // Done before the recording, because it may run the event loop and hooks into the rendering.
    copyText(measurements.graphics, sizeof(measurements.graphics), graphicsOf(window, probe));
    measurements.windowWidth = window->width();
    measurements.windowHeight = window->height();
    // Measured in the scene, so that any scaling of the map by its parents is included. Without
    // the item the sizes keep the values they had.
    if (QQuickItem* map = gameWindowChild(client, QStringLiteral("worldmap"))) {
        const QRectF area = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
        measurements.mapWidth = static_cast<int>(area.width());
        measurements.mapHeight = static_cast<int>(area.height());
    }

    // A soak ends here, without the per-frame counting of creatures and chat lines below; its
    // results are the soak fields alone.
    if (soak) {
        soakBusyWorld(window, client, probe, *soak, measurements);
        return;
    }

    const auto session = client->getCurrentGameSession();
    const auto creatures = session->getCreatureStorage();
    requireThat(creatures != nullptr, "the session keeps no creatures");
    // Where each creature was last seen, by id. Entries stay when a creature leaves, so one last
    // seen at x 1009 that returns at x 992 adds one step; several steps between two looks also
    // count as one.
    std::map<uint32_t, worldmap::TWorldMapCoordinate> lastPositions;
    double drawListEntries = 0;
    double creatureCount = 0;
    const auto countBetweenFrames = [&] {
        for (const auto& [id, creature] : creatures->getCreatures()) {
            if (id == creatures->getPlayerId())
                continue;
            // A sum over all looks, divided by the number of frames at the end: 24,000 over 600
            // frames is a mean of 40. The player, who stands still, is left out.
            ++creatureCount;
            const auto known = lastPositions.find(id);
            if (known != lastPositions.end() && !(known->second == creature->getPosition()))
                ++measurements.creatureSteps;
            lastPositions.insert_or_assign(id, creature->getPosition());
        }
        if (const auto drawList = drawListOf(client))
            drawListEntries += static_cast<double>(drawList->size());
    };
    const auto chat = session->getChatChannelStorage();
    requireThat(chat != nullptr, "the session keeps no chat");
    // Connected just before the clock starts and cut right after it stops, so that the lines
    // divided by the recording time give the rate of the recording itself.
    const auto lineCounter = QObject::connect(
        chat.get(), &chat::TChatChannelStorage::entryAddedToChatChannel, [&measurements] { ++measurements.chatLines; });
    const double recordingAt = steadyMilliseconds();
    // A smoke run only shows that the world draws and the figures come out.
    const int frameCount = quarn::bench::smokeOr(TClientWorldMeasurements::frameCount, 60);
    requireThat(probe.recordFrames(client, frameCount, clientWorldRecordingTimeoutMs,
                    countBetweenFrames),
        "the frames were not drawn in time (or the client's frame tick was not found)");
    measurements.recordingMs = steadyMilliseconds() - recordingAt;
    QObject::disconnect(lineCounter);
    // What the busy world looked like, to be looked at beside the figures.
    if (busy)
        window->grabWindow().save(QStringLiteral(QUARN_BINARY_DIR "/bench/clientworld-busy.png"));
    const auto& frames = probe.frames();
    measurements.framesRecorded = static_cast<int>(frames.size());
    // The probe's frames live in this process and end with it; the parent sees what is copied into
    // the measurements. The second bound keeps the copy within their fixed arrays.
    for (std::size_t i = 0; i < frames.size() && i < TClientWorldMeasurements::frameCount; ++i) {
        measurements.tickMs[i] = frames[i].tickMs;
        measurements.syncMs[i] = frames[i].syncMs;
        measurements.pollMs[i] = frames[i].pollMs;
        measurements.cpuMs[i] = frames[i].cpuMs;
        measurements.clientAllocations[i] = frames[i].clientAllocations;
        measurements.pollAllocations[i] = frames[i].pollAllocations;
        measurements.frameAllocations[i] = frames[i].frameAllocations;
        measurements.renderMs[i] = frames[i].renderMs;
        measurements.wholeMs[i] = frames[i].wholeMs;
    }
    measurements.meanDrawListEntries = drawListEntries / static_cast<double>(frames.size());
    measurements.meanCreatures = creatureCount / static_cast<double>(frames.size());
}

} // namespace

// Sorts a copy, so the caller's values keep their order and can be read frame by frame afterwards.
// `count` must be at least 1. For 600 values and 0.99 the rank is 594: the result is the 594th
// smallest, with six at or above it.
double percentileOf(const double* values, int count, double fraction)
{
    std::vector<double> sorted(values, values + count);
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(count)));
    // The rank counts from 1 and is held between 1 and the number of values before it becomes an
    // index. The result is always one of the values: the median of four is the second smallest,
    // not a mean of the middle two.
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// Lets no standard exception out: the caller is a forked process whose parent reads either
// `completed` or the text in `failure`.
void runClientWorld(int renderer, EClientWorldScene scene, TClientWorldMeasurements& measurements)
{
    try {
        runClientWorldSteps(renderer, scene, measurements);
        measurements.completed = true;
    } catch (const std::exception& error) {
        copyText(measurements.failure, sizeof(measurements.failure), error.what());
    }
}

// Always the busy scene under the software scene graph. `soak` can stay on the stack, since the
// steps use the pointer only during the call.
void runClientWorldSoak(int minutes, int minuteMs, TClientWorldMeasurements& measurements)
{
    try {
        const TSoak soak { minutes, minuteMs };
        runClientWorldSteps(
            static_cast<int>(config::EQtRenderer::Software), EClientWorldScene::Busy, measurements, &soak);
        measurements.completed = true;
    } catch (const std::exception& error) {
        copyText(measurements.failure, sizeof(measurements.failure), error.what());
    }
}

} // namespace quarn::clientworldbench
