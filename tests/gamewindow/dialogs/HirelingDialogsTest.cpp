// The hireling's configuration before buying and its renaming on the server's request.
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/dialogs/THirelingNameChangeController.h"

#include "game/IGameSession.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "input/TGameActionSetHirelingName.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <tuple>

using namespace quarn;
using gamewindow::THirelingConfigurationDialogController;
using gamewindow::THirelingNameChangeController;

// The name rule is tried in the button's state, in the QML function behind it and in the
// controller's own method. Only the last call, with a name long enough, produces an answer, and
// that answer closes the dialog.
TEST(HirelingConfigurationDialog, BuyingNeedsTwoCharactersAndAnswersOnceWithTheOffer)
{
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    QQmlEngine engine;
    QQuickItem parent;
    THirelingConfigurationDialogController dialog(&engine, &parent);
    // Holds copies of the signal's arguments, so they can still be compared after the emit. Its
    // size also shows how often the dialog answered.
    std::vector<std::tuple<store::TOfferID, QString, protobuf::protocol::ECreatureSex>> done;
    QObject::connect(&dialog, &THirelingConfigurationDialogController::hirelingConfigurationDone,
        [&done](store::TOfferID offer, const QString& name, protobuf::protocol::ECreatureSex sex) {
            done.emplace_back(offer, name, sex);
        });
    dialog.showDialog(4711);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.getQmlItem());
    auto* name = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("hirelingConfigurationName"));
    auto* buy = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("hirelingConfigurationBuyButton"));
    ASSERT_TRUE(name && buy);
    // The limit lies between one and two characters: "" and "O" leave the button disabled, "Os"
    // enables it.
    for (const auto& [typed, enabled] : { std::pair { "", false }, { "O", false }, { "Os", true } }) {
        name->setProperty("text", QString::fromLatin1(typed));
        EXPECT_EQ(buy->isEnabled(), enabled) << typed;
    }
    // Calling buy() directly does not go through the disabled button, so the length has to be
    // checked in that path too.
    name->setProperty("text", "O");
    QMetaObject::invokeMethod(dialog.getQmlItem(), "buy");
    EXPECT_TRUE(done.empty()) << "Return with one character";

    // An empty name is refused without closing the dialog. The offer 4711 is kept, and the next
    // call still answers with it.
    dialog.requestHireling(QString(), 1);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(dialog.getQmlItem());
    // The 2 passed here comes back as CREATURE_SEX_FEMALE, together with the offer given to
    // showDialog.
    dialog.requestHireling(QStringLiteral("Ossa"), 2);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(
        done.front(), std::make_tuple(store::TOfferID(4711), QString("Ossa"), protobuf::protocol::CREATURE_SEX_FEMALE));
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_EQ(warnings.text(), QString());
}

namespace {
// A session whose handler the test can reach directly, so that it can emit the handler's signal as
// if a server message had arrived.
class THirelingTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return handler;
    }
    // The collaborators are null because the test only emits a signal of this handler and gives it
    // no message to process.
    std::shared_ptr<game::TPlayerProtocolMessageHandler> handler
        = std::make_shared<game::TPlayerProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr, nullptr, false);
};
} // namespace

// The controller has to remember the two ids of the request until a name is entered, since the
// input dialog hands back nothing but text.
TEST(HirelingNameChange, TheServersRequestIsAnsweredWithBothIdsAndANewSessionClosesTheInput)
{
    QQmlEngine engine;
    QQuickItem parent;
    THirelingNameChangeController controller(&engine, &parent);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&controller, &THirelingNameChangeController::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });

    const auto session = std::make_shared<THirelingTestSession>();
    // Must come before the emit below, because the session is the controller's only way to the
    // handler and its signal.
    controller.setGameSession(session);
    // The two ids differ, so an action that swapped them would fail the checks on creature and
    // offering object below.
    emit session->handler->showHirelingNameChangeConfiguration(0x40000012, 5321);
    EXPECT_TRUE(controller.nameDialog().getQmlItem());
    EXPECT_EQ(controller.nameDialog().maxInputLength, 30);
    // An empty text publishes nothing and does not use up the request: "Virel" is then still
    // published with both ids.
    emit controller.nameDialog().textEntered(QString());
    EXPECT_TRUE(published.empty());
    emit controller.nameDialog().textEntered(QStringLiteral("Virel"));
    ASSERT_EQ(published.size(), 1u);
    // The cast gives null for an action of another type, and the assertion below stops the test
    // before the pointer is used.
    const auto* rename = dynamic_cast<const input::TGameActionSetHirelingName*>(published.front().get());
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->getType(), 105);
    EXPECT_EQ(rename->getName(), "Virel");
    EXPECT_EQ(rename->getHirelingCreatureId(), 0x40000012u);
    EXPECT_EQ(rename->getOfferingObjectId(), 5321u);

    // Opens the input again, this time by a direct call, so that there is something for the new
    // session to close.
    controller.showNameChangeDialog(1, 2);
    controller.setGameSession(std::make_shared<THirelingTestSession>());
    EXPECT_FALSE(controller.nameDialog().getQmlItem());
}
