#pragma once
// The option catalogue: for every client option id its JSON key in "options",
// its value type, its default, and the consumer areas whose coalesced change
// signal fires when it changes. Everything here is constant.

#include "config/EClientOption.h"

#include <QString>

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace quarn::config {

enum class EClientOptionType { Bool, Int, Float, String, DateTime };

struct TClientOptionDefinition {
    EClientOption id;
    const char* key;
    EClientOptionType type;
    // Bools as 0 or 1; the string option defaults to empty, the date-time option to a null date-time.
    double defaultValue;
};

// Rows in id order, one per option.
extern const TClientOptionDefinition clientOptionDefinitions[clientOptionCount];

// The JSON key of every option id.
extern const std::unordered_map<EClientOption, QString> clientOptionNames;

// The consumer areas, in the order in which the options store declares their signals.
enum class EClientOptionArea {
    ActionBars,
    ChatProtocolMessageHandler,
    ChatChannelController,
    MapWindowController,
    CreatureHudRenderProvider,
    CreatureMarks,
    ControlOrLootScheme,
    RotateKeys,
    ScreenshotManager,
    StatusBarEnabled,
    StatusPanelEnabled,
    GameWindowController,
    ItemTrackingStorage,
    ContainerStorageController,
    CharacterSelectionController,
    DailyRemainingTournamentPlaytimeIndicatorController,
    AppearanceTypeListModel,
    Market,
    MouseCursorController,
    Sound,
};
constexpr int clientOptionAreaCount = 20;

// The option ids of each area, indexed by EClientOptionArea. An id may be in several areas or in none.
extern const std::array<std::unordered_set<EClientOption>, clientOptionAreaCount> clientOptionAreaIds;

// The options that the tutorial's options leave as the player set them.
bool isSoundOption(EClientOption id);

} // namespace quarn::config
