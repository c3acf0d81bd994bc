/*
 * Passes the parent to QQuickItem and adds no state or behaviour.
 */
#include "qmlcomponents/TTargetSelectionQuickItem.h"

namespace quarn::qmlcomponents {

TTargetSelectionQuickItem::TTargetSelectionQuickItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

} // namespace quarn::qmlcomponents
