#pragma once
// One line of a chat channel, copied into and out of the channel's backlog, and the builders
// that fill exactly the fields each kind of line uses.

#include "chat/session/EChatEntryType.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace quarn::chat {

// Running number of an entry within its channel, never reused while the channel exists.
using TChatEntryID = uint32_t;

struct TChatEntry {
    EChatEntryType type = EChatEntryType::Plain;
    QDateTime timeStamp;
    QString text;
    // 0 when the line has no statement.
    uint32_t statementID = 0;
    QString speakerName;
    uint16_t speakerLevel = 0;
    bool traded = false;
    QColor colour;
};

TChatEntry makePlainChatEntry(const QDateTime& time, const QColor& colour, const QString& text);
TChatEntry makeLootChatEntry(const QDateTime& time, const QColor& colour, const QString& text);
TChatEntry makeSpeakerChatEntry(
    const QDateTime& time, const QColor& colour, const QString& speaker, const QString& text);
TChatEntry makeSpeakerWithLevelChatEntry(const QDateTime& time, const QColor& colour, const QString& speaker,
    uint16_t level, bool traded, const QString& text, uint32_t statementID);

} // namespace quarn::chat
