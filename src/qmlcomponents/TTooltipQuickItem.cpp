/*
 * Feeds a text, a maximum width and a rich-text flag into the tooltip instance that the base class
 * creates and places. A setter stores its value and writes it through at once when an instance
 * exists; onBeforeTooltipShow() fills all three into an instance about to be shown. The base stays
 * suppressed as long as the text is empty. Nothing can show before componentComplete(), which
 * supplies the delegate built from the template.
 */
#include "qmlcomponents/TTooltipQuickItem.h"

#include <QQmlEngine>

#include <stdexcept>

namespace quarn::qmlcomponents {

namespace {
const char* const textProperty = "text";
const char* const maxWidthProperty = "tooltipMaxWidth";
const char* const richTextProperty = "useRichText";
const QString tooltipTemplateObjectName = QStringLiteral("quarnTooltipTemplate");

// One template component per engine, a child of the engine so that it outlives every Tooltip of it.
QQmlComponent* tooltipTemplateOf(QQmlEngine* engine)
{
    // The object name is the lookup key: a second Tooltip of the same engine finds the component
    // made for the first instead of loading the template again.
    auto* component = engine->findChild<QQmlComponent*>(tooltipTemplateObjectName, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, TTooltipQuickItem::templateUrl, QQmlComponent::PreferSynchronous, engine);
        component->setObjectName(tooltipTemplateObjectName);
    }
    return component;
}
} // namespace

const QUrl TTooltipQuickItem::templateUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml"));

TTooltipQuickItem::TTooltipQuickItem(QQuickItem* parent)
    : TTooltipAreaQuickItem(parent)
{
    // The text starts empty and setText() returns early for an equal text, so setting "" first
    // would not suppress the item; it has to start that way.
    setSuppressed(true);
}

QString TTooltipQuickItem::getText() const
{
    return m_text;
}

void TTooltipQuickItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (QQuickItem* instance = getTooltipInstance())
        instance->setProperty(textProperty, m_text);
    // Follows the new text, so going from "" to "a" allows showing and going back to "" blocks it.
    setSuppressed(m_text.isEmpty());
    emit textChanged();
}

int TTooltipQuickItem::getMaxWidth() const
{
    return m_maxWidth;
}

void TTooltipQuickItem::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    if (QQuickItem* instance = getTooltipInstance())
        instance->setProperty(maxWidthProperty, m_maxWidth);
    emit maxWidthChanged();
}

bool TTooltipQuickItem::getUseRichText() const
{
    return m_useRichText;
}

void TTooltipQuickItem::setUseRichText(bool useRichText)
{
    if (useRichText == m_useRichText)
        return;
    m_useRichText = useRichText;
    if (QQuickItem* instance = getTooltipInstance())
        instance->setProperty(richTextProperty, m_useRichText);
    emit useRichTextChanged();
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    QQmlEngine* engine = qmlEngine(this);
    // Made outside QML there is no engine to load the template with: such an item shows nothing.
    if (!engine)
        return;
    QQmlComponent* tooltipTemplate = tooltipTemplateOf(engine);
    if (tooltipTemplate->isError())
        throw std::runtime_error(tooltipTemplate->errorString().toStdString());
    setDelegate(tooltipTemplate);
    connect(this, &TTooltipAreaQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::onBeforeTooltipShow);
}

void TTooltipQuickItem::onBeforeTooltipShow()
{
    QQuickItem* instance = getTooltipInstance();
    if (!instance)
        return;
    instance->setProperty(textProperty, m_text);
    instance->setProperty(maxWidthProperty, m_maxWidth);
    instance->setProperty(richTextProperty, m_useRichText);
}

} // namespace quarn::qmlcomponents
