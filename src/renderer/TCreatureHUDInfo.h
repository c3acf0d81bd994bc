#pragma once
// What the head-up display over one creature shows in one frame: name, bars or arcs, marks,
// and where and how brightly it is drawn; the overlay compares it field by field.

#include "creatures/TCreatureStateFlags.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QString>

#include <cstdint>

namespace quarn::renderer {

struct TCreatureHUDInfo {
    uint32_t creatureId = 0;
    // The display's anchor in map pixels and floor.
    worldmap::TWorldMapSubfieldCoordinate position { 0, 0, 0 };
    bool showName = true;
    QString name;
    uint8_t healthPercent = 255;
    uint8_t manaPercent = 255;
    uint8_t manaShieldPercent = 0;
    bool showHealthBar = false;
    bool showManaBar = false;
    bool showManaShieldBar = false;
    // The display of the player's own creature.
    bool isPlayer = false;
    bool showBars = true;
    bool showArcs = false;
    float arcOpacity = 1.0F;
    float arcDistance = 1.0F;
    float arcHeight = 1.0F;
    int16_t arcWidth = 10;
    // A floor between the creature and the viewer hides its field.
    bool covered = false;
    // The light at the creature, 0 dark to 255 full light.
    uint8_t lightness = 255;
    float scaleFactor = 1.0F;
    creatures::TCreatureStateFlags stateFlags;
};

} // namespace quarn::renderer
