/*
 * Builds chat entries in two steps: makeEntry sets the four fields common to every kind of line,
 * and the public builders choose the type and add the speaker's data where the kind has any.
 */
#include "chat/session/TChatEntry.h"

namespace quarn::chat {

namespace {

// Whatever is not set here keeps its default from TChatEntry, so a plain or loot line ends up with
// level 0, statementID 0, traded false and an empty speaker name.
TChatEntry makeEntry(EChatEntryType type, const QDateTime& time, const QColor& colour, const QString& text)
{
    TChatEntry entry;
    entry.type = type;
    entry.timeStamp = time;
    entry.text = text;
    entry.colour = colour;
    return entry;
}

} // namespace

TChatEntry makePlainChatEntry(const QDateTime& time, const QColor& colour, const QString& text)
{
    return makeEntry(EChatEntryType::Plain, time, colour, text);
}

TChatEntry makeLootChatEntry(const QDateTime& time, const QColor& colour, const QString& text)
{
    return makeEntry(EChatEntryType::Loot, time, colour, text);
}

TChatEntry makeSpeakerChatEntry(
    const QDateTime& time, const QColor& colour, const QString& speaker, const QString& text)
{
    TChatEntry entry = makeEntry(EChatEntryType::Speaker, time, colour, text);
    entry.speakerName = speaker;
    return entry;
}

TChatEntry makeSpeakerWithLevelChatEntry(const QDateTime& time, const QColor& colour, const QString& speaker,
    uint16_t level, bool traded, const QString& text, uint32_t statementID)
{
    TChatEntry entry = makeEntry(EChatEntryType::SpeakerWithLevel, time, colour, text);
    entry.speakerName = speaker;
    entry.speakerLevel = level;
    entry.traded = traded;
    entry.statementID = statementID;
    return entry;
}

} // namespace quarn::chat
