/*
 * Holds the quest lines and the tracked quest flags in two vectors and announces edits to them
 * through signals. A setter writes its vector first and emits afterwards, so a directly connected
 * slot that reads back sees the new state. Edits to the tracked flags also emit
 * configurationChangedFromUserInput, while loading a section stays silent. Quest lines are found
 * by a linear search on their id, and setQuestLineParts can fill a line only after setQuestLines
 * has stored it.
 */
#include "questlog/TQuestLogStorage.h"

#include <QJsonArray>

#include <algorithm>

namespace quarn::questlog {

namespace {

const QString trackedQuestsKey = QStringLiteral("trackedQuests");

} // namespace

// A queued connection copies the argument through Qt's meta-type system, so the type has to be
// registered before such a signal is delivered.
TQuestLogStorage::TQuestLogStorage()
{
    // The changed quest line travels by value in a signal.
    qRegisterMetaType<TQuestLine>();
}
TQuestLogStorage::~TQuestLogStorage() = default;

QString TQuestLogStorage::getSectionName() const
{
    return QStringLiteral("questtracking");
}

QJsonObject TQuestLogStorage::saveSection() const
{
    // Names, descriptions and times are left out: tracked flags 5 and 9 are saved as the array [5,
    // 9].
    QJsonArray ids;
    for (const TTrackedQuestFlag& flag : m_trackedQuestFlags)
        ids.append(flag.questFlagId);
    return { { trackedQuestsKey, ids } };
}

void TQuestLogStorage::loadSection(const QJsonObject& section)
{
    // A section without the key, or with a value that is no array, reads as an empty array and so
    // leaves no tracked flags.
    m_trackedQuestFlags.clear();
    for (const QJsonValue& id : section.value(trackedQuestsKey).toArray()) {
        TTrackedQuestFlag flag;
        flag.questFlagId = static_cast<uint16_t>(id.toInt());
        m_trackedQuestFlags.push_back(flag);
    }
}

void TQuestLogStorage::clearQuestLines()
{
    m_questLines.clear();
    emit questLinesChanged();
}

const std::vector<TQuestLine>& TQuestLogStorage::getQuestLines() const
{
    // The reference is to the member itself, so references to its elements do not outlive the next
    // setQuestLines or clearQuestLines.
    return m_questLines;
}

void TQuestLogStorage::setQuestLines(const std::vector<TQuestLine>& questLines)
{
    m_questLines = questLines;
    emit questLinesChanged();
}

TQuestLine TQuestLogStorage::getQuestLine(uint32_t questLineId) const
{
    const auto found = std::find_if(m_questLines.begin(), m_questLines.end(),
        [questLineId](const TQuestLine& line) { return line.questLineId == questLineId; });
    return found == m_questLines.end() ? TQuestLine {} : *found;
}

void TQuestLogStorage::setQuestLineParts(uint32_t questLineId, const std::vector<TQuestLinePart>& parts)
{
    const auto found = std::find_if(m_questLines.begin(), m_questLines.end(),
        [questLineId](const TQuestLine& line) { return line.questLineId == questLineId; });
    if (found == m_questLines.end())
        return;
    found->parts = parts;
    emit questLinePartsChanged(*found);
}

void TQuestLogStorage::setTrackedQuestFlags(const std::vector<TTrackedQuestFlag>& trackedQuestFlags)
{
    m_trackedQuestFlags = trackedQuestFlags;
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
}

void TQuestLogStorage::setCanTrackAdditionalQuestFlags(uint8_t canTrack)
{
    m_canTrackAdditionalQuestFlags = canTrack;
}

bool TQuestLogStorage::canTrackAdditionalQuestFlags() const
{
    // Every nonzero value counts as yes, so 3 reads the same as 1.
    return m_canTrackAdditionalQuestFlags != 0;
}

void TQuestLogStorage::updateTrackedQuestFlag(const TTrackedQuestFlag& flag)
{
    const auto found = std::find_if(m_trackedQuestFlags.begin(), m_trackedQuestFlags.end(),
        [&flag](const TTrackedQuestFlag& tracked) { return tracked.questFlagId == flag.questFlagId; });
    if (found == m_trackedQuestFlags.end()) {
        m_trackedQuestFlags.push_back(flag);
    } else {
        found->name = flag.name;
        found->description = flag.description;
        found->updateTime = flag.updateTime;
    }
    emit trackedQuestFlagsChanged();
    emit configurationChangedFromUserInput();
    // The tracked flags and the quest lines hold separate copies of the texts, so both have to be
    // updated.
    updateQuestFlagTexts(flag.questFlagId, flag.name, flag.description);
}

void TQuestLogStorage::updateQuestFlagTexts(uint16_t questFlagId, const QString& name, const QString& description)
{
    // Only the first part with the id is changed in each line, and a line without it gets no
    // signal. The loop keeps a reference into m_questLines across the emit, so a directly
    // connected slot must not replace or clear that vector.
    for (TQuestLine& line : m_questLines) {
        const auto part = std::find_if(line.parts.begin(), line.parts.end(),
            [questFlagId](const TQuestLinePart& candidate) { return candidate.questFlagId == questFlagId; });
        if (part == line.parts.end())
            continue;
        part->name = name;
        part->description = description;
        emit questLinePartsChanged(line);
    }
}

std::vector<TTrackedQuestFlag> TQuestLogStorage::getTrackedQuestFlags() const
{
    return m_trackedQuestFlags;
}

} // namespace quarn::questlog
