/*
 * Checks how the text entry dialog hands its settings to its QML item and how it reports the
 * player's answer. Some tests call the controller's handlers directly, others type into a real
 * window to cover the path from key press through the text field to the controller. Outcomes are
 * noted in a single list of strings, so the order of the signals is compared as well as their
 * content.
 */
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using quarn::gamewindow::TGenericEnterTextDialogController;

namespace {

class GenericEnterTextDialogTest : public ::testing::Test {
protected:
    // The signals share one list, which is how the tests see that dialogClosed comes before
    // textEntered or abort.
    GenericEnterTextDialogTest()
    {
        QObject::connect(&dialog, &TGenericEnterTextDialogController::textEntered,
            [this](const QString& text) { events << "entered " + text; });
        QObject::connect(&dialog, &TGenericEnterTextDialogController::abort, [this] { events << "abort"; });
        QObject::connect(&dialog, &TGenericEnterTextDialogController::dialogClosed, [this] { events << "closed"; });
    }

    // Shows the window and the dialog and gives the window the keyboard.
    void showOnWindow(const QString& text)
    {
        window.resize(640, 480);
        window.show();
        window.requestActivate();
        // Key events need an active window, so the test stops waiting only once it is active or 30
        // seconds have passed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
        dialog.showWithText(text);
        ASSERT_NE(dialog.getQmlItem(), nullptr);
        // The field has to take the focus by itself when the dialog is shown, since type() sends
        // keys to the window and never clicks into the field.
        ASSERT_TRUE(field()->hasActiveFocus());
    }

    void type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&window, *c);
    }

    QQuickItem* field() const
    {
        // value(0) gives null if the field is not found. The dialog must be open when this is
        // called.
        return quarn::dialogtest::findItems(dialog.getQmlItem(), "genericEnterTextField").value(0);
    }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the engine and the window, so it is destroyed before them. Its items go under
    // the window's content item, which is what lets the window tests reach them.
    TGenericEnterTextDialogController dialog { "Name", "Enter a name:", 12, &engine, window.contentItem(), nullptr };
    QStringList events;
};

TEST_F(GenericEnterTextDialogTest, NewItemTakesTheMembersAndTheStartText)
{
    // Set before showing, because the item takes over the members when it is created.
    dialog.intOnly = true;
    dialog.showWithText("abc");
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("controller").value<QObject*>(), &dialog);
    EXPECT_EQ(item->property("caption").toString(), "Name");
    EXPECT_EQ(item->property("description").toString(), "Enter a name:");
    EXPECT_EQ(item->property("maxInputLength").toInt(), 12);
    EXPECT_EQ(item->property("enteredText").toString(), "abc");
    EXPECT_TRUE(item->property("intOnly").toBool());
    EXPECT_EQ(field()->property("maximumLength").toInt(), 12);
    EXPECT_TRUE(item->isVisible());

    // Members changed while the dialog is open wait for the next item.
    dialog.caption = "Other";
    // The open item is kept, so the start text changes in the member but not in the field:
    // enteredText is "xyz" while the field still holds "abc".
    dialog.showWithText("xyz");
    EXPECT_EQ(dialog.getQmlItem(), item);
    EXPECT_EQ(item->property("caption").toString(), "Name");
    EXPECT_EQ(field()->property("text").toString(), "abc");
    EXPECT_EQ(dialog.enteredText, "xyz");
}

TEST_F(GenericEnterTextDialogTest, OkAndCancelCloseAndReport)
{
    // A case closes the dialog with OK or Cancel; enteredAfter is what the controller's member
    // holds afterwards, which differs between the two.
    struct TCase {
        const char* name;
        bool allowEmptyText;
        bool ok;
        QString text;
        QStringList expected;
        QString enteredAfter;
    };
    // OK stores the passed text even when it is refused: an empty text without permission ends in
    // abort, yet "start" has been replaced by "". Cancel leaves "start" in place and ignores the
    // case's text.
    const std::vector<TCase> cases {
        { "text", false, true, "Bob", { "closed", "entered Bob" }, "Bob" },
        { "empty refused", false, true, "", { "closed", "abort" }, "" },
        { "empty allowed", true, true, "", { "closed", "entered " }, "" },
        { "cancel", false, false, "Bob", { "closed", "abort" }, "start" },
    };
    for (const TCase& testCase : cases) {
        events.clear();
        dialog.allowEmptyText = testCase.allowEmptyText;
        // Closing removed the previous item, so each round builds a new one from the current
        // members.
        dialog.showWithText("start");
        if (testCase.ok)
            dialog.onOkClicked(testCase.text);
        else
            dialog.onCancelClicked();
        EXPECT_EQ(events, testCase.expected) << testCase.name;
        EXPECT_EQ(dialog.enteredText, testCase.enteredAfter) << testCase.name;
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << testCase.name;
    }
}

TEST_F(GenericEnterTextDialogTest, FinishRemovesTheItemsQuietly)
{
    dialog.showWithText("start");
    // Unlike OK and Cancel, this way out emits neither dialogClosed nor abort, though shield and
    // item are removed just the same.
    dialog.onControllerFinished();
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(dialog.getShieldItem(), nullptr);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(GenericEnterTextDialogTest, DigitsOnlyFieldTakesDigitsAndReturnAccepts)
{
    // Has to come before showOnWindow(), which creates the item.
    dialog.intOnly = true;
    showOnWindow("");
    type("1a2-3");
    // The letter and the minus sign are refused one by one as they are typed, so "1a2-3" leaves
    // "123" instead of the whole input being rejected.
    EXPECT_EQ(field()->property("text").toString(), "123");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList { "closed", "entered 123" }));
}

TEST_F(GenericEnterTextDialogTest, EscapeCancelsFromTheField)
{
    showOnWindow("draft");
    type("x");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(events, (QStringList { "closed", "abort" }));
    // The typed x never reaches the member: what stands in the field is handed over on OK, so
    // after Escape the start text is still there.
    EXPECT_EQ(dialog.enteredText, "draft");
}

TEST(GenericEnterTextDialog, SecondConstructorLeavesTheTextsToTheOwner)
{
    QQmlEngine engine;
    QQuickItem root;
    // This constructor takes no texts, so caption and description stay empty until the owner fills
    // them, which must happen before the first show.
    TGenericEnterTextDialogController dialog(&engine, &root);
    EXPECT_EQ(dialog.parent(), nullptr);
    EXPECT_TRUE(dialog.caption.isEmpty());
    EXPECT_TRUE(dialog.description.isEmpty());
    EXPECT_FALSE(dialog.intOnly);
    EXPECT_FALSE(dialog.allowEmptyText);
}

} // namespace
