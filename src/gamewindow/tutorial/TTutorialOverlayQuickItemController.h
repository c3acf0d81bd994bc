#pragma once
// Owns one item the tutorial overlay lays over the interface; the item goes when its owner goes.

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace quarn::gamewindow {

class TTutorialOverlayQuickItemController : public QObject {
    Q_OBJECT
public:
    explicit TTutorialOverlayQuickItemController(QQuickItem* item);
    // Takes the item off the interface and deletes it on a later turn of the event loop.
    ~TTutorialOverlayQuickItemController() override;

    QQuickItem* getItem() const { return m_item; }

private:
    QPointer<QQuickItem> m_item;
};

} // namespace quarn::gamewindow
