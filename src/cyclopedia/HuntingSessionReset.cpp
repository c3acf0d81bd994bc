/*
 * Fetches each storage from the manager, casts it to its concrete type and calls the reset methods
 * found there. The steps are independent: one that is skipped does not keep the later ones from
 * running.
 */
#include "cyclopedia/HuntingSessionReset.h"

#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TProgressStorage.h"

namespace quarn::cyclopedia {

void resetHuntingSession(const config::TCharacterConfigurationManager& configurationManager)
{
    // The cast gives an empty pointer both for an empty storage and for one of another type, so a
    // single test covers both cases.
    if (const auto gainWaste
        = std::dynamic_pointer_cast<TGainWasteStorage>(configurationManager.getGainWasteStorage())) {
        gainWaste->resetLootedItems();
        gainWaste->resetWastedItems();
    }
    if (const auto impact = std::dynamic_pointer_cast<TImpactStorage>(configurationManager.getImpactStorage()))
        impact->resetImpactData();
    if (const auto damageInput
        = std::dynamic_pointer_cast<TDamageInputStorage>(configurationManager.getDamageInputStorage()))
        damageInput->resetData();
    if (const auto huntingSession
        = std::dynamic_pointer_cast<THuntingSessionStorage>(configurationManager.getHuntingSessionStorage()))
        huntingSession->resetSession();
    // Does not rely on the hunting session step above: the experience is cleared even when that
    // storage is absent.
    if (const auto progress = std::dynamic_pointer_cast<TProgressStorage>(configurationManager.getProgressStorage()))
        progress->resetExperienceData();
    if (const auto itemTracking
        = std::dynamic_pointer_cast<TItemTrackingStorage>(configurationManager.getItemTrackingStorage()))
        itemTracking->resetRecentLootDrops();
}

} // namespace quarn::cyclopedia
