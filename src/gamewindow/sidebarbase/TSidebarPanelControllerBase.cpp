/*
 * Manages the lifetime of a panel's QML item, which can end from three sides: the controller goes,
 * the column goes, or the item is destroyed by others. The first two lead to releaseQuickItem,
 * which deletes the item, and the third only clears the pointer. The other methods check that
 * pointer first.
 */
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"

#include <QQuickItem>
#include <QVariant>

namespace quarn::gamewindow {

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    // The qualified name states that this class's version runs: derived parts are already gone in
    // a base destructor.
    TSidebarPanelControllerBase::releaseQuickItem();
    m_itemConnections.disconnectAll();
}

void TSidebarPanelControllerBase::hide()
{
    if (m_panelQuickItem)
        m_panelQuickItem->setVisible(false);
}

void TSidebarPanelControllerBase::show()
{
    if (m_panelQuickItem)
        m_panelQuickItem->setVisible(true);
}

void TSidebarPanelControllerBase::attachQuickItem(QQuickItem* item)
{
    if (!item)
        return;
    m_panelQuickItem = item;
    item->setProperty("panelController", QVariant::fromValue<QObject*>(this));
    // Connected by name because the signal is declared in the item's QML, so there is no C++
    // member to point to.
    m_itemConnections.addConnection(
        connect(item, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_itemConnections.addConnection(
        connect(item, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

int TSidebarPanelControllerBase::identifier() const
{
    return m_panelQuickItem ? m_panelQuickItem->property("identifier").toInt() : -1;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    // The item is released first, so handlers of requestClose already see a panel without one.
    releaseQuickItem();
    emit requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    // The item is half destroyed already: touching or deleting it again would be fatal.
    m_itemConnections.disconnectAll();
    m_panelQuickItem = nullptr;
}

void TSidebarPanelControllerBase::releaseQuickItem()
{
    if (!m_panelQuickItem)
        return;
    // Cut before the delete, or the item's destroyed signal would call back into
    // onPanelQuickItemDestroyed. The pointer is cleared before the item is touched, so a nested
    // call returns at the check above.
    m_itemConnections.disconnectAll();
    QQuickItem* item = m_panelQuickItem;
    m_panelQuickItem = nullptr;
    item->setParentItem(nullptr);
    item->setProperty("panelController", QVariant::fromValue<QObject*>(nullptr));
    delete item;
}

} // namespace quarn::gamewindow
