#pragma once
// Application-wide filter that tells when a mouse button is pressed, released or double-clicked
// outside a watched item and the popups it opened; the event still reaches its target.

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace quarn::gamewindow {

class TClickedOutsideEventFilter : public QObject {
    Q_OBJECT
public:
    // Without an item (null) the filter stays silent.
    explicit TClickedOutsideEventFilter(QQuickItem* watchedItem, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void clickedOutside();

private:
    bool isOnWatchedItem(const QPointF& windowPoint) const;

    // Not owned; an item that is destroyed leaves the filter silent.
    QPointer<QQuickItem> m_watchedItem;
};

} // namespace quarn::gamewindow
