#pragma once
// Progress of a long task as two counts, the amount done and the total, so that receivers can
// show it at any scale.

#include <QMetaType>

#include <cstdint>

namespace shared {

struct NormalizedProgress {
    int32_t done = 0;
    int32_t total = 0;
};

inline bool operator==(const NormalizedProgress& a, const NormalizedProgress& b)
{
    return a.done == b.done && a.total == b.total;
}

} // namespace shared

Q_DECLARE_METATYPE(shared::NormalizedProgress)
