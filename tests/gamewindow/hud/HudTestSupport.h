#pragma once
// What the game-screen status tests share: a session that offers the player data, the cooldowns,
// the latency, the frame count and the game and player message handlers the status controllers read.

#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TCooldownStorage.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "support/TFakeClockService.h"

#include <memory>

namespace quarn::gamewindow::hudtest {

class THudTestSession : public game::IGameSession {
public:
    // The session keeps no ownership of the two tables; declare them before the session so that
    // they outlive it. The 64-bit cast matters because 90'000 times 1'000'000 does not fit in 32
    // bits.
    THudTestSession(game::TSpellInfoStorage* spells, game::TPassiveAbilityInfoStorage* abilities)
        : clock(std::make_shared<testsupport::TFakeClockService>(int64_t(90'000) * 1'000'000))
        , playerData(std::make_shared<game::TPlayerData>())
        , cooldowns(std::make_shared<game::TCooldownStorage>(spells, abilities, clock))
        , gameHandler(std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, clock, spells))
        , playerHandler(std::make_shared<game::TPlayerProtocolMessageHandler>(playerData,
              std::make_shared<creatures::TCreatureStorage>(), cooldowns,
              std::make_shared<game::TOutfitDialogStorage>(), clock, true))
    {
    }

    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return cooldowns; }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return gameHandler;
    }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return playerHandler;
    }
    game::TNetworkLatency getNetworkLatency() const override { return latency; }
    uint32_t getFrameCount() const override { return frameCount; }

    // Members are initialised in declaration order, so clock, playerData and cooldowns must stay
    // above the handlers that are built from them.
    std::shared_ptr<testsupport::TFakeClockService> clock;
    std::shared_ptr<game::TPlayerData> playerData;
    std::shared_ptr<game::TCooldownStorage> cooldowns;
    std::shared_ptr<game::TGameProtocolMessageHandler> gameHandler;
    std::shared_ptr<game::TPlayerProtocolMessageHandler> playerHandler;
    game::TNetworkLatency latency;
    uint32_t frameCount = 0;
};

// The session's tables: the client's spells and no passive abilities.
struct THudTables {
    game::TSpellInfoStorage spells;
    game::TPassiveAbilityInfoStorage abilities;
};

} // namespace quarn::gamewindow::hudtest
