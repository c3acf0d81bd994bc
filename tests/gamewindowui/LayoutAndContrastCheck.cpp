#include "LayoutAndContrastCheck.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <qqml.h>

#include <cmath>
#include <memory>

namespace quarn::gamewindowuitest {
namespace {

double linearChannel(double value)
{
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green())
        + 0.0722 * linearChannel(colour.blue());
}

bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

QString typeName(const QQuickItem* item)
{
    QString name = QString::fromLatin1(item->metaObject()->className());
    const int suffix = name.indexOf(QLatin1String("_QML"));
    return suffix > 0 ? name.left(suffix) : name;
}

// The item as a reader of a failure finds it: its objectName or type, its text, and the nearest named ancestor.
QString describe(const QQuickItem* item)
{
    QString description = item->objectName().isEmpty() ? typeName(item) : item->objectName();
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        description += QStringLiteral(" \"%1\"").arg(text.left(40));
    for (const QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->objectName().isEmpty()) {
            description += QStringLiteral(" in %1").arg(ancestor->objectName());
            break;
        }
    }
    return description;
}

// Whether the item or one of its ancestors explains itself in a tooltip: the text of its attached ToolTip, which
// exists where the document set one. The attached type is found through a ToolTip made in the item's engine.
bool hasTooltip(QQuickItem* item)
{
    QQmlEngine* engine = qmlEngine(item);
    if (!engine)
        return false;
    QQmlComponent component(engine);
    component.setData("import QtQuick.Controls 2.15\nToolTip {}", QUrl());
    const std::unique_ptr<QObject> toolTip(component.create());
    if (!toolTip)
        return false;
    // The style's ToolTip is a document on top of the C++ type that owns the attached properties.
    const QMetaObject* type = toolTip->metaObject();
    while (type->superClass() && QByteArray(type->className()).contains("_QML"))
        type = type->superClass();
    for (QQuickItem* each = item; each; each = each->parentItem()) {
        const QQmlAttachedPropertiesFunc attached = qmlAttachedPropertiesFunction(each, type);
        QObject* tip = attached ? qmlAttachedPropertiesObject(each, attached, false) : nullptr;
        if (tip && !tip->property("text").toString().isEmpty())
            return true;
    }
    return false;
}

// Where a text's glyphs are drawn: a line that does not wrap or elide is drawn at its full width from its alignment.
QRectF paintedRect(const QQuickItem* item)
{
    QRectF rect(0, 0, item->width(), item->height());
    if (!item->inherits("QQuickText") || item->property("wrapMode").toInt() != 0
        || item->property("elide").toInt() != 0)
        return item->mapRectToScene(rect);
    const qreal contentWidth = item->property("contentWidth").toReal();
    if (contentWidth > rect.width()) {
        const int alignment = item->property("horizontalAlignment").toInt();
        if (alignment & Qt::AlignRight)
            rect.setLeft(rect.right() - contentWidth);
        else if (alignment & Qt::AlignHCenter)
            rect.adjust((rect.width() - contentWidth) / 2, 0, (contentWidth - rect.width()) / 2, 0);
        else
            rect.setWidth(contentWidth);
    }
    return item->mapRectToScene(rect);
}

bool contains(const QRectF& outer, const QRectF& inner)
{
    // Sub-pixel positions of centred items round either way.
    return outer.adjusted(-1, -1, 1, 1).contains(inner);
}

// The colour drawn most often in the area that is not the text's own colour: what the text stands on.
QColor backgroundOf(const QImage& picture, const QRect& area, const QColor& textColour)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    QRgb bestOverall = 0;
    int bestCount = -1;
    int bestOverallCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestOverallCount) {
            bestOverall = it.key();
            bestOverallCount = it.value();
        }
        const QColor colour(it.key());
        const int distance = std::abs(colour.red() - textColour.red()) + std::abs(colour.green() - textColour.green())
            + std::abs(colour.blue() - textColour.blue());
        if (distance > 48 && it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(bestCount >= 0 ? best : bestOverall);
}

QColor blend(const QColor& over, qreal alpha, const QColor& under)
{
    auto channel = [alpha](int top, int bottom) { return qRound(top * alpha + bottom * (1 - alpha)); };
    return QColor(channel(over.red(), under.red()), channel(over.green(), under.green()),
        channel(over.blue(), under.blue()));
}

// What a clipping ancestor does with what lies outside it: a view that scrolls shows it when scrolled there; any
// other clipping item cuts it. Panes that the player makes taller or shorter cut their content at the bottom by
// design, so only a cut at the side counts.
enum class EClip { None, Scrolls, Cuts };

class TChecker {
public:
    TChecker(QQuickItem* root, const QImage& picture)
        : m_rootRect(root->mapRectToScene(QRectF(0, 0, root->width(), root->height())))
        , m_picture(picture)
    {
    }

    // `clip` is how the nearest clipping ancestor treats what sticks out of `visibleArea`.
    void visit(QQuickItem* item, bool isRoot, const QRectF& visibleArea, EClip clip, qreal opacity)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity < 0.05)
            return;
        const bool text = isTextItem(item);
        const QRectF rect = text ? paintedRect(item) : item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool hasArea = item->width() > 0 && item->height() > 0;
        if (!isRoot && clip == EClip::None && hasArea && !contains(m_rootRect, rect))
            fault(item,
                QStringLiteral("lies outside its dialog (%1,%2 %3x%4 of %5,%6 %7x%8)")
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(rect.width())
                    .arg(rect.height())
                    .arg(m_rootRect.x())
                    .arg(m_rootRect.y())
                    .arg(m_rootRect.width())
                    .arg(m_rootRect.height()));
        if (clip == EClip::Cuts && hasArea
            && (rect.left() < visibleArea.left() - 1 || rect.right() > visibleArea.right() + 1))
            fault(item, QStringLiteral("is cut off at the side"));
        if (text && hasArea)
            checkText(item, rect & visibleArea, opacity);
        QRectF childArea = visibleArea;
        EClip childClip = clip;
        if (item->clip()) {
            childArea &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            childClip = clip == EClip::Scrolls || item->inherits("QQuickFlickable") ? EClip::Scrolls : EClip::Cuts;
        }
        for (QQuickItem* child : item->childItems())
            visit(child, false, childArea, childClip, opacity);
    }

    QStringList faults;

private:
    void fault(const QQuickItem* item, const QString& what) { faults << describe(item) + QStringLiteral(": ") + what; }

    void checkText(QQuickItem* item, const QRectF& shown, qreal opacity)
    {
        const QString content = item->property("text").toString();
        if (content.trimmed().isEmpty())
            return;
        if (item->inherits("QQuickText")) {
            if (item->property("truncated").toBool()) {
                if (item->property("elide").toInt() == Qt::ElideNone)
                    fault(item, QStringLiteral("is cut off"));
                else if (!hasTooltip(item))
                    fault(item, QStringLiteral("is elided without a tooltip"));
            }
            const qreal overflow = item->property("contentWidth").toReal() - item->width();
            if (item->property("wrapMode").toInt() == 0 && item->property("elide").toInt() == Qt::ElideNone
                && overflow > 1)
                fault(item, QStringLiteral("runs %1 px past its box").arg(std::ceil(overflow)));
        }
        // Texts of disabled controls need not stand out; outlined texts carry their own contrast.
        if (!item->isEnabled() || item->property("style").toInt() != 0)
            return;
        const QRect area = shown.toAlignedRect() & m_picture.rect();
        if (area.width() < 2 || area.height() < 2)
            return;
        const QColor nominal = item->property("color").value<QColor>();
        const QColor background = backgroundOf(m_picture, area, nominal);
        const QColor drawn = blend(nominal, nominal.alphaF() * opacity, background);
        const double ratio = contrastRatio(drawn, background);
        if (ratio < 4.5)
            fault(item,
                QStringLiteral("contrast %1:1 (%2 on %3)")
                    .arg(ratio, 0, 'f', 2)
                    .arg(drawn.name(), background.name()));
    }

    QRectF m_rootRect;
    const QImage& m_picture;
};

} // namespace

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QStringList layoutAndContrastFaults(QQuickItem* root, const QImage& picture)
{
    TChecker checker(root, picture);
    checker.visit(root, true, QRectF(picture.rect()), EClip::None, 1.0);
    return checker.faults;
}

} // namespace quarn::gamewindowuitest
