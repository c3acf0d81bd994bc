#pragma once
// The head-up display of one creature: makes its QML item once, feeds it the frame's record
// and keeps it over the creature, moving it only when its whole-pixel place changes.

#include "renderer/TCreatureHUDInfo.h"

#include <QObject>
#include <QRectF>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace quarn::worldmap {

class TCreatureHUDQmlRenderInfo;

class TCreatureHUDController : public QObject {
    Q_OBJECT

public:
    TCreatureHUDController(std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlayItem);
    // Hides the item and deletes it later.
    ~TCreatureHUDController() override;

    void setInfo(const renderer::TCreatureHUDInfo& info, const QRectF& rectangle);
    void refreshItem();
    QQuickItem* getItem() const { return m_item; }
    TCreatureHUDQmlRenderInfo& getRenderInfo() const { return *m_renderInfo; }
    const renderer::TCreatureHUDInfo& getInfo() const { return m_info; }
    // Where the shown name asks to be on the overlay: centred over the creature above its bars, but inside the map,
    // so that a creature at the map's edge still shows its whole name. Empty while no name shows.
    QRectF getAskedNameArea() const;
    // Where the health and mana bars are drawn on the overlay; empty while none shows.
    QRectF getBarsArea() const;
    // Puts the name's top-left at `place` on the overlay, where the overlay's layout placed it.
    void placeNameAt(const QPointF& place);

private:
    std::unique_ptr<QQmlIncubator> m_incubator;
    QQuickItem* m_overlayItem;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_renderInfo;
    renderer::TCreatureHUDInfo m_info;
    QRectF m_rectangle;
    QQuickItem* m_item = nullptr;
    // Parts of the item, which owns them.
    QQuickItem* m_name = nullptr;
    QQuickItem* m_bars = nullptr;
    qreal m_anchorX = 0;
    qreal m_upperMargins = 0;
    bool m_lastPlayerFlag = false;
};

} // namespace quarn::worldmap
