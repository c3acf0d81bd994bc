#pragma once
// Plays the sounds of graphical effects (attacks, spells, creature noises, item and event sounds) attenuated by
// their distance from the player, at most the loudest one of each effect per batch.

#include "sound/TEffectSound.h"
#include "sound/TSoundControllerBase.h"

#include <vector>

namespace quarn::sound {

class TSoundControllerCombatSound : public TSoundControllerBase {
    Q_OBJECT
public:
    using TSoundControllerBase::TSoundControllerBase;

    void playEffectSounds(const std::vector<TEffectSound>& effects);
    // The distance modifier (0 to 100) of a sound at `position`, heard by the player.
    uint8_t distanceModifierFor(const worldmap::TWorldMapCoordinate& position) const;

    // Written by the sound controller on every position report of the player's creature.
    worldmap::TWorldMapCoordinate playerPosition;
};

} // namespace quarn::sound
