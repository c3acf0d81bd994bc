// What reaches the clipboard, and when the player is asked first.
#include "input/TClipboardGameActionHandler.h"
#include "config/TClientOptions.h"
#include "input/TGameActionCopyChatEntryToClipboard.h"
#include "input/TGameActionCopyCreatureNameToClipboard.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "input/TGameActionSimple.h"
#include "shared/TClipboardHelper.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnUrlTools.h"

#include <gtest/gtest.h>

using namespace quarn;

namespace {

const QString clipboardLinkText = QStringLiteral("visit www.fenmoor-traders.example today");
// Stands in the clipboard before each test, so that an unchanged clipboard can be told from one
// that was written to.
const QString clipboardUntouched = QStringLiteral("untouched");

class ClipboardHandlerTest : public ::testing::Test {
protected:
    ClipboardHandlerTest()
    {
        clipboard->setTextInClipboard(clipboardUntouched);
        // Each action the handler emits is kept in order, so a test can check both that something
        // was asked and that nothing was.
        QObject::connect(&handler, &input::TClipboardGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    }

    void setLinkWarning(bool enabled)
    {
        options->setBoolOption(config::EClientOption::LinkCopyWarningEnabled, enabled);
    }

    std::shared_ptr<::shared::TClipboardHelper> clipboard = std::make_shared<::shared::TClipboardHelper>();
    std::shared_ptr<quarn::shared::TQuarnUrlTools> urlTools = std::make_shared<quarn::shared::TQuarnUrlTools>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    // Built from the three members above, which therefore have to be declared first. Sharing
    // clipboard and options lets a test read what the handler wrote and switch the option after
    // construction.
    input::TClipboardGameActionHandler handler {
        std::make_shared<quarn::shared::TQuarnClipboardHelper>(clipboard, urlTools), options, urlTools
    };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

} // namespace

TEST_F(ClipboardHandlerTest, LinkInAChatLineAsksFirstWhenTheOptionIsOn)
{
    setLinkWarning(true);
    handler.handleGameAction(std::make_shared<input::TGameActionCopyChatEntryToClipboard>(clipboardLinkText));
    // An ASSERT, because the next lines read published[0].
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 143);
    auto confirmation
        = std::dynamic_pointer_cast<input::TGameActionRequestConformationForCopyingTextToClipboard>(published[0]);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->getText(), clipboardLinkText);
    EXPECT_EQ(clipboard->getTextFromClipboard(), clipboardUntouched);

    // A selection (141) is treated the same.
    handler.handleGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(clipboardLinkText));
    // published is not cleared between the two calls, so the second request makes it 2.
    EXPECT_EQ(published.size(), 2u);
    EXPECT_EQ(clipboard->getTextFromClipboard(), clipboardUntouched);
}

TEST_F(ClipboardHandlerTest, CopiedAtOnceWithoutLinkOrWithoutTheOption)
{
    setLinkWarning(true);
    // The option is on here, so the missing link alone lets the text through.
    handler.handleGameAction(std::make_shared<input::TGameActionCopyChatEntryToClipboard>("no address in here"));
    EXPECT_EQ(clipboard->getTextFromClipboard(), "no address in here");

    setLinkWarning(false);
    handler.handleGameAction(std::make_shared<input::TGameActionCopyChatEntryToClipboard>(clipboardLinkText));
    // The text differs from the one copied before, which shows that this second copy took place as
    // well.
    EXPECT_EQ(clipboard->getTextFromClipboard(), clipboardLinkText);
    EXPECT_TRUE(published.empty());
}

TEST_F(ClipboardHandlerTest, NamesAndTrustedTextsNeverAsk)
{
    setLinkWarning(true);
    // The dots make the name look like an address, yet it is copied with the warning on.
    handler.handleGameAction(std::make_shared<input::TGameActionCopyCreatureNameToClipboard>("Sir.Odalric.example"));
    EXPECT_EQ(clipboard->getTextFromClipboard(), "Sir.Odalric.example");
    handler.handleGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(clipboardLinkText));
    EXPECT_EQ(clipboard->getTextFromClipboard(), clipboardLinkText);
    EXPECT_TRUE(published.empty());
}

TEST_F(ClipboardHandlerTest, OtherCodesAndTheConfirmationItselfAreIgnored)
{
    // With the warning off, a text that was accepted would be copied at once, so an untouched
    // clipboard shows that the actions were ignored and not held back for a question.
    setLinkWarning(false);
    handler.handleGameAction(
        std::make_shared<input::TGameActionRequestConformationForCopyingTextToClipboard>(clipboardLinkText));
    handler.handleGameAction(std::make_shared<input::TGameActionSimple>(58));
    // A null action has to be passed over as well, without a crash.
    handler.handleGameAction(nullptr);
    EXPECT_EQ(clipboard->getTextFromClipboard(), clipboardUntouched);
    EXPECT_TRUE(published.empty());
}
