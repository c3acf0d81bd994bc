#pragma once
// Watches the frames of the client's real window: when the first frame showing something is on screen, and per frame
// how long the client's own frame tick, the scene-graph synchronisation and the scene graph's rendering take, how long
// the session's processing of what the server sent took since the frame before (it runs on its own timer, on the same
// thread, between frames), and the heap allocations of this thread in these parts and in the whole frame.

#include <QMetaObject>
#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class QQuickWindow;

namespace quarn::client {
class TGameClient;
}

namespace quarn::clientworldbench {

// Milliseconds on the steady clock.
double steadyMilliseconds();

class TClientFrameProbe : public QObject {
    Q_OBJECT

public:
    struct TFrame {
        double tickMs = 0;
        double syncMs = 0;
        // The session's packet processing since the previous frame.
        double pollMs = 0;
        // The processor time this thread spent in the tick, the synchronisation and the packet processing: what they
        // took without the time the thread waited for a processor (on a loaded machine, most of the spread).
        double cpuMs = 0;
        double renderMs = 0;
        // In the tick and the synchronisation; in the packet processing; and from the previous frame on screen to this
        // one (the rendering, the events between frames and Qt's own work too).
        int64_t clientAllocations = 0;
        int64_t pollAllocations = 0;
        int64_t frameAllocations = 0;
        // From the start of the client's tick to the frame on screen, without the wait between frames.
        double wholeMs = 0;
        double startedAt = 0;
    };

    explicit TClientFrameProbe(QQuickWindow* window);
    ~TClientFrameProbe() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs the event loop until a frame is on screen whose preparation (after the animations, before the
    // synchronisation) saw `shown` hold; returns when that frame was swapped, or a negative number after the timeout.
    double waitForDrawnFrame(const std::function<bool()>& shown, int timeoutMs);
    // Runs the event loop for a while, as the program does between user actions.
    void runFor(int milliseconds);
    // Times the next `count` frames, with the client's frame tick between two marks of the probe; false when the
    // client's tick was not connected to the window or the frames did not come in time. `betweenFrames` runs after
    // each timed frame, outside the timed parts.
    bool recordFrames(client::TGameClient* client, int count, int timeoutMs, const std::function<void()>& betweenFrames);
    // Times every frame of the next `milliseconds`, as recordFrames does; false when the client's tick was not
    // connected or no frame came.
    bool recordFramesFor(client::TGameClient* client, int milliseconds);
    const std::vector<TFrame>& frames() const { return m_frames; }

private:
    // Until `wanted` frames are timed or `timeoutMs` have passed; false when the client's tick was not connected.
    bool record(client::TGameClient* client, int wanted, int timeoutMs, const std::function<void()>& betweenFrames);

    QQuickWindow* m_window;
    std::vector<QMetaObject::Connection> m_connections;
    // While waiting for a drawn frame.
    std::function<bool()> m_shown;
    bool m_shownInPreparedFrame = false;
    double m_shownSwappedAt = -1;
    std::function<void()> m_quit;
    // While recording.
    bool m_recording = false;
    int m_wanted = 0;
    TFrame m_current;
    double m_syncStart = 0;
    double m_syncCpuStart = 0;
    double m_tickCpuStart = 0;
    double m_pollCpuStart = 0;
    double m_pendingPollCpuMs = 0;
    int64_t m_syncAllocationsStart = 0;
    double m_renderStart = 0;
    int64_t m_tickAllocationsStart = 0;
    int64_t m_lastSwapAllocations = 0;
    // The session's packet processing since the last frame began.
    QObject* m_pollTimer = nullptr;
    double m_pollStart = 0;
    int64_t m_pollAllocationsStart = 0;
    double m_pendingPollMs = 0;
    int64_t m_pendingPollAllocations = 0;
    std::vector<TFrame> m_frames;
    std::function<void()> m_betweenFrames;
};

} // namespace quarn::clientworldbench
