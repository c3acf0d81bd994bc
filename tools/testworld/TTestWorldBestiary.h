#pragma once
// The test world's bestiary: it answers the client's bestiary requests (the summary, a classification, a search,
// a race's page), keeps the charms the player unlocks, assigns and clears with their points, and the races the
// tracker follows, and logs what the player asked for.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldBestiary {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientTrackRace = 0x2A;
    static constexpr uint8_t ClientOpenBestiary = 0xE1;
    static constexpr uint8_t ClientOpenClassification = 0xE2;
    static constexpr uint8_t ClientOpenRace = 0xE3;
    static constexpr uint8_t ClientBonusEffectAction = 0xE4;

    TTestWorldBestiary(const TBestiaryDescription& description, std::function<void(const QString&)> log);

    // Back to the world's charms, points and tracked races; the tracker's list the player enters with.
    QByteArray enterWorld();
    // Reads one bestiary request and sets `answer` to the messages that answer it; false for any other opcode.
    // A request cut short is answered with nothing.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // The answer to a balance request for the charm points; empty for any other resource.
    QByteArray balanceOf(uint8_t resource) const;

private:
    const TBestiaryRaceDescription* race(uint16_t raceId) const;
    TBonusEffectDescription* bonusEffect(uint8_t id);
    QByteArray summary() const;
    QByteArray races(const QString& classification, const QList<uint16_t>& raceIds) const;
    QByteArray racePage(uint16_t raceId) const;
    QByteArray bonusEffects() const;
    QByteArray bonusPoints() const;
    QByteArray tracker() const;
    // Unlock, assign or clear; a request the rules refuse changes nothing.
    void actOnBonusEffect(uint8_t effectId, uint8_t action, uint16_t raceId);
    void track(uint16_t raceId, bool tracked);

    const TBestiaryDescription& m_description;
    std::function<void(const QString&)> m_log;
    QList<TBonusEffectDescription> m_bonusEffects;
    int32_t m_bonusPoints = 0;
    int m_remainingAssignable = -1;
    QList<uint16_t> m_tracked;
};

} // namespace quarn::testworld
