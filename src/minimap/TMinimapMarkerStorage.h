#pragma once
// The minimap markers of the installation, for the whole client run: set by the player and by the server, shown on
// the minimap and the cyclopedia map, and written whole to the marker file after every burst of changes.

#include "minimap/TMinimapMarker.h"
#include "protobuf/minimapmarkers.pb.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent>)

namespace quarn::minimap {

class TMinimapMarkerStorage : public QObject {
    Q_OBJECT

public:
    using TMarkerPtr = std::shared_ptr<TMinimapMarker>;
    using TMarkerList = std::vector<TMarkerPtr>;
    // Answers whether a marker on a field is wanted.
    using TCoordinateFilter = std::function<bool(const worldmap::TWorldMapCoordinate&)>;

    TMinimapMarkerStorage();
    ~TMinimapMarkerStorage() override;

    // Null when the field has no marker.
    virtual TMarkerPtr getMarker(const worldmap::TWorldMapCoordinate& coordinate) const;
    // Replaces any marker on the same field.
    virtual void setMarker(const TMinimapMarker& marker);
    // Even without a marker on the field the file is written again.
    virtual void removeMarker(const worldmap::TWorldMapCoordinate& coordinate);
    // In coordinate order (x, then y, then z).
    virtual TMarkerList getMarkersMatching(const TCoordinateFilter& filter) const;
    virtual TMarkerList getAllMarkers() const;
    virtual void saveMarkers();
    virtual bool isDirty() const { return m_dirty; }

public slots:
    virtual void onDelayedCallback();
    // Replaces every marker by the file's; neither the dirty flag nor the file changes.
    virtual void setMarkersFromMinimapMarkerFile(quarn::protobuf::minimap::MinimapMarkerFileContent FileContent);

signals:
    // Asks for `onDelayedCallback` on the next pass of the event loop.
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<quarn::protobuf::minimap::MinimapMarkerFileContent> pFileContent);

private:
    void changed();

    std::map<worldmap::TWorldMapCoordinate, TMarkerPtr> m_markers;
    bool m_dirty = false;
};

} // namespace quarn::minimap
