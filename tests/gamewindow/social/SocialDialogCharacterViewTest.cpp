// The social dialog's account search tab with the real character information behind the real cyclopedia handler:
// a message box closed above the dialog loads the character shown again, and nothing is loaded on another tab.
#include "gamewindow/social/TSocialDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include "../charinfo/CharacterInfoTestSupport.h"

#include <QQuickWindow>

namespace quarn::gamewindow::socialtests {
namespace {

// Puts the dialog and a separate message box on one dialog stack, so closing the box uncovers the
// dialog just as in the program. What the dialog then loads is read from the recorder on the
// session's handler.
class SocialDialogCharacterView : public ::testing::Test {
protected:
    SocialDialogCharacterView()
    {
        client::registerQmlComponentTypes();
        dialog.setGameSession(session);
    }
    // Takes the session away while the dialog, the handler and the recorder all still exist.
    ~SocialDialogCharacterView() override { dialog.setGameSession(nullptr); }

    void open(int32_t page) { dialog.handleGameAction(std::make_shared<input::TGameActionOpenSocialDialog>(page)); }
    // A box shown above the dialog and closed with its button.
    void showAndCloseABoxAbove()
    {
        box.showMessage("note", "text", TMessageDialogButton::createOkButtons());
        box.onDialogButtonClicked(QVariant(static_cast<int>(TMessageDialogButton::OK)), false);
    }

    testsupport::TIdTranslator translator;
    // Has to stay before the dialog and the box, so that it is there when they are built and
    // outlives them.
    charinfotest::TDialogStack stack;
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<charinfotest::TCharacterInfoTestSession> session
        = std::make_shared<charinfotest::TCharacterInfoTestSession>();
    charinfotest::TSentRequests requests { *session->handler };
    TSocialDialogController dialog { &engine, window.contentItem(), nullptr,
        std::make_shared<testsupport::TFakeClockService>() };
    TMessageDialogController box { &engine, window.contentItem(), nullptr };
};

TEST_F(SocialDialogCharacterView, ABoxClosedAboveTheDialogLoadsTheShownCharacterAgain)
{
    // Without this the button would not close the box, and nothing would be uncovered.
    box.closeOnButtonClick = true;
    open(2);
    dialog.accountSearchPage().openCyclopediaCharacterInfo(41);
    // Taking the requests also empties the recorder, so every later take shows just what came
    // since.
    const auto opened = requests.take();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(std::get<0>(opened.front()), 41u);

    showAndCloseABoxAbove();
    // Compared with the whole first batch, so a reload that asks for less or for another character
    // fails.
    EXPECT_EQ(requests.take(), opened) << "the same requests for the same character";

    dialog.accountSearchPage().onBackButtonPressed();
    showAndCloseABoxAbove();
    EXPECT_TRUE(requests.take().empty()) << "no character shown";

    dialog.accountSearchPage().openCyclopediaCharacterInfo(41);
    dialog.requestTabSwitch(TSocialDialogController::Badges);
    // Throws away what opening the character and switching the tab have sent. The character view
    // was not closed, so the other tab is the one reason left for loading nothing.
    requests.take();
    showAndCloseABoxAbove();
    EXPECT_TRUE(requests.take().empty()) << "another tab";
}

} // namespace
} // namespace quarn::gamewindow::socialtests
