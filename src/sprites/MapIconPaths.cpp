/*
 * Defines the Qt resource paths of the minimap marker strip and the map icons. The header has to
 * be included here: a const at namespace scope is local to its file unless an extern declaration
 * comes first, and other users would not link.
 */
#include "sprites/MapIconPaths.h"

namespace quarn::sprites {

const QString minimapMarkerStripPath = QStringLiteral(":/images/minimap/markers.png");
const QString npcMapIconPath = QStringLiteral(":/images/icon-map-npc.png");
const QString passageMapIconPath = QStringLiteral(":/images/icon-map-passage-idle.png");
const QString selectedPassageMapIconPath = QStringLiteral(":/images/icon-map-passage-selected.png");
const QString pointOfInterestMapIconPath = QStringLiteral(":/images/icon-map-pointofinterest.png");
const QString raidMapIconPath = QStringLiteral(":/images/icon-raid.png");
const QString playerMapIconPath = QStringLiteral(":/images/icon-map-player.png");
// Without "/" after the colon: the resource system finds it all the same.
const QString houseStatusMapIconPath = QStringLiteral(":images/icon-map-house-status.png");

} // namespace quarn::sprites
