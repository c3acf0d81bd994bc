// Sidebar widgets with text input in a real window: while shown they hold the keyboard focus as a
// dialog does; a click outside gives it back (and still reaches its target), a click inside keeps
// it, and a dialog or another such widget takes it over.
#include "gamewindow/sidebarbase/TSidebarWidgetControllerWithFocusHandling.h"

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/keyboard/TEventFilterManager.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../../gamewindow/sidebarbase/SidebarTestSupport.h"
#include "../TDialogWindowTest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quarn;
using gamewindow::TSidebarWidgetControllerWithFocusHandling;

namespace {

class TFocusWidget : public TSidebarWidgetControllerWithFocusHandling {
public:
    TFocusWidget(QQmlEngine* engine, std::shared_ptr<input::TEventFilterManager> filters)
        : TSidebarWidgetControllerWithFocusHandling(
            gamewindow::sidebartest::sidebarWidgetUrl, nullptr, engine, std::move(filters))
    {
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    void setGameSession(std::shared_ptr<game::IGameSession>) override { }
    void saveWidgetOptions() override { }

protected:
    void onWidgetOptionsChanged() override { }
};

// A dialog without items: only its place on the dialog stack matters here.
class TPlainDialog : public gamewindow::TDialogControllerBase {
public:
    TPlainDialog()
        : TDialogControllerBase(nullptr, nullptr, nullptr)
    {
    }
    void createQmlItem() override { }
};

class SidebarWidgetFocus : public gamewindowuitest::TDialogWindowTest {
protected:
    SidebarWidgetFocus()
        : TDialogWindowTest(QSize(600, 400))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n"
                          "Item { width: 600; height: 400\n"
                          "  property int presses: 0\n"
                          "  MouseArea { objectName: 'elsewhere'; anchors.fill: parent; onPressed: presses += 1 }\n"
                          "}",
            QUrl(QStringLiteral("qrc:/sidebarfocuswindow.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        // The widgets take the keyboard from the game as a dialog does: through the stack's event filters.
        gamewindow::TDialogStackController::instance() = stack;
    }

    std::unique_ptr<TFocusWidget> makeWidget(qreal x)
    {
        auto widget = std::make_unique<TFocusWidget>(&engine, filters.manager);
        widget->widgetQuickItem()->setParentItem(root.get());
        widget->widgetQuickItem()->setPosition(QPointF(x, 20));
        return widget;
    }

    void clickAt(QPointF point)
    {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
        QTest::qWait(20);
    }

    QPointF insideOf(const TFocusWidget& widget) const
    {
        QQuickItem* item = widget.widgetQuickItem();
        return item->mapToScene(QPointF(item->width() / 2, item->height() - 20));
    }

    int presses() const { return root->property("presses").toInt(); }
    bool dialogHasFocus() const { return filters.manager->dialogHasFocus; }

    std::unique_ptr<QQuickItem> root;
    dialogtest::TEventFilterManagerFixture filters;
    std::shared_ptr<gamewindow::TDialogStackController> stack
        = std::make_shared<gamewindow::TDialogStackController>(filters.manager);
};

TEST_F(SidebarWidgetFocus, ShowingTakesTheFocusOnceAndAsksTheItemToTakeTheKeyboard)
{
    auto widget = makeWidget(20);
    QSignalSpy focus(widget.get(), &TSidebarWidgetControllerWithFocusHandling::focusChanged);
    QSignalSpy keyboard(widget.get(), &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
    QSignalSpy requested(filters.manager.get(), &input::TEventFilterManager::requestDialogFocus);
    widget->show();
    widget->takeFocus();
    EXPECT_TRUE(widget->hasFocus());
    EXPECT_TRUE(widget->property("hasFocus").toBool());
    EXPECT_EQ(focus.count(), 1);
    EXPECT_EQ(requested.count(), 1);
    // The game treats the widget as an open dialog: the movement keys and hotkeys are off.
    EXPECT_TRUE(dialogHasFocus());
    // The item is asked to take the keyboard on the next turn, once it is shown.
    EXPECT_EQ(keyboard.count(), 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return keyboard.count() == 1; }, 2000));

    widget->hide();
    EXPECT_FALSE(widget->hasFocus());
    EXPECT_FALSE(dialogHasFocus());
    EXPECT_FALSE(widget->widgetQuickItem()->isVisible());
    EXPECT_EQ(focus.count(), 2);
}

TEST_F(SidebarWidgetFocus, AClickInsideKeepsTheFocusAndAClickOutsideReleasesItAndIsDelivered)
{
    auto widget = makeWidget(20);
    widget->show();
    ASSERT_TRUE(widget->hasFocus());
    QSignalSpy released(filters.manager.get(), &input::TEventFilterManager::releaseDialogFocus);

    clickAt(insideOf(*widget));
    EXPECT_TRUE(widget->hasFocus());
    EXPECT_TRUE(dialogHasFocus());
    EXPECT_EQ(released.count(), 0);

    const int pressesBefore = presses();
    clickAt(QPointF(500, 300));
    EXPECT_FALSE(widget->hasFocus());
    EXPECT_FALSE(dialogHasFocus());
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(presses(), pressesBefore + 1);

    // Without the focus the widget no longer listens to clicks.
    clickAt(QPointF(500, 300));
    EXPECT_EQ(released.count(), 1);
}

TEST_F(SidebarWidgetFocus, ADialogTakesTheFocusOverAndKeepsItUntilItCloses)
{
    auto widget = makeWidget(20);
    widget->show();
    ASSERT_TRUE(widget->hasFocus());

    TPlainDialog dialog;
    dialog.show();
    EXPECT_FALSE(widget->hasFocus());
    // The dialog holds the focus now: the widget's letting go does not take it from the dialog.
    EXPECT_TRUE(dialogHasFocus());
    clickAt(QPointF(500, 300));
    EXPECT_TRUE(dialogHasFocus());

    dialog.hide();
    EXPECT_FALSE(dialogHasFocus());
    EXPECT_FALSE(widget->hasFocus());

    // Once the dialog is gone the widget can take the focus again.
    widget->takeFocus();
    EXPECT_TRUE(widget->hasFocus());
    EXPECT_TRUE(dialogHasFocus());
}

// The server opens the widget while a dialog is open: the dialog keeps the keys, and a click beside the widget leaves
// them with the dialog.
TEST_F(SidebarWidgetFocus, AWidgetShownUnderAnOpenDialogLeavesTheKeysWithTheDialog)
{
    TPlainDialog dialog;
    dialog.show();
    auto widget = makeWidget(20);
    QSignalSpy keyboard(widget.get(), &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);
    widget->show();
    EXPECT_FALSE(widget->hasFocus());
    clickAt(QPointF(500, 300));
    EXPECT_TRUE(dialogHasFocus()) << "the dialog's hold ended";
    EXPECT_EQ(keyboard.count(), 0) << "the widget's field took the keys";
    dialog.hide();
    EXPECT_FALSE(dialogHasFocus());
}

TEST_F(SidebarWidgetFocus, AnotherFocusWidgetTakesTheFocusOver)
{
    auto first = makeWidget(20);
    auto second = makeWidget(300);
    first->show();
    second->show();
    EXPECT_FALSE(first->hasFocus());
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(dialogHasFocus());

    // A click into the first widget is outside the second one.
    clickAt(insideOf(*first));
    EXPECT_FALSE(second->hasFocus());
    EXPECT_FALSE(dialogHasFocus());
}

TEST_F(SidebarWidgetFocus, AWidgetDestroyedWithTheFocusGivesItBack)
{
    auto widget = makeWidget(20);
    widget->show();
    QSignalSpy released(filters.manager.get(), &input::TEventFilterManager::releaseDialogFocus);
    widget.reset();
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(dialogHasFocus());
    // Its click filter went with it.
    clickAt(QPointF(500, 300));
    EXPECT_EQ(released.count(), 1);
}

} // namespace
