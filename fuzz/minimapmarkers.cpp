// The minimap marker file ("minimapmarkers.bin"), read at every start and from imported backups: the markers it
// holds go into the marker storage and, as the cyclopedia map indexes them, into its marker index, which is then
// asked for the markers around each of them; a save of what was read must read back to the same markers.

#include "FuzzSupport.h"

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "protobuf/minimapmarkers.pb.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    quarn::protobuf::minimap::MinimapMarkerFileContent content;
    if (!content.ParseFromArray(data, static_cast<int>(size)))
        return 0;
    auto markers = std::make_shared<quarn::minimap::TMinimapMarkerStorage>();
    quarn::cyclopedia::TCyclopediaMapStaticDataStorage map(markers);
    markers->setMarkersFromMinimapMarkerFile(content);
    for (const auto& marker : markers->getAllMarkers()) {
        const quarn::worldmap::TWorldMapCoordinate& field = marker->coordinate;
        const quarn::worldmap::TWorldMapCuboid around(
            { field.x - 5, field.y - 5, field.z }, quarn::worldmap::TWorldMapExtent(11, 11, 1));
        if (map.getMarkersInVolume(around).empty())
            std::abort();
    }

    std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent> written;
    QObject::connect(markers.get(), &quarn::minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
        [&written](const std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent>& content) {
            written = content;
        });
    markers->saveMarkers();
    if (!written)
        std::abort();
    quarn::minimap::TMinimapMarkerStorage again;
    again.setMarkersFromMinimapMarkerFile(*written);
    if (again.getAllMarkers().size() != markers->getAllMarkers().size())
        std::abort();
    return 0;
}
