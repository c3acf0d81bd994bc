#include "syntheticassets/TSyntheticInstallation.h"

#include "syntheticassets/SyntheticSoundClips.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace quarn::syntheticassets {

namespace {
constexpr int SheetSide = 384;
constexpr uint32_t LzipDictionaryLog = 20;

QSize spriteSize(int32_t spriteType)
{
    return QSize(spriteType == 2 || spriteType == 3 ? 64 : 32, spriteType == 1 || spriteType == 3 ? 64 : 32);
}

uint32_t spritesPerSheet(int32_t spriteType)
{
    const QSize size = spriteSize(spriteType);
    return static_cast<uint32_t>((SheetSide / size.width()) * (SheetSide / size.height()));
}

void appendLength(QByteArray& out, uint64_t value)
{
    do {
        auto byte = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.append(static_cast<char>(byte));
    } while (value);
}

void appendLittleEndian(QByteArray& out, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QByteArray runEncoder(lzma_stream& stream, const QByteArray& plain)
{
    QByteArray out;
    std::vector<uint8_t> buffer(1 << 16);
    stream.next_in = reinterpret_cast<const uint8_t*>(plain.constData());
    stream.avail_in = static_cast<size_t>(plain.size());
    for (;;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<int>(buffer.size() - stream.avail_out));
        if (result == LZMA_STREAM_END)
            break;
        if (result != LZMA_OK) {
            lzma_end(&stream);
            throw std::runtime_error("LZMA encoding failed");
        }
    }
    lzma_end(&stream);
    return out;
}

QByteArray lzmaAlonePayload(const QByteArray& plain)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        throw std::runtime_error("cannot start the LZMA-alone encoder");
    return runEncoder(stream, plain);
}

// An lzip member: "LZIP", version 1, the dictionary size as a power of two, a raw LZMA stream
// (lc 3, lp 0, pb 2) ending in its end marker, then CRC-32, data size and member size.
QByteArray lzipPayload(const QByteArray& plain)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    options.dict_size = 1u << LzipDictionaryLog;
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    const lzma_filter filters[] = { { LZMA_FILTER_LZMA1, &options }, { LZMA_VLI_UNKNOWN, nullptr } };
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
        throw std::runtime_error("cannot start the raw LZMA encoder");
    QByteArray member("LZIP");
    member.append('\x01');
    member.append(static_cast<char>(LzipDictionaryLog));
    member.append(runEncoder(stream, plain));
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(plain.constData()), static_cast<uInt>(plain.size()));
    appendLittleEndian(member, crc, 4);
    appendLittleEndian(member, static_cast<uint64_t>(plain.size()), 8);
    appendLittleEndian(member, static_cast<uint64_t>(member.size()) + 8, 8);
    return member;
}

void writeFile(const QString& path, const QByteArray& bytes, std::vector<QString>& written)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
    written.push_back(path);
}

// The colours of the land in a map picture: the surface view's are those of the ground seen from above, the map
// view's those of a map.
struct TLandColours {
    QColor sea;
    QColor sand;
    QColor grass;
    QColor forest;
    QColor street;
    QColor roof;
    QColor hallRoof;
};

const TLandColours surfaceColours { QColor(38, 84, 130), QColor(214, 196, 140), QColor(84, 128, 60),
    QColor(36, 78, 38), QColor(150, 140, 125), QColor(158, 72, 48), QColor(88, 92, 104) };
const TLandColours mapViewColours { QColor(0, 51, 204), QColor(255, 204, 153), QColor(0, 153, 0), QColor(0, 102, 0),
    QColor(153, 153, 153), QColor(153, 51, 0), QColor(255, 102, 0) };

// The land of the synthetic map in fields of the ground floor: the mainland with the capital Harrowmere (its market
// street and square, the hall on the square, where the local test world stands once scripts/world has moved it there,
// Lantern Row and its lane, the road to the guild hall in the Northern Forest) and the Isle of Reject with its beach
// and the houses of Brinefold. The houses are those the static map data gives fields.
void paintLand(QPainter& painter, const TLandColours& colours)
{
    painter.setPen(Qt::NoPen);
    const auto fill = [&painter](const QColor& colour, const QRect& fields) { painter.fillRect(fields, colour); };
    const auto ellipse = [&painter](const QColor& colour, const QRect& fields) {
        painter.setBrush(colour);
        painter.drawEllipse(fields);
    };
    fill(colours.sea, QRect(31744, 30720, 512, 512));
    // The mainland's west coast bulges out into the sea.
    ellipse(colours.sand, QRect(31852, 30860, 136, 320));
    fill(colours.sand, QRect(31904, 30720, 352, 512));
    ellipse(colours.grass, QRect(31858, 30866, 124, 308));
    fill(colours.grass, QRect(31910, 30720, 346, 512));
    ellipse(colours.forest, QRect(32060, 30860, 90, 70));
    // The isle: a beach all round, grass inland.
    ellipse(colours.sand, QRect(31762, 30762, 116, 100));
    ellipse(colours.grass, QRect(31805, 30792, 70, 62));

    // Harrowmere: the square, the market street, the lane down to Lantern Row and the road north.
    fill(colours.street, QRect(31990, 30991, 23, 18));
    fill(colours.street, QRect(31956, 31006, 116, 3));
    fill(colours.street, QRect(32012, 31009, 2, 14));
    fill(colours.street, QRect(32004, 31023, 50, 2));
    fill(colours.street, QRect(32008, 30908, 3, 83));
    fill(colours.street, QRect(32011, 30908, 85, 3));
    // Houses along both sides of the market street, leaving the square and the lane free.
    for (int x = 31958; x < 32068; x += 7) {
        if (x + 5 > 31990 && x < 32014)
            continue;
        fill(colours.roof, QRect(x, 31001, 5, 4));
        if (x + 5 <= 32012 || x >= 32014)
            fill(colours.roof, QRect(x, 31010, 5, 4));
    }
    fill(colours.hallRoof, QRect(31995, 30995, 11, 10));
    // Kept for the loop: the set's static map data is made anew by each call.
    const auto staticMapData = TSyntheticAssetSet::staticMapData();
    for (const auto& houseArea : staticMapData.house_map_areas()) {
        const auto& area = houseArea.area();
        fill(colours.roof,
            QRect(static_cast<int>(area.corner().x()), static_cast<int>(area.corner().y()),
                static_cast<int>(area.extent().x()), static_cast<int>(area.extent().y())));
    }
}

// A picture of the map asset: a sub-area's mask is white where the sub-area lies (an ellipse filling the picture)
// and transparent elsewhere, one pixel per field; satellite and minimap pictures show the land (paintLand) at their
// scale, which counts pixels per field.
QByteArray mapPicture(const protobuf::map::MapFile& file)
{
    const bool mask = file.file_type() == protobuf::map::MAP_FILE_TYPE_SUBAREA;
    const double scale = mask ? 1.0 : file.scale_factor();
    QImage image(static_cast<int>(file.fields_width() * scale), static_cast<int>(file.fields_height() * scale),
        QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    if (mask) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(image.rect());
    } else {
        painter.scale(scale, scale);
        painter.translate(-static_cast<int>(file.top_left_coordinate().x()),
            -static_cast<int>(file.top_left_coordinate().y()));
        paintLand(painter,
            file.file_type() == protobuf::map::MAP_FILE_TYPE_SATELLITE ? surfaceColours : mapViewColours);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode " + file.file_name());
    return bytes;
}

QByteArray serialized(const google::protobuf::MessageLite& message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

QJsonObject catalogEntry(const QString& type, const QString& file)
{
    return QJsonObject { { "type", type }, { "file", file } };
}

// The first and last sprite id of each kind of appearance, in the order the set numbers them.
std::vector<std::pair<uint32_t, uint32_t>> spriteRangesByKind(const protobuf::appearances::Appearances& appearances)
{
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    for (const auto* list :
        { &appearances.object(), &appearances.outfit(), &appearances.effect(), &appearances.missile() }) {
        uint32_t first = UINT32_MAX;
        uint32_t last = 0;
        for (const auto& appearance : *list) {
            for (const auto& group : appearance.frame_group()) {
                for (const uint32_t spriteId : group.sprite_info().sprite_id()) {
                    first = std::min(first, spriteId);
                    last = std::max(last, spriteId);
                }
            }
        }
        ranges.emplace_back(first, last);
    }
    return ranges;
}
} // namespace

std::vector<TSyntheticInstallation::TSpritesheet> TSyntheticInstallation::spritesheets(
    int additionalSpritesheets, bool pictured)
{
    // Objects, effects and missiles are 32x32 sprites, outfits 64x64.
    const int32_t spriteTypeOfKind[] = { 0, 3, 0, 0 };
    const auto ranges = spriteRangesByKind(TSyntheticAssetSet::appearances());
    std::vector<std::tuple<uint32_t, uint32_t, int32_t>> blocks;
    for (size_t kind = 0; kind < ranges.size(); ++kind)
        blocks.emplace_back(ranges[kind].first, ranges[kind].second, spriteTypeOfKind[kind]);
    const uint32_t afterLast = std::get<1>(blocks.back()) + 1;
    for (int i = 0; i < additionalSpritesheets; ++i) {
        const uint32_t first = afterLast + static_cast<uint32_t>(i) * spritesPerSheet(0);
        blocks.emplace_back(first, first + spritesPerSheet(0) - 1, 0);
    }

    std::vector<TSpritesheet> sheets;
    for (const auto& [blockFirst, blockLast, spriteType] : blocks) {
        for (uint32_t first = blockFirst; first <= blockLast; first += spritesPerSheet(spriteType)) {
            TSpritesheet sheet;
            sheet.firstSpriteId = first;
            sheet.lastSpriteId = std::min(blockLast, first + spritesPerSheet(spriteType) - 1);
            sheet.spriteType = spriteType;
            const size_t index = sheets.size();
            sheet.bmp = !pictured && index % 2 == 1;
            sheet.pictured = pictured;
            sheet.packedCodec = index % 3 == 2 ? (index % 2 == 0 ? 4 : 5) : 0;
            sheet.fileName = QString("sprites-%1-%2.%3")
                                 .arg(sheet.firstSpriteId)
                                 .arg(sheet.lastSpriteId)
                                 .arg(sheet.bmp ? "bmp" : "png");
            sheets.push_back(sheet);
        }
    }
    return sheets;
}

QRgb TSyntheticInstallation::spriteColor(uint32_t spriteId, bool bmp)
{
    return qRgba(static_cast<int>((53 * spriteId) % 256), static_cast<int>((97 * spriteId + 64) % 256),
        static_cast<int>((151 * spriteId + 128) % 256), bmp ? 255 : static_cast<int>(128 + spriteId % 128));
}

QRgb TSyntheticInstallation::spriteColor(uint32_t spriteId, const TSpritesheet& spritesheet)
{
    return spriteColor(spriteId, spritesheet.bmp || spritesheet.pictured);
}

QImage TSyntheticInstallation::spritesheetImage(const TSpritesheet& spritesheet)
{
    QImage image(SheetSide, SheetSide, spritesheet.bmp ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(spritesheet.bmp ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0));
    const QSize size = spriteSize(spritesheet.spriteType);
    const int columns = SheetSide / size.width();
    if (spritesheet.pictured) {
        static const TSyntheticSpritePainter painter;
        QPainter onSheet(&image);
        for (uint32_t spriteId = spritesheet.firstSpriteId; spriteId <= spritesheet.lastSpriteId; ++spriteId) {
            const int cell = static_cast<int>(spriteId - spritesheet.firstSpriteId);
            const QRect place(QPoint((cell % columns) * size.width(), (cell / columns) * size.height()), size);
            painter.paint(onSheet, spriteId, place, spriteColor(painter.colourSpriteOf(spriteId), spritesheet));
        }
        return image;
    }
    for (uint32_t spriteId = spritesheet.firstSpriteId; spriteId <= spritesheet.lastSpriteId; ++spriteId) {
        const int cell = static_cast<int>(spriteId - spritesheet.firstSpriteId);
        const QRgb color = spriteColor(spriteId, spritesheet);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine((cell / columns) * size.height() + y));
            std::fill_n(line + (cell % columns) * size.width(), size.width(), color);
        }
    }
    return image;
}

QByteArray TSyntheticInstallation::spritesheetFile(const TSpritesheet& spritesheet)
{
    QByteArray image;
    QBuffer buffer(&image);
    buffer.open(QIODevice::WriteOnly);
    if (!spritesheetImage(spritesheet).save(&buffer, spritesheet.bmp ? "BMP" : "PNG"))
        throw std::runtime_error(("cannot encode " + spritesheet.fileName).toStdString());
    return spritesheet.packedCodec ? pack(image, spritesheet.packedCodec) : image;
}

QString TSyntheticInstallation::compareDecodedSpritesheet(const QImage& decoded, const TSpritesheet& spritesheet)
{
    if (decoded.size() != QSize(SheetSide, SheetSide))
        return QString("%1: size %2x%3").arg(spritesheet.fileName).arg(decoded.width()).arg(decoded.height());
    const QSize size = spriteSize(spritesheet.spriteType);
    const int columns = SheetSide / size.width();
    if (spritesheet.pictured) {
        // Pictures are opaque on transparent ground, which PNG keeps exactly: the decoded sheet is the drawn one.
        const QImage drawn = spritesheetImage(spritesheet);
        const QImage plain = decoded.convertToFormat(drawn.format());
        for (int y = 0; y < SheetSide; ++y)
            for (int x = 0; x < SheetSide; ++x)
                if (plain.pixel(x, y) != drawn.pixel(x, y))
                    return QString("%1: sprite %2 is #%3 at (%4, %5), drawn #%6")
                        .arg(spritesheet.fileName)
                        .arg(spritesheet.firstSpriteId
                            + static_cast<uint32_t>((y / size.height()) * columns + x / size.width()))
                        .arg(plain.pixel(x, y), 8, 16, QChar('0'))
                        .arg(x % size.width())
                        .arg(y % size.height())
                        .arg(drawn.pixel(x, y), 8, 16, QChar('0'));
        return QString();
    }
    const QImage plain = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (uint32_t spriteId = spritesheet.firstSpriteId; spriteId <= spritesheet.lastSpriteId; ++spriteId) {
        const int cell = static_cast<int>(spriteId - spritesheet.firstSpriteId);
        const QPoint centre(
            (cell % columns) * size.width() + size.width() / 2, (cell / columns) * size.height() + size.height() / 2);
        // Premultiplying the expected colour the same way makes the comparison exact.
        QImage expected(1, 1, QImage::Format_ARGB32);
        expected.setPixel(0, 0, spriteColor(spriteId, spritesheet));
        const QRgb wanted = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
        if (plain.pixel(centre) != wanted)
            return QString("%1: sprite %2 is #%3, expected #%4")
                .arg(spritesheet.fileName)
                .arg(spriteId)
                .arg(plain.pixel(centre), 8, 16, QChar('0'))
                .arg(wanted, 8, 16, QChar('0'));
    }
    return QString();
}

QByteArray TSyntheticInstallation::pack(const QByteArray& plain, int codec)
{
    const QByteArray payload = codec == 4 ? lzipPayload(plain) : lzmaAlonePayload(plain);
    QByteArray out;
    out.append('\x70');
    out.append(static_cast<char>(codec));
    appendLength(out, static_cast<uint64_t>(plain.size()));
    appendLength(out, static_cast<uint64_t>(payload.size()));
    return out + payload;
}

namespace {

// One file of the installation: its folder below the base ("assets" or "sounds"), its name and its bytes.
struct TInstallationFile {
    const char* folder;
    QString name;
    QByteArray bytes;
};

std::vector<TInstallationFile> makeInstallationFiles(int additionalSpritesheets, bool pictured)
{
    std::vector<TInstallationFile> files;
    QJsonArray content;
    QJsonObject appearancesEntry = catalogEntry("appearances", TSyntheticAssetSet::AppearancesFileName);
    appearancesEntry.insert("version", TSyntheticInstallation::AppearancesVersion);
    content.append(appearancesEntry);
    files.push_back({ "assets", QString(TSyntheticAssetSet::AppearancesFileName) + ".lzma",
        TSyntheticInstallation::pack(
            serialized(TSyntheticAssetSet::appearances()), TSyntheticInstallation::AppearancesPackedCodec) });

    for (const auto& sheet : TSyntheticInstallation::spritesheets(additionalSpritesheets, pictured)) {
        QJsonObject entry = catalogEntry("sprite", sheet.fileName);
        entry.insert("spritetype", sheet.spriteType);
        entry.insert("firstspriteid", static_cast<qint64>(sheet.firstSpriteId));
        entry.insert("lastspriteid", static_cast<qint64>(sheet.lastSpriteId));
        content.append(entry);
        files.push_back({ "assets", sheet.fileName + (sheet.packedCodec ? ".lzma" : ""),
            TSyntheticInstallation::spritesheetFile(sheet) });
    }

    struct TDataAsset {
        const char* type;
        const char* fileName;
        QByteArray bytes;
    };
    const TDataAsset dataAssets[] = {
        { "staticdata", TSyntheticAssetSet::StaticDataFileName, serialized(TSyntheticAssetSet::staticData()) },
        { "staticmapdata", TSyntheticAssetSet::StaticMapDataFileName, serialized(TSyntheticAssetSet::staticMapData()) },
        { "map", TSyntheticAssetSet::MapDataFileName, serialized(TSyntheticAssetSet::mapData()) },
    };
    for (const TDataAsset& dataAsset : dataAssets) {
        content.append(catalogEntry(dataAsset.type, dataAsset.fileName));
        files.push_back({ "assets", dataAsset.fileName, dataAsset.bytes });
    }
    // The map asset's pictures, which the cyclopedia map asks for by name.
    const auto map = TSyntheticAssetSet::mapData();
    for (const auto& file : map.resource_files())
        files.push_back({ "assets", QString::fromStdString(file.file_name()), mapPicture(file) });
    files.push_back({ "assets", TSyntheticInstallation::ContentCatalogFileName, QJsonDocument(content).toJson() });

    files.push_back({ "sounds", TSyntheticAssetSet::SoundsFileName, serialized(TSyntheticAssetSet::sounds()) });
    for (const TSyntheticAssetSet::TSoundClip& clip : TSyntheticAssetSet::soundClips()) {
        const QByteArray bytes = writeSoundClip(clip.fileName, clipFrequencyForSoundId(clip.id), clip.seconds);
        if (bytes.isEmpty())
            throw std::runtime_error(std::string("cannot encode the sound clip ") + clip.fileName);
        files.push_back({ "sounds", clip.fileName, bytes });
    }
    const QJsonArray soundCatalog { catalogEntry("sounds", TSyntheticAssetSet::SoundsFileName) };
    files.push_back({ "sounds", TSyntheticInstallation::SoundCatalogFileName, QJsonDocument(soundCatalog).toJson() });
    return files;
}

// The files are the same on every call with the same sheet count, and packing and encoding them costs far more than
// writing them: a test program that installs the set for each of its tests makes them once.
const std::vector<TInstallationFile>& installationFiles(int additionalSpritesheets, bool pictured)
{
    static std::mutex mutex;
    static std::map<std::pair<int, bool>, std::vector<TInstallationFile>> made;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::pair<int, bool> key(additionalSpritesheets, pictured);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, makeInstallationFiles(additionalSpritesheets, pictured)).first;
    return found->second;
}

} // namespace

std::vector<QString> TSyntheticInstallation::writeTo(
    const QString& baseDirectory, int additionalSpritesheets, bool pictured)
{
    const QDir base(baseDirectory);
    if (!base.mkpath("assets") || !base.mkpath("sounds"))
        throw std::runtime_error(("cannot create the directories below " + baseDirectory).toStdString());
    std::vector<QString> written;
    for (const TInstallationFile& file : installationFiles(additionalSpritesheets, pictured))
        writeFile(QDir(base.filePath(file.folder)).filePath(file.name), file.bytes, written);
    return written;
}

} // namespace quarn::syntheticassets
