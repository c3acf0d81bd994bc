/*
 * Looks up a pressed key sequence in the bindings, converts the bound setting into a game action
 * and publishes it. onHotkeyOptionsChanged rebuilds the bindings when the options or the chat mode
 * change and gives the event filter the same set of sequences, so the filter forwards only keys
 * that handleShortcut can find. On the way out, handleShortcut applies the repeat pacing and
 * publishIfAllowed the dialog rule. Incoming game actions take another path: handleGameAction
 * picks the set-switching ones, which write the options back and announce the new set without
 * passing the dialog rule.
 */
#include "input/keyboard/TKeyboardShortcutHandler.h"

#include "chat/MessageColors.h"
#include "game/TSpellInfoStorage.h"
#include "input/keyboard/HotkeyActionGameActions.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationUnknownContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"

#include <optional>

namespace quarn::input {

namespace {

constexpr int32_t tryToSwitchHotkeySetActionType = 189;
constexpr int32_t nextHotkeySetActionType = 190;
constexpr int32_t previousHotkeySetActionType = 191;
constexpr int32_t tryToEquipActionType = 8;
constexpr int32_t systemMessageActionType = 157;
constexpr int32_t quitGameActionType = 68;

struct TAutoRepeatInterval {
    int32_t actionType;
    int64_t milliseconds;
};

// How often a held key may repeat an action; actions not listed never repeat. The minimap
// scrolls on every repeat.
const TAutoRepeatInterval autoRepeatIntervals[] = {
    { 3, 100 },
    { 8, 100 },
    { 4, 500 },
    { 5, 500 },
    { 6, 500 },
    { 7, 500 },
    { 234, 500 },
    { 69, 1000 },
    { 94, 1 },
    { 95, 1 },
    { 96, 1 },
    { 97, 1 },
};

std::optional<int64_t> autoRepeatInterval(int32_t actionType)
{
    for (const TAutoRepeatInterval& interval : autoRepeatIntervals)
        if (interval.actionType == actionType)
            return interval.milliseconds;
    return std::nullopt;
}

QColor defaultTextColour()
{
    return chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS);
}

// Builds the action for an object hotkey from what the setting says about the object and how to
// use it. A liquid type wins over an upgrade tier if both are set; with neither, the object type
// alone describes it.
std::shared_ptr<IGameAction> makeUseObjectAction(const config::TQuarnHotkeyActionSetting& setting)
{
    std::shared_ptr<IGameActionContext> objectContext;
    if (setting.hasLiquidType)
        objectContext
            = std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(setting.objectType, setting.liquidType);
    else if (setting.hasUpgradeTier)
        objectContext = std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(
            setting.objectType, setting.upgradeTier);
    else
        objectContext = std::make_shared<TObjectApperanceTypeGameActionContext>(setting.objectType);
    const auto locationContext = std::make_shared<TLocationUnknownContext>();
    switch (setting.useType) {
    case config::EHotkeyUseType::Use:
        return std::make_shared<TGameActionUse>(locationContext, objectContext);
    case config::EHotkeyUseType::UseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(locationContext, objectContext);
    case config::EHotkeyUseType::UseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(locationContext, objectContext);
    case config::EHotkeyUseType::SelectUseTarget:
        return std::make_shared<TGameActionUseWith>(locationContext, objectContext);
    // Equipping takes a type id instead of the two contexts. The kind is set together with the
    // field it describes, liquid or tier; for a plain object it keeps its default.
    case config::EHotkeyUseType::Equip: {
        appearances::TObjectAppearanceInstanceTypeID objectTypeId;
        objectTypeId.typeId = setting.objectType;
        if (setting.hasLiquidType) {
            objectTypeId.kind = appearances::TObjectAppearanceInstanceTypeID::KindLiquid;
            objectTypeId.liquid = setting.liquidType;
        } else if (setting.hasUpgradeTier) {
            objectTypeId.kind = appearances::TObjectAppearanceInstanceTypeID::KindUpgradeable;
            objectTypeId.tier = setting.upgradeTier;
        }
        return std::make_shared<TGameActionTryToEquip>(tryToEquipActionType, objectTypeId, setting.useEquipSmartMode);
    }
    }
    // A use type outside the cases ends here; handleShortcut treats the null as no action and
    // leaves the key alone.
    return nullptr;
}

} // namespace

// The filter must exist before the closing onHotkeyOptionsChanged call, which hands it the
// sequences. That call is needed because the signals report only later changes; without it no key
// would be bound at first.
TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<chat::TChatModeManager> chatModeManager, std::shared_ptr<::shared::IClockService> clockService,
    game::TSpellInfoStorage* spellInfoStorage)
    : m_eventFilter(std::make_unique<TKeyboardShortcutHandlerEventFilter>(this))
    , m_clientOptions(std::move(clientOptions))
    , m_chatModeManager(std::move(chatModeManager))
    , m_clockService(std::move(clockService))
    , m_spellInfoStorage(spellInfoStorage)
{
    connect(m_clientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
        &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    connect(m_chatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
        &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

TKeyboardShortcutHandlerEventFilter* TKeyboardShortcutHandler::getEventFilter() const
{
    return m_eventFilter.get();
}

void TKeyboardShortcutHandler::setDialogOpen(bool dialogOpen)
{
    m_dialogOpen = dialogOpen;
}

bool TKeyboardShortcutHandler::isDialogOpen() const
{
    return m_dialogOpen;
}

void TKeyboardShortcutHandler::setLeavingGameAllowedInDialog(bool allowed)
{
    m_leavingGameAllowedInDialog = allowed;
}

void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    m_bindings.clear();
    const config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const config::THotkeySet hotkeySet = options.hotkeySet(options.currentHotkeySetName);
    // Every chat mode except ChatOff uses the bindings for chat on.
    const config::EHotkeyChatMode chatMode = m_chatModeManager->getChatMode() != chat::ChatOff
        ? config::HOTKEY_CHAT_MODE_ON
        : config::HOTKEY_CHAT_MODE_OFF;
    // A set without a list for this mode leaves no bindings, and the filter then gets an empty
    // set.
    const auto list = hotkeySet.bindingLists.find(chatMode);
    // Collects each sequence once: when a sequence is bound twice, emplace refuses the second, so
    // the earlier binding in the list wins.
    std::set<QKeySequence> keySequences;
    if (list != hotkeySet.bindingLists.end())
        for (const config::THotkeyBinding& binding : list->second)
            if (m_bindings.emplace(binding.keySequence, binding.setting).second)
                keySequences.insert(binding.keySequence);
    m_eventFilter->setBoundKeySequences(std::move(keySequences));
}

// The result goes back to Qt through the event filter: true consumes the press, false lets it
// travel on to other receivers.
bool TKeyboardShortcutHandler::handleShortcut(const QKeySequence& keySequence, bool autoRepeat)
{
    const auto binding = m_bindings.find(keySequence);
    if (binding == m_bindings.end())
        return false;
    const config::TQuarnHotkeyActionSetting setting = binding->second;
    const std::shared_ptr<IGameAction> gameAction = convertActionSettingToGameAction(setting);
    if (!gameAction)
        return false;
    // The first press of a key is neither paced nor recorded. With an interval of 500, a repeat
    // published at 1000 blocks one at 1300, since 1500 is later than 1300, and lets one at 1500
    // through.
    if (autoRepeat) {
        const std::optional<int64_t> interval = autoRepeatInterval(gameAction->getType());
        if (!interval)
            return false;
        const int64_t now = m_clockService->milliseconds();
        const auto lastTime = m_lastAutoRepeatTimes.find(keySequence);
        if (lastTime != m_lastAutoRepeatTimes.end() && lastTime->second + *interval > now)
            return false;
        // Recorded before the dialog check, so a repeat that the check drops still counts.
        m_lastAutoRepeatTimes[keySequence] = now;
    }
    return publishIfAllowed(gameAction);
}

// With a dialog open, an action passes if it allows that itself or if it is the quit action while
// leaving is allowed; without a dialog every action passes.
bool TKeyboardShortcutHandler::publishIfAllowed(const std::shared_ptr<IGameAction>& pGameAction)
{
    const bool leavesGame = m_leavingGameAllowedInDialog && pGameAction->getType() == quitGameActionType;
    if (m_dialogOpen && !pGameAction->allowedWhileDialogOpen() && !leavesGame)
        return false;
    emit publishGameAction(pGameAction);
    return true;
}

// The first filled field decides, in the order chat text, action name, object type; a setting with
// both a text and an object yields the text action.
std::shared_ptr<IGameAction> TKeyboardShortcutHandler::convertActionSettingToGameAction(
    const config::TQuarnHotkeyActionSetting& setting) const
{
    if (!setting.chatText.isEmpty()) {
        // Spell id 0 stands for text that is no spell; without a spell storage no text counts as
        // one.
        const bool isSpell
            = m_spellInfoStorage && m_spellInfoStorage->getSpellForChatText(setting.chatText).spellId != 0;
        return std::make_shared<TGameActionSetCurrentChatChannelInputText>(
            setting.chatText, setting.sendAutomatically, isSpell);
    }
    if (!setting.action.isEmpty())
        return findHotkeyActionGameAction(setting.action);
    if (setting.objectType != 0)
        return makeUseObjectAction(setting);
    return nullptr;
}

void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case tryToSwitchHotkeySetActionType:
        switchToHotkeySet(pGameAction);
        break;
    case nextHotkeySetActionType:
        switchToNextHotkeySet(pGameAction);
        break;
    case previousHotkeySetActionType:
        switchToPreviousHotkeySet(pGameAction);
        break;
    default:
        break;
    }
}

void TKeyboardShortcutHandler::switchToHotkeySet(std::shared_ptr<IGameAction> pGameAction)
{
    // The type code alone does not prove the class, so a mismatched object is ignored.
    const auto switchAction = std::dynamic_pointer_cast<TGameActionTryToSwitchHotkeySet>(pGameAction);
    if (!switchAction)
        return;
    // A local copy is edited and written back whole; the bindings follow only when
    // hotkeyOptionsChanged arrives.
    config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    if (!options.autoSwitchHotkeyPreset)
        return;
    const QString& name = switchAction->getHotkeySetName();
    if (options.hotkeySets.count(name) == 0 || name == options.currentHotkeySetName)
        return;
    options.currentHotkeySetName = name;
    m_clientOptions->setHotkeyOptions(options);
    announceHotkeySet(name, switchAction->getAnnounce());
}

void TKeyboardShortcutHandler::switchToNextHotkeySet(std::shared_ptr<IGameAction> /*pGameAction*/)
{
    selectHotkeySetAt(1);
}

void TKeyboardShortcutHandler::switchToPreviousHotkeySet(std::shared_ptr<IGameAction> /*pGameAction*/)
{
    selectHotkeySetAt(-1);
}

// Works for both directions and, unlike switchToHotkeySet, does not depend on
// autoSwitchHotkeyPreset.
void TKeyboardShortcutHandler::selectHotkeySetAt(int offset)
{
    config::THotkeyOptions options = m_clientOptions->getHotkeyOptions();
    const QStringList names = options.sortedSetNames();
    // Without any set there is nothing to cycle through.
    if (names.isEmpty())
        return;
    // With 3 sets, next from position 2 gives (2 + 1 + 3) % 3 = 0 and previous from 0 gives (0 - 1
    // + 3) % 3 = 2. Adding the count keeps the left side from going negative, where % would return
    // a negative index. A single set selects itself.
    const int count = names.size();
    const int current = names.indexOf(options.currentHotkeySetName);
    // A current name that names no set counts as the position before the first.
    const int next = current < 0 ? (offset > 0 ? 0 : count - 1) : (current + offset + count) % count;
    options.currentHotkeySetName = names.at(next);
    m_clientOptions->setHotkeyOptions(options);
    announceHotkeySet(names.at(next), true);
}

// The text message goes out in both cases; the flag adds only the status line, which is published
// first.
void TKeyboardShortcutHandler::announceHotkeySet(const QString& hotkeySetName, bool announceInStatusLine)
{
    const QString text = qtTrId("hotkey_preset_switched").arg(hotkeySetName);
    const QColor colour = defaultTextColour();
    if (announceInStatusLine)
        emit publishGameAction(std::make_shared<TGameActionSetStatusLine>(text, colour));
    emit publishGameAction(std::make_shared<TGameActionAddTextMessage>(systemMessageActionType, text, colour));
}

} // namespace quarn::input
