#pragma once
// What the sidebar's panels manager is given besides its own panels, each by the feature the panel belongs to: the
// fixed panels with a place in the stored order (their order number, controller, QML document, how each is made and
// what it takes of the session, the game actions and the client's storages), and the buttons of the button bar
// that open a feature's dialog.

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace quarn::input
namespace quarn::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace quarn::minimap

namespace quarn::gamewindow {

class TSidebarPanelControllerBase;

// Hands a game action on to the router, through the panels manager.
using TPublishGameAction = std::function<void(const std::shared_ptr<input::IGameAction>& action)>;

// What the panel makers choose from; a maker connects the panel's published actions to `publish`, with `context`
// (the manager) as the receiver.
struct TSidebarPanelInputs {
    std::shared_ptr<config::TClientOptions> clientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper;
    QObject* context = nullptr;
    TPublishGameAction publish;
};

// The client's storages of the explored map, for the panel that shows it; the static data storage may be null.
struct TSidebarMinimapStorages {
    std::shared_ptr<minimap::TMinimapTileStorage> tiles;
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData;
};

// A panel with a place in the stored order, besides the sidebar's own button bar: its maker is empty while the
// controller is not built, and what it takes is empty where it takes nothing.
struct TSidebarPanelKind {
    int orderNumber;
    const char* controllerClass;
    const char* qmlFile;
    std::function<std::unique_ptr<TSidebarPanelControllerBase>(const TSidebarPanelInputs& inputs)> create;
    std::function<void(TSidebarPanelControllerBase& panel, const std::shared_ptr<game::IGameSession>& session)>
        setGameSession;
    std::function<void(TSidebarPanelControllerBase& panel, const std::shared_ptr<input::IGameAction>& action)>
        handleGameAction;
    std::function<void(TSidebarPanelControllerBase& panel, const TSidebarMinimapStorages& storages)>
        takeMinimapStorages {};
};

using TSidebarPanelKinds = std::vector<TSidebarPanelKind>;

// A button of the button bar that a feature makes and drives; QML finds it as the bar's property
// "<name>ButtonController".
struct TButtonBarButtonKind {
    const char* name;
    // Makes the button, whose published game actions go to `publish`.
    std::function<std::unique_ptr<QObject>(const TPublishGameAction& publish)> create;
    std::function<void(QObject& button, const std::shared_ptr<game::IGameSession>& session)> setGameSession;
};

using TButtonBarButtonKinds = std::vector<TButtonBarButtonKind>;

// The row of a button of class `TButton`, made without arguments, with its `publishGameAction` signal and the
// member that takes the session.
template <typename TButton, typename TSession>
TButtonBarButtonKind buttonBarButtonKind(const char* name, void (TButton::*takeSession)(TSession))
{
    return { name,
        [](const TPublishGameAction& publish) -> std::unique_ptr<QObject> {
            auto button = std::make_unique<TButton>();
            QObject::connect(button.get(), &TButton::publishGameAction, button.get(), publish);
            return button;
        },
        [takeSession](QObject& button, const std::shared_ptr<game::IGameSession>& session) {
            (static_cast<TButton&>(button).*takeSession)(session);
        } };
}

} // namespace quarn::gamewindow
