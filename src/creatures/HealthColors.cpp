#include "creatures/HealthColors.h"

namespace quarn::creatures {

namespace {

struct THealthColorStep {
    // The step holds ratios below this; compared in single precision, as the ratio comes.
    float below;
    QColor color;
};

const THealthColorStep healthColorSteps[] {
    { 0.04f, QColor(96, 0, 0) },
    { 0.1f, QColor(192, 0, 0) },
    { 0.3f, QColor(192, 48, 48) },
    { 0.6f, QColor(192, 192, 0) },
    { 0.95f, QColor(96, 192, 96) },
};

const QColor fullHealthColor(0, 192, 0);

} // namespace

QColor healthRatioColor(float ratio)
{
    for (const THealthColorStep& step : healthColorSteps)
        if (ratio < step.below)
            return step.color;
    return fullHealthColor;
}

} // namespace quarn::creatures
