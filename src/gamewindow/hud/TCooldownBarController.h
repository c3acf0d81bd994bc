#pragma once
// Feeds the cooldown strip under the map: which spell groups and single spells are cooling down.
// The lists are rebuilt on the first frame after a cooldown change; QML animates between changes.
// A rebuild refills entries the bar no longer shows instead of making new ones, so once the lists
// have been as long as they get, it allocates nothing.

#include "game/TSpellCooldownEntry.h"
#include "game/TSpellGroupCooldownEntry.h"
#include "gamewindow/hud/TCooldownProgressDataForQML.h"
#include "shared/TQtConnectionManager.h"

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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

    // One of the bar's two lists. Its entries come in two sets that take turns: a rebuild fills the set
    // the bar does not show, so no entry changes while QML reads it.
    struct TBarList {
        const char* property;
        std::array<std::vector<std::unique_ptr<TCooldownProgressDataForQML>>, 2> entrySets;
        // The set being filled, or the one shown since the last write.
        size_t currentSet = 0;
        // The list last written, overwritten in place by the next so that it keeps its room.
        QList<QObject*> entries;
        int filled = 0;
    };

    // The same for a spell whose information the caller has read already.
    QString spellTooltip(uint16_t spellId, const game::TSpellInfo& info) const;
    const TIconTexts& groupTexts(uint8_t group);
    // Null for a spell the bar does not show: unknown, or its icon lies past the strip.
    const TIconTexts* spellTexts(uint16_t spellId);
    void writeIdleGroupList();
    // Starts a list on the set the bar does not show.
    static void startList(TBarList& list);
    // `remaining` and `total` in their low 32 bits, as QML's int holds them.
    static void addEntry(TBarList& list, const TIconTexts& texts, int64_t remaining, int64_t total);
    void writeList(TBarList& list);

    game::TSpellInfoStorage* m_spellInfoStorage;
    // The game window may take its item down before the client lets go of this controller.
    QPointer<QObject> m_bar;
    std::shared_ptr<game::TCooldownStorage> m_cooldownStorage;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    bool m_dirty = false;
    std::unordered_map<uint8_t, TIconTexts> m_groupTexts;
    std::unordered_map<uint16_t, std::optional<TIconTexts>> m_spellTexts;
    TBarList m_groupList { "spellGroupCooldowns", {}, 0, {}, 0 };
    TBarList m_spellList { "spellCooldowns", {}, 0, {}, 0 };
    // The storage's records of a rebuild, kept to reuse their room.
    std::vector<game::TSpellGroupCooldownEntry> m_groupCooldowns;
    std::vector<game::TSpellCooldownEntry> m_spellCooldowns;
    // A value of the bar's QML engine that only occupies a place among the engine's persistent values (see the
    // constructor).
    QJSValue m_persistentPlace;
};

} // namespace quarn::gamewindow
