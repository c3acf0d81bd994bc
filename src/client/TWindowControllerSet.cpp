/*
 * Builds the controllers of the game window in stages, wires their signals to one another and to
 * the client, and notes for each one registered what it will need later. A class that takes
 * sessions gets a follower entry, which setGameSession walks whenever the session changes; one
 * that joins the bus gets a route, which joinBus turns into connections to the action router. The
 * stages depend on order: the later ones look up by class what the earlier ones made, starting
 * with the window controller. Routes are used up by joinBus, so registration comes before it.
 */
#include "client/TWindowControllerSet.h"

#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"
#include "authentication/weblogin/TLoginRequestUploader.h"
#include "chat/TChatModeManager.h"
#include "chat/session/TWhiteBlacklist.h"
#include "client/SidebarRegistries.h"
#include "client/TGameClient.h"
#include "client/TOpenWebsiteGameActionHandler.h"
#include "client/TQuarnConfig.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/actionbars/TActionBarManager.h"
#include "gamewindow/blessings/TBlessingsDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/containers/LayoutContainerWindows.h"
#include "gamewindow/containers/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/containers/TManageLootContainerDialogController.h"
#include "gamewindow/containers/TStashDialogController.h"
#include "gamewindow/cyclopedia/TConfigureBossPodiumDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/dailyreward/TRewardWallDialogController.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TEditTextController.h"
#include "gamewindow/dialogframework/TLenshelpManager.h"
#include "gamewindow/dialogframework/TTextCopyController.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogs/TCrashReportDialogController.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "gamewindow/dialogs/THirelingNameChangeController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/hud/TCooldownBarController.h"
#include "gamewindow/hud/TDeathDialogController.h"
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"
#include "gamewindow/hud/TLinkCopyWarningDialogController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/inspection/TInspectPlayerDialogController.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/startscreen/TStartScreenController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "news/TEventsStorage.h"
#include "news/TEventsUploader.h"
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "renderer/QmlContextProperties.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/TCrashReportData.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TSoundHelperService.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <type_traits>

namespace quarn::client {

namespace {

// A list of classes that exists only at compile time. With TConsumerOrder<A, B, C>, size is 3,
// placeOf<A>() is 0, placeOf<C>() is 2, and placeOf for a class outside the list is 3.
template <typename... TConsumers> struct TConsumerOrder {
    static constexpr std::size_t size = sizeof...(TConsumers);
    // The place of `T` in the order; `size` for a class that has none.
    template <typename T> static constexpr std::size_t placeOf()
    {
        // One flag per listed class, in list order: asking for B in <A, B, C> gives { false, true,
        // false }. Only the exact type matches, so a derived class does not inherit the place of
        // its base. The list needs at least one class, because an array cannot take its length
        // from an empty initialiser.
        constexpr bool isAt[] = { std::is_same_v<T, TConsumers>... };
        // The first match wins, so a class listed twice would keep its earlier place.
        for (std::size_t place = 0; place < size; ++place)
            if (isAt[place])
                return place;
        // One past the last valid place, so that a caller can tell "not listed" apart with a plain
        // place < size.
        return size;
    }
};

// The order in which the client's own consumers hear each game action (the base's consumers and the action bar
// managers hear before them). A registered consumer is connected at its class's place, however early or late it is
// made, so this list is the delivery order; a consumer that has no place here does not compile.
using TClientConsumerOrder = TConsumerOrder<quarn::gamewindow::TCalendarDialogController,
    quarn::gamewindow::TSelectObjectAmountDialogController, quarn::gamewindow::TTutorialOverlayController,
    quarn::gamewindow::TTutorialHintDialogController, quarn::gamewindow::TBugReportDialogController,
    quarn::gamewindow::TEditMinimapMarkerDialogController, quarn::gamewindow::TReportViolationController,
    quarn::input::TKeyboardShortcutHandler, quarn::gamewindow::TMapWindowController,
    quarn::gamewindow::TSidebarWidgetsManager, quarn::gamewindow::TSidebarPanelsManager,
    quarn::gamewindow::TContainerStorageController, quarn::gamewindow::TConfirmMoveObjectToStashDialogController,
    quarn::gamewindow::TStashDialogController, quarn::gamewindow::TManageLootContainerDialogController,
    quarn::gamewindow::TExaltationForgeDialogController, quarn::gamewindow::TExivaOptionsDialogController,
    quarn::gamewindow::THighscoresDialogController, quarn::gamewindow::TRewardWallDialogController,
    quarn::gamewindow::TQuestLogController, quarn::gamewindow::TPreyDialogController,
    quarn::gamewindow::TSocialDialogController, quarn::gamewindow::TTournamentDialogController,
    quarn::gamewindow::TTournamentTicketConfigurationDialogController,
    // The store dialog closes its notice when the ticket dialog takes over a restricted-ticket order.
    quarn::gamewindow::TStoreDialogController, quarn::gamewindow::TChatController,
    quarn::gamewindow::TWhiteBlacklistDialogController, quarn::gamewindow::TFPSLatencyIndicatorController,
    quarn::input::TOpenWebsiteGameActionHandler, quarn::input::TClipboardGameActionHandler,
    quarn::gamewindow::TLenshelpManager, quarn::authentication::TAuthenticationProcessController,
    quarn::gamewindow::TGameSessionDisconnectReactionController, quarn::gamewindow::TLinkCopyWarningDialogController,
    quarn::gamewindow::TContextMenuController, quarn::chat::TChatModeManager, quarn::screenshot::TScreenshotManager,
    quarn::gamewindow::TNewsDialogController, quarn::gamewindow::TOptionsMenuDialogController,
    quarn::gamewindow::TInspectObjectDialogController, quarn::gamewindow::TCharacterTradeDialogController,
    quarn::gamewindow::TCyclopediaDialogController, TGameClient,
    // The wheel's dialog hears every action last, after the client itself.
    quarn::gamewindow::TSkillWheelDialogController>;

// What a controller's class offers the registration.
template <typename T, typename = void> constexpr bool publishesGameActions = false;
// Chosen when &T::publishGameAction is well formed, which an inherited member satisfies too. An
// overloaded or inaccessible one does not: the expression then fails to resolve, the primary
// template's false stands, and the class gets no publisher connection without any compile error.
template <typename T> constexpr bool publishesGameActions<T, std::void_t<decltype(&T::publishGameAction)>> = true;
template <typename T, typename = void> constexpr bool hearsGameActions = false;
// The same test for the handler, with the same condition: a second overload of handleGameAction
// would turn this to false, and the static_assert on the consumer's place would then not be
// reached either.
template <typename T> constexpr bool hearsGameActions<T, std::void_t<decltype(&T::handleGameAction)>> = true;
template <typename T, typename = void> constexpr bool takesGameSession = false;
// Unlike the two tests above, this one tries a real call with a shared pointer, so overloads of
// setGameSession and parameters by value or by const reference all qualify.
template <typename T>
constexpr bool takesGameSession<T,
    std::void_t<decltype(std::declval<T&>().setGameSession(std::shared_ptr<quarn::game::IGameSession>()))>> = true;

} // namespace

// Only ties the set to its client; the controllers come from the later calls. The client has to
// outlive the set, since every stage reaches its services through this reference.
TWindowControllerSet::TWindowControllerSet(TGameClient& client)
    : m_client(client)
{
}

// Takes the owned objects down from the back of the list, because later objects are given earlier
// ones: the disconnect reaction, for example, is handed the authentication controller and the
// window controller.
TWindowControllerSet::~TWindowControllerSet()
{
    // The lookup by class is emptied first, so that it neither keeps alive nor still lists what
    // the loop below lets go. The loop pops one entry at a time because a plain clear() of a
    // standard container promises no order of destruction.
    m_byClass.clear();
    while (!m_owned.empty())
        m_owned.pop_back();
}

// Sorts a controller into the set's lists by what its static class offers, decided at compile
// time, and returns the same pointer so that calls can be chained. The class is the one the
// pointer is declared with: registering through a base pointer would test the base's members and
// use the base's place. It may call into the controller at once, so whatever the first session
// needs must be set before.
template <TWindowControllerSet::EBus bus, typename TController>
TController* TWindowControllerSet::registerController(TController* controller)
{
    m_registeredControllers.emplace_back(controller);
    // The branch has to be constexpr: for a class without setGameSession the calls inside would
    // not compile.
    if constexpr (takesGameSession<TController>) {
        // Hands over the session of this moment, so a controller registered while one is running
        // does not have to wait for the next change.
        controller->setGameSession(m_client.getCurrentGameSession());
        // The lambda keeps the concrete type, which lets followers of unrelated classes share one
        // list. It captures a bare pointer and relies on setGameSession testing the entry's own
        // controller before calling it.
        m_sessionFollowers.push_back(
            { controller, [controller](const std::shared_ptr<quarn::game::IGameSession>& session) {
                 controller->setGameSession(session);
             } });
    }
    // With EBus::Apart a controller still follows the session but gets no route. The status bar is
    // registered that way because its actions already travel through the window controller; a
    // route of its own would be a second path for the same action.
    if constexpr (bus == EBus::Joins) {
        // A class with neither signal nor handler still leaves an entry here; joinBus passes over
        // it because both of its connectors are unset.
        TBusRoute route { controller };
        if constexpr (publishesGameActions<TController>)
            route.connectPublisher = [](quarn::game::TGameActionRouter& router, QObject* publisher) {
                // The route stores the controller as a plain QObject, and this function restores
                // its class. The downcast is valid because the pointer and the function come from
                // the same registration, so the two must stay together in one route.
                router.connectPublisher(static_cast<TController*>(publisher));
            };
        if constexpr (hearsGameActions<TController>) {
            // Worked out during compilation from the list above: TCalendarDialogController gets 0,
            // TSidebarWidgetsManager 9, TSidebarPanelsManager 10, TContainerStorageController 11.
            constexpr std::size_t place = TClientConsumerOrder::placeOf<TController>();
            // placeOf answers with size for a class that is not listed, which makes this
            // comparison false and stops the build. Adding a handler to a controller that joins
            // the bus therefore means adding its class to TClientConsumerOrder as well.
            static_assert(place < TClientConsumerOrder::size,
                "A consumer of game actions needs its place in the order of the client's consumers.");
            route.consumerPlace = place;
            route.connectConsumer = [](quarn::game::TGameActionRouter& router, QObject* consumer) {
                router.connectHandler(static_cast<TController*>(consumer));
            };
        }
        // Nothing is connected yet. The route waits for joinBus, because the order of the
        // consumers can only be settled once all of them are known.
        m_busRoutes.push_back(std::move(route));
    }
    return controller;
}

// The client registers its action bar managers as it makes them.
template quarn::gamewindow::TActionBarManager*
TWindowControllerSet::registerController<TWindowControllerSet::EBus::Apart, quarn::gamewindow::TActionBarManager>(
    quarn::gamewindow::TActionBarManager*);

// The rows of the window's making: one object per row and one line per row, in the order the objects are made; what
// wires a row's object to the others follows it.
// clang-format off
void TWindowControllerSet::registerClientServices()
{
    // These objects come from outside the set, which makes none of them here. Being registered
    // first puts the client ahead of the others only in the list of session followers; for game
    // actions its class has the last place but one, 42 of 0 to 43.
    TGameClient& c = m_client;
    registerController(&c);
    // The base made the text copy controller; the sound helper is the QML singleton's instance, made on first use.
    registerController(c.m_pTextCopyController);
    registerController(quarn::qmlcomponents::getSoundHelperServiceInstance());
    registerController(c.m_pChatModeManager);
    registerController(c.m_pWhiteBlacklist);
    registerController(c.m_pKeyboardShortcutHandler);
    registerController(c.m_pOpenWebsiteGameActionHandler);
    registerController(c.m_pClipboardGameActionHandler);
}

// Makes the window controller together with its status bar and start screen. It has to run before
// the other create methods, which look these three up by class.
void TWindowControllerSet::createGameWindowController()
{
    TGameClient& c = m_client;
    using namespace quarn::gamewindow;
    // Made first, as the actions of the two objects below are forwarded through its signal.
    const auto window = registerController<TGameWindowController>(c.getGameActionRouter(), c.getAppearanceInstanceFactory(), c.m_pQmlEngine, c.m_pClientOptions, c.m_pPlaceholderItem.data(), c.m_pEventFilterManager);
    // The window passes on the actions of its status bar and of its start screen.
    const auto statusBar = keep(std::make_shared<TStatusBarController>(c.m_pClientOptions));
    // This joins a signal to a signal: what the status bar publishes goes out again as the window
    // controller's own publishGameAction, and so takes the window's way to the bus.
    QObject::connect(statusBar.get(), &TStatusBarController::publishGameAction, window.get(),
        &TGameWindowController::publishGameAction);
    // Passes a bare pointer, as the set keeps the status bar. It is registered for sessions only
    // later, in createGameScreenControllers.
    window->setStatusBarController(statusBar.get());
    // Kept but not registered, so it receives neither a session nor a route of its own from this
    // set. Its actions leave through the window, and its other news arrives by signals.
    const auto startScreen = keep(std::make_shared<TStartScreenController>(c.m_pClientOptions, c.m_pQuarnConfig->getHintsUrl(), c.m_pQuarnConfig->getClientWebService(), c.m_pQuarnFileSystemHelper, c.m_pClock));
    QObject::connect(startScreen.get(), &TStartScreenController::publishGameAction, window.get(),
        &TGameWindowController::publishGameAction);
    // Qt does not replay a signal to a late receiver, so this connection has to be in place before
    // the asset manager reports completion.
    QObject::connect(c.getAssetManager().get(), &quarn::assets::TAssetManager::assetsComplete, startScreen.get(),
        &TStartScreenController::onAssetsLoaded);
    // Comes last, when the start screen's own signal is already connected: an action it publishes
    // from here on has somewhere to go.
    startScreen->followWindow(*window);
}

// Builds the login chain: character selection and uploader first, then the authentication
// controller that is given both, then the reaction to a lost session, which is given the
// authentication controller. It needs createGameWindowController to have run.
void TWindowControllerSet::createStartScreenControllers(QQuickItem* dialogPlaceholder, QQuickItem* contentItem)
{
    using namespace quarn::gamewindow;
    using namespace quarn::authentication;
    TGameClient& c = m_client;
    const auto windowController = controller<TGameWindowController>();

    // instance() returns a reference that can be assigned to, so code that reaches the context
    // menu through it finds this very object. That holds only from this line on.
    quarn::gamewindow::TContextMenuController::instance() = registerController<TContextMenuController>(c.m_pQmlEngine, contentItem, c.m_pEventFilterManager);

    // Its actions reach the bus through the authentication controller, which passes them on.
    const auto characterSelection = keep(std::make_shared<TCharacterSelectionController>(c.m_pQmlEngine, dialogPlaceholder, nullptr, c.m_pClientOptions, c.m_pClock));
    const auto loginUploader = keep(std::make_shared<TLoginRequestUploader>(nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(), c.m_pQuarnConfig->getLoginWebService(), std::make_shared<TAuthenticationJsonDocumentHelper>(), c.m_pClock, c.m_pClientOptions));
    const auto authentication = registerController<TAuthenticationProcessController>(c.m_pClientOptions, c.m_pPremiumTimeStorage, c.m_pNewsStorage, characterSelection, loginUploader, c.getAssetManager(), c.m_pQmlEngine, dialogPlaceholder, nullptr);
    // With Qt's default connection the client's slot runs inside the emitting call when both live
    // in one thread. The repeated login further down ends in the same slot but is queued, as its
    // dialog must close first.
    QObject::connect(authentication.get(), &TAuthenticationProcessController::requestCharacterGameserverLogin, &c,
        &TGameClient::connectClientToGameserverWithExistingCredentials);
    QObject::connect(authentication.get(), &TAuthenticationProcessController::authenticatedChanged, windowController,
        &TGameWindowController::onAuthenticatedChanged);

    // Takes shared pointers to both the authentication controller and the window controller, which
    // is why it is made after them.
    const auto disconnectReaction = registerController<TGameSessionDisconnectReactionController>(authentication, shared<TGameWindowController>(), c.m_pQmlEngine, dialogPlaceholder);
    // The new login starts on the next turn of the event loop, after the countdown's dialog has closed.
    QObject::connect(disconnectReaction.get(), &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed,
        &c, &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    QObject::connect(disconnectReaction.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient, &c,
        &TGameClient::onTryToPatchClient);
}

// Makes everything shown around and above the game. The rows may not be shuffled freely: several
// objects are arguments of later ones, are looked up by class further down, or read a QML property
// when they are made. Both earlier create methods' window, status bar and start screen are
// expected to exist.
void TWindowControllerSet::createGameScreenControllers(QQuickItem* dialogPlaceholder, QQuickItem* contentItem)
{
    using namespace quarn::gamewindow;
    TGameClient& c = m_client;
    const auto windowController = controller<TGameWindowController>();
    // The game window controller passes the status bar's actions on.
    registerController<EBus::Apart>(shared<TStatusBarController>());

    registerController<quarn::gamewindow::TLenshelpManager>(c.m_pQmlEngine, c.findGameWindowItem("mainFrame"));
    const auto mapWindow = registerController<TMapWindowController>(c.findGameWindowItem("mapWindowPane"), c.m_pClientOptions, c.m_pMouseInputToGameActionMapper);
    const auto chat = registerController<TChatController>(c.m_pQuarnConfig->getMaxChatInputHistoryLength(), dialogPlaceholder, c.findGameWindowItem("chat"), c.m_pQmlEngine, c.m_pClientOptions, c.m_pMouseInputToGameActionMapper, c.m_pQuarnFileSystemHelper, c.m_pClock, c.m_pUrlTools, c.m_pChatModeManager);
    // The list belongs to the client and has been there longer than the chat, so it reports
    // filtered messages by signal instead of holding a chat controller.
    QObject::connect(c.m_pWhiteBlacklist.get(), &quarn::chat::TWhiteBlacklist::messageFiltered, chat.get(),
        &TChatController::onMessageFiltered);
    // The client makes these itself and registers them apart from the bus, so no routes for them
    // appear among those that joinBus sorts.
    c.createActionBarManagers(windowController->getGameWindowItem());

    // Kept without registration, as createSidebarManagers only needs to find it by class.
    const auto sidebars = keep(std::make_shared<TSidebarManager>(c.m_pQmlEngine, c.findGameWindowItem("rightSidebarPlaceholder"), c.findGameWindowItem("rightSidebarManager"), c.findGameWindowItem("leftSidebarPlaceholder"), c.findGameWindowItem("leftSidebarManager")));
    // Has to stand before the explicit onUnusedWidthChanged() call below; made after it, the
    // sidebars would miss the first width and wait for the next change.
    QObject::connect(
        mapWindow.get(), &TMapWindowController::unusedWidthChanged, sidebars.get(), &TSidebarManager::onUnusedWidthChanged);
    QObject::connect(
        sidebars.get(), &TSidebarManager::numberOfSidebarsChanged, &c, &TGameClient::numberOfSidebarsChanged);
    // The sidebar buttons learn the free width now; later changes follow the map pane.
    mapWindow->onUnusedWidthChanged();

    registerController<TWhiteBlacklistDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pWhiteBlacklist);

    // Made before createSidebarManagers, which looks it up to connect its signal to the widgets
    // and panels.
    keep(std::make_shared<quarn::config::TClientOptionsModeSwitcher>(c.m_pClientOptions, dialogPlaceholder));
    registerController<quarn::screenshot::TScreenshotManager>(c.m_pClientOptions, c.m_pQuarnFileSystemHelper, c.m_pClock, contentItem, c.findGameWindowItem("mapWindowPane"));
    // Has its place after the sidebar manager and the mode switcher, which it looks up, and before
    // the social dialog, which reaches into the panels' button bar.
    createSidebarManagers(dialogPlaceholder);

    const QUrl clientWebService = c.m_pQuarnConfig->getClientWebService();
    // Shared with the calendar dialog below, so the uploader's results show up there without a
    // connection of the calendar's own.
    const auto events = keep(std::make_shared<quarn::news::TEventsStorage>());
    const auto eventsUploader = keep(std::make_shared<quarn::news::TEventsUploader>(clientWebService, std::make_shared<::shared::TJsonDocumentHttpPostSender>(), c.m_pQuarnFileSystemHelper, c.m_pClock));
    // Qt calls the receivers of a signal in the order they were connected. The storage is
    // therefore up to date before the start screen hears of the same update.
    QObject::connect(eventsUploader.get(), &quarn::news::TEventsUploader::updated, events.get(),
        &quarn::news::TEventsStorage::onEventsUpdated);
    QObject::connect(eventsUploader.get(), &quarn::news::TEventsUploader::updated, controller<TStartScreenController>(),
        &TStartScreenController::onEventScheduleUpdated);
    // Closes the circle: showing the start screen asks for an update, and the answer returns to it
    // through the connection above.
    QObject::connect(windowController, &TGameWindowController::startScreenNowDisplayed, eventsUploader.get(),
        &quarn::news::TEventsUploader::requestUpdate);
    registerController<TNewsDialogController>(clientWebService, c.m_pNewsStorage, c.m_pQmlEngine, dialogPlaceholder, c.m_pQuarnFileSystemHelper, c.m_pClock);
    registerController<TCalendarDialogController>(c.m_pClock, events, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TSelectOutfitDialogController>(c.getAppearanceInstanceFactory(), c.m_pQmlEngine, dialogPlaceholder, nullptr, c.m_pClientOptions);
    registerController<TOutfitMemorialDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TConfigureBossPodiumDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pClientOptions);
    registerController<TInspectObjectDialogController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TInspectPlayerDialogController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TCharacterTradeDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    const auto cyclopedia = registerController<TCyclopediaDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.getAppearancesManager(), c.m_pClientOptions, c.m_pMouseInputToGameActionMapper);
    // These setters follow the registration and so come after the first handover of a session. A
    // controller that needs its storages at that moment has to be wired before it is registered,
    // as the sidebar managers are.
    cyclopedia->setClientMapStorages(c.getMinimapMarkerStorage(), c.getCyclopediaMapStaticDataStorage());
    cyclopedia->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<TSelectObjectAmountDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TTutorialOverlayController>(c.m_pQmlEngine, windowController->tutorialOverlayItem(), windowController->getGameWindowItem(), c.m_pEventFilterManager);
    registerController<TTutorialHintDialogController>(c.m_pQmlEngine, dialogPlaceholder);

    // The storage is passed as a bare pointer, so the client goes on owning it and has to keep it
    // for as long as this controller uses it.
    registerController<TCooldownBarController>(c.m_pSpellInfoStorage.get(), windowController->cooldownBarItem());
    // The registration hands back the controller, which allows a setter to be chained to it;
    // several rows below do the same with the premium time storage.
    registerController<TFPSLatencyIndicatorController>(c.m_pClientOptions, c.m_pSlidingFPSCounter)->setQuickItem(windowController->fpsLatencyIndicatorItem());
    registerController<TLinkCopyWarningDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TDeathDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    const auto options = registerController<TOptionsMenuDialogController>(c.m_pClientOptions, c.m_pSlidingFPSCounter, c.m_pQuarnFileSystemHelper, c.m_pEventFilterManager, c.getAppearanceInstanceFactory(), c.getMinimapDiskIO(), c.getMinimapTileStorage(), c.m_pSpellInfoStorage.get(), c.m_pQmlEngine, dialogPlaceholder);
    // Gives the dialog the action bar manager's own mapping from option to bar, so that there is
    // one mapping for both.
    options->setActionBarOfShowOption(&TActionBarManager::actionBarIdForOption);
    // The dialog only asks for an import and the client carries it out; the next two connections
    // follow the same pattern.
    QObject::connect(options.get(), &TOptionsMenuDialogController::standAloneClientConfigImportRequest, &c,
        &TGameClient::convertStandaloneClientConfig);
    QObject::connect(options.get(), &TOptionsMenuDialogController::standAloneClientMinimapImportRequest, &c,
        &TGameClient::convertStandaloneClientMinimap);
    QObject::connect(options.get(), &TOptionsMenuDialogController::flashClientMinimapImportRequest, &c,
        &TGameClient::convertFlashClientMinimap);
    registerController<TEditTextController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TBugReportDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TEditMinimapMarkerDialogController>(c.getMinimapMarkerStorage(), c.m_pClock, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TReportViolationController>(c.m_pClock, c.m_pQmlEngine, dialogPlaceholder);
    // Shown by the store, which is not built yet.
    registerController<THirelingNameChangeController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TServerModalDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    // Kept only: the dialog takes no part in sessions or actions and talks to the client through
    // one signal. That signal is connected before the dialog can be shown, so an answer by the
    // user is not lost.
    const auto crashReport = keep(std::make_shared<TCrashReportDialogController>(c.m_pQmlEngine, dialogPlaceholder));
    QObject::connect(crashReport.get(), &TCrashReportDialogController::requestSendCrashReport, &c,
        &TGameClient::onSendCrashReportRequested);
    // Without data from an earlier run the dialog exists but stays hidden.
    if (const auto data = c.prepareCrashReportOfPreviousRun())
        crashReport->showDialog(data);
    registerController<TConfirmMoveObjectToStashDialogController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TStashDialogController>(c.m_pMouseInputToGameActionMapper, c.getAppearancesManager(), c.getTraderStorage(), c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TManageLootContainerDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pClientOptions)->setPremiumStatusProvider(c.m_pPremiumTimeStorage);
    // Before the dialogs that show prices, which read it from the root context when they are made.
    const auto balance = registerController<TStoreAndResourceBalanceHelperController>();
    // A context property does not take ownership of its object, so the set has to keep the helper
    // for as long as QML reads the name.
    c.m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::storeAndResourceBalanceHelperProperty, balance.get());
    // The store's pictures, cached on disk between runs.
    const auto storeImages = keep(quarn::store::TDynamicallyLoadedImageManager::create());
    // Set before the manager is handed to the store dialog, so that the dialog never works with
    // one that lacks its directory.
    storeImages->setCacheDirectory(c.m_pQuarnFileSystemHelper->getStoreImagesDirectory());
    // Registered well before the ticket dialog, yet it hears game actions right after it: the
    // places are 24 and 23, and place counts, not registration.
    registerController<TStoreDialogController>(storeImages, c.m_pClientOptions, c.m_pClock, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TExaltationForgeDialogController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TQuestLogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TRewardWallDialogController>(c.m_pClock, c.m_pQmlEngine, dialogPlaceholder)->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<quarn::market::TMarketController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    registerController<TImbuingDialogController>(c.getAppearanceInstanceFactory(), c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder)->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<TExivaOptionsDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<THighscoresDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pClock);
    registerController<TBlessingsDialogController>(c.m_pQmlEngine, dialogPlaceholder)->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<TSkillWheelDialogController>(c.m_pQmlEngine, dialogPlaceholder)->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<TPreyDialogController>(c.m_pClientOptions, c.m_pQmlEngine, dialogPlaceholder);
    // Can only be made once the panels exist, since the social button it is joined to is found
    // through the panels manager.
    const auto social = registerController<TSocialDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pClientOptions, c.m_pClock);
    social->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    social->setMapStaticDataStorage(c.getCyclopediaMapStaticDataStorage());
    // The social button stays dark while the dialog is shown.
    qobject_cast<TSocialButtonController*>(controller<TSidebarPanelsManager>()->buttonBar().socialButtonController())->setSocialDialogController(social);
    registerController<TTournamentDialogController>(c.m_pQmlEngine, dialogPlaceholder, c.m_pClientOptions)->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    registerController<TTournamentTicketConfigurationDialogController>(c.m_pQmlEngine, dialogPlaceholder);
    registerController<TDailyRemainingTournamentPlaytimeIndicatorController>(c.m_pClientOptions)->setWidgetQuickItem(windowController->remainingTournamentPlaytimeIndicatorItem());
}

// Makes the containers, widgets and panels, wires them to each other, and registers the last two
// only at the end. It expects the sidebar manager, the window controller and the mode switcher to
// be found by class.
void TWindowControllerSet::createSidebarManagers(QQuickItem* dialogPlaceholder)
{
    using namespace quarn::gamewindow;
    TGameClient& c = m_client;
    const auto sidebars = shared<TSidebarManager>();
    QQuickItem* gameWindowItem = controller<TGameWindowController>()->getGameWindowItem();
    // Uses keep and not registerController, which would hand over the current session while the
    // widgets manager and the storages are still missing.
    const auto panels = keep(std::make_shared<TSidebarPanelsManager>(sidebars, c.m_pClientOptions, c.m_pQmlEngine, c.m_pMouseInputToGameActionMapper, dialogPlaceholder, sidebarPanelKinds(), buttonBarButtonKinds()));
    // The widgets manager saves and restores the container windows with the rest of the layout.
    const auto containers = registerController<TContainerStorageController>(sidebars, c.m_pMouseInputToGameActionMapper, c.m_pClientOptions, gameWindowItem);
    // Takes the layout windows of the container controller, so that one has to exist first and
    // must outlast their use here.
    const auto widgets = keep(std::make_shared<TSidebarWidgetsManager>(sidebars, layoutContainerWindows(*containers), c.m_pMouseInputToGameActionMapper, c.m_pEventFilterManager, c.m_pClientOptions, c.m_pQuarnFileSystemHelper, c.m_pSpellInfoStorage.get(), gameWindowItem, sidebarWidgetKinds(), serverOpenedWidgetKinds()));
    // Saves the layout when a container goes, so that the stored widgets do not go on listing it.
    QObject::connect(containers.get(), &TContainerStorageController::containerRemovedFromStorage, widgets.get(),
        &TSidebarWidgetsManager::saveCurrentOpenWidgets);
    widgets->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    panels->setWidgetsManager(*widgets);
    panels->setPremiumTimeStorage(c.m_pPremiumTimeStorage);
    panels->setMinimapStorages(
        c.getMinimapTileStorage(), c.getMinimapMarkerStorage(), c.getCyclopediaMapStaticDataStorage());
    // When the options switch mode the widgets come back before the panels take their order.
    auto* modeSwitcher = controller<quarn::config::TClientOptionsModeSwitcher>();
    // The order of these two connections is what keeps the order of the calls, since both receive
    // the same signal; swapping them would reorder panels before the widgets are restored.
    QObject::connect(modeSwitcher, &quarn::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        widgets.get(), &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    QObject::connect(modeSwitcher, &quarn::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        panels.get(), &TSidebarPanelsManager::reorderPanelsFromOptions);
    // Registered once wired to each other and to the client's storages, which their first session needs.
    registerController(widgets);
    // Follows the widgets, so each new session reaches containers, widgets and panels in this
    // order, while game actions reach widgets, panels and containers.
    registerController(panels);
}

// clang-format on

void TWindowControllerSet::setGameSession(const std::shared_ptr<quarn::game::IGameSession>& session)
{
    // In the order they were registered. Each lets go of the session it had: the chat saves the channels it had open
    // while it still holds the old one, the skill wheel closes and keeps the loaded wheel until the next arrives.
    for (const auto& follower : m_sessionFollowers) {
        // An entry whose controller is null is skipped and stays in the list. No controller may be
        // registered from inside one of these calls, as that would add to the list the loop is
        // walking.
        if (follower.controller)
            follower.setGameSession(session);
    }
}

// Connects the waiting routes to the router in two passes, all publishers first and then the
// consumers by place. Call it once registration is finished; a route added later stays unconnected
// until another call.
void TWindowControllerSet::joinBus(quarn::game::TGameActionRouter& router)
{
    for (const TBusRoute& route : m_busRoutes)
        if (route.controller && route.connectPublisher)
            route.connectPublisher(router, route.controller);
    // Consumers of one place, the same class, hear in the order they were made.
    std::vector<const TBusRoute*> consumers;
    // Collects pointers into m_busRoutes, which holds as long as no route is added or removed
    // before the last consumer is connected.
    for (const TBusRoute& route : m_busRoutes)
        if (route.controller && route.connectConsumer)
            consumers.push_back(&route);
    // Containers, widgets and panels registered in that order have the places 11, 9 and 10 and
    // come out as widgets, panels, containers. The sort has to be stable, because plain std::sort
    // may swap two consumers of equal place.
    std::stable_sort(consumers.begin(), consumers.end(),
        [](const TBusRoute* left, const TBusRoute* right) { return left->consumerPlace < right->consumerPlace; });
    for (const TBusRoute* consumer : consumers) {
        // The order of these calls is the point of the sorting: consumers are connected from the
        // lowest place to the highest.
        consumer->connectConsumer(router, consumer->controller);
        // Records the consumers in the same order in which they were connected.
        m_gameActionConsumers.push_back(consumer->controller);
    }
    // Only now, as the sorted pointers lead into this list. Emptying it also keeps a second call
    // from connecting the same controllers twice.
    m_busRoutes.clear();
}

} // namespace quarn::client
