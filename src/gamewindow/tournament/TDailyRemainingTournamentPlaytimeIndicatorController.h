#pragma once
// The game window's indicator of the tournament playtime left today and in the whole tournament. It keeps no timer
// of its own: the player data counts the playtime down and reports every change.

#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TDailyRemainingTournamentPlaytimeIndicatorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int remainingDailySeconds READ remainingDailySeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(int remainingEntireSeconds READ remainingEntireSeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType READ
            tournamentPlaytimeType NOTIFY remainingTimeChanged)
    Q_PROPERTY(bool playtimeReductionOnActiveBattleSign READ playtimeReductionOnActiveBattleSign NOTIFY
            remainingTimeChanged)

public:
    using ETournamentPlaytimeType = qmlcomponents::TQuarnEnumsQmlType::ETournamentPlaytimeType;

    explicit TDailyRemainingTournamentPlaytimeIndicatorController(std::shared_ptr<config::TClientOptions> options);
    ~TDailyRemainingTournamentPlaytimeIndicatorController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Releases the item held before; a non-null item gets this controller as its "controller".
    void setWidgetQuickItem(QObject* item);

    // The option is on and the session's world is a tournament world.
    bool isVisible() const;
    int remainingDailySeconds() const { return static_cast<int>(m_remainingDailySeconds); }
    int remainingEntireSeconds() const { return static_cast<int>(m_remainingEntireSeconds); }
    ETournamentPlaytimeType tournamentPlaytimeType() const
    {
        return static_cast<ETournamentPlaytimeType>(m_tournamentPlaytimeType);
    }
    bool playtimeReductionOnActiveBattleSign() const { return m_playtimeReductionOnActiveBattleSign; }

signals:
    void visibilityChanged();
    void remainingTimeChanged();

public slots:
    void onPlayerDataChanged();
    void onOptionsChanged();
    void onWidgetQuickItemDestroyed();

private:
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    QObject* m_item = nullptr;
    int64_t m_remainingDailySeconds = 0;
    int64_t m_remainingEntireSeconds = 0;
    int m_tournamentPlaytimeType = 0;
    bool m_playtimeReductionOnActiveBattleSign = false;
};

} // namespace quarn::gamewindow
