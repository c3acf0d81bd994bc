#pragma once
// Drives one caption of a map area over the minimap: the area's name in its colour, with raid
// and respawn icons. The caption's item is created asynchronously and placed once it is ready;
// a click on the name hands the area's data on.

#include "cyclopedia/data/TAreaData.h"

#include <QObject>
#include <QRect>

#include <memory>

class QQuickItem;

namespace quarn::qmlcomponents {

class TQmlIncubatorWithCallbackOnReady;

class TAreaCaptionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY propertyChanged)
    Q_PROPERTY(int numberOfImminentRaids READ getNumberOfImminentRaids NOTIFY propertyChanged)
    Q_PROPERTY(QString captionColor READ getCaptionColor NOTIFY propertyChanged)
    Q_PROPERTY(bool isImprovedRespawnActive READ isImprovedRespawnActive NOTIFY propertyChanged)
public:
    // The parent item is the map item that shows the caption; it also becomes this object's parent.
    TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem);
    ~TAreaCaptionController() override;

    // How visible a caption is at the map's scale: fully from 1/16 on, not at all up to 1/32,
    // linearly between; kind 1 fades the other way.
    static float calculateOpacity(float scale, const cyclopedia::TAreaData& areaData);

    // Geometry in the parent item's coordinates; the item follows at once when it exists.
    void update(const QRect& geometry, float opacity, const cyclopedia::TAreaData& areaData);

    QString getCaption() const;
    int getNumberOfImminentRaids() const;
    // "#rrggbb".
    QString getCaptionColor() const;
    bool isImprovedRespawnActive() const;

    Q_INVOKABLE void onHovered();
    Q_INVOKABLE void onClicked();

signals:
    void propertyChanged();
    void clicked(quarn::cyclopedia::TAreaData AreaData);

private:
    void updateItem();

    const std::shared_ptr<TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QQuickItem* m_pParentItem;
    QRect m_geometry;
    QQuickItem* m_pCaptionItem = nullptr;
    float m_opacity = 0;
    cyclopedia::TAreaData m_areaData;
};

} // namespace quarn::qmlcomponents
