/*
 * Routes a game action by its type number to one handler, which unpacks the action and passes its
 * values on. Looting and loot container actions become requests to the protocol message handler.
 * Adding and removing edit the loot list in use and send no request from here, since the list's
 * own change signal reports the edit. The one action published back is a status line for a full
 * list.
 */
#include "quickloot/TQuickLootGameActionHandler.h"

#include "config/TClientOptions.h"
#include "input/TGameActionSetStatusLine.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootProtocolMessageHandler.h"

#include <QColor>

namespace quarn::quickloot {

namespace {

// Calls `handle` with the action as `TAction` when it is one; an action of another class is ignored.
template <typename TAction, typename THandle>
void asAction(const std::shared_ptr<input::IGameAction>& action, THandle handle)
{
    // The cast yields null for an action of another class, which is then dropped silently. The
    // reference handed on is valid only while the shared pointer keeps the action alive, so a
    // handler must not store it.
    if (const auto* typed = dynamic_cast<const TAction*>(action.get()))
        handle(*typed);
}

} // namespace

// The protocol handler and the loot lists are used without a check and must not be null; the
// client options may be null.
TQuickLootGameActionHandler::TQuickLootGameActionHandler(
    std::shared_ptr<TQuickLootProtocolMessageHandler> pProtocolHandler,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelist,
    std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pBlackWhitelist(std::move(pBlackWhitelist))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootGameActionHandler::~TQuickLootGameActionHandler() = default;

void TQuickLootGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace input;
    // The number picks the handler and the class is checked afterwards. 256 and 257 share one
    // action class, as do 259 and 260, so the class alone could not tell clearing from opening or
    // adding from removing.
    switch (pGameAction->getType()) {
    case 12:
        asAction<TGameActionQuickLoot>(pGameAction, [this](const auto& a) { handleQuickLootAction(a); });
        break;
    case 255:
        asAction<TGameActionSelectLootContainer>(
            pGameAction, [this](const auto& a) { handleSelectLootContainerAction(a); });
        break;
    case 256:
        asAction<TGameActionLootContainer>(pGameAction, [this](const auto& a) { handleClearLootContainerAction(a); });
        break;
    case 257:
        asAction<TGameActionLootContainer>(pGameAction, [this](const auto& a) { handleOpenLootContainerAction(a); });
        break;
    case 258:
        asAction<TGameActionSetLootContainerFallback>(
            pGameAction, [this](const auto& a) { handleSetLootContainerFallbackAction(a); });
        break;
    case 259:
        asAction<TGameActionToggleBlackWhitelistStatus>(
            pGameAction, [this](const auto& a) { handleAddToBlackWhitelistStatusAction(a); });
        break;
    case 260:
        asAction<TGameActionToggleBlackWhitelistStatus>(
            pGameAction, [this](const auto& a) { handleRemoveFromBlackWhitelistStatusAction(a); });
        break;
    default:
        break;
    }
}

void TQuickLootGameActionHandler::handleQuickLootAction(const input::TGameActionQuickLoot& action)
{
    // Without client options the request covers a single corpse. The option is read on each
    // action, so a change applies to the next one.
    const bool allCorpses = m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::QuickLootAllCorpsesOnCoordinateEnabled);
    m_pProtocolHandler->requestQuickLoot(action.getLocationContext(), action.getObjectContext(), allCorpses);
}

void TQuickLootGameActionHandler::handleSelectLootContainerAction(const input::TGameActionSelectLootContainer& action)
{
    m_pProtocolHandler->requestSelectLootContainer(
        action.getCategory(), action.getLocationContext(), action.getObjectContext());
}

void TQuickLootGameActionHandler::handleClearLootContainerAction(const input::TGameActionLootContainer& action)
{
    m_pProtocolHandler->requestClearLootContainer(action.getCategory());
}

void TQuickLootGameActionHandler::handleOpenLootContainerAction(const input::TGameActionLootContainer& action)
{
    m_pProtocolHandler->requestOpenLootContainer(action.getCategory());
}

void TQuickLootGameActionHandler::handleSetLootContainerFallbackAction(
    const input::TGameActionSetLootContainerFallback& action)
{
    m_pProtocolHandler->requestSetLootContainerFallback(action.getFallback());
}

void TQuickLootGameActionHandler::handleAddToBlackWhitelistStatusAction(
    const input::TGameActionToggleBlackWhitelistStatus& action)
{
    // addObjectTypeToLootList returns false both for a full list and for an id already listed, so
    // the limit is tested here first to show the message only for a full list. With 499 ids the
    // next one is still added; with 500 the status line appears, even for an id the list holds.
    if (m_pBlackWhitelist->getActiveList().size() >= TQuickLootBlackWhitelistStorage::maximumListSize) {
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId("iteminfo_maximum_number_of_blacklisted_items"), QColor(240, 240, 240, 255)));
        return;
    }
    // The result can be ignored: past the check above, false means that the id was listed already.
    m_pBlackWhitelist->addObjectTypeToLootList(action.getTypeId());
}

void TQuickLootGameActionHandler::handleRemoveFromBlackWhitelistStatusAction(
    const input::TGameActionToggleBlackWhitelistStatus& action)
{
    // An id that is only in the list not in use stays there, and nothing is announced.
    m_pBlackWhitelist->eraseFromActiveQuickLootList(action.getTypeId());
}

} // namespace quarn::quickloot
