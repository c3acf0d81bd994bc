// The question before a link is copied: "yes" (Return) copies the pending text once without
// asking again, "no" (Esc) copies nothing, and a second question replaces the first text.
#include "gamewindow/hud/TLinkCopyWarningDialogController.h"

#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "input/TGameActionSimple.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace gamewindow = quarn::gamewindow;
namespace input = quarn::input;
namespace testsupport = quarn::testsupport;
using gamewindow::TLinkCopyWarningDialogController;

namespace {

// Opens a warning on a window, feeds it game actions through ask(), answers it by calling the
// dialog's key handlers directly, and collects what it publishes. The published list, the pending
// text and the dialog's QML item, which is null once the question is answered, are what the tests
// compare.
class LinkCopyWarning : public ::testing::Test {
protected:
    LinkCopyWarning()
    {
        QObject::connect(&warning, &TLinkCopyWarningDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
    }

    void ask(const QString& text)
    {
        warning.handleGameAction(
            std::make_shared<input::TGameActionRequestConformationForCopyingTextToClipboard>(text));
    }

    // The texts of the published trusted copies.
    QStringList copied() const
    {
        QStringList texts;
        for (const auto& action : published) {
            // An action of another class adds no text, and one with another type number fails this
            // check. It is an EXPECT because the fatal ASSERT form cannot be used in a function
            // that returns a value.
            EXPECT_EQ(action->getType(), 142);
            if (const auto* copy = dynamic_cast<const input::TGameActionCopyTrustedTextToClipboard*>(action.get()))
                texts << copy->getText();
        }
        return texts;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    TLinkCopyWarningDialogController warning { &engine, window.contentItem() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(LinkCopyWarning, ReturnCopiesThePendingTextOnce)
{
    ask(QStringLiteral("see https://ferrowind.example/map"));
    QQuickItem* item = warning.dialog().getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->property("caption").toString().section(' ', 0, 0), "link_copy_warning_caption");
    EXPECT_EQ(item->property("message").toString().section(' ', 0, 0), "link_copy_warning_body");
    warning.dialog().onDialogReturnKeyPressed();
    EXPECT_EQ(copied(), QStringList { "see https://ferrowind.example/map" });
    EXPECT_TRUE(warning.pendingText().isEmpty());
    EXPECT_EQ(warning.dialog().getQmlItem(), nullptr) << "the answer closes the question";
}

TEST_F(LinkCopyWarning, EscCopiesNothing)
{
    ask(QStringLiteral("https://ferrowind.example/"));
    warning.dialog().onDialogEscapeKeyPressed();
    // Checks the raw list rather than copied(), so an action of any class would fail here.
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(warning.pendingText().isEmpty());
    EXPECT_EQ(warning.dialog().getQmlItem(), nullptr);
}

TEST_F(LinkCopyWarning, ASecondQuestionReplacesTheTextAndOtherActionsAreIgnored)
{
    ask(QStringLiteral("first https://a.example/"));
    ask(QStringLiteral("second https://b.example/"));
    // Carries the same type number, 142, as the published copies but is not the question's class;
    // like the trusted copy and the null action after it, it must leave the pending text alone.
    warning.handleGameAction(std::make_shared<input::TGameActionSimple>(142));
    warning.handleGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>("trusted"));
    warning.handleGameAction(nullptr);
    EXPECT_EQ(warning.pendingText(), "second https://b.example/");
    warning.dialog().onDialogReturnKeyPressed();
    // One entry only: the first text was overwritten, not queued behind the second.
    EXPECT_EQ(copied(), QStringList { "second https://b.example/" });
}

} // namespace
