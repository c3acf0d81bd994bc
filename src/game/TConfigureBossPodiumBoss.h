#pragma once
// One boss that the player may show on a boss podium.

#include "game/TOutfitDescription.h"

#include <QString>

#include <cstdint>

namespace quarn::game {

struct TConfigureBossPodiumBoss {
    QString name;
    int32_t raceId = 0;
    TOutfitDescription outfit;
};

} // namespace quarn::game
