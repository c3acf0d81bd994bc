/*
 * Times the frames of a Qt Quick window by reading a clock, the thread's processor time and its
 * allocation count at the window's own signals. The constructor's handlers stay connected for the
 * probe's life and fill m_current, while record() adds the marks around the client's tick and its
 * poll timer for one recording. The frameSwapped handler closes a frame and stores it in m_frames.
 * waitForDrawnFrame() and record() each run a nested event loop, which that handler can end early
 * through m_quit.
 */
#include "TClientFrameProbe.h"

#include "client/TGameClient.h"
#include "support/CountedHeapAllocations.h"
#include "support/InterleavedRatio.h"

#include <QEvent>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <limits>

namespace quarn::clientworldbench {

namespace {

int64_t allocationsOfThisThread()
{
    return quarn::bench::countedHeapAllocationsOfThisThread();
}

} // namespace

// Milliseconds since an arbitrary start, so only differences between two calls mean anything. The
// clock is steady: a change of the system time cannot bend a measurement.
double steadyMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Direct connections run each handler inside the signal's emission, so the readings are taken at
// that very step of the frame and not when an event loop gets round to them.
TClientFrameProbe::TClientFrameProbe(QQuickWindow* window)
    : m_window(window)
{
    // The render loop the program runs ("basic") and the software one run every step of a frame on this thread.
    m_connections.push_back(connect(
        window, &QQuickWindow::afterAnimating, this,
        [this] {
            // The condition is tested while the frame is being prepared and its result kept until
            // the swap. A condition that turns true after this point therefore counts only from
            // the next frame.
            if (m_shown && !m_shownInPreparedFrame && m_shown())
                m_shownInPreparedFrame = true;
        },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            m_syncStart = steadyMilliseconds();
            m_syncCpuStart = quarn::bench::threadCpuMilliseconds();
            m_syncAllocationsStart = allocationsOfThisThread();
        },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] {
            m_current.syncMs = steadyMilliseconds() - m_syncStart;
            // Added, not assigned: the frame already holds the processor time of its polls and its
            // tick, and the allocations of its tick.
            m_current.cpuMs += quarn::bench::threadCpuMilliseconds() - m_syncCpuStart;
            m_current.clientAllocations += allocationsOfThisThread() - m_syncAllocationsStart;
        },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::beforeRendering, this, [this] { m_renderStart = steadyMilliseconds(); },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::afterRendering, this,
        [this] { m_current.renderMs = steadyMilliseconds() - m_renderStart; }, Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            const double now = steadyMilliseconds();
            // A negative time means not swapped yet, so only the first swap showing the condition
            // is kept.
            if (m_shownInPreparedFrame && m_shownSwappedAt < 0) {
                m_shownSwappedAt = now;
                if (m_quit)
                    m_quit();
            }
            // A frame without a start time never passed record()'s first mark, as when recording
            // began halfway through it. It is dropped, but its swap still sets the allocation
            // baseline for the next one.
            if (!m_recording || m_current.startedAt <= 0) {
                m_lastSwapAllocations = allocationsOfThisThread();
                return;
            }
            m_current.wholeMs = now - m_current.startedAt;
            // Counted from swap to swap. If the baseline is 1000 and the count is now 1100, the
            // frame gets 100; if storing it and the callback raise the count to 1140, the next
            // frame starts from 1140.
            m_current.frameAllocations = allocationsOfThisThread() - m_lastSwapAllocations;
            m_frames.push_back(m_current);
            m_current = TFrame();
            if (m_betweenFrames)
                m_betweenFrames();
            // What the probe itself does between frames is not the frame's.
            m_lastSwapAllocations = allocationsOfThisThread();
            if (static_cast<int>(m_frames.size()) >= m_wanted && m_quit)
                m_quit();
        },
        Qt::DirectConnection));
}

TClientFrameProbe::~TClientFrameProbe()
{
    // Cut here, while the members the handlers use still exist; QObject's own destructor would do
    // it only after they are gone.
    for (const auto& connection : m_connections)
        disconnect(connection);
}

bool TClientFrameProbe::eventFilter(QObject* watched, QEvent* event)
{
    // The poll timer's own timer event: its timeout, and with it the session's processing, follows at once.
    if (watched == m_pollTimer && event->type() == QEvent::Timer) {
        m_pollStart = steadyMilliseconds();
        m_pollCpuStart = quarn::bench::threadCpuMilliseconds();
        m_pollAllocationsStart = allocationsOfThisThread();
    }
    // The event is only observed. Returning true would swallow it, and the timer would never emit
    // its timeout.
    return false;
}

// Returns the swap time on the steadyMilliseconds() clock, or -1 when the timeout comes first.
// Even a condition that already holds needs a frame prepared after this call, and nothing here
// asks the window for one.
double TClientFrameProbe::waitForDrawnFrame(const std::function<bool()>& shown, int timeoutMs)
{
    m_shown = shown;
    m_shownInPreparedFrame = false;
    m_shownSwappedAt = -1;
    QEventLoop loop;
    m_quit = [&loop] { loop.quit(); };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The callback refers to the local loop, so it must not outlive this call.
    m_quit = nullptr;
    m_shown = nullptr;
    return m_shownSwappedAt;
}

void TClientFrameProbe::runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool TClientFrameProbe::recordFrames(
    client::TGameClient* client, int count, int timeoutMs, const std::function<void()>& betweenFrames)
{
    m_frames.clear();
    m_frames.reserve(static_cast<std::size_t>(count));
    return record(client, count, timeoutMs, betweenFrames) && static_cast<int>(m_frames.size()) >= count;
}

bool TClientFrameProbe::recordFramesFor(client::TGameClient* client, int milliseconds)
{
    // Room for a quarter of a frame per millisecond (250 frames a second): a long run's frames come in without the
    // vector growing, so that the probe's own memory does not show as the program's growth.
    m_frames.clear();
    m_frames.reserve(static_cast<std::size_t>(milliseconds / 4));
    // No frame count can end this recording in practice, so the timeout is its normal end. A run
    // of 60000 ms reserves room for 15000 frames.
    return record(client, std::numeric_limits<int>::max(), milliseconds, {}) && !m_frames.empty();
}

// False means that the poll timer or the client's tick connection was not found and nothing was
// recorded. True says only that the loop ran to its end; the callers check the number of frames.
bool TClientFrameProbe::record(
    client::TGameClient* client, int wanted, int timeoutMs, const std::function<void()>& betweenFrames)
{
    auto* pollTimer = client->findChild<QTimer*>(QStringLiteral("sessionPollTimer"));
    if (!pollTimer)
        return false;
    // The client's tick goes between the probe's two marks: connected again, after the first mark.
    if (!disconnect(m_window, &QQuickWindow::afterAnimating, client, &client::TGameClient::onBeforeRenderFrameMainThread))
        return false;
    // Qt calls slots in the order they were connected, so connecting begin, tick and end in this
    // order puts the tick between the marks.
    const auto begin = connect(
        m_window, &QQuickWindow::afterAnimating, this,
        [this] {
            m_current = TFrame();
            // Polls run between frames, so their cost waits in the pending fields until the next
            // frame takes it over and clears them.
            m_current.pollMs = m_pendingPollMs;
            m_current.pollAllocations = m_pendingPollAllocations;
            m_current.cpuMs = m_pendingPollCpuMs;
            m_pendingPollCpuMs = 0;
            m_pendingPollMs = 0;
            m_pendingPollAllocations = 0;
            m_tickAllocationsStart = allocationsOfThisThread();
            m_tickCpuStart = quarn::bench::threadCpuMilliseconds();
            m_current.startedAt = steadyMilliseconds();
        },
        Qt::DirectConnection);
    connect(m_window, &QQuickWindow::afterAnimating, client,
        &client::TGameClient::onBeforeRenderFrameMainThread, Qt::DirectConnection);
    const auto end = connect(
        m_window, &QQuickWindow::afterAnimating, this,
        [this] {
            m_current.tickMs = steadyMilliseconds() - m_current.startedAt;
            m_current.cpuMs += quarn::bench::threadCpuMilliseconds() - m_tickCpuStart;
            m_current.clientAllocations += allocationsOfThisThread() - m_tickAllocationsStart;
        },
        Qt::DirectConnection);
    // The session's processing of the server's messages runs on the client's poll timer; its timer event marks the
    // start, a connection after the client's own the end.
    m_pollTimer = pollTimer;
    m_pendingPollMs = 0;
    m_pendingPollCpuMs = 0;
    m_pendingPollAllocations = 0;
    pollTimer->installEventFilter(this);
    const auto pollEnd = connect(
        pollTimer, &QTimer::timeout, this,
        [this] {
            // Several polls may fall before one frame: 0.4 ms and 0.6 ms give it a pollMs of 1.0.
            m_pendingPollMs += steadyMilliseconds() - m_pollStart;
            m_pendingPollCpuMs += quarn::bench::threadCpuMilliseconds() - m_pollCpuStart;
            m_pendingPollAllocations += allocationsOfThisThread() - m_pollAllocationsStart;
        },
        Qt::DirectConnection);

    m_wanted = wanted;
    m_betweenFrames = betweenFrames;
    m_recording = true;
    QEventLoop loop;
    m_quit = [&loop] { loop.quit(); };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    m_quit = nullptr;
    m_recording = false;
    m_betweenFrames = nullptr;
    disconnect(begin);
    // The client keeps its tick.
    disconnect(end);
    disconnect(pollEnd);
    pollTimer->removeEventFilter(this);
    m_pollTimer = nullptr;
    return true;
}

} // namespace quarn::clientworldbench
