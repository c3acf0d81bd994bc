/*
 * Holds one marker for QML and signals only the properties whose values differ from the previous
 * marker's.
 */
#include "minimap/TMinimapMarkerQmlRenderInfo.h"

namespace quarn::minimap {

TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo()
{
    m_marker.lastModified = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

TMinimapMarkerQmlRenderInfo::~TMinimapMarkerQmlRenderInfo() = default;

void TMinimapMarkerQmlRenderInfo::setMarker(const TMinimapMarker& marker)
{
    // The new marker is in place before the first signal, so a binding that reads back at once
    // gets the new values.
    const TMinimapMarker previous = std::exchange(m_marker, marker);
    if (previous.description != marker.description)
        emit tooltiptextChanged();
    if (previous.icon != marker.icon)
        emit symbolChanged();
    if (previous.lastModified != marker.lastModified)
        emit lastModifiedTimestampChanged();
}

QString TMinimapMarkerQmlRenderInfo::symbol() const
{
    return symbolOfIcon(m_marker.icon);
}

QString TMinimapMarkerQmlRenderInfo::symbolOfIcon(uint8_t icon)
{
    // The icon is formatted as a number, so 5 ends the path with "minimap-markers/5".
    return QStringLiteral("image://%1/%2").arg(QStringLiteral("minimap-markers")).arg(icon);
}

} // namespace quarn::minimap
