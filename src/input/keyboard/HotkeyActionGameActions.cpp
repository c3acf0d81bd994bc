/*
 * Turns the entries of the hotkey action catalogue into game action objects. An entry's class name
 * selects a row in a table of makers, and that row's function builds the action from the entry's
 * type code, parameters or channel name. The first lookup builds the actions for the whole
 * catalogue and stores them by action name; later lookups just read that map. An entry whose class
 * or channel has no row is stored as null.
 */
#include "input/keyboard/HotkeyActionGameActions.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/THelpChannelIdentifier.h"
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

using TEntry = config::THotkeyActionCatalogueEntry;
using TMaker = std::shared_ptr<IGameAction> (*)(const TEntry& entry);

// Parameters missing from an entry read as 0.
int parameter(const TEntry& entry, size_t index)
{
    // With parameters { 3 }, index 0 gives 3 and index 1 gives 0, so makers can ask for a
    // parameter without checking the count first.
    return index < entry.parameters.size() ? entry.parameters[index] : 0;
}

// Takes an entry it does not use so that it has the TMaker signature and can stand in the table
// beside the makers that read one.
template <typename TAction> std::shared_ptr<IGameAction> makeWithoutParameters(const TEntry&)
{
    return std::make_shared<TAction>();
}

// Hands the parameter over as a plain int, so it suits classes that can be constructed from one.
// Classes that need a narrower type or a bool have their own maker with an explicit conversion.
template <typename TAction> std::shared_ptr<IGameAction> makeWithFirstParameter(const TEntry& entry)
{
    return std::make_shared<TAction>(parameter(entry, 0));
}

// Pairs the channel name written in the catalogue with the function that creates that channel's
// identifier.
struct TChannelIdentifierMaker {
    const char* className;
    std::shared_ptr<chat::TChatChannelIdentifierBase> (*make)();
};

// The channels a hotkey can open.
const TChannelIdentifierMaker channelIdentifierMakers[] = {
    { "THelpChannelIdentifier", chat::makeSharedHelpChannelIdentifier },
    { "TLocalChatChannelIdentifier", chat::makeSharedLocalChatChannelIdentifier },
    { "TServerLogChannelIdentifier", chat::makeSharedServerLogChannelIdentifier },
    { "TNpcChatChannelIdentifier", chat::makeSharedNpcChatChannelIdentifier },
    { "TLootChannelIdentifier", chat::makeSharedLootChannelIdentifier },
};

// Null when the entry names no channel this table knows: an action without a channel would
// ask its handlers to open nothing.
std::shared_ptr<IGameAction> makeChatChannelGameAction(const TEntry& entry)
{
    // The name must match exactly, including case. The entry's own type code goes into the action,
    // so entries with the same channel can still differ in type.
    for (const TChannelIdentifierMaker& identifierMaker : channelIdentifierMakers)
        if (entry.channelIdentifier == QLatin1String(identifierMaker.className))
            return std::make_shared<TGameActionChatChannel>(entry.type, identifierMaker.make());
    return nullptr;
}

// The maker is a plain function pointer, which function templates and lambdas without captures
// both convert to; a lambda with a capture would not compile here.
struct TClassMaker {
    const char* className;
    TMaker make;
};

// A class can be used in the catalogue once it has a row here; the name is compared exactly and
// the first matching row wins. The lambdas that call make_shared spell out their return type
// because it would otherwise be a pointer to the concrete class, and conversion to TMaker needs
// the exact type. The row without one relies on its factory returning the base pointer already.
const TClassMaker classMakers[] = {
    { "TGameActionSimple",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // The type code comes from the entry, so this one class serves many different actions.
            return std::make_shared<TGameActionSimple>(entry.type);
        } },
    { "TGameActionToggleWidget",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // The second parameter is cut to its low 8 bits: 1 stays 1, but 300 would become 44.
            return std::make_shared<TGameActionToggleWidget>(parameter(entry, 0), uint8_t(parameter(entry, 1)));
        } },
    { "TGameActionOpenSecondaryBattleListInSpecificSidebar",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // Both values are cut to 8 bits, so catalogue values have to stay within 0 to 255 to
            // arrive unchanged.
            return std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(
                uint8_t(parameter(entry, 0)), uint8_t(parameter(entry, 1)));
        } },
    { "TGameActionRequestOutfitsFromServer",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // Three different widths: the first stays an int, the second keeps 16 bits and the
            // third 32. An entry without parameters requests with 0, 0, 0.
            return std::make_shared<TGameActionRequestOutfitsFromServer>(
                parameter(entry, 0), uint16_t(parameter(entry, 1)), uint32_t(parameter(entry, 2)));
        } },
    { "TGameActionActionButtonTriggered",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // Just the first value is narrowed. Parameters { 2, 5 } arrive as 2 and 5, while a
            // first value of 256 would arrive as 0.
            return std::make_shared<TGameActionActionButtonTriggered>(
                uint8_t(parameter(entry, 0)), parameter(entry, 1));
        } },
    { "TGameActionOpenCyclopedia",
        [](const TEntry& entry) { return makeSharedOpenCyclopediaGameAction(parameter(entry, 0)); } },
    { "TGameActionQuitGame",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // Any parameter other than 0 means true; an entry without parameters gives false.
            return std::make_shared<TGameActionQuitGame>(parameter(entry, 0) != 0);
        } },
    { "TGameActionOpenOptionsMenuDialog",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // The same reading of a number as a flag: missing or 0 is false, anything else true.
            return std::make_shared<TGameActionOpenOptionsMenuDialog>(parameter(entry, 0) != 0);
        } },
    { "TGameActionOpenNewsDialog",
        [](const TEntry& entry) -> std::shared_ptr<IGameAction> {
            // A negative parameter wraps around, so -1 would arrive as 4294967295.
            return std::make_shared<TGameActionOpenNewsDialog>(uint32_t(parameter(entry, 0)));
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
    { "TGameActionChatChannel", makeChatChannelGameAction },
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

// Searches the table row by row, which costs little because it runs once per catalogue entry while
// the map is built, not on each lookup. A null result can also come from the maker itself, when a
// channel is unknown.
std::shared_ptr<IGameAction> makeGameAction(const TEntry& entry)
{
    for (const TClassMaker& classMaker : classMakers)
        if (entry.gameAction == QLatin1String(classMaker.className))
            return classMaker.make(entry);
    return nullptr;
}

} // namespace

// Since callers share the object, a change made through one result is visible at each later lookup
// of that name. The catalogue is read once, so entries added to it after the first call are not
// found.
std::shared_ptr<IGameAction> findHotkeyActionGameAction(const QString& name)
{
    // Made on first use and kept for the program's life, so every lookup of a name hands
    // out the same object.
    static const std::map<QString, std::shared_ptr<IGameAction>> gameActions = [] {
        // The language runs this initialiser once, even if several threads make the first call
        // together; the others wait until the map is complete.
        std::map<QString, std::shared_ptr<IGameAction>> actions;
        // Null actions are stored too, and emplace keeps the entry already present if a name
        // should repeat.
        for (const auto& [actionName, entry] : config::hotkeyActionCatalogue())
            actions.emplace(actionName, makeGameAction(entry));
        return actions;
    }();
    // A name stored with a null action and a name that is absent both give null, so callers cannot
    // tell the two apart and must check the result before using it.
    const auto found = gameActions.find(name);
    return found == gameActions.end() ? nullptr : found->second;
}

} // namespace quarn::input
