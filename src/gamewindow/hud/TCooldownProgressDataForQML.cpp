/*
 * Refills one cooldown icon's values without a change signal, so QML bindings pick them up only
 * when a list is assigned anew.
 */
#include "gamewindow/hud/TCooldownProgressDataForQML.h"

namespace quarn::gamewindow {

void TCooldownProgressDataForQML::setValues(
    const QString& sourceURL, int remainingDurationMilliseconds, int totalDurationMilliseconds, const QString& tooltip)
{
    m_sourceURL = sourceURL;
    m_remainingDurationMilliseconds = remainingDurationMilliseconds;
    m_totalDurationMilliseconds = totalDurationMilliseconds;
    m_tooltip = tooltip;
}

} // namespace quarn::gamewindow
