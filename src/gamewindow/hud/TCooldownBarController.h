#pragma once
// Feeds the cooldown strip under the map: which spell groups and single spells are cooling down.
// The lists are rebuilt on the first frame after a cooldown change; QML animates between changes.

#include "shared/TQtConnectionManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::game {
class IGameSession;
class TCooldownStorage;
class TSpellInfoStorage;
struct TSpellInfo;
} // namespace quarn::game

namespace quarn::gamewindow {

class TCooldownBarController : public QObject {
    Q_OBJECT
public:
    // `bar` is the game window's item "cooldownBar"; neither argument is owned.
    TCooldownBarController(game::TSpellInfoStorage* spellInfoStorage, QObject* bar);
    ~TCooldownBarController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // `timestamp`: the frame's predicted time on the session clock, in milliseconds.
    void updateWithTimestamp(int64_t timestamp);

    // The hover text of a cooling spell; empty for a spell the table lacks.
    QString spellTooltip(uint16_t spellId) const;

public slots:
    void setDirty();

private:
    // The same for a spell whose information the caller has read already.
    QString spellTooltip(uint16_t spellId, const game::TSpellInfo& info) const;
    void writeIdleGroupList();
    void writeList(const char* property, const QList<QObject*>& entries);

    game::TSpellInfoStorage* m_spellInfoStorage;
    // The game window may take its item down before the client lets go of this controller.
    QPointer<QObject> m_bar;
    std::shared_ptr<game::TCooldownStorage> m_cooldownStorage;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    bool m_dirty = false;
};

} // namespace quarn::gamewindow
