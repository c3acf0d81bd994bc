#pragma once
// One light as an appearance type or a creature carries it: its radius in fields and colour.

#include <QColor>

#include <cstdint>

namespace quarn::renderer {

struct TLightInfo {
    // 0 means no light.
    uint8_t brightness = 0;
    QColor color;
};

} // namespace quarn::renderer
