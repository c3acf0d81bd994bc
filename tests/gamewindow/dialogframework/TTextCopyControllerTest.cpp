/*
 * Checks copying and cutting from QML text inputs by the text left in the input and by the texts
 * published as game actions. The inputs start with "hello world" and its first word selected,
 * unless a test selects something else. Every test with inputs reads what was published through a
 * spy on the fixture's controller.
 */
#include "gamewindow/dialogframework/TTextCopyController.h"

#include "../TextInputTestSupport.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using quarn::gamewindow::TTextCopyController;

namespace {

class TTextCopyControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<QObject> makeTextInput(const QString& extraProperties)
    {
        return quarn::textinputtest::makeTextInput(engine, extraProperties);
    }
    QStringList publishedTexts() const { return quarn::textinputtest::publishedTexts(published); }

    QQmlEngine engine;
    TTextCopyController controller;
    // Declared after the controller, because it connects to it while being built.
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
    // Cutting is tried as well, since it would give the password away just as copying does. The
    // text must also stay whole.
    controller.cutFromTextInputQmlItemIfPossible(password.get());
    EXPECT_EQ(password->property("text").toString(), "hello world");

    plain->setProperty("cursorPosition", 2); // drops the selection
    controller.copyFromTextInputQmlItemIfPossible(plain.get());
    controller.copyFromTextInputQmlItemIfPossible(nullptr);
    // One entry for all the calls above: the password, the input without a selection and the null
    // item publish nothing, not even an empty text.
    EXPECT_EQ(publishedTexts(), QStringList { "hello" });
}

TEST_F(TTextCopyControllerTest, CutRemovesExactlyTheSelectionUnlessReadOnly)
{
    quarn::input::registerGameActionMetaType();
    const auto readOnly = makeTextInput("readOnly: true;");
    // Nothing is published either, so a refused cut does not turn into a copy.
    controller.cutFromTextInputQmlItemIfPossible(readOnly.get());
    EXPECT_EQ(readOnly->property("text").toString(), "hello world");
    EXPECT_TRUE(published.isEmpty());

    const auto editable = makeTextInput("");
    // The end position is exclusive: 6 to 9 covers the characters 6, 7 and 8, "wor", and leaves
    // "hello " and "ld".
    QMetaObject::invokeMethod(editable.get(), "select", Q_ARG(int, 6), Q_ARG(int, 9));
    controller.cutFromTextInputQmlItemIfPossible(editable.get());
    EXPECT_EQ(editable->property("text").toString(), "hello ld");
    EXPECT_FALSE(editable->property("hasSelection").toBool());
    EXPECT_EQ(publishedTexts(), QStringList { "wor" });
}

TEST(TTextCopyControllerInstance, IsEmptyUntilTheClientSetsIt)
{
    EXPECT_EQ(TTextCopyController::instance(), nullptr);
    TTextCopyController::instance() = std::make_shared<TTextCopyController>();
    EXPECT_NE(TTextCopyController::instance(), nullptr);
    // Clears the process-wide holder, so that the first check also holds if the test is repeated.
    TTextCopyController::instance().reset();
}
