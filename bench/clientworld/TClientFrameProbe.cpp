#include "TClientFrameProbe.h"

#include "client/TGameClient.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

namespace quarn::clientworldbench {

double steadyMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TClientFrameProbe::TClientFrameProbe(QQuickWindow* window)
    : m_window(window)
{
    // The render loop the program runs ("basic") and the software one run every step of a frame on this thread.
    m_connections.push_back(connect(
        window, &QQuickWindow::afterAnimating, this,
        [this] {
            if (m_shown && !m_shownInPreparedFrame && m_shown())
                m_shownInPreparedFrame = true;
        },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::beforeSynchronizing, this, [this] { m_syncStart = steadyMilliseconds(); },
        Qt::DirectConnection));
    m_connections.push_back(connect(
        window, &QQuickWindow::afterSynchronizing, this,
        [this] { m_current.syncMs = steadyMilliseconds() - m_syncStart; }, Qt::DirectConnection));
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
            if (m_shownInPreparedFrame && m_shownSwappedAt < 0) {
                m_shownSwappedAt = now;
                if (m_quit)
                    m_quit();
            }
            if (!m_recording || m_current.startedAt <= 0)
                return;
            m_current.wholeMs = now - m_current.startedAt;
            m_frames.push_back(m_current);
            m_current = TFrame();
            if (m_betweenFrames)
                m_betweenFrames();
            if (static_cast<int>(m_frames.size()) >= m_wanted && m_quit)
                m_quit();
        },
        Qt::DirectConnection));
}

TClientFrameProbe::~TClientFrameProbe()
{
    for (const auto& connection : m_connections)
        disconnect(connection);
}

double TClientFrameProbe::waitForDrawnFrame(const std::function<bool()>& shown, int timeoutMs)
{
    m_shown = shown;
    m_shownInPreparedFrame = false;
    m_shownSwappedAt = -1;
    QEventLoop loop;
    m_quit = [&loop] { loop.quit(); };
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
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
    // The client's tick goes between the probe's two marks: connected again, after the first mark.
    if (!disconnect(m_window, &QQuickWindow::afterAnimating, client, &client::TGameClient::onBeforeRenderFrameMainThread))
        return false;
    const auto begin = connect(
        m_window, &QQuickWindow::afterAnimating, this,
        [this] {
            m_current = TFrame();
            m_current.startedAt = steadyMilliseconds();
        },
        Qt::DirectConnection);
    connect(m_window, &QQuickWindow::afterAnimating, client,
        &client::TGameClient::onBeforeRenderFrameMainThread, Qt::DirectConnection);
    const auto end = connect(
        m_window, &QQuickWindow::afterAnimating, this,
        [this] { m_current.tickMs = steadyMilliseconds() - m_current.startedAt; }, Qt::DirectConnection);

    m_frames.clear();
    m_frames.reserve(static_cast<std::size_t>(count));
    m_wanted = count;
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
    return static_cast<int>(m_frames.size()) >= count;
}

} // namespace quarn::clientworldbench
