#pragma once
// The vocabulary of hotkey and action-button actions: every valid action name
// with the game action it stands for (its class, type code and parameters), the
// action-button trigger names, and small helpers around action names. The input
// module makes the game action objects from these entries.

#include "config/TQuarnHotkeyActionSetting.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace quarn::config {

struct THotkeyActionCatalogueEntry {
    QString name;
    // The game action's class; empty for the movement names, which the movement input handles
    // instead of a published game action.
    QString gameAction;
    // The action's game-action type code; 0 when there is no game action.
    int type = 0;
    // The values the game action is constructed with, in order.
    std::vector<int> parameters;
    // For chat channel actions: the class of the channel identifier.
    QString channelIdentifier;
};

// The game-action type code of an action-button trigger; its parameters are bar and button.
constexpr int actionButtonTriggeredActionType = 234;

// Ordered by name, case-sensitive; built before main and never changed.
const std::map<QString, THotkeyActionCatalogueEntry>& hotkeyActionCatalogue();
// The entry of a name; none for a name the catalogue does not know.
std::optional<THotkeyActionCatalogueEntry> findHotkeyAction(const QString& name);
bool isHotkeyActionName(const QString& name);

// The translation id of an action's label on the hotkeys page: "label_gameactionidentifier_" and the name.
// Action-button triggers are described by their bar and button instead.
QByteArray hotkeyActionLabelId(const QString& name);
// "TriggerActionButton_%1.%2", bar and button in decimal.
QString makeTriggerActionButtonActionName(uint8_t bar, int button);
// Movement bindings are treated apart by the hotkeys page and the action bars.
bool isMovementActionSetting(const TQuarnHotkeyActionSetting& setting);
// Shows "Backtab" as "Tab", so that Shift+Backtab reads Shift+Tab.
QString keySequenceDisplayText(const QString& text);

} // namespace quarn::config
