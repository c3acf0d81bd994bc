/*
 * Keeps the last 200 frame durations in a ring buffer and judges the frame in its middle, so that
 * it can be compared with frames on both sides. Each new frame shifts the window by one, which
 * puts every frame in the middle once if recording is not interrupted. A report is built and
 * posted after the lock is released, so other threads don't wait for it.
 */
#include "logging/FPSDropsLogger.h"

#include "shared/TCrashHandler.h"
#include "shared/TJsonDocumentUploaderBase.h"

#include <QDateTime>
#include <QJsonDocument>

namespace quarn::logging {

FPSDropsLogger::FPSDropsLogger(const QUrl& serviceUrl, TGraphicsSettingsProvider graphicsSettings, TClock clock,
    std::shared_ptr<shared::TJsonDocumentUploaderBase> uploader)
    : m_durations(frameCount)
    , m_serviceUrl(serviceUrl)
    , m_graphicsSettings(std::move(graphicsSettings))
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_uploader(uploader ? std::move(uploader)
                          : std::make_shared<shared::TJsonDocumentUploaderBase>(
                              nullptr, std::make_shared<shared::TJsonDocumentHttpPostSender>()))
    , m_startTime(m_clock())
{
}

FPSDropsLogger::~FPSDropsLogger() = default;

void FPSDropsLogger::addFrameDuration(qint64 milliseconds)
{
    if (m_dialogVisible)
        return;
    qint64 spike = 0;
    qint64 before = 0;
    qint64 after = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sum += milliseconds;
        // The full buffer overwrites its front on push_back, so that value must leave the sum
        // first.
        if (m_durations.full())
            m_sum -= m_durations.front();
        m_durations.push_back(milliseconds);
        // The window already fills during the warm-up, but nothing is judged.
        if (m_clock() - m_startTime < warmUpMs || !m_durations.full())
            return;
        // Index 100 of 200, leaving 100 frames before it and 99 after it.
        const std::size_t middle = m_durations.size() / 2;
        spike = m_durations[middle];
        // The average leaves out the spike itself. With the other 199 frames at 16 ms the limit is
        // 160 ms, so 350 ms also beats the initial record of 300 and is reported; a later 340 ms
        // is not.
        const double average = double(m_sum - spike) / double(frameCount - 1);
        if (!(double(spike) > 10.0 * average) || spike <= m_recordSpike)
            return;
        m_recordSpike = spike;
        for (std::size_t i = 0; i < middle; ++i)
            before += m_durations[i];
        for (std::size_t i = middle + 1; i < m_durations.size(); ++i)
            after += m_durations[i];
        before /= qint64(middle);
        after /= qint64(m_durations.size() - middle - 1);
    }
    m_uploader->post(m_serviceUrl, QJsonDocument(buildReport(spike, before, after)));
}

// The record spike and the start time survive, but 200 new frames are needed before the next
// judgement.
void FPSDropsLogger::resetMeasurements()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_durations.clear();
    m_sum = 0;
}

void FPSDropsLogger::setPlayerPosition(int x, int y, int z)
{
    m_x = x;
    m_y = y;
    m_z = z;
}

void FPSDropsLogger::setCharacterName(const QString& name)
{
    m_characterName = name;
}

void FPSDropsLogger::setWorldName(const QString& name)
{
    m_worldName = name;
}

void FPSDropsLogger::onDialogVisibleChanged(bool Visible)
{
    if (Visible == m_dialogVisible)
        return;
    m_dialogVisible = Visible;
    // Frames from before and after the dialog must not share a window.
    if (Visible)
        resetMeasurements();
}

QJsonObject FPSDropsLogger::buildReport(qint64 spike, qint64 averageBefore, qint64 averageAfter) const
{
    const TGraphicsSettings settings = m_graphicsSettings ? m_graphicsSettings() : TGraphicsSettings();
    return QJsonObject {
        { "dataType", 3 },
        { "clientID", shared::getMachineId() },
        { "playerPosition", QString("%1,%2,%3").arg(m_x).arg(m_y).arg(m_z) },
        { "characterName", m_characterName },
        { "worldName", m_worldName },
        { "renderer", settings.rendererName },
        { "lightEffectsActive", settings.lightEffectsActive },
        { "frameRateLimitActive", settings.frameRateLimitActive },
        { "frameRateLimit", settings.frameRateLimit },
        { "vsyncActive", settings.vsyncActive },
        { "durationOfSpike", double(spike) },
        { "averageDurationBeforeSpike", double(averageBefore) },
        { "averageDurationAfterSpike", double(averageAfter) },
    };
}

} // namespace quarn::logging
