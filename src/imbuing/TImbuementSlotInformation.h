#pragma once
// One imbuement slot of a worn object as the durations message reports it.

#include <QString>

#include <cstdint>

namespace quarn::imbuing {

struct TImbuementSlotInformation {
    bool used = false;
    QString name;
    int32_t iconId = 0;
    int64_t remainingTimeMs = 0;
    // Whether the imbuement's time runs: only such slots count down between two server updates.
    bool lastFlag = false;
};

} // namespace quarn::imbuing
