/*
 * Reads hand-built field listings into a TGameWorldVolumeStorage and checks the map, the stored
 * volume and the render volume that come out. volumeFields turns short entries into the protobuf
 * message, readMapArea takes it together with the area it covers, and pilesAt reads a field back
 * as plain counts to compare. A pile's count thus serves as the mark by which an object is found
 * again. A listing has to account for as many fields as the area holds, empty ones included,
 * unless a test wants the refusal.
 */
#include "gamesession/TGameWorldVolumeStorage.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "protobuf/records_common.pb.h"
#include "support/TFakeClockService.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCameraViewport.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::game::tests {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

// One listed field: its objects as piles whose counts tell them apart (0 stands for a
// creature), and the number of empty fields after it.
struct TVolumeFieldEntry {
    std::vector<int> piles;
    uint32_t emptyFieldsAfter = 0;
};

protobuf::protocol::MapFields volumeFields(const std::vector<TVolumeFieldEntry>& entries)
{
    protobuf::protocol::MapFields fields;
    for (const TVolumeFieldEntry& entry : entries) {
        protobuf::protocol::MapField& field = *fields.add_fields();
        for (int pile : entry.piles) {
            protobuf::protocol::AppearanceInstance& object = *field.add_objects();
            object.set_type_id(3100);
            // The type id is the same for both kinds, so the extension alone makes the object a
            // creature or a pile.
            if (pile == 0)
                object.MutableExtension(protobuf::protocol::creature_data)->set_creature_id(0x10000001);
            else
                object.MutableExtension(protobuf::protocol::cumulative_object)->set_count(uint32_t(pile));
        }
        // Left unset for 0, so an entry without a gap gives a message that lacks the field.
        if (entry.emptyFieldsAfter)
            field.set_skip_count(entry.emptyFieldsAfter);
    }
    return fields;
}

class GameWorldVolumeStorage : public ::testing::Test {
protected:
    std::vector<int> pilesAt(const TWorldMapCoordinate& coordinate) const
    {
        std::vector<int> piles;
        const auto field = volume.getWorldMapStorage()->getField(coordinate);
        // A field that isn't there and a field without objects both give an empty list.
        if (!field)
            return piles;
        for (const auto& instance : field->getAppearanceInstances()) {
            // What isn't a pile is listed as -1 instead of being passed over, so a creature that
            // was kept would show in the comparison.
            const auto pile = std::dynamic_pointer_cast<appearances::TCumulativeObjectAppearanceInstance>(instance);
            piles.push_back(pile ? pile->getCount() : -1);
        }
        return piles;
    }

    // Declared before volume, whose initializer uses it twice: directly and inside the factory.
    std::shared_ptr<appearances::TAppearancesManager> manager = std::make_shared<appearances::TAppearancesManager>();
    TGameWorldVolumeStorage volume { manager, std::make_shared<appearances::TAppearanceInstanceFactory>(manager),
        std::make_shared<config::TClientOptions>(), std::make_shared<testsupport::TFakeClockService>(9000000000LL) };
    const TWorldMapCoordinate corner { 1200, 3400, 7 };
};

TEST_F(GameWorldVolumeStorage, FieldsAreListedYFastestThenXThenFloor)
{
    // 2 x 3 x 2 gives 12 fields with one pile each. The pile at an offset is 1 + y + 3 * x + 6 *
    // z, so { 1, 2, 1 } holds 1 + 2 + 3 + 6 = 12.
    const TWorldMapCuboid area(corner, TWorldMapExtent(2, 3, 2));
    std::vector<TVolumeFieldEntry> entries;
    for (int pile = 1; pile <= 12; ++pile)
        entries.push_back({ { pile } });

    volume.readMapArea(area, volumeFields(entries));

    const struct {
        TWorldMapExtent offset;
        int pile;
    } cases[] = {
        { { 0, 0, 0 }, 1 },
        { { 0, 1, 0 }, 2 },
        { { 0, 2, 0 }, 3 },
        { { 1, 0, 0 }, 4 },
        { { 1, 2, 0 }, 6 },
        { { 0, 0, 1 }, 7 },
        { { 1, 2, 1 }, 12 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.pile);
        EXPECT_EQ(pilesAt(TWorldMapCoordinate(corner + testCase.offset)), std::vector<int> { testCase.pile });
    }
}

TEST_F(GameWorldVolumeStorage, TheListingMustCoverTheAreaExactly)
{
    const TWorldMapCuboid area(corner, TWorldMapExtent(2, 3, 1));
    // One listed field and 5 empty ones make up the 2 x 3 x 1 = 6 fields.
    EXPECT_NO_THROW(volume.readMapArea(area, volumeFields({ { { 4 }, 5 } })));

    // The inner catch compares the text and throws on, so that EXPECT_THROW still sees the
    // exception and can check its type. With no exception at all, EXPECT_THROW fails.
    EXPECT_THROW(
        try {
            volume.readMapArea(area, volumeFields({ { { 4 }, 4 } }));
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                "Number of processed fields (5) doesn't fit the number of fields in the area to read (6)");
            throw;
        },
        std::runtime_error);
    EXPECT_EQ(pilesAt(corner), std::vector<int> { 4 }) << "the fields read before the mismatch stay";

    // 1 + 1 + 5 = 7 fields for an area of 6.
    EXPECT_THROW(volume.readMapArea(area, volumeFields({ { { 1 } }, { { 2 }, 5 } })), std::runtime_error)
        << "a listing beyond the area";
}

TEST_F(GameWorldVolumeStorage, TheFieldCountOfALargeAreaIsNotCutTo32Bits)
{
    // 65537 x 65537 fields are 4295098369, which 32 bits hold as 131073.
    const TWorldMapCuboid area(TWorldMapCoordinate(100, 100, 7), TWorldMapExtent(65537, 65537, 1));
    // An invalid area can be taken without an exception, so the area has to be valid for the throw
    // below to say something about the count.
    ASSERT_TRUE(area.isWorldMapVolumeValid());
    EXPECT_THROW(
        try {
            // 1 + 131072 = 131073 is also what the area's count becomes when cut to 32 bits, so a
            // cut count would match this listing and nothing would be thrown.
            volume.readMapArea(area, volumeFields({ { { 1 }, 131072 } }));
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                "Number of processed fields (131073) doesn't fit the number of fields in the area to read "
                "(4295098369)");
            throw;
        },
        std::runtime_error);
}

TEST_F(GameWorldVolumeStorage, CreaturesAreLeftOutAndObjectsKeepTheirOrder)
{
    volume.readMapArea(TWorldMapCuboid(corner, TWorldMapExtent(1, 2, 1)), volumeFields({ { { 5, 0, 3, 9 } }, { {} } }));
    // The 0 in the listing is the creature; the piles around it close up and no -1 is left between
    // them.
    EXPECT_EQ(pilesAt(corner), (std::vector<int> { 5, 3, 9 }));
    EXPECT_TRUE(pilesAt(TWorldMapCoordinate(corner + TWorldMapExtent(0, 1, 0))).empty());
}

TEST_F(GameWorldVolumeStorage, TheStoredVolumeWidensByOneFieldPerFloorOnEachSide)
{
    // Two floors make a margin of 2 on each side: x runs from 1200 - 2 = 1198 to 1200 + 4 + 2 =
    // 1206, and y from 3398 to 3400 + 3 + 2 = 3405. The bottom right corner lies one past the last
    // field, and z gets no margin: 5 + 2 = 7.
    const TWorldMapCuboid area(TWorldMapCoordinate(1200, 3400, 5), TWorldMapExtent(4, 3, 2));
    volume.readMapArea(area, volumeFields({ { {}, 23 } }));

    const TWorldMapCuboid stored = volume.getWorldMapStorage()->getStoredVolume();
    EXPECT_EQ(stored.highestTopLeftCoordinate, TWorldMapCoordinate(1198, 3398, 5));
    EXPECT_EQ(stored.lowestBottomRightCoordinate, TWorldMapCoordinate(1206, 3405, 7));
    EXPECT_EQ(stored.extent.z, 2);
    // The centre field is the top left corner of the widened volume, not its middle.
    EXPECT_EQ(volume.getWorldMapViewport()->getCenterField(), TWorldMapCoordinate(1198, 3398, 5));
}

TEST_F(GameWorldVolumeStorage, AnInvalidAreaLeavesAnEmptyMap)
{
    // Fills the map first, so that the emptiness below is the work of the second call.
    volume.readMapArea(TWorldMapCuboid(corner, TWorldMapExtent(1, 1, 1)), volumeFields({ { { 2 } } }));
    ASSERT_EQ(pilesAt(corner), std::vector<int> { 2 });

    // An x extent of 0 makes the area invalid. One field is listed for an area of none, yet no
    // mismatch is thrown.
    EXPECT_NO_THROW(volume.readMapArea(TWorldMapCuboid(corner, TWorldMapExtent(0, 1, 1)), volumeFields({ { { 2 } } })));
    EXPECT_TRUE(volume.getWorldMapStorage()->getFields().empty());
    EXPECT_FALSE(volume.getWorldMapStorage()->getStoredVolume().isWorldMapVolumeValid());
}

TEST_F(GameWorldVolumeStorage, TheRenderVolumeFollowsTheCamera)
{
    volume.readMapArea(TWorldMapCuboid(corner, TWorldMapExtent(3, 3, 1)), volumeFields({ { { 1 }, 8 } }));
    const auto camera = volume.getWorldMapCameraViewport();
    // 32 subfields make a field, which puts the camera on field (1201, 3401), the middle of the 3
    // x 3 area.
    camera->setCenterSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(1201 * 32, 3401 * 32, 7));
    // The size is set before the update and the volume read after it, so each result belongs to
    // the size passed in.
    const auto shownFor = [&](const QSize& size) {
        camera->setSize(size);
        volume.updateRenderVolume();
        return volume.getRenderVolumeProvider()->getRenderVolume();
    };

    const TWorldMapCuboid shown = shownFor(QSize(320, 320));
    ASSERT_TRUE(shown.isWorldMapVolumeValid());
    EXPECT_TRUE(shown.containsWorldMapCoordinate(TWorldMapCoordinate(1201, 3401, 7)));
    EXPECT_EQ(shown.highestTopLeftCoordinate.z, 7) << "from the camera's floor down";
    // Floors 7 to 15 make 9.
    EXPECT_EQ(shown.extent.z, 9) << "to the deepest floor";

    const TWorldMapCuboid withoutSize = shownFor(QSize(0, 0));
    // If the height of 600 still counted without a width, this volume would have more rows than
    // the one for 0 x 0.
    const TWorldMapCuboid withoutWidth = shownFor(QSize(0, 600));
    EXPECT_EQ(withoutWidth.highestTopLeftCoordinate, withoutSize.highestTopLeftCoordinate);
    EXPECT_EQ(withoutWidth.extent.y, withoutSize.extent.y) << "a camera without width has no height either";
    EXPECT_LT(withoutSize.extent.y, shown.extent.y);
}

} // namespace
} // namespace quarn::game::tests
