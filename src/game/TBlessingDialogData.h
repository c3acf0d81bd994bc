#pragma once
// The content of the blessings dialog as the server sent it: the blessings with their charges,
// the history, and the death penalties in percent.

#include "game/TBlessingHistoryEntry.h"
#include "game/TBlessingWithCharges.h"

#include <QMetaType>

#include <cstdint>
#include <vector>

namespace quarn::game {

struct TBlessingDialogData {
    std::vector<TBlessingWithCharges> blessingsWithCharges;
    std::vector<TBlessingHistoryEntry> history;
    // The low 8 bits of the server's numbers, as the dialog shows them.
    uint8_t promotionLossReduction = 0;
    uint8_t pvpDeathPenaltyMinimum = 0;
    uint8_t pvpDeathPenaltyMaximum = 0;
    uint8_t pveDeathPenalty = 0;
    uint8_t backpackLossPvp = 0;
    uint8_t itemLossPvp = 0;
    uint8_t backpackLossPve = 0;
    uint8_t itemLossPve = 0;
    bool isPromoted = false;
    bool hasSkull = false;
    bool hasAmuletOfLoss = false;
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::TBlessingDialogData)
