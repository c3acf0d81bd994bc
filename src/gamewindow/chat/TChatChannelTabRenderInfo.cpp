/*
 * Holds the highlight state of one tab: setTabHighlight filters requests by the present state, and
 * a single-shot timer turns Flashing into Update. Both hand the result to changeHighlight, which
 * stores it before it signals.
 */
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

namespace quarn::gamewindow {

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> identifier)
    : m_identifier(std::move(identifier))
{
    m_flashTimer.setSingleShot(true);
    m_flashTimer.setInterval(flashDurationMs);
    connect(&m_flashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

void TChatChannelTabRenderInfo::setTabHighlight(ETabHighlight highlight)
{
    ETabHighlight taken = m_highlight;
    if (highlight == ETabHighlight::Current)
        taken = ETabHighlight::Current;
    else if (m_highlight == ETabHighlight::Current)
        taken = highlight == ETabHighlight::Idle ? ETabHighlight::Idle : m_highlight;
    else if (highlight != ETabHighlight::Idle)
        taken = highlight;
    // A new state ends the flash of the old one, so a late timeout cannot overwrite it.
    if (taken != m_highlight) {
        m_flashTimer.stop();
        changeHighlight(taken);
    }
    // Each further Flashing restarts the full 1000 ms. On a current tab the timer runs without
    // effect, and leaving Current stops it.
    if (highlight == ETabHighlight::Flashing)
        m_flashTimer.start();
}

void TChatChannelTabRenderInfo::forceTabHighlight(ETabHighlight highlight)
{
    if (highlight != m_highlight)
        changeHighlight(highlight);
}

void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    if (m_highlight == ETabHighlight::Current || m_highlight == ETabHighlight::Update)
        return;
    m_flashTimer.stop();
    changeHighlight(ETabHighlight::Update);
}

void TChatChannelTabRenderInfo::changeHighlight(ETabHighlight highlight)
{
    m_highlight = highlight;
    emit tabHighlightChanged(m_identifier);
}

} // namespace quarn::gamewindow
