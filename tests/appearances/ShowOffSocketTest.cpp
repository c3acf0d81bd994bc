/*
 * Feeds protocol records for show-off sockets through the instance factory and checks the render
 * entries that come out. The fixture loads synthetic appearances plus a shifted horse into a
 * manager, and the factory then builds each socket from them. The tests look at the order, layers
 * and displacement of the entries, at the picture chosen for a direction, and at which instances
 * the factory's tracker counts. The last test works without the fixture, because it has to destroy
 * the factory while an instance lives on.
 */
#include "AppearanceTestRecords.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TShowOffSocketAppearanceInstance.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace protocol = quarn::protobuf::protocol;

// GoogleTest builds a new fixture for each test, so instance counts start afresh and no socket
// leaks from one test into the next.
class TShowOffSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The horse has to be added before the records are serialized, because the manager loads
        // the serialized form.
        asset::Appearances appearances = syntheticAppearances();
        // A horse that stands shifted, to see whose shift the outfits take.
        auto& horse = *appearances.add_outfit();
        horse.set_id(400);
        horse.mutable_flags()->mutable_shift()->set_x(6);
        horse.mutable_flags()->mutable_shift()->set_y(4);
        // A pattern width of 4 with four different sprites gives every direction its own picture,
        // which the direction test relies on.
        addFrameGroup(horse, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 1, 1, { 20, 21, 22, 23 });
        addFrameGroup(horse, asset::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 1, 1, { 24, 25, 26, 27 });
        manager->loadAppearances(serialized(appearances), spritesheets);
        factory = std::make_shared<TAppearanceInstanceFactory>(manager);
    }

    // Sends a record through the factory as a protocol message would arrive. The result is null if
    // the factory makes an instance of another class, so callers check it before use.
    std::shared_ptr<TShowOffSocketAppearanceInstance> socket(bool withRider, bool withMount, bool showFloor,
        protocol::ECreatureDirection direction = protocol::CREATURE_DIRECTION_EAST)
    {
        protocol::AppearanceInstance record;
        record.set_type_id(105);
        auto* data = record.MutableExtension(protocol::show_off_socket_object);
        // Calling mutable_outfit() or mutable_mount() already makes the submessage present, so
        // they are called only when that part is wanted.
        if (withRider)
            data->mutable_outfit()->set_outfit_id(128);
        if (withMount)
            data->mutable_mount()->set_outfit_id(400);
        data->set_direction(direction);
        data->set_show_floor(showFloor);
        auto instance = factory->createObjectInstanceFromProtocol(record, { 1, 1, 7 }, {});
        return std::dynamic_pointer_cast<TShowOffSocketAppearanceInstance>(instance);
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<TAppearancesManager> manager = std::make_shared<TAppearancesManager>();
    std::shared_ptr<TAppearanceInstanceFactory> factory;
};

TEST_F(TShowOffSocketTest, ARiderOnItsMountIsLiftedByTheSocketAndShiftedByTheMount)
{
    const auto shown = socket(true, true, true);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getRider(), nullptr);
    ASSERT_NE(shown->getMount(), nullptr);
    std::vector<TAppearanceInstanceRenderInfo> infos;
    // Entries are appended from back to front: floor, mount, rider.
    shown->appendRenderInfos({ 1, 1, 7 }, infos);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].layer, TAppearanceInstanceRenderInfo::LayerInstance);
    EXPECT_EQ(infos[0].spriteInfo, shown->getCurrentSpriteInfo());
    EXPECT_EQ(infos[1].spriteInfo, shown->getMount()->getIdleSpriteInfo());
    EXPECT_EQ(infos[2].spriteInfo, shown->getRider()->getIdleSpriteInfo());
    // Entry 0 is the socket's own floor picture, so the outfits start at 1. Both get the horse's
    // shift of (6, 4) plus 8 on each axis, which makes (14, 12).
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(infos[i].displacement.x, 6 + 8);
        EXPECT_EQ(infos[i].displacement.y, 4 + 8);
        EXPECT_EQ(infos[i].creature, 0);
        // The outfits' entries carry the appearance type of the socket, not that of the horse or
        // the human.
        EXPECT_EQ(infos[i].appearanceType, &shown->getAppearanceType());
    }
    EXPECT_EQ(infos[1].layer, TAppearanceInstanceRenderInfo::LayerMount);
    EXPECT_EQ(infos[2].layer, TAppearanceInstanceRenderInfo::LayerRider);
}

TEST_F(TShowOffSocketTest, AMountAloneIsNotShifted)
{
    // Without a rider the horse's own shift of (6, 4) is not applied, and without a floor the
    // mount is the only entry.
    const auto shown = socket(false, true, false);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getRider(), nullptr);
    std::vector<TAppearanceInstanceRenderInfo> infos;
    shown->appendRenderInfos({ 1, 1, 7 }, infos);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].displacement.x, 0);
    EXPECT_EQ(infos[0].displacement.y, 0);
}

TEST_F(TShowOffSocketTest, ADirectionTheClientDoesNotKnowShowsTheSouthPicture)
{
    const auto unknown = socket(false, true, false, static_cast<protocol::ECreatureDirection>(9));
    const auto south = socket(false, true, false, protocol::CREATURE_DIRECTION_SOUTH);
    const auto east = socket(false, true, false);
    ASSERT_TRUE(unknown && unknown->getMount() && south && south->getMount() && east && east->getMount());
    const auto idleSprite = [](const TShowOffSocketAppearanceInstance& shown) {
        return dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(*shown.getMount()->getIdleSpriteInfo())
            .getSpriteId();
    };
    // This has to hold first: if south and east shared a picture, the next check could not tell a
    // fallback to south from one to east.
    ASSERT_NE(idleSprite(*south), idleSprite(*east));
    EXPECT_EQ(idleSprite(*unknown), idleSprite(*south));
}

TEST_F(TShowOffSocketTest, SocketsAreNotCountedButTheirOutfitsAre)
{
    const auto& human = factory->getAppearanceType(EAppearanceKind::OUTFIT, 128);
    const auto& stand = factory->getAppearanceType(EAppearanceKind::OBJECT, 105);
    auto shown = socket(true, false, true);
    EXPECT_EQ(factory->getAppearanceInstanceTracker()->getInstanceCount(stand), 0);
    EXPECT_EQ(factory->getAppearanceInstanceTracker()->getInstanceCount(human), 1);
    std::vector<TAppearanceInstanceRenderInfo> infos;
    shown->appendRenderInfos({ 1, 1, 7 }, infos);
    EXPECT_EQ(infos.size(), 2u);
    // Releasing the socket releases its rider too. The count falls to 0 although infos still holds
    // two entries, so render entries do not keep an outfit counted.
    shown.reset();
    EXPECT_EQ(factory->getAppearanceInstanceTracker()->getInstanceCount(human), 0);
}

TEST(TAppearanceInstanceTrackerLifetime, InstancesMayOutliveTheirTracker)
{
    auto manager = std::make_shared<TAppearancesManager>();
    manager->loadAppearances(serialized(syntheticAppearances()), testSpritesheets());
    auto factory = std::make_unique<TAppearanceInstanceFactory>(manager);
    auto kept = factory->createObjectInstance(100, { 1, 1, 7 }, {});
    // A weak pointer watches the tracker without prolonging its life. That it expires with the
    // factory shows that the kept instance holds no owning reference.
    const std::weak_ptr<TAppearanceInstanceTracker> tracker = factory->getAppearanceInstanceTracker();
    factory.reset();
    ASSERT_TRUE(tracker.expired());
    // Dropping the instance must not reach the tracker that is gone.
    kept.reset();
    EXPECT_TRUE(tracker.expired());
}

} // namespace quarn::appearances::tests
