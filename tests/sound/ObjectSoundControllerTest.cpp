/*
 * Feeds hand-written object counts to a TObjectSoundController and compares the signals it emits,
 * in order, with the expected ones. A test writes the row of an appearance type in the provider,
 * calls updateAmbienceObjectCounts() and finds every emission in emitted as stream id, total count
 * and nearest ring. That list grows until the test clears it, so a comparison after a second
 * update needs emitted.clear() first.
 */
#include "SoundTestSupport.h"

#include "sound/TObjectSoundController.h"
#include "sound/TSoundMetadataManager.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace quarn::sound::tests {

namespace {

using TEmission = std::tuple<TSoundEffectID, std::size_t, TWorldMapExtentX>;

// Serves counts set by the test instead of counting a map.
class TFixedCountsProvider : public renderer::TWorldMapRenderProvider {
public:
    TFixedCountsProvider()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        , counts(nearbyObjectTypeRows)
    {
    }
    const std::vector<TNearbyCounts>& getNearbyObjectTypeCounts() const override { return counts; }

    // Indexed by appearance type, then by ring, where the ring number is the distance: ten rings,
    // 0 to 9. Row 65535 is written below, so nearbyObjectTypeRows has to be greater than 65535.
    std::vector<TNearbyCounts> counts;
};

protobuf::sound::AmbienceObjectStream stream(uint32_t id, std::vector<uint32_t> types, int maxDistance = -1)
{
    protobuf::sound::AmbienceObjectStream result;
    result.set_id(id);
    for (const uint32_t type : types)
        result.add_counted_appearance_types(type);
    // A negative argument leaves the field unset, which is not the same as a distance of 0.
    if (maxDistance >= 0)
        result.set_max_sound_distance(uint32_t(maxDistance));
    return result;
}

} // namespace

class TObjectSoundControllerTest : public ::testing::Test {
protected:
    void loadCatalogue(const std::vector<protobuf::sound::AmbienceObjectStream>& definitions)
    {
        protobuf::sound::Sounds catalogue;
        for (const auto& definition : definitions)
            *catalogue.add_ambience_object_stream() = definition;
        metadata->loadSoundsAsset(serialized(catalogue));
    }
    void makeController(const std::vector<protobuf::sound::AmbienceObjectStream>& definitions)
    {
        // The catalogue goes in before the controller is built;
        // ANewCatalogueReplacesTheCountedStreams covers the other order.
        loadCatalogue(definitions);
        controller = std::make_unique<TObjectSoundController>(provider, metadata);
        QObject::connect(controller.get(), &TObjectSoundController::ambienceObjectStreamCountChanged,
            [this](TSoundEffectID id, std::size_t count, TWorldMapExtentX nearest) {
                emitted.emplace_back(id, count, nearest);
            });
    }

    std::shared_ptr<TFixedCountsProvider> provider = std::make_shared<TFixedCountsProvider>();
    std::shared_ptr<TSoundMetadataManager> metadata = std::make_shared<TSoundMetadataManager>(2.0f);
    std::unique_ptr<TObjectSoundController> controller;
    std::vector<TEmission> emitted;
};

// With no object in any ring the count is 0 and the nearest ring reads 10, one past the last ring.
// The second update arrives at the same pair and stays quiet.
TEST_F(TObjectSoundControllerTest, FirstUpdateReportsEvenNothingNear)
{
    makeController({ stream(3, { 1500 }, 5) });
    controller->updateAmbienceObjectCounts();
    EXPECT_EQ(emitted, std::vector<TEmission> { TEmission(3, 0, 10) });
    emitted.clear();
    controller->updateAmbienceObjectCounts();
    EXPECT_TRUE(emitted.empty());
}

TEST_F(TObjectSoundControllerTest, RingsBeyondTheDistanceDoNotCount)
{
    // Stream 3 hears rings 0 to 2, so the two objects in ring 3 and the one in ring 9 are lost to
    // it. Stream 4 gets 2 + 1 = 3 objects, the nearest in ring 3.
    makeController({ stream(3, { 1500 }, 2), stream(4, { 1500 }) });
    provider->counts[1500] = { 0, 0, 0, 2, 0, 0, 0, 0, 0, 1 };
    controller->updateAmbienceObjectCounts();
    // Without a distance of its own a stream hears every ring.
    EXPECT_EQ(emitted, (std::vector<TEmission> { TEmission(3, 0, 10), TEmission(4, 3, 3) }));
    emitted.clear();
    // Ring 2 still belongs to a distance of 2: the bound is inclusive.
    provider->counts[1500][2] = 1;
    controller->updateAmbienceObjectCounts();
    EXPECT_EQ(emitted, (std::vector<TEmission> { TEmission(3, 1, 2), TEmission(4, 4, 2) }));
}

TEST_F(TObjectSoundControllerTest, TypesOfOneStreamAddUp)
{
    makeController({ stream(7, { 1500, 65535, 70000 }, 9) });
    provider->counts[1500] = { 0, 0, 0, 0, 2, 0, 0, 0, 0, 0 };
    provider->counts[65535] = { 0, 1, 0, 0, 0, 0, 3, 0, 0, 0 };
    // 2 + 1 + 3 = 6 objects, the nearest in ring 1 through type 65535. Type 70000 has no counts
    // set and adds nothing.
    controller->updateAmbienceObjectCounts();
    EXPECT_EQ(emitted, std::vector<TEmission> { TEmission(7, 6, 1) });
    emitted.clear();
    // Same count and distance, other rings: nothing to report.
    provider->counts[65535] = { 0, 1, 0, 0, 0, 0, 0, 0, 3, 0 };
    controller->updateAmbienceObjectCounts();
    EXPECT_TRUE(emitted.empty());
    // Without type 65535 the two objects of type 1500 in ring 4 are left.
    provider->counts[65535] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    controller->updateAmbienceObjectCounts();
    EXPECT_EQ(emitted, std::vector<TEmission> { TEmission(7, 2, 4) });
}

TEST_F(TObjectSoundControllerTest, ANewCatalogueReplacesTheCountedStreams)
{
    // Made before the catalogue arrives, as a session may be.
    makeController({});
    provider->counts[2920] = { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 };
    controller->updateAmbienceObjectCounts();
    EXPECT_TRUE(emitted.empty());
    // The next update works with the new streams without any call to the controller in between.
    // Emissions come by ascending id although 9 is listed first, and stream 8 ends at ring 1, so
    // it misses the object in ring 2.
    loadCatalogue({ stream(9, { 2920 }), stream(8, { 2920 }, 1) });
    controller->updateAmbienceObjectCounts();
    EXPECT_EQ(emitted, (std::vector<TEmission> { TEmission(8, 0, 10), TEmission(9, 1, 2) }));
}

} // namespace quarn::sound::tests
