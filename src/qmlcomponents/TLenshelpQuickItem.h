#pragma once
// The QML item "Lenshelp": a help spot over an interface element. While lens help is on it is
// visible and hoverable, and hovering it shows its caption and content in the lens-help panel.

#include <QQuickItem>
#include <QRectF>
#include <QString>

namespace quarn::qmlcomponents {

class TLenshelpQuickItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ getContent WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ getTriggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)
public:
    explicit TLenshelpQuickItem(QQuickItem* parent = nullptr);
    ~TLenshelpQuickItem() override;

    QString getCaption() const;
    void setCaption(const QString& caption);
    QString getContent() const;
    void setContent(const QString& content);
    // In the item's coordinates; without width or height the item's own bounds count.
    QRectF getTriggerRect() const;
    void setTriggerRect(const QRectF& triggerRect);

signals:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    QString m_caption;
    QString m_content;
    QRectF m_triggerRect;
};

} // namespace quarn::qmlcomponents
