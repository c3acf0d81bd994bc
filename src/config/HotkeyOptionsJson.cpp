/*
 * Converts hotkey options between JSON and the in-memory sets. Reading goes from readHotkeyOptions
 * into each set, then into its two binding lists and its action-bar mappings, where
 * readHotkeyActionSetting builds a setting before its action name is checked against the
 * catalogue. A faulty element costs only itself: it is skipped and the loop goes on. Writing
 * produces the same nesting with the same member keys but leaves out empty settings, so a change
 * to the layout must be made on both sides.
 */
#include "config/HotkeyOptionsJson.h"

#include "config/ClientOptionsKeys.h"
#include "config/HotkeyActionCatalogue.h"
#include "shared/JsonGetters.h"

#include <QtDebug>

#include <climits>
#include <stdexcept>

namespace quarn::config {

namespace {

// Reader and writer both walk this table, so a chat mode without a row here is neither loaded nor
// saved.
const std::pair<EHotkeyChatMode, QString> bindingListKeys[]
    = { { HOTKEY_CHAT_MODE_OFF, keys::chatOff }, { HOTKEY_CHAT_MODE_ON, keys::chatOn } };

// The low bits of a number's integer reading, as the file's numbers are stored narrower than they are written.
int64_t integerReading(const QJsonValue& value)
{
    // The whole 64-bit range is allowed here and narrowing is left to the callers' casts: 257 cast
    // to uint8_t becomes 1.
    const auto integer = ::shared::getJsonIntegerWithin(value, INT64_MIN, INT64_MAX);
    // Only a number that gives no integer is reported; a value of another type that gives none
    // becomes 0 without a warning.
    if (!integer && value.isDouble())
        qWarning().noquote() << QStringLiteral("A hotkey number of %1 cannot be read; 0 is taken.").arg(value.toDouble());
    return integer.value_or(0);
}

bool isReadableKeySequence(const QKeySequence& keySequence, const QString& keyText)
{
    if (keyText.isEmpty())
        return false;
    // A sequence can hold several chords. Each is tested with its modifier bits masked off, so
    // that Ctrl plus an unknown key is caught as well as the unknown key alone.
    for (int index = 0; index < keySequence.count(); ++index)
        if ((keySequence[index] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return false;
    return true;
}

bool namesUnknownAction(const TQuarnHotkeyActionSetting& setting, const QString& where)
{
    // An empty action does not count as unknown, because settings for an object or a passive
    // ability leave the action unset and must get through.
    if (setting.chatText.isEmpty() && !setting.action.isEmpty() && !isHotkeyActionName(setting.action)) {
        qWarning().noquote()
            << QStringLiteral("Hotkey %1 names the unknown action '%2'; it is left out.").arg(where, setting.action);
        return true;
    }
    return false;
}

// One unreadable setting (a chat text over 255 characters, say) costs only its own binding, never the
// player's whole options file.
bool readOrLeaveOut(const QJsonObject& setting, const QString& where, TQuarnHotkeyActionSetting& actionSetting)
{
    // When readHotkeyActionSetting throws, the assignment has not taken place, so after a false
    // result the caller's setting is as it was. Exceptions other than std::runtime_error pass
    // through.
    try {
        actionSetting = readHotkeyActionSetting(setting);
        return true;
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << QStringLiteral("Hotkey %1: %2 It is left out.").arg(where, QString::fromUtf8(error.what()));
        return false;
    }
}

void readBindings(const QJsonArray& bindings, EHotkeyChatMode chatMode, const QString& setName, THotkeyOptions& options)
{
    for (const QJsonValue& element : bindings) {
        const QJsonObject binding = element.toObject();
        const QJsonValue keySequenceText = binding.value(keys::keySequence);
        const QJsonValue setting = binding.value(keys::actionSetting);
        // Elements of the wrong shape are dropped without a warning, unlike the key, setting and
        // action faults below, which each log one.
        if (!element.isObject() || !keySequenceText.isString() || !setting.isObject())
            continue;
        const QKeySequence keySequence = QKeySequence::fromString(keySequenceText.toString(), QKeySequence::NativeText);
        // The portable form is the one the writer stores, so it is also the one tested here and
        // named in the warnings.
        const QString keyText = keySequence.toString(QKeySequence::PortableText);
        if (!isReadableKeySequence(keySequence, keyText)) {
            // Kept, it would be written back as "" and share that key with every other such binding.
            qWarning().noquote() << QStringLiteral("Hotkey key '%1' cannot be read; its binding is left out.")
                                        .arg(keySequenceText.toString());
            continue;
        }
        TQuarnHotkeyActionSetting actionSetting;
        if (!readOrLeaveOut(setting.toObject(), keyText, actionSetting))
            continue;
        // An empty setting passes this check and is assigned; writeHotkeySetBindings drops it when
        // the options are saved.
        if (!namesUnknownAction(actionSetting, keyText))
            options.assignBinding(setName, chatMode, keySequence, actionSetting);
    }
}

} // namespace

// Looks the word up in hotkeyUseTypeNames; readHotkeyActionSetting keeps the setting's default use
// type when nothing is found.
std::optional<EHotkeyUseType> findHotkeyUseTypeByName(const QString& name)
{
    return hotkeyUseTypeNames.value(name);
}

TQuarnHotkeyActionSetting readHotkeyActionSetting(const QJsonObject& object)
{
    TQuarnHotkeyActionSetting setting;
    // The first member present decides the kind, in the order chat text, action, object, passive
    // ability, and the others are ignored. JSON with both a chat text and an object therefore
    // loads as chat text, and JSON with none of the four gives a default setting.
    if (object.contains(keys::chatText)) {
        setting.chatText = ::shared::getJsonString(object, keys::chatText);
        setting.sendAutomatically = ::shared::getJsonBool(object, keys::sendAutomatically, false);
        // QString::size counts UTF-16 code units, so an emoji outside the basic plane counts as
        // two: 255 units pass and 256 throw.
        if (setting.chatText.size() > maximumHotkeyChatTextLength)
            throw std::runtime_error("Hotkey chat text is too long.");
    } else if (object.contains(keys::action)) {
        setting.action = ::shared::getJsonString(object, keys::action);
    } else if (object.contains(keys::useObject)) {
        // The cast keeps the low 16 bits, so 65537 reads as object 1. The liquid type is looked
        // for first and wins when an upgrade tier is present too.
        const auto type = static_cast<uint16_t>(::shared::getJsonIntClamped(object, keys::useObject, 0, INT_MAX, 0));
        if (object.contains(keys::liquidType))
            setting.setObjectWithLiquidType(type, static_cast<uint8_t>(integerReading(object.value(keys::liquidType))));
        else if (object.contains(keys::upgradeTier))
            setting.setObjectWithUpgradeTier(
                type, static_cast<uint8_t>(integerReading(object.value(keys::upgradeTier))));
        else
            setting.setObject(type);
        if (const auto useType = findHotkeyUseTypeByName(object.value(keys::useType).toString()))
            setting.useType = *useType;
        // Needs the use type settled just above: the smart mode is read only for Equip and ignored
        // for the other uses.
        if (setting.useType == EHotkeyUseType::Equip && object.contains(keys::useEquipSmartMode))
            setting.useEquipSmartMode = object.value(keys::useEquipSmartMode).toBool(false);
    } else if (object.contains(keys::passiveAbility)) {
        setting.passiveAbility = static_cast<uint8_t>(integerReading(object.value(keys::passiveAbility)));
    }
    return setting;
}

THotkeyActionBarMappings readHotkeyActionBarMappings(const QJsonArray& mappings)
{
    THotkeyActionBarMappings result;
    for (const QJsonValue& element : mappings) {
        const QJsonObject mapping = element.toObject();
        const QJsonValue bar = mapping.value(keys::actionBar);
        const QJsonValue button = mapping.value(keys::actionButton);
        const QJsonValue setting = mapping.value(keys::actionSetting);
        if (!element.isObject() || !bar.isDouble() || !button.isDouble() || !setting.isObject())
            continue;
        // Bar and button keep their low 8 bits, so a stored bar 257 addresses bar 1.
        const auto barId = static_cast<uint8_t>(integerReading(bar));
        const auto buttonId = static_cast<uint8_t>(integerReading(button));
        TQuarnHotkeyActionSetting actionSetting;
        if (!readOrLeaveOut(setting.toObject(), QStringLiteral("actionbar %1 button %2").arg(barId).arg(buttonId),
                actionSetting))
            continue;
        // buttonSetting gives the slot to assign to, so it is called only once the setting has
        // passed both checks. A rejected element thus leaves an earlier one for the same button in
        // place.
        if (!namesUnknownAction(actionSetting, QStringLiteral("actionbar %1 button %2").arg(barId).arg(buttonId)))
            result.buttonSetting(barId, buttonId) = actionSetting;
    }
    return result;
}

THotkeyOptions readHotkeyOptions(const QJsonObject& object)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = ::shared::getJsonBool(object, keys::autoSwitchHotkeyPreset, false);
    // The fallback is the value THotkeyOptions starts with, so that default is kept in one place.
    options.showStaticHotkeysFirst
        = ::shared::getJsonBool(object, keys::showStaticHotkeysFirst, options.showStaticHotkeysFirst);
    // A missing or misshapen member turns into an empty object, which gives options without sets
    // instead of an error.
    const QJsonObject sets = object.value(keys::hotkeySets).toObject();
    for (auto member = sets.begin(); member != sets.end(); ++member) {
        const QString name = member.key();
        const QJsonObject setObject = member.value().toObject();
        // The set is created before its bindings are read, as readBindings hands on only its name.
        // This also keeps a set whose content is entirely unreadable.
        options.hotkeySets[name] = makeEmptyHotkeySet();
        for (const auto& [chatMode, key] : bindingListKeys)
            readBindings(setObject.value(key).toArray(), chatMode, name, options);
        const QJsonValue actionBarOptions = setObject.value(keys::actionBarOptions);
        // Without this object the mappings of the empty set stay; with it they are replaced as a
        // whole, even when its list is missing.
        if (actionBarOptions.isObject())
            options.hotkeySets[name].actionBarMappings
                = readHotkeyActionBarMappings(actionBarOptions.toObject().value(keys::mappings).toArray());
    }
    // The selection comes last because the stored name counts only if a set of that name was
    // loaded. Otherwise the container's first set is selected, and with no sets at all nothing is.
    const QString current = ::shared::getJsonString(object, keys::currentHotkeySetName);
    if (!current.isEmpty() && options.hotkeySets.count(current))
        options.selectSet(current);
    else if (!options.hotkeySets.empty())
        options.selectSet(options.hotkeySets.begin()->first);
    return options;
}

QJsonObject writeHotkeyOptions(const THotkeyOptions& options)
{
    QJsonObject sets;
    for (const auto& [name, set] : options.hotkeySets)
        sets[name] = writeHotkeySet(set);
    return QJsonObject { { keys::autoSwitchHotkeyPreset, options.autoSwitchHotkeyPreset },
        { keys::showStaticHotkeysFirst, options.showStaticHotkeysFirst },
        { keys::currentHotkeySetName, options.currentHotkeySetName }, { keys::hotkeySets, sets } };
}

QJsonObject writeHotkeySet(const THotkeySet& set)
{
    // Binding lists and action-bar options are siblings in one object, so the bindings' object is
    // extended instead of being nested.
    QJsonObject object = writeHotkeySetBindings(set.bindingLists);
    object[keys::actionBarOptions] = writeHotkeyActionBarOptions(set.actionBarMappings);
    return object;
}

QJsonObject writeHotkeySetBindings(const THotkeyBindingLists& bindings)
{
    QJsonObject object;
    for (const auto& [chatMode, key] : bindingListKeys) {
        QJsonArray array;
        // The map may lack a mode; its array is then written empty.
        const auto list = bindings.find(chatMode);
        if (list != bindings.end())
            for (const THotkeyBinding& binding : list->second)
                if (!binding.setting.isEmpty())
                    array.append(
                        QJsonObject { { keys::keySequence, binding.keySequence.toString(QKeySequence::PortableText) },
                            { keys::actionSetting, binding.setting.toJson() } });
        object[key] = array;
    }
    return object;
}

QJsonObject writeHotkeyActionBarOptions(const THotkeyActionBarMappings& mappings)
{
    // The extra level matches readHotkeyOptions, which looks for the list inside this object.
    return QJsonObject { { keys::mappings, writeHotkeyActionBarMappings(mappings) } };
}

QJsonArray writeHotkeyActionBarMappings(const THotkeyActionBarMappings& mappings)
{
    QJsonArray array;
    // Empty buttons get no element. Since reading starts from fresh mappings, a cleared button has
    // no stored setting after the next load.
    for (const auto& [barId, bar] : mappings.bars())
        for (const auto& [button, setting] : bar.buttons)
            if (!setting.isEmpty())
                array.append(QJsonObject { { keys::actionBar, barId }, { keys::actionButton, button },
                    { keys::actionSetting, setting.toJson() } });
    return array;
}

} // namespace quarn::config
