#pragma once
// The sidebar button that opens the bosstiary: the server can light it up for a boss, and the next click opens the
// bosstiary searching for that boss.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TBosstiaryButtonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)

public:
    explicit TBosstiaryButtonController(QObject* parent = nullptr);

    bool highlighted() const { return m_highlightedRaceId != 0; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void changed();

public slots:
    // Opens the bosstiary at the highlighted boss, if any, and puts the highlight out.
    void onOpenBosstiaryButtonClicked();
    // Every session starts without a highlight.
    void connectToGameSession(std::shared_ptr<quarn::game::IGameSession> pGameSession);
    // Race 0 puts the highlight out.
    void onHighlightRequested(quarn::cyclopedia::TMonsterRaceID BossRaceID);

private:
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<game::IGameSession> m_session;
    cyclopedia::TMonsterRaceID m_highlightedRaceId = 0;
};

} // namespace quarn::gamewindow
