#pragma once
// Moves the local player: turns movement intents into step, path, rotation and stop requests, shows each step
// before the server confirms it, paces the steps by the creature's step duration, plans a walk to a field one
// segment at a time and recovers when the server pushes the player back.

#include "creatures/ECreatureMoveDirection.h"
#include "input/IGameAction.h"
#include "input/TPlayerMovementIntent.h"
#include "shared/Durations.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapExtent.h"

#include <QObject>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::config {
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config
namespace quarn::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
} // namespace quarn::creatures
namespace quarn::game {
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace quarn::game
namespace quarn::minimap {
class TMinimapTileStorage;
}
namespace quarn::worldmap {
class TWorldMapStorage;
}

namespace quarn::input {

class TPlayerMovementIntentHandler : public QObject {
    Q_OBJECT
public:
    using TPath = std::vector<creatures::ECreatureMoveDirection>;

    // `tactics` (the character's sidebar options with the current tactics) may be empty.
    TPlayerMovementIntentHandler(std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> configuration,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock,
        std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
        std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> movementSpeedCalculator,
        std::shared_ptr<config::TSidebarOptions> tactics, std::shared_ptr<game::TPlayerData> playerData);
    ~TPlayerMovementIntentHandler() override;

    // The explored map, whose waypoint costs and blocked fields the path search reads. Until it is given, every
    // intent is kept as a stop and no walk is planned; rotations still go out.
    virtual void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage);
    virtual void setPlayerCreature(std::weak_ptr<creatures::TCreature> playerCreature);
    virtual void onPlayerPositionUpdated(worldmap::TWorldMapCoordinate newPosition);
    virtual void handleIntent(std::shared_ptr<TPlayerMovementIntent> intent);
    // The server refused a step; the player looks in `direction` (0 north, 1 east, 2 south, 3 west).
    virtual void onSnapBack(uint8_t direction);
    virtual void sendRotation(uint8_t direction);
    virtual void sendPath(const TPath& path);
    virtual bool isAdjacentStepUnchecked(creatures::ECreatureMoveDirection direction) const;
    virtual ::shared::TMilliseconds stepDelay(
        const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to) const;
    virtual void setLastKnownPosition(const worldmap::TWorldMapCoordinate& position);
    virtual void updateMovementIntendedFlag(EMovementIntentKind kind);
    virtual void preWalk(const worldmap::TWorldMapExtent& extent);
    virtual void performMovementAction(int32_t code);
    virtual bool advanceIfDue();
    virtual worldmap::TWorldMapCoordinate predictedPosition() const;
    virtual void takeNextPathStep();
    virtual int32_t computePath();
    // 0 nothing to send now, 1 a segment was planned and its first step taken, 2 a running segment must stop first.
    virtual int32_t setWalkTarget(int32_t x, int32_t y, int32_t z, bool walkOntoTarget, bool allowDiagonalShortcut);
    virtual void resetMovement();
    // The destination and the planned path are dropped; a step under way finishes.
    virtual void clearWalkTarget();
    virtual int32_t pathLength() const;
    // Throws std::out_of_range at or beyond the path's length.
    virtual creatures::ECreatureMoveDirection pathDirection(int32_t index) const;
    virtual bool recoverFromSnapBack(uint8_t direction);
    virtual void walkTo(int32_t x, int32_t y, int32_t z, bool walkOntoTarget, bool allowDiagonalShortcut);

    std::optional<worldmap::TWorldMapCoordinate> walkTarget() const { return m_walkTarget; }

public slots:
    // The tick: key repeat and path advance. Runs on the handler's thread; a call from another thread (the frame
    // swap of a threaded render loop) is passed there.
    virtual void update();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<quarn::creatures::ECreatureMoveDirection> Path);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    // The clock time at which the next step is due; the session calls update then, so walking does not wait for
    // frames.
    void requestTimedCallback(::shared::TMilliseconds Due);

private:
    void repeatMovementAction(int32_t code);
    void registerStep(int32_t dx, int32_t dy, uint16_t groundSpeed);
    void sendPathOrStep();
    void stopChaseAndFollow();
    void showFailureText(const char* textId);
    int64_t now() const;
    void scheduleNextStep(int64_t due);

    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> m_configuration;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_movementSpeedCalculator;
    std::shared_ptr<config::TSidebarOptions> m_tactics;
    std::shared_ptr<game::TPlayerData> m_playerData;
    std::shared_ptr<creatures::TCreature> m_playerCreature;
    std::shared_ptr<minimap::TMinimapTileStorage> m_minimapTileStorage;

    std::shared_ptr<TPlayerMovementIntent> m_currentIntent;
    int64_t m_nextStepTime = 0;
    bool m_stepPending = false;
    int32_t m_preWalkOffsetX = 0;
    int32_t m_preWalkOffsetY = 0;
    // Empty: no destination (any field, x = 0 included, can be one).
    std::optional<worldmap::TWorldMapCoordinate> m_walkTarget;
    bool m_walkOntoTarget = false;
    bool m_allowDiagonalShortcut = false;
    TPath m_path;
    int32_t m_pathStepsTaken = 0;
    bool m_stopRequested = false;
    std::optional<worldmap::TWorldMapCoordinate> m_lastKnownPosition;
    int32_t m_snapBackCount = 0;
    worldmap::TWorldMapCoordinate m_snapBackPosition;
    // Clock time of the last (re)start of the key repeat; empty until the first tick.
    std::optional<int64_t> m_repeatStartTime;
    int32_t m_heldMovementAction = 0;
    int32_t m_repeatCount = 0;
};

} // namespace quarn::input

Q_DECLARE_METATYPE(std::vector<quarn::creatures::ECreatureMoveDirection>)
Q_DECLARE_METATYPE(::shared::TMilliseconds)
