#pragma once
// One row of the passive ability table: an effect that works without being cast, and whether the
// server reports it as an interruptible cooldown or as a counter.

#include <QString>

#include <cstdint>
#include <set>

namespace quarn::game {

struct TPassiveAbilityInfo {
    // What the server reports; the protocol's numbers.
    enum EDataKind : uint8_t {
        INTERRUPTED_COOLDOWN = 0,
        COUNTER = 1,
    };

    uint8_t enumId = 0;
    QString name;
    // Index in the "passiveability-icons-32x32" image strip.
    uint16_t iconIndex = 0;
    // Knight 1, paladin 2, sorcerer 3, druid 4.
    std::set<uint8_t> allowedVocations;
    EDataKind dataKind = INTERRUPTED_COOLDOWN;
};

} // namespace quarn::game
