/*
 * Feeds a QML indicator with the playtime values of the current session's player. Player data
 * changes are copied into members and announced with one signal, while visibility is worked out
 * anew at each read from the option and the session's tournament type. Session and item can be set
 * in either order and replaced at any time, and each setter releases the old one first.
 */
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"

#include <QVariant>

namespace quarn::gamewindow {

TDailyRemainingTournamentPlaytimeIndicatorController::TDailyRemainingTournamentPlaytimeIndicatorController(
    std::shared_ptr<config::TClientOptions> options)
    : m_options(std::move(options))
{
    connect(m_options.get(), &config::TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged,
        this, &TDailyRemainingTournamentPlaytimeIndicatorController::onOptionsChanged);
}

TDailyRemainingTournamentPlaytimeIndicatorController::~TDailyRemainingTournamentPlaytimeIndicatorController()
{
    // The session and the item can both outlive this controller, so the connections are cut and
    // the item's pointer to it is cleared.
    m_sessionConnections.disconnectAll();
    onWidgetQuickItemDestroyed();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Cut before the session is replaced, so that the old session and its player no longer reach
    // this object.
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (m_session) {
        // A session without player data still gets its tournament type watched below.
        if (const auto player = m_session->getPlayerData())
            m_sessionConnections.addConnection(connect(player.get(), &game::TPlayerData::playerDataChanged, this,
                &TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged));
        m_sessionConnections.addConnection(connect(m_session.get(), &game::IGameSession::worldTournamentTypeSet, this,
            &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged));
    }
    // Also emitted for a null session, so that QML reads the visibility again and hides the
    // indicator.
    emit visibilityChanged();
    emit remainingTimeChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::setWidgetQuickItem(QObject* item)
{
    // Runs for null too, which makes null the way to detach. Setting the same item twice leaves
    // one connection, not two.
    onWidgetQuickItemDestroyed();
    if (!item)
        return;
    m_item = item;
    m_item->setProperty("controller", QVariant::fromValue<QObject*>(this));
    connect(m_item, &QObject::destroyed, this,
        &TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed);
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed()
{
    if (!m_item)
        return;
    // Without this, a released item that is destroyed later would clear the item that took its
    // place.
    disconnect(m_item, &QObject::destroyed, this,
        &TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed);
    m_item->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_item = nullptr;
}

bool TDailyRemainingTournamentPlaytimeIndicatorController::isVisible() const
{
    // The session is tested before it is asked for its type, so without one the result is false.
    return m_options->getBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator) && m_session
        && m_session->getWorldTournamentType() != game::EWorldTournamentType::NoTournamentWorld;
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged()
{
    if (const auto player = m_session ? m_session->getPlayerData() : nullptr) {
        // The four values share one signal, so all are copied before it is emitted and QML never
        // sees a mix of old and new. Without a session or player the last values stay.
        m_tournamentPlaytimeType = player->getTournamentPlaytimeMode();
        m_remainingDailySeconds = player->getDailyRemainingTournamentPlaytime().count();
        m_remainingEntireSeconds = player->getEntireRemainingTournamentPlaytime().count();
        m_playtimeReductionOnActiveBattleSign = player->getPlaytimeCountsOnlyInFight();
    }
    emit remainingTimeChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onOptionsChanged()
{
    emit visibilityChanged();
}

} // namespace quarn::gamewindow
