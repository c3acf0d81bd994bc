/*
 * Answers the client's quest requests from a fixed description of quest lines and their flags;
 * what changes at run time is m_tracked, the ids the player tracks. World entry resets that list,
 * and a tracking request rebuilds it and replies with the same complete list that entry sends. A
 * request that is taken but has nothing to reply gives true with an empty answer.
 */
#include "TTestWorldQuestLog.h"

#include "support/peers/PeerServerMessages.h"

#include <QStringList>
#include <set>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerTrackedQuestflags = 0xD0;
constexpr uint8_t ServerQuestLog = 0xF0;
constexpr uint8_t ServerQuestLine = 0xF1;

} // namespace

TTestWorldQuestLog::TTestWorldQuestLog(const TQuestsDescription& description, std::function<void(const QString&)> log)
    : m_description(description)
    , m_log(std::move(log))
{
}

// A world without quest lines sends no message at all here, not even a list with zero entries.
QByteArray TTestWorldQuestLog::enterWorld()
{
    m_tracked = m_description.tracked;
    return m_description.lines.isEmpty() ? QByteArray() : trackedList();
}

QByteArray TTestWorldQuestLog::trackedList() const
{
    peers::TPeerMessageBytes message(ServerTrackedQuestflags);
    // The first number is what the player may still add: a limit of 10 with 3 flags tracked sends
    // 7, then the count 3.
    message.boolean(true).u8(static_cast<uint32_t>(m_description.trackingLimit - m_tracked.size()));
    message.u8(static_cast<uint32_t>(m_tracked.size()));
    // The count is already written, so each tracked id has to belong to exactly one flag of the
    // lines; otherwise the entries would not match it.
    for (const uint16_t id : m_tracked)
        for (const TQuestLineDescription& line : m_description.lines)
            for (const TQuestFlagDescription& flag : line.flags)
                if (flag.id == id)
                    message.u16(id).string(line.name).string(flag.name).string(flag.description);
    return message;
}

bool TTestWorldQuestLog::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    answer.clear();
    switch (opcode) {
    case ClientGetQuestLog: {
        m_log("quest log");
        peers::TPeerMessageBytes message(ServerQuestLog);
        message.u16(static_cast<uint32_t>(m_description.lines.size()));
        for (const TQuestLineDescription& line : m_description.lines)
            message.u16(line.id).string(line.name).boolean(line.completed);
        answer = message;
        return true;
    }
    case ClientGetQuestLine: {
        const auto lineId = static_cast<uint16_t>(reader.unsignedValue(2));
        // A message cut short still counts as taken; the caller finds the failure in the reader.
        if (!reader.ok())
            return true;
        m_log(QString("quest line %1").arg(lineId));
        for (const TQuestLineDescription& line : m_description.lines) {
            if (line.id != lineId)
                continue;
            peers::TPeerMessageBytes message(ServerQuestLine);
            message.u16(lineId).u8(static_cast<uint32_t>(line.flags.size()));
            for (const TQuestFlagDescription& flag : line.flags)
                message.u16(flag.id).string(flag.name).string(flag.description);
            answer = message;
        }
        return true;
    }
    case ClientTrackQuestflags: {
        const auto count = static_cast<uint8_t>(reader.unsignedValue(1));
        // The set drops repeats and sorts: a request for 7, 3, 7 is tracked as 3, 7, so a repeated
        // id takes one place of the limit.
        std::set<uint16_t> asked;
        for (uint8_t index = 0; index < count && reader.ok(); ++index)
            asked.insert(static_cast<uint16_t>(reader.unsignedValue(2)));
        if (!reader.ok())
            return true;
        // The flags of the world's lines, in the order asked (ascending), up to the limit.
        m_tracked.clear();
        QStringList ids;
        for (const uint16_t id : asked) {
            for (const TQuestLineDescription& line : m_description.lines)
                for (const TQuestFlagDescription& flag : line.flags)
                    if (flag.id == id && m_tracked.size() < m_description.trackingLimit)
                        m_tracked.append(id);
            ids.append(QString::number(id));
        }
        m_log("track quests " + ids.join(", "));
        answer = trackedList();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarn::testworld
