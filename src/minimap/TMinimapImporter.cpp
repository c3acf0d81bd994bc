/*
 * Turns older map files into tiles and markers in two stages that run on different threads. On the
 * worker, a reader makes one area from a file or a line, and deliver() posts it to this object's
 * thread, where apply() passes the tile to the disk and the markers to their storage. The
 * semaphore links the stages: a slot is taken before posting and given back after applying. When
 * the reading ends, the worker waits for both slots and for the disk, then posts finish().
 */
#include "minimap/TMinimapImporter.h"

#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <zlib.h>

namespace quarn::minimap {

namespace {

constexpr int highestMapCoordinate = 65535;

// Imported markers carry no time of their own.
QDateTime importedMarkerTime()
{
    return QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime);
}

// With tiles 256 fields wide the last origin on an axis is 65280; 65281 fails the remainder test
// and 65536 the upper bound.
bool isTileOrigin(const TMinimapTileID& origin)
{
    return origin.x >= 0 && origin.y >= 0 && origin.x <= highestMapCoordinate && origin.y <= highestMapCoordinate
        && origin.x % TMinimapTile::size == 0 && origin.y % TMinimapTile::size == 0 && origin.z >= 0
        && origin.z <= worldmap::deepestFloor;
}

// Takes 64-bit values so that the unsigned 32-bit coordinates of an automap file arrive unchanged:
// 4294967295 is refused by the upper bound, and whatever passes fits the int32_t casts that
// follow.
bool isMapField(int64_t x, int64_t y, int64_t z)
{
    return x >= 0 && y >= 0 && x <= highestMapCoordinate && y <= highestMapCoordinate && z >= 0
        && z <= worldmap::deepestFloor;
}

// The byte of the field (dx, dy) of the area lies at dx × dxStride + dy × dyStride of both arrays.
TMinimapTile tileFrom(
    const TMinimapTileID& origin, const QByteArray& colours, const QByteArray& costs, int dxStride, int dyStride)
{
    TMinimapTile tile(origin);
    // Only bare pointers are passed on, so both arrays must already hold areaBytes bytes; the two
    // readers check that before they call.
    tile.setAllFields(reinterpret_cast<const uchar*>(colours.constData()),
        reinterpret_cast<const uchar*>(costs.constData()), dxStride, dyStride);
    tile.setLoaded();
    return tile;
}

} // namespace

TMinimapImporter::TMinimapImporter(std::shared_ptr<TMinimapTileStorage> tileStorage,
    std::shared_ptr<TMinimapMarkerStorage> markerStorage, std::shared_ptr<TMinimapDiskIO> diskIO)
    : m_tileStorage(std::move(tileStorage))
    , m_markerStorage(std::move(markerStorage))
    , m_diskIO(std::move(diskIO))
{
    m_worker.setMaxThreadCount(1);
}

TMinimapImporter::~TMinimapImporter()
{
    // Set before the slots are released, so that a worker woken in deliver() sees it and posts
    // nothing more. The worker must have ended before the members go, because its work uses them
    // through this.
    m_stopping = true;
    // A worker waiting for a free slot must not wait for areas this object will never apply.
    m_freeSlots.release(queuedAreas);
    m_worker.waitForDone();
}

// Cuts the name at its first dot and reads three, three and two digits: 12512407 gives x 125 * 256
// = 32000, y 124 * 256 = 31744 and floor 7.
std::optional<TMinimapTileID> TMinimapImporter::automapAreaOfFileName(const QString& fileName)
{
    const QString baseName = fileName.section(QLatin1Char('.'), 0, 0);
    if (baseName.size() != 8)
        return std::nullopt;
    // Checked digit by digit because toInt would accept a sign and would turn letters into 0.
    for (const QChar character : baseName)
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return std::nullopt;
    const TMinimapTileID origin(baseName.mid(0, 3).toInt() * TMinimapTile::size,
        baseName.mid(3, 3).toInt() * TMinimapTile::size, baseName.mid(6, 2).toInt());
    // Three digits can say up to 999, but 255 is the last tile on an axis; 256 would start at
    // 65536 and is refused.
    if (!isTileOrigin(origin))
        return std::nullopt;
    return origin;
}

// Reads 65536 colour bytes, then 65536 cost bytes, then an optional marker list. Without both
// arrays the file is dropped, whereas damage in the marker list only ends the reading there and
// keeps the tile and the markers read so far.
std::optional<TMinimapImporter::TImportedArea> TMinimapImporter::readStandaloneAutomapFile(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    qInfo().noquote() << "Importing automap from" << path;
    // Another file in the directory would otherwise land on the area at the map's corner.
    const auto origin = automapAreaOfFileName(file.fileName());
    if (!origin) {
        qWarning().noquote() << QStringLiteral("%1 is not named after an automap area, skipping file.").arg(path);
        return std::nullopt;
    }
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Failed to open %1, skipping file.").arg(path);
        return std::nullopt;
    }
    const QByteArray colours = input.read(areaBytes);
    if (colours.size() < areaBytes) {
        qWarning().noquote() << QStringLiteral("Failed to read all color data from %1, skipping file.").arg(path);
        return std::nullopt;
    }
    const QByteArray costs = input.read(areaBytes);
    if (costs.size() < areaBytes) {
        qWarning().noquote()
            << QStringLiteral("Failed to read all waypointcost data from %1, skipping file.").arg(path);
        return std::nullopt;
    }
    TImportedArea area;
    // x-major: byte dx * 256 + dy.
    area.tile = tileFrom(*origin, colours, costs, TMinimapTile::size, 1);

    QDataStream stream(&input);
    stream.setByteOrder(QDataStream::LittleEndian);
    // A file that ends right after the two arrays is complete and simply has no markers.
    if (stream.atEnd())
        return area;
    quint32 count = 0;
    stream >> count;
    // The count is the file's claim: markers are read only as far as the file holds them.
    for (quint32 read = 0; read < count && !stream.atEnd() && stream.status() == QDataStream::Ok; ++read) {
        quint32 x = 0;
        quint32 y = 0;
        quint32 icon = 0;
        quint16 length = 0;
        stream >> x >> y >> icon >> length;
        // The fixed part of a record is 14 bytes; if the file ends inside it, the values are
        // incomplete and must not be used.
        if (stream.status() != QDataStream::Ok)
            break;
        // The length has 16 bits, so a damaged record can ask for 65535 bytes at most.
        QByteArray description(length, Qt::Uninitialized);
        if (stream.readRawData(description.data(), length) != length) {
            qWarning().noquote()
                << QStringLiteral("Failed to read all marker data from %1, skipping rest of file.").arg(path);
            break;
        }
        // The whole record has been consumed by now, so skipping it leaves the stream at the next
        // one. The floor is the file name's, as the record has none.
        if (!isMapField(x, y, origin->z))
            continue;
        area.markers.push_back(
            { worldmap::TWorldMapCoordinate(static_cast<int32_t>(x), static_cast<int32_t>(y), origin->z),
                static_cast<uint8_t>(icon & 0xFFu), QString::fromUtf8(description), importedMarkerTime() });
    }
    return area;
}

QByteArray TMinimapImporter::inflateMinimapData(const QByteArray& packed)
{
    // One byte more than an area: a stream that fills it is too long, whatever it would unpack to.
    QByteArray unpacked(areaBytes + 1, Qt::Uninitialized);
    // Zeroed, so that zlib uses its default allocators and total_out reads 0 even when the
    // initialisation fails. The negative window size selects raw deflate data without a zlib
    // header.
    z_stream stream {};
    int result = inflateInit2(&stream, -MAX_WBITS);
    if (result == Z_OK) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
        stream.avail_out = static_cast<uInt>(unpacked.size());
        // One call has to do it all: Z_STREAM_END comes only when the whole stream fitted. Data
        // that is too long runs into the spare byte, making the size 65537 and failing the check
        // below.
        result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
    }
    const auto size = static_cast<int>(stream.total_out);
    if (result != Z_STREAM_END || size != areaBytes) {
        qWarning().noquote() << "Minimap data did not decompress into expected size:"
                             << (result == Z_STREAM_END || result == Z_BUF_ERROR ? QString::number(size)
                                                                                 : QStringLiteral("malformed"));
        return {};
    }
    unpacked.truncate(areaBytes);
    return unpacked;
}

// Colours, costs and origin decide together whether there is a tile; if one of them is unusable,
// the area is still returned with its markers. Base64 text that is missing or not a string ends as
// empty data and so as no tile.
std::optional<TMinimapImporter::TImportedArea> TMinimapImporter::readBrowserMinimapLine(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value("x").isDouble() || !object.value("y").isDouble() || !object.value("z").isDouble()
        || !object.contains("colordata") || !object.contains("waypoints") || !object.value("mapmarkers").isArray())
        return std::nullopt;
    TImportedArea area;
    const TMinimapTileID origin(object.value("x").toInt(), object.value("y").toInt(), object.value("z").toInt());
    const QByteArray colours
        = inflateMinimapData(QByteArray::fromBase64(object.value("colordata").toString().toLatin1()));
    const QByteArray costs
        = inflateMinimapData(QByteArray::fromBase64(object.value("waypoints").toString().toLatin1()));
    // A tile elsewhere than at a tile's origin would be written under a name no one reads.
    if (!colours.isEmpty() && !costs.isEmpty() && isTileOrigin(origin)) {
        // y-major: byte dy * 256 + dx.
        area.tile = tileFrom(origin, colours, costs, 1, TMinimapTile::size);
    }
    for (const QJsonValue& value : object.value("mapmarkers").toArray()) {
        const QJsonObject marker = value.toObject();
        if (!marker.value("x").isDouble() || !marker.value("y").isDouble() || !marker.value("z").isDouble()
            || !marker.value("type").isDouble() || !marker.contains("description"))
            continue;
        // A number that is not whole takes the default -1, which isMapField refuses: x 12.5 drops
        // the marker instead of moving it to column 0.
        const int x = marker.value("x").toInt(-1);
        const int y = marker.value("y").toInt(-1);
        const int z = marker.value("z").toInt(-1);
        if (!isMapField(x, y, z))
            continue;
        area.markers.push_back(
            { worldmap::TWorldMapCoordinate(x, y, z), static_cast<uint8_t>(marker.value("type").toInt() & 0xFF),
                marker.value("description").toString(), importedMarkerTime() });
    }
    return area;
}

// Runs the work on the single worker thread and reports back through the event loop. The running
// flag and the counts have no lock, so imports must be requested on the thread this object lives
// in, where apply() and finish() also run.
bool TMinimapImporter::start(std::function<void()> work)
{
    if (m_running)
        return false;
    m_running = true;
    m_tiles = 0;
    m_markers = 0;
    QtConcurrent::run(&m_worker, [this, work = std::move(work)] {
        // The reading is background work of this importer's own thread: it gives way at once to the interface's
        // thread, which would otherwise wait for a core while it and the disk thread hold both.
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        work();
        // Every area applied and every tile on disk before the import counts as finished.
        m_freeSlots.acquire(queuedAreas);
        // Having held both slots proves that no posted area is still waiting; they go back for the
        // next import.
        m_freeSlots.release(queuedAreas);
        if (!m_stopping)
            m_diskIO->waitForDone();
        // Posted after the areas to the same thread, so it runs after them. If this object is
        // destroyed first, Qt discards the call.
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
    return true;
}

bool TMinimapImporter::importStandaloneAutomapDirectory(const QString& directoryPath)
{
    if (directoryPath.isEmpty())
        return false;
    return start([this, directoryPath] {
        // Sorted by name, so the areas are applied in the same order on every run.
        const QFileInfoList files = QDir(directoryPath).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        int tiles = 0;
        for (const QFileInfo& file : files) {
            if (m_stopping)
                return;
            auto area = readStandaloneAutomapFile(file);
            if (!area)
                continue;
            const bool hasTile = area->tile.has_value();
            deliver(std::move(*area));
            // Waits after tiles 50, 100 and so on; areas without a tile do not count, as they give
            // the disk nothing to write.
            if (hasTile && ++tiles % tilesBetweenDiskWaits == 0)
                m_diskIO->waitForDone();
        }
    });
}

bool TMinimapImporter::importBrowserMinimapFile(const QString& filePath)
{
    if (filePath.isEmpty())
        return false;
    return start([this, filePath] {
        QFile input(filePath);
        if (!input.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("Failed to open %1, skipping file.").arg(filePath);
            return;
        }
        qInfo().noquote() << "Importing minimap from" << filePath;
        int tiles = 0;
        // Reads one line at a time, so the whole file is never held in memory; a line that does
        // not fit is skipped and the next one tried.
        while (!input.atEnd() && !m_stopping) {
            auto area = readBrowserMinimapLine(input.readLine());
            if (!area)
                continue;
            const bool hasTile = area->tile.has_value();
            deliver(std::move(*area));
            if (hasTile && ++tiles % tilesBetweenDiskWaits == 0)
                m_diskIO->waitForDone();
        }
    });
}

void TMinimapImporter::deliver(TImportedArea area)
{
    // Blocks while two areas are posted but not applied; the third goes out once apply() has
    // finished with the first.
    m_freeSlots.acquire();
    // Asked again after the wait, because the slot may have come from the destructor.
    if (m_stopping) {
        m_freeSlots.release();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, area = std::move(area)] {
            apply(area);
            m_freeSlots.release();
        },
        Qt::QueuedConnection);
}

void TMinimapImporter::apply(const TImportedArea& area)
{
    if (area.tile) {
        const auto tile = std::make_shared<TMinimapTile>(*area.tile);
        // What this client explored itself stays; the older client's map fills the rest.
        m_diskIO->addTileUnderFileSystemIfPossible(tile);
        // Only a tile the storage already holds is updated in memory; for others the disk alone
        // gets the data.
        if (m_tileStorage->getTiles().count(tile->origin()) != 0)
            m_tileStorage->loadingMinimapTileSucceeded(*tile);
        ++m_tiles;
    }
    for (const TMinimapMarker& marker : area.markers) {
        // Counts markers handed over, so two records for the same field count as two.
        m_markerStorage->setMarker(marker);
        ++m_markers;
    }
}

void TMinimapImporter::finish()
{
    // Cleared before the signal, so that a slot called directly may start the next import; the
    // counts are passed by value and survive the reset in start().
    m_running = false;
    emit finished(m_tiles, m_markers);
}

} // namespace quarn::minimap
