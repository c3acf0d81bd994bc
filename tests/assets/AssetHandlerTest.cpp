/*
 * Checks what the asset handler does with loaded data: it decodes a blob according to the asset's
 * type and passes the result to a receiver, to the appearances manager or to the spritesheet
 * manager. Static data, map data and sound metadata that nobody receives are kept in the handler.
 * Errors do not leave the handler as exceptions but arrive as a signal, which the fixture collects
 * as text. The input is built as protobuf messages and serialized, so the tests pass through the
 * real decoding. Appearances need the sheet metadata to be handed over first.
 */
#include "TAssetTestInstallation.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetHandler.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/HostileAssetFiles.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quarn::assets::tests {
namespace {

using syntheticassets::TSyntheticAssetSet;

// Serializes the message as it would lie in a file. This QByteArray constructor copies the bytes,
// so the blob does not depend on the local string.
std::shared_ptr<::shared::TReadOnlyMemoryBlob> blobOf(const google::protobuf::MessageLite& message)
{
    const std::string bytes = message.SerializeAsString();
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray(bytes.data(), static_cast<int>(bytes.size())));
}

// A handler with real managers behind it, and everything it passed on or reported. The managers
// belong to the fixture and outlive a handler that a test replaces.
class TAssetHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { makeHandler(receivers()); }

    // Sets the receivers for static content and map data only. The others stay empty, which the
    // tests of kept assets and of the traders rely on.
    TAssetHandler::TReceivers receivers()
    {
        TAssetHandler::TReceivers receivers;
        receivers.staticContentInformation
            = [this](cyclopedia::TStaticContentInformation information) { staticContent.push_back(information); };
        receivers.mapData = [this](const QByteArray& data) { mapData.push_back(data); };
        return receivers;
    }

    // Replaces the handler, so what the previous one kept is gone, while the fixture's lists and
    // managers carry on. Failures are recorded as "file name: reason", the form the tests compare.
    void makeHandler(TAssetHandler::TReceivers receivers)
    {
        handler = std::make_unique<TAssetHandler>(spritesheets, appearances, std::move(receivers));
        QObject::connect(handler.get(), &TAssetHandler::assetProcessingFailed,
            [this](const TAsset& asset, const QString& reason) { failures << asset.fileName + ": " + reason; });
    }

    // With the synchronous decompressor a requested sheet is there when getSpritesheet() returns,
    // so no test here has to run an event loop.
    std::shared_ptr<sprites::TSpritesheetManager> spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(), std::make_shared<sprites::TSpritesheetCache>(4));
    std::shared_ptr<appearances::TAppearancesManager> appearances = std::make_shared<appearances::TAppearancesManager>();
    std::unique_ptr<TAssetHandler> handler;
    std::vector<cyclopedia::TStaticContentInformation> staticContent;
    std::vector<QByteArray> mapData;
    QStringList failures;
};

TEST_F(TAssetHandlerTest, ConvertsTheStaticDataInTheAssetsOrder)
{
    protobuf::staticdata::StaticData record;
    // The ids are out of order on purpose of the check: the result has to follow the record, with
    // 7 first and 5 last, and must not be sorted.
    for (const uint32_t raceId : { 7u, 3u, 5u }) {
        auto* monster = record.add_monsters();
        monster->set_race_id(raceId);
        monster->set_name("Glimmerkin " + std::to_string(raceId));
        // Gives each monster its own look type: race 3 gets 130 + 3 = 133, the value expected at
        // index 1.
        monster->mutable_outfit()->set_outfit_id(130 + raceId);
        monster->mutable_outfit()->mutable_colors()->set_head(1000);
        // The add-ons are bits: 2 has the second bit set and the first one clear, so only
        // secondAddOn becomes true.
        monster->mutable_outfit()->set_addons(2);
    }
    auto* boss = record.add_boss_monsters();
    boss->set_race_id(90);
    boss->set_flag(true);
    record.add_quests()->set_quest_id(4);
    auto* house = record.add_houses();
    // 70000 does not fit into 16 bits, and the size 300 below does not fit into 8, so a field that
    // became too narrow would show up in the comparison.
    house->set_house_id(70000);
    house->set_town("Velmarsh");
    house->set_size(300);
    house->mutable_entrance()->set_x(32001);
    house->mutable_entrance()->set_y(31002);
    house->mutable_entrance()->set_z(7);

    const auto information = TAssetHandler::parseStaticContentInformation(blobOf(record)->data());
    ASSERT_EQ(information.monsters.size(), 3u);
    EXPECT_EQ(information.monsters[0].raceId, 7);
    EXPECT_EQ(information.monsters[2].raceId, 5);
    EXPECT_EQ(information.monsters[1].name, "Glimmerkin 3");
    EXPECT_EQ(information.monsters[1].outfitLookType, 133);
    // Colour values beyond the table are white.
    EXPECT_EQ(information.monsters[0].headColor, appearances::findOutfitColorIndex(Qt::white));
    EXPECT_FALSE(information.monsters[0].firstAddOn);
    EXPECT_TRUE(information.monsters[0].secondAddOn);
    // The monsters never set the flag, so it reads as false; the boss sets it.
    EXPECT_FALSE(information.monsters[0].flagged);
    ASSERT_EQ(information.bosses.size(), 1u);
    EXPECT_TRUE(information.bosses[0].flagged);
    ASSERT_EQ(information.houses.size(), 1u);
    EXPECT_EQ(information.houses[0].houseId, 70000u);
    EXPECT_EQ(information.houses[0].town, "Velmarsh");
    EXPECT_EQ(information.houses[0].size, 300);
    EXPECT_EQ(information.houses[0].entrance, worldmap::TWorldMapCoordinate(32001, 31002, 7));
    ASSERT_EQ(information.quests.size(), 1u);
    EXPECT_EQ(information.quests[0].id, 4u);
}

TEST_F(TAssetHandlerTest, HouseAreasKeepTheirRawFieldsOnly)
{
    protobuf::staticdata::StaticMapData record;
    auto* raw = record.add_house_map_areas();
    raw->set_house_id(11);
    raw->mutable_area()->mutable_corner()->set_x(100);
    raw->mutable_area()->mutable_corner()->set_y(200);
    raw->mutable_area()->mutable_corner()->set_z(7);
    raw->mutable_area()->mutable_extent()->set_x(3);
    raw->mutable_area()->mutable_extent()->set_y(4);
    raw->mutable_area()->mutable_extent()->set_z(1);
    // The length is given because the data contain a zero byte. Built from the literal alone, the
    // string would end before it.
    raw->mutable_area()->mutable_field_data()->set_encoded_fields(std::string("\x01\x02\x00", 3));
    auto* records = record.add_house_map_areas();
    records->set_house_id(12);
    // This area has its fields as records and not as encoded bytes. Such an area still gets an
    // entry, but with empty field data.
    records->mutable_area()->mutable_field_data()->mutable_fields();

    const auto data = TAssetHandler::parseStaticMapData(blobOf(record)->data());
    ASSERT_EQ(data.houseMapAreas.size(), 2u);
    EXPECT_EQ(data.houseMapAreas[0].houseId, 11u);
    EXPECT_EQ(data.houseMapAreas[0].area.highestTopLeftCoordinate, worldmap::TWorldMapCoordinate(100, 200, 7));
    // The lower corner is corner plus extent, without subtracting one: 100 + 3 = 103, 200 + 4 =
    // 204 and 7 + 1 = 8.
    EXPECT_EQ(data.houseMapAreas[0].area.lowestBottomRightCoordinate, worldmap::TWorldMapCoordinate(103, 204, 8));
    EXPECT_EQ(data.houseMapAreas[0].fieldData, QByteArray("\x01\x02\x00", 3));
    EXPECT_TRUE(data.houseMapAreas[1].fieldData.isEmpty());
}

TEST_F(TAssetHandlerTest, RoutesAssetsByTypeAndPassesOverAssetsNobodyReceives)
{
    handler->handleAssetData(TAsset(ASSET_TYPE_STATIC_DATA, "staticdata.dat"), blobOf(TSyntheticAssetSet::staticData()));
    handler->handleAssetData(TAsset(ASSET_TYPE_MAP, "mapdata.dat"), blobOf(TSyntheticAssetSet::mapData()));
    handler->handleAssetData(TAsset(ASSET_TYPE_SOUNDS, "sounds.dat"), blobOf(TSyntheticAssetSet::sounds()));
    handler->handleAssetData(TAsset(ASSET_TYPE_STATIC_MAP_DATA, "staticmapdata.dat"), blobOf(TSyntheticAssetSet::staticMapData()));
    // This asset and the next contain valid map data under types that are not routed. That mapData
    // still holds one element below shows that the type decides and not the content.
    handler->handleAssetData(TAsset(ASSET_TYPE_CONTENT_CATALOG, "catalog-content.json"), blobOf(TSyntheticAssetSet::mapData()));
    handler->handleAssetData(TAsset(ASSET_TYPE_UNKNOWN, "x"), blobOf(TSyntheticAssetSet::mapData()));
    EXPECT_EQ(staticContent.size(), 1u);
    EXPECT_EQ(mapData.size(), 1u);
    // An asset without a receiver is not an error.
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();

    const auto sheet = std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("sheet bytes"));
    // Pictures of the map go to the spritesheet manager under their file name, without a receiver.
    handler->handleAssetData(TAsset(ASSET_TYPE_MAP_RESOURCE_FILE, "minimap.png"), sheet);
    // Stored compressed: asking for it decodes it (here into the magenta sheet, as it is no image).
    ASSERT_TRUE(spritesheets->getSpritesheet("minimap.png"));
}

TEST_F(TAssetHandlerTest, StaticDataMapDataAndSoundMetadataWithoutAReceiverAreKept)
{
    // Held in variables because the kept bytes are compared with them at the end.
    const auto mapBytes = blobOf(TSyntheticAssetSet::mapData());
    const auto soundBytes = blobOf(TSyntheticAssetSet::sounds());
    const TAsset sounds(ASSET_TYPE_SOUNDS, "sounds.dat");
    // Uses the fixture's handler at the time of the call, so the same deliveries can be repeated
    // after makeHandler() has put a new one in place.
    const auto deliverAll = [&] {
        handler->handleAssetData(
            TAsset(ASSET_TYPE_STATIC_DATA, "staticdata.dat"), blobOf(TSyntheticAssetSet::staticData()));
        handler->handleAssetData(
            TAsset(ASSET_TYPE_STATIC_MAP_DATA, "staticmapdata.dat"), blobOf(TSyntheticAssetSet::staticMapData()));
        handler->handleAssetData(TAsset(ASSET_TYPE_MAP, "mapdata.dat"), mapBytes);
        handler->handleAssetData(sounds, soundBytes);
    };
    // What has a receiver goes there and is not kept.
    deliverAll();
    EXPECT_EQ(staticContent.size(), 1u);
    EXPECT_FALSE(handler->getKeptAssets().staticContentInformation);
    EXPECT_TRUE(handler->getKeptAssets().mapData.isEmpty());
    EXPECT_TRUE(handler->getKeptAssets().staticMapData) << "the fixture has no receiver for it";

    // A handler without any receivers, so all four assets have to be kept. Starting with a new one
    // also rules out leftovers from the first round.
    makeHandler(TAssetHandler::TReceivers {});
    deliverAll();
    const TAssetHandler::TKeptAssets& kept = handler->getKeptAssets();
    ASSERT_TRUE(kept.staticContentInformation);
    EXPECT_EQ(kept.staticContentInformation->monsters.size(),
        TAssetHandler::parseStaticContentInformation(blobOf(TSyntheticAssetSet::staticData())->data()).monsters.size());
    // Without this check the comparison of sizes above could pass as 0 == 0.
    EXPECT_FALSE(kept.staticContentInformation->monsters.empty());
    ASSERT_TRUE(kept.staticMapData);
    EXPECT_EQ(kept.staticMapData->houseMapAreas.size(),
        TAssetHandler::parseStaticMapData(blobOf(TSyntheticAssetSet::staticMapData())->data()).houseMapAreas.size());
    EXPECT_EQ(kept.mapData, mapBytes->data());
    // The sound metadata are kept as undecoded bytes, together with the asset they came with.
    EXPECT_EQ(kept.soundMetadata, soundBytes->data());
    EXPECT_EQ(kept.soundMetadataAsset, sounds);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(TAssetHandlerTest, EveryFailureIsCaughtAndReportedWithTheFileName)
{
    TAssetTestInstallation test;
    const QString vanishedPath = test.writeAsset("vanished.dat", "x");
    // The blob is created from the path while the file exists and reads it when its data are asked
    // for. Removing the file in between moves the failure into the handler.
    const auto vanished = std::make_shared<::shared::TReadOnlyMemoryBlob>(vanishedPath);
    QFile::remove(vanishedPath);

    // Before the sheet metadata the appearances cannot be read.
    handler->handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "early.dat"), blobOf(TSyntheticAssetSet::appearances()));
    // Has to come after "early.dat" and before the other appearances. Otherwise those would fail
    // for the missing metadata and never reach the decoding that this test is about.
    handler->handleSpritesheetMetadata(std::make_shared<sprites::TSpritesheetsMetadataManager>());
    handler->handleAssetData(TAsset(ASSET_TYPE_MAP, "vanished.dat"), vanished);
    handler->handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "damaged.dat"),
        std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(testsupport::packedBufferClaiming(300)));
    handler->handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "malformed.dat"),
        std::make_shared<::shared::TReadOnlyMemoryBlob>(QByteArray("\x0a\x05garbage")));
    // A null blob is reported like any other failure.
    handler->handleAssetData(TAsset(ASSET_TYPE_STATIC_DATA, "nodata.dat"), nullptr);

    // One report for each of the five assets, in the order they were handed over. ASSERT keeps the
    // indexing below within the list.
    ASSERT_EQ(failures.size(), 5) << failures.join('\n').toStdString();
    EXPECT_EQ(failures[0], "early.dat: m_pSpritesheetsMetadataManager == nullptr");
    EXPECT_TRUE(failures[1].startsWith("vanished.dat: I/O error on file")) << failures[1].toStdString();
    EXPECT_TRUE(failures[2].contains("Packed data cannot be unpacked.")) << failures[2].toStdString();
    EXPECT_TRUE(failures[3].startsWith("malformed.dat: ")) << failures[3].toStdString();
    EXPECT_TRUE(failures[4].startsWith("nodata.dat: ")) << failures[4].toStdString();
}

TEST_F(TAssetHandlerTest, TheAppearancesReachTheAppearancesManagerAndTheTraders)
{
    size_t npcTradeTypes = 0;
    auto withTraders = receivers();
    // Added to the fixture's two receivers, and the handler has to be made anew because it takes
    // its receivers at construction.
    withTraders.npcTradeAppearanceTypes = [&](const std::vector<appearances::TAppearanceType>& types) { npcTradeTypes = types.size(); };
    makeHandler(withTraders);
    // Empty metadata are enough for the appearances to be read; without this call they would be
    // reported as a failure.
    handler->handleSpritesheetMetadata(std::make_shared<sprites::TSpritesheetsMetadataManager>());
    handler->handleAssetData(TAsset(ASSET_TYPE_APPEARANCES, "appearances.dat"), blobOf(TSyntheticAssetSet::appearances()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, 2854));
    EXPECT_TRUE(appearances->hasAppearanceType(appearances::EAppearanceKind::OUTFIT, 0));
    // The backpack, the torch and the sword.
    EXPECT_EQ(npcTradeTypes, 3u);
}

} // namespace
} // namespace quarn::assets::tests
