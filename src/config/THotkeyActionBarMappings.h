#pragma once
// The action-bar buttons of one hotkey set: per action bar, per button, what the button does.

#include "config/TQuarnHotkeyActionSetting.h"

#include <cstdint>
#include <unordered_map>

namespace quarn::config {

class THotkeyActionBarMappings {
public:
    struct TBar {
        uint8_t bar = 0;
        std::unordered_map<int, TQuarnHotkeyActionSetting> buttons;

        bool operator==(const TBar& other) const { return bar == other.bar && buttons == other.buttons; }
    };
    using TBars = std::unordered_map<uint8_t, TBar>;

    // The setting of a button, created empty when missing.
    TQuarnHotkeyActionSetting& buttonSetting(uint8_t bar, int button);
    const TBars& bars() const { return m_bars; }
    bool isEmpty() const { return m_bars.empty(); }

    // A spell text, sent at once. A non-empty text replaces an object.
    void assignChatText(uint8_t bar, int button, const QString& text);
    void assignChatTextAndSendFlag(uint8_t bar, int button, const QString& text, bool send);
    // A non-zero ability replaces an object.
    void assignPassiveAbility(uint8_t bar, int button, uint8_t ability);
    // A bar without buttons goes too.
    void removeButton(uint8_t bar, int button);
    // Removes every assignment of a bar.
    void removeBar(uint8_t bar);

    bool operator==(const THotkeyActionBarMappings& other) const { return m_bars == other.m_bars; }
    bool operator!=(const THotkeyActionBarMappings& other) const { return !(*this == other); }

private:
    TBars m_bars;
};

} // namespace quarn::config
