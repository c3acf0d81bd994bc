#pragma once
// An entry of the depot search that lies in the depot.

#include "input/TLocationDepotSearchGameActionContext.h"

namespace quarn::input {

class TLocationDepotSearchDepotItemGameActionContext : public TLocationDepotSearchGameActionContext {
public:
    using TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext;
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM; }
};

} // namespace quarn::input
