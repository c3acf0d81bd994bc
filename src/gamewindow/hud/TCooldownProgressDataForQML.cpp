#include "gamewindow/hud/TCooldownProgressDataForQML.h"

namespace quarn::gamewindow {

TCooldownProgressDataForQML::TCooldownProgressDataForQML(
    QString sourceURL, int remainingDurationMilliseconds, int totalDurationMilliseconds, QString tooltip)
    : m_sourceURL(std::move(sourceURL))
    , m_remainingDurationMilliseconds(remainingDurationMilliseconds)
    , m_totalDurationMilliseconds(totalDurationMilliseconds)
    , m_tooltip(std::move(tooltip))
{
}

} // namespace quarn::gamewindow
