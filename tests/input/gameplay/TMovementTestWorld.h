/*
 * Sets up a player movement handler on a small map and lets tests drive it step by step without
 * real time passing. A test hands the handler an intent, plays the server's answer by moving the
 * player creature, and then lets the fake clock run and the handler tick. What the handler emits
 * on the way lands in the recording vectors, which the test compares with what it expects. The
 * creature, clock and storages are shared with the handler, so a change made through the fixture
 * is what the handler sees at its next update.
 */
#pragma once
// The movement tests' world: open ground on a real world map around the player, the explored map learned from it,
// the fake clock, and the intent handler with every signal recorded as text in order.

#include "support/TFakeClockService.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "worldmap/TWorldMapStorage.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace quarn::gameplaytest {

using namespace quarn::input;
using quarn::worldmap::TWorldMapCoordinate;

// Inline because the header may be included by several test sources. The start leaves 20 fields of
// ground to the west and north, 39 to the east and 19 to the south.
inline const TWorldMapCoordinate movementTestStart(100, 100, 7);
// Ground waypoints 120 at speed 100 with the calculator's parameters below take 120 ms per step.
constexpr int64_t movementTestStepMs = 120;

// A real world map of open ground around the player, the explored map that learned it field by field (the path
// search knows the map only through it), the fake clock, and every signal of the handler recorded as text in order.
class TMovementTestWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 10000 ms in nanoseconds: the clock starts well above zero, and later waits add to that.
        clock->setNanoseconds(10000 * 1000000ll);
        speedCalculator->setParameters(0.0, 1.0, 1000.0);
        groundType.isGround = true;
        groundType.groundWaypoints = 120;
        worldMapStorage->setStoredVolume(worldmap::TWorldMapCuboid({ 60, 60, 0 }, { 100, 80, 8 }));
        // Fills x 80 to 139 and y 80 to 119 on floor 7 only, 2400 fields. Each gets its own
        // instance, but all refer to the one ground type, so changing that type changes the ground
        // everywhere.
        for (int32_t x = 80; x < 140; ++x) {
            for (int32_t y = 80; y < 120; ++y) {
                worldMapStorage->getOrCreateField({ x, y, 7 })
                    ->setAppearanceInstances({ std::make_shared<appearances::TObjectAppearanceInstance>(
                        groundType, appearances::TAnimationInfo {}) });
            }
        }
        tileStorage->setWorldMapStorage(worldMapStorage);
        tileStorage->setCurrentFloor(7);
        player->setSpeed(100);
        player->setPosition(movementTestStart);
        clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, true);
        // Built here and not as a member initializer, so that map, options and player are already
        // prepared when the handler receives them.
        handler = std::make_shared<TPlayerMovementIntentHandler>(configuration, clientOptions, clock, worldMapStorage,
            creatureStorage, speedCalculator, nullptr, playerData);
        handler->setPlayerCreature(player);
        handler->onPlayerPositionUpdated(movementTestStart);
        handler->setMinimapTileStorage(tileStorage);
        // Comes last, so signals emitted during the setup are not recorded and the vectors start
        // empty.
        record();
    }

    void record()
    {
        TPlayerMovementIntentHandler* h = handler.get();
        // Signals without arguments differ only in their text, so one table and one loop connect
        // them. Those with arguments need their own connections below.
        const std::pair<void (TPlayerMovementIntentHandler::*)(), const char*> simple[] = {
            { &TPlayerMovementIntentHandler::sendGoNorth, "N" },
            { &TPlayerMovementIntentHandler::sendGoEast, "E" },
            { &TPlayerMovementIntentHandler::sendGoSouth, "S" },
            { &TPlayerMovementIntentHandler::sendGoWest, "W" },
            { &TPlayerMovementIntentHandler::sendGoNorthEast, "NE" },
            { &TPlayerMovementIntentHandler::sendGoSouthEast, "SE" },
            { &TPlayerMovementIntentHandler::sendGoSouthWest, "SW" },
            { &TPlayerMovementIntentHandler::sendGoNorthWest, "NW" },
            { &TPlayerMovementIntentHandler::sendRotateNorth, "turn N" },
            { &TPlayerMovementIntentHandler::sendRotateEast, "turn E" },
            { &TPlayerMovementIntentHandler::sendRotateSouth, "turn S" },
            { &TPlayerMovementIntentHandler::sendRotateWest, "turn W" },
            { &TPlayerMovementIntentHandler::sendStop, "stop" },
        };
        for (const auto& [signal, name] : simple) {
            const std::string text = name;
            // The text is captured by value because the loop variable is gone by the time the
            // signal fires.
            QObject::connect(h, signal, [this, text] { sent.push_back(text); });
        }
        QObject::connect(
            h, &TPlayerMovementIntentHandler::sendGoPath, [this](std::vector<creatures::ECreatureMoveDirection> path) {
                // A whole path becomes one entry, with the directions as their enum numbers:
                // directions 0 and 2 give "path 0 2", an empty path just "path".
                std::string text = "path";
                for (auto direction : path)
                    text += " " + std::to_string(int(direction));
                sent.push_back(text);
            });
        QObject::connect(
            h, &TPlayerMovementIntentHandler::publishGameAction, [this](std::shared_ptr<IGameAction> action) {
                // Status lines are kept by their text and do not show up among the actions, where
                // only the type number is stored.
                if (const auto status = std::dynamic_pointer_cast<TGameActionSetStatusLine>(action))
                    statusLines.push_back(status->getText().toStdString());
                else
                    actions.push_back(action->getType());
            });
        // The request is only noted, never carried out: no timer runs here, and the handler gets
        // its tick when a test calls wait.
        QObject::connect(h, &TPlayerMovementIntentHandler::requestTimedCallback,
            [this](::shared::TMilliseconds due) { callbacks.push_back(due.count()); });
    }

    void walkTo(const TWorldMapCoordinate& destination, bool onto = false)
    {
        handler->handleIntent(std::make_shared<TMovementIntentTargetCoordinate>(destination, onto));
    }
    // Time passes, the step animation runs, and the tick comes.
    void wait(int64_t milliseconds)
    {
        // The clock has to move first: the player's animation is advanced to the new time, and
        // only then does the handler update, so it sees both in step.
        clock->advanceMilliseconds(milliseconds);
        player->advance(clock->milliseconds());
        handler->update();
    }
    // Counts from the creature's current position, not from the handler's state: at x 100 it gives
    // 101. Returned as an optional so it compares directly with an optional prediction.
    std::optional<TWorldMapCoordinate> predictedEast() const
    {
        const TWorldMapCoordinate position = player->getPosition();
        return TWorldMapCoordinate(position.x + 1, position.y, position.z);
    }
    // The server moves the player by one field.
    void serverMoves(int32_t dx, int32_t dy)
    {
        // The offset is relative and the floor stays the same: (1, 0) leads from 100, 100 to 101,
        // 100. Time does not pass here; that takes a wait.
        const TWorldMapCoordinate position = player->getPosition();
        player->setPosition({ position.x + dx, position.y + dy, position.z });
    }
    // The server confirms each predicted step and the player walks on at the pace of the steps.
    void walkSteps(int32_t dx, int32_t dy, int steps)
    {
        for (int i = 0; i < steps; ++i) {
            serverMoves(dx, dy);
            // One millisecond more than a step takes, so the step is over when the tick comes.
            // Three steps advance the clock by 363 ms.
            wait(movementTestStepMs + 1);
        }
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> speedCalculator
        = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    // Needs the speed calculator and the clock, so it must be declared after both.
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage
        = std::make_shared<worldmap::TWorldMapStorage>(speedCalculator, clock);
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> configuration
        = std::make_shared<game::TPlayerMovementIntentHandlerConfiguration>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<minimap::TMinimapTileStorage> tileStorage = std::make_shared<minimap::TMinimapTileStorage>();
    appearances::TAppearanceType groundType
        = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 1);
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    std::shared_ptr<TPlayerMovementIntentHandler> handler;
    // Steps, turns, stops and paths share this vector, so their order among each other is kept.
    // Actions, status lines and callbacks go to vectors of their own, which do not show how they
    // interleave with these.
    std::vector<std::string> sent;
    std::vector<int32_t> actions;
    std::vector<std::string> statusLines;
    std::vector<int64_t> callbacks;
};

using TSentMovement = std::vector<std::string>;

} // namespace quarn::gameplaytest
