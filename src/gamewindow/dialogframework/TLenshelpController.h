#pragma once
// Holds what the lens-help popup shows (caption, content, whether it is visible) and places the
// popup next to the explained element without leaving the window.

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace quarn::gamewindow {

class TLenshelpController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ isLenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ getCaption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ getContent NOTIFY contentChanged)
public:
    // The popup must stay inside the parent item's area.
    TLenshelpController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TLenshelpController() override;

    // Where a popup of `popupSize` goes next to `target` inside `area` (all in scene coordinates):
    // right of the target if there is room, else left, above or below, else at the area's corner.
    static QPointF placeLenshelpPopup(const QSizeF& popupSize, const QRectF& area, const QRectF& target);

    bool isLenshelpVisible() const;
    QString getCaption() const;
    QString getContent() const;
    QRectF getTriggerRect() const;
    QQuickItem* getPopupItem() const;
    QQuickItem* getParentItem() const;
    QQmlEngine* getEngine() const;
    // The controller owns the popup from here on.
    void setPopupItem(QQuickItem* popupItem);

    // The target rectangle in scene coordinates.
    void show(const QString& caption, const QString& content, const QRectF& target);
    void hide();

signals:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    QQmlEngine* const m_engine;
    QQuickItem* m_popupItem = nullptr;
    QQuickItem* const m_parentItem;
    bool m_visible = false;
    QString m_caption;
    QString m_content;
    QRectF m_triggerRect;
};

} // namespace quarn::gamewindow
