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
#include <optional>
#include <unordered_map>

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
    // An icon's picture and hover text; both stay the same for the whole run, so each is made once.
    struct TIconTexts {
        QString sourceURL;
        QString tooltip;
    };

    // The same for a spell whose information the caller has read already.
    QString spellTooltip(uint16_t spellId, const game::TSpellInfo& info) const;
    const TIconTexts& groupTexts(uint8_t group);
    // Null for a spell the bar does not show: unknown, or its icon lies past the strip.
    const TIconTexts* spellTexts(uint16_t spellId);
    void writeIdleGroupList();
    void writeList(const char* property, const QList<QObject*>& entries);

    game::TSpellInfoStorage* m_spellInfoStorage;
    // The game window may take its item down before the client lets go of this controller.
    QPointer<QObject> m_bar;
    std::shared_ptr<game::TCooldownStorage> m_cooldownStorage;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    bool m_dirty = false;
    std::unordered_map<uint8_t, TIconTexts> m_groupTexts;
    std::unordered_map<uint16_t, std::optional<TIconTexts>> m_spellTexts;
};

} // namespace quarn::gamewindow
