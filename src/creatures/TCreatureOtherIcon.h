#pragma once
// One of the small pictures shown beside a creature with a number: an icon of the players'
// strip or of the other creatures' strip, by its protocol value (0 shows nothing).

#include <QString>

#include <cstdint>
#include <variant>

namespace quarn::creatures {

struct TPlayerIcon {
    uint8_t value = 0;
};

struct TCreatureIcon {
    uint8_t value = 0;
};

// Alternative 0 a player icon, alternative 1 a creature icon.
using TOtherIcon = std::variant<TPlayerIcon, TCreatureIcon>;

struct TCreatureOtherIcon {
    TOtherIcon icon;
    uint16_t number = 0;

    bool operator==(const TCreatureOtherIcon& other) const;
    bool operator!=(const TCreatureOtherIcon& other) const { return !(*this == other); }
};

// "image://<strip>/<value - 1>", empty for value 0.
QString getIconImageSource(const TOtherIcon& icon);
// The same address for a value of any strip of state images.
QString getStripImageSource(const QString& strip, uint8_t value);
bool hasIcon(const TOtherIcon& icon);
bool hasCreatureIcon(const TOtherIcon& icon);
// For the player alternative whatever its value.
bool isPlayerIcon(const TOtherIcon& icon);
bool isFiendishMonsterIcon(const TOtherIcon& icon);
// Same alternative and same value.
bool operator==(const TOtherIcon& a, const TOtherIcon& b);

} // namespace quarn::creatures
