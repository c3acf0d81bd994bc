#pragma once
// Places the marker that the server's cyclopedia map data carries on the player's minimap; one per game session.

#include "protobuf/server_cyclopedia_map.pb.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::minimap {

class TMinimapMarkerStorage;

class TMinimapProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The clock gives the marker's time: the session's, so that a replay dates it in its own time.
    TMinimapProtocolMessageHandler(
        std::shared_ptr<TMinimapMarkerStorage> markerStorage, std::shared_ptr<::shared::IClockService> clockService);
    ~TMinimapProtocolMessageHandler() override;

public slots:
    void handleCyclopediaMapDataMessage(
        quarn::protobuf::protocol::GameserverMessageCyclopediaMapData CyclopediaMapDataMessage);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_markerStorage;
    std::shared_ptr<::shared::IClockService> m_clockService;
};

} // namespace quarn::minimap
