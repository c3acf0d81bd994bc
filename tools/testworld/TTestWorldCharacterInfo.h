#pragma once
// The test world's character information: it answers each request of the client's character information with the
// reply of its kind (or "no data" for a kind the world refuses), pages the deaths and kills, and logs the request.

#include "TTestWorldDescription.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

// The character a reply describes, as the world has it when the request comes.
struct TCharacterInfoSubject {
    const TCharacterDescription* character = nullptr;
    const TAccountDescription* account = nullptr;
    uint16_t outfit = 0;
    std::array<uint8_t, 4> outfitColours {};
    uint8_t outfitAddOns = 0;
    // What the character wears: slot, name and the object's bytes.
    struct TWorn {
        uint8_t slot = 0;
        QString name;
        QByteArray thing;
    };
    QList<TWorn> worn;
    // Its current figures: the experience it has gained since it entered the world among them.
    testsupport::peers::TPeerPlayerFigures figures;
    // Its creature id in the world.
    uint32_t playerId = 0;
};

class TTestWorldCharacterInfo {
public:
    static constexpr uint8_t ClientOpenCharacterInfo = 0xE5;
    static constexpr uint8_t ClientInspectPlayer = 0xCE;

    // `blessings` are the world's blessings, which the combat statistics count.
    TTestWorldCharacterInfo(const TCharacterInfoDescription& description,
        const testsupport::peers::TPeerBlessingsDialog& blessings, std::function<void(const QString&)> log);

    // The character's hit points, mana, experience and the rest of its current figures, which the player data at
    // entry and the general statistics both tell: the experience the character's level takes (and 40 % of the way to
    // the next), the hit points and mana of that level.
    static testsupport::peers::TPeerPlayerFigures figures(const TCharacterDescription& character);
    // Adds `gained` experience to `figures`; the level and the percent of the way to the next follow it.
    static void gainExperience(testsupport::peers::TPeerPlayerFigures& figures, uint64_t gained);

    // Reads one character information request or player inspection and sets `answer` to its reply; false for any
    // other opcode. A request cut short is answered with nothing. The player's own character is the only one here to
    // inspect: the inspection of its equipment answers that, and the other inspection commands, which ask another
    // player, are only logged.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const TCharacterInfoSubject& subject,
        QByteArray& answer) const;

private:
    bool inspectPlayer(
        testsupport::peers::TPeerFieldReader& reader, const TCharacterInfoSubject& subject, QByteArray& answer) const;
    QByteArray reply(uint8_t kind, uint16_t entriesPerPage, uint16_t page, const TCharacterInfoSubject& subject) const;
    QByteArray baseInformation(const TCharacterInfoSubject& subject) const;
    static QByteArray generalStatistics(const TCharacterInfoSubject& subject);
    QByteArray combatStatistics() const;
    static QByteArray events(
        const QList<TCharacterInfoDescription::TEvent>& list, bool kills, uint16_t entriesPerPage, uint16_t page);
    QByteArray achievements() const;
    QByteArray items() const;
    QByteArray storePurchases() const;
    QByteArray outfits() const;
    static QByteArray inspection(const TCharacterInfoSubject& subject);
    QByteArray accountInformation(const TAccountDescription& account) const;
    QByteArray titles() const;

    const TCharacterInfoDescription& m_description;
    const testsupport::peers::TPeerBlessingsDialog& m_blessings;
    std::function<void(const QString&)> m_log;
};

} // namespace quarn::testworld
