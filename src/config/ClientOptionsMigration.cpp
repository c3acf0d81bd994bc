/*
 * Brings a client options document from an older layout to the newest one, one version at a time.
 * migrateClientOptionsJson finds the step that leaves the stored version, runs it, stamps the next
 * version and goes on, so a step can build on what the previous one left. Steps return a changed
 * copy and leave their input alone. Rename tables fed to moveOptions carry members over when their
 * values have the expected kind. Up to version 5 options sit in sections such as "generalOptions";
 * the step to version 6 gathers them into one flat "options" object, and the step to version 7
 * renames keys inside it.
 */
#include "config/ClientOptionsMigration.h"
#include "config/ClientOptionsKeys.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyOptionsJson.h"
#include "shared/JsonGetters.h"

#include <QJsonArray>

#include <cmath>
#include <initializer_list>
#include <map>

namespace quarn::config {

namespace {

// Old key to new key; walked in ascending order of the old key, so where two old
// keys share a new key the later one wins. An old key may have several new keys.
using TRenameTable = std::multimap<QString, QString>;

enum class EValueKind { Bool, Integer, Number };

const QString generalOptions = QStringLiteral("generalOptions");
const QString statusOptions = QStringLiteral("statusOptions");
const QString consoleOptions = QStringLiteral("consoleOptions");
const QString messagesOptions = QStringLiteral("messagesOptions");
// The spelling is the stored key that the step to version 5 looks up; with another spelling that
// step would return the document unchanged.
const QString sidebarWidgetsMangerOptions = QStringLiteral("sidebarWidgetsMangerOptions");
const QString actionBarsOptions = QStringLiteral("actionBarsOptions");
const QString graphicsOptions = QStringLiteral("graphicsOptions");
const QString gameWindowOptions = QStringLiteral("gameWindowOptions");

// Whole numbers beyond 64 bits (1e300) are no integers: they would not survive the conversion.
bool isInteger(const QJsonValue& value)
{
    return ::shared::getJsonIntegerWithin(value, INT64_MIN, INT64_MAX).has_value();
}

// Number accepts whole and fractional values alike, while Integer turns fractions away. An absent
// member reads as undefined, which is neither a bool nor a double.
bool hasKind(const QJsonValue& value, EValueKind kind)
{
    switch (kind) {
    case EValueKind::Bool:
        return value.isBool();
    case EValueKind::Integer:
        return isInteger(value);
    case EValueKind::Number:
        return value.isDouble();
    }
    return false;
}

QJsonValue normalized(const QJsonValue& value, EValueKind kind)
{
    if (kind == EValueKind::Integer)
        return static_cast<qint64>(value.toDouble());
    return value;
}

// Writes all new keys first and removes the old ones afterwards. An old key with several rows must
// still be readable at its second row: "showCreatureHealthBars" fills "playerShowHealth" and then
// "creatureShowHealth". Source and target may be the same object, provided that no new key in the
// table is also an old key, because the removal would then delete the value just written.
void moveOptions(QJsonObject& source, QJsonObject& target, const TRenameTable& table, EValueKind kind)
{
    std::vector<QString> moved;
    for (const auto& [oldKey, newKey] : table) {
        const QJsonValue value = source.value(oldKey);
        // A member that is absent or of the wrong kind stays in the source under its old key, and
        // the target keeps what it had. What becomes of such a leftover depends on whether the
        // calling step keeps the section.
        if (!hasKind(value, kind))
            continue;
        target[newKey] = normalized(value, kind);
        moved.push_back(oldKey);
    }
    for (const QString& key : moved)
        source.remove(key);
}

void moveBoolOptions(QJsonObject& source, QJsonObject& target, const TRenameTable& table)
{
    moveOptions(source, target, table, EValueKind::Bool);
}

void moveIntegerOptions(QJsonObject& source, QJsonObject& target, const TRenameTable& table)
{
    moveOptions(source, target, table, EValueKind::Integer);
}

void moveNumberOptions(QJsonObject& source, QJsonObject& target, const TRenameTable& table)
{
    moveOptions(source, target, table, EValueKind::Number);
}

// Gives -1 when there is no usable version, which the migration loop treats like version 0.
int readVersion(const QJsonObject& document)
{
    const QJsonValue version = document.value(keys::clientOptionsVersion);
    return static_cast<int>(::shared::getJsonIntegerWithin(version, INT32_MIN, INT32_MAX).value_or(-1));
}

QJsonArray concatenated(QJsonArray first, const QJsonArray& second)
{
    for (const QJsonValue& value : second)
        first.append(value);
    return first;
}

// One old switch for all creatures becomes separate switches for the player and for creatures,
// both starting with the old value.
const TRenameTable generalToStatus = {
    { "showCreatureFrames", "showFrames" },
    { "showCreaturePvpFrames", "showFramesPvp" },
    { "showCreatureHealthBars", "playerShowHealth" },
    { "showCreatureHealthBars", "creatureShowHealth" },
    { "showCreatureManaBars", "playerShowMana" },
    { "showCreatureMarks", "playerShowMarks" },
    { "showCreatureMarks", "creatureShowMarks" },
    { "showCreatureNames", "playerShowName" },
    { "showCreatureNames", "creatureShowName" },
    { "showNpcIcons", "npcShowIcon" },
};

const TRenameTable generalToMessages = {
    { "showTextualEffects", "showTextualEffects" },
    { "showMessagesInGameWindow", "showMessagesInGameWindow" },
    { "showPrivateMessagesInGameWindow", "showPrivateMessagesInGameWindow" },
};

// The new keys here are the old keys of messagesToOptions: "showInfoMessages" becomes
// "showInfoMessagesInConsole" in step 4 and "consoleShowInfoMessages" in step 6. Change both
// tables together.
const TRenameTable consoleToMessages = {
    { "showInfoMessages", "showInfoMessagesInConsole" },
    { "showEventMessages", "showEventMessagesInConsole" },
    { "showStatusMessages", "showStatusMessagesInConsole" },
    { "showStatusMessagesOfOthers", "showStatusMessagesOfOthersInConsole" },
    { "showTimestamps", "showTimestampsInConsole" },
    { "showLevels", "showLevelsInConsole" },
    { "showLinkCopyWarning", "showLinkCopyWarning" },
};

// The bar keys are renamed again in the next step, so "showActionBar1" ends as
// "actionBarShowBottom1" by way of "actionBarShowAction1".
const TRenameTable actionBarsToOptions = {
    { "showActionBar1", "actionBarShowAction1" },
    { "showActionBar2", "actionBarShowAction2" },
    { "lockActionBars", "actionBarLocked" },
    { "showHotkey", "actionButtonShowHotkey" },
    { "showAmount", "actionButtonShowAmount" },
    { "showSpellParameters", "actionButtonShowSpellParameters" },
    { "showCooldown", "actionButtonShowGraphicalCooldown" },
    { "showCooldownNumber", "actionButtonShowCooldownNumbers" },
    { "allowTooltip", "actionButtonAllowTooltip" },
};

const TRenameTable messagesToOptions = {
    { "showInfoMessagesInConsole", "consoleShowInfoMessages" },
    { "showEventMessagesInConsole", "consoleShowEventMessages" },
    { "showStatusMessagesInConsole", "consoleShowStatusMessagesOwn" },
    { "showStatusMessagesOfOthersInConsole", "consoleShowStatusMessagesOfOthers" },
    { "showTimestampsInConsole", "consoleShowTimestamps" },
    { "showLevelsInConsole", "consoleShowLevels" },
    { "gameWindowShowTextualEffects", "gameWindowShowTextualEffects" },
    { "gameWindowShowMessagesInGameWindow", "gameWindowShowMessages" },
    { "gameWindowShowPrivateMessagesInGameWindow", "gameWindowShowPrivateMessages" },
    { "gameWindowShowOwnSpellsInGameWindow", "gameWindowShowOwnSpells" },
    { "gameWindowShowOthersSpellsInGameWindow", "gameWindowShowOthersSpells" },
    { "showLinkCopyWarning", "linkCopyWarningEnabled" },
};

// Rows whose two names are equal are needed too: step 6 drops the whole section afterwards, so a
// member without a row would be lost.
const TRenameTable statusToOptions = {
    { "playerHudEnabled", "playerHudEnabled" },
    { "playerShowName", "playerShowName" },
    { "playerShowHealth", "playerShowHealth" },
    { "playerShowMana", "playerShowMana" },
    { "playerShowMarks", "playerShowMarks" },
    { "creatureHudEnabled", "creatureHudEnabled" },
    { "creatureShowName", "creatureShowName" },
    { "creatureShowHealth", "creatureShowHealth" },
    { "creatureShowMarks", "creatureShowMarks" },
    { "npcShowIcon", "creatueShowNpcIcon" },
    { "showFramesPvp", "combatShowPvpFrames" },
    { "showFrames", "combatShowFrames" },
};

const TRenameTable generalBoolsToOptions = {
    { "useDefaultKeyboardDelay", "keyboardDelayUseDefault" },
    { "rotateWithCtrl", "rotateWithCtrl" },
    { "rotateWithShift", "rotateWithShift" },
    { "rotateWithAlt", "rotateWithAlt" },
    { "highlightMouseTarget", "mouseHighlightTarget" },
    { "animatedMouseCursor", "mouseAnimatedCursor" },
    { "systemCursor", "mouseSystemCursor" },
    { "autoChase", "autoChaseEnabled" },
    { "quickLootAllCorpsesOnCoordinate", "quickLootAllCorpsesOnCoordinateEnabled" },
    { "showCooldownBar", "cooldownBarEnabled" },
    { "askBeforeBuyingStoreProducts", "storeAskBeforeBuyingProducts" },
    { "stayLoggedInByDefault", "sessionRemainLoggedIn" },
    { "dragAndDropDefaultActionIsMoveAll", "dragAndDropDefaultActionIsMoveAll" },
    { "allowAllToInspectPlayer", "inspectPlayerAllowAllEnabled" },
    { "optimizeConnectionStability", "connectionStabilityOptimizationEnabled" },
};

// "controlScheme" may come from the file or from step 1, which derives it from "classicControl".
const TRenameTable generalIntegersToOptions = {
    { "controlScheme", "controlSchemeIndex" },
    { "keyboardDelay", "keyboardDelayMs" },
};

const TRenameTable graphicsBoolsToOptions = {
    { "antialiasing", "antialiasingEnabled" },
    { "gameWindowFixedSize", "gameWindowScaleOnlyByEvenMultiples" },
    { "lightEffects", "lightEffectsEnabled" },
    { "quickLogin", "quickLogin" },
    { "vSync", "vSyncEnabled" },
};

const TRenameTable graphicsIntegersToOptions = {
    { "frameRateLimit", "frameRateLimit" },
    { "renderer", "rendererIndex" },
};

// Both old keys feed one option. "lightAttenuationClouds" sorts before "lightAttenuationIndoor",
// so with 0.3 and 0.7 the result is 0.7; the clouds value survives only when the indoor one is
// absent or not a number.
const TRenameTable graphicsNumbersToOptions = {
    { "lightAttenuationClouds", "lightAttenuationCloudsIndoor" },
    { "lightAttenuationIndoor", "lightAttenuationCloudsIndoor" },
};

const TRenameTable gameWindowToOptions = {
    { "mapWindowHeight", "mapWindowHeight" },
};

// Applied with "options" as both source and target, so the old and new names must stay disjoint. A
// document that comes through step 6 can match just the Action1 and Action2 rows; the others serve
// files stored at version 6.
const TRenameTable actionBarKeysOfVersion7 = {
    { "actionBarShowRight", "actionBarsShowBottom" },
    { "actionBarShowRight", "actionBarsShowRight" },
    { "actionBarShowLeft", "actionBarsShowLeft" },
    { "actionBarShowAction1", "actionBarShowBottom1" },
    { "actionBarShowAction2", "actionBarShowBottom2" },
    { "actionBarShowAction3", "actionBarShowBottom3" },
};

// Loot scheme words of the older layout, by list row.
const std::pair<const char*, int> lootSchemeRows[] = { { "right", 0 }, { "shiftright", 1 }, { "left", 2 } };

// Converts a whole percentage into a fraction, when the member holds one.
void movePercentage(QJsonObject& section, const QString& key, QJsonObject& target, const QString& targetKey)
{
    // A whole 25 becomes 0.25, while 12.5 or a string is left in the section and writes nothing to
    // the target.
    const QJsonValue value = section.value(key);
    if (!isInteger(value))
        return;
    target[targetKey] = value.toDouble() * 0.01;
    section.remove(key);
}

} // namespace

// Turns each hotkey set from an object keyed by key sequence into binding arrays, one for chat off
// and one for chat on, and replaces "classicControl" by an index. "hotkeyOptions" is written even
// if the document had none, then with an empty "hotkeySets".
QJsonObject migrateClientOptionsToVersion1(const QJsonObject& document)
{
    QJsonObject result = document;
    const QJsonObject defaults = writeHotkeySetBindings(getDefaultHotkeyBindings(globalShortcutsSetName));
    QJsonObject hotkeyOptions = document.value(keys::hotkeyOptions).toObject();
    const QJsonObject oldSets = hotkeyOptions.value(keys::hotkeySets).toObject();
    QJsonObject sets;
    for (auto set = oldSets.begin(); set != oldSets.end(); ++set) {
        const QJsonObject oldBindings = set.value().toObject();
        QJsonArray bindings;
        for (auto binding = oldBindings.begin(); binding != oldBindings.end(); ++binding)
            bindings.append(QJsonObject {
                { keys::keySequence, binding.key() }, { keys::actionSetting, binding.value().toObject() } });
        // Both modes get the same old bindings, placed after the default global shortcuts of that
        // mode. The set keeps its name.
        sets[set.key()] = QJsonObject {
            { keys::chatOff, concatenated(defaults.value(keys::chatOff).toArray(), bindings) },
            { keys::chatOn, concatenated(defaults.value(keys::chatOn).toArray(), bindings) },
        };
    }
    hotkeyOptions[keys::hotkeySets] = sets;
    result[keys::hotkeyOptions] = hotkeyOptions;

    QJsonObject general = result.value(generalOptions).toObject();
    const QString classicControl = QStringLiteral("classicControl");
    if (general.contains(classicControl)) {
        // True becomes 0 and false becomes 1; a value that isn't a bool reads as false and also
        // gives 1.
        general[QStringLiteral("controlScheme")] = general.value(classicControl).toBool() ? 0 : 1;
        general.remove(classicControl);
        result[generalOptions] = general;
    }
    return result;
}

QJsonObject migrateClientOptionsToVersion2(const QJsonObject& document)
{
    QJsonObject result = document;
    QJsonObject general = result.value(generalOptions).toObject();
    const QString oldKey = QStringLiteral("highlightObjectUnderMouse");
    if (general.contains(oldKey)) {
        general[QStringLiteral("highlightMouseTarget")] = general.value(oldKey).toBool();
        general.remove(oldKey);
    }
    // Written even when the document had no such section, so the checks for "generalOptions" in
    // steps 3 and 4 can fail only for files stored at version 2 or 3.
    result[generalOptions] = general;
    return result;
}

QJsonObject migrateClientOptionsToVersion3(const QJsonObject& document)
{
    if (!document.contains(generalOptions))
        return document;
    QJsonObject result = document;
    QJsonObject general = result.value(generalOptions).toObject();
    QJsonObject status = result.value(statusOptions).toObject();
    // Members without a matching row or of another kind remain in "generalOptions", where step 6
    // can still pick them up.
    moveBoolOptions(general, status, generalToStatus);
    result[generalOptions] = general;
    result[statusOptions] = status;
    return result;
}

QJsonObject migrateClientOptionsToVersion4(const QJsonObject& document)
{
    if (!document.contains(generalOptions))
        return document;
    QJsonObject result = document;
    QJsonObject general = result.value(generalOptions).toObject();
    QJsonObject console = result.value(consoleOptions).toObject();
    QJsonObject messages = result.value(messagesOptions).toObject();
    moveBoolOptions(general, messages, generalToMessages);
    moveBoolOptions(console, messages, consoleToMessages);
    result[generalOptions] = general;
    // Removes the console section whole, including members that consoleToMessages doesn't name.
    result.remove(consoleOptions);
    result[messagesOptions] = messages;
    return result;
}

QJsonObject migrateClientOptionsToVersion5(const QJsonObject& document)
{
    if (!document.contains(sidebarWidgetsMangerOptions))
        return document;
    QJsonObject result = document;
    QJsonObject sidebar = result.value(sidebarWidgetsMangerOptions).toObject();
    const QString oldKey = QStringLiteral("openWidgetsOrder");
    // A value that isn't an array stays under its old key.
    if (sidebar.value(oldKey).isArray()) {
        const QJsonArray order = sidebar.value(oldKey).toArray();
        sidebar.remove(oldKey);
        sidebar[QStringLiteral("openWidgetsOrderPerSidebar")] = QJsonArray { order };
    }
    result[sidebarWidgetsMangerOptions] = sidebar;
    return result;
}

// Empties the old sections into one flat object. The order matters for the window: the graphics
// section must be handled while "gameWindowOptions" still has its old name, because it adds the
// borderless flag there.
QJsonObject migrateClientOptionsToVersion6(const QJsonObject& document)
{
    QJsonObject result = document;
    QJsonObject options;
    const auto flatten = [&](const QString& sectionKey, const auto& move) {
        if (!result.contains(sectionKey))
            return;
        // A working copy, so the callback may change other members of result, as the graphics one
        // does, without disturbing the section it reads.
        QJsonObject section = result.value(sectionKey).toObject();
        move(section);
        // Drops the section with everything the callback didn't carry over, such as unknown keys
        // and values of the wrong kind.
        result.remove(sectionKey);
    };

    flatten(actionBarsOptions, [&](QJsonObject& section) { moveBoolOptions(section, options, actionBarsToOptions); });
    flatten(messagesOptions, [&](QJsonObject& section) { moveBoolOptions(section, options, messagesToOptions); });
    flatten(statusOptions, [&](QJsonObject& section) {
        moveBoolOptions(section, options, statusToOptions);
        const QJsonValue hudStyle = section.value(QStringLiteral("playerHudStyle"));
        if (hudStyle.isString())
            options[QStringLiteral("playerHudShowBars")] = hudStyle.toString() == QLatin1String("bar");
    });
    flatten(generalOptions, [&](QJsonObject& section) {
        moveBoolOptions(section, options, generalBoolsToOptions);
        moveIntegerOptions(section, options, generalIntegersToOptions);
        const QJsonValue lootScheme = section.value(QStringLiteral("lootScheme"));
        if (lootScheme.isString()) {
            // An unknown word falls back to row 0, the same as "right"; "shiftright" gives 1.
            int row = 0;
            for (const auto& [word, wordRow] : lootSchemeRows)
                if (lootScheme.toString() == QLatin1String(word))
                    row = wordRow;
            options[QStringLiteral("lootSchemeIndex")] = row;
        }
    });
    flatten(graphicsOptions, [&](QJsonObject& section) {
        moveBoolOptions(section, options, graphicsBoolsToOptions);
        moveIntegerOptions(section, options, graphicsIntegersToOptions);
        moveNumberOptions(section, options, graphicsNumbersToOptions);
        // The meaning is inverted: "noFrameRateLimit" true becomes "frameRateLimitEnabled" false.
        const QJsonValue noFrameRateLimit = section.value(QStringLiteral("noFrameRateLimit"));
        if (noFrameRateLimit.isBool())
            options[QStringLiteral("frameRateLimitEnabled")] = !noFrameRateLimit.toBool();
        movePercentage(section, QStringLiteral("ambientLight"), options, QStringLiteral("lightAmbientLevel"));
        // The level separator is its own option; it must not replace the light attenuation.
        movePercentage(section, QStringLiteral("levelSeparator"), options, QStringLiteral("lightLevelSeparatorLevel"));
        const QJsonValue borderless = section.value(QStringLiteral("borderlessWindow"));
        // Without a game window section the flag is dropped; creating one here would produce a
        // "clientWindowOptions" that holds no position or size.
        if (borderless.isBool() && result.contains(gameWindowOptions)) {
            QJsonObject gameWindow = result.value(gameWindowOptions).toObject();
            gameWindow[keys::clientWindowIsBorderless] = borderless.toBool();
            result[gameWindowOptions] = gameWindow;
        }
        const QJsonValue confirmation = section.value(keys::rendererChangeConfirmationRequired);
        if (confirmation.isBool())
            result[keys::rendererChangeConfirmationRequired] = confirmation.toBool();
    });
    // Unlike the flattened sections, this one keeps its remaining members and just changes its
    // name, after the map window height has moved to the flat options.
    if (result.contains(gameWindowOptions)) {
        QJsonObject gameWindow = result.value(gameWindowOptions).toObject();
        moveIntegerOptions(gameWindow, options, gameWindowToOptions);
        result.remove(gameWindowOptions);
        result[keys::clientWindowOptions] = gameWindow;
    }
    // Replaces any "options" member already present, and is written even when empty, so the next
    // step finds it.
    result[keys::options] = options;
    return result;
}

QJsonObject migrateClientOptionsToVersion7(const QJsonObject& document)
{
    if (!document.contains(keys::options))
        return document;
    QJsonObject result = document;
    QJsonObject options = result.value(keys::options).toObject();
    // "actionBarShowRight" sets both "actionBarsShowBottom" and "actionBarsShowRight", so a player
    // who had the right bar on gets both on.
    moveBoolOptions(options, options, actionBarKeysOfVersion7);
    result[keys::options] = options;
    return result;
}

// A document at version 4 skips the first four passes and then runs steps 5, 6 and 7. One whose
// version is already the newest, or higher, matches no pass and comes back unchanged. A new step
// needs its entry at the end of steps together with a higher newestClientOptionsVersion, which
// must not exceed the number of entries.
QJsonObject migrateClientOptionsJson(const QJsonObject& document)
{
    using TStep = QJsonObject (*)(const QJsonObject&);
    // The step that leaves each version, by version.
    const TStep steps[] = { migrateClientOptionsToVersion1, migrateClientOptionsToVersion2,
        migrateClientOptionsToVersion3, migrateClientOptionsToVersion4, migrateClientOptionsToVersion5,
        migrateClientOptionsToVersion6, migrateClientOptionsToVersion7 };
    QJsonObject result = document;
    for (int version = 0; version < newestClientOptionsVersion; ++version) {
        // Read again on each pass, because the pass before may have stamped a new version.
        const int current = readVersion(result);
        // A missing or unreadable version counts as 0.
        if (current != version && !(version == 0 && current == -1))
            continue;
        result = steps[version](result);
        // Stamped here, not in the steps, and needed for the next pass to match; without it the
        // chain would stop after one step.
        result[keys::clientOptionsVersion] = version + 1;
    }
    return result;
}

} // namespace quarn::config
