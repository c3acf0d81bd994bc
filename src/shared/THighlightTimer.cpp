#include "shared/THighlightTimer.h"

namespace shared {

THighlightTimer::THighlightTimer(int64_t intervalMilliseconds)
{
    m_timer.setInterval(static_cast<int>(intervalMilliseconds));
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(&m_timer, &QTimer::timeout, this, [this] { emit timeout(m_protected); });
}

void THighlightTimer::start(bool protect)
{
    if (!m_protected)
        m_protected = protect;
    m_timer.start();
    emit changed();
}

void THighlightTimer::stop(bool force)
{
    if (m_protected && !force)
        return;
    m_protected = false;
    m_timer.stop();
    emit changed();
}

} // namespace shared
