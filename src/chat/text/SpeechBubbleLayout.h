#pragma once
// Places the texts over the map: clamps each box into the overlay and pushes overlapping boxes
// apart pixel by pixel, each within half its size of where it asked to be.

#include "chat/text/TSpeechBubbleBox.h"

#include <vector>

namespace quarn::chat {

// Moves the boxes in place inside the area of `width` by `height`.
void layoutSpeechBubbles(double width, double height, std::vector<TSpeechBubbleBox>& boxes);

} // namespace quarn::chat
