#pragma once
// The tutorial's marker on an NPC keyword: which marker, which keyword and the chat line that
// shows it, so the chat window can point at that line.

#include "chat/session/TChatEntry.h"

namespace quarn::chat {

struct TKeywordGuiTutorialMarkerInfo {
    int markerID = 0;
    QString keyword;
    TChatEntryID entryID = 0;
};

} // namespace quarn::chat
