/*
 * Keeps the status bar settings in memory and converts them to and from a character's JSON
 * section. Position and style are stored as words through the configuration's name tables, the
 * shown values as one boolean each. Saving refuses a number without a word, while loading takes
 * over one usable member at a time.
 */
#include "game/TStatusbarStorage.h"

#include "config/CharacterConfigurationKeys.h"

#include <stdexcept>

namespace quarn::game {

namespace {

// The section's member of each shown value, in the order of EShownValue.
const std::array<QString, TStatusbarStorage::SHOWN_VALUE_COUNT> shownValueKeys = { config::keys::showExperience,
    config::keys::showMagicLevel, config::keys::showAxeFighting, config::keys::showClubFighting,
    config::keys::showFistFighting, config::keys::showSwordFighting, config::keys::showShielding,
    config::keys::showDistanceFighting, config::keys::showFishing };

QString wordOf(const ::shared::TEnumTextMap<int>& words, int value)
{
    const auto entry = words.entries().find(value);
    if (entry == words.entries().end())
        throw std::runtime_error("Unhandled enum value");
    return entry->second;
}

} // namespace

TStatusbarStorage::TStatusbarStorage()
{
    // The other values start hidden, as the array is value-initialised to false.
    m_shown[SHOW_EXPERIENCE] = true;
}

QString TStatusbarStorage::getSectionName() const
{
    return config::keys::statusBarDataSection;
}

QJsonObject TStatusbarStorage::saveSection() const
{
    QJsonObject section;
    section.insert(config::keys::statusBarPosition, wordOf(config::statusBarPositionNames, m_position));
    section.insert(config::keys::statusBarStyle, wordOf(config::statusBarStyleNames, m_style));
    // The number indexes both arrays, so a value added to the enum needs its key at the same place
    // in shownValueKeys; a key left out at the end would be an empty string.
    for (int value = 0; value < SHOWN_VALUE_COUNT; ++value)
        section.insert(shownValueKeys[value], m_shown[value]);
    return section;
}

void TStatusbarStorage::loadSection(const QJsonObject& section)
{
    const QJsonValue position = section.value(config::keys::statusBarPosition);
    if (position.isString()) {
        m_position = static_cast<EPosition>(config::statusBarPositionNames.value(position.toString()).value_or(0));
        // Sent for each member taken, even if its value is unchanged, and before later members are
        // read: a receiver may see the new position with the old style. A full section sends it 11
        // times, for 2 words and 9 booleans.
        emit configurationChangedFromUserInput();
    }
    const QJsonValue style = section.value(config::keys::statusBarStyle);
    if (style.isString()) {
        m_style = static_cast<EStyle>(config::statusBarStyleNames.value(style.toString()).value_or(0));
        emit configurationChangedFromUserInput();
    }
    for (int value = 0; value < SHOWN_VALUE_COUNT; ++value) {
        const QJsonValue shown = section.value(shownValueKeys[value]);
        if (shown.isBool()) {
            m_shown[value] = shown.toBool();
            emit configurationChangedFromUserInput();
        }
    }
}

} // namespace quarn::game
