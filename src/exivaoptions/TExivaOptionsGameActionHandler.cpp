/*
 * Picks out four action types and turns each into one TExivaOptionsChange, which goes to the
 * protocol message handler. The toggle and the VIP entries start from the stored flags, while the
 * dialog's update brings its own flags and complete whitelists, which are reduced to differences
 * against the stored ones. The storage is only read here.
 */
#include "exivaoptions/TExivaOptionsGameActionHandler.h"

#include "config/TExivaOptionsStorage.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionUpdateExivaOptions.h"
#include "input/TGameActionVip.h"

#include <algorithm>
#include <iterator>

namespace quarn::exivaoptions {

namespace {

// These numbers select the case by getType(); the cases that need data from the action also check
// its class by a cast.
constexpr int32_t toggleAllowEveryoneActionType = 261;
constexpr int32_t updateOptionsActionType = 262;
constexpr int32_t addVipToWhitelistActionType = 264;
constexpr int32_t removeVipFromWhitelistActionType = 265;

// Every request carries all six flags, so a request that means to change one flag or one name must
// copy the others, or they would go out as false. The four name lists stay empty, which asks for
// no whitelist change.
TExivaOptionsChange storedFlags(const TExivaOptionsStorage& storage)
{
    TExivaOptionsChange change;
    change.allowEveryone = storage.allowEveryone();
    change.allowGuild = storage.allowGuild();
    change.allowParty = storage.allowParty();
    change.allowVIPs = storage.allowVIPs();
    change.allowCharacterWhitelist = storage.allowCharacterWhitelist();
    change.allowGuildWhitelist = storage.allowGuildWhitelist();
    return change;
}

// The names of `from` that `without` lacks, in the set's order.
QStringList missingFrom(const std::set<QString>& from, const std::set<QString>& without)
{
    QStringList names;
    // Needs both ranges sorted in the same order, which the sets guarantee. Example: from A, B, C
    // without B gives A, C.
    std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(names));
    return names;
}

} // namespace

TExivaOptionsGameActionHandler::TExivaOptionsGameActionHandler(
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<TExivaOptionsStorage> pStorage)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pStorage(std::move(pStorage))
{
}

void TExivaOptionsGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case toggleAllowEveryoneActionType: {
        TExivaOptionsChange change = storedFlags(*m_pStorage);
        change.allowEveryone = !change.allowEveryone;
        m_pProtocolMessageHandler->setExivaOptions(change);
        // The line tells the value just requested; it is published right after the request,
        // without waiting for an answer.
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(
            qtTrId(change.allowEveryone ? "exivaoptions_toggle_allow_everyone_to_true"
                                        : "exivaoptions_toggle_allow_everyone_to_false"),
            QColor(240, 240, 240)));
        break;
    }
    case updateOptionsActionType:
        // An action that has this type number but another class gives a null pointer here and is
        // ignored.
        if (const auto update = std::dynamic_pointer_cast<input::TGameActionUpdateExivaOptions>(pGameAction)) {
            TExivaOptionsChange change;
            change.allowEveryone = update->getAllowEveryone();
            change.allowGuild = update->getAllowGuild();
            change.allowParty = update->getAllowParty();
            change.allowVIPs = update->getAllowVips();
            change.allowCharacterWhitelist = update->getAllowCharacterWhitelist();
            change.allowGuildWhitelist = update->getAllowGuildWhitelist();
            // Each stored list is held in a local, so that both differences use the same state.
            // Example: with A, B stored and B, C from the dialog, C is added, A is removed, and B
            // is in neither list.
            const std::set<QString> characters = m_pStorage->characterWhitelist();
            const std::set<QString> guilds = m_pStorage->guildWhitelist();
            change.charactersToAdd = missingFrom(update->getCharacterWhitelist(), characters);
            change.charactersToRemove = missingFrom(characters, update->getCharacterWhitelist());
            change.guildsToAdd = missingFrom(update->getGuildWhitelist(), guilds);
            change.guildsToRemove = missingFrom(guilds, update->getGuildWhitelist());
            m_pProtocolMessageHandler->setExivaOptions(change);
        }
        break;
    case addVipToWhitelistActionType:
    case removeVipFromWhitelistActionType:
        if (const auto vip = std::dynamic_pointer_cast<input::TGameActionVip>(pGameAction)) {
            // Sends the flags as they are stored and one name in one of the two character lists,
            // so no full whitelist is needed.
            TExivaOptionsChange change = storedFlags(*m_pStorage);
            (pGameAction->getType() == addVipToWhitelistActionType ? change.charactersToAdd : change.charactersToRemove)
                .append(vip->getName());
            m_pProtocolMessageHandler->setExivaOptions(change);
        }
        break;
    default:
        break;
    }
}

} // namespace quarn::exivaoptions
