#pragma once
// The player's status bar settings for one character: where the bar is (or that it is off), its
// style and which values it shows; kept as the per-character section "statusBarData".

#include "config/ICharacterConfigurationBase.h"

#include <array>
#include <cstdint>

namespace quarn::game {

class TStatusbarStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // The status bar controller's anchors; off hides the bar.
    enum EPosition : int32_t { POSITION_OFF = 0, POSITION_TOP, POSITION_BOTTOM, POSITION_LEFT, POSITION_RIGHT };
    enum EStyle : int32_t { STYLE_DEFAULT = 0, STYLE_COMPACT, STYLE_LARGE, STYLE_PARALLEL };
    // The values the bar may show, in the section's order.
    enum EShownValue {
        SHOW_EXPERIENCE = 0,
        SHOW_MAGIC_LEVEL,
        SHOW_AXE_FIGHTING,
        SHOW_CLUB_FIGHTING,
        SHOW_FIST_FIGHTING,
        SHOW_SWORD_FIGHTING,
        SHOW_SHIELDING,
        SHOW_DISTANCE_FIGHTING,
        SHOW_FISHING,
        SHOWN_VALUE_COUNT,
    };

    TStatusbarStorage();

    QString getSectionName() const override;
    // Throws std::runtime_error "Unhandled enum value" for a position or style outside its range.
    QJsonObject saveSection() const override;
    // Members that are missing or of the wrong type keep their value; unknown words read as off
    // and default. Every member taken announces configurationChangedFromUserInput.
    void loadSection(const QJsonObject& section) override;

    // The setters only store: the status bar controller announces the player's changes.
    EPosition getPosition() const { return m_position; }
    void setPosition(EPosition position) { m_position = position; }
    EStyle getStyle() const { return m_style; }
    void setStyle(EStyle style) { m_style = style; }
    bool isShown(EShownValue value) const { return m_shown[value]; }
    void setShown(EShownValue value, bool shown) { m_shown[value] = shown; }

private:
    EPosition m_position = POSITION_OFF;
    EStyle m_style = STYLE_DEFAULT;
    std::array<bool, SHOWN_VALUE_COUNT> m_shown {};
};

} // namespace quarn::game
