/*
 * Checks how the content and sound catalogues turn JSON into a list of assets. A table of small
 * documents drives most of it: each is parsed, read into a fresh catalogue and compared by
 * validity, number of entries, recorded sheets and appearances version. A rejected catalogue can
 * still hold entries, so validity and the asset list are checked independently. Further tests look
 * at single entries and at the type strings an asset accepts.
 */
#include "assets/TContentCatalog.h"
#include "assets/TSoundCatalog.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace quarn::assets {
namespace {

// A syntax error fails the running test but does not stop it. The table therefore needs
// well-formed JSON even for catalogues that are expected to be rejected.
QJsonDocument json(const char* text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

struct TCatalogCase {
    const char* name;
    const char* json;
    // Expected both as the result of readFromJson() and from isValid() afterwards.
    bool valid;
    // Counts the entries kept, including invalid ones: a map followed by the string "b" gives an
    // invalid catalogue with 2 assets.
    size_t assets;
    // The sheets recorded in the metadata, ascending by first sprite id.
    std::vector<QString> spritesheets;
    // Stays 0 when there is no appearances entry or when the entry has no version.
    int32_t appearancesVersion;
};

// A first element that is no object rejects the document with no entries, while a later one is
// kept as an invalid entry. Sheet ids that cannot be used, such as 1.5 or 2147483648, which is one
// above the largest int32_t, leave the catalogue valid and just keep the sheet out of the
// metadata. In "valid entries" s2.png is listed first, but s1.png starts at sprite 1 and so comes
// first in the result.
const TCatalogCase CatalogCases[] = {
    { "empty array", "[]", false, 0, {}, 0 },
    { "object document", R"({"file": "a", "type": "map"})", false, 0, {}, 0 },
    { "first element a number", R"([3, {"file": "a", "type": "map"}])", false, 0, {}, 0 },
    { "second element a string", R"([{"file": "a", "type": "map"}, "b"])", false, 2, {}, 0 },
    { "type spelled with a capital", R"([{"file": "s.png", "type": "Sprite"}])", false, 1, {}, 0 },
    { "file not a string", R"([{"file": 5, "type": "map"}])", false, 1, {}, 0 },
    { "valid entries", R"([
        {"file": "appearances.dat", "type": "appearances", "version": 12},
        {"file": "s2.png", "type": "sprite", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288},
        {"file": "s1.png", "type": "sprite", "spritetype": 3, "firstspriteid": 1, "lastspriteid": 36, "x": 1},
        {"file": "map.dat", "type": "map"}])",
        true, 4, { "s1.png", "s2.png" }, 12 },
    { "sprite id 1.5 is not recorded", R"([
        {"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 1.5, "lastspriteid": 3}])",
        true, 1, {}, 0 },
    { "sprite id 2^31 is not recorded", R"([
        {"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 2147483648}])",
        true, 1, {}, 0 },
    { "sprite entry without ids", R"([{"file": "s.png", "type": "sprite"}])", true, 1, {}, 0 },
    { "appearances without version", R"([{"file": "a.dat", "type": "appearances"}])", true, 1, {}, 0 },
    { "same data file twice", R"([{"file": "a.dat", "type": "map"}, {"file": "a.dat", "type": "map"}])", true, 2, {},
        0 },
    // A sheet listed twice would make its sprites ambiguous: the catalogue is unusable.
    { "sheet listed twice", R"([
        {"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 1, "lastspriteid": 144},
        {"file": "s.png", "type": "sprite", "spritetype": 0, "firstspriteid": 145, "lastspriteid": 288}])",
        false, 2, { "s.png" }, 0 },
};

TEST(TContentCatalog, ReadsTheCasesOfTheTable)
{
    for (const auto& catalogCase : CatalogCases) {
        SCOPED_TRACE(catalogCase.name);
        // A new catalogue for each case, so that no entries or metadata carry over from the one
        // before.
        TContentCatalog catalog;
        EXPECT_EQ(catalog.readFromJson(json(catalogCase.json)), catalogCase.valid);
        EXPECT_EQ(catalog.isValid(), catalogCase.valid);
        EXPECT_EQ(catalog.getAssets().size(), catalogCase.assets);
        EXPECT_EQ(catalog.getSpritesheetsMetadataManager()->getAllSpritesheetIDs(), catalogCase.spritesheets);
        EXPECT_EQ(catalog.getAppearancesVersion(), catalogCase.appearancesVersion);
    }
}

TEST(TContentCatalog, KeepsInvalidEntriesAndTheirOrder)
{
    TContentCatalog catalog;
    catalog.readFromJson(json(R"([{"file": "a", "type": "map"}, "b", {"file": "c", "type": "nothing"}])"));
    // The entry that is no object still takes its place in the list, so "c" stays at index 2.
    // ASSERT protects the indexing below.
    ASSERT_EQ(catalog.getAssets().size(), 3u);
    EXPECT_EQ(catalog.getAssets()[0], TAsset(ASSET_TYPE_MAP, "a"));
    EXPECT_FALSE(catalog.getAssets()[1].valid);
    EXPECT_TRUE(catalog.getAssets()[1].fileName.isEmpty());
    // An unknown type does not cost the entry its file name, but it does make it invalid.
    EXPECT_EQ(catalog.getAssets()[2].fileName, "c");
    EXPECT_EQ(catalog.getAssets()[2].type, ASSET_TYPE_UNKNOWN);
    EXPECT_FALSE(catalog.getAssets()[2].valid);
}

TEST(TAsset, TypeStringsOfTheCatalogues)
{
    // The strings an entry may use. "content" is not among the known ones, although there is an
    // asset type for the content catalogue.
    const std::pair<const char*, EAssetType> types[] = {
        { "sprite", ASSET_TYPE_SPRITE },
        { "appearances", ASSET_TYPE_APPEARANCES },
        { "staticdata", ASSET_TYPE_STATIC_DATA },
        { "staticmapdata", ASSET_TYPE_STATIC_MAP_DATA },
        { "map", ASSET_TYPE_MAP },
        { "sounds", ASSET_TYPE_SOUNDS },
        { "sound", ASSET_TYPE_SOUND },
        { "content", ASSET_TYPE_UNKNOWN },
        { "", ASSET_TYPE_UNKNOWN },
    };
    for (const auto& [typeString, type] : types) {
        TAsset asset;
        // The return value is true exactly when the type string is known; the file name is the
        // same in all cases.
        EXPECT_EQ(asset.fromJson(QJsonObject { { "file", "f" }, { "type", typeString } }), type != ASSET_TYPE_UNKNOWN);
        EXPECT_EQ(asset.type, type) << typeString;
    }
    // A malformed entry leaves what was there.
    TAsset asset(ASSET_TYPE_MAP, "kept");
    EXPECT_FALSE(asset.fromJson(QJsonObject { { "file", "f" } }));
    EXPECT_EQ(asset.type, ASSET_TYPE_MAP);
    EXPECT_EQ(asset.fileName, "kept");
    // Type and name survive the failed read, so this flag is what tells that the entry was bad.
    EXPECT_FALSE(asset.valid);
}

TEST(TSoundCatalog, ReadsSoundEntries)
{
    TSoundCatalog catalog;
    EXPECT_TRUE(catalog.readFromJson(
        json(R"([{"file": "sounds.dat", "type": "sounds"}, {"file": "music/tune.ogg", "type": "sound"}])")));
    ASSERT_EQ(catalog.getAssets().size(), 2u);
    // The subdirectory in the file name is kept as written.
    EXPECT_EQ(catalog.getAssets()[1], TAsset(ASSET_TYPE_SOUND, "music/tune.ogg"));
}

} // namespace
} // namespace quarn::assets
