#pragma once
// One shown minimap marker: waits for its QML item to be created, hands it the render info and keeps it centred on
// the marker's point in the overlay.

#include <QPointer>

#include <memory>

class QQuickItem;

namespace quarn::qmlcomponents {
class TQmlIncubatorWithCallbackOnReady;
}

namespace quarn::minimap {

class TMinimapMarkerQmlRenderInfo;

class TMinimapMarkerController : public QObject {
    Q_OBJECT

public:
    // Half the marker item's side: the item is placed so that its middle lies on the point.
    static constexpr int itemHalfSide = 6;

    TMinimapMarkerController(
        std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> incubator, QQuickItem* parentItem);
    // Hides the item and deletes it later; a creation still running is cleared.
    ~TMinimapMarkerController() override;

    TMinimapMarkerQmlRenderInfo& renderInfo() const { return *m_renderInfo; }
    void setPosition(int x, int y);
    // Null until the QML engine has created it.
    QQuickItem* item() const { return m_item; }

private:
    void onIncubatorReady();
    void placeItem();

    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> m_incubator;
    QPointer<QQuickItem> m_parentItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_renderInfo;
    int m_x = 0;
    int m_y = 0;
    QPointer<QQuickItem> m_item;
};

} // namespace quarn::minimap
