#include "config/HotkeyOptionsJson.h"
#include "config/ClientOptionsKeys.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>

#include <climits>
#include <stdexcept>

namespace quarn::config {

namespace {

const std::pair<EHotkeyChatMode, QString> bindingListKeys[]
    = { { HOTKEY_CHAT_MODE_OFF, keys::chatOff }, { HOTKEY_CHAT_MODE_ON, keys::chatOn } };
constexpr int maximumChatTextLength = 255;

QJsonArray writeBindings(const THotkeyBindingList& bindings)
{
    QJsonArray array;
    for (const auto& [keySequence, setting] : bindings)
        if (!setting.isEmpty())
            array.append(QJsonObject { { keys::keySequence, keySequence.toString(QKeySequence::PortableText) },
                { keys::actionSetting, writeActionSetting(setting) } });
    return array;
}

void readBindings(const QJsonValue& bindings, EHotkeyChatMode chatMode, THotkeySet& set)
{
    set.bindingLists[chatMode];
    for (const QJsonValue& element : bindings.toArray()) {
        const QJsonObject binding = element.toObject();
        const QJsonValue keySequenceText = binding.value(keys::keySequence);
        const QJsonValue setting = binding.value(keys::actionSetting);
        if (!keySequenceText.isString() || !setting.isObject())
            continue;
        const QKeySequence keySequence
            = QKeySequence::fromString(keySequenceText.toString(), QKeySequence::PortableText);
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
    for (const QJsonValue& element : actionBarOptions.toObject().value(keys::mappings).toArray()) {
        const QJsonObject mapping = element.toObject();
        const QJsonValue bar = mapping.value(keys::actionBar);
        const QJsonValue button = mapping.value(keys::actionButton);
        const QJsonValue setting = mapping.value(keys::actionSetting);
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
    if (object.contains(keys::chatText)) {
        setting.chatText = ::shared::getJsonString(object, keys::chatText);
        if (setting.chatText.size() > maximumChatTextLength)
            throw std::runtime_error("Hotkey chat text is too long.");
        setting.sendAutomatically = ::shared::getJsonBool(object, keys::sendAutomatically, false);
    } else if (object.contains(keys::action)) {
        setting.action = ::shared::getJsonString(object, keys::action);
    } else if (object.contains(keys::useObject)) {
        setting.objectTypeId
            = static_cast<uint16_t>(::shared::getJsonIntClamped(object, keys::useObject, 0, INT_MAX, 0));
        if (const auto type = hotkeyUseObjectTypeNames.value(object.value(keys::useType).toString()))
            setting.useObjectType = *type;
        if (object.value(keys::liquidType).isDouble()) {
            setting.hasLiquidType = true;
            setting.liquidType
                = static_cast<uint8_t>(::shared::getJsonIntClamped(object, keys::liquidType, INT_MIN, INT_MAX, 0));
        } else if (object.value(keys::upgradeTier).isDouble()) {
            setting.hasUpgradeTier = true;
            setting.upgradeTier
                = static_cast<uint8_t>(::shared::getJsonIntClamped(object, keys::upgradeTier, INT_MIN, INT_MAX, 0));
        }
        if (setting.useObjectType == EHotkeyUseObjectType::Equip)
            setting.smartMode = ::shared::getJsonBool(object, keys::useEquipSmartMode, false);
    } else if (object.contains(keys::passiveAbility)) {
        setting.passiveAbility
            = static_cast<uint8_t>(::shared::getJsonIntClamped(object, keys::passiveAbility, INT_MIN, INT_MAX, 0));
    }
    return setting;
}

QJsonObject writeActionSetting(const THotkeyActionSetting& setting)
{
    QJsonObject object;
    if (!setting.chatText.isEmpty()) {
        object[keys::chatText] = setting.chatText;
        object[keys::sendAutomatically] = setting.sendAutomatically;
    } else if (!setting.action.isEmpty()) {
        object[keys::action] = setting.action;
    } else if (setting.objectTypeId != 0) {
        object[keys::useObject] = setting.objectTypeId;
        object[keys::useType] = hotkeyUseObjectTypeNames.text(setting.useObjectType);
        if (setting.hasLiquidType)
            object[keys::liquidType] = setting.liquidType;
        else if (setting.hasUpgradeTier)
            object[keys::upgradeTier] = setting.upgradeTier;
        if (setting.useObjectType == EHotkeyUseObjectType::Equip)
            object[keys::useEquipSmartMode] = setting.smartMode;
    } else if (setting.passiveAbility != 0) {
        object[keys::passiveAbility] = setting.passiveAbility;
    }
    return object;
}

THotkeyOptions readHotkeyOptions(const QJsonObject& object)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = ::shared::getJsonBool(object, keys::autoSwitchHotkeyPreset, false);
    options.showStaticHotkeysFirst = ::shared::getJsonBool(object, keys::showStaticHotkeysFirst, true);
    const QJsonObject sets = object.value(keys::hotkeySets).toObject();
    for (auto member = sets.begin(); member != sets.end(); ++member) {
        const QJsonObject setObject = member.value().toObject();
        THotkeySet set;
        for (const auto& [chatMode, key] : bindingListKeys)
            readBindings(setObject.value(key), chatMode, set);
        readMappings(setObject.value(keys::actionBarOptions), set);
        options.hotkeySets[member.key()] = set;
    }
    const QString current = ::shared::getJsonString(object, keys::currentHotkeySetName);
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
                mappings.append(QJsonObject { { keys::actionBar, button.first }, { keys::actionButton, button.second },
                    { keys::actionSetting, writeActionSetting(setting) } });
        setObject[keys::actionBarOptions] = QJsonObject { { keys::mappings, mappings } };
        sets[name] = setObject;
    }
    return QJsonObject { { keys::autoSwitchHotkeyPreset, options.autoSwitchHotkeyPreset },
        { keys::showStaticHotkeysFirst, options.showStaticHotkeysFirst },
        { keys::currentHotkeySetName, options.currentHotkeySetName }, { keys::hotkeySets, sets } };
}

} // namespace quarn::config
