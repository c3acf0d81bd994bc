#pragma once
// The built-in pictures that the resource sprites manager offers as sprite
// sources: the minimap marker strip and the map icons.

#include <QString>

namespace quarn::sprites {

extern const QString minimapMarkerStripPath;
extern const QString npcMapIconPath;
extern const QString passageMapIconPath;
extern const QString selectedPassageMapIconPath;
extern const QString pointOfInterestMapIconPath;
extern const QString raidMapIconPath;
extern const QString playerMapIconPath;
extern const QString houseStatusMapIconPath;

} // namespace quarn::sprites
