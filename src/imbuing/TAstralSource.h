#pragma once
// An item that imbuements consume: in an imbuement the count it needs, in the player's
// belongings the count the player holds.

#include <QString>

#include <cstdint>

namespace quarn::imbuing {

struct TAstralSource {
    uint16_t objectTypeId = 0;
    uint32_t count = 0;
    QString name;
};

} // namespace quarn::imbuing
