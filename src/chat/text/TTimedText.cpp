/*
 * Stores the end as start plus duration: 1000 and 500 expire at 1500.
 */
#include "chat/text/TTimedText.h"

namespace quarn::chat {

TTimedText::TTimedText(const QString& text, int64_t start, int64_t duration, const QColor& colour)
    : text(text)
    , expiry(start + duration)
    , start(start)
    , visible(true)
    , colour(colour)
{
}

} // namespace quarn::chat
