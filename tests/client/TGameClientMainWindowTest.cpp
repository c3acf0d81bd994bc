// The main window set-up of the game client: the game window and its controllers in the client window, the routing
// of game actions between them, the notices start-up left pending, and a game window that lacks an item.
#include "../gamewindow/DialogTestSupport.h"
#include "TGameClientTestSupport.h"

#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionSpriteResolved.h"
#include "minimap/TMinimapTileStorage.h"
#include "news/TEventsStorage.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TCrashHandler.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sprites/TMinimapTileSpritesheetIdentifier.h"
#include "sprites/TSprite.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlAbstractUrlInterceptor>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

// Serves the game window document from a copy of the program's documents in which one object name is taken out.
class TGameWindowWithoutItem : public QQmlAbstractUrlInterceptor {
public:
    // Copies the whole resource tree to disk and edits one document there, because compiled-in
    // resources cannot be written. The full tree is needed: intercept() sends each request below
    // /qml/ to the copy, so a document left out could not be loaded at all.
    explicit TGameWindowWithoutItem(const QString& objectName)
    {
        QDirIterator documents(QStringLiteral(":/qml"), QDirIterator::Subdirectories);
        while (documents.hasNext()) {
            const QString path = documents.next();
            // The iterator returns directories as well as files. Directories are skipped here,
            // since mkpath() below makes them as needed for the files in them.
            if (!documents.fileInfo().isFile())
                continue;
            // Cuts the six characters of ":/qml/" off, so ":/qml/a/b.qml" becomes "a/b.qml" in the
            // copy. Keeping the layout lets documents that refer to each other by relative path
            // still find each other.
            const QString target = m_copy.filePath(path.mid(QStringLiteral(":/qml/").size()));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(path, target);
            // QFile::copy() takes the permissions of the source along, and resource files are
            // read-only. Without this step gamewindow.qml could not be opened for writing below.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QFile document(m_copy.filePath(QStringLiteral("gamewindow.qml")));
        document.open(QIODevice::ReadOnly);
        QByteArray text = document.readAll();
        document.close();
        // The search is for the exact text, with one space after the colon and double quotes. A
        // document that writes the property in another way does not match.
        const QByteArray line = "objectName: \"" + objectName.toUtf8() + "\"";
        // If the name is not in the document, the copy would stay unchanged and the test would run
        // against a complete window. A failed read gives an empty text and is caught here too.
        EXPECT_TRUE(text.contains(line));
        // The item itself stays in the document with its bindings and children, so the document
        // still loads. What fails is the look-up by the old name.
        text.replace(line, "objectName: \"renamed\"");
        document.open(QIODevice::WriteOnly | QIODevice::Truncate);
        document.write(text);
    }

    // The engine asks here before it loads a URL. The answer depends on nothing but the URL and
    // the copy, which does not change after the constructor.
    QUrl intercept(const QUrl& url, DataType) override
    {
        // Whatever does not lie below /qml/ in the resources goes back unchanged, such as Qt's own
        // modules.
        if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(QLatin1String("/qml/")))
            return url;
        // Five characters are cut here and six in the constructor, because the path of a URL has
        // no leading colon: "/qml/gamewindow.qml" becomes "gamewindow.qml".
        return QUrl::fromLocalFile(m_copy.filePath(url.path().mid(5)));
    }

private:
    // Deletes the copy when the interceptor is destroyed, so the interceptor has to outlive each
    // load that goes through it.
    QTemporaryDir m_copy;
};

// Each test gets its own bench and its own empty lists. The handlers that startClient() connects
// fill the lists; tests that need their own start sequence connect to errors themselves.
class GameClientMainWindow : public ::testing::Test {
protected:
    // Writes the installation before a client exists. A test that needs another configuration or a
    // cache file writes it over this one before it starts the client.
    void SetUp() override { syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath()); }

    // Starts the client and waits until the set-up has run through or reported an error.
    TTestGameClient& startClient()
    {
        // The signals are connected between making and initializing the client, so that nothing it
        // emits during start-up is missed.
        TTestGameClient& client = bench.makeClient();
        QObject::connect(&client, &TGameClient::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        QObject::connect(
            &client, &TGameClient::showErrorAsPopupAndCriticalLog, [this](const QString& text) { errors << text; });
        // Looks at the controllers while the signal is being emitted, not after the wait, when the
        // others exist too. A missing controller leaves its place empty, so "game window,," means
        // that the first one exists and the other two do not.
        QObject::connect(&client, &TGameClientBase::mainWindowInitialized, [this, &client] {
            initializedWith << QStringList { client.controller<gamewindow::TGameWindowController>() ? "game window"
                                                                                                    : "",
                client.controller<gamewindow::TMapWindowController>() ? "map window" : "",
                client.controller<authentication::TAuthenticationProcessController>() ? "login" : "" }
                                   .join(',');
        });
        client.initialize(0);
        // The screenshot manager is the sign that set-up has run through. An error also ends the
        // wait, so a failed start does not use up the whole time, and callers have to check errors
        // before they rely on the controllers. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(
            waitUntil([&] { return client.controller<screenshot::TScreenshotManager>() || !errors.isEmpty(); }, 20000));
        return client;
    }

    // The game window controller and its item must exist, as neither is checked here. The search
    // follows QObject parents at any depth and returns null for an unknown name; an item that is
    // merely a visual child is not found.
    QQuickItem* gameWindowItem(const TTestGameClient& client, const char* name) const
    {
        return client.controller<gamewindow::TGameWindowController>()->getGameWindowItem()->findChild<QQuickItem*>(
            QLatin1String(name));
    }

    TGameClientTestBench bench;
    // Holds a share of each action, so a test can still look at it long after the signal was
    // emitted.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QStringList errors;
    // One entry for each mainWindowInitialized signal, so the size also tells how often the window
    // was reported.
    QStringList initializedWith;
};

TEST_F(GameClientMainWindow, TheGameWindowIsBuiltOnceInTheClientWindowAndWired)
{
    bench.installation.writeFile("conf/config.ini", "[URLS]\nloginWebService=http://login.quarn.test:8401/login\n");
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The base learns of the window when nothing but the game window controller exists.
    EXPECT_EQ(initializedWith, QStringList { "game window,," });
    EXPECT_EQ(client.getMainWindow(), bench.window.get());
    QQuickItem* gameWindow = client.controller<gamewindow::TGameWindowController>()->getGameWindowItem();
    ASSERT_NE(gameWindow, nullptr);
    EXPECT_EQ(gameWindow->parentItem(), bench.placeholder.get());
    EXPECT_EQ(::shared::getCrashHandler().getMetadata()[QStringLiteral("LoginHost")], "login.quarn.test");
    // Compares the object held by the QML property with the registered controller, so a second map
    // controller wired to the item by mistake would fail.
    EXPECT_EQ(gameWindowItem(client, "mapWindowPane")->property("mapWindowController").value<QObject*>(),
        client.controller<gamewindow::TMapWindowController>());
    ASSERT_NE(gamewindow::TContextMenuController::instance(), nullptr);
    EXPECT_EQ(gamewindow::TContextMenuController::instance()->getMenuItem()->window(), bench.window.get());

    // The start screen's sound goes out once the window is set up.
    std::vector<bool> startScreenSounds;
    // Goes through what was published since the client was made and keeps the sound triggers that
    // carry a window state. The list must be exactly { true }: a repeated trigger or one with
    // false would make it differ.
    for (const auto& action : published)
        if (const auto* trigger = dynamic_cast<const sound::TGameActionSoundTrigger*>(action.get()))
            if (const auto* state = std::get_if<sound::TGameWindowState>(&trigger->getSoundTriggerData()))
                startScreenSounds.push_back(state->titleScreenShown);
    EXPECT_EQ(startScreenSounds, std::vector<bool> { true });

    // The login tells the game window whether the account is logged in.
    emit client.controller<authentication::TAuthenticationProcessController>()->authenticatedChanged(true);
    // The test emits the login's signal itself, so no login takes place and the connection alone
    // is checked. The result can be read at once because the connected code runs during the emit.
    EXPECT_TRUE(client.controller<gamewindow::TGameWindowController>()->isAuthenticated());
    emit client.controller<authentication::TAuthenticationProcessController>()->authenticatedChanged(false);
    EXPECT_FALSE(client.controller<gamewindow::TGameWindowController>()->isAuthenticated());

    // The sidebars: column 0 in the right placeholder, both sides' buttons driven by the manager, which follows the
    // map's free width and whose column count the client passes on.
    const auto sidebars = client.controller<gamewindow::TSidebarManager>();
    ASSERT_NE(sidebars, nullptr);
    // Stops the test here if there is no column, because at(0) below would throw.
    ASSERT_EQ(sidebars->sidebars().size(), 1u);
    EXPECT_EQ(sidebars->sidebars().at(0)->sidebarQuickItem()->parentItem(),
        gameWindowItem(client, "rightSidebarPlaceholder"));
    for (const char* buttons : { "rightSidebarManager", "leftSidebarManager" })
        EXPECT_EQ(gameWindowItem(client, buttons)->property("controller").value<QObject*>(), sidebars) << buttons;
    // A 1280 pixel wide window leaves room beside the map.
    EXPECT_GT(gameWindowItem(client, "mapWindowPane")->property("unusedWidth").toInt(), 175);
    EXPECT_TRUE(sidebars->canOpenSidebar());
    // The two widths on either side of the limit are sent by hand. With 176 another column may
    // open, with 175 it may not, so the free width has to be greater than 175.
    emit client.controller<gamewindow::TMapWindowController>()->unusedWidthChanged(176);
    EXPECT_TRUE(sidebars->canOpenSidebar());
    emit client.controller<gamewindow::TMapWindowController>()->unusedWidthChanged(175);
    EXPECT_FALSE(sidebars->canOpenSidebar());
    std::vector<size_t> sidebarCounts;
    QObject::connect(&client, &TGameClient::numberOfSidebarsChanged,
        [&sidebarCounts](size_t count) { sidebarCounts.push_back(count); });
    // The last width sent was 175, so canOpenSidebar() is false here, and yet the column opens:
    // the room is a matter for the caller to check. One column on the right and one on the left
    // give a single notice with the count 2.
    sidebars->openAdditionalSidebar(QStringLiteral("left"));
    EXPECT_EQ(sidebarCounts, std::vector<size_t> { 2 });

    // A later appearances asset does not build a second game window.
    QCoreApplication::processEvents();
    // Pending events have been processed by now, so a second build that was queued would show up
    // as another entry here or as another child of the placeholder below.
    EXPECT_EQ(initializedWith.size(), 1);
    EXPECT_EQ(bench.placeholder->childItems().size(), 1);
}

// The classes of the list that the client has not made: a class listed without a row would be looked up in vain.
template <typename... TClasses> QStringList classesNotMade(const TTestGameClient& client, TClassList<TClasses...>)
{
    // The class list is passed for its types alone. The fold expression looks each class up in
    // turn and appends the type name of those without an object; taking the type of a pointer
    // works even where the class is only declared.
    QStringList missing;
    ((client.controller<TClasses>() ? void() : void(missing << typeid(TClasses*).name())), ...);
    return missing;
}

TEST_F(GameClientMainWindow, EveryKeptClassIsMadeOnceByTheWindowsRows)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The names are joined into one string so that a failure prints which classes are missing and
    // not merely how many.
    EXPECT_EQ(classesNotMade(client, TKeptClasses()).join(", ").toStdString(), "");
}

TEST_F(GameClientMainWindow, TheLoginMaskIsDrawnBeforeTheGameScreenIsBuiltWhichFollowsRightAfter)
{
    // startClient() does not fit here, because the frame handler must be connected and the window
    // shown before initialize() is called.
    TTestGameClient& client = bench.makeClient();
    QObject::connect(
        &client, &TGameClient::showErrorAsPopupAndCriticalLog, [this](const QString& text) { errors << text; });
    // What the first frame that shows the login mask found made.
    struct {
        bool drawn = false;
        bool login = false;
        QStringList gameScreen;
    } atFirstFrame;
    QObject::connect(bench.window.get(), &QQuickWindow::frameSwapped, [&] {
        // The first frames may come before the game window exists. gameWindowItem() does not check
        // the controller, so it is called only once there is one.
        QQuickItem* email = client.controller<gamewindow::TGameWindowController>()
            ? gameWindowItem(client, "email_address")
            : nullptr;
        // Frames before the mask is visible are passed over, and after the first one that counts
        // the record is closed, so later frames cannot add objects made in the meantime.
        if (atFirstFrame.drawn || !email || !email->isVisible())
            return;
        atFirstFrame.drawn = true;
        atFirstFrame.login = client.controller<authentication::TAuthenticationProcessController>()
            && client.controller<gamewindow::TCharacterSelectionController>();
        // Covers one object from each part of the game screen, and with "mapWindowPane" the QML
        // items too, which could be built earlier than the controllers.
        const std::pair<const char*, bool> gameScreen[]
            = { { "map window", client.controller<gamewindow::TMapWindowController>() != nullptr },
                  { "chat", client.controller<gamewindow::TChatController>() != nullptr },
                  { "sidebars", client.controller<gamewindow::TSidebarManager>() != nullptr },
                  { "dialogs", client.controller<gamewindow::TSkillWheelDialogController>() != nullptr },
                  { "screenshots", client.controller<screenshot::TScreenshotManager>() != nullptr },
                  { "game screen items", gameWindowItem(client, "mapWindowPane") != nullptr } };
        for (const auto& [name, made] : gameScreen)
            if (made)
                atFirstFrame.gameScreen << name;
    });
    // A window that is not exposed draws no frames, and frameSwapped would then not come. So the
    // window is on screen before the client starts.
    bench.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bench.window.get()));
    client.initialize(0);

    // Both conditions are needed: the frame gives the record that is checked first, and the
    // screenshot manager shows that the game screen was finished afterwards.
    ASSERT_TRUE(waitUntil(
        [&] {
            return (atFirstFrame.drawn && client.controller<screenshot::TScreenshotManager>()) || !errors.isEmpty();
        },
        20000));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_TRUE(atFirstFrame.login) << "the login mask works from its first frame";
    // The record is compared as text, so a failure names the parts that were made too early.
    EXPECT_EQ(atFirstFrame.gameScreen.join(", ").toStdString(), "") << "made before the login mask's first frame";
    // The game screen follows on its own, whole, the frame after.
    EXPECT_NE(client.controller<gamewindow::TMapWindowController>(), nullptr);
    EXPECT_NE(client.controller<gamewindow::TChatController>(), nullptr);
    EXPECT_NE(client.controller<gamewindow::TSidebarManager>(), nullptr);
    EXPECT_NE(client.controller<gamewindow::TSkillWheelDialogController>(), nullptr);
}

TEST_F(GameClientMainWindow, AnActionOfTheStartScreenBeforeTheGameScreenIsBuiltBuildsItFirstAndIsHandled)
{
    TTestGameClient& client = bench.makeClient();
    QObject::connect(
        &client, &TGameClient::showErrorAsPopupAndCriticalLog, [this](const QString& text) { errors << text; });
    client.initialize(0);
    // Right after the start screen was set up, its options button is clicked.
    std::optional<bool> clickedWithGameScreen;
    // Slots run in the order in which they were connected, so this handler comes behind whatever
    // the client connected to the timer before. It must be connected after initialize(), when the
    // timer can be found by its name.
    QObject::connect(client.findChild<QTimer*>("mainWindowTimer"), &QTimer::timeout, [&] {
        // Has to be read before optionsPressed(), because that call builds the game screen and the
        // answer would then be true.
        clickedWithGameScreen = client.controller<gamewindow::TChatController>() != nullptr;
        client.controller<gamewindow::TGameWindowController>()->optionsPressed();
    });
    // The optional is empty until the click has happened, so the wait can tell "not clicked yet"
    // from a click that found no game screen.
    ASSERT_TRUE(waitUntil([&] { return clickedWithGameScreen.has_value(); }, 20000));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_FALSE(*clickedWithGameScreen) << "the click came before the game screen's objects";
    // A dialog is an item of the dialog placeholder, not its QObject child.
    QQuickItem* options
        = dialogtest::findItems(gameWindowItem(client, "dialogPlaceholder"), QStringLiteral("optionsMenuDialog"))
              .value(0);
    // value(0) gives null for an empty list, so a dialog that was not found is reported here and
    // the test ends.
    ASSERT_NE(options, nullptr) << "the options button opened its dialog";
    EXPECT_TRUE(options->isVisible());
    EXPECT_NE(client.controller<gamewindow::TChatController>(), nullptr);
    // Built once: the start screen's first frame, or the wait for it, builds nothing more.
    const auto dialogs = gameWindowItem(client, "dialogPlaceholder")->childItems();
    // Waiting for the sound controller keeps the event loop running, which gives a second build
    // the time to happen. The lists compared next hold the item pointers, so a replaced dialog
    // would be noticed as well as an added one.
    ASSERT_TRUE(waitUntil([&] { return client.getSoundController() != nullptr; }, 20000));
    EXPECT_EQ(gameWindowItem(client, "dialogPlaceholder")->childItems(), dialogs);
    EXPECT_TRUE(options->isVisible());
}

TEST_F(GameClientMainWindow, ActionsOfTheClientReachTheInterfaceThroughTheRouter)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QQuickItem* mainFrame = gameWindowItem(client, "mainFrame");
    // The main frame already has children, so the panel is recognised by one more than before and
    // not by a fixed count.
    const int itemsBefore = mainFrame->childItems().size();

    // The lens help manager follows the client's router: its panel opens in the game window's main frame.
    emit client.publishGameAction(std::make_shared<input::TGameActionSimple>(194));
    // The registry is reached through a free function and not through the client, so the mode
    // could outlast this test's client if it were left on. The key press below ends it.
    EXPECT_TRUE(qmlcomponents::lenshelpRegistry().isLenshelpEnabled());
    EXPECT_EQ(mainFrame->childItems().size(), itemsBefore + 1);

    // Any key ends the lens help mode again.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent() delivers during the call and does not take the event over, so the event can live
    // on the stack and the mode can be checked on the next line.
    QCoreApplication::sendEvent(bench.window.get(), &key);
    EXPECT_FALSE(qmlcomponents::lenshelpRegistry().isLenshelpEnabled());
}

TEST_F(GameClientMainWindow, TheSpriteResolverDrawsExploredTilesAndTheirChangesMakeTheirPicturesStale)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    std::vector<std::shared_ptr<input::IGameAction>> routed;
    // The replies are collected at the internal router, where the resolved sprites and the
    // removals from the cache both pass.
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &game::TInternalGameActionRouter::publishGameActionInternal,
        [&routed](const std::shared_ptr<input::IGameAction>& action) { routed.push_back(action); });
    // The first tile field used below is (770, 1030). Less the origin (768, 1024) that is pixel
    // (2, 6), the one read from the resolved image.
    const worldmap::TWorldMapCoordinate origin(768, 1024, 7);
    client.getMinimapTileStorage()->setFieldData({ 770, 1030, 7 }, QColor(255, 0, 0), 80, false, false);
    QCoreApplication::processEvents();

    // The tile's saved state is read on the disk thread before the change shows.
    const auto resolvedColour = [&] {
        // Drops the replies to earlier requests, so the sprite found below belongs to the request
        // sent now.
        routed.clear();
        emit client.publishGameAction(std::make_shared<input::TGameActionResolveSprite>(
            std::make_unique<sprites::TMinimapTileSpritesheetIdentifier>(
                origin, sprites::TMinimapTileSpritesheetIdentifier::ColourImage, 0.03125F)));
        const auto resolved = std::find_if(routed.begin(), routed.end(),
            [](const auto& action) { return dynamic_cast<const input::TGameActionSpriteResolved*>(action.get()); });
        // Without a reply the colour is invalid and equals no real one, so the caller goes on
        // waiting. The cast needs no test, because the search stopped at this action after a
        // dynamic_cast to the same type.
        return resolved == routed.end()
            ? QColor()
            : static_cast<const input::TGameActionSpriteResolved&>(**resolved).getSprite()->getImage().pixelColor(2, 6);
    };
    QColor colour;
    // Each round sends a new request, since a reply given before the saved state was read shows
    // the placeholder and is not corrected later by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (colour = resolvedColour()) == QColor(255, 0, 0); }, 5000))
        << "the explored field, not the placeholder: " << colour.name().toStdString();

    routed.clear();
    // The field (771, 1030) is the right-hand neighbour of the first, so it lies in the same tile
    // and the removals must name the same origin.
    client.getMinimapTileStorage()->setFieldData({ 771, 1030, 7 }, QColor(0, 0, 255), 80, false, false);
    std::vector<int32_t> staleModes;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& action : routed)
                if (const auto* removal
                    = dynamic_cast<const input::TGameActionRemoveSpriteIdentifierFromCache*>(action.get())) {
                    // The cast is not checked: it relies on the map change being the one source of
                    // removals in this test.
                    const auto& identifier = static_cast<const sprites::TMinimapTileSpritesheetIdentifier&>(
                        removal->getSpriteIdentifier());
                    EXPECT_EQ(identifier.getTileOrigin(), origin);
                    staleModes.push_back(identifier.getImageMode());
                }
            // The actions have been counted, so they are dropped; otherwise the next round would
            // add their modes a second time.
            routed.clear();
            return staleModes.size() >= 2;
        },
        5000));
    // On a busy machine the first change's pair may still arrive here too: every change makes its pair stale.
    ASSERT_GE(staleModes.size(), 2u);
    // Even places must hold 1 and odd places 0. If the pair of the first change comes late, the
    // list is 1, 0, 1, 0 and still passes, while two pairs mixed into each other would fail.
    for (size_t i = 0; i < staleModes.size(); ++i)
        EXPECT_EQ(staleModes[i], i % 2 == 0 ? 1 : 0) << "the mask, then the colour image, at " << i;
}

TEST_F(GameClientMainWindow, TheCachedEventScheduleFillsTheCalendarAndTheNewsOpenThroughTheRouter)
{
    // Stamped now: the cache holds until the next daily reset, so no request goes out. The client's clock reads the
    // same day, so the calendar's months hold the event.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The clock takes nanoseconds: about 1.7e9 seconds times 1e9 is 1.7e18, which still fits in a
    // signed 64-bit number with its limit near 9.2e18.
    bench.clock->setNanoseconds(now * 1000000000);
    // JSON numbers are doubles, which hold whole seconds of this size exactly. The event runs for
    // one day, 86400 seconds, from now.
    const QJsonObject event { { "startdate", double(now) }, { "enddate", double(now + 86400) },
        { "name", "Lamplighters' Vigil" }, { "description", "Every lantern in town is lit." },
        { "colorlight", "#f0c040" }, { "colordark", "#604010" }, { "displaypriority", 1 }, { "isseasonal", false } };
    // The cache file must be there before the client starts, as the events are expected without a
    // request. Its time stamp is the same second as the start of the event.
    bench.installation.writeFile("cache/eventschedule.json",
        QJsonDocument(QJsonObject { { "eventlist", QJsonArray { event } }, { "lastupdatetimestamp", double(now) } })
            .toJson());
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Ends the test if the cache was not taken, because front() must not be called on an empty
    // list.
    ASSERT_EQ(client.controller<news::TEventsStorage>()->getEvents().size(), 1u);
    EXPECT_EQ(client.controller<news::TEventsStorage>()->getEvents().front().name, QString("Lamplighters' Vigil"));

    emit client.publishGameAction(std::make_shared<input::TGameActionSimple>(85));
    ASSERT_NE(client.controller<gamewindow::TCalendarDialogController>()->getQmlItem(), nullptr);
    // The keys are dates in the server's time zone. The local date could be the day before or
    // after around midnight, so the same zone is used to form the key looked for.
    EXPECT_TRUE(client.controller<gamewindow::TCalendarDialogController>()->getEventsMap().contains(
        QDateTime::fromSecsSinceEpoch(now, quarn::shared::serverTimeZone).date().toString("yyyy-MM-dd")));

    emit client.publishGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(0));
    EXPECT_NE(client.controller<gamewindow::TNewsDialogController>()->getQmlItem(), nullptr);
}

TEST_F(GameClientMainWindow, TheOutfitDialogsExistOverTheDialogPlaceholderAndPublishThroughTheRouter)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const auto outfits = client.controller<gamewindow::TSelectOutfitDialogController>();
    ASSERT_NE(outfits, nullptr);
    ASSERT_NE(client.controller<gamewindow::TOutfitMemorialDialogController>(), nullptr);
    std::vector<int32_t> delivered;
    // Connected after start-up, so the list holds only what the dialog's click sends.
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { delivered.push_back(action->getType()); });
    outfits->onClickedOpenStoreOffer(12);
    // The whole list is compared, so the link must arrive exactly once; an action that came by two
    // ways would give { 223, 223 }.
    EXPECT_EQ(delivered, (std::vector<int32_t> { 223 })) << "the store link reaches the client's router";

    client.controller<gamewindow::TOutfitMemorialDialogController>()->showOutfitMemorialDialog({});
    // Empty data is enough to open the dialog. Both items are checked before the shield's parent
    // is read.
    ASSERT_NE(client.controller<gamewindow::TOutfitMemorialDialogController>()->getQmlItem(), nullptr);
    ASSERT_NE(client.controller<gamewindow::TOutfitMemorialDialogController>()->getShieldItem(), nullptr);
    EXPECT_EQ(client.controller<gamewindow::TOutfitMemorialDialogController>()->getShieldItem()->parentItem(),
        gameWindowItem(client, "dialogPlaceholder"))
        << "the dialog sits in its mouse shield over the dialog placeholder";
}

TEST_F(GameClientMainWindow, TheSkillWheelOpensFromTheRouterPublishesThroughItAndASessionChangeClosesIt)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const auto wheel = client.controller<gamewindow::TSkillWheelDialogController>();
    ASSERT_NE(wheel, nullptr);
    // The action goes out through the client's signal and not straight to the controller, so the
    // routing is part of what is tested. The 100 in it comes back from getTotalSkillPoints()
    // below.
    emit client.publishGameAction(std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(
        1, uint8_t { 1 }, 7u, 100u, std::array<uint32_t, 36> {}));
    ASSERT_NE(wheel->getQmlItem(), nullptr) << "a wheel routed through the client opens the dialog";
    EXPECT_EQ(wheel->getShieldItem()->parentItem(), gameWindowItem(client, "dialogPlaceholder"));
    EXPECT_EQ(wheel->getTotalSkillPoints(), 100);

    std::vector<int32_t> delivered;
    // Connected after the opening action, so that action is not in the list and the click alone
    // accounts for the 223.
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { delivered.push_back(action->getType()); });
    wheel->getPremiumClicked();
    EXPECT_EQ(delivered, (std::vector<int32_t> { 223 })) << "the store link reaches the client's router";

    // Brings the dialog up again after the click, so that the session change below has an open
    // dialog to close.
    wheel->showDialog();
    ASSERT_TRUE(wheel->isShown());
    // There has been no session in this test; setting null is already enough of a change to close
    // the dialog.
    client.setPrimaryGameSession(nullptr);
    EXPECT_FALSE(wheel->isShown()) << "a session change closes the wheel";
    EXPECT_EQ(wheel->getTotalSkillPoints(), 100) << "and keeps it loaded until the next arrives";
}

// A controller that is made but left out of the session hand-over keeps a dialog on the session that ended; one
// that keeps the old one alive after the next login holds that session's whole world.
TEST_F(GameClientMainWindow, EveryControllerThatFollowsTheSessionKeepsEachNewOneAndLetsTheLastGo)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Two entries, because the test needs a first session and a second one that takes its place.
    TGameClient::TGameSessionQueue queue { std::make_shared<game::TGameserverGameSessionMetaInfo>(),
        std::make_shared<game::TGameserverGameSessionMetaInfo>() };
    client.queueGameSessions(queue);
    client.autoconnectNextGameSessionInQueue();
    ASSERT_EQ(client.madeSessions.size(), 1u);
    // A weak pointer, so that the test does not itself keep alive the session whose end it checks.
    const std::weak_ptr<game::IGameSession> first = client.madeSessions.front();

    const auto& followers = client.controllers().getSessionFollowers();
    // The map window, the chat, the status bar, the dialogs of the game screen and the disconnect reaction.
    ASSERT_GE(followers.size(), 40u);
    for (const auto& follower : followers) {
        ASSERT_NE(follower.controller, nullptr);
        const char* name = follower.controller->metaObject()->className();
        // A new session for each follower, with the test as its sole owner. Its use count
        // therefore starts at 1 and shows what this one controller holds.
        const auto probe = std::make_shared<TRecordingGameSession>(0);
        follower.setGameSession(probe);
        // More than one share is allowed, because a controller may hand the session on to its own
        // parts.
        EXPECT_GT(probe.use_count(), 1) << name << " keeps the session it is given";
        follower.setGameSession(nullptr);
        // Back to exactly 1: a share left in one of those parts counts as much as one in the
        // controller itself.
        EXPECT_EQ(probe.use_count(), 1) << name << " lets go of the session it had";
        // Puts the running session back. If the followers were left on null, nobody would hold the
        // first session and the check at the end would pass without proving anything.
        follower.setGameSession(client.getCurrentGameSession());
    }

    client.autoconnectNextGameSessionInQueue();
    ASSERT_EQ(client.madeSessions.size(), 2u);
    EXPECT_EQ(client.getCurrentGameSession(), client.madeSessions.back());
    // The test client records the sessions it made and so holds a share of the first. That share
    // has to go before expired() can tell about the others.
    client.madeSessions.erase(client.madeSessions.begin());
    EXPECT_TRUE(first.expired()) << "nothing holds the session before the last";
}

// A controller whose actions do not reach the bus has buttons that do nothing; one whose actions reach it twice (on
// its own and through the object that passes them on) does everything twice.
TEST_F(GameClientMainWindow, EveryRegisteredControllerThatPublishesGameActionsReachesTheClientsBusOnce)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // No game action has this type: every consumer lets it pass.
    const std::shared_ptr<input::IGameAction> probe = std::make_shared<input::TGameActionSimple>(100000);
    // Counts this one object by its pointer, so other actions that pass through the router in the
    // meantime do not matter.
    int heard = 0;
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &game::TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<input::IGameAction>& action) { heard += action == probe ? 1 : 0; });

    QStringList publishers;
    // The list holds guarded pointers, which turn null when their object is destroyed. A
    // registered controller that is already gone would fail the check below.
    for (const QPointer<QObject>& controller : client.controllers().getRegisteredControllers()) {
        ASSERT_NE(controller, nullptr);
        const QMetaObject* meta = controller->metaObject();
        // Starts at index 0 and not at the class's own first method, so a publishGameAction signal
        // inherited from a base class is found as well.
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() != "publishGameAction")
                continue;
            publishers << meta->className();
            heard = 0;
            // invoke() compares the type name with the signal's declaration, which may be spelled
            // differently from class to class; so the name is taken from the signal itself. The
            // direct connection makes the count final when the call returns.
            ASSERT_TRUE(method.invoke(controller, Qt::DirectConnection,
                QGenericArgument(method.parameterTypes().value(0).constData(), &probe)))
                << meta->className();
            EXPECT_EQ(heard, 1) << meta->className() << " publishes game actions";
        }
    }
    // The client, its services and the controllers of the start and the game screen.
    EXPECT_GE(publishers.size(), 45) << publishers.join(' ').toStdString();
}

// Consumers that act on one another's results rely on the order: the store dialog closes its notice after the ticket
// dialog has taken over a restricted-ticket order, the skill wheel's dialog hears every action after the client.
TEST_F(GameClientMainWindow, TheClientsConsumersHearEachGameActionInTheirOrder)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QStringList order;
    for (const QPointer<QObject>& consumer : client.controllers().getGameActionConsumers()) {
        ASSERT_NE(consumer, nullptr);
        // className() includes the namespaces, and the last section after "::" is the bare class
        // name.
        order << QString::fromLatin1(consumer->metaObject()->className()).section(QStringLiteral("::"), -1);
    }
    // The bench's client is a subclass with its own class name. It is renamed so that the expected
    // list can name the class it stands for.
    order.replaceInStrings(QStringLiteral("TTestGameClient"), QStringLiteral("TGameClient"));
    // Order and completeness are both fixed: a new consumer has to be entered here at the place
    // where it hears the actions.
    const QStringList expected { "TCalendarDialogController", "TSelectObjectAmountDialogController",
        "TTutorialOverlayController", "TTutorialHintDialogController", "TBugReportDialogController",
        "TEditMinimapMarkerDialogController", "TReportViolationController", "TKeyboardShortcutHandler",
        "TMapWindowController", "TSidebarWidgetsManager", "TSidebarPanelsManager", "TContainerStorageController",
        "TConfirmMoveObjectToStashDialogController", "TStashDialogController", "TManageLootContainerDialogController",
        "TExaltationForgeDialogController", "TExivaOptionsDialogController", "THighscoresDialogController",
        "TRewardWallDialogController", "TQuestLogController", "TPreyDialogController", "TSocialDialogController",
        "TTournamentDialogController", "TTournamentTicketConfigurationDialogController", "TStoreDialogController",
        "TChatController", "TWhiteBlacklistDialogController", "TFPSLatencyIndicatorController",
        "TOpenWebsiteGameActionHandler", "TClipboardGameActionHandler", "TLenshelpManager",
        "TAuthenticationProcessController", "TGameSessionDisconnectReactionController",
        "TLinkCopyWarningDialogController", "TContextMenuController", "TChatModeManager", "TScreenshotManager",
        "TNewsDialogController", "TOptionsMenuDialogController", "TInspectObjectDialogController",
        "TCharacterTradeDialogController", "TCyclopediaDialogController", "TGameClient",
        "TSkillWheelDialogController" };
    EXPECT_EQ(order.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(GameClientMainWindow, AMissingItemOfTheGameWindowIsAStartUpErrorThatNamesIt)
{
    // Each is looked up before the first controller that needs it is made.
    struct TCase {
        const char* objectName;
        bool mapWindowMade;
    };
    // The first three items are needed before the map window is made. The sidebar items are looked
    // up after it, so the map window already exists when one of them is missing.
    const TCase cases[] = { { "dialogPlaceholder", false }, { "mainFrame", false }, { "mapWindowPane", false },
        { "rightSidebarPlaceholder", true }, { "rightSidebarManager", true }, { "leftSidebarPlaceholder", true },
        { "leftSidebarManager", true } };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.objectName);
        TGameWindowWithoutItem interceptor(QString::fromLatin1(c.objectName));
        // The engine keeps a plain pointer and does not own the interceptor. It has to be set
        // before the client loads the game window.
        bench.engine->setUrlInterceptor(&interceptor);
        // The fixture serves all rounds of the loop, so the error of the round before has to go
        // before exactly one is expected.
        errors.clear();
        TTestGameClient& client = startClient();
        ASSERT_EQ(errors.size(), 1);
        // The name is searched with its quotation marks, so a longer name that contains it does
        // not count.
        EXPECT_TRUE(errors[0].contains(QStringLiteral("\"%1\"").arg(c.objectName))) << errors[0].toStdString();
        EXPECT_EQ(client.controller<gamewindow::TMapWindowController>() != nullptr, c.mapWindowMade);
        // Null in all rounds: even when one of the four sidebar items is missing, the error comes
        // before the sidebar manager is made.
        EXPECT_EQ(client.controller<gamewindow::TSidebarManager>(), nullptr);
        EXPECT_EQ(client.controller<screenshot::TScreenshotManager>(), nullptr);
        // The client goes first, while the interceptor and its copy of the documents still exist,
        // and makes room for the next round's client.
        bench.client.reset();
        // Taken out of the engine before the interceptor goes out of scope at the end of the
        // round.
        bench.engine->setUrlInterceptor(nullptr);
        // Makes the engine forget the documents it has loaded, so the next round reads them again
        // through its own interceptor, with a different name taken out.
        bench.engine->clearComponentCache();
    }
}

TEST_F(GameClientMainWindow, AnUnreadableOptionsFileIsShownOnceAndTheRendererQuestionWaits)
{
    bench.installation.writeFile(QStringLiteral("conf/") + quarn::shared::clientOptionsFileName, "{ not json");
    // Loaded before the client exists, so the error is already waiting when the window is set up.
    // The two setters come after it, so that loading cannot undo them.
    bench.clientOptions->loadFromJsonFile();
    bench.clientOptions->setRendererChangeConfirmationRequired(true);
    bench.clientOptions->setRendererIndex(2);
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    QQuickItem* dialog = client.getConfigurationDialog()->getQmlItem();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("caption").toString(), qtTrId("configuration_invalid_caption"));
    const QString message = dialog->property("message").toString();
    // The message is the loading error, an empty line and then the general text; the beginning and
    // the end are checked apart.
    EXPECT_TRUE(message.startsWith(bench.clientOptions->getLoadingErrorString() + "\n\n")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(qtTrId("configuration_invalid")));
    // With the configuration notice open there is no second question. The mark checked next stays
    // set, so the question is put off and not lost.
    EXPECT_EQ(client.controller<gamewindow::TGameWindowController>()->getKeepRendererDialog(), nullptr);
    EXPECT_TRUE(bench.clientOptions->isRendererChangeConfirmationRequired());
}

TEST_F(GameClientMainWindow, ARendererChangeIsUndoneOnDiskBeforeThePlayerIsAsked)
{
    bench.clientOptions->setRendererChangeConfirmationRequired(true);
    // Index 2 stands for a change that still has to be confirmed; the checks below expect a return
    // to 0.
    bench.clientOptions->setRendererIndex(2);
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    ASSERT_NE(client.controller<gamewindow::TGameWindowController>()->getKeepRendererDialog(), nullptr);
    EXPECT_EQ(client.getConfigurationDialog()->getQmlItem(), nullptr);
    const QJsonObject saved = QJsonDocument::fromJson(
        bench.installation.readFile(QStringLiteral("conf/") + quarn::shared::clientOptionsFileName))
                                  .object();
    // A file that is missing or is not a JSON object gives an empty object, so this shows that the
    // options were really written.
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_FALSE(bench.clientOptions->isRendererChangeConfirmationRequired());
    EXPECT_EQ(bench.clientOptions->getRendererIndex(), 0);
    // A second options object sees nothing but the file, so its values prove what is on disk. A
    // client that ended while the question was open would start with index 0 the next time.
    config::TClientOptions reread(bench.fileSystemHelper);
    reread.loadFromJsonFile();
    // Checked before the values, because an object whose loading failed might show defaults that
    // look like the right answer.
    EXPECT_FALSE(reread.hasLoadingFailed());
    EXPECT_FALSE(reread.isRendererChangeConfirmationRequired());
    EXPECT_EQ(reread.getRendererIndex(), 0);
}

TEST_F(GameClientMainWindow, AnErrorLeftByStartUpIsShownOnceTheWindowIsThere)
{
    bench.installation.writeFile(quarn::shared::forcePatchMarkerFileName, {});
    bench.installLauncher();
    // Set between making and initializing the client, which startClient() does in one go.
    bench.makeClient().setPackageIsUpToDate(true);
    TTestGameClient& client = *bench.client;
    QObject::connect(
        &client, &TGameClient::showErrorAsPopupAndCriticalLog, [this](const QString& text) { errors << text; });
    client.initialize(0);
    // Waits for the end of the set-up alone. The error is expected here, and the wait in
    // startClient() would stop at it.
    ASSERT_TRUE(waitUntil([&] { return client.controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
    // The whole list is compared, so the error must have been shown once and no other with it.
    EXPECT_EQ(errors, QStringList { "launcher_start_pointless_due_to_files_uptodate" });
}

TEST_F(GameClientMainWindow, ClosingDuringASessionAsksAndTheAnswerDecides)
{
    TTestGameClient& client = startClient();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    // A session is needed for the question to come up at all in this test, so one is queued and
    // connected first.
    TGameClient::TGameSessionQueue queue { std::make_shared<game::TGameserverGameSessionMetaInfo>() };
    client.queueGameSessions(queue);
    client.autoconnectNextGameSessionInQueue();
    ASSERT_NE(client.getCurrentGameSession(), nullptr);

    client.onExitClientRequested();
    QQuickItem* question = client.getQuitDialog()->getQmlItem();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->property("message").toString(), qtTrId("quit_game_logout_warning"));
    // Asking is not yet closing: the client must not report itself ready while the question is
    // open.
    EXPECT_EQ(readyToClose.count(), 0);
    // Esc cancels: the dialog goes, the game goes on.
    client.getQuitDialog()->onDialogEscapeKeyPressed();
    EXPECT_EQ(client.getQuitDialog()->getQmlItem(), nullptr);
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_NE(client.getCurrentGameSession(), nullptr);

    // The second request also shows that a cancelled question can be asked again.
    client.onExitClientRequested();
    client.getQuitDialog()->onDialogButtonClicked(int(gamewindow::TMessageDialogButton::OK), false);
    // The spy has counted since before the first request, so a count of 1 also proves that the
    // cancelled one never reported ready.
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(client.getCurrentGameSession(), nullptr);
}

} // namespace
} // namespace quarn::client::tests
