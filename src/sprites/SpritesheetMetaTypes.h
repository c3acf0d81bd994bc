#pragma once
// The pointer types that carry spritesheets through the signals of the decompressors and the
// spritesheet manager: a decoded sheet image and the blob of a sheet still compressed.

#include "sprites/TSpritesheetID.h"
#include "shared/TReadOnlyMemoryBlob.h"

#include <QImage>
#include <QMetaType>

#include <memory>

namespace quarn::sprites {

using TSpritesheetPointer = std::shared_ptr<QImage>;
using TCompressedSpritesheetPointer = std::shared_ptr<::shared::TReadOnlyMemoryBlob>;

// Registers "TSpritesheetID", "TSpritesheetPointer" and "TCompressedSpritesheetPointer"; safe to call often.
void registerSpritesheetMetaTypes();

} // namespace quarn::sprites

Q_DECLARE_METATYPE(quarn::sprites::TSpritesheetPointer)
Q_DECLARE_METATYPE(quarn::sprites::TCompressedSpritesheetPointer)
