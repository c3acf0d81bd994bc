/*
 * Stores button settings by bar and button number, creating entries on assignment and pruning them
 * on removal. Assigning a non-empty text or non-zero ability clears the object, but text and
 * ability do not clear each other.
 */
#include "config/THotkeyActionBarMappings.h"

namespace quarn::config {

namespace {

// The upgrade tier stays: it counts only while an object is set.
void clearObject(TQuarnHotkeyActionSetting& setting)
{
    setting.objectType = 0;
    setting.hasLiquidType = false;
    setting.liquidType = 0;
}

} // namespace

TQuarnHotkeyActionSetting& THotkeyActionBarMappings::buttonSetting(uint8_t bar, int button)
{
    TBar& entry = m_bars[bar];
    // A new entry starts with bar 0, and operator== compares this field, so it must match the map
    // key.
    entry.bar = bar;
    return entry.buttons[button];
}

void THotkeyActionBarMappings::assignChatText(uint8_t bar, int button, const QString& text)
{
    assignChatTextAndSendFlag(bar, button, text, true);
}

void THotkeyActionBarMappings::assignChatTextAndSendFlag(uint8_t bar, int button, const QString& text, bool send)
{
    TQuarnHotkeyActionSetting& setting = buttonSetting(bar, button);
    setting.chatText = text;
    // An empty text keeps the object, yet the send flag below is still stored.
    if (!text.isEmpty())
        clearObject(setting);
    setting.sendAutomatically = send;
}

void THotkeyActionBarMappings::assignPassiveAbility(uint8_t bar, int button, uint8_t ability)
{
    TQuarnHotkeyActionSetting& setting = buttonSetting(bar, button);
    setting.passiveAbility = ability;
    if (ability != 0)
        clearObject(setting);
}

void THotkeyActionBarMappings::removeButton(uint8_t bar, int button)
{
    const auto entry = m_bars.find(bar);
    if (entry == m_bars.end())
        return;
    entry->second.buttons.erase(button);
    // Otherwise isEmpty() would stay false after the last button is gone.
    if (entry->second.buttons.empty())
        m_bars.erase(entry);
}

void THotkeyActionBarMappings::removeBar(uint8_t bar)
{
    m_bars.erase(bar);
}

} // namespace quarn::config
