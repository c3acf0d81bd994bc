/*
 * Turns a batch of effects into single shots, at most one for each effect id. Each effect is
 * resolved and given its distance modifier first, then the loudest request per id is kept, and
 * only those compete for the free players. The base class starts them and holds their tokens until
 * they fall silent.
 */
#include "sound/TSoundControllerCombatSound.h"

#include "sound/TSoundConfiguration.h"
#include "sound/TSoundMetadataManager.h"

#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <unordered_map>

namespace quarn::sound {

uint8_t TSoundControllerCombatSound::distanceModifierFor(const worldmap::TWorldMapCoordinate& position) const
{
    const TSoundSettings& settings = m_configuration->settings();
    const auto distance = [](int32_t a, int32_t b) { return std::abs(static_cast<int64_t>(a) - b); };
    const int64_t dx = distance(playerPosition.x, position.x);
    const int64_t dy = distance(playerPosition.y, position.y);
    const int64_t dz = distance(playerPosition.z, position.z);
    // The larger of the two horizontal distances counts, and floors weigh extra. With a base of
    // 110, a Z weight of 5 and 5 per step, a sound at dx 3, dy 1, dz 1 gives 110 - (3 + 5) * 5 =
    // 70.
    const int64_t modifier = settings.distanceFadeBase
        - (std::max(dx, dy) + int64_t { settings.distanceModifierForZ } * dz) * settings.distanceFadePerStep;
    return static_cast<uint8_t>(std::clamp<int64_t>(modifier, 0, 100));
}

void TSoundControllerCombatSound::playEffectSounds(const std::vector<TEffectSound>& effects)
{
    std::unordered_map<uint16_t, TSoundRequest> loudest;
    for (const TEffectSound& effect : effects) {
        TSoundRequest request = resolveNumericSound({ effect.numericSoundEffectId, {}, effect.sourceKind });
        request.modifiers.distance = distanceModifierFor(effect.position);
        // The first request of an id is stored; a later one replaces it only if it is strictly
        // louder, so a tie keeps the first.
        const auto [entry, inserted] = loudest.emplace(effect.numericSoundEffectId, request);
        if (!inserted && entry->second.modifiers.effectiveVolume() < request.modifiers.effectiveVolume())
            entry->second = request;
    }
    QStringList skipped;
    for (const auto& [effectId, request] : loudest) {
        // Asked anew for every sound, because each one started can take a player.
        const auto playerManager = m_playerManager.lock();
        if (!playerManager || playerManager->freePlayerCount() == 0) {
            skipped << m_metadataManager->describeNumericSoundEffect(effectId);
            continue;
        }
        if (request.soundId == 0)
            continue;
        if (auto token = playSingleShotEffect(request.soundId, request.modifiers, request.pitch))
            keepSingleShotToken(std::move(*token));
    }
    if (!skipped.isEmpty())
        qDebug().noquote() << "Could not play numeric sound effects because no player was available ("
                                  + skipped.join(QStringLiteral(", ")) + ")";
}

} // namespace quarn::sound
