/*
 * Checks when TTextCopyController copies or cuts the selection of a QML text input, and that a
 * process-wide instance can be set and cleared. The fixture builds small inputs from inline QML,
 * the tests hand them to the controller, and the texts are read back from the publishGameAction
 * signals that a spy recorded. Nothing here touches the system clipboard; the published action is
 * the result.
 */
#include "gamewindow/TTextCopyController.h"

#include "input/TGameActionCopyTextToClipboard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using quarn::gamewindow::TTextCopyController;

namespace {

// Holds the engine, the controller and the spy that the tests share. The spy is declared after the
// controller because it connects to it on construction, and members are built in order of
// declaration.
class TTextCopyControllerTest : public ::testing::Test {
protected:
    // A text input with "hello world" whose first word is selected, with the selection flag
    // that the interface's text building blocks give their fields.
    std::unique_ptr<QObject> makeTextInput(const QString& extraProperties)
    {
        // The extra properties land inside the TextInput's braces, so they must be complete QML
        // statements. The selection of 0 to 5 covers "hello" and is made once the component is
        // complete.
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.15\nTextInput { text: \"hello world\"; "
                                         "property bool hasSelection: selectionStart !== selectionEnd; %1 "
                                         "Component.onCompleted: select(0, 5) }")
                              .arg(extraProperties)
                              .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> input(component.create());
        // An EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
        // value; the error string tells what was wrong with the QML.
        EXPECT_TRUE(input) << component.errorString().toStdString();
        return input;
    }

    // The texts of the published actions, which must all be plain copy actions.
    QStringList publishedTexts() const
    {
        // Each entry of the spy is the argument list of one emission, in order, so the result also
        // shows how many actions were published.
        QStringList texts;
        for (const QList<QVariant>& arguments : published) {
            const auto action = arguments.at(0).value<std::shared_ptr<quarn::input::IGameAction>>();
            EXPECT_EQ(action->getType(), 141);
            texts << std::dynamic_pointer_cast<quarn::input::TGameActionCopyTextToClipboard>(action)->getText();
        }
        return texts;
    }

    QQmlEngine engine;
    TTextCopyController controller;
    QSignalSpy published { &controller, &TTextCopyController::publishGameAction };
};

} // namespace

TEST_F(TTextCopyControllerTest, CopyPublishesTheSelectionButNeverAPassword)
{
    quarn::input::registerGameActionMetaType();
    const auto plain = makeTextInput("");
    controller.copyFromTextInputQmlItemIfPossible(plain.get());
    EXPECT_EQ(plain->property("text").toString(), "hello world");

    const auto password = makeTextInput("echoMode: TextInput.Password;");
    controller.copyFromTextInputQmlItemIfPossible(password.get());
    // Cutting a password must neither publish it nor remove it, so the text is checked afterwards.
    controller.cutFromTextInputQmlItemIfPossible(password.get());
    EXPECT_EQ(password->property("text").toString(), "hello world");

    plain->setProperty("cursorPosition", 2); // drops the selection
    controller.copyFromTextInputQmlItemIfPossible(plain.get());
    controller.copyFromTextInputQmlItemIfPossible(nullptr);
    // Of the five calls above only the first publishes: two meet a password field, one finds no
    // selection and one gets a null item.
    EXPECT_EQ(publishedTexts(), QStringList { "hello" });
}

TEST_F(TTextCopyControllerTest, CutRemovesExactlyTheSelectionUnlessReadOnly)
{
    quarn::input::registerGameActionMetaType();
    const auto readOnly = makeTextInput("readOnly: true;");
    controller.cutFromTextInputQmlItemIfPossible(readOnly.get());
    EXPECT_EQ(readOnly->property("text").toString(), "hello world");
    // A refused cut does not fall back to copying the selection either.
    EXPECT_TRUE(published.isEmpty());

    const auto editable = makeTextInput("");
    // Positions 6 to 9 of "hello world" are "wor", so "hello " and "ld" remain. A selection in the
    // middle shows that the text on both sides survives.
    QMetaObject::invokeMethod(editable.get(), "select", Q_ARG(int, 6), Q_ARG(int, 9));
    controller.cutFromTextInputQmlItemIfPossible(editable.get());
    EXPECT_EQ(editable->property("text").toString(), "hello ld");
    EXPECT_FALSE(editable->property("hasSelection").toBool());
    EXPECT_EQ(publishedTexts(), QStringList { "wor" });
}

TEST(TTextCopyControllerInstance, IsEmptyUntilTheClientSetsIt)
{
    // Holds only as long as nothing earlier in the same process has set the instance.
    EXPECT_EQ(TTextCopyController::instance(), nullptr);
    TTextCopyController::instance() = std::make_shared<TTextCopyController>();
    EXPECT_NE(TTextCopyController::instance(), nullptr);
    // The instance outlives the test, so it is emptied again for whatever runs next in this
    // process.
    TTextCopyController::instance().reset();
}
