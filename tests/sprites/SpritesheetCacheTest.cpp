#include "sprites/TSpritesheetCache.h"

#include <gtest/gtest.h>

namespace quarn::sprites {
namespace {

TSpritesheetPointer sheet()
{
    return std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
}

TEST(TSpritesheetCache, DropsTheLeastRecentlyUsedSheet)
{
    const auto a = sheet();
    const auto b = sheet();
    const auto c = sheet();
    {
        TSpritesheetCache cache(2);
        cache.insertSpritesheet("a", a);
        cache.insertSpritesheet("b", b);
        cache.insertSpritesheet("c", c);
        EXPECT_EQ(cache.findSpritesheet("a"), nullptr);
        EXPECT_EQ(cache.findSpritesheet("b"), b);
        EXPECT_EQ(cache.findSpritesheet("c"), c);
    }
    {
        // A look-up makes a sheet the most recently used one.
        TSpritesheetCache cache(2);
        cache.insertSpritesheet("a", a);
        cache.insertSpritesheet("b", b);
        EXPECT_EQ(cache.findSpritesheet("a"), a);
        cache.insertSpritesheet("c", c);
        EXPECT_EQ(cache.findSpritesheet("b"), nullptr);
        EXPECT_EQ(cache.findSpritesheet("a"), a);
        EXPECT_EQ(cache.findSpritesheet("c"), c);
    }
}

TEST(TSpritesheetCache, InsertingACachedIdIntoAFullCacheStillEvicts)
{
    const auto a = sheet();
    const auto b = sheet();
    const auto newer = sheet();
    {
        // The evicted entry is another sheet: the id keeps its old image, one entry fewer.
        TSpritesheetCache cache(2);
        cache.insertSpritesheet("a", a);
        cache.insertSpritesheet("b", b);
        cache.insertSpritesheet("b", newer);
        EXPECT_EQ(cache.size(), 1u);
        EXPECT_EQ(cache.findSpritesheet("a"), nullptr);
        EXPECT_EQ(cache.findSpritesheet("b"), b);
    }
    {
        // The evicted entry is the id itself: the new image is stored.
        TSpritesheetCache cache(2);
        cache.insertSpritesheet("a", a);
        cache.insertSpritesheet("b", b);
        cache.insertSpritesheet("a", newer);
        EXPECT_EQ(cache.size(), 2u);
        EXPECT_EQ(cache.findSpritesheet("a"), newer);
        // "a" is now the most recently used entry, so "b" goes first.
        cache.insertSpritesheet("c", sheet());
        EXPECT_EQ(cache.findSpritesheet("b"), nullptr);
    }
}

TEST(TSpritesheetCache, ACapacityOfZeroStillKeepsTheLastSheet)
{
    TSpritesheetCache cache(0);
    EXPECT_EQ(cache.capacity(), 1u);
    const auto a = sheet();
    cache.insertSpritesheet("a", a);
    EXPECT_EQ(cache.findSpritesheet("a"), a);
    cache.insertSpritesheet("b", sheet());
    EXPECT_EQ(cache.findSpritesheet("a"), nullptr);
}

} // namespace
} // namespace quarn::sprites
