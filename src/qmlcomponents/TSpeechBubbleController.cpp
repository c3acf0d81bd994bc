/*
 * Holds the state of one map text and emits a change signal only when a value really differs, so
 * repeating the same values each frame costs QML nothing. The text source fills it through
 * setBubbleText and positionBubble, which yields only a desired position; the overlay's layout
 * then decides the final one through setPosition and setVisible. The QML item arrives later,
 * through repeated calls of tryCreateItem.
 */
#include "qmlcomponents/TSpeechBubbleController.h"

#include "qmlcomponents/OverlayIncubation.h"
#include "worldmap/TWorldMapCamera.h"

#include <QQmlIncubator>
#include <QQuickItem>

#include <cmath>

namespace quarn::worldmap {

TSpeechBubbleController::TSpeechBubbleController(
    std::unique_ptr<QQmlIncubator> incubator, QQuickItem* overlay, bool showBoundingRect)
    : m_incubator(std::move(incubator))
    , m_overlay(overlay)
    , m_showBoundingRect(showBoundingRect)
{
}

TSpeechBubbleController::~TSpeechBubbleController()
{
    // Both are passed because m_item stays null until tryCreateItem has taken the item.
    qmlcomponents::releaseOverlayItem(m_incubator, m_item);
}

void TSpeechBubbleController::setCalculatedSize(const QSize& size)
{
    // With a maximum of 288, a reported 400x20 becomes 288x20. The maximum starts at 0, which
    // would cut every positive width to 0, so setMaximumWidth has to come before the item reports
    // its size.
    const QSize bounded(std::min(size.width(), m_maximumWidth), size.height());
    if (bounded == m_calculatedSize)
        return;
    m_calculatedSize = bounded;
    emit sizeChanged();
}

void TSpeechBubbleController::setFormat(const QColor& textColor, const QColor& styleColor, bool isHtmlText)
{
    if (textColor == m_textColor && styleColor == m_styleColor && isHtmlText == m_isHtmlText)
        return;
    m_textColor = textColor;
    m_styleColor = styleColor;
    m_isHtmlText = isHtmlText;
    emit formatChanged();
}

void TSpeechBubbleController::setMaximumWidth(int maximumWidth)
{
    if (maximumWidth == m_maximumWidth)
        return;
    m_maximumWidth = maximumWidth;
    emit maximumWidthChanged();
}

void TSpeechBubbleController::setVisible(bool visible)
{
    if (visible == m_isVisible)
        return;
    m_isVisible = visible;
    emit visibleChanged();
}

void TSpeechBubbleController::setPosition(const QPoint& position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
}

void TSpeechBubbleController::tryCreateItem()
{
    if (m_item)
        return;
    m_item = qmlcomponents::takeIncubatedItem(m_incubator);
    if (!m_item)
        return;
    // Set before the item joins the overlay, so it already has its controller when it enters the
    // scene.
    m_item->setProperty("controller", QVariant::fromValue<QObject*>(this));
    m_item->setParentItem(m_overlay);
}

void TSpeechBubbleController::setBubbleText(bool show, const QString& text, const QColor& colour, bool isHtml)
{
    if (!show) {
        // The old text and its source are kept, so showing the same text again needs no new
        // conversion.
        m_stale = true;
        return;
    }
    if (colour != m_textColor) {
        m_textColor = colour;
        emit formatChanged();
    }
    // The shown text is made again only when its source changed: most frames repeat it.
    if (m_sourceText.isNull() || text != m_sourceText || isHtml != m_sourceIsHtml) {
        m_sourceText = text;
        m_sourceIsHtml = isHtml;
        // Escaping comes before the line breaks, or the inserted tags would be escaped too: a
        // plain "a<b", newline, "c" becomes "a&lt;b<br>", newline, "c".
        QString shown = isHtml ? text : text.toHtmlEscaped();
        shown.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
        if (shown != m_text) {
            m_text = shown;
            emit textChanged();
        }
    }
    m_stale = false;
}

void TSpeechBubbleController::positionBubble(
    const worldmap::TWorldMapCamera& camera, const worldmap::TWorldMapSubfieldCoordinate& anchor)
{
    // Each floor shifts the point by 32 pixels on both axes: (100, 200) on floor 7 goes into the
    // view matrix as (324, 424).
    const QPoint point = camera.getViewMatrix().map(QPoint(anchor.x + 32 * anchor.z, anchor.y + 32 * anchor.z));
    const double width = m_calculatedSize.width();
    const double height = m_calculatedSize.height();
    // For a 101x20 text at point (300, 200) this gives (249, 180). The result is only a wish until
    // the layout has run.
    m_desiredPosition
        = QPoint(static_cast<int>(std::floor(point.x() - width / 2)), static_cast<int>(std::floor(point.y() - height)));
}

} // namespace quarn::worldmap
