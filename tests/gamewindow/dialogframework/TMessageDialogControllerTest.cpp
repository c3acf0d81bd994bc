/*
 * Covers the message dialog from its button sets to the signals its owner receives. A press,
 * whether by key, by click or by a direct call, ends in buttonClicked with the button's identifier
 * and the state of the check box, and for some identifiers also in acceptClicked or
 * discardClicked. One group of tests calls the controller's handlers directly, while the window
 * group sends real mouse and key events through the QML item. The signals are written as short
 * strings into one list, so their order counts too.
 */
#include "gamewindow/dialogframework/TMessageDialogController.h"

#include "gamewindow/dialogframework/TDialogStackController.h"

#include "../DialogTestSupport.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using quarn::gamewindow::TDialogStackController;
using quarn::gamewindow::TMessageDialogButton;
using quarn::gamewindow::TMessageDialogController;
using EIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

namespace {

// What a button of a standard set should look like, compared field by field with the real one.
struct TExpectedButton {
    EIdentifier identifier;
    QString label;
    std::vector<QKeySequence> keys;
};

TEST(MessageDialogButton, StandardSetsBindTheirKeys)
{
    // Qt treats Return and the keypad's Enter as different keys, so a button that should react to
    // both has to list both.
    const QKeySequence returnKey(QStringLiteral("Return"));
    const QKeySequence enterKey(QStringLiteral("Enter"));
    const QKeySequence escKey(QStringLiteral("Esc"));
    struct TCase {
        const char* name;
        std::vector<TMessageDialogButton> buttons;
        std::vector<TExpectedButton> expected;
    };
    // A set with a single button binds Esc to it as well, so Esc gives the same answer as Return.
    // In sets with two buttons Esc belongs to the second, the declining one.
    const std::vector<TCase> cases {
        { "ok", TMessageDialogButton::createOkButtons(),
            { { TMessageDialogButton::OK, "ok", { returnKey, enterKey, escKey } } } },
        { "cancel", TMessageDialogButton::createCancelButtons(),
            { { TMessageDialogButton::CANCEL, "cancel", { returnKey, enterKey, escKey } } } },
        { "ok cancel", TMessageDialogButton::createOkCancelButtons(),
            { { TMessageDialogButton::OK, "ok", { returnKey, enterKey } },
                { TMessageDialogButton::CANCEL, "cancel", { escKey } } } },
        { "yes no", TMessageDialogButton::createYesNoButtons(),
            { { TMessageDialogButton::YES, "yes", { returnKey, enterKey } },
                { TMessageDialogButton::NO, "no", { escKey } } } },
    };
    for (const TCase& testCase : cases) {
        // A different size must stop the test here, since the loop below indexes both lists with
        // the same counter.
        ASSERT_EQ(testCase.buttons.size(), testCase.expected.size()) << testCase.name;
        for (size_t i = 0; i < testCase.buttons.size(); ++i) {
            EXPECT_EQ(testCase.buttons[i].getIdentifier(), testCase.expected[i].identifier) << testCase.name;
            EXPECT_EQ(testCase.buttons[i].getLabel(), testCase.expected[i].label) << testCase.name;
            // The lists are compared as vectors, so the order of the keys matters as well.
            EXPECT_EQ(testCase.buttons[i].getKeySequences(), testCase.expected[i].keys) << testCase.name;
        }
    }
    // The enum has to be registered under this short name, without its class, so that lookups by
    // name find the same type as the C++ side.
    EXPECT_EQ(QMetaType::type("EMessageDialogButtonIdentifier"), qMetaTypeId<EIdentifier>());
}

class MessageDialogTest : public ::testing::Test {
protected:
    MessageDialogTest()
    {
        QObject::connect(
            &dialog, &TMessageDialogController::buttonClicked, [this](EIdentifier identifier, bool checked) {
                // The enum and the flag are written as numbers: "button 1 0" is CANCEL with the
                // check box not ticked, "button 4 1" is USER_DEFINED with it ticked.
                record(QStringLiteral("button %1 %2").arg(identifier).arg(checked));
            });
        QObject::connect(&dialog, &TMessageDialogController::acceptClicked,
            [this](bool checked) { record(QStringLiteral("accept %1").arg(checked)); });
        QObject::connect(&dialog, &TMessageDialogController::discardClicked,
            [this](bool checked) { record(QStringLiteral("discard %1").arg(checked)); });
    }

    void record(const QString& event) { events << event; }

    // The button objects the item shows (QML keeps the list in a JavaScript array).
    QList<QObject*> shownButtons() const
    {
        // Reads the property from the item, so the dialog must have one when this is called.
        QList<QObject*> buttons;
        for (const QVariant& button : dialog.getQmlItem()->property("buttons").value<QJSValue>().toVariant().toList())
            buttons << button.value<QObject*>();
        return buttons;
    }

    QQmlEngine engine;
    // Shown only by the tests that click and type.
    QQuickWindow window;
    // Declared after the engine and the window it uses, so it is destroyed first.
    TMessageDialogController dialog { &engine, window.contentItem(), nullptr };
    QStringList events;
};

TEST_F(MessageDialogTest, BoundKeysPressTheirButtons)
{
    struct TCase {
        const char* name;
        std::vector<TMessageDialogButton> buttons;
        std::function<void(TMessageDialogController&)> press;
        QStringList expected;
    };
    const auto returnKey = [](TMessageDialogController& d) { d.onDialogReturnKeyPressed(); };
    const auto escapeKey = [](TMessageDialogController& d) { d.onDialogEscapeKeyPressed(); };
    // One press gives two events: buttonClicked comes first, then the accept or discard signal
    // that goes with the identifier.
    const QStringList okPressed { "button 0 0", "accept 0" };
    // OK and YES count as accepting, CANCEL and NO as discarding, while USER_DEFINED sends
    // buttonClicked alone. In the last case both buttons are bound to Return and run in list
    // order, so "button 4 0" comes without an accept and YES follows with its own pair. Modifiers
    // have to match too: Shift+Return presses nothing.
    const std::vector<TCase> cases {
        { "ok: Return", TMessageDialogButton::createOkButtons(), returnKey, okPressed },
        { "ok: Esc", TMessageDialogButton::createOkButtons(), escapeKey, okPressed },
        { "ok: Enter key", TMessageDialogButton::createOkButtons(),
            [](TMessageDialogController& d) { d.onDialogKeyPressed(Qt::Key_Enter, Qt::NoModifier); }, okPressed },
        { "ok cancel: Esc", TMessageDialogButton::createOkCancelButtons(), escapeKey, { "button 1 0", "discard 0" } },
        { "ok cancel: Return", TMessageDialogButton::createOkCancelButtons(), returnKey, okPressed },
        { "yes no: Esc", TMessageDialogButton::createYesNoButtons(), escapeKey, { "button 3 0", "discard 0" } },
        { "ok: Shift+Return", TMessageDialogButton::createOkButtons(),
            [](TMessageDialogController& d) { d.onDialogKeyPressed(Qt::Key_Return, Qt::ShiftModifier); }, {} },
        { "ok: a letter", TMessageDialogButton::createOkButtons(),
            [](TMessageDialogController& d) { d.onDialogKeyPressed(Qt::Key_A, Qt::NoModifier); }, {} },
        { "two on Return",
            { { TMessageDialogButton::USER_DEFINED, "first", TMessageDialogButton::returnKeys },
                { TMessageDialogButton::YES, "second", TMessageDialogButton::returnKeys } },
            returnKey, { "button 4 0", "button 2 0", "accept 0" } },
    };
    for (const TCase& testCase : cases) {
        events.clear();
        // The dialog stays open between the cases, so showMessage() has to replace the buttons
        // completely; one left over from the case before would add events here.
        dialog.showMessage("caption", "message", testCase.buttons);
        testCase.press(dialog);
        EXPECT_EQ(events, testCase.expected) << testCase.name;
    }
}

TEST_F(MessageDialogTest, PressLeavesTheDialogOpenUnlessItClosesOnClick)
{
    dialog.showMessage("caption", "message", TMessageDialogButton::createOkButtons());
    dialog.onDialogButtonClicked(TMessageDialogButton::OK, false);
    // By default a press is just reported, and closing is left to the owner.
    EXPECT_NE(dialog.getQmlItem(), nullptr);

    QSignalSpy closed(&dialog, &TMessageDialogController::dialogClosed);
    // The flag is set while the dialog is already open and still takes effect, so it is read at
    // the press and not when the message is shown.
    dialog.closeOnButtonClick = true;
    // The open message has an OK button alone, yet this identifier is reported: the handler passes
    // on what it is given without looking it up among the buttons.
    dialog.onDialogButtonClicked(TMessageDialogButton::USER_DEFINED, true);
    EXPECT_EQ(events, (QStringList { "button 0 0", "accept 0", "button 4 1" }));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(MessageDialogTest, ShowingAgainReplacesTheContentOfTheSameItem)
{
    dialog.textCentered = true;
    dialog.showMessage("first caption", "first message", TMessageDialogButton::createOkCancelButtons());
    QQuickItem* item = dialog.getQmlItem();
    EXPECT_TRUE(item->property("textCentered").toBool());
    EXPECT_FALSE(item->property("useStyledText").toBool());
    // Tracks a button of the first message, to see whether the second show deletes it. The
    // assertion after it matters, because a pointer that was null from the start would pass the
    // later check as well.
    const QPointer<QObject> oldButton = shownButtons().value(0);
    ASSERT_TRUE(oldButton);

    // Unlike in a dialog that copies its settings once at creation, this flag reaches the item
    // that is already open, because showMessage() hands it over again.
    dialog.useStyledText = true;
    dialog.showMessage("second caption", "second message", TMessageDialogButton::createYesNoButtons());
    EXPECT_EQ(dialog.getQmlItem(), item);
    EXPECT_EQ(item->property("caption").toString(), "second caption");
    EXPECT_EQ(item->property("message").toString(), "second message");
    EXPECT_TRUE(item->property("useStyledText").toBool());
    // The test runs no event loop in between, so the old button has to be gone by the time
    // showMessage() returns.
    EXPECT_FALSE(oldButton);
    const QList<QObject*> buttons = shownButtons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->property("label").toString(), "yes");
    EXPECT_EQ(buttons[1]->property("identifier").toInt(), int(TMessageDialogButton::NO));
}

TEST_F(MessageDialogTest, ButtonsSetWithoutAnItemOnlyDropTheOldOnes)
{
    dialog.showMessage("caption", "message", TMessageDialogButton::createOkButtons());
    dialog.close();
    // Without an item the new set is not kept for later, and the OK button of the closed message
    // is dropped. Buttons therefore have to be set while an item exists, as showMessage() does.
    dialog.setButtons(TMessageDialogButton::createYesNoButtons());
    EXPECT_TRUE(dialog.getButtons().empty());
    // With no buttons left, Return finds nothing to press and must stay without effect.
    dialog.onDialogReturnKeyPressed();
    EXPECT_TRUE(events.isEmpty());
}

// An owner that deletes the dialog outright when it is answered must not make the other
// buttons bound to the same key run on a deleted dialog.
TEST_F(MessageDialogTest, OwnerMayDeleteTheDialogInsideThePress)
{
    // Allocated on the heap because the handler below deletes it; the fixture's own dialog could
    // not be destroyed that way.
    auto* owned = new TMessageDialogController(&engine, window.contentItem(), nullptr);
    int presses = 0;
    QObject::connect(owned, &TMessageDialogController::buttonClicked, [&] {
        ++presses;
        // This runs inside the emission of buttonClicked, so when control returns to the
        // controller its members are gone. It has to notice that before it sends another signal or
        // goes on to the next button.
        delete owned;
    });
    owned->showMessage("caption", "message",
        { { TMessageDialogButton::OK, "ok", TMessageDialogButton::returnKeys },
            { TMessageDialogButton::CANCEL, "cancel", TMessageDialogButton::returnKeys } });
    owned->onDialogReturnKeyPressed();
    // Both buttons are bound to Return, so a second press would be counted if the controller
    // carried on after the deletion.
    EXPECT_EQ(presses, 1);
}

// The QML item on a real window: the player's clicks and keys reach the controller.
class MessageDialogWindowTest : public MessageDialogTest {
protected:
    // A failed assertion here skips the test body, so no clicks or keys are sent to a window that
    // never became active.
    void SetUp() override
    {
        window.resize(640, 480);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    }

    QQuickItem* onlyItem(const QString& name)
    {
        const QList<QQuickItem*> items = quarn::dialogtest::findItems(dialog.getQmlItem(), name);
        // EXPECT is used because gtest's ASSERT macros need a function returning void. With no
        // match the result is null.
        EXPECT_EQ(items.size(), 1) << name.toStdString();
        return items.value(0);
    }

    void click(QQuickItem* item)
    {
        // Pending events are handled first, so that updates still waiting are done before the
        // position is read.
        QCoreApplication::processEvents();
        // The click needs window coordinates, and the scene's origin is the window's corner. An
        // item of 100 by 30 at (50, 20) is clicked at (100, 35).
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }
};

TEST_F(MessageDialogWindowTest, TickedCheckBoxIsReportedByKeysAndClicks)
{
    // The item is created ahead of the message because the check box text is set on the item
    // itself. showMessage() then reuses this item, and the text stays.
    dialog.createQmlItem();
    QQuickItem* item = dialog.getQmlItem();
    item->setProperty("checkBoxText", "do not show again");
    dialog.showMessage("caption", "message", TMessageDialogButton::createOkCancelButtons());
    ASSERT_TRUE(item->isVisible());
    ASSERT_TRUE(item->hasActiveFocus());

    click(onlyItem("messageDialogCheckBox"));
    EXPECT_TRUE(item->property("checkBoxIsChecked").toBool());
    // The click may have moved the focus to the check box, so it is given back to the dialog's
    // item, which handles the bound keys.
    item->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    const QList<QQuickItem*> buttons = quarn::dialogtest::findItems(item, "messageDialogButton");
    ASSERT_EQ(buttons.size(), 2);
    // The dialog is still open after Return because closeOnButtonClick is off, so the second
    // button can be clicked in the same message.
    click(buttons[1]);

    // The trailing 1 in the events is the ticked check box. It arrives the same way by key (OK)
    // and by click (CANCEL).
    EXPECT_EQ(events, (QStringList { "button 0 1", "accept 1", "button 1 1", "discard 1" }));
}

TEST_F(MessageDialogWindowTest, NothingIsCalledWhileTheControllerIsNull)
{
    dialog.showMessage("caption", "message", TMessageDialogButton::createOkButtons());
    QQuickItem* item = dialog.getQmlItem();
    // Just the item's reference is cleared. The controller is alive and still connected to the
    // event list, so a call that got through would show up there.
    item->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    ASSERT_TRUE(item->hasActiveFocus());

    // Return, Escape, an ordinary key and a button click are tried in turn, since each of them
    // would otherwise make the item call the controller.
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_A);
    click(onlyItem("messageDialogButton"));
    EXPECT_TRUE(events.isEmpty());
}

} // namespace
