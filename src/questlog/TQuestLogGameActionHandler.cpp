/*
 * Answers an action that adds or removes tracked quest flags by sending the complete set that
 * should result. The set starts from what the storage holds now, and the storage itself is only
 * read.
 */
#include "questlog/TQuestLogGameActionHandler.h"

#include "input/TGameActionChangeTrackedQuestflags.h"
#include "questlog/TQuestLogStorage.h"

#include <set>

namespace quarn::questlog {

namespace {

constexpr int32_t changeTrackedQuestflagsActionType = 251;
constexpr int32_t addMode = 0;
constexpr int32_t removeMode = 1;

} // namespace

TQuestLogGameActionHandler::TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != changeTrackedQuestflagsActionType)
        return;
    if (auto change = std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(pGameAction))
        handleChangeTrackedQuestflagsGameAction(std::move(change));
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    std::shared_ptr<input::TGameActionChangeTrackedQuestflags> pGameAction)
{
    // A set keeps ids unique and in order: with 3 and 7 tracked, adding 7 and 5 sends 3, 5, 7.
    // Removing an id that is not tracked changes nothing.
    std::set<uint16_t> ids;
    for (const TTrackedQuestFlag& flag : m_pStorage->getTrackedQuestFlags())
        ids.insert(flag.questFlagId);
    for (const uint16_t id : pGameAction->getQuestFlagIds()) {
        if (pGameAction->getMode() == addMode)
            ids.insert(id);
        else if (pGameAction->getMode() == removeMode)
            ids.erase(id);
    }
    // Sent even when the set did not change or is now empty; removing the last flag gives a
    // message without ids.
    protobuf::protocol::GameclientMessageTrackQuestflags message;
    for (const uint16_t id : ids)
        message.add_questflags(id);
    emit sendTrackQuestflags(message);
}

} // namespace quarn::questlog
