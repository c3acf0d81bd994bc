// The sidebar columns and their manager: column ids on both sides, opening and closing, where
// widgets and panels go, moving and dragging widgets between columns, and the delayed
// announcements of a changed arrangement.
#include "gamewindow/sidebarbase/TSidebarManager.h"

#include "SidebarTestSupport.h"

#include "gamewindow/sidebarbase/TSidebarController.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TNumericSound.h"
#include "sound/TSoundHelperService.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace quarn::gamewindow;
using quarn::gamewindow::sidebartest::TTestSidebarPanel;
using quarn::gamewindow::sidebartest::TTestSidebarWidget;

namespace {

// Each test gets a fresh manager over four bare items standing in for the placeholders and button
// bars of a game window. The tests call the manager, or emit the signals a widget or column would
// send, and read the result from the column map, the columns' items and the list of announced
// numbers. Column 0 on the right is already open when a test begins. The event loop runs only
// where a test asks for it, so delayed work shows up at known points.
class SidebarManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1000, 600);
        for (QQuickItem* item : { &rightPlaceholder, &rightButtons, &leftPlaceholder, &leftButtons })
            item->setParentItem(window.contentItem());
        // Nothing lays out these bare items, so they get their height by hand. The columns take
        // their room from it, and the height tests below change it to play a lower window.
        rightPlaceholder.setHeight(600);
        leftPlaceholder.setHeight(600);
        manager = std::make_unique<TSidebarManager>(
            &engine, &rightPlaceholder, &rightButtons, &leftPlaceholder, &leftButtons);
        // Connected after the constructor has run, so the opening of column 0 leaves no entry.
        // Expected lists therefore start with the first change a test makes itself.
        QObject::connect(manager.get(), &TSidebarManager::numberOfSidebarsChanged,
            [this](size_t number) { announcedNumbers.push_back(number); });
    }

    // The ids come out in the map's ascending order, not in the order of opening: right-hand
    // columns from 0 come before left-hand ones from 100.
    std::vector<int> ids() const
    {
        std::vector<int> result;
        for (const auto& [id, sidebar] : manager->sidebars())
            result.push_back(id);
        return result;
    }

    // An id without an open column throws from at(), which fails the test instead of handing out a
    // null pointer. The pointer is only borrowed and ends with its column.
    TSidebarController* sidebar(TSidebarID id) const { return manager->sidebars().at(id).get(); }

    // The caller keeps the ownership and the manager gets only a raw pointer, so a widget local to
    // a test goes away before the fixture's manager does. The height is that of the content alone;
    // the widget's frame comes on top of it.
    std::unique_ptr<TTestSidebarWidget> makeWidget(int contentHeight)
    {
        auto widget = std::make_unique<TTestSidebarWidget>(&engine);
        widget->setInitialContentHeight(contentHeight);
        return widget;
    }

    // Lets the pending configuration announcements go out.
    static void settle() { QTest::qWait(250); }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem rightPlaceholder;
    QQuickItem rightButtons;
    QQuickItem leftPlaceholder;
    QQuickItem leftButtons;
    // Declared after the engine and the items it works on, so that it is destroyed before them.
    std::unique_ptr<TSidebarManager> manager;
    std::vector<size_t> announcedNumbers;
};

TEST_F(SidebarManager, AFreshManagerHasColumnZeroOnTheRightAndTheButtonsKnowIt)
{
    EXPECT_EQ(ids(), std::vector<int> { 0 });
    EXPECT_EQ(manager->numberOfSidebars(TSidebarManager::rightSide), 1);
    EXPECT_EQ(manager->numberOfSidebars(TSidebarManager::leftSide), 0);
    EXPECT_FALSE(manager->canCloseRightSidebar());
    EXPECT_FALSE(manager->canCloseLeftSidebar());
    // No free width has been reported yet, and until then the answer is no.
    EXPECT_FALSE(manager->canOpenSidebar());
    // A bare QQuickItem has no such property of its own; the manager sets it as a dynamic one,
    // from which the buttons' side can reach it.
    EXPECT_EQ(rightButtons.property("controller").value<QObject*>(), manager.get());
    EXPECT_EQ(leftButtons.property("controller").value<QObject*>(), manager.get());

    TSidebarController* column = sidebar(0);
    EXPECT_EQ(column->sidebarId(), 0);
    // Read by name through the meta-object, the way a QML document reads it.
    EXPECT_EQ(column->property("sidebarId").toUInt(), 0u);
    EXPECT_FALSE(column->acceptsWidgetDrops());
    QQuickItem* item = column->sidebarQuickItem();
    EXPECT_EQ(item->parentItem(), &rightPlaceholder);
    EXPECT_EQ(item->property("controller").value<QObject*>(), column);
    EXPECT_EQ(column->upperPane()->objectName(), "sidebarUpperPane");
    EXPECT_EQ(column->lowerPane()->objectName(), "sidebarLowerPane");
    // Without widgets the whole lower pane is left, cut to whole pixels.
    EXPECT_EQ(column->remainingHeight(), static_cast<int>(column->lowerPane()->height()));
    EXPECT_GT(column->remainingHeight(), 500);

    // The button items outlive the manager here, so it has to take its pointer back from them;
    // otherwise the property would go on naming a destroyed object.
    manager.reset();
    EXPECT_EQ(rightButtons.property("controller").value<QObject*>(), nullptr);
    EXPECT_EQ(leftButtons.property("controller").value<QObject*>(), nullptr);
    EXPECT_TRUE(rightPlaceholder.childItems().isEmpty());
}

TEST_F(SidebarManager, ColumnsOpenAndCloseOnBothSidesWithTheirIds)
{
    // Opening and closing single columns announces the new number but not changed options; setting
    // a number outright, in the next test, announces both.
    QSignalSpy options(manager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    manager->openAdditionalSidebar("left");
    manager->openAdditionalSidebar("left");
    manager->openAdditionalSidebar("right");
    // Any position but exactly "left" is the right side.
    manager->openAdditionalSidebar("Left");
    // The two "left" calls gave 100 and 101, "right" gave 1 and "Left" gave 2.
    EXPECT_EQ(ids(), (std::vector<int> { 0, 1, 2, 100, 101 }));
    EXPECT_EQ(sidebar(101)->sidebarQuickItem()->parentItem(), &leftPlaceholder);
    EXPECT_EQ(sidebar(2)->sidebarQuickItem()->parentItem(), &rightPlaceholder);
    // The number announced is the total of both sides after the step: one column at the start and
    // four openings give 2 to 5.
    EXPECT_EQ(announcedNumbers, (std::vector<size_t> { 2, 3, 4, 5 }));
    EXPECT_EQ(options.count(), 0);
    EXPECT_TRUE(manager->canCloseRightSidebar());
    EXPECT_TRUE(manager->canCloseLeftSidebar());

    for (TSidebarID id : { 0, 2, 100, 101 })
        EXPECT_TRUE(manager->isValidSidebarId(id)) << int(id);
    // An id is valid only while its column is open. 99 lies in the right side's range and 102 is
    // the next one on the left, yet neither exists.
    for (TSidebarID id : { 3, 99, 102, 255 })
        EXPECT_FALSE(manager->isValidSidebarId(id)) << int(id);

    // The left side closes its last opened column first, down to none.
    manager->closeSidebarClosestToGamewindow("left");
    EXPECT_EQ(ids(), (std::vector<int> { 0, 1, 2, 100 }));
    manager->closeSidebarClosestToGamewindow("left");
    manager->closeSidebarClosestToGamewindow("left");
    EXPECT_EQ(ids(), (std::vector<int> { 0, 1, 2 }));
    EXPECT_FALSE(manager->canCloseLeftSidebar());
    // The right side keeps its first column.
    for (int i = 0; i < 4; ++i)
        manager->closeSidebarClosestToGamewindow("right");
    // Two of the four calls close columns 2 and 1; the other two find only column 0 and leave it.
    EXPECT_EQ(ids(), std::vector<int> { 0 });
    // Seven closing calls give four announcements: 4 and 3 for the left side, 2 and 1 for the
    // right. Calls that close nothing stay silent.
    EXPECT_EQ(announcedNumbers, (std::vector<size_t> { 2, 3, 4, 5, 4, 3, 2, 1 }));
    EXPECT_EQ(options.count(), 0);
}

TEST_F(SidebarManager, SettingTheNumberOfColumnsAnnouncesOnlyAChange)
{
    QSignalSpy options(manager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    // The side already has one column, so neither signal goes out.
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 1);
    EXPECT_TRUE(announcedNumbers.empty());
    EXPECT_EQ(options.count(), 0);

    manager->setNumberOfSidebars(TSidebarManager::leftSide, 2);
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 3);
    EXPECT_EQ(ids(), (std::vector<int> { 0, 1, 2, 100, 101 }));
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 1);
    manager->setNumberOfSidebars(TSidebarManager::leftSide, 0);
    EXPECT_EQ(ids(), std::vector<int> { 0 });
    // One announcement for each call, however many columns it opens or closes: 2 left and 1 right
    // make 3, then 2 and 3 make 5, then 2 and 1 make 3, and last 1.
    EXPECT_EQ(announcedNumbers, (std::vector<size_t> { 3, 5, 3, 1 }));
    EXPECT_EQ(options.count(), 4);

    // No column at all is allowed here; there is then nowhere to place anything.
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 0);
    EXPECT_TRUE(ids().empty());
    // Even column 0 is not valid as such; code that reaches for it has to expect that it is gone.
    EXPECT_FALSE(manager->isValidSidebarId(0));
    TTestSidebarPanel panel;
    // Panels belong in column 0, so without it both panel calls have to return without touching a
    // pane.
    manager->addPanel(&panel);
    manager->reassignPanelIdentifier(&panel);
    auto widget = makeWidget(50);
    manager->addWidgetToFirstSidebarWithRoom(widget.get());
    // There is no fallback column on either side, so the widget stays in no column.
    EXPECT_EQ(widget->parentSidebarId(), noSidebarId);
    // The side is passed as a plain number, so a value naming neither side compiles and is refused
    // at run time.
    EXPECT_THROW(manager->setNumberOfSidebars(2, 1), std::out_of_range);
}

TEST_F(SidebarManager, AColumnCountBeyondASidesIdsIsCutToWhatTheIdsAllow)
{
    // A stored layout could name any count; ids must stay within their side and never become 255.
    manager->setNumberOfSidebars(TSidebarManager::leftSide, 1000);
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 500);
    // The left side's ids run from 100 to 254, which makes 155. The next one would be 255, which
    // stands for no column.
    EXPECT_EQ(manager->numberOfSidebars(TSidebarManager::leftSide), 155);
    // The right side's ids run from 0 to 99; one more would take 100, the left side's first.
    EXPECT_EQ(manager->numberOfSidebars(TSidebarManager::rightSide), 100);
    EXPECT_EQ(manager->sidebars().size(), 255u);
    EXPECT_EQ(manager->sidebars().rbegin()->first, 254);
    EXPECT_TRUE(manager->isValidSidebarId(99));
    EXPECT_FALSE(manager->isValidSidebarId(noSidebarId));
    // Cleared so that the check below sees only the two refused openings.
    announcedNumbers.clear();
    manager->openAdditionalSidebar("left");
    manager->openAdditionalSidebar("right");
    EXPECT_EQ(manager->sidebars().size(), 255u);
    EXPECT_TRUE(announcedNumbers.empty());

    // A negative number counts as zero and closes the whole side.
    manager->setNumberOfSidebars(TSidebarManager::leftSide, -3);
    EXPECT_EQ(manager->numberOfSidebars(TSidebarManager::leftSide), 0);
}

TEST_F(SidebarManager, TheFreeWidthDecidesWhetherAnotherColumnMayOpen)
{
    QSignalSpy options(manager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    // 175 is one short of what another column needs; 176 is enough.
    manager->onUnusedWidthChanged(175);
    EXPECT_FALSE(manager->canOpenSidebar());
    manager->onUnusedWidthChanged(176);
    EXPECT_TRUE(manager->canOpenSidebar());
    manager->onUnusedWidthChanged(176);
    // Three reports give two announcements; 176 comes twice, and the repeat brings nothing new.
    EXPECT_EQ(options.count(), 2);
    EXPECT_TRUE(manager->property("canOpenSidebar").toBool());
}

TEST_F(SidebarManager, WidgetsGoIntoTheFirstColumnWithRoomElseIntoTheFallbackColumn)
{
    manager->setNumberOfSidebars(TSidebarManager::rightSide, 2);
    // Seven widgets are placed below, and six sounds are expected at the end: the fifth goes to a
    // named, open column and is silent.
    std::vector<int> sounds;
    // The process-wide sound service outlives the test; the receiver ends the connection with it.
    QObject receiver;
    QObject::connect(quarn::qmlcomponents::getSoundHelperServiceInstance().get(),
        &quarn::qmlcomponents::TSoundHelperService::publishGameAction, &receiver,
        [&sounds](std::shared_ptr<quarn::input::IGameAction> action) {
            // An action that carries no numeric sound is recorded as -1 rather than skipped, so
            // that a wrong kind of action shows up in the comparison as well.
            const auto* trigger = dynamic_cast<const quarn::sound::TGameActionSoundTrigger*>(action.get());
            const auto* sound
                = trigger ? std::get_if<quarn::sound::TNumericSound>(&trigger->getSoundTriggerData()) : nullptr;
            sounds.push_back(sound ? sound->numericSoundEffectId : -1);
        });

    auto first = makeWidget(300);
    manager->addWidgetToFirstSidebarWithRoom(first.get());
    EXPECT_EQ(first->parentSidebarId(), 0);
    EXPECT_EQ(first->widgetQuickItem()->parentItem(), sidebar(0)->lowerPane());
    EXPECT_EQ(first->identifier(), 1);
    EXPECT_EQ(sounds.size(), 1u);
    const int remaining = sidebar(0)->remainingHeight();
    // What a widget takes from the column is its initial height, frame included, not only its
    // content height.
    EXPECT_EQ(remaining, static_cast<int>(sidebar(0)->lowerPane()->height()) - first->initialHeight());

    // Too high for what is left of column 0: column 1.
    auto second = makeWidget(remaining);
    // Its content alone would just fill what is left of column 0, but the frame comes on top and
    // makes it too high.
    manager->addWidgetToFirstSidebarWithRoom(second.get());
    EXPECT_EQ(second->parentSidebarId(), 1);
    // Widget numbers are counted for each column on its own, so the first one in column 1 is
    // number 1 again.
    EXPECT_EQ(second->identifier(), 1);

    // Fits nowhere: the last right-hand column while there is no left-hand one ...
    auto third = makeWidget(2000);
    manager->addWidgetToFirstSidebarWithRoom(third.get());
    EXPECT_EQ(third->parentSidebarId(), 1);
    EXPECT_EQ(third->identifier(), 2);

    // ... else the last left-hand one.
    manager->setNumberOfSidebars(TSidebarManager::leftSide, 2);
    auto fourth = makeWidget(2000);
    manager->addWidgetToFirstSidebarWithRoom(fourth.get());
    // Column 101 is chosen for its place, not its room: at 2000 pixels the widget is too high
    // there too.
    EXPECT_EQ(fourth->parentSidebarId(), 101);
    EXPECT_EQ(sounds.size(), 4u);

    // A given id is used when it is valid; 255 and unknown ids look for room.
    auto fifth = makeWidget(40);
    manager->openWidgetInSidebar(100, fifth.get());
    EXPECT_EQ(fifth->parentSidebarId(), 100);
    auto sixth = makeWidget(40);
    manager->openWidgetInSidebar(7, sixth.get());
    // Column 7 is not open, so the search runs from column 0, which still has room for a widget
    // this low.
    EXPECT_EQ(sixth->parentSidebarId(), 0);
    auto seventh = makeWidget(40);
    manager->openWidgetInSidebar(noSidebarId, seventh.get());
    EXPECT_EQ(seventh->parentSidebarId(), 0);
    // Unlike openWidgetInSidebar, this call does not look for another column. It returns false for
    // an unknown id and leaves the widget where it was.
    EXPECT_FALSE(manager->addWidgetToSidebar(102, seventh.get()));
    EXPECT_EQ(seventh->parentSidebarId(), 0);
    // Every placement that looks for room plays the opening sound; a given column does not.
    EXPECT_EQ(sounds, std::vector<int>(6, quarn::qmlcomponents::TSoundHelperService::OPEN_DIALOG_OR_WIDGET));
}

TEST_F(SidebarManager, AMovedWidgetKeepsItsSizeAndGetsTheTargetsNextNumber)
{
    manager->openAdditionalSidebar("left");
    auto widget = makeWidget(120);
    auto other = makeWidget(60);
    manager->addWidgetToSidebar(0, widget.get());
    manager->addWidgetToSidebar(0, other.get());
    // Minimised before the move, so that the checks can tell whether the state travels along with
    // the height of 120.
    widget->minimize();
    EXPECT_EQ(widget->identifier(), 1);

    // Emitted here in the widget's place. That the manager answers shows that the signal was
    // connected when the widget was added.
    emit widget->widgetWantsToMoveToSidebar(100, widget.get());
    EXPECT_EQ(widget->parentSidebarId(), 100);
    EXPECT_EQ(widget->widgetQuickItem()->parentItem(), sidebar(100)->lowerPane());
    // The number is also 1 as before, but now as the first in the empty column 100.
    EXPECT_EQ(widget->identifier(), 1);
    EXPECT_FALSE(widget->isMaximized());
    EXPECT_EQ(widget->maximizedContentHeight(), 120);
    EXPECT_EQ(sidebar(0)->lowerPane()->childItems(), QList<QQuickItem*> { other->widgetQuickItem() });

    // Onto its own column: taken out and added again with the column's highest number.
    emit other->widgetWantsToMoveToSidebar(0, other.get());
    EXPECT_EQ(other->parentSidebarId(), 0);
    // It had number 2 and is alone in the column, yet it gets 3: numbering goes on and does not
    // start again at 1.
    EXPECT_EQ(other->identifier(), 3);

    // Invalid targets and widgets in no column change nothing.
    emit widget->widgetWantsToMoveToSidebar(5, widget.get());
    EXPECT_EQ(widget->parentSidebarId(), 100);
    auto loose = makeWidget(60);
    // Called directly, since a widget that was never added has no connection to the manager. A
    // move does not adopt such a widget, even when the target is valid.
    manager->onWidgetWantsToMoveToSidebar(0, loose.get());
    EXPECT_EQ(loose->parentSidebarId(), noSidebarId);
    EXPECT_EQ(loose->widgetQuickItem()->parentItem(), nullptr);

    // A column that lets a widget go no longer closes it when it goes away.
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    // The result tells whether the widget was in the column, so the second call returns false.
    EXPECT_TRUE(sidebar(100)->removeWidget(widget.get()));
    EXPECT_FALSE(sidebar(100)->removeWidget(widget.get()));
    EXPECT_EQ(widget->parentSidebarId(), noSidebarId);
    manager->closeSidebarClosestToGamewindow("left");
    // A closing column closes the widgets it still holds; this one was taken out before, so its
    // close signal stays silent.
    EXPECT_EQ(closed.count(), 0);
}

TEST_F(SidebarManager, AClosedColumnClosesItsWidgetsOnceAndKeepsTheirItems)
{
    manager->openAdditionalSidebar("right");
    auto widget = makeWidget(80);
    manager->addWidgetToSidebar(1, widget.get());
    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    manager->closeSidebarClosestToGamewindow("right");
    // Exactly one, even though the widget loses both its place and its column here.
    EXPECT_EQ(closed.count(), 1);
    // The column's pane was only the item's visual parent. The widget still owns the item, so it
    // outlives the column and is merely left without a parent item.
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->parentItem(), nullptr);
}

// The column fits its widgets into its height: the tallest gives up height first, widgets of one height share what is
// taken, and none goes below a few rows (80 pixels here), however low the window. What they show changes, never the
// heights they keep and store, and a higher window gives them back.
TEST_F(SidebarManager, AColumnFitsItsWidgetsIntoItsHeightTallestFirstAndKeepsEachAFewRows)
{
    // Reads the height on show, which the column may reduce; maximizedContentHeight() gives the
    // one the widget keeps.
    const auto shown = [](const auto& widget) {
        return widget->widgetQuickItem()->property("shownContentHeight").toInt();
    };
    auto upper = makeWidget(300);
    auto lower = makeWidget(260);
    // The widgets' own minimum of 50 lies below the 80 pixels expected later, so that limit is
    // seen to come from the column.
    upper->setMinContentHeight(50);
    lower->setMinContentHeight(50);
    manager->addWidgetToSidebar(0, upper.get());
    manager->addWidgetToSidebar(0, lower.get());
    // The part of a widget's height that is not content, such as its title and borders; it is
    // taken from one widget and assumed equal for both.
    const int frame = upper->initialHeight() - 300;
    // The height the column's view leaves the two widgets' contents.
    const QQuickItem* view = sidebar(0)->sidebarQuickItem()->findChild<QQuickItem*>(QStringLiteral("sidebarLowerView"));
    ASSERT_NE(view, nullptr);
    // Worked out anew at each call, because the view's height changes with the placeholder's. Two
    // frames are taken off, one for each widget.
    const auto contentRoom = [&] { return static_cast<int>(view->height()) - 2 * frame; };
    const int overflow = 300 + 260 - contentRoom();
    // Something has to be taken, but less than the 40 pixels between 300 and 260, so the taller
    // widget can give all of it alone. With an overflow of 30 it would show 270 and the other
    // still 260.
    ASSERT_GT(overflow, 0);
    ASSERT_LT(overflow, 40);

    // Asks the column to fit its widgets now; further down a change of the placeholder's height is
    // enough.
    emit sidebar(0)->checkBounds();
    EXPECT_EQ(shown(upper), 300 - overflow) << "the taller one gives";
    EXPECT_EQ(shown(lower), 260);
    EXPECT_EQ(sidebar(0)->remainingHeight(), 0);

    // A lower window: both share what is taken.
    const qreal height = rightPlaceholder.height();
    rightPlaceholder.setHeight(450);
    // Pending events are delivered before anything is read, so that fitting put off to the next
    // turn is done too.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(upper) + shown(lower), contentRoom());
    // An odd room cannot be halved in whole pixels: 341 would give 171 and 170.
    EXPECT_LE(std::abs(shown(upper) - shown(lower)), 1);
    EXPECT_EQ(sidebar(0)->remainingHeight(), 0);

    // Lower still: each keeps a few rows, above its smallest height; the column scrolls the rest.
    rightPlaceholder.setHeight(200);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(upper), 80);
    EXPECT_EQ(shown(lower), 80);
    // Confirms that two widgets of 80 really exceed the room, so it is the lower limit that holds
    // them there.
    EXPECT_GT(2 * 80, contentRoom());
    EXPECT_EQ(upper->maximizedContentHeight(), 300) << "kept, and stored";
    EXPECT_EQ(lower->maximizedContentHeight(), 260);

    // As high as at first: the lower one gets all of its height back.
    rightPlaceholder.setHeight(height);
    QCoreApplication::processEvents();
    // The fitting starts from the kept 300 and 260, not from the 80 shown before; otherwise the
    // widgets would stay small.
    EXPECT_EQ(shown(upper), 300 - overflow);
    EXPECT_EQ(shown(lower), 260);
}

TEST_F(SidebarManager, WhileAWidgetIsDraggedEveryOtherColumnTakesDrops)
{
    manager->openAdditionalSidebar("right");
    manager->openAdditionalSidebar("left");
    auto widget = makeWidget(80);
    manager->addWidgetToSidebar(1, widget.get());
    QSignalSpy columnZero(sidebar(0), &TSidebarController::acceptsWidgetDropsChanged);
    QSignalSpy columnOne(sidebar(1), &TSidebarController::acceptsWidgetDropsChanged);

    widget->onSetDragActive(true);
    EXPECT_TRUE(sidebar(0)->acceptsWidgetDrops());
    // The widget's own column offers no drop, as it is already there.
    EXPECT_FALSE(sidebar(1)->acceptsWidgetDrops());
    EXPECT_TRUE(sidebar(100)->acceptsWidgetDrops());
    // The column's flag has to reach the drop area in its document, since that item is what
    // receives the drop.
    EXPECT_TRUE(sidebar(0)->sidebarQuickItem()->findChild<QQuickItem*>("sidebarDropArea")->isEnabled());
    EXPECT_FALSE(sidebar(1)->sidebarQuickItem()->findChild<QQuickItem*>("sidebarDropArea")->isEnabled());
    widget->onSetDragActive(true);
    // The repeated call changes nothing, so column 0 announced once and column 1, whose answer
    // stayed false, not at all.
    EXPECT_EQ(columnZero.count(), 1);
    EXPECT_EQ(columnOne.count(), 0);

    // The drop ends the drag and moves the widget.
    widget->onRequestMoveToSidebar(100);
    EXPECT_EQ(widget->parentSidebarId(), 100);
    // The loop also covers column 100, which now holds the widget, and column 1, which it left.
    for (const auto& [id, column] : manager->sidebars())
        EXPECT_FALSE(column->acceptsWidgetDrops()) << int(id);
    // Once for taking drops and once for ceasing to.
    EXPECT_EQ(columnZero.count(), 2);
}

TEST_F(SidebarManager, PanelsGoIntoColumnZerosUpperPaneInNumberOrder)
{
    manager->openAdditionalSidebar("left");
    std::vector<std::unique_ptr<TTestSidebarPanel>> panels;
    for (int i = 0; i < 3; ++i) {
        panels.push_back(std::make_unique<TTestSidebarPanel>());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/QuarnSidebarPanel.qml")));
        // create() hands the new item to its caller; adding the panel then gives it the pane as a
        // parent.
        panels.back()->attachQuickItem(qobject_cast<QQuickItem*>(component.create()));
        manager->addPanel(panels.back().get());
    }
    QQuickItem* upper = sidebar(0)->upperPane();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[i]->identifier(), i + 1);
        EXPECT_EQ(panels[i]->panelQuickItem()->parentItem(), upper);
        // Both parents are the pane: the parent item places and shows the panel's item, the
        // QObject parent owns it.
        EXPECT_EQ(panels[i]->panelQuickItem()->parent(), upper);
    }
    for (int i : { 2, 0, 1 })
        manager->reassignPanelIdentifier(panels[i].get());
    // Numbers 1 to 3 were given out, so the reassignments continue with 4, 5 and 6 in the order of
    // the calls: panel 2, then 0, then 1.
    EXPECT_EQ(panels[2]->identifier(), 4);
    EXPECT_EQ(panels[0]->identifier(), 5);
    EXPECT_EQ(panels[1]->identifier(), 6);
    // The pane shows them in that order, one under the other.
    const qreal panelHeight = panels[0]->panelQuickItem()->height();
    // With a height of zero all the positions below would be 0 and the order would go unproved.
    ASSERT_GT(panelHeight, 0);
    EXPECT_EQ(panels[2]->panelQuickItem()->y(), 0);
    EXPECT_EQ(panels[0]->panelQuickItem()->y(), panelHeight);
    EXPECT_EQ(panels[1]->panelQuickItem()->y(), 2 * panelHeight);
    EXPECT_EQ(upper->height(), 3 * panelHeight);

    // Column 0 going away releases the panels' items and asks to close them.
    QSignalSpy close(panels[0].get(), &TSidebarPanelControllerBase::requestClose);
    // The panels are still alive here and only their column goes, so each has to let go of an item
    // whose pane is being destroyed.
    manager.reset();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(panels[0]->panelQuickItem(), nullptr);
}

TEST_F(SidebarManager, TenChangesWithin100MillisecondsGiveOneAnnouncement)
{
    auto widget = makeWidget(80);
    manager->addWidgetToSidebar(0, widget.get());
    TTestSidebarPanel panel;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/QuarnSidebarPanel.qml")));
    panel.attachQuickItem(qobject_cast<QQuickItem*>(component.create()));
    manager->addPanel(&panel);
    // Adding the widget and the panel counts as a change itself; its announcement has to be out
    // before the spies start counting.
    settle();

    QSignalSpy widgets(manager.get(), &TSidebarManager::widgetConfigurationChanged);
    QSignalSpy panelsChanged(manager.get(), &TSidebarManager::panelConfigurationChanged);
    for (int i = 0; i < 10; ++i) {
        // Each round sets a different position, 10 to 19, because setY() with an unchanged value
        // signals nothing.
        widget->widgetQuickItem()->setY(10 + i);
        panel.panelQuickItem()->setY(10 + i);
    }
    // No announcement goes out from within the change itself; all of them wait for the event loop.
    EXPECT_EQ(widgets.count(), 0);
    settle();
    EXPECT_EQ(widgets.count(), 1);
    EXPECT_EQ(panelsChanged.count(), 1);

    // Opening and closing a column are arrangement changes too.
    manager->openAdditionalSidebar("left");
    manager->closeSidebarClosestToGamewindow("left");
    settle();
    // The opening and the closing fall into one waiting time, so together they add a single
    // announcement.
    EXPECT_EQ(widgets.count(), 2);
    // No panel was moved or added, so the panels' arrangement is not announced again.
    EXPECT_EQ(panelsChanged.count(), 1);
}

// Serves a broken column document in place of the program's.
class TBrokenSidebarDocument : public QQmlAbstractUrlInterceptor {
public:
    explicit TBrokenSidebarDocument(const QUrl& replacement)
        : m_replacement(replacement)
    {
    }
    // The engine asks this for the addresses it loads, of whatever kind, so the data type plays no
    // part.
    QUrl intercept(const QUrl& url, DataType) override
    {
        // Only the column's own document is exchanged; other addresses pass unchanged.
        return url == QUrl(QStringLiteral("qrc:/qml/sidebar.qml")) ? m_replacement : url;
    }

private:
    QUrl m_replacement;
};

TEST_F(SidebarManager, AColumnDocumentThatFailsOrLacksAPaneIsAnError)
{
    sidebartest::TQmlDocuments documents;
    // The first text does not parse. The second loads, but has only the upper pane, so the
    // controller has to look for both panes itself.
    for (const char* text : { "import QtQuick 2.15\nItem { width: }\n",
             "import QtQuick 2.15\nItem { Item { objectName: \"sidebarUpperPane\" } }\n" }) {
        SCOPED_TRACE(text);
        TBrokenSidebarDocument interceptor(documents.write("sidebar.qml", text));
        engine.setUrlInterceptor(&interceptor);
        // The fixture's column 0 has already loaded this document, and the engine would reuse it
        // from its cache without loading the broken one.
        engine.clearComponentCache();
        // Built directly and not through the manager, so the exception arrives here from the
        // constructor.
        EXPECT_THROW(TSidebarController(3, &engine, &rightPlaceholder), std::runtime_error);
        // The engine does not own the interceptor, which ends with this round of the loop, so it
        // has to be taken out first.
        engine.setUrlInterceptor(nullptr);
    }
}

} // namespace
