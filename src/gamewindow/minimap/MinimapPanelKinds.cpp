#include "gamewindow/minimap/MinimapPanelKinds.h"

#include "gamewindow/minimap/TMinimapController.h"

namespace quarn::gamewindow {

TSidebarPanelKinds minimapPanelKinds()
{
    TSidebarPanelKind minimap { 0, "TMinimapController", TMinimapController::panelUrl,
        [](const TSidebarPanelInputs& inputs) -> std::unique_ptr<TSidebarPanelControllerBase> {
            auto panel = std::make_unique<TMinimapController>(inputs.mouseMapper);
            QObject::connect(panel.get(), &TMinimapController::publishGameAction, inputs.context, inputs.publish);
            return panel;
        },
        [](TSidebarPanelControllerBase& panel, const std::shared_ptr<game::IGameSession>& session) {
            static_cast<TMinimapController&>(panel).setGameSession(session);
        },
        [](TSidebarPanelControllerBase& panel, const std::shared_ptr<input::IGameAction>& action) {
            static_cast<TMinimapController&>(panel).handleGameAction(action);
        } };
    minimap.takeMinimapStorages = [](TSidebarPanelControllerBase& panel, const TSidebarMinimapStorages& storages) {
        static_cast<TMinimapController&>(panel).setMinimapStorages(
            storages.tiles, storages.markers, storages.staticData);
    };
    return { minimap };
}

} // namespace quarn::gamewindow
