#pragma once
// What the QML item of one shown minimap marker reads: its tooltip, its icon's image source and when it was last set.

#include "minimap/TMinimapMarker.h"

#include <QObject>

namespace quarn::minimap {

class TMinimapMarkerQmlRenderInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    TMinimapMarkerQmlRenderInfo();
    ~TMinimapMarkerQmlRenderInfo() override;

    // Takes the marker's values and announces each property that changed.
    void setMarker(const TMinimapMarker& marker);
    TMinimapMarker getMarker() const { return m_marker; }

    QString tooltiptext() const { return m_marker.description; }
    QString symbol() const;
    QDateTime lastModifiedTimestamp() const { return m_marker.lastModified; }

    static QString symbolOfIcon(uint8_t icon);

signals:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    TMinimapMarker m_marker;
};

} // namespace quarn::minimap
