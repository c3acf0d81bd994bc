/*
 * Converts each small section between its JSON form and its in-memory form, in pairs: what a write
 * function emits, its read function takes back under the same keys. Button lists travel as words
 * in JSON and as integers in memory, translated through the buttonNames table and buttonFromText.
 * The functions keep no state between calls, and the two name lists share the helpers in the
 * unnamed namespace.
 */
#include "config/ClientOptionsSections.h"
#include "config/ClientOptionsKeys.h"
#include "config/OptionFileEnumerations.h"
#include "shared/JsonGetters.h"

namespace quarn::config {

QJsonArray controlButtonNames(const std::vector<int>& buttons)
{
    QJsonArray names;
    for (const int button : buttons)
        for (const TButtonName& name : buttonNames)
            if (static_cast<int>(name.button) == button) {
                names.append(QString::fromLatin1(name.text));
                // The first word listed for a button wins, so a button yields at most one word
                // even if buttonNames held several for it.
                break;
            }
    return names;
}

std::vector<int> controlButtonIds(const QJsonArray& names)
{
    std::vector<int> buttons;
    for (const QJsonValue& name : names)
        if (const auto button = buttonFromText(name.toString()))
            buttons.push_back(static_cast<int>(*button));
    return buttons;
}

TButtonBarOptions readControlButtonsOptions(const QJsonObject& object)
{
    TButtonBarOptions options;
    // Only an array replaces the list that TButtonBarOptions starts with. An empty array counts as
    // one and clears the list, while a missing key leaves it alone.
    if (object.value(keys::enabledButtons).isArray())
        options.enabledButtons = controlButtonIds(object.value(keys::enabledButtons).toArray());
    if (object.value(keys::disabledButtons).isArray())
        options.disabledButtons = controlButtonIds(object.value(keys::disabledButtons).toArray());
    // Runs after both reads so that it sees the lists from the document rather than the initial
    // ones.
    completeControlButtonLists(options);
    return options;
}

QJsonObject writeControlButtonsOptions(const TButtonBarOptions& options)
{
    return QJsonObject { { keys::enabledButtons, controlButtonNames(options.enabledButtons) },
        { keys::disabledButtons, controlButtonNames(options.disabledButtons) } };
}

TChatOptions readChatOptions(const QJsonObject& object)
{
    TChatOptions options;
    for (const QJsonValue& channel : ::shared::getJsonArray(object, keys::openChannels))
        options.openChannels.push_back(static_cast<uint16_t>(channel.toInt()));
    options.chatModeOn = ::shared::getJsonBool(object, keys::chatModeOn, true);
    options.lootChannelOpen = ::shared::getJsonBool(object, keys::lootChannelOpen, false);
    return options;
}

QJsonObject writeChatOptions(const TChatOptions& options)
{
    QJsonArray channels;
    for (const uint16_t channel : options.openChannels)
        channels.append(channel);
    return QJsonObject { { keys::openChannels, channels }, { keys::chatModeOn, options.chatModeOn },
        { keys::lootChannelOpen, options.lootChannelOpen } };
}

namespace {

std::vector<QString> readNames(const QJsonObject& object, const QString& key)
{
    std::vector<QString> names;
    for (const QJsonValue& name : ::shared::getJsonArray(object, key))
        names.push_back(name.toString());
    return names;
}

QJsonArray writeNames(const std::vector<QString>& names)
{
    QJsonArray array;
    for (const QString& name : names)
        array.append(name);
    return array;
}

} // namespace

TWhiteBlacklistOptions readWhiteBlacklistOptions(const QJsonObject& object)
{
    // Filled by position, and both lists have the same type, so exchanging the two calls would
    // still compile but swap blacklist and whitelist.
    return TWhiteBlacklistOptions { readNames(object, keys::blacklistedNames),
        readNames(object, keys::whitelistedNames) };
}

QJsonObject writeWhiteBlacklistOptions(const TWhiteBlacklistOptions& options)
{
    return QJsonObject { { keys::blacklistedNames, writeNames(options.blacklistedNames) },
        { keys::whitelistedNames, writeNames(options.whitelistedNames) } };
}

TSurveyInvitationOptions readSurveyOptions(const QJsonObject& object)
{
    TSurveyInvitationOptions options;
    // The id goes through a double because its upper limit, 4294967295, does not fit a signed
    // 32-bit int; a double holds every whole number of that size exactly.
    options.surveyId
        = static_cast<uint32_t>(::shared::getJsonDoubleClamped(object, keys::surveyId, 0, 4294967295.0, 0));
    options.status = ::shared::getJsonIntClamped(object, keys::surveyStatus, 0, 2, 0);
    return options;
}

QJsonObject writeSurveyOptions(const TSurveyInvitationOptions& options)
{
    // QJsonValue has no constructor for uint32_t, so the id is widened to qint64, which covers its
    // full range.
    return QJsonObject { { keys::surveyId, static_cast<qint64>(options.surveyId) },
        { keys::surveyStatus, options.status } };
}

std::set<QByteArray> readPinnedCharacters(const QJsonArray& array)
{
    std::set<QByteArray> pinnedCharacters;
    // fromHex takes digits of either case, so "0AFF" and "0aff" decode to the same two bytes and
    // leave one entry in the set.
    for (const QJsonValue& element : array)
        pinnedCharacters.insert(QByteArray::fromHex(element.toString().toLocal8Bit()));
    return pinnedCharacters;
}

QJsonArray writePinnedCharacters(const std::set<QByteArray>& pinnedCharacters)
{
    QJsonArray array;
    for (const QByteArray& character : pinnedCharacters)
        array.append(QString::fromLatin1(character.toHex()));
    return array;
}

} // namespace quarn::config
