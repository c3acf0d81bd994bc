#pragma once
// Names one spritesheet file by its name in the content catalogue; the sprite look-ups
// answer with the invalid name for a sprite that lies in no known sheet.

#include <QString>

namespace quarn::sprites {

using TSpritesheetID = QString;

inline const TSpritesheetID invalidSpritesheetID = QStringLiteral("invalid_spritesheet_id");

} // namespace quarn::sprites
