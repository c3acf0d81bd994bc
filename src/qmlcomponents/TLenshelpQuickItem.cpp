#include "qmlcomponents/TLenshelpQuickItem.h"

#include "qmlcomponents/TLenshelpRegistry.h"

namespace quarn::qmlcomponents {

namespace {
constexpr qreal spotZ = 10000;
}

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    // A spot is declared anywhere among what it explains, often before the rows and buttons it covers, which take
    // hover for their own tooltips: it lies above its siblings, so that it is what the pointer finds.
    setZ(spotZ);
    lenshelpRegistry().registerItem(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    lenshelpRegistry().unregisterItem(this);
}

QString TLenshelpQuickItem::getCaption() const
{
    return m_caption;
}

void TLenshelpQuickItem::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged();
}

QString TLenshelpQuickItem::getContent() const
{
    return m_content;
}

void TLenshelpQuickItem::setContent(const QString& content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

QRectF TLenshelpQuickItem::getTriggerRect() const
{
    return m_triggerRect;
}

void TLenshelpQuickItem::setTriggerRect(const QRectF& triggerRect)
{
    if (triggerRect == m_triggerRect)
        return;
    m_triggerRect = triggerRect;
    emit triggerRectChanged();
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent* event)
{
    QQuickItem::hoverEnterEvent(event);
    const TLenshelpRegistry& registry = lenshelpRegistry();
    if (!registry.hasHelpPanel())
        return;
    const QRectF trigger
        = m_triggerRect.width() > 0 && m_triggerRect.height() > 0 ? m_triggerRect : boundingRect();
    registry.showHelp(m_caption, m_content, mapRectToScene(trigger));
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent* event)
{
    QQuickItem::hoverLeaveEvent(event);
    lenshelpRegistry().hideHelp();
}

} // namespace quarn::qmlcomponents
