/*
 * Sorts a game action by its type number, casts it to the class that carries that request's data
 * and passes the slot id and the choice on to the protocol handler. Numbers 204, 206 and 208 share
 * the class TGameActionPreySystem, so only the number tells them apart. Nothing is kept between
 * actions.
 */
#include "prey/TPreyGameActionHandler.h"

#include "prey/TGameActionChangeAutoPreyExtendType.h"
#include "prey/TGameActionSelectPreyMonsterFromBestiary.h"
#include "prey/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyProtocolMessageHandler.h"

namespace quarn::prey {

namespace {
// Calls handle only if the object really is an Action; a number paired with an unrelated class is
// dropped without a call. The cast pointer shares ownership with the original.
template <typename Action, typename Handle>
void handleAs(const std::shared_ptr<input::IGameAction>& pGameAction, Handle handle)
{
    if (auto action = std::dynamic_pointer_cast<Action>(pGameAction))
        handle(std::move(action));
}
} // namespace

// The protocol handler must not be null: the slots below call it without a test.
TPreyGameActionHandler::TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pProtocolHandler)
    : m_pProtocolHandler(std::move(pProtocolHandler))
{
}

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // This is the one null test. The slots for the single requests dereference their argument, so
    // whoever calls them directly must pass an object.
    if (!pGameAction)
        return;
    using namespace input;
    switch (pGameAction->getType()) {
    case 204:
        handleAs<TGameActionPreySystem>(pGameAction, [this](auto a) { handleRequestListRerollGameAction(a); });
        break;
    case 205:
        handleAs<TGameActionSelectPreyMonsterFromList>(
            pGameAction, [this](auto a) { handleSelectMonsterFromListGameAction(a); });
        break;
    case 206:
        handleAs<TGameActionPreySystem>(pGameAction, [this](auto a) { handleRequestBonusRerollGameAction(a); });
        break;
    case 207:
        handleAs<TGameActionChangeAutoPreyExtendType>(
            pGameAction, [this](auto a) { handleRequestChangeAutoPreyExtendTypeGameAction(a); });
        break;
    case 208:
        handleAs<TGameActionPreySystem>(
            pGameAction, [this](auto a) { handleRequestFreezeAndShowBestiaryMonstersGameAction(a); });
        break;
    case 209:
        handleAs<TGameActionSelectPreyMonsterFromBestiary>(
            pGameAction, [this](auto a) { handleSelectPreyMonsterFromBestiaryGameAction(a); });
        break;
    // Other numbers have no effect, so the handler can also be given actions that are not about
    // prey.
    default:
        break;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pProtocolHandler->sendListReroll(pGameAction->getPreyId());
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromList> pGameAction)
{
    const int32_t index = pGameAction->getMonsterIndex();
    // Tested before the cast, which keeps only the low 8 bits: 256 would turn into 0 and -1 into
    // 255, each choosing a monster nobody asked for.
    if (index < 0 || index > 255)
        return;
    m_pProtocolHandler->sendSelectMonsterFromList(pGameAction->getPreyId(), static_cast<uint8_t>(index));
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pProtocolHandler->sendBonusReroll(pGameAction->getPreyId());
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pProtocolHandler->sendFreezeAndShowBestiaryMonsters(pGameAction->getPreyId());
}

void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromBestiary> pGameAction)
{
    m_pProtocolHandler->sendSelectBestiaryMonster(
        pGameAction->getPreyId(), static_cast<TMonsterRaceID>(pGameAction->getRaceId()));
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    std::shared_ptr<input::TGameActionChangeAutoPreyExtendType> pGameAction)
{
    // The choice is handed over as the enumeration value, unlike the list index, which is narrowed
    // to 8 bits first.
    m_pProtocolHandler->sendAutomaticExtendType(pGameAction->getPreyId(), pGameAction->getExtendType());
}

} // namespace quarn::prey
