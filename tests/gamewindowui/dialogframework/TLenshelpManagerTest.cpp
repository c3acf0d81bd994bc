/*
 * Checks where the lenshelp popup is placed and how the lenshelp mode starts, ends and fills its
 * texts. The placement is tested as plain geometry, the mode on a real window whose QML frame
 * counts the presses and keys that reach it. Each mode test drives a fresh manager through game
 * actions or direct calls, then reads the outcome from the registry, the frame's children and
 * counters, or the manager's controller. The frame has to be in the window and focused before the
 * manager is built on it.
 */
#include "gamewindow/dialogframework/TLenshelpManager.h"
#include "gamewindow/dialogframework/TLenshelpController.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include "../TDialogWindowTest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using quarn::gamewindow::TLenshelpController;
using quarn::gamewindow::TLenshelpManager;
using quarn::input::TGameActionShowLenshelp;
using quarn::input::TGameActionSimple;
using quarn::qmlcomponents::TLenshelpQuickItem;

namespace {

TEST(TLenshelpController, PopupGoesBesideTheTargetInsideTheArea)
{
    const QRectF area(0, 0, 800, 600);
    struct TCase {
        QSizeF popup;
        QRectF target;
        QPointF expected;
    };
    // Worked through: at x 700 the right side would need 732 + 340 = 1072, beyond 800, so the
    // popup starts at 700 - 340 = 360. At y 550 it would end at 630, so it moves up to 582 - 80 =
    // 502. The last case still fits on the right, because 5 + 790 = 795.
    const std::vector<TCase> cases = {
        { { 340, 80 }, { 100, 100, 32, 32 }, { 132, 100 } }, // room on the right: tops aligned
        { { 340, 80 }, { 100, 550, 32, 32 }, { 132, 502 } }, // at the bottom: bottoms aligned with the target
        { { 340, 80 }, { 700, 100, 32, 32 }, { 360, 100 } }, // no room on the right: left of it
        { { 340, 80 }, { -20, 50, 40, 40 }, { 20, 50 } }, // partly outside: clipped first
        { { 340, 80 }, { 300, 0, 200, 600 }, { 0, 0 } }, // beside nowhere, above and below nowhere
        { { 900, 700 }, { 100, 100, 32, 32 }, { 0, 0 } }, // larger than the area
        { { 790, 80 }, { 0, 100, 5, 32 }, { 5, 100 } },
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TLenshelpController::placeLenshelpPopup(c.popup, area, c.target), c.expected)
            << c.target.x() << "," << c.target.y();
}

class LenshelpMode : public quarn::gamewindowuitest::TDialogWindowTest {
protected:
    LenshelpMode()
        : TDialogWindowTest(QSize(800, 600))
    {
    }

    void SetUp() override
    {
        // A fatal failure in the base's SetUp only returns from that function, so it is checked
        // here before the engine and window are used.
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "Item { objectName: 'mainFrame'; width: 800; height: 600; focus: true\n"
                          "  property int presses: 0\n"
                          "  property int keys: 0\n"
                          "  Keys.onPressed: keys += 1\n"
                          "  MouseArea { anchors.fill: parent; onPressed: presses += 1 }\n"
                          "}",
            QUrl(QStringLiteral("qrc:/lenshelpwindow.qml")));
        m_frame.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_frame, nullptr) << component.errorString().toStdString();
        // An item can hold active focus only inside a window's scene, so the frame gets its parent
        // before it asks for focus.
        m_frame->setParentItem(window.contentItem());
        // The game's frame holds the keyboard, as the main window's does.
        m_frame->forceActiveFocus();
        ASSERT_TRUE(m_frame->hasActiveFocus());
        m_spot = new TLenshelpQuickItem(m_frame.get());
        m_spot->setPosition(QPointF(50, 60));
        m_spot->setSize(QSizeF(100, 40));
        m_spot->setCaption(QStringLiteral("Backpack"));
        m_spot->setContent(QStringLiteral("Holds what you carry."));
        m_manager = std::make_unique<TLenshelpManager>(&engine, m_frame.get());
    }

    // The manager goes first, while the frame it was given still exists. No event loop runs
    // between tests, so pending deferred deletions are carried out here by hand.
    void TearDown() override
    {
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::shared_ptr<TGameActionShowLenshelp> worldMapAction(int id, const QRectF& rectangle)
    {
        auto action = std::make_shared<TGameActionShowLenshelp>(id, quarn::worldmap::TWorldMapCoordinate(100, 200, 7));
        action->setRectangle(rectangle);
        return action;
    }

    // Counts the frame's children that have a "controller" property. Reading a property an item
    // lacks gives an invalid QVariant, which keeps the help spots out of the count.
    int panels() const
    {
        int count = 0;
        for (QQuickItem* child : m_frame->childItems())
            count += child->property("controller").isValid() ? 1 : 0;
        return count;
    }

    bool modeOn() const { return quarn::qmlcomponents::lenshelpRegistry().isLenshelpEnabled(); }

    std::unique_ptr<QQuickItem> m_frame;
    TLenshelpQuickItem* m_spot = nullptr;
    // Declared after the frame, so it is destroyed before it even if TearDown did not reset it.
    std::unique_ptr<TLenshelpManager> m_manager;
};

TEST_F(LenshelpMode, SwitchingOnTwiceMakesOnePanelAndShowsTheSpots)
{
    EXPECT_FALSE(m_spot->isVisible());
    EXPECT_FALSE(m_spot->isEnabled());
    m_manager->handleGameAction(std::make_shared<TGameActionSimple>(194));
    // Repeating the action must neither switch the mode off nor add a second panel.
    m_manager->handleGameAction(std::make_shared<TGameActionSimple>(194));
    EXPECT_TRUE(modeOn());
    EXPECT_EQ(panels(), 1);
    EXPECT_TRUE(m_spot->isVisible());
    EXPECT_TRUE(m_spot->isEnabled());

    // A spot created while the mode is already on must show at once, with no further action sent.
    auto* late = new TLenshelpQuickItem(m_frame.get());
    EXPECT_TRUE(late->isVisible());

    m_manager->disableLenshelp();
    // An object released with deleteLater remains a child until its delete event runs, so those
    // events are delivered before the panels are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(modeOn());
    EXPECT_EQ(panels(), 0);
    EXPECT_FALSE(m_spot->isVisible());
    EXPECT_FALSE(late->isVisible());
}

TEST_F(LenshelpMode, ClickEndsTheModeAndIsSwallowed)
{
    m_manager->enableLenshelp();
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_FALSE(modeOn());
    EXPECT_EQ(m_frame->property("presses").toInt(), 0);

    // The same click now reaches the frame, which proves that the zero above came from the mode
    // and not from a point the mouse area misses.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_EQ(m_frame->property("presses").toInt(), 1);
}

TEST_F(LenshelpMode, KeyEndsTheModeAndStillArrives)
{
    m_manager->enableLenshelp();
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_FALSE(modeOn());
    // Exactly one: the key that ends the mode is passed on to the focused frame, unlike the click,
    // and is not delivered twice.
    EXPECT_EQ(m_frame->property("keys").toInt(), 1);
}

TEST_F(LenshelpMode, HoveredSpotShowsItsTextsAtItsTriggerOrItsBounds)
{
    m_manager->enableLenshelp();
    const TLenshelpController& controller = m_manager->getController();
    // A trigger with no width or no height falls back to the spot's whole bounds. Otherwise it is
    // taken relative to the spot at (50, 60), so (10, 5) becomes (60, 65) and the size stays.
    const std::vector<std::pair<QRectF, QRectF>> cases = {
        { QRectF(0, 0, 0, 10), QRectF(50, 60, 100, 40) },
        { QRectF(0, 0, 10, 0), QRectF(50, 60, 100, 40) },
        { QRectF(10, 5, 20, 8), QRectF(60, 65, 20, 8) },
    };
    for (const auto& [trigger, expected] : cases) {
        m_spot->setTriggerRect(trigger);
        // The pointer comes onto the spot from outside it.
        QTest::mouseMove(&window, QPoint(400, 300));
        // Point (5, 5) lies in the spot but left of the third trigger, which starts at x 10:
        // hovering anywhere on the spot counts, not just on the trigger.
        QTest::mouseMove(&window, m_spot->mapToScene(QPointF(5, 5)).toPoint());
        EXPECT_TRUE(quarn::testsupport::waitUntil([&] { return controller.isLenshelpVisible(); }));
        EXPECT_EQ(controller.getCaption(), QStringLiteral("Backpack"));
        EXPECT_EQ(controller.getTriggerRect(), expected);

        QTest::mouseMove(&window, QPoint(400, 300));
        EXPECT_TRUE(quarn::testsupport::waitUntil([&] { return !controller.isLenshelpVisible(); }));
        EXPECT_TRUE(controller.getContent().isEmpty());
    }
}

TEST_F(LenshelpMode, WorldMapEntriesComeFromTheTable)
{
    // Must be in place before the actions are handled, as the checks below look for text ids at
    // the start of the caption and content.
    quarn::testsupport::TIdTranslator translator;
    m_manager->enableLenshelp();
    const TLenshelpController& controller = m_manager->getController();
    QSignalSpy changed(&controller, &TLenshelpController::contentChanged);

    m_manager->handleGameAction(worldMapAction(1104, QRectF(300, 200, 36, 36)));
    // The same entry at the same rectangle is no change, so the signal count stays at one.
    m_manager->handleGameAction(worldMapAction(1104, QRectF(300, 200, 36, 36)));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(controller.getCaption().startsWith(QStringLiteral("lenshelp_door_title")));
    EXPECT_TRUE(controller.getContent().startsWith(QStringLiteral("lenshelp_door_text")));

    // Moving the rectangle by 40 pixels is enough to count as a change, though the id is the same.
    m_manager->handleGameAction(worldMapAction(1104, QRectF(340, 200, 36, 36)));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(controller.getTriggerRect(), QRectF(340, 200, 36, 36));

    m_manager->handleGameAction(worldMapAction(0, QRectF(1, 1, 1, 1)));
    // Collecting starts after the action with id 0, so only the unknown id's warning is looked
    // for. Neither action may alter what is shown, hence the count remains two.
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    m_manager->handleGameAction(worldMapAction(4242, QRectF(1, 1, 1, 1)));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(warnings.text().contains(QStringLiteral("4242")));

    m_manager->handleGameAction(std::make_shared<TGameActionSimple>(196));
    EXPECT_FALSE(controller.isLenshelpVisible());
    EXPECT_TRUE(controller.getCaption().isEmpty());
}

} // namespace
