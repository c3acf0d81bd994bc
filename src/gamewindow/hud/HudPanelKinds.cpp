/*
 * Builds the table of the two fixed HUD panels, each row giving a number, a controller name, a QML
 * file and callbacks that make the controller, hand it a session and pass it an action. The
 * callbacks get the panel as its base type and cast it down unchecked, so a row's later callbacks
 * must only receive a panel made by that row's first one.
 */
#include "gamewindow/hud/HudPanelKinds.h"

#include "gamewindow/hud/THitpointManabarController.h"
#include "gamewindow/hud/TPlayerInventoryAndStatusController.h"

namespace quarn::gamewindow {

TSidebarPanelKinds hudPanelKinds()
{
    return {
        { 1, "TPlayerInventoryAndStatusController", "qrc:/qml/inventory.qml",
            [](const TSidebarPanelInputs& inputs) -> std::unique_ptr<TSidebarPanelControllerBase> {
                auto panel
                    = std::make_unique<TPlayerInventoryAndStatusController>(inputs.clientOptions, inputs.mouseMapper);
                // With inputs.context as the receiver, Qt drops this connection when either the
                // panel or the context is destroyed.
                QObject::connect(panel.get(), &TPlayerInventoryAndStatusController::publishGameAction, inputs.context,
                    inputs.publish);
                return panel;
            },
            [](TSidebarPanelControllerBase& panel, const std::shared_ptr<game::IGameSession>& session) {
                static_cast<TPlayerInventoryAndStatusController&>(panel).setGameSession(session);
            },
            [](TSidebarPanelControllerBase& panel, const std::shared_ptr<input::IGameAction>& action) {
                static_cast<TPlayerInventoryAndStatusController&>(panel).handleGameAction(action);
            } },
        { 2, "THitpointManabarController", "qrc:/qml/HitpointsManaPanel.qml",
            [](const TSidebarPanelInputs& inputs) -> std::unique_ptr<TSidebarPanelControllerBase> {
                return std::make_unique<THitpointManabarController>(inputs.clientOptions);
            },
            [](TSidebarPanelControllerBase& panel, const std::shared_ptr<game::IGameSession>& session) {
                static_cast<THitpointManabarController&>(panel).setGameSession(session);
            },
            {} },
    };
}

} // namespace quarn::gamewindow
