#pragma once
// Knows every spritesheet of the content catalogue and answers which sheet holds a given
// sprite id; consecutive look-ups in one sheet are answered without a search.

#include "sprites/TSpritesheetMetadata.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace quarn::sprites {

class TSpritesheetsMetadataManager {
public:
    virtual ~TSpritesheetsMetadataManager() = default;

    // Throws std::invalid_argument "Spritesheet already stored" for a file name added before.
    virtual void addSpritesheet(
        const QString& fileName, uint32_t firstSpriteId, uint32_t lastSpriteId, int32_t spriteType);
    // In ascending order of the sheets' first sprite ids.
    virtual std::vector<QString> getAllSpritesheetIDs() const;
    virtual QString getSpritesheetIDForSpriteID(uint32_t spriteId);
    // The invalid entry (invalidSpritesheetID, both ids 4294967295) when no sheet holds the id.
    virtual TSpritesheetMetadata getSpritesheetMetadataForSpriteID(uint32_t spriteId);

    static TSpritesheetMetadata invalidMetadata();

private:
    std::set<QString> m_storedFileNames;
    // Sorted by first sprite id; equal first ids keep the order they were added in.
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_spritesheets;
    TSpritesheetMetadata m_lastAnswer = invalidMetadata();
};

} // namespace quarn::sprites
