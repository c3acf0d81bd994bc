/*
 * Loads a whole synthetic installation from disk through the stack of loading classes and compares
 * the outcome with the generators that wrote it. Loading and decoding are separate steps: load()
 * runs until the manager completes or reports an error, and decodeAll() then unpacks the sheets.
 * Two tests cover intact installations, flat and pictured, and one checks that a sheet asked for
 * early overtakes the others. The last goes through a table of damaged files, each of which has to
 * end in a report either from the manager or from the decoding.
 */
#include "TAssetLoadingStack.h"
#include "TAssetTestInstallation.h"
#include "TGatedAssetFileSystemHelper.h"

#include "support/EventLoopWait.h"
#include "support/HostileAssetFiles.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace quarn::assets::tests {
namespace {

using syntheticassets::TSyntheticAssetSet;
using syntheticassets::TSyntheticInstallation;

// A sheet is identified by its file name without any packing suffix, and the stack is asked for
// sheets by that id.
QStringList spritesheetIds(const std::vector<TSyntheticInstallation::TSpritesheet>& sheets)
{
    QStringList ids;
    for (const auto& sheet : sheets)
        ids << sheet.fileName;
    return ids;
}

TEST(AssetLoadingEndToEnd, TheSyntheticInstallationLoadsAndEverySheetDecodesToItsColours)
{
    TAssetTestInstallation test;
    test.writeSyntheticInstallation();
    TAssetLoadingStack stack(test.assetFiles);
    // True means that loading came to an end, not that it succeeded: it is also true for the
    // damaged installations further down. Errors and completion are therefore checked separately.
    ASSERT_TRUE(stack.load());
    ASSERT_TRUE(stack.errors.isEmpty()) << stack.errors.join('\n').toStdString();
    ASSERT_TRUE(stack.complete);
    EXPECT_EQ(stack.manager->getState(), TAssetManager::COMPLETE);

    EXPECT_EQ(stack.appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, 2854).name, "backpack");
    EXPECT_TRUE(stack.appearances->hasAppearanceType(appearances::EAppearanceKind::OUTFIT, 0));
    // The backpack, the torch and the sword.
    EXPECT_EQ(stack.npcTradeTypes, 3u);
    ASSERT_EQ(stack.staticContent.size(), 1u);
    // The expected counts come from the generator, so they follow when the synthetic data change.
    EXPECT_EQ(stack.staticContent[0].monsters.size(), static_cast<size_t>(TSyntheticAssetSet::staticData().monsters_size()));
    ASSERT_EQ(stack.staticMapData.size(), 1u);
    EXPECT_EQ(stack.staticMapData[0].houseMapAreas.size(),
        static_cast<size_t>(TSyntheticAssetSet::staticMapData().house_map_areas_size()));
    ASSERT_EQ(stack.mapData.size(), 1u);
    // The map data arrive as the serialized bytes, without being decoded on the way.
    EXPECT_EQ(stack.mapData[0].toStdString(), TSyntheticAssetSet::mapData().SerializeAsString());
    ASSERT_EQ(stack.soundMetadata.size(), 1u);
    // The cyclopedia map asks for every picture the map asset names: each is installed.
    const auto map = TSyntheticAssetSet::mapData();
    for (const auto& file : map.resource_files())
        EXPECT_TRUE(QFile::exists(test.assetPath(QString::fromStdString(file.file_name())))) << file.file_name();

    // Outfits draw from sheets of 64x64 sprites, objects from sheets of 32x32 sprites.
    const auto& mapping = *stack.appearances->getAppearanceTypeSpritesheetMapping();
    const auto sheets = TSyntheticInstallation::spritesheets();
    // Gives -1 for an id that is none of the sheets, which equals neither of the sprite types
    // expected below.
    auto typeOfSheet = [&](const QString& id) {
        for (const auto& sheet : sheets) {
            if (sheet.fileName == id)
                return sheet.spriteType;
        }
        return -1;
    };
    for (const auto& id : mapping.getSpritesheetIDs(stack.appearances->getAppearanceType(appearances::EAppearanceKind::OUTFIT, 128)))
        EXPECT_EQ(typeOfSheet(id), 3) << id.toStdString();
    for (const auto& id : mapping.getSpritesheetIDs(stack.appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, 100)))
        EXPECT_EQ(typeOfSheet(id), 0) << id.toStdString();

    ASSERT_TRUE(stack.decodeAll(spritesheetIds(sheets)));
    EXPECT_TRUE(stack.uncompressFailed.isEmpty());
    for (const auto& sheet : sheets)
        EXPECT_EQ(TSyntheticInstallation::compareDecodedSpritesheet(*stack.decoded.at(sheet.fileName), sheet), QString());
}

// The installation for playing draws each sprite as a picture of what it is: it loads like the flat one, decodes to
// the pictures drawn, every object but a coin still tells its id by the colour at the middle of its cell (a coin shows
// its metal), and the pictures have the shapes of their kinds.
TEST(AssetLoadingEndToEnd, ThePicturedInstallationTellsTheSpriteIdsAndDrawsEachKindAsItsShape)
{
    TAssetTestInstallation test;
    // The arguments have to be the same as for spritesheets() below, or the decoded sheets would
    // be compared with those of another installation.
    test.writeSyntheticInstallation(0, true);
    TAssetLoadingStack stack(test.assetFiles);
    ASSERT_TRUE(stack.load());
    ASSERT_TRUE(stack.errors.isEmpty()) << stack.errors.join('\n').toStdString();
    const auto sheets = TSyntheticInstallation::spritesheets(0, true);
    ASSERT_TRUE(stack.decodeAll(spritesheetIds(sheets)));
    for (const auto& sheet : sheets) {
        EXPECT_FALSE(sheet.bmp) << "only PNG keeps the transparency around the pictures";
        EXPECT_EQ(TSyntheticInstallation::compareDecodedSpritesheet(*stack.decoded.at(sheet.fileName), sheet), QString());
    }

    // The cell of an appearance's first sprite in its decoded sheet, and that sprite's colour.
    struct TCell {
        QImage picture;
        QRgb colour;
    };
    // Finds the first sprite of the idle or initial frame group, looks for the sheet whose id
    // range contains it and cuts out its cell. Cells are numbered row by row from the sheet's
    // first id. With 12 columns of 32 pixels, for example, the sprite 15 places after the first
    // lies in column 3 of row 1, at (96, 32).
    const auto cellOf = [&](appearances::EAppearanceKind kind, uint32_t id) {
        const auto& type = stack.appearances->getAppearanceType(kind, static_cast<uint16_t>(id));
        const auto group = kind == appearances::EAppearanceKind::OUTFIT ? appearances::EFrameGroup::OUTFIT_IDLE
                                                                         : appearances::EFrameGroup::OBJECT_INITIAL;
        const uint32_t spriteId = type.getFrameGroupSpriteInfo(group).sprites.at(0)->spriteId;
        for (const auto& sheet : sheets) {
            // Both ends of the range belong to the sheet.
            if (spriteId < sheet.firstSpriteId || spriteId > sheet.lastSpriteId)
                continue;
            const int side = sheet.spriteType == 3 ? 64 : 32;
            const int cell = static_cast<int>(spriteId - sheet.firstSpriteId);
            // A fixed format with alpha, so that the pixels can be compared as QRgb values
            // whatever format the decoder produced.
            const QImage decoded = stack.decoded.at(sheet.fileName)->convertToFormat(QImage::Format_ARGB32);
            const int columns = decoded.width() / side;
            return TCell { decoded.copy((cell % columns) * side, (cell / columns) * side, side, side),
                TSyntheticInstallation::spriteColor(spriteId, sheet) };
        }
        // No sheet contains the sprite. The null picture tells the caller so.
        return TCell { QImage(), 0 };
    };
    // Counts the pixels that satisfy the condition; a null picture gives 0.
    const auto count = [](const QImage& picture, const std::function<bool(QRgb)>& test) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += test(picture.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto transparent = [](QRgb pixel) { return qAlpha(pixel) == 0; };

    // Ground fills its field, with darker tufts.
    const TCell grass = cellOf(appearances::EAppearanceKind::OBJECT, 100);
    // Needed before counting: a null picture has no transparent pixels either and would pass the
    // next check.
    ASSERT_FALSE(grass.picture.isNull());
    EXPECT_EQ(count(grass.picture, transparent), 0);
    // The number of pixels that differ from the base colour, so a cell filled with one flat colour
    // fails.
    EXPECT_GT(count(grass.picture, [&](QRgb pixel) { return pixel != grass.colour; }), 8);
    // A wall fills its field with bricks: the mortar lines are darker than the bricks.
    const TCell wall = cellOf(appearances::EAppearanceKind::OBJECT, 101);
    EXPECT_EQ(count(wall.picture, transparent), 0);
    // Asks for more than 60 of the 1024 pixels to be over 10 grey levels darker than the wall's
    // colour, so slight differences in shade do not count as mortar.
    EXPECT_GT(count(wall.picture, [&](QRgb pixel) { return qGray(pixel) < qGray(wall.colour) - 10; }), 60);
    // A coin is a disc: the field's corners are empty, its middle gold.
    const TCell coin = cellOf(appearances::EAppearanceKind::OBJECT, TSyntheticAssetSet::GoldCoinId);
    // Coordinates in a 32-pixel cell run from 0 to 31.
    for (const QPoint corner : { QPoint(0, 0), QPoint(31, 0), QPoint(0, 31) })
        EXPECT_EQ(qAlpha(coin.picture.pixel(corner)), 0);
    EXPECT_EQ(coin.picture.pixel(16, 16), qRgb(0xe0, 0xb0, 0x30));
    // A creature stands in its 64-pixel cell with a head above its body: empty at the top left, its hair above its
    // tunic's middle (both white, which the outfit colours tint), empty between the head and the cell's right edge.
    const TCell human = cellOf(appearances::EAppearanceKind::OUTFIT, 128);
    // The points probed below reach up to x = 60, so the cell has to be the large one.
    ASSERT_EQ(human.picture.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(human.picture.pixel(2, 2)), 0);
    // Compares alpha as well as colour: the pixel has to be opaque white.
    EXPECT_EQ(human.picture.pixel(39, 9), 0xffffffffu) << "the hair";
    EXPECT_EQ(human.picture.pixel(39, 30), 0xffffffffu) << "the tunic";
    EXPECT_EQ(qAlpha(human.picture.pixel(60, 12)), 0) << "beside the head";
    const int opaque = 64 * 64 - count(human.picture, transparent);
    // Of 4096 pixels more than 819 and fewer than 2048 must be opaque, so neither a nearly empty
    // cell nor a filled one passes as a figure.
    EXPECT_GT(opaque, 64 * 64 / 5);
    EXPECT_LT(opaque, 64 * 64 / 2);
}

TEST(AssetLoadingEndToEnd, AMissingSheetIsLoadedBeforeTheOtherPendingSheets)
{
    TAssetTestInstallation test;
    // The same argument goes to spritesheets() below, so that both describe the same set of
    // sheets.
    test.writeSyntheticInstallation(4);
    auto helper = std::make_shared<TGatedAssetFileSystemHelper>(test.installation);
    // Closed before loading starts. With a single worker, holding it at the appearances leaves the
    // sheets pending while the test asks for one of them.
    helper->closeGateFor(TSyntheticAssetSet::AppearancesFileName);
    TAssetLoadingStack stack(helper, 1);
    stack.manager->startLoadingAssets();
    // Polls with a timeout of zero so that this thread goes on processing events between the
    // checks. Loaded files are delivered through events, and blocking here would keep the loading
    // from getting as far as the gate.
    ASSERT_TRUE(testsupport::waitUntil([&] { return helper->waitUntilHeldAtGate(0); }));

    const auto sheets = TSyntheticInstallation::spritesheets(4);
    // The last sheet of the list, so that being requested before all the others cannot come from
    // the list's order.
    const QString wanted = sheets.back().fileName;
    // The sheet is not there yet, so the result is null. The call has an effect all the same: it
    // makes the pending sheet go first.
    EXPECT_EQ(stack.spritesheets->getSpritesheet(wanted), nullptr);
    helper->openGate();
    ASSERT_TRUE(testsupport::waitUntil([&] { return stack.complete || stack.failed(); }));
    ASSERT_TRUE(stack.complete) << stack.errors.join('\n').toStdString();

    const QStringList requested = helper->requested();
    for (const auto& sheet : sheets) {
        if (sheet.fileName != wanted) {
            EXPECT_LT(requested.indexOf(wanted), requested.indexOf(sheet.fileName)) << sheet.fileName.toStdString();
        }
    }
}

// Damages the installation in one way; the expected report names the damaged file.
struct THostileCase {
    const char* name;
    // Changes the files of a complete installation and returns the name that the report must
    // contain. That is the sheet's or asset's plain name, even if the file damaged is the packed
    // one.
    std::function<QString(const TAssetTestInstallation&, const std::vector<TSyntheticInstallation::TSpritesheet>&)>
        damage;
    // True: reported through spritesheetUncompressFailed; false: through the manager's error.
    bool decodeFailure;
};

// Picks a sheet by picture format and packing, 0 being unpacked. It throws if there is none, so
// that a case cannot run without its damage. The reference points into the vector passed in, which
// has to outlive it.
const TSyntheticInstallation::TSpritesheet& firstSheet(
    const std::vector<TSyntheticInstallation::TSpritesheet>& sheets, bool bmp, int packedCodec)
{
    const auto found = std::find_if(sheets.begin(), sheets.end(),
        [&](const auto& sheet) { return sheet.bmp == bmp && sheet.packedCodec == packedCodec; });
    if (found == sheets.end())
        throw std::logic_error("the synthetic installation has no such sheet");
    return *found;
}

// The name on disk, as opposed to the id: a packed sheet has the suffix appended.
QString storedName(const TSyntheticInstallation::TSpritesheet& sheet)
{
    return sheet.fileName + (sheet.packedCodec ? ".lzma" : "");
}

// Overwrites a file and returns its name, so that a case whose report uses the same name can
// return the result directly.
QString replace(const TAssetTestInstallation& test, const QString& fileName, const QByteArray& bytes)
{
    test.writeAsset(fileName, bytes);
    return fileName;
}

// The cases write to this file but return the name without the suffix. Reports are searched for
// that name, which is also part of the packed one.
const QString PackedAppearances = QString(TSyntheticAssetSet::AppearancesFileName) + ".lzma";

// The flag follows from when the damage is noticed. Catalogue and appearances are decoded while
// loading, and a missing sheet cannot be read, so these stop the manager. The content of a sheet
// is not looked at until it is decoded, so a damaged one lets the loading complete.
const THostileCase HostileCases[] = {
    { "truncated catalogue",
        [](const auto& test, const auto&) {
            const QByteArray catalog = test.files.readFile("assets/catalog-content.json");
            return replace(test, "catalog-content.json", catalog.left(catalog.size() / 2));
        },
        false },
    { "truncated appearances",
        [](const auto& test, const auto&) {
            const QByteArray packed = test.files.readFile("assets/" + PackedAppearances);
            replace(test, PackedAppearances, packed.left(packed.size() / 2));
            return QString(TSyntheticAssetSet::AppearancesFileName);
        },
        false },
    { "appearances claiming 4 GiB",
        [](const auto& test, const auto&) {
            // 0xFFFFFFFF is the largest size 32 bits can hold, one byte less than 4 GiB, claimed
            // by a buffer that does not contain it.
            replace(test, PackedAppearances, testsupport::packedBufferClaiming(0xFFFFFFFFu));
            return QString(TSyntheticAssetSet::AppearancesFileName);
        },
        false },
    { "zero-byte appearances",
        [](const auto& test, const auto&) {
            replace(test, PackedAppearances, QByteArray());
            return QString(TSyntheticAssetSet::AppearancesFileName);
        },
        false },
    { "missing listed sheet",
        [](const auto& test, const auto& sheets) {
            // An unpacked sheet is stored under its plain name alone, so after the removal there
            // is no packed file to fall back on.
            const auto& sheet = firstSheet(sheets, true, 0);
            QFile::remove(test.assetPath(storedName(sheet)));
            return sheet.fileName;
        },
        false },
    { "sheet with a bad CRC",
        [](const auto& test, const auto& sheets) {
            // The checksum belongs to the packed container, so this case needs a packed sheet.
            const auto& sheet = firstSheet(sheets, false, 4);
            replace(test, storedName(sheet), testsupport::withBrokenLzipCrc(TSyntheticInstallation::spritesheetFile(sheet)));
            return sheet.fileName;
        },
        true },
    { "sheet claiming 4 GiB",
        [](const auto& test, const auto& sheets) {
            const auto& sheet = firstSheet(sheets, false, 4);
            replace(test, storedName(sheet), testsupport::packedBufferClaiming(0xFFFFFFFFu));
            return sheet.fileName;
        },
        true },
    { "zero-byte sheet",
        [](const auto& test, const auto& sheets) { return replace(test, storedName(firstSheet(sheets, true, 0)), QByteArray()); },
        true },
    { "truncated PNG sheet",
        [](const auto& test, const auto& sheets) {
            const auto& sheet = firstSheet(sheets, false, 0);
            const QByteArray png = TSyntheticInstallation::spritesheetFile(sheet);
            // The beginning of the PNG stays intact and the remaining two thirds are missing.
            return replace(test, storedName(sheet), png.left(png.size() / 3));
        },
        true },
    { "PNG sheet claiming 60000x60000",
        [](const auto& test, const auto& sheets) {
            const auto& sheet = firstSheet(sheets, false, 0);
            // At four bytes a pixel, 60000 x 60000 would take 14.4 GB, while the file itself stays
            // small.
            return replace(test, storedName(sheet),
                testsupport::pngClaimingSize(TSyntheticInstallation::spritesheetFile(sheet), 60000, 60000));
        },
        true },
};

TEST(AssetLoadingEndToEnd, EveryHostileFileEndsInAReport)
{
    const auto sheets = TSyntheticInstallation::spritesheets();
    for (const auto& hostile : HostileCases) {
        SCOPED_TRACE(hostile.name);
        // A new installation for each case, so that the damages do not add up.
        TAssetTestInstallation test;
        test.writeSyntheticInstallation();
        // The damage has to follow the writing of the installation and come before the stack loads
        // it.
        const QString damaged = hostile.damage(test, sheets);

        TAssetLoadingStack stack(test.assetFiles);
        ASSERT_TRUE(stack.load());
        if (!hostile.decodeFailure) {
            // Exactly one report: a failure must neither go unnoticed nor be repeated for the same
            // loading.
            ASSERT_EQ(stack.errors.size(), 1) << "complete: " << stack.complete;
            EXPECT_TRUE(stack.errors[0].contains(damaged)) << stack.errors[0].toStdString();
            EXPECT_FALSE(stack.complete);
            continue;
        }
        // A sheet with bad content does not keep the installation from being loaded.
        ASSERT_TRUE(stack.complete) << stack.errors.join('\n').toStdString();
        ASSERT_TRUE(stack.decodeAll(spritesheetIds(sheets)));
        // The damaged sheet alone is reported, so the others still decode.
        EXPECT_EQ(stack.uncompressFailed, QStringList(damaged));
        // Even the failed sheet has an entry among the decoded ones, a magenta picture in place of
        // its own.
        EXPECT_EQ(stack.decoded.at(damaged)->pixelColor(0, 0), QColor(Qt::magenta));
    }
}

} // namespace
} // namespace quarn::assets::tests
