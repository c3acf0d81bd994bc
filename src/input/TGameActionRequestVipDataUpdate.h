#pragma once
// Stores a VIP entry as the edit dialog left it (note, icon, notification, groups).

#include "creatures/TVipData.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestVipDataUpdate : public TGameActionSimple {
public:
    explicit TGameActionRequestVipDataUpdate(const creatures::TVipData& vipData)
        : TGameActionSimple(126)
        , m_vipData(vipData)
    {
    }
    const creatures::TVipData& getVipData() const { return m_vipData; }

private:
    creatures::TVipData m_vipData;
};

} // namespace quarn::input
