/*
 * Stores both target marks before emitting, so a listener never reads a half-updated pair; an
 * unchanged pair emits nothing.
 */
#include "config/TGameWindowQMLOptionsPage.h"

namespace quarn::config {

void TGameWindowQMLOptionsPage::setShowTargetFrameHighlight(bool ShowFrame, bool ShowHighlight)
{
    if (m_showTargetFrame == ShowFrame && m_showTargetHighlight == ShowHighlight)
        return;
    m_showTargetFrame = ShowFrame;
    m_showTargetHighlight = ShowHighlight;
    emit changed();
}

} // namespace quarn::config
