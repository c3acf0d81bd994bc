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

    // One of the bar's two lists. Its entries come in two sets that take turns: a rebuild fills the set the bar does
    // not show, so no entry changes while QML reads it. Both sets grow together. For a QML bar each set also has an
    // array of the bar's engine that lists its entries, and the entries' values in that engine are kept: a rebuild
    // only sets the array's length, so it makes nothing the engine would have to collect.
    struct TBarList {
        QString property;
        std::array<std::vector<std::unique_ptr<TCooldownProgressDataForQML>>, 2> entrySets;
        std::array<std::vector<QJSValue>, 2> entryValues;
        std::array<QJSValue, 2> arrays;
        std::array<quint32, 2> arrayLengths {};
        // The set being filled, or the one shown since the last write, and how many of its entries the list has.
        size_t currentSet = 0;
        size_t filled = 0;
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
    void addEntry(TBarList& list, const TIconTexts& texts, int64_t remaining, int64_t total);
    // The bar's QML engine, or null for a bar that QML did not make.
    QJSEngine* barEngine() const;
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
    TBarList m_groupList { QStringLiteral("spellGroupCooldowns"), {}, {}, {}, {}, 0, 0 };
    TBarList m_spellList { QStringLiteral("spellCooldowns"), {}, {}, {}, {}, 0, 0 };
    // The storage's records of a rebuild, kept to reuse their room.
    std::vector<game::TSpellGroupCooldownEntry> m_groupCooldowns;
    std::vector<game::TSpellCooldownEntry> m_spellCooldowns;
    // The bar's QML item as a value of its engine, undefined for a bar that QML did not make (see the
    // constructor).
    QJSValue m_barValue;
};

} // namespace quarn::gamewindow
