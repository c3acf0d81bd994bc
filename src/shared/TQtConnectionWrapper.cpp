/*
 * Gathers source signals in one slot, which counts them and starts a zero-interval single-shot
 * timer for the first; the timer's timeout then emits the wrapper's own signal.
 */
#include "shared/TQtConnectionWrapper.h"

namespace shared {

TQtConnectionWrapper::TQtConnectionWrapper()
    : m_timer(new QTimer)
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &TQtConnectionWrapper::onAsyncTimerTimeout);
    m_onlyFirstEmission = true;
}

TQtConnectionWrapper::~TQtConnectionWrapper()
{
    m_connections.disconnectAll();
    // The timer has no parent, so it is deleted here.
    delete m_timer;
}

void TQtConnectionWrapper::connectSignal(const QObject* source, const char* sourceSignal)
{
    m_connections.addConnection(connect(source, sourceSignal, this, SLOT(onSignalEmitted())));
}

// The emission count is kept, so resetEmissionCount is also needed before a newly followed source
// can be announced.
void TQtConnectionWrapper::disconnectAll()
{
    m_connections.disconnectAll();
    m_timer->stop();
}

void TQtConnectionWrapper::resetEmissionCount()
{
    m_emissionCount = 0;
}

void TQtConnectionWrapper::onSignalEmitted()
{
    const int previousCount = m_emissionCount++;
    if (m_onlyFirstEmission && previousCount != 0)
        return;
    m_timer->start();
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    emit signal();
}

} // namespace shared
