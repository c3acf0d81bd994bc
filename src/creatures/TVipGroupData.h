#pragma once
// One VIP group of the player's VIP list; the null group stands for no group, both where a
// look-up finds nothing and where the VIP widget has no group selected.

#include <QString>

#include <cstdint>

namespace quarn::creatures {

struct TVipGroupData {
    uint8_t groupId = 255;
    QString name;
    // The player may rename and remove the group.
    bool editable = false;

    bool operator==(const TVipGroupData& Other) const;
    bool operator!=(const TVipGroupData& Other) const { return !(*this == Other); }
};

extern const TVipGroupData nullVipGroupData;

} // namespace quarn::creatures
