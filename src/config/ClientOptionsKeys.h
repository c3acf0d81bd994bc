/*
 * Defines the JSON member names of the client options file as shared QString constants, so that
 * the code that reads a section and the code that writes it agree on the spelling. The constants
 * have internal linkage, so each source file that includes this header gets its own set, built
 * during that file's static initialisation. The strings are the stored format: if one changes
 * without a migration step, values saved under the old name are no longer found.
 */
#pragma once
// Member names of the client options file below its top level, and the
// top-level members themselves. Readers and writers of every section use these.

#include <QString>

namespace quarn::config::keys {

// Top level.
const QString options = QStringLiteral("options");
// Sits at the top level, not inside "options"; the step to version 6 lifts it there out of the old
// graphics section.
const QString rendererChangeConfirmationRequired = QStringLiteral("rendererChangeConfirmationRequired");
// Up to version 5 this section is called "gameWindowOptions"; the step to version 6 renames it.
const QString clientWindowOptions = QStringLiteral("clientWindowOptions");
const QString controlButtonsOptions = QStringLiteral("controlButtonsOptions");
const QString hotkeyOptions = QStringLiteral("hotkeyOptions");
const QString chatOptions = QStringLiteral("chatOptions");
const QString whiteBlacklistOptions = QStringLiteral("whiteBlacklistOptions");
const QString survey = QStringLiteral("survey");
const QString pinnedCharacters = QStringLiteral("pinnedCharacters");
// Selects the first migration step to run, and is rewritten after each step.
const QString clientOptionsVersion = QStringLiteral("clientOptionsVersion");

// "clientWindowOptions"
const QString clientWindowScreenName = QStringLiteral("clientWindowScreenName");
const QString clientWindowPositionX = QStringLiteral("clientWindowPositionX");
const QString clientWindowPositionY = QStringLiteral("clientWindowPositionY");
const QString clientWindowWidth = QStringLiteral("clientWindowWidth");
const QString clientWindowHeight = QStringLiteral("clientWindowHeight");
const QString clientWindowIsMaximized = QStringLiteral("clientWindowIsMaximized");
const QString clientWindowIsBorderless = QStringLiteral("clientWindowIsBorderless");

// "controlButtonsOptions": arrays of button words.
const QString enabledButtons = QStringLiteral("enabledButtons");
const QString disabledButtons = QStringLiteral("disabledButtons");

// "hotkeyOptions", its hotkey sets, bindings, action-bar mappings and action settings.
const QString autoSwitchHotkeyPreset = QStringLiteral("autoSwitchHotkeyPreset");
const QString showStaticHotkeysFirst = QStringLiteral("showStaticHotkeysFirst");
const QString currentHotkeySetName = QStringLiteral("currentHotkeySetName");
const QString hotkeySets = QStringLiteral("hotkeySets");
// Each hotkey set holds two separate binding arrays, this one and chatOn.
const QString chatOff = QStringLiteral("chatOff");
const QString chatOn = QStringLiteral("chatOn");
const QString actionBarOptions = QStringLiteral("actionBarOptions");
const QString mappings = QStringLiteral("mappings");
// The stored strings here and in actionSetting are all lower case, unlike the constant names, so
// don't derive one from the other.
const QString keySequence = QStringLiteral("keysequence");
const QString actionSetting = QStringLiteral("actionsetting");
const QString actionBar = QStringLiteral("actionBar");
const QString actionButton = QStringLiteral("actionButton");
const QString chatText = QStringLiteral("chatText");
const QString sendAutomatically = QStringLiteral("sendAutomatically");
const QString action = QStringLiteral("action");
const QString useObject = QStringLiteral("useObject");
const QString useType = QStringLiteral("useType");
const QString liquidType = QStringLiteral("liquidType");
const QString upgradeTier = QStringLiteral("upgradeTier");
const QString useEquipSmartMode = QStringLiteral("useEquipSmartMode");
const QString passiveAbility = QStringLiteral("passiveAbility");

// "chatOptions"
const QString openChannels = QStringLiteral("openChannels");
const QString chatModeOn = QStringLiteral("chatModeOn");
const QString lootChannelOpen = QStringLiteral("lootChannelOpen");

// "whiteBlacklistOptions"
const QString blacklistedNames = QStringLiteral("blacklistedNames");
const QString whitelistedNames = QStringLiteral("whitelistedNames");

// "survey"
const QString surveyId = QStringLiteral("id");
const QString surveyStatus = QStringLiteral("status");

} // namespace quarn::config::keys
