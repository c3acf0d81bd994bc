#pragma once
// Watches the application's events while a target selection runs: keeps mouse presses from the
// interface, lets the releases of buttons held before the selection through, picks the target item
// under the next left release and ends the selection on Esc or any button release.

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace quarn::gamewindow {

class TTargetSelectionEventFilter : public QObject {
    Q_OBJECT
public:
    // `gameWindowItem` is where targets are searched.
    TTargetSelectionEventFilter(QQuickItem* gameWindowItem, QObject* parent);

    // The buttons held when the selection started; their releases go to the interface.
    void setPendingButtons(Qt::MouseButtons buttons) { m_pendingButtons = buttons; }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void targetSelectionFinished();

private:
    void selectTargetAt(const QPointF& scenePosition);

    QPointer<QQuickItem> m_gameWindowItem;
    Qt::MouseButtons m_pendingButtons;
};

} // namespace quarn::gamewindow
