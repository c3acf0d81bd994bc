/*
 * Appends actions for one player name to a list the caller owns, leaving existing entries alone.
 * Each optional source is checked on every call, so an ignore list set or released later takes
 * effect with the next list built.
 */
#include "input/gameplay/TGenericChatGameActionProvider.h"

#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TWhiteBlacklist.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionUnignoreName.h"
#include "worldmap/actions/TVipStorage.h"

namespace quarn::input {

namespace {
constexpr int32_t reportNameType = 149;
}

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<chat::TChatChannelStorage> chatStorage, std::shared_ptr<creatures::TVipStorage> vipStorage)
    : m_chatStorage(std::move(chatStorage))
    , m_vipStorage(std::move(vipStorage))
{
}

void TGenericChatGameActionProvider::setIgnoreList(std::shared_ptr<chat::TWhiteBlacklist> ignoreList)
{
    m_ignoreList = std::move(ignoreList);
}

void TGenericChatGameActionProvider::addPlayerNameActions(TGameActionList& actions, const QString& name) const
{
    actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(name));
    // Serves two cases with one test: no storage, or no own private channel at the moment. Either
    // way there is no channel ID to invite to, and the action is left out.
    if (const auto ownChannel = m_chatStorage ? m_chatStorage->getOwnPrivateChannelIdentifier() : nullptr)
        actions.push_back(
            std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(ownChannel->getChannelID(), name));
    actions.push_back(std::make_shared<TGameActionReportCharacter>(reportNameType, name));
    if (m_ignoreList) {
        if (m_ignoreList->isBlacklisted(name))
            actions.push_back(std::make_shared<TGameActionUnignoreName>(name));
        else
            actions.push_back(std::make_shared<TGameActionIgnoreName>(name));
    }
    // The lookup returns an entry, not a pointer, so an empty name in it is read as "not on the
    // list".
    if (!m_vipStorage || m_vipStorage->getVipByName(name).name.isEmpty())
        actions.push_back(std::make_shared<TGameActionAddNewVip>(name));
}

} // namespace quarn::input
