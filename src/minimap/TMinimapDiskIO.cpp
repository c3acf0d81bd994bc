/*
 * Does the blocking file work for minimap tiles and markers; the public operations are left to a
 * derived class, which decides on the thread and emits the signals. A std::runtime_error from the
 * file helper ends here as a log line, and a caller sees a failed load as null and a failed save
 * not at all. The two merging operations load the saved tile, combine it and save the result, so
 * no other write of that tile may come between these steps. They differ in which side keeps its
 * fields where both have explored.
 */
#include "minimap/TMinimapDiskIO.h"

#include "shared/TQuarnFileSystemHelper.h"

#include "shared/TFileSystemHelper.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include <stdexcept>

namespace quarn::minimap {

namespace {

shared::TQuarnFileSystemHelper::TTileCoordinate fileCoordinateOf(const TMinimapTileID& tileId)
{
    return { tileId.x, tileId.y, tileId.z };
}

QString describeTile(const TMinimapTileID& tileId)
{
    return QStringLiteral("%1,%2,%3").arg(tileId.x).arg(tileId.y).arg(tileId.z);
}

} // namespace

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper)
    : m_fileSystemHelper(std::move(fileSystemHelper))
{
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

std::shared_ptr<TMinimapTile> TMinimapDiskIO::loadTileFromFileSystem(const TMinimapTileID& tileId) const
{
    try {
        const auto file = fileCoordinateOf(tileId);
        const auto colorImage = m_fileSystemHelper->readMinimapColorImage(file);
        const auto waypointCostImage = m_fileSystemHelper->readMinimapWaypointCostImage(file);
        // Either image missing counts as no tile, and no warning is logged for it.
        if (!colorImage || !waypointCostImage)
            return nullptr;
        // Anything but two 256 by 256 indexed images would make the tile read and write outside its pixels.
        if (!TMinimapTile::isTileImage(*colorImage) || !TMinimapTile::isTileImage(*waypointCostImage)) {
            qWarning().noquote() << "Failed to load minimap tile at coordinate" << describeTile(tileId)
                                 << "due to: the images are not 256 by 256 palette images";
            return nullptr;
        }
        return std::make_shared<TMinimapTile>(tileId, *colorImage, *waypointCostImage);
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << "Failed to load minimap tile at coordinate" << describeTile(tileId)
                             << "due to:" << error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveTileToFileSystem(const TMinimapTile& tile) const
{
    // Both writes share one try block, so an error in the first skips the second. Nothing is
    // returned, so the log line is the one sign of a failure.
    try {
        const auto file = fileCoordinateOf(tile.origin());
        m_fileSystemHelper->writeMinimapColorImage(file, tile.getColorImage());
        m_fileSystemHelper->writeMinimapWaypointCostImage(file, tile.getWaypointCostImage());
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << "Failed to write minimap tile at coordinate" << describeTile(tile.origin())
                             << "to disk due to:" << error.what();
    }
}

void TMinimapDiskIO::mergeTileIntoFileSystem(const TMinimapTile& tile) const
{
    const std::shared_ptr<TMinimapTile> saved = loadTileFromFileSystem(tile.origin());
    // Null also stands for a saved pair that could not be used, and then the given tile replaces
    // it on disk.
    if (!saved) {
        saveTileToFileSystem(tile);
        return;
    }
    // Works on a copy because the given tile is read-only here. The copy is the receiver of the
    // merge, so its explored fields win and the saved tile fills the rest.
    TMinimapTile merged(tile);
    merged.merge(*saved);
    saveTileToFileSystem(merged);
}

void TMinimapDiskIO::addTileUnderFileSystem(const TMinimapTile& tile) const
{
    const std::shared_ptr<TMinimapTile> saved = loadTileFromFileSystem(tile.origin());
    if (!saved) {
        saveTileToFileSystem(tile);
        return;
    }
    // The direction is the reverse of mergeTileIntoFileSystem: the saved tile is the receiver, so
    // a field explored in both keeps its saved state. It was created by the load above, so it can
    // be changed in place without a copy.
    saved->merge(tile);
    saveTileToFileSystem(*saved);
}

QString TMinimapDiskIO::damagedMarkerFileName(const QString& timeStamp)
{
    return QStringLiteral("minimapmarkers.damaged-%1.bin").arg(timeStamp);
}

// Content comes back when the file could be parsed. Null has two causes: a damaged file, which is
// renamed or else protected from saving, and a read error, which is logged at debug level and
// leaves later saves allowed.
std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> TMinimapDiskIO::loadMinimapMarkerFileContentFromDisk()
{
    try {
        const QByteArray bytes = m_fileSystemHelper->readMinimapMarkers();
        auto content = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
        if (content->ParseFromArray(bytes.constData(), bytes.size()))
            return content;
        // Half a file's markers would be written back over the whole file at the next save.
        const QString path = m_fileSystemHelper->getMinimapMarkersPath();
        // UTC down to the millisecond keeps the names of files set aside at different times apart,
        // and the format has no colon, which Windows does not allow in file names.
        const QString timeStamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
        const QString asidePath = QFileInfo(path).dir().filePath(damagedMarkerFileName(timeStamp));
        if (m_fileSystemHelper->getFileSystemHelper()->renameFile(path, asidePath)) {
            qWarning().noquote()
                << "The minimap marker file is damaged; no markers were loaded and the file was kept as" << asidePath;
        } else {
            // Nothing in this class clears the flag again, so once a damaged file could not be
            // moved, this object writes no markers for the rest of its life.
            m_markerFileProtected = true;
            qWarning().noquote() << "The minimap marker file is damaged and could not be kept aside; no markers were"
                                    " loaded and none will be written";
        }
        return nullptr;
    } catch (const std::runtime_error& error) {
        qDebug().noquote() << "Did not load any minimap markers from disk due to:" << error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::saveMinimapMarkerFileContentToDisk(
    const protobuf::minimap::MinimapMarkerFileContent& content) const
{
    if (m_markerFileProtected)
        return;
    try {
        // The buffer gets exactly the serialized size and is left uninitialized because
        // serializing fills it. The content must not change between the two calls, or the size
        // would no longer fit. The partial variant does not check for missing required fields.
        QByteArray bytes(static_cast<int>(content.ByteSizeLong()), Qt::Uninitialized);
        content.SerializePartialToArray(bytes.data(), bytes.size());
        m_fileSystemHelper->writeMinimapMarkers(bytes);
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << "Failed to write minimap markers to disk due to:" << error.what();
    }
}

} // namespace quarn::minimap
