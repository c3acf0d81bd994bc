/*
 * Holds a map from action bar to first visible button and converts it to and from JSON. Loading
 * replaces the map without a signal, while setFirstVisibleButtonId announces a changed entry; that
 * signal is how TCharacterConfigurationManager learns that there is something to save.
 */
#include "config/TActionBarOptions.h"

#include "shared/JsonGetters.h"

#include "config/CharacterConfigurationKeys.h"

namespace quarn::config {

QString TActionBarOptions::getSectionName() const
{
    return keys::actionBarsSection;
}

QJsonObject TActionBarOptions::saveSection() const
{
    QJsonObject buttons;
    // JSON member names are text, so bar 3 with button 12 is written as "3": 12.
    for (const auto& [bar, button] : m_firstVisibleButtons)
        buttons[QString::number(bar)] = button;
    return { { keys::firstVisibleButtons, buttons } };
}

void TActionBarOptions::loadSection(const QJsonObject& section)
{
    const QJsonValue buttons = section.value(keys::firstVisibleButtons);
    // A section without this object leaves the current entries alone, whereas an empty object
    // clears them.
    if (!buttons.isObject())
        return;
    m_firstVisibleButtons.clear();
    const QJsonObject object = buttons.toObject();
    for (auto member = object.begin(); member != object.end(); ++member)
        m_firstVisibleButtons[static_cast<uint8_t>(member.key().toInt())]
            = static_cast<int>(::shared::getJsonIntegerWithin(member.value(), INT32_MIN, INT32_MAX).value_or(0));
}

int TActionBarOptions::firstVisibleButtonId(uint8_t actionBarId) const
{
    const auto entry = m_firstVisibleButtons.find(actionBarId);
    return entry == m_firstVisibleButtons.end() ? 0 : entry->second;
}

void TActionBarOptions::setFirstVisibleButtonId(uint8_t actionBarId, int buttonId)
{
    const auto entry = m_firstVisibleButtons.find(actionBarId);
    // Only an existing entry can match, so setting 0 for a bar without one still stores and
    // announces it.
    if (entry != m_firstVisibleButtons.end() && entry->second == buttonId)
        return;
    m_firstVisibleButtons[actionBarId] = buttonId;
    emit configurationChangedFromUserInput();
}

} // namespace quarn::config
