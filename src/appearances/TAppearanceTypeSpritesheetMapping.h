#pragma once
// Which spritesheet files each appearance type draws from, so that the sheets of a type
// can be loaded ahead when its first instance appears.

#include "appearances/TAppearanceType.h"
#include "sprites/TSpritesheetID.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <map>
#include <set>

namespace quarn::sprites {

class TAppearanceTypeSpritesheetMapping {
public:
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping() = default;

    // Records the sheets of every sprite of every frame group of the type, replacing what
    // was recorded for its kind and id. The metadata is not consulted: the sprites know
    // their sheets already.
    virtual void addAppearanceType(
        const TSpritesheetsMetadataManager& spritesheetsMetadata, const appearances::TAppearanceType& appearanceType);
    // The empty set for a type never added; throws std::out_of_range for an unknown kind.
    virtual const std::set<TSpritesheetID>& getSpritesheetIDs(const appearances::TAppearanceType& appearanceType) const;

private:
    std::map<appearances::EAppearanceKind, std::map<uint16_t, std::set<TSpritesheetID>>> m_spritesheetIds;
};

} // namespace quarn::sprites
