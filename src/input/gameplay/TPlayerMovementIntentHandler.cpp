/*
 * Keeps one walk target, one planned path segment and at most one predicted step. Intents set the
 * target, update advances the path when a step is due, and server positions or snap backs confirm
 * or correct the prediction. computePath fills m_path and tries its first step, then
 * sendPathOrStep sends the whole segment; takeNextPathStep shows the later steps without sending
 * them again. The pre-walk offset is the step not yet confirmed, and while it is non-zero no
 * further step is taken.
 */
#include "input/gameplay/TPlayerMovementIntentHandler.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "input/Container.h"
#include "input/PathSearch.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSetTactics.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include <QDebug>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quarn::input {

namespace {

// The handler's own codes for one step or turn, used for the first step of a key and its repeats.
struct TMovementActionCode {
    int32_t code;
    int32_t dx;
    int32_t dy;
    bool diagonal;
};

const TMovementActionCode movementStepCodes[] = {
    { 268, 0, -1, false },
    { 269, -1, 0, false },
    { 270, 1, 0, false },
    { 271, 0, 1, false },
    { 278, -1, 1, true },
    { 279, 1, 1, true },
    { 280, -1, -1, true },
    { 281, 1, -1, true },
};

// Turning codes, by rotation direction 0 north, 1 east, 2 south, 3 west.
constexpr int32_t movementRotateCodes[] = { 1292, 1294, 1295, 1293 };
// The step code of each direction intent (0 north clockwise to 7 north-west).
constexpr int32_t movementCodeOfDirection[] = { 268, 281, 270, 279, 271, 278, 269, 280 };
// The step code of each rotation direction.
constexpr int32_t movementCodeOfRotation[] = { 268, 270, 271, 269 };

constexpr int32_t playerStateRooted = 19;
constexpr int32_t playerStateFeared = 20;
constexpr int32_t gameActionStopFollowing = 36;
constexpr int32_t gameActionStopAttacking = 34;
constexpr int32_t snapBacksBeforeGivingUp = 16;
constexpr int64_t defaultKeyboardDelayMs = 250;
constexpr int64_t keyRepeatIntervalMs = 50;

// Indexed by ECreatureMoveDirection, clockwise from north with y growing southwards. Even indexes
// are straight steps and odd ones diagonal, which isAdjacentStepUnchecked relies on.
constexpr int32_t movementOffsets[8][2]
    = { { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 }, { -1, -1 } };

const char* failureTextOfPathResult(int32_t result)
{
    switch (result) {
    case PATH_SEARCH_DESTINATION_ABOVE:
        return QT_TRID_NOOP("first_go_upstairs");
    case PATH_SEARCH_DESTINATION_BELOW:
        return QT_TRID_NOOP("first_go_downstairs");
    case PATH_SEARCH_OUT_OF_RANGE:
        return QT_TRID_NOOP("destination_out_of_range");
    case PATH_SEARCH_NO_WAY:
        return QT_TRID_NOOP("there_is_no_way");
    default:
        return QT_TRID_NOOP("error_code_internal");
    }
}

} // namespace

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> configuration,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock,
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> movementSpeedCalculator,
    std::shared_ptr<config::TSidebarOptions> tactics, std::shared_ptr<game::TPlayerData> playerData)
    : m_configuration(std::move(configuration))
    , m_clientOptions(std::move(clientOptions))
    , m_clock(std::move(clock))
    , m_worldMapStorage(std::move(worldMapStorage))
    , m_creatureStorage(std::move(creatureStorage))
    , m_movementSpeedCalculator(std::move(movementSpeedCalculator))
    , m_tactics(std::move(tactics))
    , m_playerData(std::move(playerData))
    , m_currentIntent(std::make_shared<TMovementIntentStop>())
{
    qRegisterMetaType<std::vector<quarn::creatures::ECreatureMoveDirection>>(
        "std::vector<quarn::creatures::ECreatureMoveDirection>");
    qRegisterMetaType<::shared::TMilliseconds>("::shared::TMilliseconds");
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

int64_t TPlayerMovementIntentHandler::now() const
{
    return m_clock->milliseconds();
}

void TPlayerMovementIntentHandler::setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> tileStorage)
{
    m_minimapTileStorage = std::move(tileStorage);
}

// Shares ownership of the creature while it is set; an expired pointer leaves the handler without
// one. Disconnecting first keeps an earlier creature's moves from counting as steps, and keeps the
// same creature from being connected twice.
void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<creatures::TCreature> playerCreature)
{
    if (m_playerCreature)
        disconnect(m_playerCreature.get(), nullptr, this, nullptr);
    m_playerCreature = playerCreature.lock();
    if (m_playerCreature)
        connect(m_playerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
            &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
}

void TPlayerMovementIntentHandler::update()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
        return;
    }
    const int64_t current = now();
    if (!m_repeatStartTime)
        m_repeatStartTime = current;
    // With the default delay, a key pressed at 1000 ms first repeats on a tick from 1251 ms on.
    // That raises the count to 1, so after a repeat at 1251 the next can come from 1302 on.
    int64_t delay = m_clientOptions->getBoolOption(config::EClientOption::KeyboardDelayUseDefault)
        ? defaultKeyboardDelayMs
        : m_clientOptions->getIntOption(config::EClientOption::KeyboardDelayMs);
    if (m_repeatCount > 0)
        delay = keyRepeatIntervalMs;
    if (m_heldMovementAction != 0 && current - *m_repeatStartTime > delay)
        repeatMovementAction(m_heldMovementAction);
    if (advanceIfDue())
        sendPathOrStep();
}

void TPlayerMovementIntentHandler::onPlayerPositionUpdated(worldmap::TWorldMapCoordinate newPosition)
{
    // The first position is merely recorded. Later, a jump of more than one field, a floor change
    // or arrival at the target ends the walk. A move from (100, 200) to (101, 200) on one floor
    // gives (1, 0), which registerStep compares with the predicted step.
    if (m_lastKnownPosition && *m_lastKnownPosition != newPosition) {
        const int32_t dx = newPosition.x - m_lastKnownPosition->x;
        const int32_t dy = newPosition.y - m_lastKnownPosition->y;
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || newPosition.z != m_lastKnownPosition->z
            || (m_walkTarget && newPosition == *m_walkTarget))
            resetMovement();
        else
            registerStep(dx, dy, m_worldMapStorage->getGroundWaypoints(newPosition));
    }
    setLastKnownPosition(newPosition);
}

void TPlayerMovementIntentHandler::handleIntent(std::shared_ptr<TPlayerMovementIntent> intent)
{
    if (!intent)
        return;
    const std::shared_ptr<TPlayerMovementIntent> previous = m_currentIntent;
    // Without a minimap a rotation is not remembered for the next direction intent, although the
    // switch below still acts on the intent as given.
    m_currentIntent = m_minimapTileStorage ? intent : std::make_shared<TMovementIntentStop>();
    switch (intent->getKind()) {
    case MovementIntentStop:
        m_heldMovementAction = 0;
        break;
    case MovementIntentDirection: {
        // Walking on in the direction just turned to counts as a repeat, so it skips the keyboard delay.
        if (previous->getKind() == MovementIntentRotate) {
            // Rotation 1 (east) maps to 270, and so does direction intent 2, so
            // repeatMovementAction sees an equal code and the next repeat needs just over 50 ms. A
            // different direction restarts the full delay.
            const uint8_t rotation = static_cast<const TMovementIntentRotate&>(*previous).getDirection();
            if (rotation < 4)
                m_heldMovementAction = movementCodeOfRotation[rotation];
        }
        const int32_t direction = static_cast<const TMovementIntentDirection&>(*intent).getDirection();
        if (direction >= 0 && direction < 8)
            repeatMovementAction(movementCodeOfDirection[direction]);
        break;
    }
    case MovementIntentRotate:
        sendRotation(static_cast<const TMovementIntentRotate&>(*intent).getDirection());
        m_heldMovementAction = 0;
        break;
    case MovementIntentTargetCoordinate: {
        const auto& target = static_cast<const TMovementIntentTargetCoordinate&>(*intent);
        if (m_minimapTileStorage)
            m_minimapTileStorage->pruneObstacleFields();
        const worldmap::TWorldMapCoordinate destination = target.getDestination();
        walkTo(destination.x, destination.y, destination.z, target.getWalkOntoTarget(), false);
        break;
    }
    }
    updateMovementIntendedFlag(intent->getKind());
}

void TPlayerMovementIntentHandler::onSnapBack(uint8_t direction)
{
    // Comes first because recoverFromSnapBack may leave the planning to the next due step, which
    // this brings forward to almost at once.
    scheduleNextStep(now() + 1);
    if (!m_lastKnownPosition) {
        m_snapBackCount = 1;
    } else {
        // Counts refusals in a row at one position; a refusal elsewhere starts again at 1. The
        // sixteenth drops the target, so the recovery below has nothing to plan and the retries
        // end.
        m_snapBackCount = *m_lastKnownPosition == m_snapBackPosition ? m_snapBackCount + 1 : 1;
        m_snapBackPosition = *m_lastKnownPosition;
        if (m_snapBackCount >= snapBacksBeforeGivingUp) {
            clearWalkTarget();
            emit publishGameAction(std::make_shared<TGameActionCreature>(gameActionStopFollowing, 0));
            m_snapBackCount = 0;
        }
    }
    if (recoverFromSnapBack(direction))
        sendPathOrStep();
}

void TPlayerMovementIntentHandler::sendRotation(uint8_t direction)
{
    switch (direction) {
    case 0:
        emit sendRotateNorth();
        break;
    case 1:
        emit sendRotateEast();
        break;
    case 2:
        emit sendRotateSouth();
        break;
    case 3:
        emit sendRotateWest();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::sendPath(const TPath& path)
{
    emit sendGoPath(path);
}

// True for a straight step worth trying whatever the map says: the neighbouring field is not
// stored, or the player's own field has an elevation. setWalkTarget then overrules a blocked
// verdict.
bool TPlayerMovementIntentHandler::isAdjacentStepUnchecked(creatures::ECreatureMoveDirection direction) const
{
    if (!m_playerCreature || direction % 2 != 0 || direction > creatures::MOVE_DIRECTION_NORTH_WEST)
        return false;
    const worldmap::TWorldMapCoordinate position = m_playerCreature->getPosition();
    const worldmap::TWorldMapCoordinate neighbour(
        position.x + movementOffsets[direction][0], position.y + movementOffsets[direction][1], position.z);
    return !m_worldMapStorage->hasField(neighbour) || m_worldMapStorage->getElevation(position) != 0;
}

::shared::TMilliseconds TPlayerMovementIntentHandler::stepDelay(
    const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to) const
{
    const int64_t duration = m_movementSpeedCalculator->getStepDuration(*m_playerCreature,
        worldmap::TWorldMapExtent(to.x - from.x, to.y - from.y, to.z - from.z),
        m_worldMapStorage->getGroundWaypoints(to));
    // The wait is the larger of a rounded share of the duration and the duration less a fixed
    // lead. With a share of 0.5 and a lead of 100 ms, a 400 ms step gives max(200, 300) = 300 and
    // a 150 ms step max(75, 50) = 75.
    const int64_t a = int64_t(
        int32_t(std::floor(double(duration) * m_configuration->minPercentageOfCurrentMovementBeforeSendNext + 0.5)));
    const int64_t b = duration - int64_t(m_configuration->maxMillisecondsToFinishCurrentMovementBeforeSendNext);
    return ::shared::TMilliseconds(std::max(a, b));
}

void TPlayerMovementIntentHandler::setLastKnownPosition(const worldmap::TWorldMapCoordinate& position)
{
    m_lastKnownPosition = position;
}

void TPlayerMovementIntentHandler::updateMovementIntendedFlag(EMovementIntentKind kind)
{
    if (!m_playerCreature)
        return;
    if (const auto placeholder = m_playerCreature->getPlaceholder())
        placeholder->setWalkingGraceEnabled(kind != MovementIntentStop);
}

// Starts the movement in the local world map before the server answers. A zero extent starts one
// from the field to itself, as recoverFromSnapBack does.
void TPlayerMovementIntentHandler::preWalk(const worldmap::TWorldMapExtent& extent)
{
    if (!m_playerCreature)
        return;
    const worldmap::TWorldMapCoordinate from = m_playerCreature->getPosition();
    const worldmap::TWorldMapCoordinate to(from.x + extent.x, from.y + extent.y, from.z + extent.z);
    m_worldMapStorage->startCreatureMovement(
        m_playerCreature, from, to, m_worldMapStorage->getElevation(from), m_worldMapStorage->getElevation(to));
}

void TPlayerMovementIntentHandler::performMovementAction(int32_t code)
{
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        if (movementRotateCodes[rotation] == code) {
            sendRotation(uint8_t(rotation));
            return;
        }
    }
    for (const TMovementActionCode& step : movementStepCodes) {
        if (step.code == code) {
            // Steps count from the predicted position: at (100, 200) with an unconfirmed step
            // east, another east code aims at (102, 200), not at the field already being entered.
            const worldmap::TWorldMapCoordinate position = predictedPosition();
            walkTo(position.x + step.dx, position.y + step.dy, position.z, true, step.diagonal);
            return;
        }
    }
}

// True means that a new segment was planned and has to be sent. The due time must lie strictly
// before the current time, so an early callback changes nothing.
bool TPlayerMovementIntentHandler::advanceIfDue()
{
    if (!m_playerCreature || !m_stepPending || m_playerCreature->isMoving() || !(m_nextStepTime < now()))
        return false;
    m_stepPending = false;
    // The segment is used up or was cleared, so the rest of the way is planned now.
    if (m_pathStepsTaken >= pathLength())
        return computePath() == 1;
    takeNextPathStep();
    return false;
}

worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::predictedPosition() const
{
    const worldmap::TWorldMapCoordinate position
        = m_playerCreature ? m_playerCreature->getPosition() : worldmap::TWorldMapCoordinate();
    return worldmap::TWorldMapCoordinate(position.x + m_preWalkOffsetX, position.y + m_preWalkOffsetY, position.z);
}

void TPlayerMovementIntentHandler::takeNextPathStep()
{
    if (!m_playerCreature || m_stopRequested || m_playerCreature->isDead())
        return;
    // computePath also gets here right after planning, while a straight step may still be
    // unconfirmed. The new path is then sent, but its first step waits.
    if (m_preWalkOffsetX != 0 || m_preWalkOffsetY != 0) {
        // The next step waits for the server's confirmation of the previous one.
        m_stepPending = true;
        return;
    }
    const creatures::ECreatureMoveDirection direction = pathDirection(m_pathStepsTaken);
    const int32_t dx = movementOffsets[direction][0];
    const int32_t dy = movementOffsets[direction][1];
    const worldmap::TWorldMapCoordinate from = m_playerCreature->getPosition();
    const worldmap::TWorldMapCoordinate to(from.x + dx, from.y + dy, from.z);
    // State 1 blocks the step and 0 shows it at once; with another value the step is timed but not
    // shown.
    const uint8_t walkState = m_worldMapStorage->getWalkState(to);
    if (walkState == 1)
        return;
    // Must come before the offsets are set. They are still zero here, so registerStep sees a new
    // step; set earlier, they would equal dx and dy and the step would pass for a confirmed one.
    registerStep(dx, dy, m_worldMapStorage->getGroundWaypoints(to));
    m_preWalkOffsetX = dx;
    m_preWalkOffsetY = dy;
    if (walkState == 0)
        preWalk(worldmap::TWorldMapExtent(dx, dy, 0));
    scheduleNextStep(now() + stepDelay(from, to).count());
}

void TPlayerMovementIntentHandler::scheduleNextStep(int64_t due)
{
    m_nextStepTime = due;
    emit requestTimedCallback(::shared::TMilliseconds(due));
}

// Returns 1 when m_path holds a segment to send, otherwise 0. Either way the old path is dropped
// and a requested stop counts as done, which lets takeNextPathStep run again.
int32_t TPlayerMovementIntentHandler::computePath()
{
    m_path.clear();
    m_stopRequested = false;
    if (!m_walkTarget || !m_minimapTileStorage)
        return 0;
    // A straight offset sums to 1 and can be planned from; a diagonal such as (1, -1) sums to 2.
    // The pending flag brings advanceIfDue back, and with the path empty it plans again.
    if (std::abs(m_preWalkOffsetX) + std::abs(m_preWalkOffsetY) > 1) {
        // Planning waits until the server has confirmed the diagonal step.
        if (m_playerCreature)
            m_stepPending = true;
        return 0;
    }
    // Starting where the unconfirmed step will end joins the new segment on to it.
    const worldmap::TWorldMapCoordinate start = predictedPosition();
    int32_t result = PATH_SEARCH_NO_WAY;
    try {
        const minimap::TWaypointCostMap& costs = m_minimapTileStorage->getWaypointCostMap();
        result = findPath(
            start.x, start.y, start.z, m_walkTarget->x, m_walkTarget->y, m_walkTarget->z, m_walkOntoTarget, m_path,
            m_allowDiagonalShortcut,
            [&costs](const worldmap::TWorldMapCoordinate& field) { return costs.getWaypointCost(field); },
            m_minimapTileStorage->getObstacleFields());
    } catch (const TMyException& exception) {
        qCritical().noquote() << "The path search failed:" << QString::fromStdString(exception.message());
        m_path.clear();
        result = -5;
    } catch (const std::exception& exception) {
        qCritical().noquote() << "The path search failed:" << exception.what();
        m_path.clear();
        result = -5;
    }
    if (result == PATH_SEARCH_REACHED || result == PATH_SEARCH_PARTIAL) {
        // A final segment of at most one step leaves nothing to plan. A longer or partial one
        // keeps the target, so that advanceIfDue can plan on or onPlayerPositionUpdated can notice
        // the arrival.
        if (result == PATH_SEARCH_REACHED && m_path.size() <= 1)
            m_walkTarget.reset();
        m_pathStepsTaken = 0;
        takeNextPathStep();
        return 1;
    }
    // A target kept after a failure would make setWalkTarget ignore the next request for the same
    // field as unchanged.
    m_walkTarget.reset();
    if (result < 0)
        showFailureText(failureTextOfPathResult(result));
    return 0;
}

int32_t TPlayerMovementIntentHandler::setWalkTarget(
    int32_t x, int32_t y, int32_t z, bool walkOntoTarget, bool allowDiagonalShortcut)
{
    const worldmap::TWorldMapCoordinate destination(x, y, z);
    if ((m_walkTarget && destination == *m_walkTarget) || destination == predictedPosition())
        return 0;
    if (m_playerData) {
        const std::vector<int32_t> states = m_playerData->getPlayerStates();
        if (std::find(states.begin(), states.end(), playerStateRooted) != states.end()
            || std::find(states.begin(), states.end(), playerStateFeared) != states.end())
            return 0;
    }
    m_walkTarget = destination;
    m_walkOntoTarget = walkOntoTarget;
    m_allowDiagonalShortcut = allowDiagonalShortcut;

    uint8_t verdict = m_worldMapStorage->getWalkState(destination);
    const worldmap::TWorldMapCoordinate position
        = m_playerCreature ? m_playerCreature->getPosition() : worldmap::TWorldMapCoordinate();
    if (m_playerCreature && position.z == z) {
        try {
            if (isAdjacentStepUnchecked(directionOfStep(x - position.x, y - position.y)))
                verdict = 0;
        } catch (const std::invalid_argument&) {
            // Not a neighbour: the map's verdict stands.
        }
    }
    // Refuses at once a blocked field on the player's floor that lies in the stored volume. Other
    // floors and fields outside it are left to the path search, which reports its own failures.
    if (m_worldMapStorage->isInStoredVolume(destination) && z == position.z && (x != position.x || y != position.y)
        && verdict == 1) {
        showFailureText(QT_TRID_NOOP("sorry_not_possible"));
        m_walkTarget.reset();
        return 0;
    }
    // A stop has already been requested. The target stored above replaces the earlier one for the
    // next computePath, and no second stop is sent.
    if (m_stopRequested)
        return 0;
    if (m_path.empty())
        return computePath();
    // All steps of the segment are taken, so advanceIfDue plans to the new target without a stop.
    if (m_pathStepsTaken >= pathLength())
        return 0;
    // Steps of the old segment remain. The flag keeps takeNextPathStep from showing them while
    // walkTo sends the stop.
    m_stopRequested = true;
    return 2;
}

// Unlike clearWalkTarget, this also forgets the predicted step, because the position just reported
// replaces it.
void TPlayerMovementIntentHandler::resetMovement()
{
    clearWalkTarget();
    m_preWalkOffsetX = m_preWalkOffsetY = 0;
    if (m_playerCreature)
        m_stepPending = false;
}

// Offset and pending flag stay, so a step under way can still be confirmed; the next advance then
// finds no target and ends.
void TPlayerMovementIntentHandler::clearWalkTarget()
{
    m_walkTarget.reset();
    m_path.clear();
    m_pathStepsTaken = 0;
    m_stopRequested = false;
}

int32_t TPlayerMovementIntentHandler::pathLength() const
{
    return int32_t(m_path.size());
}

creatures::ECreatureMoveDirection TPlayerMovementIntentHandler::pathDirection(int32_t index) const
{
    if (index < 0 || index >= pathLength())
        throw std::out_of_range("path step index out of range");
    return m_path[size_t(index)];
}

bool TPlayerMovementIntentHandler::recoverFromSnapBack(uint8_t direction)
{
    m_path.clear();
    if (!m_playerCreature) {
        m_preWalkOffsetX = m_preWalkOffsetY = 0;
        return false;
    }
    m_playerCreature->setLookDirection(direction);
    // An unconfirmed step was refused, so planning goes on now. Without one, a pending step means
    // that advanceIfDue will plan shortly, the path being empty.
    if (m_preWalkOffsetX != 0 || m_preWalkOffsetY != 0) {
        ++m_pathStepsTaken;
        m_stepPending = true;
    } else if (m_stepPending) {
        return false;
    }
    // Must precede computePath, which starts at predictedPosition: with the offset (1, 0) kept at
    // (100, 200), the path would begin at (101, 200), the refused field.
    m_preWalkOffsetX = m_preWalkOffsetY = 0;
    preWalk(worldmap::TWorldMapExtent(0, 0, 0));
    return computePath() == 1;
}

void TPlayerMovementIntentHandler::walkTo(
    int32_t x, int32_t y, int32_t z, bool walkOntoTarget, bool allowDiagonalShortcut)
{
    // A result of 0 sends nothing: the request was refused or needless, or a later advance or snap
    // back does the planning.
    switch (setWalkTarget(x, y, z, walkOntoTarget, allowDiagonalShortcut)) {
    case 1:
        sendPathOrStep();
        break;
    case 2:
        stopChaseAndFollow();
        emit sendStop();
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::repeatMovementAction(int32_t code)
{
    // Each call restarts the delay. The same code again raises the count, which shortens the delay
    // in update; another code sets it back to 0.
    m_repeatStartTime = now();
    m_repeatCount = code == m_heldMovementAction ? m_repeatCount + 1 : 0;
    m_heldMovementAction = code;
    performMovementAction(code);
}

// Serves new steps from takeNextPathStep and reported ones from onPlayerPositionUpdated. After a
// predicted (1, 0), a reported (1, 0) just clears the offset, while a reported (0, 1) counts as
// another step, drops the prediction and asks for an advance. Ground speed 0 changes nothing.
void TPlayerMovementIntentHandler::registerStep(int32_t dx, int32_t dy, uint16_t groundSpeed)
{
    if (groundSpeed == 0)
        return;
    if (dx == m_preWalkOffsetX && dy == m_preWalkOffsetY) {
        // The server confirmed the predicted step.
        m_preWalkOffsetX = m_preWalkOffsetY = 0;
        return;
    }
    ++m_pathStepsTaken;
    m_preWalkOffsetX = m_preWalkOffsetY = 0;
    m_stepPending = true;
}

void TPlayerMovementIntentHandler::sendPathOrStep()
{
    stopChaseAndFollow();
    if (m_path.size() != 1) {
        sendPath(m_path);
        return;
    }
    using TStepSignal = void (TPlayerMovementIntentHandler::*)();
    // Indexed by direction, so the order must match movementOffsets.
    static constexpr TStepSignal stepSignals[]
        = { &TPlayerMovementIntentHandler::sendGoNorth, &TPlayerMovementIntentHandler::sendGoNorthEast,
              &TPlayerMovementIntentHandler::sendGoEast, &TPlayerMovementIntentHandler::sendGoSouthEast,
              &TPlayerMovementIntentHandler::sendGoSouth, &TPlayerMovementIntentHandler::sendGoSouthWest,
              &TPlayerMovementIntentHandler::sendGoWest, &TPlayerMovementIntentHandler::sendGoNorthWest };
    (this->*stepSignals[m_path.front()])();
}

void TPlayerMovementIntentHandler::stopChaseAndFollow()
{
    if (!m_creatureStorage)
        return;
    // With automatic chasing off, walking during an attack switches chase mode off and sends the
    // other tactics again unchanged.
    if (!m_clientOptions->getBoolOption(config::EClientOption::AutoChaseEnabled)
        && m_creatureStorage->getAttackId() != 0 && m_tactics) {
        const config::TSidebarPanelSettings& tactics = m_tactics->sidebarPanelsOptions();
        if (tactics.chaseModeEnabled)
            emit publishGameAction(std::make_shared<TGameActionSetTactics>(
                tactics.attackMode, false, tactics.secureModeEnabled, tactics.pvpMode));
    }
    // Ending a follow also sends the stop-attack action; without a follow neither is sent, so an
    // attack goes on.
    if (m_creatureStorage->getFollowId() != 0) {
        emit publishGameAction(std::make_shared<TGameActionCreature>(gameActionStopFollowing, 0));
        emit publishGameAction(std::make_shared<TGameActionCreature>(gameActionStopAttacking, 0));
    }
}

void TPlayerMovementIntentHandler::showFailureText(const char* textId)
{
    // The id must be marked with QT_TRID_NOOP where it is written, since the translation tools
    // cannot find it through this variable.
    emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(
        qtTrId(textId), chat::getTextOverlayColorForMessageMode(chat::CHATMESSAGE_MODE_FAILURE)));
}

} // namespace quarn::input
