#pragma once
// The kinds of movable sidebar widget that the widgets manager opens itself, one row each: the controller and
// its QML document, how it is made, and what the manager does with it besides placing it. A kind whose
// controller is not part of the program has no maker; toggling it does nothing.

#include "config/OptionFileEnumerations.h"

#include <functional>
#include <memory>
#include <vector>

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
class TPremiumTimeStorage;
class TSpellInfoStorage;
} // namespace quarn::game
namespace quarn::input {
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
};

using TSidebarWidgetKinds = std::vector<TSidebarWidgetKind>;

// Every kind the manager opens itself (all but battle lists, the party list and containers), in kind order.
const TSidebarWidgetKinds& sidebarWidgetKinds();

} // namespace quarn::gamewindow
