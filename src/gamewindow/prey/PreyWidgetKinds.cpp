/*
 * Builds the one-entry table that ties the PREY widget type to its controller name, its QML file
 * and a factory that creates the controller from the window item and engine.
 */
#include "gamewindow/prey/PreyWidgetKinds.h"

#include "gamewindow/prey/TPreyWidgetController.h"

namespace quarn::gamewindow {

TSidebarWidgetKinds preyWidgetKinds()
{
    using K = config::EWidgetType;
    return {
        { K::PREY, "TPreyWidgetController", "qrc:/qml/preywidget.qml",
            [](const TSidebarWidgetInputs& inputs,
                const QUrl& qmlFile) -> std::unique_ptr<TSidebarWidgetControllerBase> {
                return std::make_unique<TPreyWidgetController>(inputs.gameWindowQuickItem, inputs.engine, qmlFile);
            },
            true, {} },
    };
}

} // namespace quarn::gamewindow
