// The dialog after a death: it appears on the fifth frame after the request, tells how the death
// was counted, re-enters the world on "ok" and "store" (which asks for the store's death-redemption offers once the
// world is entered), logs out on Esc, and a session change
// forgets a death that is still waiting.
#include "gamewindow/hud/TDeathDialogController.h"

#include "input/TGameActionQuitGame.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TIdTranslator.h"

#include "HudTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace game = quarn::game;
namespace gamewindow = quarn::gamewindow;
namespace input = quarn::input;
namespace testsupport = quarn::testsupport;
using game::EDeathType;
using gamewindow::TDeathDialogController;
using gamewindow::hudtest::THudTestSession;

namespace {

// A session whose store asks the server for offers.
class TStoreHudSession : public THudTestSession {
public:
    using THudTestSession::THudTestSession;
    // Returns the same handler on every call, so a test can connect to the store member and see
    // what the dialog asks for through the session.
    std::shared_ptr<quarn::store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return store;
    }
    std::shared_ptr<quarn::store::TStoreProtocolMessageHandler> store
        = std::make_shared<quarn::store::TStoreProtocolMessageHandler>(
            std::make_shared<quarn::store::TStoreStorage>(), nullptr);
};

class DeathDialog : public ::testing::Test {
protected:
    DeathDialog()
    {
        // Collects published actions instead of running them; the shared pointer keeps each one
        // alive for the checks.
        QObject::connect(&dialog, &TDeathDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        watch(session);
    }

    // Notes which session was asked to enter the world, so a test with two sessions can tell them
    // apart.
    void watch(const std::shared_ptr<THudTestSession>& watched)
    {
        // Captures the raw pointer. A shared one, stored in a connection of the session's own
        // handler, would keep that session alive for good.
        QObject::connect(watched->gameHandler.get(), &game::TGameProtocolMessageHandler::sendEnterWorldMessage,
            [this, raw = watched.get()] { enterWorld.push_back(raw); });
    }

    // Emits from the handler of the fixture's first session. It reaches the dialog only while that
    // session is the one set on it.
    void requestDeath(EDeathType type, game::TFairFightFactor factor, bool subsequentBlessing)
    {
        emit session->gameHandler->requestOpenDeathDialog(type, factor, subsequentBlessing);
    }

    // One call of tickCountdown stands for one frame.
    void tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
            dialog.tickCountdown();
    }

    // Gives an empty string when no dialog is open, so a check for a beginning fails instead of
    // reading through null.
    QString shownMessage() const
    {
        QQuickItem* item = dialog.getQmlItem();
        return item ? item->property("message").toString() : QString();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    // Needs the engine and the window's content item, so both are declared above it and outlive
    // it.
    TDeathDialogController dialog { &engine, window.contentItem() };
    gamewindow::hudtest::THudTables tables;
    std::shared_ptr<TStoreHudSession> session = std::make_shared<TStoreHudSession>(&tables.spells, &tables.abilities);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<THudTestSession*> enterWorld;
};

TEST_F(DeathDialog, TheDialogAppearsOnTheFifthFrameAfterTheRequest)
{
    dialog.setGameSession(session);
    requestDeath(EDeathType::Regular, 100, false);
    // Four frames are the last moment at which nothing may show; the fifth opens the dialog and
    // ends the countdown.
    tick(4);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isCountdownPending());
    tick(1);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_FALSE(dialog.isCountdownPending());
    EXPECT_TRUE(dialog.getQmlItem()->property("caption").toString().startsWith("death_dialog_caption"));
    EXPECT_TRUE(dialog.getQmlItem()->property("useStyledText").toBool());

    QStringList labels;
    // Joins each button's identifier with the first word of its label. The test translator adds
    // placeholders after the text id, and cutting at the first space removes them. The comparison
    // also fixes the order of the buttons.
    for (const gamewindow::TMessageDialogButton* button : dialog.getButtons())
        labels << QString::number(button->getIdentifier()) + " " + button->getLabel().section(' ', 0, 0);
    EXPECT_EQ(labels, (QStringList { "4 store", "0 ok", "1 cancel" }));

    // A second request before the dialog appears restarts the count with the new values.
    dialog.close();
    requestDeath(EDeathType::Regular, 100, false);
    tick(3);
    requestDeath(EDeathType::WithoutPenalty, 100, false);
    // Seven frames have passed since the first request. Without a restart the dialog would have
    // opened after the second of these four, showing the regular death.
    tick(4);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    tick(1);
    // The space at the end makes sure the whole text id matches and not just the start of a longer
    // one.
    EXPECT_TRUE(shownMessage().startsWith("death_dialog_no_penalty ")) << shownMessage().toStdString();
}

TEST_F(DeathDialog, TheMessageTellsHowTheDeathWasCounted)
{
    struct TCase {
        EDeathType type;
        game::TFairFightFactor factor;
        bool subsequentBlessing;
        const char* beginning;
    };
    // An unfair death shows 100 minus the factor: 30 gives 70, 55 gives 45 and 100 gives 0. The
    // store sentence is chosen separately: a subsequent blessing decides it for any type shown
    // here, and otherwise only a death without penalty gets its own wording.
    const TCase cases[] = {
        { EDeathType::Regular, 100, false, "death_dialog_regular_death death_dialog_store_button " },
        { EDeathType::Unfair, 30, false, "death_dialog_unfair_death 70 death_dialog_store_button " },
        { EDeathType::Unfair, 100, false, "death_dialog_unfair_death 0 death_dialog_store_button " },
        { EDeathType::AdventurersBlessing, 100, false, "death_dialog_adventurers_blessing death_dialog_store_button " },
        { EDeathType::WithoutPenalty, 100, false, "death_dialog_no_penalty death_dialog_store_button_no_loss " },
        { EDeathType::WithoutPenalty, 100, true,
            "death_dialog_no_penalty death_dialog_store_button_subsequent_blessing " },
        { EDeathType::Unfair, 55, true, "death_dialog_unfair_death 45 death_dialog_store_button_subsequent_blessing " },
    };
    for (const TCase& testCase : cases) {
        // Closing comes first so that each case builds a new dialog. In the first round nothing is
        // open yet, and closing is harmless.
        dialog.close();
        // Called directly, so the message appears at once, without a countdown and without a
        // session.
        dialog.showDeadMessage(testCase.type, testCase.factor, testCase.subsequentBlessing);
        EXPECT_TRUE(shownMessage().startsWith(testCase.beginning))
            << testCase.beginning << " | " << shownMessage().toStdString();
    }
    dialog.close();
    dialog.showDeadMessage(static_cast<EDeathType>(7), 100, false);
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "an unknown death type shows nothing";
}

TEST_F(DeathDialog, OkEntersTheWorldAndEscLogsOut)
{
    dialog.setGameSession(session);
    dialog.showDeadMessage(EDeathType::Regular, 100, false);
    // The return key counts as "ok": the world is entered, no action is published and the dialog
    // closes.
    dialog.onDialogReturnKeyPressed();
    EXPECT_EQ(enterWorld.size(), 1U);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(dialog.getQmlItem(), nullptr);

    dialog.showDeadMessage(EDeathType::Regular, 100, false);
    dialog.onDialogEscapeKeyPressed();
    // Still one from the first half: Esc must not enter the world as well.
    EXPECT_EQ(enterWorld.size(), 1U);
    ASSERT_EQ(published.size(), 1U);
    // The cast gives null for any other kind of action, so the checks below run only on a quit
    // action.
    const auto* quit = dynamic_cast<const input::TGameActionQuitGame*>(published[0].get());
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->getType(), 68);
    // The same action class carries a logout flag, so the type alone wouldn't prove that Esc logs
    // out.
    EXPECT_TRUE(quit->getLogout());
}

TEST_F(DeathDialog, StoreEntersTheWorldOnceAndAsksForTheDeathRedemptionOffersAtTheEntry)
{
    std::vector<quarn::protobuf::protocol::StoreOpenParameters> asked;
    // Keeps a copy of the parameters, since the message is only a reference for the length of the
    // signal.
    QObject::connect(session->store.get(), &quarn::store::TStoreProtocolMessageHandler::sendRequestStoreOffers,
        [&](const quarn::protobuf::protocol::GameclientMessageRequestStoreOffers& message) {
            asked.push_back(message.open_parameters());
        });
    dialog.setGameSession(session);
    dialog.showDeadMessage(EDeathType::Regular, 100, false);
    // USER_DEFINED is the identifier of the "store" button, listed as 4 in the first test.
    dialog.onDialogButtonClicked(gamewindow::TMessageDialogButton::USER_DEFINED, false);
    EXPECT_EQ(enterWorld.size(), 1U);
    // The wish for the store is kept as a flag after the dialog has closed, because the offers are
    // requested only at the entry.
    EXPECT_TRUE(dialog.isStoreRequested());
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(asked.empty()) << "not before the entry";
    emit session->playerHandler->worldEntered();
    EXPECT_FALSE(dialog.isStoreRequested()) << "the request ends with the next entry";
    // The entry itself must not send another request to enter the world.
    EXPECT_EQ(enterWorld.size(), 1U);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].open_target(), quarn::protobuf::protocol::STORE_OFFER_DEEPLINK);
    EXPECT_EQ(asked[0].offer_deeplink(), quarn::protobuf::protocol::STORE_OFFER_DEEPLINK_DEATH_REDEMPTION);
    // The first entry cleared the flag, so a later one in the same session asks for nothing.
    emit session->playerHandler->worldEntered();
    EXPECT_EQ(asked.size(), 1U) << "once";
}

TEST_F(DeathDialog, ASessionChangeForgetsAWaitingDeath)
{
    dialog.setGameSession(session);
    requestDeath(EDeathType::Regular, 100, false);
    // Stops in the middle of the countdown, with three frames still to go.
    tick(2);
    auto next = std::make_shared<THudTestSession>(&tables.spells, &tables.abilities);
    // The new session is watched too, so an answer sent to either of them would appear in
    // enterWorld.
    watch(next);
    dialog.setGameSession(next);
    EXPECT_FALSE(dialog.isCountdownPending());
    // Twice the length of a countdown, so a request that had merely been restarted by the change
    // would show up as well.
    tick(10);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    // Nothing could answer the old death in the new session.
    dialog.onDialogReturnKeyPressed();
    EXPECT_TRUE(enterWorld.empty());

    // The old session's handler no longer reaches the dialog.
    requestDeath(EDeathType::Regular, 100, false);
    // The pending flag is checked right after the signal, without a frame in between, since an
    // accepted request would set it at once.
    EXPECT_FALSE(dialog.isCountdownPending());

    // Without a session nothing is connected.
    dialog.setGameSession(nullptr);
    // The session still exists and emits, so it is the cut connection that keeps the dialog
    // closed.
    emit next->gameHandler->requestOpenDeathDialog(EDeathType::Regular, 100, false);
    tick(5);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
}

TEST_F(DeathDialog, ASessionChangeClosesAnOpenDialog)
{
    dialog.setGameSession(session);
    dialog.showDeadMessage(EDeathType::Regular, 100, false);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    dialog.setGameSession(nullptr);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    // With the dialog closed by the session change, the key has no death left to answer and must
    // not enter the world.
    dialog.onDialogReturnKeyPressed();
    EXPECT_TRUE(enterWorld.empty());
}

} // namespace
