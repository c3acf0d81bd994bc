/*
 * Moves the entry it was given into the object and leaves the lifetime to the QObject parent.
 */
#include "gamewindow/cyclopedia/TCyclopediaCreatureInfo.h"

namespace quarn::gamewindow {

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject* parent)
    : QObject(parent)
    , m_entry(std::move(entry))
{
}

} // namespace quarn::gamewindow
