/*
 * Sorts loaded assets by type and hands each to its consumer. handleAssetData is the way in: it
 * wraps processAssetData, which passes sheets, map pictures and sound files on as blobs and reads
 * the other data assets into bytes, turning static data and static map data into plain records.
 * Those records, the map bytes and the sound metadata go to a receiver given in the constructor,
 * or into m_kept when that receiver is empty. handleSpritesheetMetadata has to run before the
 * appearances asset comes in, because processAppearances throws without the metadata.
 */
#include "assets/TAssetHandler.h"

#include "appearances/ColorTables.h"
#include "appearances/TAppearancesManager.h"
#include "protobuf/staticdata.pb.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetManager.h"

#include <QDebug>

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <stdexcept>

namespace quarn::assets {

namespace {
using namespace quarn::protobuf;
using cyclopedia::TStaticContentInformation;
using cyclopedia::TStaticMapData;

// Turns a colour number into a colour and looks that colour up again to get its table index. The
// cap has to stay ahead of the signed cast: 4294967295 would otherwise become -1, while now it is
// looked up as 255.
uint8_t outfitColorIndex(uint32_t value)
{
    // Every index above the table is white, so larger values need not be told apart.
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(static_cast<int32_t>(std::min(value, 255u))));
}

::shared::TRaceEntry convertMonster(uint32_t raceId, const std::string& name, const protocol::Outfit& outfit, bool isBoss)
{
    ::shared::TRaceEntry monster;
    // Ids are cut to 16 bits, so they have to stay at or below 65535; 65537 would be stored as 1.
    monster.raceId = static_cast<uint16_t>(raceId);
    monster.name = QString::fromStdString(name);
    monster.outfitLookType = static_cast<uint16_t>(outfit.outfit_id());
    monster.objectLookType = static_cast<uint16_t>(outfit.object_type_id());
    monster.headColor = outfitColorIndex(outfit.colors().head());
    monster.torsoColor = outfitColorIndex(outfit.colors().torso());
    monster.legsColor = outfitColorIndex(outfit.colors().legs());
    monster.detailColor = outfitColorIndex(outfit.colors().detail());
    // The add-ons are bits of one number: 1 sets only the first, 2 only the second, 3 both.
    monster.firstAddOn = outfit.addons() & 1;
    monster.secondAddOn = outfit.addons() & 2;
    // For a boss, isBoss is the flag field of its record, not the fact that it stands in the boss
    // list; monsters pass false.
    monster.flagged = isBoss;
    return monster;
}

worldmap::TWorldMapCoordinate worldMapCoordinate(const protocol::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
        static_cast<int32_t>(coordinate.z()));
}
} // namespace

TAssetHandler::TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> spritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager, TReceivers receivers, QObject* parent)
    : QObject(parent)
    , m_spritesheetManager(std::move(spritesheetManager))
    , m_appearancesManager(std::move(appearancesManager))
    , m_receivers(std::move(receivers))
{
    registerAssetMetaTypes();
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleSpritesheetMetadata(
    const std::shared_ptr<quarn::sprites::TSpritesheetsMetadataManager>& pSpritesheetsMetadataManager)
{
    m_spritesheetsMetadataManager = pSpritesheetsMetadataManager;
}

void TAssetHandler::handleAssetData(
    const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    // The receivers run inside this try as well, so an exception thrown by one of them is reported
    // as a failure of this asset instead of travelling into Qt's event dispatch.
    try {
        if (!pData)
            throw std::runtime_error("no data");
        processAssetData(Asset, pData);
    } catch (const std::exception& error) {
        emit assetProcessingFailed(Asset, QString::fromUtf8(error.what()));
    } catch (...) {
        emit assetProcessingFailed(Asset, "unknown error");
    }
}

void TAssetHandler::processAssetData(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& data)
{
    // Receivers may be missing while their subsystem is not part of the client; the asset is then kept or left unused.
    auto receiverMissing = [&](bool missing) {
        if (missing)
            qWarning().noquote() << QString("asset '%1' is not used: nothing receives it").arg(asset.fileName);
        return missing;
    };
    auto kept = [&](qint64 size) {
        qDebug().noquote()
            << QString("asset '%1' (%2 bytes) is kept until something receives it").arg(asset.fileName).arg(size);
    };
    switch (asset.type) {
    case ASSET_TYPE_SPRITE:
    case ASSET_TYPE_MAP_RESOURCE_FILE:
        m_spritesheetManager->storeCompressedSpritesheet(asset.fileName, data);
        return;
    case ASSET_TYPE_APPEARANCES:
        processAppearances(data->boundedData(maximumAssetDataLength));
        return;
    case ASSET_TYPE_STATIC_DATA: {
        const QByteArray bytes = data->boundedData(maximumAssetDataLength);
        auto information = parseStaticContentInformation(bytes);
        if (m_receivers.staticContentInformation)
            return m_receivers.staticContentInformation(std::move(information));
        // m_receivers is set only in the constructor, so a kept asset is not handed over later
        // from here; it has to be fetched with getKeptAssets.
        m_kept.staticContentInformation = std::move(information);
        return kept(bytes.size());
    }
    case ASSET_TYPE_STATIC_MAP_DATA: {
        const QByteArray bytes = data->boundedData(maximumAssetDataLength);
        auto mapData = parseStaticMapData(bytes);
        if (m_receivers.staticMapData)
            return m_receivers.staticMapData(std::move(mapData));
        m_kept.staticMapData = std::move(mapData);
        return kept(bytes.size());
    }
    case ASSET_TYPE_MAP:
        if (m_receivers.mapData)
            return m_receivers.mapData(data->boundedData(maximumAssetDataLength));
        m_kept.mapData = data->boundedData(maximumAssetDataLength);
        return kept(m_kept.mapData.size());
    case ASSET_TYPE_SOUNDS:
        if (m_receivers.soundMetadata)
            return m_receivers.soundMetadata(data->boundedData(maximumAssetDataLength), asset);
        m_kept.soundMetadata = data->boundedData(maximumAssetDataLength);
        // The descriptor belongs to the bytes stored just above, since a receiver gets both
        // together; replace them as a pair.
        m_kept.soundMetadataAsset = asset;
        return kept(m_kept.soundMetadata.size());
    case ASSET_TYPE_SOUND:
        if (!receiverMissing(!m_receivers.soundFile))
            m_receivers.soundFile(asset.fileName, data);
        return;
    // TAssetManager passes a catalogue on when it arrives outside LOADING_CATALOGS; here such an
    // asset is ignored without a message.
    case ASSET_TYPE_UNKNOWN:
    case ASSET_TYPE_CONTENT_CATALOG:
    case ASSET_TYPE_SOUND_CATALOG:
        return;
    }
}

void TAssetHandler::processAppearances(const QByteArray& data)
{
    if (!m_spritesheetsMetadataManager)
        throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
    // Loading, postprocessing and reading the trade types run strictly in this order. An exception
    // in either of the first two leaves for handleAssetData before the receiver has seen anything.
    m_appearancesManager->loadAppearances(data, m_spritesheetsMetadataManager);
    m_appearancesManager->postprocessAppearances(*m_spritesheetsMetadataManager);
    if (m_receivers.npcTradeAppearanceTypes)
        m_receivers.npcTradeAppearanceTypes(m_appearancesManager->getNpcTradeAppearanceTypes());
}

TStaticContentInformation TAssetHandler::parseStaticContentInformation(const QByteArray& data)
{
    // A record that fails to parse keeps what was read.
    staticdata::StaticData record;
    record.ParseFromArray(data.constData(), data.size());

    TStaticContentInformation information;
    for (const auto& monster : record.monsters())
        information.monsters.push_back(convertMonster(monster.race_id(), monster.name(), monster.outfit(), false));
    for (const auto& boss : record.boss_monsters())
        information.bosses.push_back(convertMonster(boss.race_id(), boss.name(), boss.outfit(), boss.flag()));
    for (const auto& achievement : record.achievements()) {
        TStaticContentInformation::TAchievement entry;
        entry.id = static_cast<uint16_t>(achievement.achievement_id());
        entry.grade = static_cast<uint8_t>(achievement.grade());
        entry.name = QString::fromStdString(achievement.name());
        entry.description = QString::fromStdString(achievement.description());
        information.achievements.push_back(entry);
    }
    for (const auto& house : record.houses()) {
        TStaticContentInformation::THouse entry;
        entry.houseId = house.house_id();
        entry.name = QString::fromStdString(house.name());
        entry.description = QString::fromStdString(house.description());
        // The size is cut to 16 bits and the bed count to 8, so 255 beds is the most that fits;
        // 256 would be stored as 0.
        entry.size = static_cast<uint16_t>(house.size());
        entry.maximumBeds = static_cast<uint8_t>(house.max_beds());
        entry.rent = house.rent();
        entry.town = QString::fromStdString(house.town());
        entry.isGuildHall = house.is_guild_hall();
        entry.isShop = house.is_shop();
        // protobuf returns a default coordinate when the record has no entrance, so no presence
        // check is needed.
        entry.entrance = worldMapCoordinate(house.entrance());
        information.houses.push_back(entry);
    }
    // The braces fill TQuest by position, so its id has to stay declared before its name.
    for (const auto& quest : record.quests())
        information.quests.push_back({ quest.quest_id(), QString::fromStdString(quest.name()) });
    return information;
}

TStaticMapData TAssetHandler::parseStaticMapData(const QByteArray& data)
{
    // The stream reads the array in place, so data has to stay alive and unchanged until the merge
    // is done.
    google::protobuf::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(data.constData()), data.size());
    staticdata::StaticMapData record;
    record.MergeFromCodedStream(&stream);

    TStaticMapData mapData;
    for (const auto& houseArea : record.house_map_areas()) {
        TStaticMapData::THouseMapArea entry;
        entry.houseId = houseArea.house_id();
        const auto& area = houseArea.area();
        const auto& extent = area.extent();
        // The box is built from one corner and its size along each axis, not from two corners: an
        // extent of (10, 8, 1) is a size, whatever the corner is.
        entry.area = worldmap::TWorldMapCuboid(worldMapCoordinate(area.corner()),
            worldmap::TWorldMapExtent(static_cast<int32_t>(extent.x()), static_cast<int32_t>(extent.y()),
                static_cast<int32_t>(extent.z())));
        // The field data is a choice between forms, and only the encoded one is taken over. A
        // house with another form is still listed, with its area but without bytes.
        if (area.field_data().content_case() == protocol::MapFieldData::kEncodedFields) {
            const std::string& bytes = area.field_data().encoded_fields();
            // Passing the length keeps zero bytes inside the data from cutting it short. The
            // constructor copies, which is needed because record is destroyed on return.
            entry.fieldData = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
        }
        mapData.houseMapAreas.push_back(entry);
    }
    return mapData;
}

} // namespace quarn::assets
