/*
 * Imports an older client's configuration text into the options objects this converter holds.
 * convertConfigurationStream cuts the stream into key and value pairs and hands each to parseLine,
 * which asks one topic parser after another until one answers true. Yes/no keys are looked up in
 * tables, while lists, numbers and hotkeys have code of their own. True means that the line was
 * recognised, which includes keys whose value is not stored; the stream counts as converted once
 * one line was. Results pile up across lines.
 */
#include "client/TStandAloneClientConfigConverter.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "config/ControlSchemes.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyOptionsJson.h"

#include <QKeySequence>

#include <algorithm>
#include <vector>

namespace quarn::config {

namespace {

using TLine = TStandAloneClientConfigConverter::TPreprocessedLine;

// A yes/no key and the options it sets (to the negated value when inverted).
struct TYesNoKey {
    const char* key;
    std::vector<EClientOption> options;
    // Combined with the value as "yes differs from inverted": for AutoChaseOff, "yes" clears
    // AutoChaseEnabled and any other text sets it.
    bool inverted = false;
};

const std::vector<TYesNoKey> generalYesNoKeys = {
    { "AutoChaseOff", { EClientOption::AutoChaseEnabled }, true },
    { "QuickLootAllCorpsesOnCoordinate", { EClientOption::QuickLootAllCorpsesOnCoordinateEnabled } },
    { "CooldownBar", { EClientOption::CooldownBarEnabled } },
    { "AskBeforeBuy", { EClientOption::StoreAskBeforeBuyingProducts } },
    { "StayLoggedDefault", { EClientOption::SessionRemainLoggedIn } },
};

const std::vector<TYesNoKey> consoleYesNoKeys = {
    { "InfoMessages", { EClientOption::ConsoleShowInfoMessages } },
    { "EventMessages", { EClientOption::ConsoleShowEventMessages } },
    { "StatusMessages", { EClientOption::ConsoleShowStatusMessagesOwn } },
    { "StatusMsgOfOthers", { EClientOption::ConsoleShowStatusMessagesOfOthers } },
    { "TimeStamps", { EClientOption::ConsoleShowTimestamps } },
    { "Levels", { EClientOption::ConsoleShowLevels } },
    { "TextualEffects", { EClientOption::GameWindowShowTextualEffects } },
    { "PrivateMessages", { EClientOption::GameWindowShowPrivateMessages } },
};

const std::vector<TYesNoKey> creatureYesNoKeys = {
    { "CreatureMarks", { EClientOption::PlayerShowMarks, EClientOption::CreatureShowMarks } },
    { "CreaturePvPFrames", { EClientOption::CombatShowFrames, EClientOption::CombatShowPvpFrames } },
    { "CreatureIcons", { EClientOption::CreatureShowNpcIcon } },
};

const std::vector<TYesNoKey> graphicYesNoKeys = {
    { "LightEffects", { EClientOption::LightEffectsEnabled } },
    { "NoStretching", { EClientOption::GameWindowScaleOnlyByEvenMultiples } },
};

// Keys the older client wrote for things this client keeps elsewhere or not at all.
const std::vector<const char*> npcTradeKeys
    = { "SortOrderBuy", "SortOrderSell", "SellEquipped", "IgnoreCapacity", "BuyWithBackpacks" };
const std::vector<const char*> skillBarKeys
    = { "ExperienceBar", "LevelBar", "StaminaBar", "MagLevelBar", "OfflineTrainingBar", "SkillBars" };
const std::vector<const char*> vipWidgetKeys = { "BuddySortmethods", "BuddyHideOffline", "buddy" };
const std::vector<const char*> automapAndModeKeys = { "AutomapZoom", "ChaseMode", "AttackMode", "SecureMode" };

constexpr int highestOpenChannelId = 9;

bool keyIs(const TLine& line, const char* key)
{
    return line.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

bool keyIsOneOf(const TLine& line, const std::vector<const char*>& keys)
{
    return std::any_of(keys.begin(), keys.end(), [&line](const char* key) { return keyIs(line, key); });
}

bool yes(const QString& value)
{
    // Everything but "yes" counts as no, an empty or misspelt value included.
    return value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

int numberOr(const QString& value, int fallback)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : fallback;
}

bool applyYesNoKey(const std::vector<TYesNoKey>& keys, const TLine& line, TClientOptions& options)
{
    const auto key = std::find_if(keys.begin(), keys.end(), [&line](const TYesNoKey& k) { return keyIs(line, k.key); });
    if (key == keys.end())
        return false;
    for (const EClientOption option : key->options)
        options.setBoolOption(option, yes(line.value) != key->inverted);
    return true;
}

QString withoutFirstAndLastCharacter(const QString& text)
{
    // Cuts the surrounding quotes without looking at what the characters are; text shorter than
    // two characters has no pair to cut and gives an empty string.
    return text.size() < 2 ? QString() : text.mid(1, text.size() - 2);
}

// The elements of a bracketed list. Commas inside double quotes (where a backslash
// escapes the next character) belong to the element, so that a hotkey text may hold them.
QStringList listElements(const QString& value, QChar opening, QChar closing)
{
    if (value.size() < 2 || !value.startsWith(opening) || !value.endsWith(closing))
        return {};
    const QString inner = withoutFirstAndLastCharacter(value);
    QStringList elements;
    QString element;
    bool quoted = false;
    for (int i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (quoted && c == QLatin1Char('\\') && i + 1 < inner.size()) {
            // The backslash and the character after it are copied together, so an escaped quote
            // does not end the quoted part. The backslash stays in the element; addHotkey resolves
            // \" and \n later.
            element += c;
            element += inner.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // For example (3,"a,b",0,0,1) gives five elements, because the comma between a and b is
        // met while quoted is set.
        if (c == QLatin1Char(',') && !quoted) {
            elements << element.trimmed();
            element.clear();
            continue;
        }
        element += c;
    }
    // The last element has no comma after it and is added here, even when empty; "()" therefore
    // yields one empty element.
    elements << element.trimmed();
    return elements;
}

QKeySequence keySequenceForHotkeyNumber(int number)
{
    // Three banks of twelve: 0 is F1, 12 is Shift+F1, 24 is Ctrl+F1 and 35 is Ctrl+F12. Any other
    // number gives an empty sequence, which addHotkey refuses.
    if (number >= 0 && number <= 11)
        return QKeySequence(QStringLiteral("F%1").arg(number + 1));
    if (number >= 12 && number <= 23)
        return QKeySequence(QStringLiteral("Shift+F%1").arg(number - 11));
    if (number >= 24 && number <= 35)
        return QKeySequence(QStringLiteral("Ctrl+F%1").arg(number - 23));
    return QKeySequence();
}

EHotkeyUseType useTypeForUseMode(int useMode, bool usedWithTarget)
{
    switch (useMode) {
    case 1:
        return EHotkeyUseType::UseOnTarget;
    case 2:
        return EHotkeyUseType::UseOnYourself;
    case 3:
        return EHotkeyUseType::Equip;
    // Other modes, including the 99 passed for unreadable text, leave the choice to the object
    // type.
    default:
        return usedWithTarget ? EHotkeyUseType::SelectUseTarget : EHotkeyUseType::Use;
    }
}

} // namespace

TStandAloneClientConfigConverter::TStandAloneClientConfigConverter(
    std::shared_ptr<quarn::appearances::TAppearanceInstanceFactory> appearanceInstanceFactory)
    : m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
{
    m_clientOptions.setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
}

bool TStandAloneClientConfigConverter::convertConfigurationStream(QTextStream& stream)
{
    static const QString separator = QStringLiteral(" = ");
    bool anyLineRecognised = false;
    QString rawLine;
    while (stream.readLineInto(&rawLine)) {
        // Trimming also takes the blank after "=" from a key without a value, so such a line no
        // longer contains the separator and is skipped.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first separator divides key and value: a hotkey text may contain " = " itself.
        const int separatorAt = line.indexOf(separator);
        if (separatorAt < 0)
            continue;
        const TPreprocessedLine preprocessed { line.left(separatorAt), line.mid(separatorAt + separator.size()) };
        // parseLine has to stand first: with the operands swapped, || would stop calling it after
        // the first recognised line and the rest would be lost.
        anyLineRecognised = parseLine(preprocessed) || anyLineRecognised;
    }
    return anyLineRecognised;
}

bool TStandAloneClientConfigConverter::parseLine(const TPreprocessedLine& line)
{
    // The first parser that answers true ends the chain. An open channel out of range answers
    // false, is tried by the remaining parsers and ends up unrecognised.
    return parseGeneralOptions(line) || parseConsoleOptions(line) || parseCreatureOptions(line)
        || parseGraphicOptions(line) || parseNPCTradeOptions(line) || parseSkillBarOptions(line)
        || parseVipWidgetOptions(line) || parseOpenDialogOptions(line) || parseOpenChannelOptions(line)
        || parseIgnoreListOptions(line) || parseHotkeyOptions(line) || parseAutomapAndModeOptions(line);
}

bool TStandAloneClientConfigConverter::parseGeneralOptions(const TPreprocessedLine& line)
{
    if (keyIs(line, "ClassicControl")) {
        m_clientOptions.setControlScheme(yes(line.value) ? EControlScheme::Classic : EControlScheme::Legacy);
        return true;
    }
    return applyYesNoKey(generalYesNoKeys, line, m_clientOptions);
}

bool TStandAloneClientConfigConverter::parseConsoleOptions(const TPreprocessedLine& line)
{
    return applyYesNoKey(consoleYesNoKeys, line, m_clientOptions);
}

bool TStandAloneClientConfigConverter::parseCreatureOptions(const TPreprocessedLine& line)
{
    if (keyIs(line, "CreatureInfo")) {
        // 0, or unreadable text, hides names and bars alike; 1 shows health and mana; 2 adds the
        // names.
        const int level = numberOr(line.value, 0);
        m_clientOptions.setBoolOption(EClientOption::PlayerShowName, level == 2);
        m_clientOptions.setBoolOption(EClientOption::CreatureShowName, level == 2);
        for (const EClientOption option :
            { EClientOption::PlayerShowHealth, EClientOption::PlayerShowMana, EClientOption::CreatureShowHealth })
            m_clientOptions.setBoolOption(option, level > 0);
        return true;
    }
    return applyYesNoKey(creatureYesNoKeys, line, m_clientOptions);
}

bool TStandAloneClientConfigConverter::parseGraphicOptions(const TPreprocessedLine& line)
{
    if (keyIs(line, "BasicBrightness")) {
        bool ok = false;
        // The old number is divided by 128 below, so 64 becomes 0.5 before limiting; unreadable
        // text gives 0.0.
        const double brightness = line.value.toDouble(&ok);
        // Kept in the range the options file accepts, so that the imported value is the one the next start reads.
        m_clientOptions.setFloatOption(EClientOption::LightAmbientLevel,
            ok ? TClientOptions::limitedFloatOption(EClientOption::LightAmbientLevel, brightness / 128.0) : 0.0f);
        return true;
    }
    if (keyIs(line, "ConfineFramerate")) {
        // The older client kept the limit in one byte.
        const int limit = numberOr(line.value, 60) & 0xFF;
        // The wrapped value decides both options: 255 (also what -1 becomes) switches the limit
        // off and stores 200, 300 becomes 44 and limits to 44, and 5 is raised to 10. Unreadable
        // text counts as 60.
        m_clientOptions.setBoolOption(EClientOption::FrameRateLimitEnabled, limit <= 200);
        m_clientOptions.setIntOption(EClientOption::FrameRateLimit, std::clamp(limit, 10, 200));
        return true;
    }
    if (keyIs(line, "Antialiasing")) {
        m_clientOptions.setAntialiasingMode(yes(line.value) ? 1 : 0);
        return true;
    }
    return applyYesNoKey(graphicYesNoKeys, line, m_clientOptions);
}

bool TStandAloneClientConfigConverter::parseNPCTradeOptions(const TPreprocessedLine& line)
{
    // True without storing anything: the key is known, so the line counts as recognised, but its
    // value is dropped. The skill bar, VIP, dialog and automap parsers do the same.
    return keyIsOneOf(line, npcTradeKeys);
}

bool TStandAloneClientConfigConverter::parseSkillBarOptions(const TPreprocessedLine& line)
{
    return keyIsOneOf(line, skillBarKeys);
}

bool TStandAloneClientConfigConverter::parseVipWidgetOptions(const TPreprocessedLine& line)
{
    return keyIsOneOf(line, vipWidgetKeys);
}

bool TStandAloneClientConfigConverter::parseOpenDialogOptions(const TPreprocessedLine& line)
{
    return keyIs(line, "OpenDialogs");
}

bool TStandAloneClientConfigConverter::parseOpenChannelOptions(const TPreprocessedLine& line)
{
    if (!keyIs(line, "OpenChannel"))
        return false;
    // The fallback is one past the highest channel, so unreadable text fails the range check
    // below.
    const int channel = numberOr(line.value, highestOpenChannelId + 1);
    if (channel < 0 || channel > highestOpenChannelId)
        return false;
    // Channels keep the order of the file, and a repeated one is stored twice.
    m_chatOptions.openChannels.push_back(uint16_t(channel));
    return true;
}

bool TStandAloneClientConfigConverter::parseIgnoreListOptions(const TPreprocessedLine& line)
{
    const bool white = keyIs(line, "White");
    if (!white && !keyIs(line, "Ignore"))
        return false;
    std::vector<QString>& names
        = white ? m_whiteBlacklistOptions.whitelistedNames : m_whiteBlacklistOptions.blacklistedNames;
    for (const QString& element : listElements(line.value, QLatin1Char('{'), QLatin1Char('}'))) {
        // An empty list "{}" has one empty element, which names nobody.
        const QString name = withoutFirstAndLastCharacter(element);
        if (!name.isEmpty())
            names.push_back(name);
    }
    return true;
}

bool TStandAloneClientConfigConverter::parseHotkeyOptions(const TPreprocessedLine& line)
{
    if (keyIs(line, "HotkeyActivePreset")) {
        m_hotkeyOptions.selectSet(withoutFirstAndLastCharacter(line.value));
        return true;
    }
    if (keyIs(line, "AutoSwitchPreset")) {
        m_hotkeyOptions.autoSwitchHotkeyPreset = yes(line.value);
        return true;
    }
    if (keyIs(line, "HotkeyPreset"))
        return addHotkey(listElements(line.value, QLatin1Char('('), QLatin1Char(')')));
    if (keyIs(line, "Hotkey")) {
        QStringList elements = listElements(line.value, QLatin1Char('('), QLatin1Char(')'));
        // A "Hotkey" line has no set name and needs five elements. The added name carries quotes
        // because addHotkey cuts its first and last character.
        elements.prepend(QStringLiteral("\"Default\""));
        return addHotkey(elements);
    }
    return false;
}

bool TStandAloneClientConfigConverter::parseAutomapAndModeOptions(const TPreprocessedLine& line)
{
    return keyIsOneOf(line, automapAndModeKeys);
}

bool TStandAloneClientConfigConverter::addHotkey(QStringList elements)
{
    // The six are set name, key number, text, object id, extra value and use mode, read by
    // position below.
    if (elements.size() != 6)
        return false;
    const QString setName = withoutFirstAndLastCharacter(elements.at(0));
    const QKeySequence keySequence = keySequenceForHotkeyNumber(numberOr(elements.at(1), 99));

    QString text = withoutFirstAndLastCharacter(elements.at(2));
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    bool sendAutomatically = false;
    // A newline at the end is the mark for sending at once: "hi\n" becomes the text "hi" with
    // sendAutomatically set. One newline is removed; further ones stay in the text.
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        sendAutomatically = true;
    }

    bool ok = false;
    uint16_t objectType = elements.at(3).toUShort(&ok);
    if (!ok)
        objectType = 0;
    // Serves as liquid type or upgrade tier, depending on the object type found below; the cast
    // keeps the low eight bits, so 256 becomes 0.
    const uint8_t extra = uint8_t(numberOr(elements.at(4), 0));
    // Unknown ids give the factory's placeholder type, which is used without a target.
    const auto& appearanceType
        = m_appearanceInstanceFactory->getAppearanceType(quarn::appearances::EAppearanceKind::OBJECT, objectType);

    TQuarnHotkeyActionSetting setting;
    setting.useType = useTypeForUseMode(numberOr(elements.at(5), 99), appearanceType.multiUse);
    // Text wins over an object: when both are given, the object id is not stored. A text that was
    // just a newline is empty by now, so the object is used instead.
    if (!text.isEmpty()) {
        // The options reader would refuse a longer text, and with it the player's whole options file.
        setting.chatText = text.left(maximumHotkeyChatTextLength);
        setting.sendAutomatically = sendAutomatically;
    } else if (objectType != 0) {
        if (appearanceType.liquidContainer || appearanceType.liquidPool)
            setting.setObjectWithLiquidType(objectType, extra);
        else if (appearanceType.upgradeClassification.has_value())
            setting.setObjectWithUpgradeTier(objectType, extra);
        else
            setting.setObject(objectType);
    }

    // Checked before the set is touched, so a line with no usable key or no content does not
    // create a set.
    if (keySequence.isEmpty() || (setting.chatText.isEmpty() && setting.objectType == 0))
        return false;
    // A set met for the first time starts with the default bindings, and the imported key is then
    // laid over them. Doing this again for a known set would replace what earlier lines had bound.
    if (m_hotkeyOptions.hotkeySets.count(setName) == 0)
        m_hotkeyOptions.replaceBindings(setName, getDefaultHotkeyBindings(globalShortcutsSetName));
    // A line carries one binding for its key, so it goes into both chat modes; leaving one out
    // would keep the former binding in that mode.
    m_hotkeyOptions.assignBinding(setName, HOTKEY_CHAT_MODE_OFF, keySequence, setting);
    m_hotkeyOptions.assignBinding(setName, HOTKEY_CHAT_MODE_ON, keySequence, setting);
    return true;
}

} // namespace quarn::config
