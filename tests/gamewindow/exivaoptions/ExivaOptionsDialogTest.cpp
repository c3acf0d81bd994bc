// The locate-spell options dialog with its real document against a session's options storage.
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "config/TExivaOptionsStorage.h"
#include "game/EWorldType.h"
#include "game/IGameSession.h"
#include "input/TGameActionUpdateExivaOptions.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

// Supplies the two things these tests vary or inspect, the options storage and the world type; the
// rest of the session interface is left as inherited.
class TExivaSession : public game::IGameSession {
public:
    explicit TExivaSession(game::EWorldType worldType)
        : worldType(worldType)
    {
    }
    // Hands out the same storage on each call, so a change made by a test through the session is a
    // change to what the dialog reads.
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override { return storage; }
    game::EWorldType getWorldType() const override { return worldType; }

    game::EWorldType worldType;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> storage
        = std::make_shared<exivaoptions::TExivaOptionsStorage>();
};

class ExivaOptionsDialog : public ::testing::Test {
protected:
    ExivaOptionsDialog()
    {
        client::registerQmlComponentTypes();
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&dialog, &TExivaOptionsDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                // An action of another type becomes a null entry. Tests therefore check the entry
                // itself as well as the count before reading from it.
                published.push_back(std::dynamic_pointer_cast<input::TGameActionUpdateExivaOptions>(action));
            });
        dialog.setGameSession(session);
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::vector<std::shared_ptr<input::TGameActionUpdateExivaOptions>> published;
    std::shared_ptr<TExivaSession> session = std::make_shared<TExivaSession>(game::EWorldType::OptionalPvp);
    // Declared last, so it is created after the engine, window and session and destroyed before
    // them. It keeps pointers to the engine and to the window's content item.
    TExivaOptionsDialogController dialog { &engine, window.contentItem() };
};

TEST_F(ExivaOptionsDialog, OnlyAnOptionalPvpWorldOpensTheDialog)
{
    // These flags come from the fresh storage before any document is open: guild and party are
    // allowed, everyone is not.
    EXPECT_FALSE(dialog.allowEveryone());
    EXPECT_TRUE(dialog.allowGuild() && dialog.allowParty());
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(155));
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(dialog.noticeBox().getQmlItem(), nullptr);
    // Lets the work queued while opening run first. A check box that wrote its own initial state
    // back into the dialog would show up in the next check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.allowGuild() && dialog.allowParty()) << "opening the document keeps the flags";
    EXPECT_FALSE(dialog.allowVIPs());
    QQuickItem* vips = dialogtest::findItems(dialog.getQmlItem(), QStringLiteral("allowVIPs")).value(0);
    ASSERT_NE(vips, nullptr);
    // The edit travels from the check box to the dialog and stops there; the storage still says
    // no.
    vips->setProperty("checked", true);
    EXPECT_TRUE(dialog.allowVIPs()) << "a check box writes back into the dialog";
    EXPECT_FALSE(session->storage->allowVIPs());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();

    dialog.setGameSession(std::make_shared<TExivaSession>(game::EWorldType::OpenPvp));
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "a session change closes the dialog";
    // The same action that opened the options before now opens the notice box, because the new
    // session's world is not Optional PvP.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(155));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    ASSERT_NE(dialog.noticeBox().getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.noticeBox().getQmlItem()->property("message").toString().startsWith(
        "exivaoptions_only_optional_pvp_text"));
}

TEST_F(ExivaOptionsDialog, ApplyPublishesTheEditedFlagsAndTheTypedNames)
{
    dialog.setAllowParty(false);
    EXPECT_TRUE(session->storage->allowParty()) << "the storage waits for the server";
    // The four lines are a name, a blank, another name and a repeat. Blank lines are dropped and
    // the set merges the repeat, leaving two names. The lone line break for the guilds leaves
    // none.
    dialog.applyButtonClicked(QStringLiteral("Ilsabet\n\nRook\nIlsabet"), QStringLiteral("\n"));
    ASSERT_EQ(published.size(), 1u);
    ASSERT_TRUE(published[0]);
    EXPECT_FALSE(published[0]->getAllowParty());
    EXPECT_TRUE(published[0]->getAllowGuild());
    EXPECT_EQ(published[0]->getCharacterWhitelist(), (std::set<QString> { "Ilsabet", "Rook" }));
    EXPECT_TRUE(published[0]->getGuildWhitelist().empty());
}

TEST_F(ExivaOptionsDialog, TheWhitelistsReadOneNamePerLineAndAServerUpdateOverwritesTheFlags)
{
    // An empty list still reads as a single line break, not as an empty string.
    EXPECT_EQ(dialog.characterWhitelist(), QStringLiteral("\n"));
    QSignalSpy names(&dialog, &TExivaOptionsDialogController::characterWhitelistChanged);
    // Two names added in one call give one change signal, and they come back sorted, each followed
    // by a line break.
    session->storage->addToCharacterWhitelist({ "Rook", "Ilsabet" });
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(dialog.characterWhitelist(), QStringLiteral("Ilsabet\nRook\n"));

    dialog.setAllowVIPs(true);
    // The VIP flag was set in the dialog but never applied, so the storage's new values win.
    // Party, allowed at first, is switched off by the same update.
    session->storage->setAllowedGroups(true, false, false, false, false);
    EXPECT_FALSE(dialog.allowVIPs());
    EXPECT_FALSE(dialog.allowParty());
}

} // namespace
} // namespace quarn::gamewindow
