/*
 * Keeps one marker per field in an ordered map and turns that map into the marker file's content
 * and back. A change sets the dirty flag and asks for a delayed callback, which writes the whole
 * map if the flag still stands, so several changes before it cost one save. Content read from the
 * file replaces the map and leaves the flag alone.
 */
#include "minimap/TMinimapMarkerStorage.h"

#include "worldmap/ProtocolCoordinates.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage()
{
    // A queued connection looks the argument's type up by name, so the name has to match the
    // spelling in the signal.
    qRegisterMetaType<std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent>");
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

TMinimapMarkerStorage::TMarkerPtr TMinimapMarkerStorage::getMarker(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto it = m_markers.find(coordinate);
    return it == m_markers.end() ? nullptr : it->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& marker)
{
    // A new object takes the old one's place, so lists handed out earlier keep the marker as it
    // was.
    m_markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    changed();
}

void TMinimapMarkerStorage::removeMarker(const worldmap::TWorldMapCoordinate& coordinate)
{
    m_markers.erase(coordinate);
    changed();
}

void TMinimapMarkerStorage::changed()
{
    // Set before the signals go out: a directly connected onDelayedCallback would otherwise find
    // nothing to save.
    m_dirty = true;
    emit requestDelayedCallback();
    emit markersChanged();
}

TMinimapMarkerStorage::TMarkerList TMinimapMarkerStorage::getMarkersMatching(const TCoordinateFilter& filter) const
{
    TMarkerList result;
    for (const auto& [coordinate, marker] : m_markers) {
        if (filter(coordinate))
            result.push_back(marker);
    }
    return result;
}

TMinimapMarkerStorage::TMarkerList TMinimapMarkerStorage::getAllMarkers() const
{
    return getMarkersMatching([](const worldmap::TWorldMapCoordinate&) { return true; });
}

void TMinimapMarkerStorage::saveMarkers()
{
    auto content = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
    for (const auto& [coordinate, marker] : m_markers) {
        auto* record = content->add_markers();
        record->mutable_coordinate()->set_x(static_cast<uint32_t>(coordinate.x));
        record->mutable_coordinate()->set_y(static_cast<uint32_t>(coordinate.y));
        record->mutable_coordinate()->set_z(static_cast<uint32_t>(coordinate.z));
        record->set_icon(marker->icon);
        record->set_description(marker->description.toStdString());
        record->set_last_modified_timestamp(static_cast<uint64_t>(marker->lastModified.toMSecsSinceEpoch()));
    }
    // Cleared before the content goes out, so a change made by a receiver of the signal sets it
    // again and is not lost.
    m_dirty = false;
    emit startSavingMinimapMarkerFileContentToDisk(content);
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    if (m_dirty)
        saveMarkers();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(protobuf::minimap::MinimapMarkerFileContent FileContent)
{
    m_markers.clear();
    for (const auto& record : FileContent.markers()) {
        TMinimapMarker marker;
        try {
            marker.coordinate = worldmap::coordinateOf(record.coordinate());
        } catch (const std::runtime_error& error) {
            // Every map computation adds to a marker's coordinate: one far off the map would overflow them.
            qWarning().noquote() << "A minimap marker of the marker file is left out:" << error.what();
            continue;
        }
        // Only the low byte counts: an icon of 257 becomes 1.
        marker.icon = static_cast<uint8_t>(record.icon() & 0xFFu);
        marker.description = QString::fromStdString(record.description());
        marker.lastModified
            = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(record.last_modified_timestamp()), Qt::UTC);
        // If two records name the same field, the later one wins.
        m_markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    }
    emit markersChanged();
}

} // namespace quarn::minimap
