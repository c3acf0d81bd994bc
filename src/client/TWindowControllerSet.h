#pragma once
// The controllers, dialogs and managers of the game window: made in one fixed order (the start screen's, then the
// game screen's), owned in one container and found by their class; each registered controller follows the client's
// game session and joins the client's bus of game actions.

#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class QObject;
class QQuickItem;

namespace quarn::game {
class IGameSession;
class TGameActionRouter;
} // namespace quarn::game
namespace quarn::authentication {
class TAuthenticationProcessController;
class TLoginRequestUploader;
} // namespace quarn::authentication
namespace quarn::config {
class TClientOptionsModeSwitcher;
} // namespace quarn::config
namespace quarn::gamewindow {
class TBlessingsDialogController;
class TBugReportDialogController;
class TCalendarDialogController;
class TCharacterSelectionController;
class TCharacterTradeDialogController;
class TChatController;
class TConfigureBossPodiumDialogController;
class TConfirmMoveObjectToStashDialogController;
class TContainerStorageController;
class TContextMenuController;
class TCooldownBarController;
class TCrashReportDialogController;
class TCyclopediaDialogController;
class TDailyRemainingTournamentPlaytimeIndicatorController;
class TDeathDialogController;
class TEditMinimapMarkerDialogController;
class TEditTextController;
class TExaltationForgeDialogController;
class TExivaOptionsDialogController;
class TFPSLatencyIndicatorController;
class TGameSessionDisconnectReactionController;
class TGameWindowController;
class THighscoresDialogController;
class THirelingNameChangeController;
class TImbuingDialogController;
class TInspectObjectDialogController;
class TInspectPlayerDialogController;
class TLenshelpManager;
class TLinkCopyWarningDialogController;
class TManageLootContainerDialogController;
class TMapWindowController;
class TNewsDialogController;
class TOptionsMenuDialogController;
class TOutfitMemorialDialogController;
class TPreyDialogController;
class TQuestLogController;
class TReportViolationController;
class TRewardWallDialogController;
class TSelectObjectAmountDialogController;
class TSelectOutfitDialogController;
class TServerModalDialogController;
class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
class TSkillWheelDialogController;
class TSocialDialogController;
class TStartScreenController;
class TStashDialogController;
class TStatusBarController;
class TStoreAndResourceBalanceHelperController;
class TStoreDialogController;
class TTournamentDialogController;
class TTournamentTicketConfigurationDialogController;
class TTutorialHintDialogController;
class TTutorialOverlayController;
class TWhiteBlacklistDialogController;
} // namespace quarn::gamewindow
namespace quarn::market {
class TMarketController;
} // namespace quarn::market
namespace quarn::news {
class TEventsStorage;
class TEventsUploader;
} // namespace quarn::news
namespace quarn::screenshot {
class TScreenshotManager;
} // namespace quarn::screenshot
namespace quarn::store {
class TDynamicallyLoadedImageManager;
} // namespace quarn::store

namespace quarn::client {

class TGameClient;

// A list of classes, to ask whether one is among them.
template <typename... TClasses> struct TClassList {
    static constexpr std::size_t size = sizeof...(TClasses);
    template <typename T> static constexpr bool has = (std::is_same_v<T, TClasses> || ...);
};

// The classes of the objects that the set keeps, one per row of the window's making and in that order: only these
// are found by class, each is kept once, and a new row's class joins the list (keep() does not compile without).
using TKeptClasses = TClassList<quarn::gamewindow::TGameWindowController, quarn::gamewindow::TStatusBarController,
    quarn::gamewindow::TStartScreenController, quarn::gamewindow::TContextMenuController,
    quarn::gamewindow::TCharacterSelectionController, quarn::authentication::TLoginRequestUploader,
    quarn::authentication::TAuthenticationProcessController,
    quarn::gamewindow::TGameSessionDisconnectReactionController, quarn::gamewindow::TLenshelpManager,
    quarn::gamewindow::TMapWindowController, quarn::gamewindow::TChatController, quarn::gamewindow::TSidebarManager,
    quarn::gamewindow::TWhiteBlacklistDialogController, quarn::config::TClientOptionsModeSwitcher,
    quarn::screenshot::TScreenshotManager, quarn::gamewindow::TSidebarPanelsManager,
    quarn::gamewindow::TContainerStorageController, quarn::gamewindow::TSidebarWidgetsManager,
    quarn::news::TEventsStorage, quarn::news::TEventsUploader, quarn::gamewindow::TNewsDialogController,
    quarn::gamewindow::TCalendarDialogController, quarn::gamewindow::TSelectOutfitDialogController,
    quarn::gamewindow::TOutfitMemorialDialogController, quarn::gamewindow::TConfigureBossPodiumDialogController,
    quarn::gamewindow::TInspectObjectDialogController, quarn::gamewindow::TInspectPlayerDialogController,
    quarn::gamewindow::TCharacterTradeDialogController, quarn::gamewindow::TCyclopediaDialogController,
    quarn::gamewindow::TSelectObjectAmountDialogController, quarn::gamewindow::TTutorialOverlayController,
    quarn::gamewindow::TTutorialHintDialogController, quarn::gamewindow::TCooldownBarController,
    quarn::gamewindow::TFPSLatencyIndicatorController, quarn::gamewindow::TLinkCopyWarningDialogController,
    quarn::gamewindow::TDeathDialogController, quarn::gamewindow::TOptionsMenuDialogController,
    quarn::gamewindow::TEditTextController, quarn::gamewindow::TBugReportDialogController,
    quarn::gamewindow::TEditMinimapMarkerDialogController, quarn::gamewindow::TReportViolationController,
    quarn::gamewindow::THirelingNameChangeController, quarn::gamewindow::TServerModalDialogController,
    quarn::gamewindow::TCrashReportDialogController, quarn::gamewindow::TConfirmMoveObjectToStashDialogController,
    quarn::gamewindow::TStashDialogController, quarn::gamewindow::TManageLootContainerDialogController,
    quarn::gamewindow::TStoreAndResourceBalanceHelperController, quarn::store::TDynamicallyLoadedImageManager,
    quarn::gamewindow::TStoreDialogController, quarn::gamewindow::TExaltationForgeDialogController,
    quarn::gamewindow::TQuestLogController, quarn::gamewindow::TRewardWallDialogController,
    quarn::market::TMarketController, quarn::gamewindow::TImbuingDialogController,
    quarn::gamewindow::TExivaOptionsDialogController, quarn::gamewindow::THighscoresDialogController,
    quarn::gamewindow::TBlessingsDialogController, quarn::gamewindow::TSkillWheelDialogController,
    quarn::gamewindow::TPreyDialogController, quarn::gamewindow::TSocialDialogController,
    quarn::gamewindow::TTournamentDialogController, quarn::gamewindow::TTournamentTicketConfigurationDialogController,
    quarn::gamewindow::TDailyRemainingTournamentPlaytimeIndicatorController>;

class TWindowControllerSet {
public:
    // How a registered controller takes part in the client's game-action bus.
    enum class EBus {
        // Through its own `publishGameAction` signal and `handleGameAction` slot, where its class has them.
        Joins,
        // Not through the registration: another object passes its actions on, or it is routed as it is made.
        Apart,
    };
    // A controller that follows the primary session: it got the current one when it was registered and gets each new
    // one (or none) from setGameSession, in the order the controllers were registered.
    struct TSessionFollower {
        QPointer<QObject> controller;
        std::function<void(const std::shared_ptr<quarn::game::IGameSession>&)> setGameSession;
    };

    explicit TWindowControllerSet(TGameClient& client);
    // The objects go in the reverse order of their making: a later one may rely on an earlier one to the end.
    ~TWindowControllerSet();
    TWindowControllerSet(const TWindowControllerSet&) = delete;
    TWindowControllerSet& operator=(const TWindowControllerSet&) = delete;

    // The object of class `T` that the set made; null until it is made. A class without a row does not compile.
    template <typename T> T* controller() const
    {
        static_assert(TKeptClasses::has<T>, "controller<T>(): the window's making has no row for this class.");
        const auto found = m_byClass.find(std::type_index(typeid(T*)));
        return found == m_byClass.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    // The client's own consumers and publishers of game actions among its services, in the order the client made
    // them; at the end of its client-services stage.
    void registerClientServices();
    // The game window's controller; the first object of the window.
    void createGameWindowController();
    // What the start screen and the login need: the context menu, the login flow and the disconnect reaction.
    void createStartScreenControllers(QQuickItem* dialogPlaceholder, QQuickItem* contentItem);
    // Everything else of the game screen, once, after the game screen item exists.
    void createGameScreenControllers(QQuickItem* dialogPlaceholder, QQuickItem* contentItem);

    // The one call around a controller: what it does follows from the controller's class. A `setGameSession` gives
    // the controller the current session and each new one, a `publishGameAction` signal feeds the client's bus and a
    // `handleGameAction` slot hears it at the class's place in the order of consumers (both once joinBus has run).
    template <EBus bus = EBus::Joins, typename TController> TController* registerController(TController* controller);
    template <EBus bus = EBus::Joins, typename TController>
    std::shared_ptr<TController> registerController(std::shared_ptr<TController> controller)
    {
        registerController<bus>(controller.get());
        return controller;
    }

    // Hands `session` (or none) to every follower, in the order they were registered.
    void setGameSession(const std::shared_ptr<quarn::game::IGameSession>& session);
    // Connects the registered publishers to the client's bus, then the consumers in their order.
    void joinBus(quarn::game::TGameActionRouter& router);

    const std::vector<TSessionFollower>& getSessionFollowers() const { return m_sessionFollowers; }
    // Every controller registered, in that order.
    const std::vector<QPointer<QObject>>& getRegisteredControllers() const { return m_registeredControllers; }
    // The client's own consumers of game actions in the order they hear each one, after the base's and the action
    // bar managers'; empty until joinBus has run.
    const std::vector<QPointer<QObject>>& getGameActionConsumers() const { return m_gameActionConsumers; }

private:
    // Makes a `TController` from `arguments`, keeps it and registers it: one row of the window's making.
    template <typename TController, EBus bus = EBus::Joins, typename... TArguments>
    std::shared_ptr<TController> registerController(TArguments&&... arguments)
    {
        return registerController<bus>(keep(std::make_shared<TController>(std::forward<TArguments>(arguments)...)));
    }
    // Keeps an object of the window that takes no part in the registration; one object per class, of a class listed
    // in TKeptClasses.
    template <typename T> std::shared_ptr<T> keep(std::shared_ptr<T> object)
    {
        static_assert(TKeptClasses::has<T>, "keep(): a kept class needs its place in TKeptClasses.");
        if (!m_byClass.emplace(std::type_index(typeid(T*)), object).second)
            throw std::logic_error(std::string("The window keeps a second object of class ") + typeid(T).name() + ".");
        m_owned.push_back(object);
        return object;
    }
    // The kept object of class `T`, shared with the objects made after it that hold it.
    template <typename T> std::shared_ptr<T> shared() const
    {
        static_assert(TKeptClasses::has<T>, "shared<T>(): the window's making has no row for this class.");
        const auto found = m_byClass.find(std::type_index(typeid(T*)));
        return found == m_byClass.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    // The panels and widgets managers of the sidebars, given what they need and following the mode switches.
    void createSidebarManagers(QQuickItem* dialogPlaceholder);

    TGameClient& m_client;
    std::vector<TSessionFollower> m_sessionFollowers;
    std::vector<QPointer<QObject>> m_registeredControllers;
    // What registered controllers wait for to join the bus: each publisher's connection, and each consumer's with
    // its place in the order of consumers.
    struct TBusRoute {
        QPointer<QObject> controller;
        void (*connectPublisher)(quarn::game::TGameActionRouter& router, QObject* controller) = nullptr;
        void (*connectConsumer)(quarn::game::TGameActionRouter& router, QObject* controller) = nullptr;
        std::size_t consumerPlace = 0;
    };
    std::vector<TBusRoute> m_busRoutes;
    std::vector<QPointer<QObject>> m_gameActionConsumers;
    // In the order of their making.
    std::vector<std::shared_ptr<void>> m_owned;
    // By the type of a pointer to the class, so that a lookup needs no more than the class's declaration.
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_byClass;
};

} // namespace quarn::client
