#pragma once
// Keeps a fixed number of decoded spritesheets and drops the least recently used one when a
// further sheet arrives, bounding the memory the decoded sheets take.

#include "sprites/SpritesheetMetaTypes.h"

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <cstdint>

namespace quarn::sprites {

class TSpritesheetCache {
public:
    // A capacity of 0 is taken as 1: the sheet just decoded must stay available to its caller.
    explicit TSpritesheetCache(uint32_t capacity);
    virtual ~TSpritesheetCache();

    // A full cache first drops its least recently used entry; an id already cached keeps its image and place.
    virtual void insertSpritesheet(const TSpritesheetID& spritesheetId, const TSpritesheetPointer& spritesheet);
    // Null when the id is not cached; a hit makes the entry the most recently used.
    virtual TSpritesheetPointer findSpritesheet(const TSpritesheetID& spritesheetId);

    uint32_t capacity() const;
    std::size_t size() const;

private:
    struct TEntry {
        TSpritesheetID spritesheetId;
        TSpritesheetPointer spritesheet;
    };
    struct THashOfId {
        std::size_t operator()(const TSpritesheetID& id) const { return qHash(id); }
    };
    // Index 0: from least (front) to most (back) recently used; index 1: by sheet id.
    using TEntries = boost::multi_index_container<TEntry,
        boost::multi_index::indexed_by<boost::multi_index::sequenced<>,
            boost::multi_index::hashed_unique<
                boost::multi_index::member<TEntry, TSpritesheetID, &TEntry::spritesheetId>, THashOfId>>>;

    const uint32_t m_capacity;
    TEntries m_entries;
};

} // namespace quarn::sprites
