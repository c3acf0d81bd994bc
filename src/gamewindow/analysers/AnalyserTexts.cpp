#include "gamewindow/analysers/AnalyserTexts.h"

#include "shared/TextFormatters.h"

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

QString formatSessionLength(int64_t minutes)
{
    const int64_t shown = std::clamp<int64_t>(minutes, 0, std::numeric_limits<int>::max());
    // Given minutes, the minutes-and-seconds form reads as hours and minutes.
    return ::shared::formatMinutesSeconds(static_cast<int>(shown)) + QLatin1Char('h');
}

QString formatLabelledFigure(const char* labelId, const QString& figure)
{
    return QStringLiteral("%1: %2").arg(qtTrId(labelId), figure);
}

} // namespace quarn::gamewindow
