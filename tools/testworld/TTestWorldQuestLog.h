#pragma once
// The test world's quest log: it sends the tracked quest flags at world entry, answers the quest log and quest line
// requests and keeps the flags the player asks to track, up to the world's limit.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldQuestLog {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientTrackQuestflags = 0xD0;
    static constexpr uint8_t ClientGetQuestLog = 0xF0;
    static constexpr uint8_t ClientGetQuestLine = 0xF1;

    TTestWorldQuestLog(const TQuestsDescription& description, std::function<void(const QString&)> log);

    // Back to the world's tracked flags; their complete list.
    QByteArray enterWorld();
    // Reads one quest request and sets `answer` to the messages that answer it; false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);

private:
    QByteArray trackedList() const;

    const TQuestsDescription& m_description;
    std::function<void(const QString&)> m_log;
    QList<uint16_t> m_tracked;
};

} // namespace quarn::testworld
