/*
 * Runs a countdown in steps of tickIntervalMs: startWait stores the texts and the duration, shows
 * the dialog and arms a single-shot timer, which each tick arms again until nothing is left. The
 * wait ends through waitTimeElapsed or through waitAborted, and the dialog is closed before either
 * signal goes out.
 */
#include "gamewindow/login/TWaitDialogController.h"

#include "shared/TextFormatters.h"

#include <QUrl>

#include <algorithm>

namespace quarn::gamewindow {

namespace {
const QUrl waitDialogUrl(QStringLiteral("qrc:/qml/WaitDialog.qml"));
}

TWaitDialogController::TWaitDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    m_tickTimer.setInterval(tickIntervalMs);
    m_tickTimer.setSingleShot(true);
    connect(&m_tickTimer, &QTimer::timeout, this, &TWaitDialogController::reduceRemainingWaitDurationByOneSecond);
}

void TWaitDialogController::startWait(
    const QString& caption, const QString& text, const QString& remainingTimeText, ::shared::TSeconds duration)
{
    // A dialog still open shows the new wait: its constant texts are read when the item is made.
    if (getQmlItem() && (caption != m_caption || text != m_text))
        destroyQmlItem();
    m_caption = caption;
    m_text = text;
    // Seconds become milliseconds here, so the total is a multiple of the tick: 2 s gives 2000 ms,
    // which 20 ticks of 100 bring to exactly 0.
    m_remainingTimeText = remainingTimeText;
    // A negative wait would never elapse and fill the bar backwards: it ends after one tick.
    m_totalMs = std::max<int64_t>(duration.count(), 0) * 1000;
    m_remainingMs = m_totalMs;
    createQmlItem();
    show();
    m_tickTimer.start();
    emit remainingWaitDurationChanged();
}

void TWaitDialogController::createQmlItem()
{
    createQmlItemFromUrl(waitDialogUrl);
}

void TWaitDialogController::close()
{
    TDialogControllerBase::close();
    m_tickTimer.stop();
}

void TWaitDialogController::abortWait()
{
    m_tickTimer.stop();
    close();
    emit waitAborted();
}

double TWaitDialogController::getFillPercentage() const
{
    // A wait of zero length would divide by zero below. Otherwise 500 ms left of 2000 gives 0.75.
    if (m_totalMs == 0)
        return 0;
    return static_cast<double>(m_totalMs - m_remainingMs) / static_cast<double>(m_totalMs);
}

QString TWaitDialogController::getWaitTextWithRemainingDuration() const
{
    return m_remainingTimeText.arg(::shared::formatSecondsText(m_remainingMs), 0, QChar(' '));
}

void TWaitDialogController::reduceRemainingWaitDurationByOneSecond()
{
    if (m_remainingMs == 0) {
        // Closing comes before the signal, so a directly connected slot can start a new wait
        // without this call closing it again.
        close();
        emit waitTimeElapsed();
        return;
    }
    if (m_remainingMs > 0)
        m_remainingMs -= tickIntervalMs;
    if (m_remainingMs == 0) {
        close();
        emit waitTimeElapsed();
        return;
    }
    m_tickTimer.start();
    emit remainingWaitDurationChanged();
}

} // namespace quarn::gamewindow
