#pragma once
// The texts the player sent from the chat input line, newest first, so that the input line can
// step back through them. The chat controller holds one and moves its browse position.

#include <QString>

#include <cstdint>
#include <deque>

namespace quarn::gamewindow {

struct TChatInputHistory {
    // A limit of 0 would leave no room for any text: it counts as 1.
    explicit TChatInputHistory(uint32_t maximumLength);

    // Ignores an empty text; stores a text unless it repeats the newest one (case-sensitive),
    // dropping the oldest when full; every non-empty text ends the browsing.
    void addEntry(const QString& text);

    uint32_t limit;
    std::deque<QString> entries;
    // 0 while the player is not stepping through the history, else the n-th newest text is shown.
    uint32_t browsePosition = 0;
};

} // namespace quarn::gamewindow
