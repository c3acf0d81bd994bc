#pragma once
// What the boss podium dialog offers when the server opens it: the player's look, the bosses to
// choose from and how the podium shows its boss now.

#include "game/TConfigureBossPodiumBoss.h"
#include "game/TOutfitDescription.h"
#include "protobuf/server_bosstiary.pb.h"
#include "shared/TWorldMapCoordinate.h"

#include <cstdint>
#include <vector>

namespace quarn::game {

class TConfigureBossPodiumData {
public:
    explicit TConfigureBossPodiumData(const protobuf::protocol::GameserverMessageConfigureBossPodium& message);

    TOutfitDescription playerOutfit;
    uint16_t selectedBossRaceId = 0;
    std::vector<TConfigureBossPodiumBoss> bosses;
    worldmap::TWorldMapCoordinate podiumPosition;
    uint8_t podiumStackPosition = 0;
    uint16_t podiumTypeId = 0;
    bool showSocket = false;
    bool showOutfit = false;
    uint8_t lookDirection = 2;
};

} // namespace quarn::game
