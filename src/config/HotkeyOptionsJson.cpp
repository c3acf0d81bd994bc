#include "config/HotkeyOptionsJson.h"

#include <QJsonArray>

#include <climits>
#include <stdexcept>

namespace quarn::config {

namespace {

const QString chatTextKey = QStringLiteral("chatText");
const QString sendAutomaticallyKey = QStringLiteral("sendAutomatically");
const QString actionKey = QStringLiteral("action");
const QString useObjectKey = QStringLiteral("useObject");
const QString useTypeKey = QStringLiteral("useType");
const QString liquidTypeKey = QStringLiteral("liquidType");
const QString upgradeTierKey = QStringLiteral("upgradeTier");
const QString useEquipSmartModeKey = QStringLiteral("useEquipSmartMode");
const QString passiveAbilityKey = QStringLiteral("passiveAbility");
const QString keySequenceKey = QStringLiteral("keysequence");
const QString actionSettingKey = QStringLiteral("actionsetting");
const QString actionBarKey = QStringLiteral("actionBar");
const QString actionButtonKey = QStringLiteral("actionButton");
const QString mappingsKey = QStringLiteral("mappings");
const QString actionBarOptionsKey = QStringLiteral("actionBarOptions");
const QString hotkeySetsKey = QStringLiteral("hotkeySets");
const QString currentHotkeySetNameKey = QStringLiteral("currentHotkeySetName");
const QString autoSwitchHotkeyPresetKey = QStringLiteral("autoSwitchHotkeyPreset");
const QString showStaticHotkeysFirstKey = QStringLiteral("showStaticHotkeysFirst");
const std::pair<EHotkeyChatMode, QString> bindingListKeys[]
    = { { HOTKEY_CHAT_MODE_OFF, QStringLiteral("chatOff") }, { HOTKEY_CHAT_MODE_ON, QStringLiteral("chatOn") } };
constexpr int maximumChatTextLength = 255;

bool readBool(const QJsonObject& object, const QString& key, bool defaultValue)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : defaultValue;
}

// A whole 32-bit number, else 0; a missing or non-number member gives `defaultValue`.
int readInt(const QJsonObject& object, const QString& key, int defaultValue)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toInt(0) : defaultValue;
}

QJsonArray writeBindings(const THotkeyBindingList& bindings)
{
    QJsonArray array;
    for (const auto& [keySequence, setting] : bindings)
        if (!setting.isEmpty())
            array.append(QJsonObject { { keySequenceKey, keySequence.toString(QKeySequence::PortableText) },
                { actionSettingKey, writeActionSetting(setting) } });
    return array;
}

void readBindings(const QJsonValue& bindings, EHotkeyChatMode chatMode, THotkeySet& set)
{
    set.bindingLists[chatMode];
    for (const QJsonValue& element : bindings.toArray()) {
        const QJsonObject binding = element.toObject();
        const QJsonValue keySequenceText = binding.value(keySequenceKey);
        const QJsonValue setting = binding.value(actionSettingKey);
        if (!keySequenceText.isString() || !setting.isObject())
            continue;
        const QKeySequence keySequence = QKeySequence::fromString(keySequenceText.toString(), QKeySequence::PortableText);
        try {
            set.addBinding(chatMode, keySequence, readActionSetting(setting.toObject()));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                keySequence.toString(QKeySequence::PortableText).toStdString() + ": " + error.what());
        }
    }
}

void readMappings(const QJsonValue& actionBarOptions, THotkeySet& set)
{
    if (!actionBarOptions.isObject())
        return;
    for (const QJsonValue& element : actionBarOptions.toObject().value(mappingsKey).toArray()) {
        const QJsonObject mapping = element.toObject();
        const QJsonValue bar = mapping.value(actionBarKey);
        const QJsonValue button = mapping.value(actionButtonKey);
        const QJsonValue setting = mapping.value(actionSettingKey);
        if (!bar.isDouble() || !button.isDouble() || !setting.isObject())
            continue;
        const auto barId = static_cast<uint8_t>(static_cast<int64_t>(bar.toDouble()));
        const auto buttonIndex = static_cast<uint8_t>(static_cast<int64_t>(button.toDouble()));
        try {
            set.actionBarOptions.mappings[{ barId, buttonIndex }] = readActionSetting(setting.toObject());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                QStringLiteral("actionbar %1 button %2: ").arg(barId).arg(buttonIndex).toStdString() + error.what());
        }
    }
}

} // namespace

THotkeyActionSetting readActionSetting(const QJsonObject& object)
{
    THotkeyActionSetting setting;
    if (object.contains(chatTextKey)) {
        setting.chatText = object.value(chatTextKey).toString();
        if (setting.chatText.size() > maximumChatTextLength)
            throw std::runtime_error("Hotkey chat text is too long.");
        setting.sendAutomatically = readBool(object, sendAutomaticallyKey, false);
    } else if (object.contains(actionKey)) {
        setting.action = object.value(actionKey).toString();
    } else if (object.contains(useObjectKey)) {
        setting.objectTypeId = static_cast<uint16_t>(qBound(0, readInt(object, useObjectKey, 0), INT_MAX));
        if (const auto type = hotkeyUseObjectTypeNames.value(object.value(useTypeKey).toString()))
            setting.useObjectType = *type;
        if (object.value(liquidTypeKey).isDouble()) {
            setting.hasLiquidType = true;
            setting.liquidType = static_cast<uint8_t>(readInt(object, liquidTypeKey, 0));
        } else if (object.value(upgradeTierKey).isDouble()) {
            setting.hasUpgradeTier = true;
            setting.upgradeTier = static_cast<uint8_t>(readInt(object, upgradeTierKey, 0));
        }
        if (setting.useObjectType == EHotkeyUseObjectType::Equip)
            setting.smartMode = readBool(object, useEquipSmartModeKey, false);
    } else if (object.contains(passiveAbilityKey)) {
        setting.passiveAbility = static_cast<uint8_t>(readInt(object, passiveAbilityKey, 0));
    }
    return setting;
}

QJsonObject writeActionSetting(const THotkeyActionSetting& setting)
{
    QJsonObject object;
    if (!setting.chatText.isEmpty()) {
        object[chatTextKey] = setting.chatText;
        object[sendAutomaticallyKey] = setting.sendAutomatically;
    } else if (!setting.action.isEmpty()) {
        object[actionKey] = setting.action;
    } else if (setting.objectTypeId != 0) {
        object[useObjectKey] = setting.objectTypeId;
        object[useTypeKey] = hotkeyUseObjectTypeNames.text(setting.useObjectType);
        if (setting.hasLiquidType)
            object[liquidTypeKey] = setting.liquidType;
        else if (setting.hasUpgradeTier)
            object[upgradeTierKey] = setting.upgradeTier;
        if (setting.useObjectType == EHotkeyUseObjectType::Equip)
            object[useEquipSmartModeKey] = setting.smartMode;
    } else if (setting.passiveAbility != 0) {
        object[passiveAbilityKey] = setting.passiveAbility;
    }
    return object;
}

THotkeyOptions readHotkeyOptions(const QJsonObject& object)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = readBool(object, autoSwitchHotkeyPresetKey, false);
    options.showStaticHotkeysFirst = readBool(object, showStaticHotkeysFirstKey, true);
    const QJsonObject sets = object.value(hotkeySetsKey).toObject();
    for (auto member = sets.begin(); member != sets.end(); ++member) {
        const QJsonObject setObject = member.value().toObject();
        THotkeySet set;
        for (const auto& [chatMode, key] : bindingListKeys)
            readBindings(setObject.value(key), chatMode, set);
        readMappings(setObject.value(actionBarOptionsKey), set);
        options.hotkeySets[member.key()] = set;
    }
    const QString current = object.value(currentHotkeySetNameKey).toString();
    if (options.hotkeySets.count(current))
        options.currentHotkeySetName = current;
    else if (!options.hotkeySets.empty())
        options.currentHotkeySetName = options.hotkeySets.begin()->first;
    return options;
}

QJsonObject writeHotkeyOptions(const THotkeyOptions& options)
{
    QJsonObject sets;
    for (const auto& [name, set] : options.hotkeySets) {
        QJsonObject setObject;
        for (const auto& [chatMode, key] : bindingListKeys) {
            const auto list = set.bindingLists.find(chatMode);
            setObject[key] = list == set.bindingLists.end() ? QJsonArray() : writeBindings(list->second);
        }
        QJsonArray mappings;
        for (const auto& [button, setting] : set.actionBarOptions.mappings)
            if (!setting.isEmpty())
                mappings.append(QJsonObject { { actionBarKey, button.first }, { actionButtonKey, button.second },
                    { actionSettingKey, writeActionSetting(setting) } });
        setObject[actionBarOptionsKey] = QJsonObject { { mappingsKey, mappings } };
        sets[name] = setObject;
    }
    return QJsonObject { { autoSwitchHotkeyPresetKey, options.autoSwitchHotkeyPreset },
        { showStaticHotkeysFirstKey, options.showStaticHotkeysFirst },
        { currentHotkeySetNameKey, options.currentHotkeySetName }, { hotkeySetsKey, sets } };
}

} // namespace quarn::config
