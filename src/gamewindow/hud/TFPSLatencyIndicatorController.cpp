/*
 * Once per frame updateFromFrame compares the current session, counter and option values with the
 * cached members and emits a change signal only for those that differ. The hotkey flips nothing
 * but the visibility, so the values go on being refreshed while the overlay is hidden. The
 * attached item and this controller refer to each other by raw pointer, so whichever goes first
 * has to have its pointer cleared on the other side.
 */
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/IGameAction.h"
#include "reporting/TSlidingFPSCounter.h"

#include <QVariant>

namespace quarn::gamewindow {

namespace {

constexpr int toggleIndicatorActionType = 164;

} // namespace

TFPSLatencyIndicatorController::TFPSLatencyIndicatorController(std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<const systemsurvey::TSlidingFPSCounter> frameRateCounter)
    : QObject(nullptr)
    , m_clientOptions(std::move(clientOptions))
    , m_frameRateCounter(std::move(frameRateCounter))
{
}

TFPSLatencyIndicatorController::~TFPSLatencyIndicatorController()
{
    releaseQuickItem();
}

void TFPSLatencyIndicatorController::setQuickItem(QObject* item)
{
    releaseQuickItem();
    if (!item)
        return;
    m_quickItem = item;
    // The item now holds a raw pointer to this controller, which releaseQuickItem has to take back
    // before the controller dies.
    m_quickItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    connect(m_quickItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
}

void TFPSLatencyIndicatorController::releaseQuickItem()
{
    if (!m_quickItem)
        return;
    // Without this disconnect, a replaced item that is destroyed later would still reach
    // onWidgetQuickItemDestroyed and null the pointer to its successor.
    disconnect(m_quickItem, &QObject::destroyed, this, &TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed);
    m_quickItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_quickItem = nullptr;
}

void TFPSLatencyIndicatorController::onWidgetQuickItemDestroyed()
{
    // The item is going away: nothing may be written into it any more.
    m_quickItem = nullptr;
}

void TFPSLatencyIndicatorController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != toggleIndicatorActionType)
        return;
    m_visible = !m_visible;
    emit visibilityChanged();
}

// Both limits belong to the higher step: 199 gives "low", 200 and 499 give "medium", 500 gives
// "high". An unmeasured value is not rated, whatever its number.
QString TFPSLatencyIndicatorController::rateLatency(int64_t latencyMilliseconds, bool measured)
{
    if (!measured)
        return QStringLiteral("measuring");
    if (latencyMilliseconds < 200)
        return QStringLiteral("low");
    if (latencyMilliseconds < 500)
        return QStringLiteral("medium");
    return QStringLiteral("high");
}

void TFPSLatencyIndicatorController::updateFromFrame(const game::IGameSession& session)
{
    const bool optimized
        = m_clientOptions->getBoolOption(config::EClientOption::ConnectionStabilityOptimizationEnabled);

    const uint32_t frameCount = session.getFrameCount();
    if (frameCount != m_frameCount) {
        m_frameCount = frameCount;
        emit currentFrameCountChanged();
    }

    // Without a counter the rate is 0, which currentFrameRate turns into "0.00".
    const double frameRate = m_frameRateCounter ? m_frameRateCounter->framesPerSecond() : 0.0;
    if (frameRate != m_frameRate) {
        m_frameRate = frameRate;
        emit currentFrameRateChanged();
    }

    const game::TNetworkLatency latency = session.getNetworkLatency();
    if (latency.latency.count() != m_latency) {
        m_latency = latency.latency.count();
        emit currentLatencyChanged();
    }

    // The rating is compared apart from the number, since validity alone can change it: a latency
    // of 0 goes from "measuring" to "low" with the first valid result.
    const QString state = rateLatency(latency.latency.count(), latency.valid);
    if (state != m_latencyState) {
        m_latencyState = state;
        emit currentLatencyStateChanged();
    }

    if (optimized != m_optimizedConnection) {
        m_optimizedConnection = optimized;
        emit optimizedConnectionStabilityChanged();
    }
}

QString TFPSLatencyIndicatorController::currentFrameRate() const
{
    return QString::number(m_frameRate, 'f', 2);
}

QString TFPSLatencyIndicatorController::currentFrameCount() const
{
    return QString::number(m_frameCount);
}

} // namespace quarn::gamewindow
