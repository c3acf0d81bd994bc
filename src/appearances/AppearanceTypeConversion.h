#pragma once
// Turns one record of the appearances asset into an appearance type, and completes the
// frame groups of a type the way every converted type is completed.

#include "appearances/TAppearanceType.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <memory>

namespace quarn::appearances {

// Throws std::runtime_error "unhandled enum value" for a market category outside 1 to 25
// or a market vocation outside 0 to 4. Reads the process-wide gold coin id.
TAppearanceType createAppearanceType(EAppearanceKind kind, const protobuf::appearances::Appearance& appearance,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata);

// A type without frame groups gets the fallback sprites as OBJECT_INITIAL; an outfit
// missing its idle or its moving group gets a copy of the other one.
void finishFrameGroups(TAppearanceType& appearanceType);

} // namespace quarn::appearances
