#pragma once
// One imbuement as the imbuing dialog shows it: what it is, what it costs, which items it
// consumes and how likely it succeeds.

#include "imbuing/TAstralSource.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::imbuing {

struct TImbuementData {
    TImbuementData() = default;
    explicit TImbuementData(uint32_t id)
        : id(id)
    {
    }

    uint32_t id = 0;
    QString name;
    QString description;
    // The group under which the dialog lists the imbuement.
    QString category;
    // A 16-bit index into the imbuement icon strip.
    int32_t iconId = 0;
    // The full duration, against which a slot's remaining duration is measured.
    uint64_t duration = 0;
    // The items the imbuement consumes, in the server's order.
    std::vector<TAstralSource> astralSources;
    uint32_t goldCost = 0;
    uint32_t protectionGoldCost = 0;
    // 1.0 is certain success.
    double successRate = 0.0;
    bool premiumOnly = false;
};

} // namespace quarn::imbuing
