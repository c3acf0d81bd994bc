// Two dialogs that the server sends one after the other, in a real window at the smaller window size: the later
// one shows on top and takes the keys, and each Escape answers the dialog the player sees, the later one first.
#include "gamewindow/blessings/TBlessingsDialogController.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"

#include "MillBellDialog.h"
#include "game/IGameSession.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "shared/ImageProviders.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ShownToolTip.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quarn;

namespace {

class TDialogsSession : public game::IGameSession {
public:
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return modalHandler;
    }
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return blessingsHandler;
    }

    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler> modalHandler
        = std::make_shared<game::TServerModalDialogProtocolMessageHandler>();
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> blessingsHandler
        = std::make_shared<game::TBlessingsProtocolMessageHandler>();
};

game::TBlessingDialogData blessings()
{
    game::TBlessingDialogData data;
    data.blessingsWithCharges = { { 1, 1, 0 }, { 8, 1, 0 }, { 32, 0, 0 } };
    data.promotionLossReduction = 30;
    return data;
}

class ServerDialogsTogether : public gamewindowuitest::TDialogWindowTest {
protected:
    ServerDialogsTogether()
        : TDialogWindowTest(QSize(1280, 720))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        quarn::shared::registerImageProviders(&engine);
        modal.setGameSession(session);
        blessingsDialog.setGameSession(session);
    }

    void TearDown() override
    {
        modal.setGameSession(nullptr);
        blessingsDialog.setGameSession(nullptr);
        TDialogWindowTest::TearDown();
    }

    std::shared_ptr<TDialogsSession> session = std::make_shared<TDialogsSession>();
    gamewindow::TServerModalDialogController modal { &engine, window.contentItem() };
    gamewindow::TBlessingsDialogController blessingsDialog { &engine, window.contentItem() };
};

// The blessings come while the mill bell waits: the blessings show and the mill bell hides under them. The first
// Escape closes the blessings and brings the mill bell back with the keys; the second answers it with its Escape
// button.
TEST_F(ServerDialogsTogether, TheLaterDialogShowsOnTopAndEachEscapeAnswersTheOneShown)
{
    std::vector<protobuf::protocol::GameclientMessageAnswerModalDialog> answers;
    QObject::connect(session->modalHandler.get(),
        &game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
        [&](const protobuf::protocol::GameclientMessageAnswerModalDialog& answer) { answers.push_back(answer); });
    emit session->modalHandler->openModalDialog(gamewindowtest::millBellDialog());
    QQuickItem* bell = modal.getQmlItem();
    ASSERT_NE(bell, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return bell->isVisible() && bell->hasActiveFocus(); }));

    emit session->blessingsHandler->requestBlessingsDialog(blessings());
    QQuickItem* shown = blessingsDialog.getQmlItem();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown->isVisible() && shown->hasActiveFocus(); }))
        << "the blessings show and hold the keys";
    EXPECT_FALSE(bell->isVisible()) << "the mill bell waits under them";
    const QRectF area = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
    EXPECT_TRUE(QRectF(0, 0, window.width(), window.height()).contains(area)) << "the whole dialog lies in the window";
    grab(QStringLiteral("server-dialogs-blessings-on-top.png"));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(testsupport::waitUntil([&] { return blessingsDialog.getQmlItem() == nullptr; }))
        << "the first Escape closes the blessings";
    EXPECT_TRUE(testsupport::waitUntil([&] { return bell->isVisible() && bell->hasActiveFocus(); }))
        << "the mill bell comes back with the keys";
    EXPECT_TRUE(answers.empty()) << "the mill bell is not answered yet";
    grab(QStringLiteral("server-dialogs-mill-bell-back.png"));

    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].dialog_id(), 4071u);
    EXPECT_EQ(answers[0].button_id(), 9u) << "its Escape button";
    EXPECT_EQ(modal.getQmlItem(), nullptr);
    EXPECT_TRUE(gamewindow::TDialogStackController::instance()->isEmpty());
}

// The small cart under a blessing without charges says what it does when the pointer rests on it.
TEST_F(ServerDialogsTogether, TheStoreButtonOfAnUnchargedBlessingSaysItBuysThatBlessing)
{
    // The ids show which text the tooltip uses and what fills it.
    const testsupport::TIdTranslator translator;
    emit session->blessingsHandler->requestBlessingsDialog(blessings());
    QQuickItem* shown = blessingsDialog.getQmlItem();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown->isVisible(); }));
    // The adventurer's blessing is a line of the penalty text: the second tile is the blessing without charges.
    QQuickItem* tile = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (tile = dialogtest::findItems(shown, QStringLiteral("blessingTile1")).value(0)) != nullptr; }));
    QQuickItem* cart = dialogtest::findItems(tile, QStringLiteral("storeButton")).value(0);
    ASSERT_TRUE(cart && cart->isVisible());
    QTest::qWait(100);
    const QPoint centre = cart->mapToScene(QPointF(cart->width() / 2, cart->height() / 2)).toPoint();
    QTest::mouseMove(&window, centre + QPoint(1, 0));
    QTest::mouseMove(&window, centre);
    QString tip;
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !(tip = gamewindowuitest::shownToolTipText(window)).isEmpty(); }, 5000));
    // The tooltip's text with the blessing's name (its own id here) in its place.
    EXPECT_TRUE(tip.startsWith(QStringLiteral("blessings_dialog_buy_in_store_tooltip blessing_spritual_shielding ")))
        << tip.toStdString();
    grab(QStringLiteral("server-dialogs-blessing-store-button.png"));
}

} // namespace
