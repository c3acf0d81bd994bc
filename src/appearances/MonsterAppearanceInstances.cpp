/*
 * Resolves a race id to its table entry and has the factory build either an object picture or an
 * outfit from it.
 */
#include "appearances/MonsterAppearanceInstances.h"

#include "shared/RaceTables.h"

namespace quarn::appearances {

std::shared_ptr<TAppearanceInstance> createMonsterAppearanceInstance(
    uint16_t raceId, TAppearanceInstanceFactory& factory)
{
    const auto* race = ::shared::findRaceEntry(raceId, ::shared::monsterRaceTable());
    if (!race)
        race = ::shared::findRaceEntry(raceId, ::shared::bossRaceTable());
    if (!race)
        return nullptr;
    // A nonzero object look type wins: the entry's outfit, colours and add-ons are then ignored.
    // Both kinds of picture use 0 as animation start time.
    if (race->objectLookType != 0)
        return factory.createObjectOutfitInstance(race->objectLookType, TAnimationInfo { 0 });
    const TOutfitConfiguration configuration { race->headColor, race->torsoColor, race->legsColor, race->detailColor,
        race->firstAddOn, race->secondAddOn };
    return factory.createOutfitInstance(
        race->outfitLookType, ECreatureLookDirection::SOUTH, configuration, TAnimationInfo { 0 });
}

} // namespace quarn::appearances
