#pragma once
// One gained or lost blessing in the history of the server's blessings dialog.

#include <QString>

#include <cstdint>

namespace quarn::game {

struct TBlessingHistoryEntry {
    // Seconds since the epoch.
    uint32_t timestamp = 0;
    // The protocol's blessing usage, 0 to 6; 0 and 5 mean the blessing was lost.
    int32_t usage = 0;
    QString description;
};

} // namespace quarn::game
