#pragma once
// An entry of the depot search that lies in the inbox.

#include "input/TLocationDepotSearchGameActionContext.h"

namespace quarn::input {

class TLocationDepotSearchInboxItemGameActionContext : public TLocationDepotSearchGameActionContext {
public:
    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM; }
};

} // namespace quarn::input
