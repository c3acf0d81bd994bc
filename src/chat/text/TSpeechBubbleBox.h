#pragma once
// One text's rectangle on the overlay while the bubble layout pushes overlapping texts apart.

#include <cstdint>

namespace quarn::chat {

struct TSpeechBubbleBox {
    // The overlay's own number of the text.
    uint32_t identifier = 0;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

} // namespace quarn::chat
