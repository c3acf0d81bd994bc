#pragma once
// Watches the application's input while an object is dragged and turns it into drag events for
// the drop areas of the game window: enter, move and leave as the pointer passes over them, and a
// drop where the left button is released.

#include <QObject>
#include <QPointer>

class QMimeData;
class QQuickItem;

namespace quarn::gamewindow {

class TDragAndDropControllerEventFilter : public QObject {
    Q_OBJECT
public:
    // The move format every drop area for dragged objects lists in its keys.
    static const QString moveObjectFormat;

    TDragAndDropControllerEventFilter(QQuickItem* gameWindowItem, QObject* parent);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

private slots:
    void onLastFoundDropAreaDestroyed();

private:
    // Sends enter or move to the area under `windowPoint` and leave to the one before; returns the area.
    QObject* trackDropArea(const QPointF& windowPoint, Qt::KeyboardModifiers modifiers);
    void leaveLastDropArea();
    void forgetLastDropArea();
    void finish();

    QPointer<QQuickItem> m_gameWindowItem;
    QMimeData* m_mimeData;
    QObject* m_lastDropArea = nullptr;
};

} // namespace quarn::gamewindow
