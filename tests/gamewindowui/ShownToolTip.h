#pragma once
// What a player reads in a tooltip: the text of the tooltip that shows over the window, empty when none does.
// Tooltips are popups, shown in the window's overlay.

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace quarn::gamewindowuitest {

inline QString shownToolTipText(const QQuickWindow& window)
{
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->inherits("QQuickOverlay"))
            for (QQuickItem* popupItem : child->childItems())
                if (popupItem->isVisible() && popupItem->parent() && popupItem->parent()->inherits("QQuickToolTip"))
                    return popupItem->parent()->property("text").toString();
    return QString();
}

} // namespace quarn::gamewindowuitest
