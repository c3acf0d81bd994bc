/*
 * Resolves a triggered action button to the action configured for it and publishes that action.
 * The button is looked up in the action bars of the current hotkey set, and the shortcut handler
 * converts its setting into a game action. Chat texts are rebuilt on the way, so that their spell
 * flag comes from the spell storage given to this handler.
 */
#include "input/keyboard/TActionButtonGameActionHandler.h"

#include "config/TClientOptions.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"

namespace quarn::input {

namespace {
constexpr int actionButtonTriggeredType = 234;
}

TActionButtonGameActionHandler::TActionButtonGameActionHandler(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<TKeyboardShortcutHandler> keyboardShortcutHandler, game::TSpellInfoStorage* spellInfoStorage)
    : m_clientOptions(std::move(clientOptions))
    , m_keyboardShortcutHandler(std::move(keyboardShortcutHandler))
    , m_spellInfoStorage(spellInfoStorage)
{
}

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != actionButtonTriggeredType)
        return;
    if (auto triggered = std::dynamic_pointer_cast<TGameActionActionButtonTriggered>(pGameAction))
        handleActionButtonTriggeredGameAction(std::move(triggered));
}

void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<TGameActionActionButtonTriggered> pAction)
{
    if (!pAction || !m_clientOptions || !m_keyboardShortcutHandler)
        return;
    // Read anew on each trigger, so a switched hotkey set or a reassigned button counts from the
    // next press.
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::THotkeyActionBarMappings mappings = options.actionBarsOf(options.currentHotkeySetName);
    // Stays default-constructed when the bar or the button has no mapping; the conversion below
    // still receives it and decides whether an action results.
    config::TQuarnHotkeyActionSetting setting;
    const auto bar = mappings.bars().find(pAction->getActionBarId());
    if (bar != mappings.bars().end()) {
        const auto button = bar->second.buttons.find(pAction->getActionButtonId());
        if (button != bar->second.buttons.end())
            setting = button->second;
    }
    std::shared_ptr<IGameAction> gameAction = m_keyboardShortcutHandler->convertActionSettingToGameAction(setting);
    if (!gameAction)
        return;
    // Whether a text is a spell is this session's spell table's answer.
    if (const auto chat = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(gameAction)) {
        // A spell id of 0 means that the text matches no spell. Without a spell storage no text
        // counts as one.
        const bool isSpell
            = m_spellInfoStorage && m_spellInfoStorage->getSpellForChatText(chat->getText()).spellId != 0;
        // A new action carries the flag, leaving the converted one unchanged; text and automatic
        // sending are carried over.
        gameAction = std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            chat->getText(), chat->getSendAutomatically(), isSpell);
    }
    emit publishGameAction(gameAction);
}

} // namespace quarn::input
