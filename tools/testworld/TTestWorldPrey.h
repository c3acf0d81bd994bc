#pragma once
// The test world's prey: it sends the three prey slots, the three hunting tasks, their base data, the prices and
// the player's prey wildcards and task tokens at world entry, and answers the prey and hunting-task requests
// with the slots they change (refusals as prey error notices). Cancelling a running task and a list reroll that is
// not the free one cost their gold.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldPrey {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientPreyAction = 0xEB;
    static constexpr uint8_t ClientHuntingTaskAction = 0xBA;

    // `pay` takes a price from the player's gold and says whether it could; `goldBalances` are the messages that show
    // the gold left.
    TTestWorldPrey(const TPreyDescription& description, std::function<void(const QString&)> log,
        std::function<bool(int64_t)> pay, std::function<QByteArray()> goldBalances);

    // Back to the world's slots; everything the client needs to show them. Empty for a world without prey.
    QByteArray enterWorld();
    // Reads one prey request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    // The answer to a balance request for the prey wildcards or the task tokens; empty for any other resource.
    QByteArray balanceOf(uint8_t resource) const;

private:
    QByteArray preySlot(uint8_t slot) const;
    QByteArray taskSlot(uint8_t slot) const;
    QByteArray balances() const;
    QByteArray answerPreyAction(uint8_t slot, uint8_t action, testsupport::peers::TPeerFieldReader& reader);
    QByteArray answerHuntingTaskAction(uint8_t slot, uint8_t action, testsupport::peers::TPeerFieldReader& reader);
    // The monster index of a race, or -1.
    int monsterOfRace(uint16_t raceId) const;
    // Whether the hunting task slot offers the monster to start a task on: one of its selection while it selects.
    bool taskOffers(uint8_t slot, int monster) const;
    // A list reroll: free while the free one is due (then the next waits twenty hours), else paid with `price` in
    // gold; the list moves on by one monster. False, with nothing changed, when the gold cannot pay.
    bool rerollList(int& gridStart, uint32_t& freeRerollSeconds, uint32_t price);

    const TPreyDescription& m_description;
    std::function<void(const QString&)> m_log;
    std::function<bool(int64_t)> m_pay;
    std::function<QByteArray()> m_goldBalances;
    std::array<TPreySlotDescription, 3> m_slots {};
    std::array<TPreySlotDescription, 3> m_tasks {};
    std::array<uint8_t, 3> m_extendTypes {};
    // The first monster each grid shows: a list reroll moves it on by one.
    std::array<int, 3> m_gridStart {};
    std::array<uint32_t, 3> m_freeRerollSeconds {};
    // The same for the hunting tasks' selections.
    std::array<int, 3> m_taskGridStart {};
    std::array<uint32_t, 3> m_taskFreeRerollSeconds {};
    uint32_t m_wildcards = 0;
};

} // namespace quarn::testworld
