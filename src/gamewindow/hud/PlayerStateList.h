#pragma once
// The row of small icons for the states the character is in (poisoned, in a protection zone,
// hexed, ...) and for the resting area, the player-killer flag, a guild war and hunger, shared by
// the inventory panel and the status bar.

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

class QObject;

namespace quarn::gamewindow {

// The translated hover text of one state number; empty for a number without one.
QString getPlayerStateTooltip(int state);

// Clears `output` and fills it with new parentless `TStateQMLInfo` records in display order; the
// caller owns them and announces the change itself.
void buildPlayerStateList(const std::vector<int32_t>& states, QList<QObject*>& output, bool inRestingArea,
    bool restingAreaBonus, bool guildWar, bool hungry, uint8_t playerKillerFlag, const QString& restingAreaText);

} // namespace quarn::gamewindow
