/*
 * Tests the image providers that cut icons out of strips or stretch a frame picture, and the
 * functions that build their URLs. The provider tests first use small strips made in memory, whose
 * colours give away the tile and pixel shown. Later ones register all providers with a QML engine
 * and compare their answers with the compiled-in strips. The table of definitions drives those
 * checks, so a new entry is covered by them but also changes the expected count and order.
 */
#include "shared/ImageProviders.h"
#include "shared/InterfaceConstants.h"
#include "shared/TImagestripImageProvider.h"
#include "shared/TOptimized1PixelBorderImageProvider.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>
#include <vector>

using namespace quarn::shared;

namespace {

// The colour a provider answers with when it has no picture for the id.
const QRgb red = qRgb(255, 0, 0);

// A strip of `tiles` tiles of w × h, tile i filled with colour (i, 100, 200).
QImage makeStrip(int tiles, int width, int height)
{
    QImage strip(tiles * width, height, QImage::Format_ARGB32);
    // The integer division gives the tile number: with tiles 16 wide, x = 37 lies in tile 2.
    for (int x = 0; x < strip.width(); ++x)
        for (int y = 0; y < height; ++y)
            strip.setPixel(x, y, qRgb(x / width, 100, 200));
    return strip;
}

// Every pixel of `image` has colour `color`.
bool isFilledWith(const QImage& image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    // A null image has no pixels to fail the loops, so it is ruled out here.
    return !image.isNull();
}

// Tile i of a compiled-in strip as the build drew it, whatever it shows.
QImage generatedTile(const QImage& strip, int tileWidth, int index)
{
    // Both sides of a comparison are brought to the same format, so that it is decided by the
    // pixels and not by how they are stored.
    return strip.copy(index * tileWidth, 0, tileWidth, strip.height()).convertToFormat(QImage::Format_ARGB32);
}

// The provider's tile is the build's tile `index` of the strip, and it is not the provider's picture of a missing
// icon (red) nor blank.
bool isGeneratedTile(const QImage& tile, const QImage& strip, int tileWidth, int index)
{
    // The expected tile is checked as well: if the strip itself held a red or blank tile there,
    // equality alone would prove nothing.
    const QImage expected = generatedTile(strip, tileWidth, index);
    return tile.convertToFormat(QImage::Format_ARGB32) == expected && !isFilledWith(expected, red)
        && !isFilledWith(expected, qRgba(0, 0, 0, 0));
}

} // namespace

TEST(TImagestripImageProvider, CutsSquareTilesAndShowsRedForUnknownIndexes)
{
    // No tile width is given, so the strip's height of 16 serves as the width.
    TImagestripImageProvider provider(makeStrip(4, 16, 16));
    for (int i = 0; i < 4; ++i) {
        QSize size;
        // The asked size of 50 × 50 has no effect: tiles come in their own size.
        const QImage tile = provider.requestImage(QString::number(i), &size, QSize(50, 50));
        EXPECT_EQ(size, QSize(16, 16));
        EXPECT_TRUE(isFilledWith(tile, qRgb(i, 100, 200))) << i;
    }
    // One past the last tile, no number, a negative number and an empty id: all give red in the
    // size of a tile.
    for (const QString& id : QStringList { "4", "x", "-1", "" }) {
        QSize size;
        const QImage tile = provider.requestImage(id, &size, QSize());
        EXPECT_EQ(size, QSize(16, 16));
        EXPECT_TRUE(isFilledWith(tile, red)) << id.toStdString();
    }
}

TEST(TImagestripImageProvider, GivenTileWidthAndMissingStrips)
{
    TImagestripImageProvider tiers(makeStrip(5, 9, 9), 9);
    EXPECT_EQ(tiers.tileCount(), 5);
    EXPECT_TRUE(isFilledWith(tiers.requestImage("4", nullptr, QSize()), qRgb(4, 100, 200)));

    // Here the tiles are wider than high, so the given 14 must win over the height of 10.
    TImagestripImageProvider layers(makeStrip(3, 14, 10), 14);
    QSize size;
    EXPECT_TRUE(isFilledWith(layers.requestImage("2", &size, QSize()), qRgb(2, 100, 200)));
    EXPECT_EQ(size, QSize(14, 10));
    // Part of a tile at the strip's end does not count.
    TImagestripImageProvider partial(makeStrip(3, 14, 10).copy(0, 0, 40, 10), 14);
    // 40 / 14 leaves two whole tiles and 12 columns over; tile 2 would start in those and shows
    // red.
    EXPECT_EQ(partial.tileCount(), 2);
    EXPECT_TRUE(isFilledWith(partial.requestImage("2", nullptr, QSize()), red));

    // A tile width of 0 given: no tiles.
    EXPECT_EQ(TImagestripImageProvider(makeStrip(2, 16, 16), 0).tileCount(), 0);

    // Braces, because with parentheses this line would declare a function.
    TImagestripImageProvider missing { QImage() };
    EXPECT_EQ(missing.tileCount(), 0);
    EXPECT_TRUE(missing.requestImage("0", &size, QSize()).isNull());
    // The size still held 14 × 10 from above, so this shows that it is overwritten even when there
    // is no image.
    EXPECT_EQ(size, QSize(0, 0));
}

TEST(TImagestripImageProvider, AStripFileIsReadOnFirstUseByThreadsThatAskTogether)
{
    const QString path = QStringLiteral(":/images/tiers-strip.png");
    const QImage strip(path);
    ASSERT_FALSE(strip.isNull());
    TImagestripImageProvider provider(path, std::optional<int>(9));
    QImage tiles[4];
    std::vector<std::thread> threads;
    // The threads share the provider, but each writes to its own array element, so the tiles need
    // no lock.
    for (QImage& tile : tiles)
        threads.emplace_back(
            [&provider, &tile] { tile = provider.requestImage(QStringLiteral("1"), nullptr, QSize()); });
    // All threads must have ended before their tiles are read and before the provider goes away.
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& tile : tiles)
        EXPECT_TRUE(isGeneratedTile(tile, strip, 9, 1));
    EXPECT_EQ(provider.tileCount(), strip.width() / 9);

    // Without a readable file there is no height to take a tile size from, so the answer is a null
    // image and not a red tile.
    TImagestripImageProvider unreadable(QStringLiteral(":/no/such/strip.png"), std::nullopt);
    QSize size;
    EXPECT_TRUE(unreadable.requestImage(QStringLiteral("0"), &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(unreadable.tileCount(), 0);
}

TEST(TOptimized1PixelBorderImageProvider, RepeatsEdgesAndCentreAndKeepsCorners)
{
    // A 4 × 4 frame: distinct corners, two-pixel edges and a 2 × 2 centre; pixel (x, y) is (10x, 10y, 77).
    const QImage frame(":/fixtures/frame4x4.png");
    ASSERT_EQ(frame.size(), QSize(4, 4));
    TOptimized1PixelBorderImageProvider provider;
    QSize size;
    // The id is the resource path without its leading colon.
    const QImage result = provider.requestImage("/fixtures/frame4x4.png", &size, QSize(7, 5));
    ASSERT_EQ(size, QSize(7, 5));
    EXPECT_EQ(result.format(), frame.format());
    // Source columns for each target column: the corners 0 and 3 stay at the ends, and columns 1
    // and 2 alternate across the five between them. An odd number of places cuts the pattern
    // short, so it ends with a 1.
    const int expectedX[] = { 0, 1, 2, 1, 2, 1, 3 };
    const int expectedY[] = { 0, 1, 2, 1, 3 };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(result.pixel(x, y), qRgb(expectedX[x] * 10, expectedY[y] * 10, 77)) << x << "," << y;

    // A size of 0 × 0 and the picture's own size both return the source unchanged.
    EXPECT_EQ(provider.requestImage("/fixtures/frame4x4.png", &size, QSize(0, 0)), frame);
    EXPECT_EQ(provider.requestImage("/fixtures/frame4x4.png", &size, QSize(4, 4)), frame);
    // Two columns cannot hold two corners and a centre. The result is then 3 × 3, and the asked
    // height of 100 is not kept either.
    EXPECT_EQ(provider.requestImage("/fixtures/frame4x4.png", &size, QSize(2, 100)).size(), QSize(3, 3));
}

TEST(TOptimized1PixelBorderImageProvider, ThreeByThreeSourceAndMissingPictures)
{
    // Pixel (x, y) is (x, y, 50).
    TOptimized1PixelBorderImageProvider provider;
    const QImage result = provider.requestImage("/fixtures/frame3x3.png", nullptr, QSize(10, 4));
    ASSERT_EQ(result.size(), QSize(10, 4));
    EXPECT_EQ(result.pixel(0, 0), qRgb(0, 0, 50));
    EXPECT_EQ(result.pixel(9, 0), qRgb(2, 0, 50));
    EXPECT_EQ(result.pixel(0, 3), qRgb(0, 2, 50));
    EXPECT_EQ(result.pixel(9, 3), qRgb(2, 2, 50));
    // With a single edge pixel between the corners, the repeated part is one plain colour: 8 of
    // the 10 columns, and below 2 of the 4 rows.
    EXPECT_TRUE(isFilledWith(result.copy(1, 0, 8, 1), qRgb(1, 0, 50)));
    EXPECT_TRUE(isFilledWith(result.copy(1, 1, 8, 2), qRgb(1, 1, 50)));
    EXPECT_TRUE(isFilledWith(result.copy(0, 1, 1, 2), qRgb(0, 1, 50)));

    QSize size;
    EXPECT_TRUE(isFilledWith(provider.requestImage("/no/such/picture.png", &size, QSize(20, 8)), red));
    EXPECT_EQ(size, QSize(20, 8));
    // With no size asked and no picture to take one from, the red image is 3 × 3.
    EXPECT_TRUE(isFilledWith(provider.requestImage("/no/such/picture.png", &size, QSize(0, 0)), red));
    EXPECT_EQ(size, QSize(3, 3));
    // A picture too small to have a frame is scaled as a whole.
    EXPECT_TRUE(isFilledWith(provider.requestImage("/fixtures/plain2x2.png", &size, QSize(6, 6)), qRgb(0, 100, 200)));
    EXPECT_EQ(size, QSize(6, 6));
}

TEST(ImageProviders, EveryProviderServesItsCompiledInStrip)
{
    QQmlEngine engine;
    registerImageProviders(&engine);
    for (const auto& definition : imagestripDefinitions()) {
        const QString name = definition.providerName;
        // The engine returns the base type of all its providers; the cast relies on the registered
        // ones being QQuickImageProvider objects.
        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(name));
        ASSERT_NE(provider, nullptr) << name.toStdString();
        // An entry without a resource path has no strip to cut and must be the border provider.
        if (*definition.resourcePath == '\0') {
            EXPECT_NE(dynamic_cast<TOptimized1PixelBorderImageProvider*>(provider), nullptr);
            continue;
        }
        const QImage strip(definition.resourcePath);
        ASSERT_FALSE(strip.isNull()) << definition.resourcePath;
        // A width of 0 in the table stands for square tiles, so the strip's height is used, as the
        // provider does.
        const int tileWidth = definition.tileWidth > 0 ? definition.tileWidth : strip.height();
        // The first two tiles are enough to show that the provider has the right strip and the
        // right tile width.
        for (int i = 0; i < 2; ++i) {
            QSize size;
            const QImage tile = provider->requestImage(QString::number(i), &size, QSize());
            EXPECT_EQ(size, QSize(tileWidth, strip.height())) << name.toStdString();
            EXPECT_TRUE(isGeneratedTile(tile, strip, tileWidth, i)) << name.toStdString() << " " << i;
        }
    }
    EXPECT_EQ(spellIcon20x20Count(), QImage(":/images/spells/spell-icons-20x20.png").width() / 20);
    EXPECT_GT(spellIcon20x20Count(), 0);
    // The character auction shows an icon of every highlight category: the store objects' (4) and the last one,
    // the bosstiary's (13), are tiles of their own.
    auto* categories = static_cast<QQuickImageProvider*>(engine.imageProvider("charactertrade-categories"));
    const QImage categoryStrip(":images/icons-charactertrade-highlights.png");
    for (const int category : { 4, 13 })
        EXPECT_TRUE(isGeneratedTile(categories->requestImage(QString::number(category), nullptr, QSize()),
            categoryStrip, categoryStrip.height(), category))
            << category;
}

// The tiles of a strip are pictures of their own, so the interface (and a test) can tell them apart by what they
// show. Two exceptions: an animation's frames move a highlight across one picture, and a spell icon shows the spell's
// element or group, which many spells share.
TEST(ImageProviders, TheTilesOfEveryStripDiffer)
{
    for (const auto& definition : imagestripDefinitions()) {
        if (*definition.resourcePath == '\0')
            continue;
        const QImage strip(definition.resourcePath);
        ASSERT_FALSE(strip.isNull()) << definition.resourcePath;
        const int tileWidth = definition.tileWidth > 0 ? definition.tileWidth : strip.height();
        const QString name = definition.providerName;
        // Strips of one tile are left out along with the two exceptions, as they have no pair to
        // compare.
        if (name.endsWith(QLatin1String("-animation")) || name.startsWith(QLatin1String("spell-icons"))
            || strip.width() / tileWidth < 2)
            continue;
        std::vector<QImage> tiles;
        for (int i = 0; i < strip.width() / tileWidth; ++i)
            tiles.push_back(generatedTile(strip, tileWidth, i));
        // Starting b after a compares each pair once and never a tile with itself.
        for (size_t a = 0; a < tiles.size(); ++a)
            for (size_t b = a + 1; b < tiles.size(); ++b)
                EXPECT_NE(tiles[a], tiles[b]) << name.toStdString() << ": tiles " << a << " and " << b;
    }
}

TEST(ImageProviders, RegistrationTableInOrder)
{
    const auto& definitions = imagestripDefinitions();
    // An assertion and not an expectation, because the fixed index 38 below needs the entries to
    // be there.
    ASSERT_EQ(definitions.size(), 42u);
    EXPECT_STREQ(definitions.front().providerName, "creaturestateflags-speech");
    EXPECT_STREQ(definitions[38].providerName, "optimized1pixelborderimage");
    EXPECT_STREQ(definitions.back().providerName, "icons-skillwheel-largeperks");
    // Lists the strips whose tile width is given; all others must have 0, so a width added to the
    // table has to be added here too.
    const std::map<std::string, int> tileWidths { { "store-button-animation", 106 },
        { "purchasecomplete-idle-animation", 108 }, { "purchasecomplete-pressed-animation", 108 },
        { "dragonheader-animation", 192 }, { "map-layers", 14 }, { "upgrade-tiers", 9 }, { "upgrade-tiers-big", 18 } };
    for (const auto& definition : definitions) {
        const auto width = tileWidths.find(definition.providerName);
        EXPECT_EQ(definition.tileWidth, width == tileWidths.end() ? 0 : width->second) << definition.providerName;
    }
}

// The news button's highlight shows frames 0 to 9, the purchase button 0 to 5 idle and 0 to 12 pressed: a frame past
// the strip's end would show as a red tile. The news highlight lies over the button and must leave its icon in sight.
TEST(ImageProviders, AnimationStripsHoldEveryFrameTheirButtonsShow)
{
    QQmlEngine engine;
    registerImageProviders(&engine);
    for (const auto& [name, frames] : std::map<QString, int> { { "store-button-animation", 10 },
             { "purchasecomplete-idle-animation", 6 }, { "purchasecomplete-pressed-animation", 13 } }) {
        // The dynamic cast also checks the kind of provider, and tileCount() is not part of the
        // engine's base type.
        auto* provider = dynamic_cast<TImagestripImageProvider*>(engine.imageProvider(name));
        ASSERT_NE(provider, nullptr) << name.toStdString();
        // The count must match exactly, so a strip with spare frames fails as well as one with too
        // few.
        EXPECT_EQ(provider->tileCount(), frames) << name.toStdString();
    }
    // Not checked for null again, since the loop above has already asserted this provider.
    auto* highlight = dynamic_cast<TImagestripImageProvider*>(engine.imageProvider("store-button-animation"));
    for (int frame = 0; frame < highlight->tileCount(); ++frame) {
        QSize size;
        const QImage tile = highlight->requestImage(QString::number(frame), &size, {});
        ASSERT_FALSE(tile.isNull()) << frame;
        // The centre must be fully transparent so that the icon below shows, while the corner has
        // to be visible in each frame.
        EXPECT_EQ(qAlpha(tile.pixel(tile.width() / 2, tile.height() / 2)), 0) << frame;
        EXPECT_GT(qAlpha(tile.pixel(0, 0)), 0) << frame;
    }
}

// The skill wheel shows a picture for each kind of small perk (5), each medium perk (37) and each large perk (13),
// the charms tab one for each charm the worlds offer (20): a number past a strip's end would show as a red tile.
TEST(ImageProviders, PerkAndCharmStripsHoldAPictureForEveryNumberShown)
{
    QQmlEngine engine;
    registerImageProviders(&engine);
    for (const auto& [name, pictures] : std::map<QString, int> { { "icons-skillwheel-smallperks", 5 },
             { "icons-skillwheel-mediumperks", 37 }, { "icons-skillwheel-largeperks", 13 },
             { "monster-bonus-effects", 20 } }) {
        auto* provider = dynamic_cast<TImagestripImageProvider*>(engine.imageProvider(name));
        ASSERT_NE(provider, nullptr) << name.toStdString();
        // The ids count from 0, so 13 pictures serve ids 0 to 12.
        EXPECT_EQ(provider->tileCount(), pictures) << name.toStdString();
    }
}

TEST(ImageProviders, UrlBuilders)
{
    // Some builders take numbers where 0 means nothing to show: 0 gives an empty URL and 3 gives
    // picture 2. Others, such as spells and player states, pass the number on unchanged. Class
    // names must match in case: "Dragon" is picture 6, but "dragon" falls back to 0. Each case
    // holds a function, so the builder runs inside the loop below.
    const std::vector<std::pair<std::function<QString()>, QString>> cases {
        { [] { return getCreatureSummonFlagUrl(0); }, "" },
        { [] { return getCreatureSummonFlagUrl(1); }, "image://creaturestateflags-summon/0" },
        { [] { return getCreaturePartyFlagUrl(3); }, "image://creaturestateflags-party/2" },
        { [] { return getCreatureGuildFlagUrl(0); }, "" },
        { [] { return getCreatureGuildFlagUrl(255); }, "image://creaturestateflags-guild/254" },
        { [] { return getPlayerStateFlagUrl(7); }, "image://playerstate-flags/7" },
        { [] { return getSpellIconUrl(12); }, "image://spell-icons-32x32/12" },
        { [] { return getSpellGroupIconUrl(0); }, "" },
        { [] { return getSpellGroupIconUrl(2); }, "image://spellgroup-icons-20x20/1" },
        { [] { return getPassiveAbilityIconUrl(3); }, "image://passiveability-icons-32x32/3" },
        { [] { return getImbuementIconUrl(5); }, "image://imbuement-icons/5" },
        { [] { return getInventorySlotImageUrl(5); }, "/images/inventory-right-hand.png" },
        { [] { return getInventorySlotImageUrl(11); }, "/images/inventory-store-inbox.png" },
        { [] { return getInventorySlotImageUrl(0); }, "" },
        { [] { return getInventorySlotImageUrl(12); }, "" },
        { [] { return getFriendBadgeIconUrl(1); }, "image://friendbadge-icons/0" },
        { [] { return getMonsterBonusEffectIconUrl(4); }, "image://monster-bonus-effects/4" },
        { [] { return getMonsterClassificationIconUrl("Amphibic"); }, "image://monster-classifications/1" },
        { [] { return getMonsterClassificationIconUrl("Extra Dimensional"); }, "image://monster-classifications/21" },
        { [] { return getMonsterClassificationIconUrl("dragon"); }, "image://monster-classifications/0" },
        { [] { return getMonsterClassificationIconUrl("Dragon"); }, "image://monster-classifications/6" },
        { [] { return getSkillIconUrl(2); }, "image://skills-icons/2" },
        { [] { return getContainerSlotGlowingBorderUrl(1); }, "image://containerslot-glowingborders/0" },
        { [] { return getContainerSlotColorEdgeUrl(2); }, "image://containerslot-coloredges/1" },
        { [] { return getCharacterTradeCategoryIconUrl(3); }, "image://charactertrade-categories/3" },
        { [] { return getImagestripUrlIfSet(0, "blessings-icons"); }, "" },
        { [] { return getImagestripUrlIfSet(2, "blessings-icons"); }, "image://blessings-icons/1" },
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first().toStdString(), cases[i].second.toStdString()) << "case " << i;
}

TEST(ImageProviders, MonsterResistIconsUseTheDisplayNameInLowerCaseWithoutBlanks)
{
    // Stands in for a language file with a single text, so the display name differs from its id.
    struct TTranslator : QTranslator {
        // A QTranslator that has loaded no file calls itself empty, but this one has a text to
        // give.
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* id, const char*, int) const override
        {
            // A null string tells Qt that this translator has no text, and the id is then used as
            // it is.
            return QByteArray(id) == "damagetype_lifeleech" ? QString("Life Leech") : QString();
        }
    } translator;
    // Without a translation the id itself serves as the name, underscore included.
    EXPECT_EQ(getMonsterResistIconUrl(1), QString("/images/monster-icon-damagetype_fire-resist.png"));
    QCoreApplication::installTranslator(&translator);
    // "Life Leech" loses its blank and its capitals and becomes "lifeleech" in the file name.
    EXPECT_EQ(getMonsterResistIconUrl(9), QString("/images/monster-icon-lifeleech-resist.png"));
    // Translators belong to the application and not to this test, so it must be taken out before
    // the local object ends.
    QCoreApplication::removeTranslator(&translator);
}

TEST(InterfaceConstants, InventorySlotNames)
{
    const std::vector<QString> names { "head", "neck", "back", "torso", "right-hand", "left-hand", "legs", "feet",
        "finger", "hip", "store-inbox" };
    ASSERT_EQ(inventorySlotNames.size(), names.size());
    // Slot numbers start at 1, so names[0], the head, is slot 1 and the store inbox is slot 11.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(inventorySlotNames.at(static_cast<int>(i) + 1), names[i]);
    EXPECT_EQ(imageProviderUrlFormat, QString("image://%1/%2"));
    EXPECT_EQ(missingIconColor.name(), QString("#ff0000"));
}
