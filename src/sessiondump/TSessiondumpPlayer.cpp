#include "sessiondump/TSessiondumpPlayer.h"

#include "input/IGameAction.h"
#include "input/TGameActionSessiondumpSkipTo.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "shared/TClockService.h"
#include "shared/TReentrancyGuard.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace quarn::sessiondump {

namespace {

using quarn::protobuf::protocol::GameserverMessage;

constexpr int replayPauseActionType = 212;
constexpr int replayResumeActionType = 213;
constexpr int replaySkipToActionType = 214;
// Above this speed effects and text messages would only flicker by.
constexpr double replayFullDetailSpeed = 16.0;

bool isReplayEffectOrText(const GameserverMessage& message)
{
    return message.message_type() == quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS
        || message.message_type() == quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MESSAGE;
}

// Market offers of a recording are not the player's market.
bool isReplayMarketText(const GameserverMessage& message)
{
    using quarn::protobuf::protocol::GameserverMessageMessage;
    return message.message_type() == quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MESSAGE
        && message.HasExtension(GameserverMessageMessage::payload)
        && message.GetExtension(GameserverMessageMessage::payload).mode()
        == quarn::protobuf::protocol::CHATMESSAGE_MODE_MARKET;
}

} // namespace

TSessiondumpPlayer::TSessiondumpPlayer(
    std::shared_ptr<TSessiondumpAsyncLoader> loader, std::shared_ptr<TSessiondumpProgressClockService> clock)
    : m_loader(std::move(loader))
    , m_clock(std::move(clock))
    , m_wallClock(std::make_unique<::shared::TClockService>(0))
{
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

int64_t TSessiondumpPlayer::wallMilliseconds() const
{
    return m_wallClock->milliseconds();
}

void TSessiondumpPlayer::start()
{
    TSessiondumpAsyncLoader* loader = m_loader.get();
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::sessiondumpMetadataLoaded, this,
        &TSessiondumpPlayer::onSessiondumpMetadataLoaded, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::finished, this,
        &TSessiondumpPlayer::onSessiondumpLoaded, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::gameserverMessageAvailable, this,
        &TSessiondumpPlayer::onGameserverMessageAvailable, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::gameclientMessageAvailable, this,
        &TSessiondumpPlayer::gameclientMessageAvailable, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::preprocessingMessageAvailable, this,
        &TSessiondumpPlayer::preprocessingMessageAvailable, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::sessiondumpFinished, this,
        &TSessiondumpPlayer::onSessiondumpFinished, Qt::DirectConnection));
    m_connections.addConnection(connect(loader, &TSessiondumpAsyncLoader::sessiondumpLoadingError, this,
        &TSessiondumpPlayer::sessiondumpLoadingError, Qt::DirectConnection));
    m_wallClock = std::make_unique<::shared::TClockService>(0);
    m_clock->pauseProgress();
    m_loader->startLoading();
    emit sessiondumpProcessingChanged();
}

std::map<int64_t, uint32_t>::const_iterator TSessiondumpPlayer::keyframeFor(int64_t time) const
{
    if (m_keyframes.empty())
        return m_keyframes.end();
    auto after = m_keyframes.upper_bound(time);
    return after == m_keyframes.begin() ? after : std::prev(after);
}

void TSessiondumpPlayer::processSessiondump()
{
    ::shared::TReentrancyGuard guard(m_processingSessiondump);
    if (!guard.isAcquired() || m_broken)
        return;
    try {
        playDuePackets();
    } catch (const std::exception& error) {
        // A damaged dump ends the replay with a clear message instead of taking the client down.
        m_broken = true;
        const QString reason = QStringLiteral("The sessiondump is damaged: %1").arg(QString::fromUtf8(error.what()));
        qCritical().noquote() << reason;
        pause();
        setPlayspeed(0.0);
        emit sessiondumpLoadingError(reason);
    }
}

void TSessiondumpPlayer::playDuePackets()
{
    const int64_t previousTime = m_currentTime;
    const int64_t wallStart = wallMilliseconds();
    m_currentTime = m_clock->progress();

    if (m_pauseMarker != NoPauseMarker && m_currentTime >= m_pauseMarker) {
        m_clock->pauseProgress();
        m_clock->setProgress(m_pauseMarker);
        m_currentTime = m_pauseMarker;
        emit sessiondumpProcessingChanged();
    }

    const auto currentKeyframe = keyframeFor(m_currentTime);
    const int64_t currentKeyframeTime = currentKeyframe == m_keyframes.end() ? 0 : currentKeyframe->first;
    int64_t target = m_currentTime;

    if (m_skipToMarker) {
        const auto skipKeyframe = keyframeFor(m_skipToMarker->targetTime);
        if (skipKeyframe != m_keyframes.end()
            && (skipKeyframe->first != currentKeyframeTime || m_skipToMarker->targetTime < previousTime)) {
            m_loader->seek(skipKeyframe->second);
            m_clock->setProgress(skipKeyframe->first);
            target = m_clock->progress();
            emit requestResetOfStorages();
        }
        target = std::max(target, m_skipToMarker->targetTime);
    }

    const int64_t before = m_loader->lastProcessedPacketTime();
    m_behind = !m_loader->processUntil(target, StepBudgetMilliseconds);
    const int64_t after = m_loader->lastProcessedPacketTime();

    if (m_skipToMarker && m_loader->nextPacketTime() >= m_skipToMarker->targetTime) {
        m_currentTime = m_skipToMarker->targetTime;
        onSkipToMarkerReached();
    }

    if (m_behind) {
        m_currentTime = m_loader->nextPacketTime();
        m_clock->setProgress(m_currentTime);
        const int64_t wallSpent = std::max<int64_t>(1, wallMilliseconds() - wallStart);
        m_achievedSpeed = static_cast<double>(after - before) / static_cast<double>(wallSpent);
    }

    if (after != before) {
        m_clock->setProgress(std::max(m_currentTime, after));
        emit sessiondumpPacketsProcessed();
    }
}

void TSessiondumpPlayer::setPauseMarker(int64_t time)
{
    m_pauseMarker = time;
}

int64_t TSessiondumpPlayer::pauseMarker() const
{
    return m_pauseMarker;
}

int64_t TSessiondumpPlayer::progress()
{
    return m_clock->progress();
}

int64_t TSessiondumpPlayer::currentTime() const
{
    return m_currentTime;
}

void TSessiondumpPlayer::pause()
{
    if (!m_clock->isProgressRunning())
        return;
    m_clock->pauseProgress();
    emit sessiondumpProcessingChanged();
}

void TSessiondumpPlayer::resume()
{
    m_pauseMarker = NoPauseMarker;
    if (m_clock->isProgressRunning())
        return;
    m_clock->resumeProgress();
    emit sessiondumpProcessingChanged();
}

bool TSessiondumpPlayer::isPlaying() const
{
    return m_clock->isProgressRunning();
}

void TSessiondumpPlayer::pausePlayspeed()
{
    m_clock->pause();
    emit paused();
}

void TSessiondumpPlayer::resumePlayspeed()
{
    if (m_clock->speed() == 0.0)
        m_clock->resume();
}

bool TSessiondumpPlayer::isPaused() const
{
    return !isPlaying();
}

void TSessiondumpPlayer::speedUp()
{
    resume();
    setPlayspeed(std::max(2.0 * m_clock->speed(), 1.0));
}

void TSessiondumpPlayer::setPlayspeed(double speed)
{
    if (!std::isfinite(speed) || speed < 0.0 || speed == m_clock->speed())
        return;
    m_clock->setSpeed(speed);
    emit currentPlayspeedChanged();
}

double TSessiondumpPlayer::currentPlayspeed() const
{
    return m_behind ? m_achievedSpeed : m_clock->speed();
}

void TSessiondumpPlayer::skipTo(int64_t targetTime, double playspeedAfter)
{
    m_skipToMarker = TSkipToMarker { targetTime, playspeedAfter };
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::cancelSkipTo()
{
    m_skipToMarker.reset();
    emit skipToMarkerChanged();
}

bool TSessiondumpPlayer::hasPlaybackHold() const
{
    return m_hold;
}

int64_t TSessiondumpPlayer::duration() const
{
    return m_duration;
}

void TSessiondumpPlayer::addKeyframe(int64_t time, uint32_t streamPosition)
{
    m_keyframes[time] = streamPosition;
}

void TSessiondumpPlayer::setDuration(int64_t time)
{
    if (time <= m_duration)
        return;
    m_duration = time;
    emit sessiondumpInfoChanged();
}

void TSessiondumpPlayer::setLoadedDuration(int64_t time)
{
    if (time == m_loadedDuration)
        return;
    setDuration(time);
    if (time > m_loadedDuration) {
        m_loadedDuration = time;
        emit sessiondumpInfoChanged();
    }
}

double TSessiondumpPlayer::loadedFraction() const
{
    return m_duration == 0 ? 0.0 : static_cast<double>(m_loadedDuration) / static_cast<double>(m_duration);
}

bool TSessiondumpPlayer::isSkipping() const
{
    return m_skipToMarker.has_value();
}

TSessiondumpMetadata TSessiondumpPlayer::sessiondumpMetadata() const
{
    return m_loader ? m_loader->metadata() : TSessiondumpMetadata();
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case replayPauseActionType:
        pause();
        break;
    case replayResumeActionType:
        resume();
        break;
    case replaySkipToActionType:
        if (const auto* skip = dynamic_cast<const quarn::input::TGameActionSessiondumpSkipTo*>(pGameAction.get()))
            skipTo(skip->getTimestamp(), std::min(m_clock->speed(), 1.0));
        break;
    default:
        break;
    }
}

void TSessiondumpPlayer::onSessiondumpMetadataLoaded()
{
    const TSessiondumpMetadata header = m_loader->metadata();
    // No time may pass while the playback is set up.
    m_clock->pause();
    m_clock->setStartDateTime(header.timestamp);
    m_clock->setElapsedNanoseconds(0);
    m_clock->startProgress();
    m_loader->setUpPlayback();
    m_clock->resume();
    m_metadataLoaded = true;
}

void TSessiondumpPlayer::onSessiondumpLoaded()
{
    emit finishedLoadingSessiondump();
}

void TSessiondumpPlayer::onGameserverMessageAvailable(TGameserverMessagePointer pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    if (isReplayEffectOrText(*pGameserverMessage)
        && (m_skipToMarker || m_clock->speed() > replayFullDetailSpeed))
        return;
    if (isReplayMarketText(*pGameserverMessage))
        return;
    emit gameserverMessageAvailable(pGameserverMessage);
}

void TSessiondumpPlayer::onSkipToMarkerReached()
{
    if (!m_skipToMarker)
        return;
    setPlayspeed(m_skipToMarker->playspeedAfter);
    m_skipToMarker.reset();
    emit skipToMarkerChanged();
}

void TSessiondumpPlayer::onSessiondumpFinished()
{
    pause();
    setPlayspeed(0.0);
    emit finished();
}

} // namespace quarn::sessiondump
