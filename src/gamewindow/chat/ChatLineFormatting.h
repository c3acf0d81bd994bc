#pragma once
// Turns a chat entry into the rich-text line of a chat view: the plain prefix (time stamp,
// speaker, traded mark, level) and the escaped message with its markup, in the entry's colour.

#include "gamewindow/chat/TChatLine.h"

namespace quarn::gamewindow {

// The prefix as plain text; it is escaped where it enters the line's rich text.
QString buildChatEntryHeader(
    const chat::TChatEntry& entry, bool showTimestamp, bool showTimestampSeconds, bool showLevel);
// Rewrites the line's text, plain length, selection and size; the entry id stays.
void formatChatChannelRow(
    TChatLine& line, const chat::TChatEntry& entry, bool showTimestamp, bool showTimestampSeconds, bool showLevel);

} // namespace quarn::gamewindow
