#include "input/gameplay/TGenericChatGameActionProvider.h"

#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionReportCharacter.h"

namespace quarn::input {

namespace {
constexpr int32_t reportNameType = 149;
}

void TGenericChatGameActionProvider::addPlayerNameActions(TGameActionList& actions, const QString& name) const
{
    actions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(name));
    actions.push_back(std::make_shared<TGameActionReportCharacter>(reportNameType, name));
    // Without the VIP list at hand the name counts as not yet a VIP; the server refuses a second entry.
    actions.push_back(std::make_shared<TGameActionAddNewVip>(name));
}

} // namespace quarn::input
