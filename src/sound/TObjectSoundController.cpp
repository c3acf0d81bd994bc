#include "sound/TObjectSoundController.h"

#include <algorithm>
#include <limits>

namespace quarn::sound {

namespace {

// A stream without a distance of its own is heard over every ring.
constexpr uint32_t defaultMaxSoundDistance = 10;

} // namespace

TObjectSoundController::TObjectSoundController(std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider,
    const google::protobuf::RepeatedPtrField<protobuf::sound::AmbienceObjectStream>& streams)
    : m_renderProvider(std::move(renderProvider))
{
    for (const auto& stream : streams) {
        TDefinition definition { TSoundEffectID(stream.id()), {},
            stream.has_max_sound_distance() ? stream.max_sound_distance() : defaultMaxSoundDistance };
        // Appearance type ids are 16 bits wide; a larger id can never be counted.
        for (const uint32_t typeId : stream.counted_appearance_types())
            if (typeId <= std::numeric_limits<uint16_t>::max())
                definition.appearanceTypeIds.push_back(uint16_t(typeId));
        m_definitions.push_back(std::move(definition));
    }
}

void TObjectSoundController::updateAmbienceObjectCounts()
{
    using TRings = renderer::TWorldMapRenderProvider::TNearbyCounts;
    const auto& counts = m_renderProvider->getNearbyObjectTypeCounts();
    for (const TDefinition& definition : m_definitions) {
        auto& stored = m_counts[definition.soundEffectId];
        const auto previous = stored;
        std::size_t count = 0;
        TWorldMapExtentX nearest = noNearbyObject;
        for (const uint16_t typeId : definition.appearanceTypeIds) {
            TRings rings = counts[typeId];
            if (definition.maxRing + 1 < rings.size())
                std::fill(rings.begin() + definition.maxRing + 1, rings.end(), 0);
            const auto first = std::find_if(rings.begin(), rings.end(), [](int32_t ring) { return ring != 0; });
            for (const int32_t ring : rings)
                count += std::size_t(ring);
            nearest = std::min(nearest, TWorldMapExtentX(first - rings.begin()));
        }
        stored = { count, nearest };
        if (stored != previous)
            emit ambienceObjectStreamCountChanged(definition.soundEffectId, count, nearest);
    }
}

} // namespace quarn::sound
