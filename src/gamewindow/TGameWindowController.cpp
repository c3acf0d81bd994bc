/*
 * Runs the main window around the QML game window item: it creates the item, switches between
 * start screen and game screen, and passes client options, focus requests and button presses
 * between QML and the rest of the program. The constructor sets up options and start screen before
 * the item exists; createGameWindowItem then makes it, and createGameScreenItem activates the game
 * layout inside it. Option and colour updates skip items that are missing, so both creating
 * methods apply the options again. Screen state, key flags and the application event filter change
 * together in showStartScreen and showGameScreen.
 */
#include "gamewindow/TGameWindowController.h"

#include "config/RendererChoice.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/keyboard/TEventFilterManager.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TRenderDriver.h"
#include "sound/TGameActionSoundTrigger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

namespace quarn::gamewindow {

namespace {

const QUrl gameWindowUrl(QStringLiteral("qrc:/qml/gamewindow.qml"));

// The X11 state bit of an engaged Caps Lock, as the xcb platform reports it in a key event's native
// modifiers: the state before the event, so a release of the key that switched it on already shows it.
constexpr quint32 x11LockMask = 1U << 1;

} // namespace

// The client options must not be null, as they are connected and read at once; the router and the
// event filter manager may be, since they are checked before use.
TGameWindowController::TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QQmlEngine* engine,
    std::shared_ptr<config::TClientOptions> clientOptions, QObject* rootItem,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : m_gameActionRouter(std::move(gameActionRouter))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_engine(engine)
    , m_clientOptions(std::move(clientOptions))
    , m_rootItem(rootItem)
    , m_eventFilterManager(std::move(eventFilterManager))
    , m_gameWindowState(QLatin1String(""))
{
    connect(m_clientOptions.get(), &config::TClientOptions::statusBarEnabledChanged, this,
        &TGameWindowController::statusBarVisibilityChanged);
    connect(
        m_clientOptions.get(), &config::TClientOptions::optionChanged, this, &TGameWindowController::onOptionChanged);
    // Runs the change handler once by hand, so m_statusBarVisible starts from the stored option
    // instead of waiting for a change.
    onOptionChanged(config::EClientOption::StatusBarEnabled);
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    // The application object may already be gone when this runs at shutdown, hence the second
    // check.
    if (m_applicationFilterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (m_eventFilterManager) {
        m_eventFilterManager->gameWindowPresent = false;
        m_eventFilterManager->updateEventFilters();
    }
    if (m_keepRendererDialog)
        m_keepRendererDialog->deleteLater();
}

// Call it once: the connections below are not made unique, so a second run would answer each
// option change twice.
void TGameWindowController::createGameWindowItem()
{
    // The root may be an item or a window. The cast gives null for a window, which is no
    // QQuickItem, and its contentItem then becomes the visual parent.
    QQuickItem* parentItem = qobject_cast<QQuickItem*>(m_rootItem);
    if (auto* window = qobject_cast<QQuickWindow*>(m_rootItem))
        parentItem = window->contentItem();
    m_gameWindowItem = qmlcomponents::createQmlComponentItem(gameWindowUrl, m_engine, parentItem, m_rootItem);
    m_gameWindowItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    setRootProperty("backgroundImageVisible", true);
    // The receiving functions belong to the QML item and have no C++ member to point at, so these
    // connections go by name; a wrong name gives a run-time warning, not a compile error.
    connect(this, SIGNAL(bindFocusToChatInput()), m_gameWindowItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), m_gameWindowItem, SLOT(releaseFocusFromChatInput()));
    m_targetSelectionController = new TTargetSelectionController(m_gameWindowItem);
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("quarnTargetSelectionController"), m_targetSelectionController.data());
    m_dragAndDropController = new TDragAndDropController(m_gameWindowItem,
        m_gameWindowItem->findChild<QQuickItem*>(QStringLiteral("dragApperanceInstanceIcon")),
        m_appearanceInstanceFactory, m_gameWindowItem);
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("quarnDragAndDropController"), m_dragAndDropController.data());
    // Links the selection controller both ways with the internal router: its own actions go in,
    // and actions published there come back to it.
    if (m_gameActionRouter) {
        game::TInternalGameActionRouter* internalRouter = m_gameActionRouter->getInternalRouter();
        connect(m_targetSelectionController, &TTargetSelectionController::publishGameAction, internalRouter,
            &game::TInternalGameActionRouter::handleGameActionInternal);
        connect(internalRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
            m_targetSelectionController, &TTargetSelectionController::handleGameAction);
    }
    connect(m_clientOptions.get(), &config::TClientOptions::gameWindowControllerOptionsChanged, this,
        &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    // The connection reports later changes; this call applies the options as they stand now to the
    // new item.
    onClientOptionsChangedAfterShowGameWindows();
    m_renderDriver = m_gameWindowItem->findChild<qmlcomponents::TRenderDriver*>(QStringLiteral("renderDriver"));
    if (m_eventFilterManager) {
        m_eventFilterManager->gameWindowPresent = true;
        m_eventFilterManager->updateEventFilters();
    }
    // The start screen's colour, now that the item has a window.
    if (m_gameWindowState.isEmpty())
        setWindowColor(QColor(QStringLiteral("#041020")));
}

// Switches on the loader named gameLayout. Nothing happens without it or when it is already
// active, so repeated calls change nothing.
void TGameWindowController::createGameScreenItem()
{
    QQuickItem* gameLayout = findItem("gameLayout");
    if (!gameLayout || gameLayout->property("active").toBool())
        return;
    // The loader makes its item at once.
    gameLayout->setProperty("active", true);
    // Items inside the layout could not be found before it was loaded, so the options are applied
    // again to reach them.
    onClientOptionsChangedAfterShowGameWindows();
}

// The first block runs on a change of screen; the sound action and startScreenNowDisplayed come
// with each call, so listeners must accept repeats.
void TGameWindowController::showStartScreen()
{
    if (!m_gameWindowState.isEmpty()) {
        setRootProperty("backgroundImageVisible", true);
        if (m_eventFilterManager) {
            m_eventFilterManager->hotkeysEnabled = false;
            m_eventFilterManager->updateEventFilters();
            m_eventFilterManager->movementKeysEnabled = false;
            m_eventFilterManager->updateEventFilters();
        }
        m_gameWindowState = QLatin1String("");
        setWindowColor(QColor(QStringLiteral("#041020")));
        emit gameWindowStateChanged();
    }
    // An application filter sees the events of all objects in the main thread, so it is kept for
    // the start screen alone; the flag pairs installing with removing across repeated calls.
    if (!m_applicationFilterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_applicationFilterInstalled = true;
    }
    publish(std::make_shared<sound::TGameActionSoundTrigger>(sound::TGameWindowState { true }));
    emit startScreenNowDisplayed();
}

// Mirror of showStartScreen: it turns the keys on, blackens the window and removes the application
// filter. It does not load the game layout; createGameScreenItem does.
void TGameWindowController::showGameScreen()
{
    if (m_gameWindowState != QLatin1String(inGameState)) {
        setRootProperty("backgroundImageVisible", false);
        if (m_eventFilterManager) {
            m_eventFilterManager->hotkeysEnabled = true;
            m_eventFilterManager->updateEventFilters();
            m_eventFilterManager->movementKeysEnabled = true;
            m_eventFilterManager->updateEventFilters();
        }
        m_gameWindowState = QLatin1String(inGameState);
        setWindowColor(Qt::black);
        emit gameWindowStateChanged();
    }
    if (m_applicationFilterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_applicationFilterInstalled = false;
    }
    publish(std::make_shared<sound::TGameActionSoundTrigger>(sound::TGameWindowState { false }));
    emit gameScreenNowDisplayed();
}

// Asks whether to keep the renderer and writes options only on yes. With rendererIndex 2, yes
// stores 2, clears the confirmation flag and saves the file; any other button writes nothing.
void TGameWindowController::askToKeepRenderer(int rendererIndex)
{
    if (m_keepRendererDialog)
        m_keepRendererDialog->deleteLater();
    m_keepRendererDialog = new TMessageDialogController(m_engine, m_gameWindowItem, this);
    // The lambda keeps this local pointer, because the member may name a newer dialog by the time
    // a button is clicked.
    TMessageDialogController* dialog = m_keepRendererDialog;
    connect(dialog, &TMessageDialogController::buttonClicked, this,
        [this, dialog, rendererIndex](TMessageDialogButton::EMessageDialogButtonIdentifier identifier) {
            if (identifier == TMessageDialogButton::YES) {
                m_clientOptions->setRendererIndex(rendererIndex);
                m_clientOptions->setRendererChangeConfirmationRequired(false);
                m_clientOptions->saveToJsonFile();
            }
            dialog->close();
            // The slot runs inside the dialog's own signal, so deletion waits for the event loop;
            // a plain delete would destroy the sender while it is emitting.
            dialog->deleteLater();
            // A newer question may have taken the member's place and must stay reachable.
            if (m_keepRendererDialog == dialog)
                m_keepRendererDialog = nullptr;
        });
    dialog->showMessage(qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(config::getRendererDisplayName(rendererIndex)),
        TMessageDialogButton::createYesNoButtons());
}

TTargetSelectionController* TGameWindowController::getTargetSelectionController() const
{
    return m_targetSelectionController;
}

TDragAndDropController* TGameWindowController::getDragAndDropController() const
{
    return m_dragAndDropController;
}

QQuickItem* TGameWindowController::getGameWindowItem() const
{
    return m_gameWindowItem;
}

// Searches the tree below the game window item by objectName on each call. The result is null
// before createGameWindowItem and for a name not found, so callers must check it.
QQuickItem* TGameWindowController::findItem(const char* objectName) const
{
    if (!m_gameWindowItem)
        return nullptr;
    return m_gameWindowItem->findChild<QQuickItem*>(QLatin1String(objectName));
}

QQuickItem* TGameWindowController::mapWindowPane() const
{
    return findItem("mapWindowPane");
}

QQuickItem* TGameWindowController::cooldownBarItem() const
{
    return findItem("cooldownBar");
}

QQuickItem* TGameWindowController::fpsLatencyIndicatorItem() const
{
    return findItem("quarnFpsLatencyIndicator");
}

QQuickItem* TGameWindowController::remainingTournamentPlaytimeIndicatorItem() const
{
    return findItem("quarnRemainingTournamentPlaytimeIndicator");
}

QQuickItem* TGameWindowController::tutorialOverlayItem() const
{
    return findItem("tutorialOverlay");
}

// Looked up once in createGameWindowItem and kept, unlike the items above, which are searched for
// on each call.
qmlcomponents::TRenderDriver* TGameWindowController::getRenderDriver() const
{
    return m_renderDriver;
}

TMessageDialogController* TGameWindowController::getKeepRendererDialog() const
{
    return m_keepRendererDialog;
}

QString TGameWindowController::getGameWindowState() const
{
    return m_gameWindowState;
}

QString TGameWindowController::getInitialLoginEmail() const
{
    return m_clientOptions->getStringOption(config::EClientOption::LoginEmailAddress);
}

bool TGameWindowController::getShowEmailAsPlainText() const
{
    return m_clientOptions->getBoolOption(config::EClientOption::ShowEMailAsPlainText);
}

// Writes and signals only on a real change, so a control that writes back the value it has just
// read does not set off another round.
void TGameWindowController::setShowEmailAsPlainText(bool show)
{
    if (show == getShowEmailAsPlainText())
        return;
    m_clientOptions->setBoolOption(config::EClientOption::ShowEMailAsPlainText, show);
    emit showEmailChanged();
}

bool TGameWindowController::getRememberEmail() const
{
    return m_clientOptions->getBoolOption(config::EClientOption::RememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool remember)
{
    if (remember == getRememberEmail())
        return;
    m_clientOptions->setBoolOption(config::EClientOption::RememberLoginEmail, remember);
    emit rememberEmailChanged();
    // Turning the option off also wipes the stored address. This comes after the signal, so a slot
    // called directly by it still reads the old address.
    if (!remember)
        m_clientOptions->setStringOption(config::EClientOption::LoginEmailAddress, QString());
}

bool TGameWindowController::isAuthenticated() const
{
    return m_authenticated;
}

void TGameWindowController::setStatusBarController(QObject* statusBarController)
{
    if (statusBarController == m_statusBarController)
        return;
    m_statusBarController = statusBarController;
    emit statusBarControllerChanged();
}

void TGameWindowController::setStartScreenController(QObject* startScreenController)
{
    if (startScreenController == m_startScreenController)
        return;
    m_startScreenController = startScreenController;
    emit startScreenControllerChanged();
}

bool TGameWindowController::isStatusBarVisible() const
{
    return m_statusBarVisible;
}

bool TGameWindowController::isCapsLockActive() const
{
    return m_capsLockActive;
}

// Passes both values on by signal and stores neither; the address in the options is not written
// here.
void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    emit loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    publish(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
}

void TGameWindowController::quitPressed()
{
    emit gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    emit openLauncherRequested();
}

// A change reported for this option comes back through onOptionChanged, which sets the stored
// height on the upper pane.
void TGameWindowController::mapWindowHeightChanged(int NewHeight)
{
    m_clientOptions->setIntOption(config::EClientOption::MapWindowHeight, NewHeight);
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    emit newLeftAndRightStatusActionBarWidth(NewWidth);
}

bool TGameWindowController::eventFilter(QObject* watched, QEvent* event)
{
    // The type check is what makes the cast to QKeyEvent valid. The event is only watched: the
    // base class returns false, so it goes on to its receiver.
    if (event->type() == QEvent::KeyRelease && m_gameWindowState.isEmpty())
        updateCapsLockState(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

void TGameWindowController::onGameWindowClosed()
{
    emit gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

// Runs when the window is created, when the game layout is activated and when options change, so
// it must cope with absent items.
void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    setRootProperty("backgroundImageSmooth",
        m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode)
            == static_cast<int>(config::EAntialiasingMode::Antialiasing));
    if (QQuickItem* cooldownBar = cooldownBarItem())
        cooldownBar->setVisible(m_clientOptions->getBoolOption(config::EClientOption::CooldownBarEnabled));
    applyDesiredMapWindowHeight();
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_authenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

void TGameWindowController::onOptionChanged(config::EClientOption ClientOption)
{
    switch (ClientOption) {
    case config::EClientOption::MapWindowHeight:
        applyDesiredMapWindowHeight();
        break;
    case config::EClientOption::StatusBarEnabled:
        // The cached value is renewed before the signal, as isStatusBarVisible returns the cache
        // and not the option.
        m_statusBarVisible = m_clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled);
        emit statusBarVisibilityChanged();
        break;
    default:
        break;
    }
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    onOptionChanged(config::EClientOption::StatusBarEnabled);
}

// Sound triggers and the options menu action leave here; actions of the selection controller go to
// the internal router directly.
void TGameWindowController::publish(std::shared_ptr<input::IGameAction> pGameAction)
{
    emit publishGameAction(std::move(pGameAction));
}

// Without the upper pane nothing is set; the option keeps the height until a later call finds the
// pane.
void TGameWindowController::applyDesiredMapWindowHeight()
{
    if (QQuickItem* upperPane = findItem("gamewindowUpperPane"))
        upperPane->setProperty("desiredMapWindowHeight",
            QVariant::fromValue(
                static_cast<unsigned>(m_clientOptions->getIntOption(config::EClientOption::MapWindowHeight))));
}

// setProperty with an undeclared name makes a dynamic property and reports no error, so a misspelt
// name would go unnoticed.
void TGameWindowController::setRootProperty(const char* name, bool value)
{
    if (m_rootItem)
        m_rootItem->setProperty(name, value);
}

// An item has no window until it is placed in one, so a colour set too early is dropped;
// createGameWindowItem therefore sets the start colour itself.
void TGameWindowController::setWindowColor(const QColor& color)
{
    if (m_gameWindowItem && m_gameWindowItem->window())
        m_gameWindowItem->window()->setColor(color);
}

void TGameWindowController::updateCapsLockState(const QKeyEvent& event)
{
    // The mask is 2: modifiers 0x12 give 0x12 & 0x2 = 2, so active; 0x10 gives 0, so not active.
    const bool active = (event.nativeModifiers() & x11LockMask) != 0;
    if (active == m_capsLockActive)
        return;
    m_capsLockActive = active;
    emit isCapsLockActiveChanged();
}

} // namespace quarn::gamewindow
