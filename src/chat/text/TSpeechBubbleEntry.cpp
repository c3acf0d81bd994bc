/*
 * Compares entries for the overlay's provider, the position by its three parts, to find the fixed
 * areas that changed.
 */
#include "chat/text/TSpeechBubbleEntry.h"

namespace quarn::chat {

bool TSpeechBubbleEntry::operator==(const TSpeechBubbleEntry& other) const
{
    return kind == other.kind && visible == other.visible && text == other.text && colour == other.colour
        && position.x == other.position.x && position.y == other.position.y && position.z == other.position.z;
}

} // namespace quarn::chat
