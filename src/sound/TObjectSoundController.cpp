/*
 * Condenses ring-by-ring object counts into one total and one nearest ring per catalogue stream. A
 * metadata change rebuilds the definitions; the per-frame update then walks them, compares with
 * the last result in m_counts and signals only differences.
 */
#include "sound/TObjectSoundController.h"

#include "sound/TSoundMetadataManager.h"

#include <algorithm>

namespace quarn::sound {

TObjectSoundController::TObjectSoundController(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
    std::shared_ptr<TSoundMetadataManager> metadataManager)
    : m_renderProvider(std::move(renderProvider))
    , m_metadataManager(std::move(metadataManager))
{
    connect(m_metadataManager.get(), &TSoundMetadataManager::metadataChanged, this,
        &TObjectSoundController::onMetadataChanged);
    // The connection covers later changes only, so the present catalogue is read here.
    onMetadataChanged();
}

TObjectSoundController::~TObjectSoundController() = default;

void TObjectSoundController::onMetadataChanged()
{
    m_definitions.clear();
    for (const TAmbienceObjectStreamMetadata& stream : m_metadataManager->ambienceObjectStreams())
        m_definitions.push_back({ stream.id, stream.countedAppearanceTypes, stream.maxSoundDistance });
    // In id order, so that the reports of one frame come in a fixed order.
    std::sort(m_definitions.begin(), m_definitions.end(),
        [](const TDefinition& a, const TDefinition& b) { return a.soundEffectId < b.soundEffectId; });
}

void TObjectSoundController::updateAmbienceObjectCounts()
{
    using TRings = renderer::TWorldMapRenderProvider::TNearbyCounts;
    const auto& counts = m_renderProvider->getNearbyObjectTypeCounts();
    for (const TDefinition& definition : m_definitions) {
        // A new entry starts as count 0 at distance 0. With nothing near, the distance comes out
        // above 0, so that first result is reported too.
        auto& stored = m_counts[definition.soundEffectId];
        const auto previous = stored;
        std::size_t count = 0;
        TWorldMapExtentX nearest = noNearbyObject;
        for (const uint16_t typeId : definition.appearanceTypeIds) {
            TRings rings = counts[typeId];
            // Rings beyond the stream's reach are blanked before counting: with maxRing 3, rings 4
            // and up add neither count nor distance.
            if (definition.maxRing + 1 < rings.size())
                std::fill(rings.begin() + definition.maxRing + 1, rings.end(), 0);
            const auto first = std::find_if(rings.begin(), rings.end(), [](int32_t ring) { return ring != 0; });
            for (const int32_t ring : rings)
                count += std::size_t(ring);
            // The ring index is the distance. If every ring is empty, first is the end, and the
            // minimum keeps the result at noNearbyObject or below.
            nearest = std::min(nearest, TWorldMapExtentX(first - rings.begin()));
        }
        stored = { count, nearest };
        if (stored != previous)
            emit ambienceObjectStreamCountChanged(definition.soundEffectId, count, nearest);
    }
}

} // namespace quarn::sound
