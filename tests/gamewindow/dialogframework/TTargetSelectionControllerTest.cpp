/*
 * Runs the target selection in a real window with real mouse and key events. Action 77 starts a
 * selection, and its end is seen as a published action 79. A mouse area beneath the target counts
 * the events that get through, which shows what the selection swallows and what it lets pass. Most
 * endings arrive through the event loop, so the tests wait for the published action before they
 * look at the result.
 */
#include "gamewindow/dialogframework/TTargetSelectionController.h"

#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/QmlModule.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "support/EventLoopWait.h"

#include "../DialogTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml>

#include <gtest/gtest.h>

using quarn::gamewindow::TTargetSelectionController;
using quarn::testsupport::waitUntil;

namespace {

// A window with a target in its left half and a mouse area over everything below it.
class TargetSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The static initialiser runs once per process, so the type is registered for the first
        // test and not again for later ones.
        static const bool registered = [] {
            qmlRegisterType<quarn::qmlcomponents::TTargetSelectionQuickItem>(quarn::qmlcomponents::qmlModuleName,
                quarn::qmlcomponents::qmlModuleMajorVersion, quarn::qmlcomponents::qmlModuleMinorVersion,
                "QuarnTargetSelection");
            return true;
        }();
        Q_UNUSED(registered)
        QQmlComponent component(&engine);
        // The target comes after the mouse area and so lies above it. It covers x from 0 to 199: a
        // click at x 50 hits it, while one at x 300 meets only the mouse area.
        component.setData(R"(
            import QtQuick 2.15
            import com.brakkon.qmlcomponents 1.0
            Item {
                width: 400; height: 200
                property int presses: 0
                property int releases: 0
                property int moves: 0
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: parent.presses++
                    onReleased: parent.releases++
                    onPositionChanged: parent.moves++
                }
                QuarnTargetSelection { objectName: "target"; width: 200; height: 200 }
            }
        )",
            QUrl(QStringLiteral("qrc:/targetselectiontest.qml")));
        gameWindowItem = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(gameWindowItem, nullptr) << component.errorString().toStdString();
        // This sets the visual parent only. The item is still owned by the fixture, which deletes
        // it in TearDown before the window and the engine go.
        gameWindowItem->setParentItem(window.contentItem());
        window.resize(400, 200);
        window.show();
        // The window has to be on screen before events are sent to it; the long limit leaves room
        // for slow machines.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        controller = new TTargetSelectionController(gameWindowItem);
        QObject::connect(controller, &TTargetSelectionController::publishGameAction,
            [this](std::shared_ptr<quarn::input::IGameAction> action) { published.push_back(action->getType()); });
        target = gameWindowItem->findChild<QQuickItem*>(QStringLiteral("target"));
    }

    void TearDown() override { delete gameWindowItem; }

    void start() { controller->handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(77)); }
    // Gives up after a second and then returns false, so it also serves to show that a selection
    // has not ended.
    bool ended() { return waitUntil([this] { return !published.empty(); }, 1000); }
    int counter(const char* name) const { return gameWindowItem->property(name).toInt(); }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* gameWindowItem = nullptr;
    QQuickItem* target = nullptr;
    TTargetSelectionController* controller = nullptr;
    std::vector<int> published;
};

TEST_F(TargetSelection, LeftClickPicksTheTargetUnderTheCursorAndEnds)
{
    // The old string form of the signal is used because the target is held as a plain QQuickItem,
    // which does not declare targetSelected.
    QSignalSpy picked(target, SIGNAL(targetSelected(int, int)));
    start();
    EXPECT_TRUE(controller->isSelecting());
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 60));
    ASSERT_EQ(picked.count(), 1);
    // The target sits at the window's origin, so its own coordinates equal those of the click.
    EXPECT_EQ(picked.at(0).at(0).toInt(), 50);
    EXPECT_EQ(picked.at(0).at(1).toInt(), 60);
    // Neither half of the click may reach the interface below, or picking a target would also
    // press whatever lies there.
    EXPECT_EQ(counter("presses"), 0);
    EXPECT_EQ(counter("releases"), 0);
    ASSERT_TRUE(ended());
    EXPECT_EQ(published, std::vector<int> { 79 });
    EXPECT_FALSE(controller->isSelecting());

    // Over no target the selection still ends, and afterwards clicks reach the interface again.
    published.clear();
    start();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
    ASSERT_TRUE(ended());
    EXPECT_EQ(picked.count(), 1);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 60));
    // Exactly one press: the click that ended the selection was swallowed, and the one after it
    // came through.
    EXPECT_EQ(counter("presses"), 1);
}

TEST_F(TargetSelection, RightReleaseEndsWithoutPickingAndMovesStillArrive)
{
    QSignalSpy picked(target, SIGNAL(targetSelected(int, int)));
    start();
    // Compared with a starting value, as showing the window may already have caused moves.
    const int moves = counter("moves");
    QTest::mouseMove(&window, QPoint(300, 100));
    QTest::mouseMove(&window, QPoint(310, 110));
    EXPECT_GT(counter("moves"), moves);
    // Clicked over the target on purpose, so that a missing pick is due to the button and not to
    // the place.
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(50, 60));
    ASSERT_TRUE(ended());
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(published, std::vector<int> { 79 });
}

TEST_F(TargetSelection, EscapeReleaseEndsButNotItsRepeats)
{
    start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The press is consumed too, so Escape does not act on anything else while a target is being
    // chosen.
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &press) && press.isAccepted());
    // The last argument marks the release as an auto-repeat, which a held key produces again and
    // again. Only the real release below may end the selection.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &repeated);
    EXPECT_FALSE(ended());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    ASSERT_TRUE(ended());
    EXPECT_EQ(published, std::vector<int> { 79 });
}

TEST_F(TargetSelection, ReleaseOfAButtonHeldAtTheStartReachesTheInterfaceAndStillPicks)
{
    QSignalSpy picked(target, SIGNAL(targetSelected(int, int)));
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(counter("presses"), 1);
    start();
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // The interface saw this press before the selection began, so it must also see the release, or
    // the mouse area would stay pressed. The same release still counts as the pick.
    EXPECT_EQ(counter("releases"), 1);
    EXPECT_EQ(picked.count(), 1);
    ASSERT_TRUE(ended());
    EXPECT_EQ(published, std::vector<int> { 79 });
}

TEST_F(TargetSelection, StartWhileADialogIsOpenEndsAtOnce)
{
    auto stack = std::make_shared<quarn::gamewindow::TDialogStackController>(nullptr);
    quarn::gamewindow::TDialogStackController::instance() = stack;
    quarn::gamewindow::TMessageDialogController dialog(&engine, window.contentItem(), nullptr);
    dialog.showMessage(QStringLiteral("caption"), QStringLiteral("text"),
        quarn::gamewindow::TMessageDialogButton::createOkButtons());
    ASSERT_FALSE(stack->isEmpty());
    start();
    // Checked without waiting: with a dialog on the stack, the end is published before
    // handleGameAction returns.
    EXPECT_EQ(published, std::vector<int> { 79 });
    EXPECT_FALSE(controller->isSelecting());
    dialog.close();
    // The holder is process-wide, so a stack left in it would reach later tests.
    quarn::gamewindow::TDialogStackController::instance().reset();
}

} // namespace
