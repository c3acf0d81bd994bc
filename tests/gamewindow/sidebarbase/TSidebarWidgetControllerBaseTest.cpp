// The movable widgets' base: its item's size and state as the controller reads and writes them,
// the resize timer that turns a resize into one save, closing, dragging and moving.
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include "SidebarTestSupport.h"

#include "support/EventLoopWait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn::gamewindow;
using quarn::gamewindow::sidebartest::TKeepOpenSidebarWidget;
using quarn::gamewindow::sidebartest::TSidebarTestSession;
using quarn::gamewindow::sidebartest::TTestSidebarWidget;
using quarn::testsupport::waitUntil;

namespace {

// A widget is tested on its own, without manager or column: the tests set its column id and its
// item's parent by hand and call the slots that its item or column would call. What the widget
// does is read from its signals, from the properties of its QML item and from a counter of saves.
// Saves are put off to a later turn of the event loop or to the end of the resize timer, so
// several tests run the loop before they count.
class SidebarWidgetBase : public ::testing::Test {
protected:
    // Asks the widget each time, because tests delete the item and then expect null here.
    QQuickItem* item() const { return widget->widgetQuickItem(); }

    QQmlEngine engine;
    sidebartest::TQmlDocuments documents;
    // Declared last, so the widget and its item go before the engine that made the item.
    std::unique_ptr<TTestSidebarWidget> widget = std::make_unique<TTestSidebarWidget>(&engine);
};

TEST_F(SidebarWidgetBase, TheItemIsMadeDetachedWithItsSignalsConnected)
{
    ASSERT_NE(item(), nullptr);
    // The widget owns the item from the start; a parent item, which would show it, comes only with
    // a column.
    EXPECT_EQ(item()->parent(), widget.get());
    EXPECT_EQ(item()->parentItem(), nullptr);
    EXPECT_EQ(widget->parentSidebarId(), noSidebarId);
    EXPECT_EQ(widget->property("parentSidebarId").toUInt(), 255u);
    EXPECT_EQ(widget->qmlEngine(), &engine);

    QSignalSpy position(widget.get(), &TSidebarWidgetControllerBase::positionInSidebarChanged);
    QSignalSpy size(widget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);
    item()->setY(30);
    EXPECT_EQ(position.count(), 1);
    // Toggling the maximised state announces the new size at once and saves it a turn later.
    widget->minimize();
    EXPECT_EQ(size.count(), 1);
    EXPECT_EQ(widget->saves, 0);
    // The save waits for the next turn, so the count is still 0 above and 1 after the events have
    // run.
    QCoreApplication::processEvents();
    EXPECT_EQ(widget->saves, 1);
}

TEST_F(SidebarWidgetBase, AWidgetWithoutItemGivesTheDefaultsAndIgnoresSetters)
{
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    // Losing the item counts as closing the widget, hence the one signal.
    delete item();
    EXPECT_EQ(item(), nullptr);
    EXPECT_EQ(closed.count(), 1);

    // With no item to ask, the getters answer with fixed values: 57 pixels, maximised, no content
    // height and number -1.
    EXPECT_EQ(widget->initialHeight(), 57);
    EXPECT_TRUE(widget->isMaximized());
    EXPECT_EQ(widget->maximizedContentHeight(), 0);
    EXPECT_EQ(widget->identifier(), -1);
    // From here to hide() each call would work on the item, so each has to notice that there is
    // none.
    widget->setInitialContentHeightAndMaximized(120, false);
    widget->setInitialContentHeight(120);
    widget->setMaximized(false);
    widget->setMinContentHeight(10);
    widget->setMaxContentHeight(10);
    widget->minimize();
    widget->show();
    widget->hide();
    // Two calls above asked for the minimised state, but there was no item to keep it in, so the
    // default still holds.
    EXPECT_TRUE(widget->isMaximized());
    // A sidebar that goes away under a widget without item adds no second close.
    widget->onSidebarDestroyed();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SidebarWidgetBase, InitialHeightFallsBackToTheMinimumHeightAndThenTo57)
{
    struct TCase {
        const char* properties;
        int expected;
    };
    // The first height above zero wins, in the order initial, minimum, 57. So 90 beats 40, an
    // initial 0 gives way to 40, and zero, negative or missing properties for both end at 57.
    const TCase cases[] = {
        { "property int initialHeight: 90; property int minHeight: 40", 90 },
        { "property int initialHeight: 0; property int minHeight: 40", 40 },
        { "property int initialHeight: 0; property int minHeight: 0", 57 },
        { "property int initialHeight: -5; property int minHeight: -1", 57 },
        { "", 57 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.properties);
        const QUrl url = documents.write("heights.qml",
            QByteArray("import QtQuick 2.15\nItem { property bool maximized: true\n"
                       "signal manuallyResizing(); signal positionInSidebarChanged()\n")
                + c.properties + " }\n");
        // Each round writes the same file name again; without this the engine could answer with
        // the document of an earlier case.
        engine.clearComponentCache();
        TTestSidebarWidget plain(&engine, url);
        EXPECT_EQ(plain.initialHeight(), c.expected);
    }
}

TEST_F(SidebarWidgetBase, AStoredHeightAppliesUnlessThePlayerIsResizing)
{
    widget->setMinContentHeight(20);
    widget->setMaxContentHeight(300);
    widget->setInitialContentHeightAndMaximized(150, true);
    EXPECT_EQ(widget->maximizedContentHeight(), 150);
    EXPECT_EQ(item()->property("initialContentHeight").toInt(), 150);
    // Clamped by the item to the content limits.
    widget->setInitialContentHeight(500);
    // 500 was asked for, but the upper limit is 300.
    EXPECT_EQ(widget->maximizedContentHeight(), 300);
    // Zero and negative heights are ignored.
    widget->setInitialContentHeight(0);
    widget->setInitialContentHeight(-40);
    widget->setInitialContentHeightAndMaximized(0, false);
    // A height of zero voids the whole call: the state passed with it is dropped too, so the
    // widget stays maximised.
    EXPECT_EQ(widget->maximizedContentHeight(), 300);
    EXPECT_TRUE(widget->isMaximized());

    // Setting the maximised state applies the initial height again.
    item()->setProperty("maximizedContentHeight", 60);
    // The item was set to 60 behind the controller's back; applying the state brings back the 300
    // from before.
    widget->setMaximized(true);
    EXPECT_EQ(widget->maximizedContentHeight(), 300);
    widget->maximize();
    EXPECT_TRUE(widget->isMaximized());
}

TEST_F(SidebarWidgetBase, ResizingStepsGiveOneSaveAfterTheLastStep)
{
    QSignalSpy size(widget.get(), &TSidebarWidgetControllerBase::contentSizeChanged);
    widget->setInitialContentHeight(100);
    for (int step = 0; step < 5; ++step) {
        item()->setProperty("maximizedContentHeight", 100 + step * 10);
        // Stands in for one step of the player dragging the edge. Each step puts off the save
        // again.
        QMetaObject::invokeMethod(item(), "manuallyResizing");
    }
    // While the timer runs, a stored height does not overwrite the player's.
    widget->setInitialContentHeight(70);
    widget->setInitialContentHeightAndMaximized(70, false);
    // The last of the five steps set 100 + 4 * 10 = 140, and neither stored height of 70 replaced
    // it.
    EXPECT_EQ(widget->maximizedContentHeight(), 140);
    EXPECT_TRUE(widget->isMaximized());
    EXPECT_EQ(size.count(), 0);

    ASSERT_TRUE(waitUntil([&] { return widget->saves > 0; }, 2000));
    // Waits on after the first save, so that a second one from an earlier step would be counted.
    QTest::qWait(150);
    EXPECT_EQ(size.count(), 1);
    // Five steps make one size announcement and one save, both after the resizing has ended.
    EXPECT_EQ(widget->saves, 1);
    // Once the timer has run out, stored heights apply again.
    widget->setInitialContentHeight(70);
    EXPECT_EQ(widget->maximizedContentHeight(), 70);
}

TEST_F(SidebarWidgetBase, TheSessionsSidebarOptionsHoldTheWidgetsSize)
{
    auto session = std::make_shared<TSidebarTestSession>();
    session->sidebarOptions->setPreyWidgetOptions({ 180, false });
    // Taking on a session applies its stored record to the item at once: height 180 and minimised.
    widget->setGameSession(session);
    EXPECT_EQ(widget->sidebarOptions(), session->sidebarOptions);
    EXPECT_EQ(item()->property("initialContentHeight").toInt(), 180);
    EXPECT_FALSE(widget->isMaximized());

    // The player's change is stored on the next turn; the stored record comes back unchanged.
    widget->maximize();
    QCoreApplication::processEvents();
    // Only the state has changed. The height is still the 180 read from the record, so saving does
    // not alter what the player left alone.
    EXPECT_EQ(session->sidebarOptions->preyWidgetOptions(), (quarn::config::TSidebarWidgetBase { 180, true }));

    // Without a session the widget keeps nothing of the old one.
    widget->setGameSession(nullptr);
    EXPECT_EQ(widget->gameSession(), nullptr);
    EXPECT_EQ(widget->sidebarOptions(), nullptr);
    // Written to the old session's options after the widget let go of them; a connection left over
    // would minimise the widget.
    session->sidebarOptions->setPreyWidgetOptions({ 90, false });
    EXPECT_TRUE(widget->isMaximized());
}

TEST_F(SidebarWidgetBase, TheSidebarIdIsAnnouncedOnlyWhenItChanges)
{
    QSignalSpy changed(widget.get(), &TSidebarWidgetControllerBase::sidebarIdChanged);
    // The widget starts out in no column, so detaching it changes nothing.
    widget->detachFromSidebar();
    EXPECT_EQ(changed.count(), 0);
    widget->setParentSidebarId(101);
    widget->setParentSidebarId(101);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(widget->parentSidebarId(), 101);
    widget->detachFromSidebar();
    widget->detachFromSidebar();
    // One change to 101 and one back to none; the repeated calls add nothing.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(widget->parentSidebarId(), noSidebarId);
}

TEST_F(SidebarWidgetBase, AMoveEndsTheDragAndNamesTheTargetButMinusOneDoesNothing)
{
    widget->setParentSidebarId(1);
    QSignalSpy drag(widget.get(), &TSidebarWidgetControllerBase::widgetDragChanged);
    QSignalSpy move(widget.get(), &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar);

    // -1 means that there is no target column, so this neither ends a drag nor asks for a move.
    widget->onRequestMoveToSidebar(-1);
    EXPECT_EQ(drag.count(), 0);
    EXPECT_EQ(move.count(), 0);

    widget->onSetDragActive(true);
    widget->onRequestMoveToSidebar(100);
    ASSERT_EQ(drag.count(), 2);
    // Both drag signals name column 1, where the widget is, and not the target 100. The manager
    // needs the source to leave it out when it offers the other columns for the drop.
    EXPECT_EQ(drag[0], (QList<QVariant> { QVariant::fromValue<quint8>(1), true }));
    EXPECT_EQ(drag[1], (QList<QVariant> { QVariant::fromValue<quint8>(1), false }));
    ASSERT_EQ(move.count(), 1);
    // The slot takes an int, while the signal carries the id in its 8-bit type.
    EXPECT_EQ(move[0][0].value<quint8>(), 100);
    EXPECT_EQ(move[0][1].value<TSidebarWidgetControllerBase*>(), widget.get());
}

TEST_F(SidebarWidgetBase, TheCloseButtonAndTheItemsDestructionCloseTheWidgetOnce)
{
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    widget->onCloseClicked();
    EXPECT_EQ(closed.count(), 1);
    widget->onCloseClicked();
    delete item();
    // Two clicks and the loss of the item are three reasons to close, but only the first one is
    // announced.
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SidebarWidgetBase, ASidebarGoingAwayClosesTheWidgetOnceAndKeepsItsItem)
{
    QQuickItem column;
    item()->setParentItem(&column);
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    widget->onSidebarDestroyed();
    EXPECT_EQ(closed.count(), 1);
    ASSERT_NE(item(), nullptr);
    // The item is taken out of the column, whose end therefore does not touch it, and stays owned
    // by the widget.
    EXPECT_EQ(item()->parentItem(), nullptr);
    EXPECT_EQ(item()->parent(), widget.get());
}

TEST_F(SidebarWidgetBase, ASidebarGoingAwayClosesAWidgetWhoseOwnCloseKeepsItOpen)
{
    TKeepOpenSidebarWidget keepOpen(&engine);
    QQuickItem column;
    keepOpen.widgetQuickItem()->setParentItem(&column);
    QSignalSpy closed(&keepOpen, &TSidebarWidgetControllerBase::widgetClosed);
    keepOpen.onCloseClicked();
    EXPECT_EQ(keepOpen.closeRequests, 1);
    // This widget's own close handling only counts the request and keeps it open, so nothing is
    // announced.
    EXPECT_EQ(closed.count(), 0);
    keepOpen.onSidebarDestroyed();
    EXPECT_EQ(keepOpen.closeRequests, 2);
    // A column going away still asks the widget first, which makes the second request, but then
    // closes it whatever the answer.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(keepOpen.widgetQuickItem()->parentItem(), nullptr);
}

TEST_F(SidebarWidgetBase, TheItemCallsItsControllerByTheNamesTheBaseOffers)
{
    widget->setParentSidebarId(2);
    QSignalSpy move(widget.get(), &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar);
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    for (const char* name : { "sidebarWidgetCloseButton", "sidebarWidgetMinimiseButton" }) {
        QObject* button = item()->findChild<QObject*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        // Emits the button's signal as a click would, so the call passes through the document's
        // handler to the controller.
        QMetaObject::invokeMethod(button, "clicked");
    }
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(widget->isMaximized());
    EXPECT_EQ(widget->property("gameWindowQuickItem").value<QQuickItem*>(), nullptr);
    // invokeMethod() returns false when no invokable method has that name and argument, so
    // renaming one that the documents call fails here.
    EXPECT_TRUE(QMetaObject::invokeMethod(widget.get(), "setCursorToResizeVertical", Q_ARG(bool, true)));
    EXPECT_TRUE(QMetaObject::invokeMethod(widget.get(), "onRequestMoveToSidebar", Q_ARG(int, 3)));
    EXPECT_EQ(move.count(), 1);
}

TEST_F(SidebarWidgetBase, ADocumentThatFailsLeavesNoWidget)
{
    const QUrl broken = documents.write("broken.qml", "import QtQuick 2.15\nItem { width: }\n");
    // The constructor throws, so no half-built widget is left to the caller.
    EXPECT_THROW(std::make_unique<TTestSidebarWidget>(&engine, broken), std::runtime_error);
}

TEST_F(SidebarWidgetBase, DestroyingTheWidgetHidesAndReleasesItsItem)
{
    // Becomes null when the item is deleted, so the test can ask about it after the widget is
    // gone.
    QPointer<QQuickItem> released = item();
    QQuickItem column;
    released->setParentItem(&column);
    widget.reset();
    // No event loop has run since the reset, so the item was deleted at once and not left for
    // later.
    EXPECT_TRUE(released.isNull());
    EXPECT_TRUE(column.childItems().isEmpty());
}

} // namespace
