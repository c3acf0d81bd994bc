#pragma once
// An entry of the depot search results; the subclasses say whether it lies in the depot
// or in the inbox.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationDepotSearchGameActionContext : public IGameActionContext {
public:
    explicit TLocationDepotSearchGameActionContext(int32_t entry)
        : m_entry(entry)
    {
    }
    int32_t getEntry() const { return m_entry; }

private:
    int32_t m_entry;
};

} // namespace quarn::input
