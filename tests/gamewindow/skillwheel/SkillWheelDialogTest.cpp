// The skill-wheel dialog with its real documents: receiving wheels, the editing rules per open mode, saving and
// closing, and numbers from QML outside the board.
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/skillwheel/TTileInformation.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionSaveSkillWheel.h"
#include "shared/ImageProviders.h"
#include "skillwheel/TGridConfiguration.h"
#include "store/TGameActionOpenStore.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

// The session registers the first id as the player's, so a wheel carrying the second counts as
// foreign.
constexpr uint32_t ownCreatureId = 0x10000020;
constexpr uint32_t otherCreatureId = 0x10000021;

// A session with two creatures, one of them the local player. It hands out the same objects on
// every call, so what the constructor sets here is what the dialog reads.
class TSkillWheelSession : public game::IGameSession {
public:
    TSkillWheelSession()
    {
        own->setName(QStringLiteral("Oswin Harrowmere"));
        own->markAsPlayer();
        creatures->setPlayerId(ownCreatureId);
        creatures->createCreature(otherCreatureId)->setName(QStringLiteral("Brannoc Feld"));
        // The preview test relies on this number: the offered preview must carry 2 and show as
        // Paladin, while received wheels bring their own vocation.
        playerData->setVocation(2);
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return creatures; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return own; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }

    // Must stay declared before own, whose initialiser calls createCreature on it; members are
    // initialised in declaration order.
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<creatures::TCreature> own = creatures->createCreature(ownCreatureId);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

using TTilePoints = std::array<uint32_t, 36>;

// The top-left chain from the centre to the corner: 14, 13, 7 and 1 full, 375 points.
TTilePoints chainToTheCorner()
{
    // Tile 1 ends the chain and borders tiles 0 and 6. While it is full both can take points, and
    // nothing else depends on it, so it can be emptied as long as they are empty.
    TTilePoints points {};
    points[14] = 50;
    points[13] = 75;
    points[7] = 100;
    points[1] = 150;
    return points;
}

// Drives a real controller by calling its slots directly and feeding it game actions. What it
// publishes and what the QML engine complains about is collected, so tests can check both.
class SkillWheelDialog : public ::testing::Test {
protected:
    SkillWheelDialog()
    {
        // The members, the dialog among them, are already built when this body runs. A new stack
        // for each test keeps one test's open dialogs out of the next.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        client::registerQmlComponentTypes();
        shared::registerImageProviders(&engine);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // Connected before the session is set, so an action published from that point on is
        // recorded.
        QObject::connect(&dialog, &TSkillWheelDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
        window.resize(1200, 800);
        dialog.setGameSession(session);
    }

    ~SkillWheelDialog() override
    {
        // Closed while the dialog stack still exists; the dialog member itself is destroyed after
        // this body, when the shared instance is already empty.
        dialog.close();
        TDialogStackController::instance().reset();
    }

    // The tests use three open modes: 0 is read-only, 1 allows adding and removing, 2 allows
    // adding alone. The total includes points already spent, so 405 with the corner chain leaves
    // 30. The vocation comes last here, though the action takes it second, so that most tests can
    // leave it out.
    void receive(int32_t openMode, uint32_t creatureId, uint32_t total, const TTilePoints& points, uint8_t vocation = 1)
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(
            openMode, vocation, creatureId, total, points));
    }

    // Expects a tile from 0 to 35; a negative number would become a huge index in the cast.
    int32_t points(int tile) const { return dialog.getGridState().distribution.points[static_cast<size_t>(tile)]; }

    // Picks the saves out of everything published, in order. The list is not cleared during a
    // test, so counts add up over several saves.
    std::vector<std::shared_ptr<input::TGameActionSaveSkillWheel>> saves() const
    {
        std::vector<std::shared_ptr<input::TGameActionSaveSkillWheel>> found;
        for (const auto& action : published)
            if (const auto save = std::dynamic_pointer_cast<input::TGameActionSaveSkillWheel>(action))
                found.push_back(save);
        return found;
    }

    // Every editing slot, each on a tile it could change in an editable wheel of the corner chain.
    void tryEveryEdit()
    {
        dialog.fillSkill(0);
        dialog.addOneToSkill(0);
        dialog.onGridTileRightClicked(0);
        dialog.clearSkill(1);
        dialog.removeOneFromSkill(1);
        dialog.onResetClicked();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::shared_ptr<TSkillWheelSession> session = std::make_shared<TSkillWheelSession>();
    // Declared last and therefore destroyed first, while the engine, the window and the lists its
    // signals write to are still alive.
    TSkillWheelDialogController dialog { &engine, window.contentItem() };
};

TEST_F(SkillWheelDialog, BeforeTheFirstWheelNothingIsLoaded)
{
    EXPECT_EQ(dialog.getSpentSkillPoints(), 0);
    EXPECT_EQ(dialog.getVocation(), qmlcomponents::TQuarnEnumsQmlType::EVocation::None);
    EXPECT_TRUE(dialog.getSkillParameters().isEmpty());
    EXPECT_FALSE(dialog.isGridDirty());
    EXPECT_EQ(dialog.getPlayerName(), "skill_wheel_dialog_name_dummy %1 %2 %3");
    // Tile 14 is a centre tile and needs no link, so nothing but the missing wheel can stop this
    // fill. The click on OK must not publish an empty distribution either.
    dialog.fillSkill(14);
    dialog.onOkClicked();
    EXPECT_TRUE(published.empty());
}

TEST_F(SkillWheelDialog, AnotherPlayersWheelOpensReadOnlyAndIsNeverSaved)
{
    receive(0, otherCreatureId, 1000, chainToTheCorner(), 3);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getPlayerName(), "Brannoc Feld");
    EXPECT_FALSE(dialog.isLocalPlayer());
    EXPECT_EQ(dialog.getVocation(), qmlcomponents::TQuarnEnumsQmlType::EVocation::Sorcerer);
    EXPECT_EQ(dialog.getSkillParameters().size(), 36);
    EXPECT_EQ(dialog.getLargePerkParameters().size(), 4);
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375);
    EXPECT_FALSE(dialog.canBeIncreased());
    EXPECT_FALSE(dialog.canBeDecreased());
    // On an editable wheel with 625 points left the first fill would succeed, so unchanged values
    // here show that the open mode blocks the edits.
    tryEveryEdit();
    EXPECT_EQ(dialog.getGridState().distribution.points[1], 150);
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375) << "a reset of a wheel that cannot be edited changes nothing";
    EXPECT_FALSE(dialog.isGridDirty());

    // Even a foreign wheel the server offers for editing can be changed here but not sent as the player's own.
    receive(1, otherCreatureId, 1000, chainToTheCorner());
    dialog.fillSkill(0);
    EXPECT_TRUE(dialog.isGridDirty());
    // The wheel is changed, yet no question appears: a foreign wheel cannot be saved, so there is
    // nothing to ask about.
    dialog.requestClose();
    EXPECT_FALSE(dialog.getClosingConfirmation()->isShown());
    EXPECT_FALSE(dialog.isShown());
    receive(1, otherCreatureId, 1000, chainToTheCorner());
    dialog.fillSkill(0);
    // OK takes the other way out of the same changed wheel; it closes the dialog too, and no save
    // is published.
    dialog.onOkClicked();
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(saves().empty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(SkillWheelDialog, AddingPointsOnlyAddsAndStopsWhenNoPointIsLeft)
{
    // Mode 2 with 30 points to spend: points may be added, but those already placed are fixed.
    receive(2, ownCreatureId, 375 + 30, chainToTheCorner());
    EXPECT_TRUE(dialog.isLocalPlayer());
    EXPECT_EQ(dialog.getPlayerName(), "Oswin Harrowmere");
    EXPECT_TRUE(dialog.canBeIncreased());
    EXPECT_FALSE(dialog.canBeDecreased());
    // Nothing depends on tile 1, so in mode 1 these removals would be allowed; here the mode alone
    // refuses them.
    dialog.clearSkill(1);
    dialog.removeOneFromSkill(1);
    dialog.onResetClicked();
    EXPECT_EQ(points(1), 150);
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375);

    dialog.addOneToSkill(0);
    EXPECT_EQ(points(0), 1);
    // Tile 0 takes 200 points; 29 are left.
    dialog.fillSkill(0);
    EXPECT_EQ(points(0), 30);
    dialog.addOneToSkill(0);
    // Tile 6 borders the full tile 1 and is empty, so the refusal can come from nothing but the
    // used-up points: 375 + 30 = 405.
    dialog.addOneToSkill(6);
    EXPECT_EQ(points(0), 30) << "no point is left to add";
    EXPECT_EQ(points(6), 0);
    EXPECT_EQ(dialog.getSpentSkillPoints(), 405);
}

TEST_F(SkillWheelDialog, FillingTakesTheTileMaximumOrThePointsLeft)
{
    struct TCase {
        uint32_t unspent;
        int32_t filled;
    };
    // The fill is the smaller of the tile's 200 and the points left: 500 left gives 200, 30 left
    // gives 30. With 0 left nothing changes and the wheel stays clean. Each receive replaces the
    // wheel, so the cases do not build on one another.
    for (const TCase& testCase : { TCase { 30, 30 }, TCase { 500, 200 }, TCase { 0, 0 } }) {
        receive(1, ownCreatureId, 375 + testCase.unspent, chainToTheCorner());
        dialog.fillSkill(0);
        EXPECT_EQ(points(0), testCase.filled) << testCase.unspent;
        EXPECT_EQ(dialog.isGridDirty(), testCase.filled > 0);
    }
    // A right click empties a full tile that nothing depends on once no points remain.
    receive(1, ownCreatureId, 375, chainToTheCorner());
    // Tile 7 is the one full neighbour of tile 1, so emptying it would cut off the 150 points
    // there; the click changes nothing.
    dialog.onGridTileRightClicked(7);
    EXPECT_EQ(points(7), 100) << "tile 1 depends on tile 7";
    // All 375 points are spent, so the click empties the tile and frees 150. The next click finds
    // it empty with exactly 150 to spend and fills it again.
    dialog.onGridTileRightClicked(1);
    EXPECT_EQ(points(1), 0);
    dialog.onGridTileRightClicked(1);
    EXPECT_EQ(points(1), 150) << "the freed points fill it again";
    // 500 - 375 leaves 125, less than the 200 tile 0 could hold, so the click adds what there is.
    receive(1, ownCreatureId, 500, chainToTheCorner());
    dialog.onGridTileRightClicked(0);
    EXPECT_EQ(points(0), 125);
}

TEST_F(SkillWheelDialog, ResetEmptiesAnEditableWheelOnly)
{
    receive(1, ownCreatureId, 1000, {});
    // A reset that changes nothing must not mark the wheel as changed, or closing would ask for no
    // reason.
    dialog.onResetClicked();
    EXPECT_FALSE(dialog.isGridDirty());

    receive(1, ownCreatureId, 1000, chainToTheCorner());
    dialog.onResetClicked();
    EXPECT_EQ(dialog.getSpentSkillPoints(), 0);
    EXPECT_TRUE(dialog.isGridDirty());
    EXPECT_EQ(dialog.getSkillParameters().size(), 36);

    // The wheel is the player's own this time, so the refusal comes from mode 0 and not from the
    // owner.
    receive(0, ownCreatureId, 1000, chainToTheCorner());
    dialog.onResetClicked();
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375);
}

TEST_F(SkillWheelDialog, ClosingAsksOnlyAfterChangesAndYesSavesTheDistribution)
{
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    dialog.requestClose();
    EXPECT_FALSE(dialog.isShown());
    EXPECT_FALSE(dialog.getClosingConfirmation()->isShown());

    receive(1, ownCreatureId, 1000, chainToTheCorner());
    ASSERT_TRUE(dialog.isShown());
    dialog.fillSkill(0);
    // With unsaved changes a close request opens the question and leaves the wheel open behind it
    // until an answer comes.
    dialog.requestClose();
    ASSERT_TRUE(dialog.getClosingConfirmation()->isShown());
    EXPECT_TRUE(dialog.isShown());
    // OK is the "yes" answer: it publishes the save and closes the wheel in one go.
    dialog.getClosingConfirmation()->onDialogButtonClicked(TMessageDialogButton::OK, false);
    ASSERT_EQ(saves().size(), 1u);
    TTilePoints expected = chainToTheCorner();
    // The save carries the whole distribution, not just the change. Tile 0 gets its full 200
    // because 625 points were left.
    expected[0] = 200;
    EXPECT_EQ(saves().front()->getTilePoints(), expected);
    EXPECT_FALSE(dialog.isShown());

    // "No" closes without saving.
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    dialog.fillSkill(0);
    dialog.requestClose();
    dialog.getClosingConfirmation()->onDialogButtonClicked(TMessageDialogButton::CANCEL, false);
    // Still the one save from the first half of the test, so the "no" answer added none.
    EXPECT_EQ(saves().size(), 1u);
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(SkillWheelDialog, TheAnswerToASaveReopensTheDialogOnlyAfterASecond)
{
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    dialog.fillSkill(0);
    dialog.onOkClicked();
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_FALSE(dialog.isShown());
    TTilePoints saved = chainToTheCorner();
    saved[0] = 200;
    // Stands for the server's reply, arriving right after the save. It must refresh the data
    // without bringing back a dialog the player has just closed.
    receive(1, ownCreatureId, 1000, saved);
    EXPECT_FALSE(dialog.isShown()) << "the server's answer within a second only updates the data";
    EXPECT_EQ(points(0), 200);
    // The received points are the new baseline for changes, so the wheel counts as unchanged.
    EXPECT_FALSE(dialog.isGridDirty());

    // The slot is called while the dialog is hidden. It saves again and starts a new wait, which
    // the next lines let run out.
    dialog.onOkClicked();
    EXPECT_EQ(saves().size(), 2u) << "a valid distribution is saved unchanged, too";
    // Just over the one second, to leave the timer some margin; a shorter wait would test the
    // suppressed case again.
    testsupport::settleTimers(1100);
    receive(1, ownCreatureId, 1000, saved);
    EXPECT_TRUE(dialog.isShown()) << "an answer after the wait opens the dialog again";
}

TEST_F(SkillWheelDialog, NumbersFromQmlOutsideTheBoardAreIgnored)
{
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    // Fetched once and read throughout, so the test also relies on the controller updating this
    // object in place.
    auto* selected = qobject_cast<TTileInformation*>(dialog.getSelectedTileInformation());
    ASSERT_NE(selected, nullptr);
    dialog.onGridTileSelected(13);
    EXPECT_EQ(selected->getValues().currentSkillPoints, 75);
    EXPECT_EQ(selected->getValues().maximumSkillPoints, 75);
    // 36 is the first number past the board and -2 the first below -1, which is kept for "no
    // tile". The panel must go on showing tile 13 with its 75 points.
    for (int outside : { 36, -2, 1000 }) {
        dialog.onGridTileSelected(outside);
        dialog.onGridTileHovered(outside);
        dialog.fillSkill(outside);
        dialog.addOneToSkill(outside);
        dialog.clearSkill(outside);
        dialog.removeOneFromSkill(outside);
        dialog.onGridTileRightClicked(outside);
        EXPECT_EQ(selected->getValues().maximumSkillPoints, 75) << outside;
    }
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375);
    // Unlike the numbers above, -1 is a valid request: it clears the selection, and the maximum
    // drops to 0.
    dialog.onGridTileSelected(-1);
    EXPECT_EQ(selected->getValues().maximumSkillPoints, 0);

    auto* quarter = dialog.getSelectedLargePerkInformation();
    dialog.onLargePerkSelected(0);
    // The whole corner chain lies in quarter 0, hence 50 + 75 + 100 + 150 = 375.
    EXPECT_EQ(quarter->property("currentSkillPoints").toInt(), 375);
    // Quarters run from 0 to 3, so 4 and -5 leave the selection alone, whereas -1 below clears it.
    dialog.onLargePerkSelected(4);
    dialog.onLargePerkHovered(-5);
    EXPECT_EQ(quarter->property("currentSkillPoints").toInt(), 375);
    dialog.onLargePerkSelected(-1);
    EXPECT_EQ(quarter->property("currentSkillPoints").toInt(), 0);
}

TEST_F(SkillWheelDialog, NoWheelNoticesAndThePreview)
{
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    // This action turns the closing confirmation into a notice with a single button, so Escape has
    // the same effect as that button and closes the wheel.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(306));
    ASSERT_TRUE(dialog.getClosingConfirmation()->isShown());
    ASSERT_EQ(dialog.getClosingConfirmation()->getButtons().size(), 1u);
    dialog.getClosingConfirmation()->onDialogEscapeKeyPressed();
    EXPECT_FALSE(dialog.isShown()) << "the notice's button closes the wheel";

    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(307));
    ASSERT_TRUE(dialog.getPreviewOffer()->isShown());
    dialog.getPreviewOffer()->onDialogReturnKeyPressed();
    // One action in total, so the notice before it published nothing.
    ASSERT_EQ(published.size(), 1u);
    const auto preview = std::dynamic_pointer_cast<input::TGameActionOpenOrUpdateSkillWheelDialog>(published.back());
    ASSERT_TRUE(preview);
    // The preview is an ordinary open action built from the session: read-only, the player's own
    // id and vocation, and no points.
    EXPECT_EQ(preview->getOpenMode(), 0);
    EXPECT_EQ(preview->getVocation(), 2);
    EXPECT_EQ(preview->getCreatureId(), ownCreatureId);
    EXPECT_EQ(preview->getTotalPoints(), 0u);
    // Accepting the offer just publishes the action. The test has to hand it back to the dialog,
    // which opens on receiving it.
    dialog.handleGameAction(preview);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getVocation(), qmlcomponents::TQuarnEnumsQmlType::EVocation::Paladin);
    // Tile 14 needs no link, but mode 0 and a total of 0 both rule out the fill, and OK must not
    // send the empty wheel as the player's own.
    dialog.fillSkill(14);
    dialog.onOkClicked();
    EXPECT_TRUE(saves().empty()) << "a preview is never saved";
}

TEST_F(SkillWheelDialog, PremiumLinkOpensTheStoreAndASessionChangeCloses)
{
    receive(1, ownCreatureId, 1000, chainToTheCorner());
    dialog.getPremiumClicked();
    ASSERT_EQ(published.size(), 1u);
    const auto storeAction = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published.front());
    ASSERT_TRUE(storeAction);
    EXPECT_EQ(storeAction->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(storeAction->getOpenParameters().categoryDeepLink, 0);
    EXPECT_FALSE(dialog.isShown());

    // No new wheel is received here; the dialog shows the one still loaded.
    dialog.showDialog();
    EXPECT_TRUE(dialog.isShown());
    // Losing the session closes the dialog but keeps its data, so the getters must work without a
    // session: the points stay and premium reads false.
    dialog.setGameSession(nullptr);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(dialog.getSpentSkillPoints(), 375) << "the wheel stays loaded until the next arrives";
    EXPECT_FALSE(dialog.isPremium());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow
