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

    void setInfo(const creatures::TCreatureHUDInfo& info, const QRectF& rectangle);
    void refreshItem();
    QQuickItem* getItem() const { return m_item; }
    TCreatureHUDQmlRenderInfo& getRenderInfo() const { return *m_renderInfo; }
    const creatures::TCreatureHUDInfo& getInfo() const { return m_info; }
    // Where the shown name lies on the overlay; empty while no name shows.
    QRectF getNameArea() const;
    // Moves the name up or down so that its top lies at `top` on the overlay, until the next refresh centres it again.
    void moveNameTo(qreal top);

private:
    // Centres the name over the creature but keeps it inside the map, so that a creature at the map's edge still
    // shows its whole name.
    void placeName();

    std::unique_ptr<QQmlIncubator> m_incubator;
    QQuickItem* m_overlayItem;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_renderInfo;
    creatures::TCreatureHUDInfo m_info;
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
