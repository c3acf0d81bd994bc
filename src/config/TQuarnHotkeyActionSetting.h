#pragma once
// What one hotkey or action-bar button does: put or send a chat text, run a
// static action of the hotkey action catalogue, use an object, or use a passive ability.

#include "config/OptionFileEnumerations.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

namespace quarn::config {

struct TQuarnHotkeyActionSetting {
    QString chatText;
    bool sendAutomatically = false;
    // A name of the hotkey action catalogue; empty for none.
    QString action;
    EHotkeyUseType useType = EHotkeyUseType::Use;
    // Appearance type id of the object to use; 0 for none.
    uint16_t objectType = 0;
    bool hasLiquidType = false;
    uint8_t liquidType = 0;
    bool hasUpgradeTier = false;
    uint8_t upgradeTier = 0;
    bool useEquipSmartMode = false;
    // 0 for none.
    uint8_t passiveAbility = 0;

    // Sets the object alone; an object replaces a chat text.
    void setObject(uint16_t type);
    void setObjectWithLiquidType(uint16_t type, uint8_t liquid);
    void setObjectWithUpgradeTier(uint16_t type, uint8_t tier);
    // The liquid type and upgrade tier count only while an object is set.
    bool hasObjectWithLiquidType() const { return objectType != 0 && hasLiquidType; }
    bool hasObjectWithUpgradeTier() const { return objectType != 0 && hasUpgradeTier; }

    // Empty settings are left out when hotkeys are written.
    bool isEmpty() const { return chatText.isEmpty() && action.isEmpty() && objectType == 0 && passiveAbility == 0; }
    // The translated text that describes the setting. An action name the catalogue does not
    // know (a hand-edited file) is shown as its label or as the name itself.
    QString displayText() const;
    // A chat text wins over an action name, an action name over an object.
    QJsonObject toJson() const;

    bool operator==(const TQuarnHotkeyActionSetting& other) const;
    bool operator!=(const TQuarnHotkeyActionSetting& other) const { return !(*this == other); }
};

} // namespace quarn::config
