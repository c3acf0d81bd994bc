/*
 * Drives a TGameWindowController together with its QML document and checks that the two stay in
 * step. Each test builds its own TGameWindowFixture, finds QML items by name through it, and acts
 * either on the controller, on an option or on an item. The results are read from the other side:
 * item properties, stored options, signal spies and the actions the fixture collected in
 * `published`. A new window shows the start screen, so tests of in-game behaviour call
 * showGameScreen() first. Some effects arrive only on a later turn of the event loop; those are
 * awaited with waitUntil before they are checked.
 */
#include "gamewindow/TGameWindowController.h"

#include "game/TLiveInformationRequestUploader.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/dialogframework/TTargetSelectionEventFilter.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/TRenderDriver.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TLightmapPaintedItem.h"
#include "shared/RaceTables.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TGameActionSoundTrigger.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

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
    // Walks from the newest action to the oldest, skipping other action types, so the answer
    // belongs to the latest screen switch even after several. Only that newest trigger is read,
    // and its data is expected to hold a TGameWindowState.
    for (auto it = fixture.published.rbegin(); it != fixture.published.rend(); ++it) {
        if (const auto* trigger = dynamic_cast<const quarn::sound::TGameActionSoundTrigger*>(it->get()))
            return std::get<quarn::sound::TGameWindowState>(trigger->getSoundTriggerData()).titleScreenShown;
    }
    // The recorded failure is what makes a missing trigger visible: the false returned below would
    // by itself satisfy a caller that expects the game screen.
    ADD_FAILURE() << "no sound trigger published";
    return false;
}

// The fixture's default arguments make the game screen too, so items of both screens must be found
// here, although the start screen is the one displayed.
TEST(GameWindowController, DocumentHasTheNamedItemsOfBothFaces)
{
    TGameWindowFixture fixture;
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();
    // Ends the test at once when the document did not load, because the next line dereferences the
    // item.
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
    // Compares pointers: the driver the controller hands out must be the very object in the
    // document, not a second one.
    EXPECT_EQ(fixture.controller->getRenderDriver(), fixture.item("renderDriver"));
    EXPECT_EQ(fixture.controller->tutorialOverlayItem(), fixture.item("tutorialOverlay"));
    ASSERT_NE(fixture.controller->tutorialOverlayItem(), nullptr);
    EXPECT_NE(fixture.controller->getDragAndDropController(), nullptr);
    // QML reaches the drag and drop controller through this context property, so the name has to
    // lead to the same object that C++ gets from the getter.
    EXPECT_EQ(fixture.engine.rootContext()->contextProperty("quarnDragAndDropController").value<QObject*>(),
        fixture.controller->getDragAndDropController());
}

// Covers the late creation of the game screen: what exists before it, which options it takes over
// when it is made, and that asking twice makes one.
TEST(GameWindowController, TheGameScreenIsMadeWhenAskedForOnceWithTheOptionsApplied)
{
    // The final false keeps the fixture from making the game screen itself, which leaves that step
    // to the createGameScreenItem() call below.
    TGameWindowFixture fixture(QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")), nullptr, false);
    auto& options = *fixture.options;
    for (const char* name :
        { "loginMask", "email_address", "password", "login", "dialogPlaceholder", "tutorialOverlay", "renderDriver" })
        EXPECT_NE(fixture.item(name), nullptr) << name;
    // None of the in-game items may exist yet, and the getters further down must answer with null
    // rather than fail in this phase.
    for (const char* name : { "mapWindowPane", "chatPane", "cooldownBar", "gamewindowUpperPane",
             "leftSidebarPlaceholder", "rightSidebarManager", "bottomActionBars", "mainFrame" })
        EXPECT_EQ(fixture.item(name), nullptr) << name;
    EXPECT_EQ(fixture.controller->mapWindowPane(), nullptr);
    EXPECT_EQ(fixture.controller->cooldownBarItem(), nullptr);
    // Options changed before the game screen exists reach it when it is made.
    options.setIntOption(EClientOption::MapWindowHeight, 500);
    // Both options are set to values whose effect can be read later: the bar must come up hidden
    // and the upper pane must ask for a height of 500.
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
    // Making the game screen does not switch to it; the layout stays hidden until showGameScreen()
    // is called.
    EXPECT_FALSE(fixture.item("gameLayout")->isVisible());

    // A repeated call must keep the existing pane. The pointer comparison shows that the getter
    // was not redirected, and the search by name shows that no second pane was left in the item
    // tree.
    fixture.controller->createGameScreenItem();
    EXPECT_EQ(fixture.controller->mapWindowPane(), pane);
    EXPECT_EQ(
        fixture.controller->getGameWindowItem()->findChildren<QQuickItem*>(QStringLiteral("mapWindowPane")).size(), 1);
}

// Goes from the start screen to the game screen and back, checking that the QML state, hotkeys,
// window colour, background, sound and chat focus all follow the switch.
TEST(GameWindowController, SwitchesBetweenStartScreenAndGameScreen)
{
    TGameWindowFixture fixture;
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();
    auto& filters = *fixture.filters.manager;
    // The start screen is the empty state string and the game screen is "INGAME"; the controller
    // and the QML item have to report the same value.
    EXPECT_EQ(fixture.controller->getGameWindowState(), QString());
    EXPECT_EQ(gameWindow->state(), QString());
    EXPECT_TRUE(fixture.item("loginArea")->isVisible());
    EXPECT_FALSE(fixture.item("gameLayout")->isVisible());
    EXPECT_TRUE(filters.gameWindowPresent);

    // The spies are made before the first switch, so the counts below cover every switch in this
    // test.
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
    // Two calls give one state change but two gameScreenNowDisplayed signals and two published
    // actions, so listeners of that signal must cope with being told again while already in game.
    EXPECT_EQ(stateSpy.count(), 1);
    EXPECT_EQ(gameScreenSpy.count(), 2);
    EXPECT_EQ(fixture.publishedTypes(), (std::vector<int> { 302, 302 }));

    fixture.controller->showStartScreen();
    // The count is cumulative: one change into the game screen and one back.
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

    // Destroying the controller has to withdraw the game window from the filter manager. The
    // manager belongs to the fixture, so the reference is still valid after the reset.
    fixture.controller.reset();
    EXPECT_FALSE(filters.gameWindowPresent);
}

// Follows the typed address and password from the QML fields to loginRequested, then the rules by
// which each field is cleared or kept.
TEST(GameWindowController, LoginMaskHandsItsTextsToTheLoginAndClearsItself)
{
    TGameWindowFixture fixture;
    // The stored address differs from the typed one, so the checks below can tell which of the two
    // ended up in the field.
    fixture.options->setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("stored@example.org"));
    QQuickItem* email = fixture.item("email_address");
    QQuickItem* password = fixture.item("password");
    QSignalSpy loginSpy(fixture.controller.get(), &TGameWindowController::loginRequested);
    QQuickItem* gameWindow = fixture.controller->getGameWindowItem();

    email->setProperty("text", QStringLiteral("traveller@example.org"));
    password->setProperty("text", QStringLiteral("secret"));
    // Invoking "clicked" by name runs the button's QML handlers without needing real mouse input.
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
    // The attempt just before this line ran with the password field already emptied by the first
    // login. The next one has a password but runs in game, so each attempt has one reason to be
    // refused.
    fixture.controller->showGameScreen();
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(gameWindow, "tryLogin");
    // Still the single request from the click at the start: neither refused attempt added one. The
    // password is dropped all the same, so a refused attempt does not leave it in the field.
    EXPECT_EQ(loginSpy.count(), 1);
    EXPECT_EQ(password->property("text").toString(), QString());

    // Remembering keeps what was typed.
    fixture.controller->showStartScreen();
    // With remembering on, clearLoginMask leaves the field alone; with it off, as above, the same
    // call replaced the text with the stored address.
    fixture.controller->setRememberEmail(true);
    email->setProperty("text", QStringLiteral("other@example.org"));
    QMetaObject::invokeMethod(gameWindow, "clearLoginMask");
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("other@example.org"));

    // The mask hides once the login web service has accepted the account.
    EXPECT_TRUE(fixture.item("loginMask")->isVisible());
    // Stands in for the login service's answer. The check just before proves that the mask was
    // visible, so its hiding is due to this call.
    fixture.controller->onAuthenticatedChanged(true);
    EXPECT_FALSE(fixture.item("loginMask")->isVisible());
}

// Checks that the login and status bar settings are written through to the options, and that
// changes to the options are seen by the controller.
TEST(GameWindowController, KeepsLoginAndStatusBarOptionsInStep)
{
    TGameWindowFixture fixture;
    auto& controller = *fixture.controller;
    auto& options = *fixture.options;
    QSignalSpy rememberSpy(&controller, &TGameWindowController::rememberEmailChanged);
    QSignalSpy showSpy(&controller, &TGameWindowController::showEmailChanged);

    options.setStringOption(EClientOption::LoginEmailAddress, QStringLiteral("kept@example.org"));
    controller.setRememberEmail(true);
    // Setting the same value again must not emit, so the count stays at 1.
    controller.setRememberEmail(true);
    EXPECT_EQ(rememberSpy.count(), 1);
    EXPECT_EQ(options.getStringOption(EClientOption::LoginEmailAddress), QStringLiteral("kept@example.org"));
    // Turning remembering off also erases the stored address, whereas turning it on left it as it
    // was.
    controller.setRememberEmail(false);
    EXPECT_EQ(rememberSpy.count(), 2);
    EXPECT_EQ(options.getStringOption(EClientOption::LoginEmailAddress), QString());

    // The show button writes the negation of the option, so each click toggles it.
    const bool shown = controller.getShowEmailAsPlainText();
    QMetaObject::invokeMethod(fixture.item("showEmailButton"), "clicked");
    EXPECT_EQ(options.getBoolOption(EClientOption::ShowEMailAsPlainText), !shown);
    EXPECT_EQ(showSpy.count(), 1);
    // The values are TextInput's echo modes, 0 for Normal and 2 for Password. If the address was
    // hidden before the click, `shown` is false and the field must now be at 0; if it was
    // readable, at 2.
    EXPECT_EQ(fixture.item("email_address")->property("echoMode").toInt(), shown ? 2 : 0);

    options.setBoolOption(EClientOption::StatusBarEnabled, false);
    EXPECT_FALSE(controller.isStatusBarVisible());
    options.setBoolOption(EClientOption::StatusBarEnabled, true);
    EXPECT_TRUE(controller.isStatusBarVisible());
}

// The map window height travels both ways, from the option to the upper pane and from the pane
// back to the option, so both directions are tried with different numbers.
TEST(GameWindowController, KeepsMapWindowHeightAndGameWindowOptionsInStep)
{
    TGameWindowFixture fixture;
    auto& options = *fixture.options;
    QQuickItem* upperPane = fixture.item("gamewindowUpperPane");
    // The starting height is neither 500 nor 420, so each later check can only pass after a real
    // change.
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 352);

    options.setIntOption(EClientOption::MapWindowHeight, 500);
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 500);
    // This is the direction from the pane: the call must store 420 in the option and also replace
    // the 500 that the upper pane still asks for.
    fixture.controller->mapWindowHeightChanged(420);
    EXPECT_EQ(options.getIntOption(EClientOption::MapWindowHeight), 420);
    EXPECT_EQ(upperPane->property("desiredMapWindowHeight").toInt(), 420);

    // On the game screen the pane's new height reaches the option on the next turn of the event loop.
    fixture.controller->showGameScreen();
    QQuickItem* pane = fixture.controller->mapWindowPane();
    // Waits for the option and the pane to agree. Agreement alone would also hold at some other
    // height, which is why the next check pins the value to 420.
    ASSERT_TRUE(waitUntil([&] {
        return options.getIntOption(EClientOption::MapWindowHeight) == pane->property("mapWindowHeight").toInt();
    }));
    EXPECT_EQ(pane->property("mapWindowHeight").toInt(), 420);

    options.setBoolOption(EClientOption::CooldownBarEnabled, false);
    options.setIntOption(EClientOption::AntialiasingMode, 1);
    // isVisible() is also false for an item under a hidden parent, so this says something about
    // the option only because the game screen was shown above.
    ASSERT_TRUE(waitUntil([&] { return !fixture.item("cooldownBar")->isVisible(); }));
    EXPECT_TRUE(fixture.root->property("backgroundImageSmooth").toBool());
}

// Two width changes in a row must lead to a single signal with the final sum.
TEST(GameWindowController, SideBarWidthsAreSummedOnceForABurst)
{
    TGameWindowFixture fixture;
    fixture.controller->showGameScreen();
    // Made after the switch to the game screen, so signals emitted directly during that switch are
    // not counted.
    QSignalSpy widthSpy(fixture.controller.get(), &TGameWindowController::newLeftAndRightStatusActionBarWidth);
    fixture.item("actionBarContainerLeft")->setWidth(40);
    fixture.item("actionBarContainerRight")->setWidth(36);
    ASSERT_TRUE(waitUntil([&] { return widthSpy.count() > 0; }));
    // Gives a second signal the chance to arrive. Without this the count of 1 could merely mean
    // that the wait ended at the first one.
    QCoreApplication::processEvents();
    ASSERT_EQ(widthSpy.count(), 1);
    // 40 on the left plus 36 on the right; a sum taken between the two changes would miss the new
    // right width.
    EXPECT_EQ(widthSpy.at(0).at(0).toInt(), 76);
}

// Caps lock is taken from the native modifier bits of key releases, and only while the start
// screen is displayed.
TEST(GameWindowController, CapsLockIsReadFromKeyReleasesOnTheStartScreen)
{
    TGameWindowFixture fixture;
    QSignalSpy capsSpy(fixture.controller.get(), &TGameWindowController::isCapsLockActiveChanged);
    // A plain object unrelated to the controller receives the events, so the controller has to
    // notice key releases wherever in the application they go.
    QObject receiver;
    const auto release = [&](quint32 nativeModifiers) {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier, 0, 0, nativeModifiers);
        QCoreApplication::sendEvent(&receiver, &event);
    };
    // The X11 lock bit (1 << 1) of the key event's state.
    release(2);
    EXPECT_TRUE(fixture.controller->isCapsLockActive());
    EXPECT_TRUE(fixture.item("capsLockWarning")->isVisible());
    // The same state again must not emit a second change.
    release(2);
    EXPECT_EQ(capsSpy.count(), 1);
    fixture.controller->showGameScreen();
    // This release reports the lock as off, but in game it is ignored, so the controller keeps its
    // last value. The same release after the return to the start screen clears it, which is the
    // second and last change.
    release(0);
    EXPECT_TRUE(fixture.controller->isCapsLockActive());
    fixture.controller->showStartScreen();
    release(0);
    EXPECT_FALSE(fixture.controller->isCapsLockActive());
    EXPECT_EQ(capsSpy.count(), 2);
}

// Target selection is started by an internal action and ended by the event filter, and both ends
// show up in the router's internal stream.
TEST(GameWindowController, TargetSelectionRunsOnTheRoutersInternalActions)
{
    TGameWindowFixture fixture;
    auto* selection = fixture.controller->getTargetSelectionController();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(fixture.engine.rootContext()
                  ->contextProperty(QStringLiteral("quarnTargetSelectionController"))
                  .value<QObject*>(),
        selection);
    std::vector<int> internal;
    QObject::connect(fixture.router->getInternalRouter(),
        &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<quarn::input::IGameAction> action) { internal.push_back(action->getType()); });
    // The action enters through the router rather than the selection controller, so this also
    // proves that the two are connected.
    fixture.router->getInternalRouter()->handleGameActionInternal(
        std::make_shared<quarn::input::TGameActionSimple>(77));
    EXPECT_TRUE(selection->isSelecting());
    // Emits the filter's signal directly in place of the input that would normally end a
    // selection.
    emit selection->getEventFilter()->targetSelectionFinished();
    ASSERT_TRUE(waitUntil([&] { return !selection->isSelecting(); }));
    // Order matters: 77 is the action sent above, and 79 is published when the selection ends.
    EXPECT_EQ(internal, (std::vector<int> { 77, 79 }));
}

// Runs the same question once for each answer, with a fresh fixture so that the first answer's
// stored options cannot leak into the second run.
TEST(GameWindowController, KeepRendererQuestionStoresTheRendererOnlyOnYes)
{
    for (const auto answer :
        { quarn::gamewindow::TMessageDialogButton::YES, quarn::gamewindow::TMessageDialogButton::NO }) {
        TGameWindowFixture fixture;
        fixture.options->setRendererIndex(0);
        // Starts with renderer 0 stored and a confirmation pending, so that both answers have
        // something to change or to leave alone.
        fixture.options->setRendererChangeConfirmationRequired(true);
        fixture.controller->askToKeepRenderer(3);
        // A QPointer turns null when its object is destroyed, which lets the end of this test
        // observe the dialog's deletion without touching freed memory.
        QPointer<quarn::gamewindow::TMessageDialogController> dialog = fixture.controller->getKeepRendererDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->getQmlItem(), nullptr);
        EXPECT_TRUE(dialog->getQmlItem()->property("message").toString().contains(qtTrId("renderer_software")));
        // The call goes by name, so the argument types have to match the method's signature: the
        // button is passed as a QVariant wrapping its integer value.
        QMetaObject::invokeMethod(
            dialog, "onDialogButtonClicked", Q_ARG(QVariant, QVariant(static_cast<int>(answer))), Q_ARG(bool, false));
        const bool yes = answer == quarn::gamewindow::TMessageDialogButton::YES;
        // Asked about renderer 3: YES stores 3 and ends the pending confirmation, NO leaves index
        // 0 and the confirmation still required.
        EXPECT_EQ(fixture.options->getRendererIndex(), yes ? 3 : 0);
        EXPECT_EQ(fixture.options->isRendererChangeConfirmationRequired(), !yes);
        EXPECT_EQ(fixture.controller->getKeepRendererDialog(), nullptr);
        // The controller forgets the dialog at once, but the object goes only with a deferred
        // delete. Those events are not delivered by ordinary event processing at this level, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

} // namespace
