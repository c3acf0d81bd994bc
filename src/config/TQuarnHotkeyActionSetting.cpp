/*
 * Changes, describes, writes and compares the setting behind a hotkey or action button. Several
 * kinds of content can be filled at once, so displayText and toJson each pick one by a fixed order
 * of tests. The object setters all go through setObject, which resets what belonged to the
 * previous object.
 */
#include "config/TQuarnHotkeyActionSetting.h"

#include "config/ClientOptionsKeys.h"
#include "config/HotkeyActionCatalogue.h"

#include <QCoreApplication>

#include <tuple>

namespace quarn::config {

namespace {

// Three bars share each side: bar 5 gives the word for left, while 0 or 10 gives an empty string.
QString actionBarPositionWord(uint8_t bar)
{
    if (bar >= 1 && bar <= 3)
        return qtTrId("bottom");
    if (bar >= 4 && bar <= 6)
        return qtTrId("left");
    if (bar >= 7 && bar <= 9)
        return qtTrId("right");
    return QString();
}

QString useObjectText(EHotkeyUseType useType)
{
    switch (useType) {
    case EHotkeyUseType::Use:
        return qtTrId("hotkey_use_object");
    case EHotkeyUseType::UseOnYourself:
        return qtTrId("hotkey_use_object_on_yourself");
    case EHotkeyUseType::UseOnTarget:
        return qtTrId("hotkey_use_object_on_target");
    case EHotkeyUseType::SelectUseTarget:
        return qtTrId("hotkey_use_object_with_crosshair");
    case EHotkeyUseType::Equip:
        return qtTrId("hotkey_equip_object");
    }
    return QStringLiteral("invalid use object type");
}

} // namespace

void TQuarnHotkeyActionSetting::setObject(uint16_t type)
{
    objectType = type;
    hasLiquidType = false;
    liquidType = 0;
    hasUpgradeTier = false;
    upgradeTier = 0;
    // Type 0 removes the object but keeps a chat text.
    if (type != 0)
        chatText.clear();
}

void TQuarnHotkeyActionSetting::setObjectWithLiquidType(uint16_t type, uint8_t liquid)
{
    // Has to run first, because it clears the liquid fields that are set next.
    setObject(type);
    hasLiquidType = true;
    liquidType = liquid;
}

void TQuarnHotkeyActionSetting::setObjectWithUpgradeTier(uint16_t type, uint8_t tier)
{
    setObject(type);
    hasUpgradeTier = true;
    upgradeTier = tier;
}

QString TQuarnHotkeyActionSetting::displayText() const
{
    if (!chatText.isEmpty())
        return chatText;
    // The object is tested before the action name here, unlike in toJson.
    if (objectType != 0)
        return useObjectText(useType);
    // A passive ability without an action name gives an empty text, not the text for an empty
    // hotkey.
    if (action.isEmpty())
        return passiveAbility == 0 ? qtTrId("hotkey_empty") : QString();
    if (const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(action);
        entry && entry->type == actionButtonTriggeredActionType) {
        // For bar 5 and button 3 the identifier receives 5 and 03, after the word for left and the
        // action bar's name. The three texts are filled in by one call, so a percent sign inside
        // one is not taken for a placeholder.
        return QStringLiteral("%1 %2: %3")
            .arg(actionBarPositionWord(uint8_t(entry->parameters.at(0))), qtTrId("actionbar"),
                qtTrId("actionbar_button_identifier")
                    .arg(entry->parameters.at(0), 0)
                    .arg(entry->parameters.at(1), 2, 10, QLatin1Char('0')));
    }
    const QByteArray labelId = hotkeyActionLabelId(action);
    const QString label = qtTrId(labelId.constData());
    // qtTrId returns the id itself when there is no translation, and then the action name is
    // shown.
    return label == QString::fromUtf8(labelId) ? action : label;
}

QJsonObject TQuarnHotkeyActionSetting::toJson() const
{
    QJsonObject object;
    if (!chatText.isEmpty()) {
        object[keys::chatText] = chatText;
        object[keys::sendAutomatically] = sendAutomatically;
    } else if (!action.isEmpty()) {
        object[keys::action] = action;
    } else if (objectType != 0) {
        object[keys::useObject] = objectType;
        object[keys::useType] = hotkeyUseTypeNames.text(useType);
        // At most one of the two is written; the liquid type goes first.
        if (hasLiquidType)
            object[keys::liquidType] = liquidType;
        else if (hasUpgradeTier)
            object[keys::upgradeTier] = upgradeTier;
        if (useType == EHotkeyUseType::Equip)
            object[keys::useEquipSmartMode] = useEquipSmartMode;
    } else if (passiveAbility != 0) {
        object[keys::passiveAbility] = passiveAbility;
    }
    return object;
}

bool TQuarnHotkeyActionSetting::operator==(const TQuarnHotkeyActionSetting& other) const
{
    // Every field counts, even one without effect at the moment, such as sendAutomatically without
    // a chat text. The tuple holds references, so the setting is taken by reference and not as a
    // copy.
    const auto fields = [](const TQuarnHotkeyActionSetting& setting) {
        return std::tie(setting.chatText, setting.sendAutomatically, setting.action, setting.useType,
            setting.objectType, setting.hasLiquidType, setting.liquidType, setting.hasUpgradeTier, setting.upgradeTier,
            setting.useEquipSmartMode, setting.passiveAbility);
    };
    return fields(*this) == fields(other);
}

} // namespace quarn::config
