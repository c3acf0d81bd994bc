/*
 * Turns the static marker of a cyclopedia map message into a minimap marker dated now and puts it
 * into the storage, where it takes the place of a marker on the same field.
 */
#include "minimap/TMinimapProtocolMessageHandler.h"

#include "minimap/TMinimapMarkerStorage.h"
#include "shared/IClockService.h"

namespace quarn::minimap {

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(
    std::shared_ptr<TMinimapMarkerStorage> markerStorage, std::shared_ptr<::shared::IClockService> clockService)
    : m_markerStorage(std::move(markerStorage))
    , m_clockService(std::move(clockService))
{
}

TMinimapProtocolMessageHandler::~TMinimapProtocolMessageHandler() = default;

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    protobuf::protocol::GameserverMessageCyclopediaMapData CyclopediaMapDataMessage)
{
    if (!CyclopediaMapDataMessage.has_static_marker() || !m_markerStorage)
        return;
    const auto& record = CyclopediaMapDataMessage.static_marker();
    TMinimapMarker marker;
    marker.coordinate = worldmap::TWorldMapCoordinate(static_cast<int32_t>(record.position().x()),
        static_cast<int32_t>(record.position().y()), static_cast<int32_t>(record.position().z()));
    // The message's icon number is cut to its low byte, as when the marker file is read: 300
    // becomes 44.
    marker.icon = static_cast<uint8_t>(record.icon() & 0xFFu);
    marker.description = QString::fromStdString(record.description());
    // Without a session clock the system's time in UTC dates the marker.
    marker.lastModified = m_clockService ? m_clockService->currentDateTime() : QDateTime::currentDateTimeUtc();
    m_markerStorage->setMarker(marker);
}

} // namespace quarn::minimap
