/*
 * Holds the sheets in one container with two views, a hash index for finding an id and a sequence
 * for the order of use. It does no locking itself; TSpritesheetManager calls it under its own
 * mutex.
 */
#include "sprites/TSpritesheetCache.h"

#include <algorithm>

namespace quarn::sprites {

TSpritesheetCache::TSpritesheetCache(uint32_t capacity)
    : m_capacity(std::max<uint32_t>(capacity, 1))
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insertSpritesheet(const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet)
{
    // The capacity is at least 1, so there is an entry to drop here.
    if (m_entries.size() >= m_capacity)
        m_entries.pop_front();
    m_entries.push_back(TEntry { spritesheetId, spritesheet });
}

TSpritesheetPointer TSpritesheetCache::findSpritesheet(const TSpritesheetID& spritesheetId)
{
    auto& byId = m_entries.get<1>();
    const auto found = byId.find(spritesheetId);
    if (found == byId.end())
        return nullptr;
    // Relocating moves the entry without invalidating iterators, so `found` can still be read
    // afterwards.
    m_entries.relocate(m_entries.end(), m_entries.project<0>(found));
    return found->spritesheet;
}

uint32_t TSpritesheetCache::capacity() const
{
    return m_capacity;
}

std::size_t TSpritesheetCache::size() const
{
    return m_entries.size();
}

} // namespace quarn::sprites
