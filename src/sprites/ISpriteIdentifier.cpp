/*
 * Holds the comparison and the hash step that the sprite identifiers share.
 */
#include "sprites/ISpriteIdentifier.h"

#include <boost/container_hash/hash.hpp>

#include <typeinfo>

namespace quarn::sprites {

bool isSameSprite(const ISpriteIdentifier& a, const ISpriteIdentifier& b)
{
    // The type check comes first because equals may cast its argument to its own class.
    return typeid(a) == typeid(b) && a.getKind() == b.getKind() && a.equals(b);
}

uint32_t combineSpriteHash(uint32_t seed, uint32_t value)
{
    boost::hash_detail::hash_combine_impl(seed, value);
    return seed;
}

} // namespace quarn::sprites
