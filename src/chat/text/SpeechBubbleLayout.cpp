#include "chat/text/SpeechBubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quarn::chat {

namespace {

struct TBubbleMovementRange {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
};

double clampToArea(double value, double areaSize, double boxSize)
{
    return std::max(0.0, std::min(value, areaSize - boxSize));
}

// Returns the overlap energy of the pass and leaves the pushes in `pushes`.
double accumulateBubblePushes(
    const std::vector<TSpeechBubbleBox>& boxes, std::vector<std::pair<double, double>>& pushes)
{
    std::fill(pushes.begin(), pushes.end(), std::pair<double, double> { 0.0, 0.0 });
    double energy = 0.0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& a = boxes[i];
        const double diagonal = std::hypot(a.width, a.height);
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& b = boxes[j];
            const double overlapWidth = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const double overlapHeight = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (overlapWidth <= 0.0 || overlapHeight <= 0.0)
                continue;
            const double dx = (a.x + a.width / 2) - (b.x + b.width / 2);
            const double dy = (a.y + a.height / 2) - (b.y + b.height / 2);
            const double distance = std::hypot(dx, dy);
            energy += std::pow(0.5, distance / diagonal - 1.0) * overlapWidth * overlapHeight;
            if (dx < 0) {
                pushes[i].first -= overlapWidth;
                pushes[j].first += overlapWidth;
            } else if (dx > 0) {
                pushes[i].first += overlapWidth;
                pushes[j].first -= overlapWidth;
            }
            if (dy < 0) {
                pushes[i].second -= overlapHeight;
                pushes[j].second += overlapHeight;
            } else if (dy > 0) {
                pushes[i].second += overlapHeight;
                pushes[j].second -= overlapHeight;
            }
            if (dx == 0 && dy == 0) {
                // Boxes on the same spot: the earlier one goes up and left, outweighing every other push.
                const double weight = 0.5 * static_cast<double>(static_cast<uint32_t>(i - j));
                pushes[i].first -= overlapWidth * weight;
                pushes[j].first += overlapWidth * weight;
                pushes[i].second -= overlapHeight * weight;
                pushes[j].second += overlapHeight * weight;
            }
        }
    }
    return energy;
}

} // namespace

void layoutSpeechBubbles(double width, double height, std::vector<TSpeechBubbleBox>& boxes)
{
    // Kept from call to call (the overlay lays out every frame on the GUI thread) so that a frame allocates nothing.
    static thread_local std::vector<TBubbleMovementRange> ranges;
    static thread_local std::vector<std::pair<double, double>> pushes;
    ranges.clear();
    // A box moves at most one pixel per axis and pass and never leaves its range, so more passes
    // than the widest range cannot help; the bound keeps a crowded screen from stalling a frame.
    double widestRange = 0.0;
    for (auto& box : boxes) {
        const TBubbleMovementRange range { clampToArea(box.x - box.width / 2, width, box.width),
            clampToArea(box.x + box.width / 2, width, box.width),
            clampToArea(box.y - box.height / 2, height, box.height),
            clampToArea(box.y + box.height / 2, height, box.height) };
        ranges.push_back(range);
        widestRange = std::max({ widestRange, range.right - range.left, range.bottom - range.top });
        if (box.x + box.width > width)
            box.x = width - box.width;
        if (box.y + box.height > height)
            box.y = height - box.height;
        box.x = std::max(box.x, 0.0);
        box.y = std::max(box.y, 0.0);
    }
    const int maximumPasses = static_cast<int>(std::ceil(widestRange)) + 1;
    pushes.assign(boxes.size(), { 0.0, 0.0 });
    double previousEnergy = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < maximumPasses; ++pass) {
        const double energy = accumulateBubblePushes(boxes, pushes);
        for (size_t i = 0; i < boxes.size(); ++i) {
            auto& box = boxes[i];
            const auto& range = ranges[i];
            if (pushes[i].first < 0)
                box.x = std::max(range.left, box.x - 1);
            else if (pushes[i].first > 0)
                box.x = std::min(range.right, box.x + 1);
            if (pushes[i].second < 0)
                box.y = std::max(range.top, box.y - 1);
            else if (pushes[i].second > 0)
                box.y = std::min(range.bottom, box.y + 1);
        }
        if (!(energy < previousEnergy))
            break;
        previousEnergy = energy;
    }
}

} // namespace quarn::chat
