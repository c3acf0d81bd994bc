#pragma once
// One row of a chat view: a chat entry formatted once as a rich-text line, with the part of it
// the player has selected and its measured size.

#include "chat/session/TChatEntry.h"

#include <QString>

namespace quarn::gamewindow {

struct TChatLine {
    QString html;
    // Selected characters of the line's plain text, [selectionStart, selectionEnd).
    int selectionStart = 0;
    int selectionEnd = 0;
    // The end of the selection that stays put while the selection is dragged.
    int selectionFixedPosition = 0;
    // Characters of the line's plain text: prefix and message.
    int plainLength = 0;
    chat::TChatEntryID entryId = 0;
    // -1 while not measured.
    int cachedWidth = -1;
    int cachedHeight = -1;
};

} // namespace quarn::gamewindow
