/*
 * Turns the entries of the hotkey action catalogue into game actions and finds them by hotkey
 * action name. The first lookup walks the whole catalogue: for each entry, makeGameAction searches
 * a table for the class name and calls the maker found there with the entry's type and parameters.
 * The results go into a map that later lookups only read, so makers do not run again.
 */
#include "input/HotkeyActionGameActions.h"

#include "config/HotkeyActionCatalogue.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "input/TGameActionAttackNextTarget.h"
#include "input/TGameActionAttackPreviousTarget.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionClearOldestMessageFromMapwindow.h"
#include "input/TGameActionCloseCurrentChatChannel.h"
#include "input/TGameActionDisplayNextChatChannelTab.h"
#include "input/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionSelectAllText.h"
#include "input/TGameActionSetCombatMode.h"
#include "input/TGameActionSetPvPMode.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionSwitchChatMode.h"
#include "input/TGameActionTakeManualScreenshot.h"
#include "input/TGameActionToggleActionBar.h"
#include "input/TGameActionToggleActionBars.h"
#include "input/TGameActionToggleCreatureHudsVisible.h"
#include "input/TGameActionToggleMounted.h"
#include "input/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/TGameActionToggleWidget.h"

#include <map>

namespace quarn::input {

namespace {

using TParameters = std::vector<int>;
using TMaker = std::shared_ptr<IGameAction> (*)(int type, const TParameters& parameters);

// Parameters missing from an entry read as 0.
int parameter(const TParameters& parameters, size_t index)
{
    // With parameters {3}, index 0 gives 3 and index 1 gives 0, so a maker can read a fixed number
    // of values whatever the entry holds.
    return index < parameters.size() ? parameters[index] : 0;
}

// Ignores both arguments; they are there to match the TMaker signature.
template <typename TAction> std::shared_ptr<IGameAction> makeWithoutParameters(int, const TParameters&)
{
    return std::make_shared<TAction>();
}

// For classes built from one int; further parameters of the entry are ignored.
template <typename TAction> std::shared_ptr<IGameAction> makeWithFirstParameter(int, const TParameters& parameters)
{
    return std::make_shared<TAction>(parameter(parameters, 0));
}

// Links a class name, spelled as in the catalogue, to the function that builds that class. TMaker
// is a plain function pointer, so a lambda used here must not capture anything.
struct TClassMaker {
    const char* className;
    TMaker make;
};

// A class that the catalogue names needs a row here, or its hotkey actions get a null game action.
// Names are unique and compared whole, so the order of rows does not affect the result.
const TClassMaker classMakers[] = {
    { "TGameActionSimple",
        [](int type, const TParameters&) -> std::shared_ptr<IGameAction> {
            // The one maker that uses the entry's type, since this class is told its type code
            // when it is built.
            return std::make_shared<TGameActionSimple>(type);
        } },
    { "TGameActionToggleWidget",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            // The second parameter is cut to 8 bits: 258 would arrive as 2.
            return std::make_shared<TGameActionToggleWidget>(
                parameter(parameters, 0), uint8_t(parameter(parameters, 1)));
        } },
    { "TGameActionOpenSecondaryBattleListInSpecificSidebar",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            // Both values must lie in 0 to 255 to arrive unchanged.
            return std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                uint8_t(parameter(parameters, 0)), uint8_t(parameter(parameters, 1)));
        } },
    { "TGameActionRequestOutfitsFromServer",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            // The casts fit the parameters to 16 and 32 unsigned bits; a third parameter of -1
            // would become 4294967295.
            return std::make_shared<TGameActionRequestOutfitsFromServer>(
                parameter(parameters, 0), uint16_t(parameter(parameters, 1)), uint32_t(parameter(parameters, 2)));
        } },
    { "TGameActionActionButtonTriggered",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            return std::make_shared<TGameActionActionButtonTriggered>(
                uint8_t(parameter(parameters, 0)), parameter(parameters, 1));
        } },
    { "TGameActionOpenCyclopedia",
        [](int, const TParameters& parameters) {
            // No return type is spelled out because the factory already returns an IGameAction
            // pointer. The lambdas that call make_shared need one, or their type would not convert
            // to TMaker.
            return makeSharedOpenCyclopediaGameAction(parameter(parameters, 0));
        } },
    { "TGameActionQuitGame",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            // Any non-zero parameter counts as true, and a missing one as false.
            return std::make_shared<TGameActionQuitGame>(parameter(parameters, 0) != 0);
        } },
    { "TGameActionOpenOptionsMenuDialog",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            return std::make_shared<TGameActionOpenOptionsMenuDialog>(parameter(parameters, 0) != 0);
        } },
    { "TGameActionOpenNewsDialog",
        [](int, const TParameters& parameters) -> std::shared_ptr<IGameAction> {
            return std::make_shared<TGameActionOpenNewsDialog>(uint32_t(parameter(parameters, 0)));
        } },
    { "TGameActionOpenTournamentDialog", makeWithFirstParameter<TGameActionOpenTournamentDialog> },
    { "TGameActionOpenPreyDialog", makeWithFirstParameter<TGameActionOpenPreyDialog> },
    { "TGameActionOpenSocialDialog", makeWithFirstParameter<TGameActionOpenSocialDialog> },
    { "TGameActionSetCombatMode", makeWithFirstParameter<TGameActionSetCombatMode> },
    { "TGameActionSetPvPMode", makeWithFirstParameter<TGameActionSetPvPMode> },
    { "TGameActionSwitchChatMode", makeWithFirstParameter<TGameActionSwitchChatMode> },
    { "TGameActionToggleActionBar", makeWithFirstParameter<TGameActionToggleActionBar> },
    { "TGameActionToggleActionBars", makeWithFirstParameter<TGameActionToggleActionBars> },
    { "TGameActionToggleMounted", makeWithoutParameters<TGameActionToggleMounted> },
    { "TGameActionSelectAllText", makeWithoutParameters<TGameActionSelectAllText> },
    { "TGameActionClearOldestMessageFromMapwindow", makeWithoutParameters<TGameActionClearOldestMessageFromMapwindow> },
    { "TGameActionGetChatChannelList", makeWithoutParameters<TGameActionGetChatChannelList> },
    { "TGameActionCloseCurrentChatChannel", makeWithoutParameters<TGameActionCloseCurrentChatChannel> },
    { "TGameActionToggleServerLogSubscriptionInCurrentChatChannel",
        makeWithoutParameters<TGameActionToggleServerLogSubscriptionInCurrentChatChannel> },
    { "TGameActionDisplayNextChatChannelTab", makeWithoutParameters<TGameActionDisplayNextChatChannelTab> },
    { "TGameActionDisplayPreviousChatChannelTab", makeWithoutParameters<TGameActionDisplayPreviousChatChannelTab> },
    { "TGameActionAttackNextTarget", makeWithoutParameters<TGameActionAttackNextTarget> },
    { "TGameActionAttackPreviousTarget", makeWithoutParameters<TGameActionAttackPreviousTarget> },
    { "TGameActionToggleCreatureHudsVisible", makeWithoutParameters<TGameActionToggleCreatureHudsVisible> },
    { "TGameActionRequestCopySelectedTextToClipboard",
        makeWithoutParameters<TGameActionRequestCopySelectedTextToClipboard> },
    { "TGameActionChangeCharacter", makeWithoutParameters<TGameActionChangeCharacter> },
    { "TGameActionTakeManualScreenshot", makeWithoutParameters<TGameActionTakeManualScreenshot> },
};

// Builds the action for one catalogue entry by a linear search over the table, which runs once per
// entry while the map is filled.
std::shared_ptr<IGameAction> makeGameAction(const config::THotkeyActionCatalogueEntry& entry)
{
    for (const TClassMaker& classMaker : classMakers)
        if (entry.gameAction == QLatin1String(classMaker.className))
            return classMaker.make(entry.type, entry.parameters);
    // No row names this class. The caller stores the null pointer under the action's name.
    return nullptr;
}

} // namespace

// Returns null both for a name that the catalogue lacks and for one whose class has no maker.
// Since the object is shared, a change made through one returned pointer would show in all later
// uses of that hotkey action.
std::shared_ptr<IGameAction> findHotkeyActionGameAction(const QString& name)
{
    // Made on first use and kept for the program's life, so every lookup of a name hands
    // out the same object.
    static const std::map<QString, std::shared_ptr<IGameAction>> gameActions = [] {
        // The language runs this initializer once, even if several threads make the first call
        // together. Catalogue entries added after that would not be found.
        std::map<QString, std::shared_ptr<IGameAction>> actions;
        // emplace keeps the existing element, so if a name came up twice the first entry would
        // win.
        for (const auto& [actionName, entry] : config::hotkeyActionCatalogue())
            actions.emplace(actionName, makeGameAction(entry));
        return actions;
    }();
    // The match is exact, including upper and lower case.
    const auto found = gameActions.find(name);
    return found == gameActions.end() ? nullptr : found->second;
}

} // namespace quarn::input
