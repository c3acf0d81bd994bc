#pragma once
// One text over the map as its QML item reads it: text, colours, visibility, the place the
// layout gave it and the size the item reports back.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

class QQmlIncubator;
class QQuickItem;

namespace quarn::worldmap {
class TWorldMapCamera;
class TWorldMapSubfieldCoordinate;
} // namespace quarn::worldmap

namespace quarn::worldmap {

class TSpeechBubbleController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ getTextColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ getStyleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ isHtmlText NOTIFY formatChanged)
    Q_PROPERTY(bool showBoundingRect READ getShowBoundingRect CONSTANT)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(int maximumWidth READ getMaximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QPoint position READ getPosition NOTIFY positionChanged)
    Q_PROPERTY(QSize calculatedSize READ getCalculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)

public:
    TSpeechBubbleController(std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlay, bool showBoundingRect);
    // Hides the item and deletes it later.
    ~TSpeechBubbleController() override;

    QString getText() const { return m_text; }
    QColor getTextColor() const { return m_textColor; }
    QColor getStyleColor() const { return m_styleColor; }
    bool isHtmlText() const { return m_isHtmlText; }
    bool getShowBoundingRect() const { return m_showBoundingRect; }
    bool isVisible() const { return m_isVisible; }
    int getMaximumWidth() const { return m_maximumWidth; }
    QPoint getPosition() const { return m_position; }
    QSize getCalculatedSize() const { return m_calculatedSize; }
    // The width is cut to the maximum width.
    void setCalculatedSize(const QSize& size);
    QPoint getDesiredPosition() const { return m_desiredPosition; }
    void setDesiredPosition(const QPoint& position) { m_desiredPosition = position; }
    bool isStale() const { return m_stale; }
    void setStale() { m_stale = true; }
    QQuickItem* getItem() const { return m_item; }

    void setFormat(const QColor& textColor, const QColor& styleColor, bool isHtmlText);
    void setMaximumWidth(int maximumWidth);
    void setVisible(bool visible);
    void setPosition(const QPoint& position);
    // Takes the finished item; a failed creation is logged once and never retried.
    void tryCreateItem();
    // A hidden text only turns stale; plain texts are escaped, line breaks become HTML breaks.
    void setBubbleText(bool show, const QString& text, const QColor& colour, bool isHtml);
    // Puts the bottom centre of the text on the anchor, a map pixel of floor z.
    void positionBubble(const worldmap::TWorldMapCamera& camera, const worldmap::TWorldMapSubfieldCoordinate& anchor);

signals:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    std::unique_ptr<QQmlIncubator> m_incubator;
    QQuickItem* m_overlay;
    QQuickItem* m_item = nullptr;
    bool m_isVisible = false;
    bool m_stale = false;
    QString m_text;
    // What `m_text` was made from.
    QString m_sourceText;
    bool m_sourceIsHtml = false;
    QColor m_textColor;
    QColor m_styleColor;
    bool m_isHtmlText = false;
    QPoint m_position { 0, 0 };
    QSize m_calculatedSize { -1, -1 };
    QPoint m_desiredPosition { 0, 0 };
    int32_t m_maximumWidth = 0;
    bool m_showBoundingRect;
};

} // namespace quarn::worldmap
