#pragma once
// The test world's daily reward wall: it tells the client at world entry whether a reward waits and how many instant
// accesses and jokers the player owns, answers the wall, history and collect requests, and moves the streak on
// with each collection, telling the player what it brought.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldDailyReward {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientOpenRewardWall = 0xD8;
    static constexpr uint8_t ClientDailyRewardHistory = 0xD9;
    static constexpr uint8_t ClientCollectDailyReward = 0xDA;

    TTestWorldDailyReward(const TDailyRewardWallDescription& description, std::function<void(const QString&)> log);

    // Back to the world's streak, accesses and jokers; nothing without a wall. A premium account collects the
    // premium rewards.
    QByteArray enterWorld(bool premium);
    // Reads one daily reward request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);

private:
    bool rewardWaits() const;
    QByteArray rewards() const;
    QByteArray openWall() const;
    QByteArray history() const;
    QByteArray collectionState() const;
    QByteArray instantAccesses() const;

    struct THistoryEntry {
        uint32_t timestamp = 0;
        QString description;
        uint16_t streak = 0;
    };

    const TDailyRewardWallDescription& m_description;
    std::function<void(const QString&)> m_log;
    uint8_t m_position = 0;
    uint16_t m_streak = 0;
    uint32_t m_instantAccesses = 0;
    bool m_premium = false;
    QList<THistoryEntry> m_history;
};

} // namespace quarn::testworld
