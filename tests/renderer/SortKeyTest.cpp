/*
 * Pins down the 64-bit key by which sprites are put into drawing order, the choice of category
 * that feeds it, and the radix sorter that orders entries by such keys. An appearance type gives a
 * category, the category gives a class and an order within it, and these are packed with field,
 * floor and stack position into one number. A smaller key is drawn earlier, so the tests compare
 * keys directly instead of rendering anything.
 */
#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "renderer/TSortKeyRadixSorter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quarn::renderer::tests {

namespace {

using Record = TAppearanceInstanceSpriteDrawCommandInfo;

// The picture's size is a parameter because it can change the class: a 64-pixel ground sprite gets
// another one than a 32-pixel sprite. The own stack position is not a constructor argument and
// must be set before the key is made.
uint64_t keyOf(const worldmap::TWorldMapCoordinate& field, int32_t category, int32_t stackPosition,
    int32_t ownStackPosition = 0, uint8_t layer = 0, int size = 32)
{
    Record record(picture(1, size), field, 0, 0, stackPosition, Record::getDrawClass(category), layer);
    record.ownStackPosition = ownStackPosition;
    return record.makeSortKey();
}

} // namespace

TEST(SortKeyTest, RecordsToBits)
{
    // The last eight columns are the key's parts before shifting. Floors count down from 15, so
    // floor 7 gives 8 and deeper floors come first. x is shifted by 896 and y by 1792, both cut to
    // 12 bits: 100 becomes 996, 200 becomes 1992, and their sum 2988 is the diagonal. For x =
    // 4000, 4896 - 4096 = 800.
    const struct {
        worldmap::TWorldMapCoordinate field;
        int32_t category;
        int32_t stack;
        int32_t own;
        uint8_t layer;
        int size;
        uint64_t floorBits, classBits, diagonal, column, order, stackBits, ownBits, layerBits;
    } cases[] = {
        // A common object on (100, 200, 7): x' 996, y' 1992.
        { { 100, 200, 7 }, Record::CategoryCommonObject, 2, 0, 0, 32, 8, 2, 2988, 996, 3, 2, 0, 0 },
        // Ground on the highest floor, at the far corner of the 12-bit ranges.
        { { 3199, 2303, 0 }, Record::CategoryGround, 0, 0, 0, 32, 15, 1, 4095 + 4095, 4095, 0, 0, 0, 0 },
        // x and y wrap around at 4096.
        { { 4000, 4000, 15 }, Record::CategoryClip, 1, 0, 0, 32, 0, 1, 800 + 1696, 800, 1, 1, 0, 0 },
        // A ground sprite of 64 x 64 pixels moves up to the objects' class.
        { { 100, 200, 7 }, Record::CategoryGround, 0, 0, 0, 64, 8, 2, 2988, 996, 0, 0, 0, 0 },
        // Top effects count their stack positions down.
        { { 100, 200, 7 }, Record::CategoryTopEffect, 1, 0, 0, 32, 8, 4, 2988, 996, 0, 254, 0, 0 },
        { { 100, 200, 7 }, Record::CategoryMissile, 3, 0, 0, 32, 8, 5, 2988, 996, 8, 3, 0, 0 },
        // A re-seated rider: own stack position and layer in the lowest bits, each cut to its width.
        { { 100, 200, 7 }, Record::CategoryCreature, 300, 21, 6, 32, 8, 2, 2988, 996, 5, 300 & 0xFF, 5, 2 },
    };
    for (const auto& c : cases) {
        // From the top: floor, class, diagonal, column, order, stack, own stack, layer. A higher
        // part outweighs everything below it. The diagonal needs 13 bits, 30 to 42, because its
        // largest value is 4095 + 4095 = 8190; the stack has 8 bits, so 300 is kept as 44.
        const uint64_t expected = (c.floorBits << 46) | (c.classBits << 43) | (c.diagonal << 30) | (c.column << 18)
            | (c.order << 14) | (c.stackBits << 6) | (c.ownBits << 2) | c.layerBits;
        EXPECT_EQ(keyOf(c.field, c.category, c.stack, c.own, c.layer, c.size), expected)
            << c.field.x << "," << c.field.y << "," << c.field.z << " category " << c.category;
        // The four floor bits start at 46 and end at 49, so no key reaches bit 50.
        EXPECT_LT(keyOf(c.field, c.category, c.stack, c.own, c.layer, c.size), uint64_t(1) << 50);
    }
}

TEST(SortKeyTest, DrawingOrderBetweenClassesAndFloors)
{
    const worldmap::TWorldMapCoordinate here(100, 100, 7);
    // The class lies above the diagonal and the floor above the class. That is why neither a field
    // further along the diagonal nor a high stack position can overtake the missile, while one
    // floor up can.
    const uint64_t missile = keyOf(here, Record::CategoryMissile, 0);
    // After every object, creature and effect of its floor, even far to the bottom right.
    for (const int32_t category : { Record::CategoryTopEffect, Record::CategoryEffect, Record::CategoryTopObject,
             Record::CategoryCreature, Record::CategoryCommonObject, Record::CategoryGround })
        EXPECT_LT(keyOf({ 140, 140, 7 }, category, 9), missile) << category;
    // Before anything of the floor above, even far to the top left.
    EXPECT_GT(keyOf({ 60, 60, 6 }, Record::CategoryGround, 0), missile);
    // Top effects: the later one first.
    EXPECT_LT(keyOf(here, Record::CategoryTopEffect, 1), keyOf(here, Record::CategoryTopEffect, 0));
    // Within a field: bottom, common and lying objects, creatures, tops; a mount before its rider.
    EXPECT_LT(keyOf(here, Record::CategoryBottomObject, 5), keyOf(here, Record::CategoryCommonObject, 1));
    // Equal keys leave the order to the sequence in which the records were added, which is why the
    // sorter has to be stable.
    EXPECT_EQ(keyOf(here, Record::CategoryCommonObject, 1), keyOf(here, Record::CategoryLyingObject, 1));
    // The order within the class lies above the stack bits: a common object at stack 5 has order 3
    // and still precedes a creature at stack 1 with order 5.
    EXPECT_LT(keyOf(here, Record::CategoryCommonObject, 5), keyOf(here, Record::CategoryCreature, 1));
    EXPECT_LT(keyOf(here, Record::CategoryCreature, 5), keyOf(here, Record::CategoryTopObject, 1));
    EXPECT_LT(keyOf(here, Record::CategoryCreature, 2, 0, 1), keyOf(here, Record::CategoryCreature, 2, 0, 2));
}

TEST(SortKeyTest, DrawCategories)
{
    using appearances::EAppearanceKind;
    // Rows that set two marks show which one wins. For objects, top beats creature, creature beats
    // bottom, bottom and clip beat ground, and ground beats lying. An effect ignores the plain top
    // flag, and a missile stays a missile whatever else is set.
    const struct {
        EAppearanceKind kind;
        void (*configure)(appearances::TAppearanceType&);
        bool creature;
        int32_t expected;
    } cases[] = {
        { EAppearanceKind::EFFECT, [](appearances::TAppearanceType& t) { t.topEffect = true; }, false,
            Record::CategoryTopEffect },
        { EAppearanceKind::EFFECT, [](appearances::TAppearanceType& t) { t.top = true; }, false,
            Record::CategoryEffect },
        { EAppearanceKind::MISSILE, [](appearances::TAppearanceType& t) { t.top = true; }, true,
            Record::CategoryMissile },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.top = true; }, true,
            Record::CategoryTopObject },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.bottom = true; }, true,
            Record::CategoryCreature },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.bottom = t.isGround = true; }, false,
            Record::CategoryBottomObject },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.clip = t.isGround = true; }, false,
            Record::CategoryClip },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.isGround = t.lyingObject = true; }, false,
            Record::CategoryGround },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType& t) { t.lyingObject = true; }, false,
            Record::CategoryLyingObject },
        { EAppearanceKind::OBJECT, [](appearances::TAppearanceType&) {}, false, Record::CategoryCommonObject },
    };
    for (const auto& c : cases) {
        auto type = appearances::makeEmptyAppearanceType(c.kind, 10);
        c.configure(type);
        EXPECT_EQ(Record::getDrawCategory(type, c.creature), c.expected) << c.expected;
    }
    // Category 10 shares class 2 with common objects and creatures, but its order of 0 puts it
    // before both on the same field.
    EXPECT_EQ(Record::getDrawClass(10).drawClass, 2);
    EXPECT_EQ(Record::getDrawClass(10).orderInClass, 0);
}

TEST(SortKeyTest, RadixSortIsStableAtAnySize)
{
    // A fixed seed gives the same keys on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (const std::size_t size :
        { std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(16385), std::size_t(40000) }) {
        std::vector<TSortKeyRadixSorter::TEntry> entries;
        // Six random bits shifted by at most 43 stay below bit 49, within the range of real keys.
        // The index records the entry's original place.
        for (std::size_t index = 0; index < size; ++index)
            // Few distinct keys, so that many are equal and stability shows.
            entries.push_back({ (random() % 64) << (random() % 44), uint32_t(index) });
        auto expected = entries;
        // The comparison looks at the key alone; the standard stable sort then supplies the one
        // permitted result, including the order among equal keys.
        std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
        TSortKeyRadixSorter sorter;
        sorter.sort(entries);
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t index = 0; index < size; ++index) {
            ASSERT_EQ(entries[index].key, expected[index].key) << size << " at " << index;
            // Equal keys cannot reveal a swap by themselves; the index does.
            ASSERT_EQ(entries[index].index, expected[index].index) << size << " at " << index;
        }
    }
}

} // namespace quarn::renderer::tests
