// The blessings dialog with its real document: the server's answers, the store links and the premium status.
#include "gamewindow/blessings/TBlessingsDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TQmlBlessingDialogData.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/market/TMarketController.h"
#include "shared/ImageProviders.h"
#include "store/TGameActionOpenStore.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "../market/MarketTestSupport.h"

namespace quarn::gamewindow {
namespace {

// Overrides just the getter for the blessings handler. The dialog and the test share that one
// handler, so a signal the test emits on it arrives as a server's answer would.
class TBlessingsSession : public game::IGameSession {
public:
    std::shared_ptr<game::TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<game::TBlessingsProtocolMessageHandler> handler
        = std::make_shared<game::TBlessingsProtocolMessageHandler>();
};

// The adventurer's blessing (1) is only a line of the penalty text, so the dialog lists the other two.
game::TBlessingDialogData answer(uint8_t sparkCharges)
{
    game::TBlessingDialogData data;
    // Each entry starts with the blessing's id and its charges. Id 1 is left out of the list, so 8
    // becomes the first entry shown, and its charges are the ones a test can vary.
    data.blessingsWithCharges = { { 1, 1, 0 }, { 8, sparkCharges, 0 }, { 32, 2, 1 } };
    data.promotionLossReduction = 30;
    return data;
}

// Runs the dialog on a real QML engine and collects two things for the tests: the engine's
// warnings and the actions the dialog publishes.
class BlessingsDialog : public ::testing::Test {
protected:
    BlessingsDialog()
    {
        // The types and image providers must be known to QML before the first answer loads the
        // document.
        client::registerQmlComponentTypes();
        shared::registerImageProviders(&engine);
        // Errors in a QML binding do not fail a test by themselves; they are gathered here so that
        // a test can demand that there were none.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&dialog, &TBlessingsDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                // An action of another kind is stored as null and not dropped, so the tests still
                // notice that something was published.
                published.push_back(std::dynamic_pointer_cast<input::TGameActionOpenStore>(action));
            });
        dialog.setPremiumTimeStorage(premium);
        dialog.setGameSession(session);
    }

    // Null as long as the dialog has no data, which the premium test uses to show that nothing is
    // open yet.
    game::TQmlBlessingDialogData* shown() const
    {
        return qobject_cast<game::TQmlBlessingDialogData*>(dialog.blessingsData());
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::vector<std::shared_ptr<input::TGameActionOpenStore>> published;
    std::shared_ptr<game::TPremiumTimeStorage> premium
        = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TFakeClockService>());
    std::shared_ptr<TBlessingsSession> session = std::make_shared<TBlessingsSession>();
    // Declared last and so destroyed first, while the engine, the window and the lists its signals
    // write to still exist.
    TBlessingsDialogController dialog { &engine, window.contentItem() };
};

TEST_F(BlessingsDialog, ASecondAnswerReplacesTheDataAndTheItem)
{
    emit session->handler->requestBlessingsDialog(answer(0));
    QQuickItem* first = dialog.getQmlItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getBlessingsWithCharges().size(), 2);
    emit session->handler->requestBlessingsDialog(answer(1));
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // Compares the address only; the first item may already be gone and must not be dereferenced.
    EXPECT_NE(dialog.getQmlItem(), first);
    // The first answer had 0 charges for this blessing, so a 1 proves that the data comes from the
    // second.
    EXPECT_EQ(shown()->getBlessingsWithCharges().front()->property("blessingCharges").toInt(), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The blessings answer that arrives while the market is open shows on top of it; the market stays open beneath and
// shows again once the blessings are closed, by the button or by the server's next answer and its close.
TEST_F(BlessingsDialog, AnAnswerOverTheMarketLeavesTheMarketOpenBeneath)
{
    // A fresh stack, so dialogs from other tests cannot be on it; it has to be in place before the
    // market opens.
    TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
    const auto marketSession = std::make_shared<market::markettest::TMarketSession>();
    market::TMarketController market { std::make_shared<config::TClientOptions>(), &engine, window.contentItem() };
    market.setGameSession(marketSession);
    emit marketSession->handler->requestOpenMarketDialog();
    ASSERT_NE(market.getQmlItem(), nullptr);

    // The first round opens the blessings over the market. The second answers while they are
    // already open, so the old dialog is replaced, and the market must not come forward or close
    // in the exchange.
    for (int answers = 1; answers <= 2; ++answers) {
        SCOPED_TRACE(answers);
        emit session->handler->requestBlessingsDialog(answer(0));
        ASSERT_TRUE(dialog.isShown());
        EXPECT_EQ(TDialogStackController::instance()->getDialogs().back(), &dialog) << "the blessings on top";
        EXPECT_TRUE(market.isShown()) << "the market beneath";
        // Being open and being visible are separate: the market counts as shown while its item is
        // hidden under the blessings.
        EXPECT_FALSE(market.getQmlItem()->isVisible());
    }
    dialog.requestClose();
    EXPECT_TRUE(market.isShown());
    ASSERT_NE(market.getQmlItem(), nullptr);
    EXPECT_TRUE(market.getQmlItem()->isVisible()) << "the market shows again";
    // Closed while the stack still exists; the stack is given up only after that.
    market.closeDialog();
    TDialogStackController::instance().reset();
}

TEST_F(BlessingsDialog, OnlyABlessingTheStoreSellsLinksToItsOffer)
{
    emit session->handler->requestBlessingsDialog(answer(0));
    // A blessing without an offer publishes nothing and leaves the dialog open, whereas a sold one
    // closes it.
    dialog.requestOpenStoreWithBlessingOffer(1);
    EXPECT_TRUE(published.empty()) << "the adventurer's blessing is not sold";
    EXPECT_NE(dialog.getQmlItem(), nullptr);

    struct TCase {
        int blessing;
        int32_t offer;
    };
    // Pairs a blessing's id with the offer it must lead to, for example 8 with offer 5. Following
    // a link closes the dialog, so each round needs a new answer to open it again.
    for (const TCase& testCase : { TCase { 2, 12 }, TCase { 8, 5 }, TCase { 256, 10 } }) {
        emit session->handler->requestBlessingsDialog(answer(0));
        dialog.requestOpenStoreWithBlessingOffer(testCase.blessing);
        ASSERT_TRUE(published.back());
        EXPECT_EQ(published.back()->getOpenParameters().openType, store::EStoreOpenType::OfferDeepLink);
        EXPECT_EQ(published.back()->getOpenParameters().offerDeepLink, testCase.offer);
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << testCase.blessing;
    }
    emit session->handler->requestBlessingsDialog(answer(0));
    dialog.requestOpenStoreWithPremiumCategory();
    EXPECT_EQ(published.back()->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(published.back()->getOpenParameters().categoryDeepLink, 0);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
}

TEST_F(BlessingsDialog, APremiumChangeWhileOpenUpdatesTheShownStatusOnce)
{
    // A change with no dialog open has no data to update and must pass without effect.
    dialog.onPremiumStatusChanged();
    EXPECT_EQ(shown(), nullptr);
    emit session->handler->requestBlessingsDialog(answer(0));
    // Watches the data object now shown, so it can be set up only after the answer; a further
    // answer would put another object in its place.
    QSignalSpy changed(shown(), &game::TQmlBlessingDialogData::premiumStatusChanged);
    // The first call changes the status and the second repeats it, so only one signal may come.
    premium->setPremiumData(true, 0);
    premium->setPremiumData(true, 0);
    EXPECT_TRUE(shown()->isPremium());
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace quarn::gamewindow
