#pragma once
// What the sidebar's widgets manager is given, one row per kind, each by the feature the widget belongs to: the
// movable widgets it opens when the player toggles them or a stored layout brings them back (the controller, its
// QML document, how it is made and what the manager does with it besides placing it), the widgets that the server
// opens and closes, and the container windows it saves and restores with the layout. A kind whose controller is not
// part of the program has no maker; toggling it does nothing.

#include "config/OptionFileEnumerations.h"
#include "shared/Durations.h"

#include <QMetaObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QObject;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
class TSpellInfoStorage;
} // namespace quarn::game
namespace quarn::input {
class IGameAction;
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace quarn::input

namespace quarn::gamewindow {

class TSidebarWidgetControllerBase;

// What the makers choose from: the services the game client hands the manager, passed on unchanged.
struct TSidebarWidgetInputs {
    QQuickItem* gameWindowQuickItem = nullptr;
    QQmlEngine* engine = nullptr;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper;
    std::shared_ptr<input::TEventFilterManager> eventFilterManager;
    // The depot search widget's.
    std::shared_ptr<config::TClientOptions> clientOptions;
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper;
    const game::TSpellInfoStorage* spellInfoStorage = nullptr;
};

struct TSidebarWidgetKind {
    config::EWidgetType kind;
    const char* controllerClass;
    const char* qmlFile;
    // Makes the controller with its item from `qmlFile`; empty while the controller is not built.
    std::function<std::unique_ptr<TSidebarWidgetControllerBase>(
        const TSidebarWidgetInputs& inputs, const QUrl& qmlFile)>
        create;
    // The widget's own game actions reach the router through the manager.
    bool forwardsGameActions = true;
    // Hands the premium time storage to an open widget of the kind; empty for kinds that take none.
    std::function<void(TSidebarWidgetControllerBase& widget, const std::shared_ptr<game::TPremiumTimeStorage>& storage)>
        takePremiumTimeStorage;
    // For premium accounts only: without premium a toggle says so in the status line, and losing it closes the widget.
    bool premiumOnly = false;
    // Opens only on a world that holds a tournament.
    bool tournamentWorldsOnly = false;
    // Hears every game action that the manager hears; empty for kinds that answer only their own buttons.
    std::function<void(TSidebarWidgetControllerBase& widget, const std::shared_ptr<input::IGameAction>& action)>
        handleGameAction {};
    // Advances with the frames (counts down, ends highlights); empty for kinds that keep no time.
    std::function<void(TSidebarWidgetControllerBase& widget, ::shared::TMilliseconds now)> advance {};
    // Told which other kinds are open: each open one when the widget opens, then each that opens or closes.
    std::function<void(TSidebarWidgetControllerBase& widget, config::EWidgetType other, bool open)>
        followOpenWidgets {};
    // What the session's server reports only while the widget is shown: asked for (true) when it opens and let go
    // (false) when the player closes it.
    std::function<void(game::IGameSession& session, bool shown)> whileShown {};
};

using TSidebarWidgetKinds = std::vector<TSidebarWidgetKind>;

// A widget that a server message opens and another one closes: no part of the layout, never toggled by the player,
// and placed in the first column with room.
struct TServerOpenedWidgetKind {
    const char* controllerClass;
    // Connects the session's open and close requests to `open` and `close`, with `context` as their receiver; the
    // connections end with the session.
    std::function<std::vector<QMetaObject::Connection>(
        const game::IGameSession& session, QObject* context, std::function<void()> open, std::function<void()> close)>
        follow;
    std::function<std::unique_ptr<TSidebarWidgetControllerBase>(const TSidebarWidgetInputs& inputs)> create;
    // An open request while the widget is open makes a new one in its place (each own offer starts a new trade);
    // otherwise the open widget stays and follows its storage.
    bool replacesOpenWidget = false;
};

using TServerOpenedWidgetKinds = std::vector<TServerOpenedWidgetKind>;

// The container windows as the layout sees them: their own controller opens and places them; the manager takes them
// out of their columns and back when it restores a layout, and saves where they stand. Empty without container
// windows: then a layout is restored but never saved, since a save would drop the windows.
struct TLayoutContainerWindows {
    // Each open window with its container id.
    std::function<std::vector<std::pair<int, TSidebarWidgetControllerBase*>>()> windows;
    std::function<void(bool enabled)> setAutomaticPlacementEnabled;
    // Places the window in the first column with room.
    std::function<void(int containerId)> queueForDisplay;

    explicit operator bool() const { return bool(windows); }
};

} // namespace quarn::gamewindow
