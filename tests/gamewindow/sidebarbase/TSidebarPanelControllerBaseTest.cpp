// The fixed panels' base: the item it is handed, its position signal, and letting go of the item
// when the panel releases it, the item is destroyed by someone else, or the column goes away.
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"

#include "SidebarTestSupport.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::gamewindow;
using quarn::gamewindow::sidebartest::TTestSidebarPanel;

namespace {

class SidebarPanelBase : public ::testing::Test {
protected:
    // A panel item as the panels manager makes it, inside a column's pane.
    QQuickItem* makePanelItem()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/QuarnSidebarPanel.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        item->setParentItem(&pane);
        item->setParent(&pane);
        return item;
    }

    QQmlEngine engine;
    QQuickItem pane;
    TTestSidebarPanel panel;
};

TEST_F(SidebarPanelBase, AnAttachedItemKnowsItsControllerAndReportsItsPosition)
{
    EXPECT_EQ(panel.identifier(), -1);
    QQuickItem* item = makePanelItem();
    panel.attachQuickItem(item);
    EXPECT_EQ(panel.panelQuickItem(), item);
    EXPECT_EQ(item->property("panelController").value<QObject*>(), &panel);
    item->setProperty("identifier", 3);
    EXPECT_EQ(panel.identifier(), 3);

    QSignalSpy position(&panel, &TSidebarPanelControllerBase::positionInSidebarChanged);
    item->setY(40);
    EXPECT_EQ(position.count(), 1);
    panel.hide();
    EXPECT_FALSE(item->isVisible());
    panel.show();
    EXPECT_TRUE(item->isVisible());
}

TEST_F(SidebarPanelBase, ReleasingDeletesTheItemOnceAndTwiceDoesNothing)
{
    QPointer<QQuickItem> item = makePanelItem();
    panel.attachQuickItem(item);
    panel.releaseQuickItem();
    EXPECT_TRUE(item.isNull());
    EXPECT_TRUE(pane.childItems().isEmpty());
    EXPECT_EQ(panel.panelQuickItem(), nullptr);
    EXPECT_EQ(panel.identifier(), -1);
    panel.releaseQuickItem();
    panel.hide();
    panel.show();
    EXPECT_EQ(panel.panelQuickItem(), nullptr);
}

TEST_F(SidebarPanelBase, AnItemDestroyedBySomeoneElseIsOnlyForgotten)
{
    // The item's own destruction must not make the panel delete it a second time.
    QQuickItem* item = makePanelItem();
    panel.attachQuickItem(item);
    QSignalSpy position(&panel, &TSidebarPanelControllerBase::positionInSidebarChanged);
    QSignalSpy close(&panel, &TSidebarPanelControllerBase::requestClose);
    delete item;
    EXPECT_EQ(panel.panelQuickItem(), nullptr);
    EXPECT_EQ(panel.identifier(), -1);
    EXPECT_EQ(position.count(), 0);
    EXPECT_EQ(close.count(), 0);
}

TEST_F(SidebarPanelBase, AColumnGoingAwayReleasesTheItemAndRequestsClosingEvenWithoutItem)
{
    QSignalSpy close(&panel, &TSidebarPanelControllerBase::requestClose);
    panel.onSidebarDestroyed();
    EXPECT_EQ(close.count(), 1);

    QPointer<QQuickItem> item = makePanelItem();
    panel.attachQuickItem(item);
    panel.onSidebarDestroyed();
    EXPECT_TRUE(item.isNull());
    EXPECT_EQ(close.count(), 2);
}

TEST_F(SidebarPanelBase, DestroyingThePanelDeletesItsItem)
{
    auto owned = std::make_unique<TTestSidebarPanel>();
    QPointer<QQuickItem> item = makePanelItem();
    owned->attachQuickItem(item);
    owned.reset();
    EXPECT_TRUE(item.isNull());
}

} // namespace
