/*
 * Turns the server's quest log messages into the storage's records and asks the server for the
 * log. The handlers keep nothing themselves: each converts its message in full and then hands the
 * result to the storage. Tracked flags arrive either as a complete list or as single updates, and
 * the two take different ways into the storage.
 */
#include "questlog/TQuestLogProtocolMessageHandler.h"

#include "questlog/TQuestLogStorage.h"
#include "shared/IClockService.h"

namespace quarn::questlog {

namespace pp = protobuf::protocol;

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(
    const std::shared_ptr<TQuestLogStorage>& pStorage, const std::shared_ptr<::shared::IClockService>& pClock)
    : m_pClock(pClock)
    , m_pStorage(pStorage)
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::requestQuestLog()
{
    // Only sends the request and does not wait; the quest lines come in through
    // handleQuestLogMessage.
    emit sendGetQuestLog(pp::GameclientMessageGetQuestLog {});
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(const pp::GameserverMessageQuestLog& QuestLogMessage)
{
    std::vector<TQuestLine> lines;
    lines.reserve(static_cast<size_t>(QuestLogMessage.quest_lines_size()));
    // The parts start empty here and come later, one quest line at a time, through
    // handleQuestLineMessage.
    for (const pp::QuestLine& line : QuestLogMessage.quest_lines())
        lines.push_back({ line.quest_line_id(), QString::fromStdString(line.name()), line.completed(), {} });
    m_pStorage->setQuestLines(lines);
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(const pp::GameserverMessageQuestLine& QuestLineMessage)
{
    std::vector<TQuestLinePart> parts;
    parts.reserve(static_cast<size_t>(QuestLineMessage.quest_flags_size()));
    for (const pp::QuestFlag& flag : QuestLineMessage.quest_flags())
        parts.push_back({ static_cast<uint16_t>(flag.questflag_id()), QString::fromStdString(flag.name()),
            QString::fromStdString(flag.description()) });
    m_pStorage->setQuestLineParts(QuestLineMessage.quest_line_id(), parts);
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const pp::GameserverMessageTrackQuestflags& TrackedQuestflagsMessage)
{
    // Read once, so that all flags of one message carry the same time.
    const int64_t now = m_pClock->milliseconds();
    const bool completeList = TrackedQuestflagsMessage.full_list();
    // The allowance is taken only from a complete list; a single update leaves the stored one
    // alone.
    if (completeList)
        m_pStorage->setCanTrackAdditionalQuestFlags(
            static_cast<uint8_t>(TrackedQuestflagsMessage.tracking_allowance()));
    std::vector<TTrackedQuestFlag> flags;
    for (const pp::QuestflagInfo& info : TrackedQuestflagsMessage.tracked_questflags()) {
        TTrackedQuestFlag flag;
        flag.questFlagId = static_cast<uint16_t>(info.questflag_id());
        flag.name = QString::fromStdString(info.quest_line_part());
        flag.description = QString::fromStdString(info.description());
        // A complete list names the quest line and leaves updateTime at 0; a single update sets
        // the time and leaves questLineName empty.
        if (completeList)
            flag.questLineName = QString::fromStdString(info.quest_line_name());
        else
            flag.updateTime = now;
        flags.push_back(flag);
    }
    if (completeList) {
        // Called for an empty list too, which is how the storage learns that no flag is tracked.
        m_pStorage->setTrackedQuestFlags(flags);
        return;
    }
    // Flags that a partial message does not mention are not passed on at all.
    for (const TTrackedQuestFlag& flag : flags)
        m_pStorage->updateTrackedQuestFlag(flag);
}

} // namespace quarn::questlog
