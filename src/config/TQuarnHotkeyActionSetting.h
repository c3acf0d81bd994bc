#pragma once
// One hotkey or action-button assignment: a chat text, a static action, an
// object to use, or a passive ability.

#include "config/OptionFileEnumerations.h"

#include <QString>

#include <cstdint>

namespace quarn::config {

struct THotkeyActionSetting {
    QString chatText;
    bool sendAutomatically = false;
    // A static action of the hotkey action catalogue; empty for custom settings.
    QString action;
    EHotkeyUseObjectType useObjectType = EHotkeyUseObjectType::Use;
    // 0 for none.
    uint16_t objectTypeId = 0;
    bool hasLiquidType = false;
    uint8_t liquidType = 0;
    bool hasUpgradeTier = false;
    uint8_t upgradeTier = 0;
    bool smartMode = false;
    // 0 for none.
    uint8_t passiveAbility = 0;

    bool isEmpty() const { return chatText.isEmpty() && action.isEmpty() && objectTypeId == 0 && passiveAbility == 0; }
    bool operator==(const THotkeyActionSetting& other) const;
    bool operator!=(const THotkeyActionSetting& other) const { return !(*this == other); }
};

} // namespace quarn::config
