#include "gamewindow/TGameWindowController.h"

#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/dialogframework/TTargetSelectionEventFilter.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/TGameActionSimple.h"
#include "game/TLiveInformationRequestUploader.h"
#include "input/TGameActionOpenUrl.h"
#include "qmlcomponents/TRenderDriver.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TLightmapPaintedItem.h"
#include "shared/RaceTables.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TGameActionSoundTrigger.h"
#include "support/TTemporaryInstallation.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include "GameWindowTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using quarn::config::EClientOption;
using quarn::gamewindow::TGameWindowController;
using quarn::gamewindowtest::TGameWindowFixture;
using quarn::testsupport::waitUntil;

namespace {

// The sound trigger last published: whether it announced the title screen.
bool lastSoundTriggerShowsTitleScreen(const TGameWindowFixture& fixture)
{
    for (auto it = fixture.published.rbegin(); it != fixture.published.rend(); ++it) {
        if (const auto* trigger = dynamic_cast<const quarn::sound::TGameActionSoundTrigger*>(it->get()))
            return std::get<quarn::sound::TGameWindowState>(trigger->getSoundTriggerData()).titleScreenShown;
    }
    ADD_FAILURE() << "no sound trigger published";
    return false;
}

TEST(GameWindowController, DocumentHasTheNamedItemsOfBothFaces)
{
    TGameWindowFixture fixture;
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();
    ASSERT_NE(gameWindow, nullptr);
    EXPECT_EQ(gameWindow->property("controller").value<QObject*>(), fixture.controller.get());
    EXPECT_EQ(fixture.root->property("backgroundImageVisible").toBool(), true);
    for (const char* name : { "loginMask", "email_address", "password", "remember_email", "login", "hintBox",
             "gamewindowUpperPane", "cooldownBar", "dialogPlaceholder", "mapWindow" })
        EXPECT_NE(fixture.item(name), nullptr) << name;
    EXPECT_NE(fixture.controller->mapWindowPane(), nullptr);
    EXPECT_NE(fixture.controller->cooldownBarItem(), nullptr);
    EXPECT_NE(qobject_cast<quarn::worldmap::TWorldMapQuickItem*>(fixture.item("worldmap")), nullptr);
    EXPECT_NE(qobject_cast<quarn::renderer::TLightmapPaintedItem*>(fixture.item("lightmap")), nullptr);
    EXPECT_NE(fixture.controller->getRenderDriver(), nullptr);
    EXPECT_EQ(fixture.controller->getRenderDriver(), fixture.item("renderDriver"));
    EXPECT_EQ(fixture.controller->tutorialOverlayItem(), fixture.item("tutorialOverlay"));
    ASSERT_NE(fixture.controller->tutorialOverlayItem(), nullptr);
    EXPECT_NE(fixture.controller->getDragAndDropController(), nullptr);
    EXPECT_EQ(fixture.engine.rootContext()->contextProperty("quarnDragAndDropController").value<QObject*>(),
        fixture.controller->getDragAndDropController());
}

TEST(GameWindowController, TheGameScreenIsMadeWhenAskedForOnceWithTheOptionsApplied)
{
    TGameWindowFixture fixture(QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")), nullptr, false);
    auto& options = *fixture.options;
    for (const char* name :
        { "loginMask", "email_address", "password", "login", "dialogPlaceholder", "tutorialOverlay", "renderDriver" })
        EXPECT_NE(fixture.item(name), nullptr) << name;
    for (const char* name : { "mapWindowPane", "chatPane", "cooldownBar", "gamewindowUpperPane",
             "leftSidebarPlaceholder", "rightSidebarManager", "bottomActionBars", "mainFrame" })
        EXPECT_EQ(fixture.item(name), nullptr) << name;
    EXPECT_EQ(fixture.controller->mapWindowPane(), nullptr);
    EXPECT_EQ(fixture.controller->cooldownBarItem(), nullptr);
    // Options changed before the game screen exists reach it when it is made.
    options.setIntOption(EClientOption::MapWindowHeight, 500);
    options.setBoolOption(EClientOption::CooldownBarEnabled, false);

    fixture.controller->createGameScreenItem();
    QQuickItem* pane = fixture.controller->mapWindowPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane, fixture.item("mapWindowPane"));
    ASSERT_NE(fixture.controller->cooldownBarItem(), nullptr);
    EXPECT_FALSE(fixture.controller->cooldownBarItem()->isVisible());
    EXPECT_EQ(fixture.item("gamewindowUpperPane")->property("desiredMapWindowHeight").toInt(), 500);
    for (const char* name : { "chatPane", "leftSidebarPlaceholder", "rightSidebarManager", "bottomActionBars" })
        EXPECT_NE(fixture.item(name), nullptr) << name;
    EXPECT_FALSE(fixture.item("gameLayout")->isVisible());

    fixture.controller->createGameScreenItem();
    EXPECT_EQ(fixture.controller->mapWindowPane(), pane);
    EXPECT_EQ(
        fixture.controller->getGameWindowItem()->findChildren<QQuickItem*>(QStringLiteral("mapWindowPane")).size(), 1);
}

TEST(GameWindowController, SwitchesBetweenStartScreenAndGameScreen)
{
    TGameWindowFixture fixture;
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();
    auto& filters = *fixture.filters.manager;
    EXPECT_EQ(fixture.controller->getGameWindowState(), QString());
    EXPECT_EQ(gameWindow->state(), QString());
    EXPECT_TRUE(fixture.item("loginArea")->isVisible());
    EXPECT_FALSE(fixture.item("gameLayout")->isVisible());
    EXPECT_TRUE(filters.gameWindowPresent);

    QSignalSpy stateSpy(fixture.controller.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy gameScreenSpy(fixture.controller.get(), &TGameWindowController::gameScreenNowDisplayed);
    QSignalSpy startScreenSpy(fixture.controller.get(), &TGameWindowController::startScreenNowDisplayed);
    fixture.controller->showGameScreen();
    EXPECT_EQ(fixture.controller->getGameWindowState(), QStringLiteral("INGAME"));
    EXPECT_EQ(gameWindow->state(), QStringLiteral("INGAME"));
    EXPECT_FALSE(fixture.item("loginArea")->isVisible());
    EXPECT_TRUE(fixture.item("gameLayout")->isVisible());
    EXPECT_EQ(fixture.item("startScreenTopBar")->property("item").value<QObject*>(), nullptr);
    EXPECT_TRUE(filters.hotkeysEnabled);
    EXPECT_TRUE(filters.movementKeysEnabled);
    EXPECT_EQ(fixture.window.color(), QColor(Qt::black));
    EXPECT_FALSE(fixture.root->property("backgroundImageVisible").toBool());
    EXPECT_FALSE(lastSoundTriggerShowsTitleScreen(fixture));
    EXPECT_TRUE(fixture.item("chatPane")->property("keepChatInputFocus").toBool());

    // A second call repeats everything but the switch itself.
    fixture.controller->showGameScreen();
    EXPECT_EQ(stateSpy.count(), 1);
    EXPECT_EQ(gameScreenSpy.count(), 2);
    EXPECT_EQ(fixture.publishedTypes(), (std::vector<int> { 302, 302 }));

    fixture.controller->showStartScreen();
    EXPECT_EQ(stateSpy.count(), 2);
    EXPECT_EQ(startScreenSpy.count(), 1);
    EXPECT_EQ(gameWindow->state(), QString());
    EXPECT_TRUE(fixture.item("loginArea")->isVisible());
    EXPECT_FALSE(filters.hotkeysEnabled);
    EXPECT_FALSE(filters.movementKeysEnabled);
    EXPECT_EQ(fixture.window.color(), QColor(QStringLiteral("#041020")));
    EXPECT_TRUE(fixture.root->property("backgroundImageVisible").toBool());
    EXPECT_TRUE(lastSoundTriggerShowsTitleScreen(fixture));
    EXPECT_FALSE(fixture.item("chatPane")->property("keepChatInputFocus").toBool());

    fixture.controller.reset();
    EXPECT_FALSE(filters.gameWindowPresent);
}

TEST(GameWindowController, LoginMaskHandsItsTextsToTheLoginAndClearsItself)
{
    TGameWindowFixture fixture;
    fixture.options->setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("stored@example.org"));
    QQuickItem* email = fixture.item("email_address");
    QQuickItem* password = fixture.item("password");
    QSignalSpy loginSpy(fixture.controller.get(), &TGameWindowController::loginRequested);
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();

    email->setProperty("text", QStringLiteral("traveller@example.org"));
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(fixture.item("login"), "clicked");
    ASSERT_EQ(loginSpy.count(), 1);
    EXPECT_EQ(loginSpy.at(0).at(0).toString(), QStringLiteral("traveller@example.org"));
    EXPECT_EQ(loginSpy.at(0).at(1).toString(), QStringLiteral("secret"));
    // A login attempt drops the password and keeps the typed address for the next try (a wrong password
    // must not make the player type the address again).
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("traveller@example.org"));
    EXPECT_EQ(password->property("text").toString(), QString());
    // Not remembering, clearing the mask falls back to the stored address.
    QMetaObject::invokeMethod(gameWindow, "clearLoginMask");
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("stored@example.org"));

    // An empty password logs nothing in; the game screen logs nothing in.
    QMetaObject::invokeMethod(gameWindow, "tryLogin");
    fixture.controller->showGameScreen();
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(gameWindow, "tryLogin");
    EXPECT_EQ(loginSpy.count(), 1);
    EXPECT_EQ(password->property("text").toString(), QString());

    // Remembering keeps what was typed.
    fixture.controller->showStartScreen();
    fixture.controller->setRememberEmail(true);
    email->setProperty("text", QStringLiteral("other@example.org"));
    QMetaObject::invokeMethod(gameWindow, "clearLoginMask");
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("other@example.org"));

    // The mask hides once the login web service has accepted the account.
    EXPECT_TRUE(fixture.item("loginMask")->isVisible());
    fixture.controller->onAuthenticatedChanged(true);
    EXPECT_FALSE(fixture.item("loginMask")->isVisible());
}

TEST(GameWindowController, StartScreenButtonsBecomeGameActionsOrRequests)
{
    struct TCase {
        const char* method;
        int type;
    };
    const std::vector<TCase> cases { { "optionsPressed", 81 }, { "manageAccountPressed", 177 },
        { "forgotEMailAddressOrPasswordPressed", 182 }, { "createNewAccountPressed", 176 },
        { "brakkonLogoPressed", 178 }, { "quarnLogoPressed", 175 }, { "twitchLogoPressed", 184 },
        { "youTubeLogoPressed", 185 }, { "requestOpenCalendar", 85 } };
    for (const TCase& testCase : cases) {
        TGameWindowFixture fixture;
        fixture.published.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(fixture.controller.get(), testCase.method)) << testCase.method;
        EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { testCase.type }) << testCase.method;
    }

    TGameWindowFixture fixture;
    fixture.published.clear();
    fixture.controller->linkClicked(QStringLiteral("https://quarn.example.org/hint"));
    ASSERT_EQ(fixture.published.size(), 1U);
    const auto* openUrl = dynamic_cast<const quarn::input::TGameActionOpenUrl*>(fixture.published[0].get());
    ASSERT_NE(openUrl, nullptr);
    EXPECT_EQ(openUrl->getUrl(), QStringLiteral("https://quarn.example.org/hint"));

    // The top bar's buttons call the controller and clear the mask.
    QSignalSpy exitSpy(fixture.controller.get(), &TGameWindowController::gameExitRequested);
    QSignalSpy launcherSpy(fixture.controller.get(), &TGameWindowController::openLauncherRequested);
    QQuickItem* password = fixture.item("password");
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(fixture.item("quitButton"), "clicked");
    EXPECT_EQ(exitSpy.count(), 1);
    EXPECT_EQ(password->property("text").toString(), QString());
    QMetaObject::invokeMethod(fixture.item("manageClientsButton"), "clicked");
    EXPECT_EQ(launcherSpy.count(), 1);
    fixture.published.clear();
    QMetaObject::invokeMethod(fixture.item("optionsButton"), "clicked");
    EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { 81 });
}

TEST(GameWindowController, KeepsLoginAndSoundOptionsInStep)
{
    TGameWindowFixture fixture;
    auto& controller = *fixture.controller;
    auto& options = *fixture.options;
    QSignalSpy rememberSpy(&controller, &TGameWindowController::rememberEmailChanged);
    QSignalSpy showSpy(&controller, &TGameWindowController::showEmailChanged);
    QSignalSpy anthemSpy(&controller, &TGameWindowController::anthemEnabledChanged);

    options.setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("kept@example.org"));
    controller.setRememberEmail(true);
    controller.setRememberEmail(true);
    EXPECT_EQ(rememberSpy.count(), 1);
    EXPECT_EQ(options.getStringOption(EClientOption::LoginEmailAddress), QStringLiteral("kept@example.org"));
    controller.setRememberEmail(false);
    EXPECT_EQ(rememberSpy.count(), 2);
    EXPECT_EQ(options.getStringOption(EClientOption::LoginEmailAddress), QString());

    // The show button writes the negation of the option, so each click toggles it.
    const bool shown = controller.getShowEmailAsPlainText();
    QMetaObject::invokeMethod(fixture.item("showEmailButton"), "clicked");
    EXPECT_EQ(options.getBoolOption(EClientOption::ShowEMailAsPlainText), !shown);
    EXPECT_EQ(showSpy.count(), 1);
    EXPECT_EQ(fixture.item("email_address")->property("echoMode").toInt(), shown ? 2 : 0);

    options.setBoolOption(EClientOption::SoundAnthemEnabled, true);
    options.setIntOption(EClientOption::SoundMasterVolume, 80);
    options.setIntOption(EClientOption::SoundMusicVolume, 30);
    EXPECT_FALSE(controller.isAnthemMuted());
    EXPECT_FALSE(controller.isMusicMuted());
    anthemSpy.clear();
    controller.muteAnthemPressed();
    EXPECT_TRUE(controller.isAnthemMuted());
    EXPECT_FALSE(options.getBoolOption(EClientOption::SoundAnthemEnabled));
    const int anthemSignals = anthemSpy.count();
    EXPECT_EQ(anthemSignals, 1);
    options.setIntOption(EClientOption::SoundMasterVolume, 0);
    EXPECT_TRUE(controller.isMusicMuted());
    options.setIntOption(EClientOption::SoundMasterVolume, 80);
    options.setIntOption(EClientOption::SoundMusicVolume, 0);
    EXPECT_TRUE(controller.isMusicMuted());
    EXPECT_EQ(anthemSpy.count(), anthemSignals + 3);
    EXPECT_FALSE(fixture.item("muteAnthemButton")->property("enabled").toBool());

    options.setBoolOption(EClientOption::StatusBarEnabled, false);
    EXPECT_FALSE(controller.isStatusBarVisible());
    options.setBoolOption(EClientOption::StatusBarEnabled, true);
    EXPECT_TRUE(controller.isStatusBarVisible());
}

TEST(GameWindowController, KeepsMapWindowHeightAndGameWindowOptionsInStep)
{
    TGameWindowFixture fixture;
    auto& options = *fixture.options;
    QQuickItem* upperPane = fixture.item("gamewindowUpperPane");
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 352);

    options.setIntOption(EClientOption::MapWindowHeight, 500);
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 500);
    fixture.controller->mapWindowHeightChanged(420);
    EXPECT_EQ(options.getIntOption(EClientOption::MapWindowHeight), 420);
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 420);

    // On the game screen the pane's new height reaches the option on the next turn of the event loop.
    fixture.controller->showGameScreen();
    QQuickItem* pane = fixture.controller->mapWindowPane();
    ASSERT_TRUE(waitUntil([&] {
        return options.getIntOption(EClientOption::MapWindowHeight) == pane->property("mapWindowHeight").toInt();
    }));
    EXPECT_EQ(pane->property("mapWindowHeight").toInt(), 420);

    options.setBoolOption(EClientOption::CooldownBarEnabled, false);
    options.setIntOption(EClientOption::AntialiasingMode, 1);
    ASSERT_TRUE(waitUntil([&] { return !fixture.item("cooldownBar")->isVisible(); }));
    EXPECT_TRUE(fixture.root->property("backgroundImageSmooth").toBool());
}

TEST(GameWindowController, SideBarWidthsAreSummedOnceForABurst)
{
    TGameWindowFixture fixture;
    fixture.controller->showGameScreen();
    QSignalSpy widthSpy(fixture.controller.get(), &TGameWindowController::newLeftAndRightStatusActionBarWidth);
    fixture.item("actionBarContainerLeft")->setWidth(40);
    fixture.item("actionBarContainerRight")->setWidth(36);
    ASSERT_TRUE(waitUntil([&] { return widthSpy.count() > 0; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(widthSpy.count(), 1);
    EXPECT_EQ(widthSpy.at(0).at(0).toInt(), 76);
}

TEST(GameWindowController, HintsAreDownloadedAtMostOnceAnHour)
{
    quarn::testsupport::TLocalHttpServer server;
    server.setReply("/hints.json",
        { 200, "application/json", R"([{"title": "Lanterns", "richText": "Carry a <b>lantern</b> below ground."}])" });
    const qint64 tenOClock = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
    TGameWindowFixture fixture(server.url("/hints.json"));
    // The constructor's start screen downloaded the document at once.
    ASSERT_TRUE(waitUntil([&] { return fixture.controller->getHintAreaTitle() == QStringLiteral("Lanterns"); }));
    EXPECT_TRUE(fixture.controller->getHintAreaRichText().contains(QStringLiteral("<b>lantern</b>")));
    EXPECT_EQ(fixture.item("hintAreaTitle")->property("text").toString(), QStringLiteral("Lanterns"));
    EXPECT_EQ(server.requests().size(), 1);

    // The first download was at 09:00:00; at 10:00:00 the document is fetched again. The hour counts from the
    // answer's arrival, so the clock moves on only once the new document shows.
    server.setReply("/hints.json",
        { 200, "application/json", R"([{"title": "Rope bridges", "richText": "Cross them one at a time."}])" });
    fixture.clock->setNanoseconds(tenOClock * 1000000);
    fixture.controller->updateHint();
    ASSERT_TRUE(waitUntil([&] { return fixture.controller->getHintAreaTitle() == QStringLiteral("Rope bridges"); }));
    EXPECT_EQ(server.requests().size(), 2);
    fixture.clock->advanceMilliseconds(3599 * 1000);
    fixture.controller->updateHint();
    fixture.clock->advanceMilliseconds(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 2);
    fixture.controller->updateHint();
    EXPECT_TRUE(waitUntil([&] { return server.requests().size() == 3; }));

    // A failed download shows the defaults.
    fixture.controller->onHintDownloadFailed(fixture.hintsUrl, QNetworkReply::HostNotFoundError, QString());
    EXPECT_EQ(fixture.controller->getHintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(fixture.controller->getHintAreaRichText(), qtTrId("default_hint"));
}

TEST(GameWindowController, StartScreenShowsTheCachedFiguresAndRefreshesThemOnlyThere)
{
    quarn::testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    const qint64 now = TGameWindowFixture::startNanoseconds / 1000000000;
    files->writeOnlineNumbers(QJsonDocument(QJsonObject { { "playersonline", 42 }, { "twitchstreams", 3 },
        { "twitchviewer", 70 }, { "gamingyoutubestreams", 1 }, { "gamingyoutubeviewer", 5 }, { "lastupdatetimestamp", now } }));
    files->writeBoostedCreature(
        QJsonDocument(QJsonObject { { "creatureraceid", 21 }, { "bossraceid", 0 }, { "lastupdatetimestamp", now } }));
    auto& monsters = ::shared::monsterRaceTable();
    const auto savedMonsters = monsters;
    ::shared::TRaceEntry frostWyrm;
    frostWyrm.raceId = 21;
    frostWyrm.name = QStringLiteral("frost wyrm");
    monsters = { frostWyrm };

    TGameWindowFixture fixture(QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")), files);
    auto& controller = *fixture.controller;
    EXPECT_EQ(controller.getOnlinePlayerCount(), 42);
    EXPECT_EQ(controller.getTwitchStreamCount(), 3);
    EXPECT_EQ(controller.getTwitchViewerCount(), 70);
    EXPECT_EQ(controller.getYouTubeStreamCount(), 1);
    EXPECT_EQ(controller.getYouTubeViewerCount(), 5);
    EXPECT_EQ(controller.getBoostedCreatureRace(), 21);
    EXPECT_EQ(controller.getBoostedCreatureName(), QStringLiteral("Frost Wyrm"));
    EXPECT_EQ(controller.getBoostedBossName(), QString());
    const QObject* topBar = fixture.item("startScreenTopBar")->property("item").value<QObject*>();
    ASSERT_NE(topBar, nullptr);
    EXPECT_TRUE(topBar->findChild<QQuickItem*>(QStringLiteral("playersOnline"))->property("text").toString().contains(QStringLiteral("42")));

    QTimer& refresh = controller.getLiveInformationRequest()->getUpdateTimer();
    EXPECT_TRUE(refresh.isActive());
    EXPECT_EQ(refresh.interval(), 600000);
    controller.showGameScreen();
    EXPECT_FALSE(refresh.isActive());
    controller.showStartScreen();
    EXPECT_TRUE(refresh.isActive());
    monsters = savedMonsters;
}

TEST(GameWindowController, CapsLockIsReadFromKeyReleasesOnTheStartScreen)
{
    TGameWindowFixture fixture;
    QSignalSpy capsSpy(fixture.controller.get(), &TGameWindowController::isCapsLockActiveChanged);
    QObject receiver;
    const auto release = [&](quint32 nativeModifiers) {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier, 0, 0, nativeModifiers);
        QCoreApplication::sendEvent(&receiver, &event);
    };
    // The X11 lock bit (1 << 1) of the key event's state.
    release(2);
    EXPECT_TRUE(fixture.controller->isCapsLockActive());
    EXPECT_TRUE(fixture.item("capsLockWarning")->isVisible());
    release(2);
    EXPECT_EQ(capsSpy.count(), 1);
    fixture.controller->showGameScreen();
    release(0);
    EXPECT_TRUE(fixture.controller->isCapsLockActive());
    fixture.controller->showStartScreen();
    release(0);
    EXPECT_FALSE(fixture.controller->isCapsLockActive());
    EXPECT_EQ(capsSpy.count(), 2);
}

TEST(GameWindowController, TargetSelectionRunsOnTheRoutersInternalActions)
{
    TGameWindowFixture fixture;
    auto* selection = fixture.controller->getTargetSelectionController();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(fixture.engine.rootContext()->contextProperty(QStringLiteral("quarnTargetSelectionController"))
                  .value<QObject*>(),
        selection);
    std::vector<int> internal;
    QObject::connect(fixture.router->getInternalRouter(),
        &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<quarn::input::IGameAction> action) { internal.push_back(action->getType()); });
    fixture.router->getInternalRouter()->handleGameActionInternal(
        std::make_shared<quarn::input::TGameActionSimple>(77));
    EXPECT_TRUE(selection->isSelecting());
    emit selection->getEventFilter()->targetSelectionFinished();
    ASSERT_TRUE(waitUntil([&] { return !selection->isSelecting(); }));
    EXPECT_EQ(internal, (std::vector<int> { 77, 79 }));
}

TEST(GameWindowController, KeepRendererQuestionStoresTheRendererOnlyOnYes)
{
    for (const auto answer : { quarn::gamewindow::TMessageDialogButton::YES, quarn::gamewindow::TMessageDialogButton::NO }) {
        TGameWindowFixture fixture;
        fixture.options->setRendererIndex(0);
        fixture.options->setRendererChangeConfirmationRequired(true);
        fixture.controller->askToKeepRenderer(3);
        QPointer<quarn::gamewindow::TMessageDialogController> dialog = fixture.controller->getKeepRendererDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getQmlItem(), nullptr);
        EXPECT_TRUE(dialog->getQmlItem()->property("message").toString().contains(qtTrId("renderer_software")));
        QMetaObject::invokeMethod(dialog, "onDialogButtonClicked", Q_ARG(QVariant, QVariant(static_cast<int>(answer))),
            Q_ARG(bool, false));
        const bool yes = answer == quarn::gamewindow::TMessageDialogButton::YES;
        EXPECT_EQ(fixture.options->getRendererIndex(), yes ? 3 : 0);
        EXPECT_EQ(fixture.options->isRendererChangeConfirmationRequired(), !yes);
        EXPECT_EQ(fixture.controller->getKeepRendererDialog(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

} // namespace

namespace {

using quarn::news::EventList;
using quarn::news::TEventInformation;

// Sets the fixture's clock to a time of day in Europe/Berlin.
void setBerlinTime(TGameWindowFixture& fixture, const QDate& date, const QTime& time)
{
    const QDateTime berlin(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    fixture.clock->setNanoseconds(berlin.toMSecsSinceEpoch() * 1000000);
}

TEventInformation scheduledEvent(const char* name, const QDate& start, const QDate& end, bool seasonal = false,
    int32_t specialEvent = 0)
{
    TEventInformation event;
    event.name = QString::fromLatin1(name);
    event.description = QStringLiteral("Details of ") + event.name;
    event.startDate = start;
    event.endDate = end;
    event.isSeasonal = seasonal;
    event.specialEvent = specialEvent;
    return event;
}

QStringList titles(const QList<QObject*>& entries)
{
    QStringList result;
    for (const QObject* entry : entries)
        result << entry->property("title").toString();
    return result;
}

const QDate eventToday(2026, 1, 14);

TEST(GameWindowEventPreview, EventDaysTurnAtTenInBerlin)
{
    struct TCase {
        QTime time;
        QStringList current;
        QStringList upcoming;
        bool newEventToday;
    };
    const EventList schedule { scheduledEvent("Frost Fair", eventToday.addDays(-1), eventToday),
        scheduledEvent("Lantern Night", eventToday, eventToday.addDays(2)) };
    for (const TCase& testCase : { TCase { QTime(9, 59, 59), { "Frost Fair" }, { "Lantern Night" }, false },
             TCase { QTime(10, 0), { "Lantern Night" }, {}, true } }) {
        TGameWindowFixture fixture;
        setBerlinTime(fixture, eventToday, testCase.time);
        fixture.controller->onEventScheduleUpdated(schedule);
        EXPECT_EQ(titles(fixture.controller->getEventsScheduleCurrent()), testCase.current) << testCase.time.toString().toStdString();
        EXPECT_EQ(titles(fixture.controller->getEventsScheduleUpcoming()), testCase.upcoming) << testCase.time.toString().toStdString();
        EXPECT_EQ(fixture.controller->getNewEventToday(), testCase.newEventToday);
    }
}

TEST(GameWindowEventPreview, UpcomingListsOnlyTheFirstUpcomingStartDate)
{
    const auto in = [](int days) { return eventToday.addDays(days); };
    struct TCase {
        EventList schedule;
        QStringList upcoming;
    };
    const std::vector<TCase> cases {
        { { scheduledEvent("Two", in(2), in(3)), scheduledEvent("OneA", in(1), in(3)), scheduledEvent("OneB", in(1), in(3)) },
            { "Two" } },
        { { scheduledEvent("OneB", in(1), in(3)), scheduledEvent("OneA", in(1), in(3)), scheduledEvent("Two", in(2), in(3)) },
            { "OneA", "OneB" } },
    };
    for (const TCase& testCase : cases) {
        TGameWindowFixture fixture;
        setBerlinTime(fixture, eventToday, QTime(12, 0));
        fixture.controller->onEventScheduleUpdated(testCase.schedule);
        EXPECT_EQ(titles(fixture.controller->getEventsScheduleUpcoming()), testCase.upcoming);
    }
}

TEST(GameWindowEventPreview, SeasonalEventsAreOnlyInTheTooltips)
{
    TGameWindowFixture fixture;
    setBerlinTime(fixture, eventToday, QTime(12, 0));
    fixture.controller->onEventScheduleUpdated({ scheduledEvent("Winter Lights", eventToday.addDays(-3), eventToday.addDays(3), true),
        scheduledEvent("Ice Race", eventToday.addDays(-1), eventToday.addDays(1)),
        scheduledEvent("Thaw", eventToday.addDays(4), eventToday.addDays(9), true) });
    EXPECT_EQ(titles(fixture.controller->getEventsScheduleCurrent()), QStringList { "Ice Race" });
    EXPECT_TRUE(fixture.controller->getEventsScheduleUpcoming().isEmpty());
    EXPECT_EQ(fixture.controller->getEventsScheduleCurrentSeasonalTooltip(),
        QStringLiteral("<u>Winter Lights:</u><br>\nDetails of Winter Lights"));
    EXPECT_EQ(fixture.controller->getEventsScheduleCurrentTooltip(), QStringLiteral("<u>Ice Race:</u><br>\nDetails of Ice Race"));
    EXPECT_EQ(fixture.controller->getEventsScheduleUpcomingSeasonalTooltip(), QStringLiteral("<u>Thaw:</u><br>\nDetails of Thaw"));
    // The calendar box shows the entries.
    fixture.controller->showStartScreen();
    QQuickItem* box = fixture.item("calendarBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findChild<QQuickItem*>(QStringLiteral("currentEvents"))->property("count").toInt(), 1);
}

TEST(GameWindowEventPreview, TournamentSwitchesTheLogoAndHighlightsTheButtonAfterTwoWeeks)
{
    struct TCase {
        int specialEvent;
        int highlightedDaysAgo;
        bool tournament;
        bool highlight;
    };
    for (const TCase& testCase : { TCase { 2, 15, true, true }, TCase { 1, 13, true, false }, TCase { 3, 15, false, false } }) {
        TGameWindowFixture fixture;
        setBerlinTime(fixture, eventToday, QTime(12, 0));
        fixture.options->setDateTimeOption(EClientOption::TournamentButtonLastHighlightDateTime,
            fixture.clock->currentDateTime().addDays(-testCase.highlightedDaysAgo));
        QSignalSpy logoSpy(fixture.controller.get(), &TGameWindowController::tournamentIsHappeningChanged);
        fixture.published.clear();
        fixture.controller->onEventScheduleUpdated(
            { scheduledEvent("Arena Cup", eventToday.addDays(-1), eventToday.addDays(1), false, testCase.specialEvent) });
        EXPECT_EQ(fixture.controller->getDragonLogoSource().contains(QStringLiteral("tournament")), testCase.tournament);
        EXPECT_EQ(logoSpy.count(), testCase.tournament ? 1 : 0);
        EXPECT_EQ(fixture.publishedTypes(), testCase.highlight ? std::vector<int> { 284 } : std::vector<int> {});
        fixture.published.clear();
        fixture.controller->quarnLogoPressed();
        EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { testCase.tournament ? 187 : 175 });
    }
}

TEST(GameWindowEventPreview, RebuildsOnceWhenTheEventDayTurns)
{
    TGameWindowFixture fixture;
    setBerlinTime(fixture, eventToday, QTime(9, 59, 58));
    fixture.controller->onEventsSchedulePreviewUpdateTimerTimeout();
    fixture.controller->onEventScheduleUpdated({ scheduledEvent("Lantern Night", eventToday, eventToday.addDays(2)) });
    EXPECT_TRUE(fixture.controller->getEventsScheduleCurrent().isEmpty());
    QSignalSpy spy(fixture.controller.get(), &TGameWindowController::eventScheduleChanged);
    fixture.clock->advanceMilliseconds(6000);
    fixture.controller->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(titles(fixture.controller->getEventsScheduleCurrent()), QStringList { "Lantern Night" });
    const int rebuilt = spy.count();
    EXPECT_GT(rebuilt, 0);
    fixture.clock->advanceMilliseconds(6000);
    fixture.controller->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(spy.count(), rebuilt);
}

} // namespace
