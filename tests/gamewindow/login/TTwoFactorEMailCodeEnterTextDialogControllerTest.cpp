// The e-mail code dialog: what its item starts with, what the login flow changes while it is
// open, and how ok, cancel and the new-code button answer.
#include "gamewindow/login/TTwoFactorEMailCodeEnterTextDialogController.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using quarn::gamewindow::TTwoFactorEMailCodeEnterTextDialogController;

namespace {

// Each test gets a fresh dialog whose four signals are written as short strings into one list, so
// a single comparison shows which signals fired, how often and in what order.
class EMailCodeDialogTest : public ::testing::Test {
protected:
    EMailCodeDialogTest()
    {
        QObject::connect(&dialog, &TTwoFactorEMailCodeEnterTextDialogController::textEntered,
            [this](const QString& text) { events << "entered " + text; });
        QObject::connect(&dialog, &TTwoFactorEMailCodeEnterTextDialogController::abort, [this] { events << "abort"; });
        QObject::connect(
            &dialog, &TTwoFactorEMailCodeEnterTextDialogController::dialogClosed, [this] { events << "closed"; });
        QObject::connect(&dialog, &TTwoFactorEMailCodeEnterTextDialogController::buttonClicked,
            [this] { events << "new code"; });
    }

    QQuickItem* find(const char* name) const
    {
        // value(0) gives a null pointer for an empty list, so a name that is not found gives null
        // instead of an out-of-range access.
        return quarn::dialogtest::findItems(dialog.getQmlItem(), name).value(0);
    }

    QQmlEngine engine;
    QQuickWindow window;
    // Engine and window are declared before the dialog because it is built from both. Members are
    // destroyed in reverse order, so the dialog also goes before them.
    TTwoFactorEMailCodeEnterTextDialogController dialog { "Code", "Enter the code:", "New code", false, 6, &engine,
        window.contentItem(), nullptr };
    QStringList events;
};

TEST_F(EMailCodeDialogTest, ItemStartsFromTheMembersAndFollowsTheSetters)
{
    // Set while no item exists yet, so the text can only be kept in the controller.
    dialog.setAdditionalInfo("sent before");
    dialog.showWithText("12");
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("controller").value<QObject*>(), &dialog);
    EXPECT_EQ(item->property("caption").toString(), "Code");
    EXPECT_EQ(item->property("description").toString(), "Enter the code:");
    EXPECT_EQ(item->property("buttonDescription").toString(), "New code");
    EXPECT_EQ(item->property("maxInputLength").toInt(), 6);
    EXPECT_EQ(item->property("enteredText").toString(), "12");
    EXPECT_FALSE(item->property("intOnly").toBool());
    EXPECT_FALSE(item->property("buttonVisible").toBool());
    // The answer line is not carried into a new item.
    EXPECT_EQ(item->property("additionalInfo").toString(), "");
    EXPECT_FALSE(item->property("additionalInfoTextVisible").toBool());
    EXPECT_FALSE(find("twoFactorEMailCodeNewCodeButton")->isVisible());

    dialog.setButtonVisible(true);
    dialog.setAdditionalInfo("a new code is on its way");
    dialog.setAdditionalInfoTextVisible(true);
    // isVisible() is the effective visibility, which also needs every parent item to be visible.
    // It therefore proves more than the buttonVisible property alone.
    EXPECT_TRUE(find("twoFactorEMailCodeNewCodeButton")->isVisible());
    EXPECT_TRUE(find("twoFactorEMailCodeAdditionalInfo")->isVisible());
    EXPECT_EQ(find("twoFactorEMailCodeAdditionalInfo")->property("text").toString(), "a new code is on its way");

    // The button asks for a new code and leaves the dialog open.
    QMetaObject::invokeMethod(find("twoFactorEMailCodeNewCodeButton"), "clicked");
    EXPECT_EQ(events, QStringList { "new code" });
    // The same pointer as before shows that the dialog was neither closed nor rebuilt.
    EXPECT_EQ(dialog.getQmlItem(), item);

    // Hidden after "too many requests" until shown again.
    dialog.setButtonVisible(false);
    EXPECT_FALSE(find("twoFactorEMailCodeNewCodeButton")->isVisible());
    // Cancel drops the item, so the next showWithText makes a new one, and the false must then
    // come from the controller's own member.
    dialog.onCancelClicked();
    dialog.showWithText("");
    EXPECT_FALSE(dialog.getQmlItem()->property("buttonVisible").toBool());
}

TEST_F(EMailCodeDialogTest, OkAndCancelCloseAndReport)
{
    struct TCase {
        const char* name;
        bool ok;
        QString text;
        QStringList expected;
        QString enteredAfter;
    };
    // In each row "closed" comes before the result. An empty text given to ok counts as an abort
    // but is still stored, while cancel ignores the row's text and keeps "start".
    const std::vector<TCase> cases {
        { "code", true, "A7K2Q9", { "closed", "entered A7K2Q9" }, "A7K2Q9" },
        { "empty", true, "", { "closed", "abort" }, "" },
        { "cancel", false, "A7K2Q9", { "closed", "abort" }, "start" },
    };
    for (const TCase& testCase : cases) {
        // One dialog serves all rows, so the list must be emptied or the events of the row before
        // would be counted again. Reopening it each round also shows that a closed dialog can be
        // used again.
        events.clear();
        dialog.showWithText("start");
        if (testCase.ok)
            dialog.onOkClicked(testCase.text);
        else
            dialog.onCancelClicked();
        EXPECT_EQ(events, testCase.expected) << testCase.name;
        EXPECT_EQ(dialog.getEnteredText(), testCase.enteredAfter) << testCase.name;
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << testCase.name;
    }
    // Without an item the setters only keep their values.
    dialog.setButtonVisible(true);
    dialog.setAdditionalInfoTextVisible(true);
    EXPECT_TRUE(dialog.isButtonVisible());
    EXPECT_TRUE(dialog.isAdditionalInfoTextVisible());
}

TEST_F(EMailCodeDialogTest, FieldTakesSixCharactersAndReturnConfirms)
{
    // Key events reach the field only through active focus, which needs an active window. The
    // window is therefore shown and activated before the dialog opens; 30 seconds is just the
    // upper limit of the wait.
    window.resize(640, 480);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    dialog.showWithText("");
    QQuickItem* field = find("twoFactorEMailCodeField");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->hasActiveFocus());
    // Eight keys are sent to a field limited to six, so "34" is dropped and "ab12cd" stays. The
    // letters get through because intOnly is false.
    for (const char* c = "ab12cd34"; *c; ++c)
        QTest::keyClick(&window, *c);
    EXPECT_EQ(field->property("text").toString(), "ab12cd");
    // Return must give the same two events in the same order as onOkClicked with this text.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList { "closed", "entered ab12cd" }));
}

} // namespace
