#include "gamewindow/chat/TChatInputHistory.h"

#include <algorithm>

namespace quarn::gamewindow {

TChatInputHistory::TChatInputHistory(uint32_t maximumLength)
    : limit(std::max<uint32_t>(maximumLength, 1))
{
}

void TChatInputHistory::addEntry(const QString& text)
{
    if (text.isEmpty())
        return;
    browsePosition = 0;
    // The repeat is tested before anything is dropped: re-sending the newest text of a full
    // history must not cost it its oldest entry.
    if (!entries.empty() && entries.front().compare(text, Qt::CaseSensitive) == 0)
        return;
    while (entries.size() >= limit)
        entries.pop_back();
    entries.push_front(text);
}

} // namespace quarn::gamewindow
