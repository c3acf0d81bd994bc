// The tournament dialog's character tab in a real window: the regular tournament character's panel with its name,
// rank, reward slots and a claim button, enabled once a reward item is picked, beside the restricted-store panel that
// offers to create a character.
// The picture is kept as tournament-characters.png in the test's build directory.
#include "gamewindow/tournament/TTournamentDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "TournamentWindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

// Supplies the tournament storage that the test fills and reports a regular tournament world. The
// storage is made with the session, so it is there as soon as the dialog receives the session.
class TTournamentCharacterScreenshotSession : public game::IGameSession {
public:
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    game::EWorldTournamentType getWorldTournamentType() const override { return game::EWorldTournamentType::Regular; }

    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(
            std::make_shared<testsupport::TFakeClockService>());
};

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class TournamentCharacterWindow : public gamewindowuitest::TTournamentDialogWindowTest { };

// Stores data for the regular character only, opens the dialog by its game action, turns to the
// characters' tab with the pointer and picks a reward. The restricted character gets no data,
// which is why its panel is expected to offer creation.
TEST_F(TournamentCharacterWindow, TheRegularCharacterIsShownBesideTheOfferToCreateARestrictedOne)
{
    auto session = std::make_shared<TTournamentCharacterScreenshotSession>();
    tournament::TTournamentInfoCharacterData regular;
    regular.characterId = 0x10000101;
    regular.name = QStringLiteral("Ysolde Brannock");
    regular.completedTournaments = 3;
    regular.highestRank = 42;
    regular.highestRankDate = 1'890'000'000;
    regular.highestRankDetail = QStringLiteral("of 1,204");
    regular.tournamentCoins = 1500;
    regular.quarnCoins = 250;
    regular.vouchers = 1;
    regular.totalPlaytimeSeconds = 50 * 3600;
    regular.totalDeaths = 7;
    regular.outfitTypeId = 128;
    // Two unclaimed entries, so that the click further down can pick the one at index 1 instead of
    // the first.
    regular.unclaimedItems = { { 1, 3031 }, { 300, 2854 } };
    regular.claimedItems = { { 2921, 4 } };

    // A local declared after the session, so it is destroyed before the session, and before the
    // fixture's window and engine.
    gamewindow::TTournamentDialogController dialog(
        &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    // Set after the dialog has its session and before it opens, so the character's data is in
    // place when the tab is shown.
    session->information->setRegularCharacterData(regular);
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenTournamentDialog>(0));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // The player turns to the characters, the third tab.
    QQuickItem* charactersTab = laidOutTab(find(item, "tournamentTabBar"), 2);
    ASSERT_NE(charactersTab, nullptr);
    click(charactersTab);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return dialog.dialogTab() == gamewindow::TTournamentDialogController::Characters; }));
    // Lets the event loop run on after the tab has changed, so the page is laid out before
    // positions are read and slots clicked.
    QTest::qWait(200);

    // Both panels use the same names for their inner items, so each lookup below starts from one
    // panel; a search from the dialog could find the other one's.
    QQuickItem* regularPanel = find(item, "tournamentRegularCharacterPanel");
    QQuickItem* restrictedPanel = find(item, "tournamentRestrictedCharacterPanel");
    ASSERT_NE(regularPanel, nullptr);
    ASSERT_NE(restrictedPanel, nullptr);
    QQuickItem* name = find(regularPanel, "tournamentCharacterName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Ysolde Brannock");
    EXPECT_TRUE(name->isVisible());
    // Only the beginning is compared, as the date that follows depends on how it is formatted.
    EXPECT_TRUE(
        find(regularPanel, "tournamentCharacterHighestRank")->property("text").toString().startsWith("Rank 42 on "));
    QQuickItem* rewardSlots = find(regularPanel, "tournamentCharacterRewardItems");
    ASSERT_NE(rewardSlots, nullptr);
    EXPECT_EQ(rewardSlots->childItems().size(), 13) << "twelve slots and their repeater";
    QQuickItem* claim = find(regularPanel, "tournamentCharacterClaimButton");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isEnabled()) << "no reward item picked yet";
    // A click on the second item picks it: framed in the highlight colour, and the claim button can claim it.
    QList<QQuickItem*> itemSlots;
    // Keeps the slots by their object name, which drops the repeater from the 13 children and
    // makes index 1 the second slot.
    for (QQuickItem* child : rewardSlots->childItems())
        if (child->objectName() == "tournamentCharacterRewardSlot")
            itemSlots << child;
    ASSERT_EQ(itemSlots.size(), 12);
    QQuickItem* backpack = itemSlots.at(1);
    const QRect backpackArea = sceneRect(backpack);
    const QRgb highlight = QColor(QStringLiteral("#c8a040")).rgb();
    // Before the click, fewer highlight pixels than one row of the slot may be present, so the
    // count after it must come from the frame.
    EXPECT_LT(pixelsNear(window.grabWindow(), backpackArea, highlight, 30), backpackArea.width());
    click(backpack);
    EXPECT_TRUE(backpack->property("picked").toBool());
    EXPECT_TRUE(claim->isEnabled());
    // The picked property changes with the click, but the frame shows only in a later rendered
    // frame.
    QTest::qWait(100);
    // Four widths ask for more than a thin line all round: in a square slot 32 wide, a one-pixel
    // frame has 124 pixels, short of 128, while a two-pixel frame has 240.
    EXPECT_GE(pixelsNear(window.grabWindow(), backpackArea, highlight, 30), 4 * backpackArea.width())
        << "the picked item is framed";
    EXPECT_TRUE(find(restrictedPanel, "tournamentCharacterCreateButton")->isVisible());
    // The regular panel has a create button too, so it must be hidden there, not absent.
    EXPECT_FALSE(find(regularPanel, "tournamentCharacterCreateButton")->isVisible());

    const QImage picture = grab("tournament-characters.png");
    ASSERT_FALSE(picture.isNull());
    // Both panels, the slots and the buttons lie inside the dialog, the panels side by side.
    const QRect dialogRect = sceneRect(item);
    for (QQuickItem* inside : { regularPanel, restrictedPanel, rewardSlots, claim })
        EXPECT_TRUE(dialogRect.contains(sceneRect(inside))) << inside->objectName().toStdString();
    // QRect::right() is left plus width minus one: a panel at 0 that is 400 wide ends at 399, so a
    // neighbour starting at 400 passes.
    EXPECT_LE(sceneRect(regularPanel).right(), sceneRect(restrictedPanel).left());
    EXPECT_TRUE(sceneRect(regularPanel).contains(sceneRect(rewardSlots)));
    // The name is drawn in white.
    EXPECT_GT(pixelsNear(picture, sceneRect(name), qRgb(255, 255, 255), 40), 30);
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
    // Comes last, since the checks above need the dialog open and its items in place.
    EXPECT_TRUE(closeBy(item, QStringLiteral("tournamentCloseButton")));
}

} // namespace
