#include "config/THotkeyActionSetting.h"

#include <tuple>

namespace quarn::config {

bool THotkeyActionSetting::operator==(const THotkeyActionSetting& other) const
{
    const auto fields = [](const THotkeyActionSetting& setting) {
        return std::tie(setting.chatText, setting.sendAutomatically, setting.action, setting.useObjectType,
            setting.objectTypeId, setting.hasLiquidType, setting.liquidType, setting.hasUpgradeTier,
            setting.upgradeTier, setting.smartMode, setting.passiveAbility);
    };
    return fields(*this) == fields(other);
}

} // namespace quarn::config
