#include "renderer/HighlightPulse.h"

#include <atomic>

namespace quarn::renderer {

namespace {
// Written on the GUI thread, read on the render thread while the GUI thread waits.
std::atomic<float> currentHighlightPulseAlpha { 0.6f };
} // namespace

QColor highlightColor(int highlight)
{
    switch (highlight) {
    case 2:
        return QColor(0xff, 0x00, 0x00);
    case 3:
        return QColor(0x00, 0xff, 0x00);
    default:
        return QColor(0xff, 0xe1, 0x37);
    }
}

float highlightPulseAlpha()
{
    return currentHighlightPulseAlpha.load(std::memory_order_relaxed);
}

void setHighlightPulseAlpha(float alpha)
{
    currentHighlightPulseAlpha.store(alpha, std::memory_order_relaxed);
}

} // namespace quarn::renderer
