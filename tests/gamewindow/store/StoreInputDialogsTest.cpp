// The two dialogs that ask the player for a store service's input, with their real documents, offscreen: the world
// transfer's conditions, worlds and pages, and the main character change's candidates; an empty choice goes nowhere.
#include "gamewindow/store/TCharacterWorldTransferDialogController.h"
#include "gamewindow/store/TMainCharacterChangeDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quarn::gamewindow::tests {
namespace {

using store::TWorldTransferInformation;

// Shows both dialogs through showDialog and reads the outcome at three levels: the controllers'
// lists, the named properties of the objects in those lists, and named items in the QML tree. The
// fixture turns signals into plain data, so a confirmation becomes an offer ID and name in a
// vector and a QML warning becomes a line of text, which the tests compare afterwards. Both
// controllers share one engine, one window and the global dialog stack. That stack is installed
// before a test body runs and dropped after it, so no test inherits another's open dialogs.
class StoreInputDialogs : public ::testing::Test {
protected:
    // The members, including both controllers, are already built when this body runs. The type
    // registration and the new stack are therefore in place before the first showDialog, not
    // before the controllers are constructed.
    StoreInputDialogs()
    {
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(900, 700);
        // Collects QML warnings instead of failing on the spot. A test that cares compares the
        // list with empty at its end and prints the joined text on failure.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        // A lambda connected without a context object runs directly inside the emission, so what
        // it reads is the controller's state at the moment of the signal, before
        // requestWorldTransfer has returned.
        QObject::connect(&worldTransfer, &TCharacterWorldTransferDialogController::targetWorldConfirmed,
            [this](store::TOfferID offerID, QString world) {
                confirmedWorlds.emplace_back(offerID, world);
                // Records whether the dialog still had its item while the signal was being
                // delivered. Looking after the call would be too late, because the item is gone by
                // then.
                openWhenConfirmed = worldTransfer.getQmlItem() != nullptr;
            });
        QObject::connect(&mainCharacterChange, &TMainCharacterChangeDialogController::mainCharChangeConfirmed,
            [this](store::TOfferID offerID, QString name) { confirmedCharacters.emplace_back(offerID, name); });
    }
    // The destructor body runs before the members are destroyed, so the fixture lets go of the
    // shared stack while both controllers still exist.
    ~StoreInputDialogs() override { TDialogStackController::instance().reset(); }

    static store::TWorldTransferTargetWorld world(const QString& name, int32_t pvpType, bool premium, bool locked)
    {
        store::TWorldTransferTargetWorld target;
        target.name = name;
        target.pvpType = pvpType;
        target.premiumOnly = premium;
        target.lockedForTransfer = locked;
        return target;
    }

    // Reads the texts by property name, as the controller hands out plain QObject pointers. The
    // order of the list is kept, so a comparison checks the order of the conditions as well as
    // their wording.
    static QStringList conditionTexts(const QList<QObject*>& conditions)
    {
        QStringList texts;
        for (const QObject* condition : conditions)
            texts << condition->property("conditionText").toString();
        return texts;
    }

    // Looks up an item by name below the dialog's current root and gives the first match, or null
    // when there is none. The root is read afresh on each call, since it is null once a dialog has
    // closed.
    QQuickItem* item(const TDialogControllerBase& dialog, const QString& name) const
    {
        const auto found = dialogtest::findItems(dialog.getQmlItem(), name);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Declared first, so it is built before the engine, window and dialogs and destroyed after
    // them.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    // The initialisers use the engine and the window's content item, so both must stay declared
    // above the two controllers.
    TCharacterWorldTransferDialogController worldTransfer { &engine, window.contentItem() };
    TMainCharacterChangeDialogController mainCharacterChange { &engine, window.contentItem() };
    std::vector<std::pair<store::TOfferID, QString>> confirmedWorlds;
    std::vector<std::pair<store::TOfferID, QString>> confirmedCharacters;
    // Starts true and carries meaning only once a world has been confirmed. A test should first
    // check that confirmedWorlds holds an entry, or the initial value would pass unnoticed.
    bool openWhenConfirmed = true;
};

TEST_F(StoreInputDialogs, ConditionsTellWhatTheCharacterMeetsAndAnyUnmetOneStopsTheTransfer)
{
    // The empty braces give a default information with no flag set, which is the case where all
    // five conditions are met. It also has no target worlds, and canTransfer is still true, so it
    // does not depend on the world list.
    worldTransfer.showDialog(61, "Tamsin Vell", {});
    EXPECT_TRUE(worldTransfer.canTransfer());
    EXPECT_EQ(conditionTexts(worldTransfer.conditions()),
        (QStringList { qtTrId("characterworldtransfer_no_redskull"), qtTrId("characterworldtransfer_no_blackskull"),
            qtTrId("characterworldtransfer_not_guild_leader"), qtTrId("characterworldtransfer_not_house_owner"),
            qtTrId("characterworldtransfer_no_coin_offers") }));
    for (const QObject* condition : worldTransfer.conditions())
        EXPECT_TRUE(condition->property("meetsCondition").toBool());

    // Pairs a flag, held as a pointer to member, with the text expected when it is set. The rows
    // must stay in the order of the conditions above, because the row number doubles as the index
    // of the condition.
    struct TCase {
        bool TWorldTransferInformation::*flag;
        const char* text;
    };
    const std::vector<TCase> cases {
        { &TWorldTransferInformation::redSkull, "characterworldtransfer_redskull" },
        { &TWorldTransferInformation::blackSkull, "characterworldtransfer_blackskull" },
        { &TWorldTransferInformation::guildLeader, "characterworldtransfer_guild_leader" },
        { &TWorldTransferInformation::houseOwner, "characterworldtransfer_house_owner" },
        { &TWorldTransferInformation::coinOffers, "characterworldtransfer_coin_offers" },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        TWorldTransferInformation information;
        // The information is new in each round, so exactly one flag is set. With i = 2 only
        // guildLeader is true: condition 2 must be unmet while 0, 1, 3 and 4 stay met.
        information.*cases[i].flag = true;
        worldTransfer.showDialog(61, "Tamsin Vell", information);
        EXPECT_FALSE(worldTransfer.canTransfer());
        // The dialog is shown again in each round without being closed. A count of 5 proves the
        // conditions are replaced and not appended, and it guards the indexing below.
        ASSERT_EQ(worldTransfer.conditions().size(), 5);
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(worldTransfer.conditions()[j]->property("meetsCondition").toBool(), j != static_cast<int>(i));
        EXPECT_EQ(worldTransfer.conditions()[static_cast<int>(i)]->property("conditionText").toString(),
            qtTrId(cases[i].text));
    }
}

// An express transfer puts no condition on the character: canTransfer stays true with the flag
// set, and the caption is read from the QML root to show that the document follows the flag.
TEST_F(StoreInputDialogs, TheExpressFlagOnlyChangesTheCaption)
{
    TWorldTransferInformation information;
    information.expressTransfer = true;
    worldTransfer.showDialog(61, "Tamsin Vell", information);
    EXPECT_TRUE(worldTransfer.isExpressWorldTransfer());
    EXPECT_TRUE(worldTransfer.canTransfer());
    EXPECT_EQ(
        worldTransfer.getQmlItem()->property("caption").toString(), qtTrId("characterworldtransfer_express_caption"));
    // Showing the dialog again without the flag must bring the ordinary caption back, so the
    // express state does not stick from the previous call.
    worldTransfer.showDialog(61, "Tamsin Vell", {});
    EXPECT_EQ(worldTransfer.getQmlItem()->property("caption").toString(), qtTrId("characterworldtransfer_caption"));
}

TEST_F(StoreInputDialogs, TargetWorldsNameTheirTypeAndRestrictions)
{
    // A null restriction means the name must mention none. The format differs too: the plain one
    // goes with unrestricted worlds, the detail one with worlds that are premium, locked or both.
    struct TCase {
        store::TWorldTransferTargetWorld world;
        const char* format;
        const char* pvpType;
        const char* restriction;
    };
    // Covers the four combinations of the two flags and several types. Type 7 has no name of its
    // own and falls back to dummy_unknown, so an unexpected number still yields a readable entry.
    const std::vector<TCase> cases {
        { world("Emberfall", 0, false, false), "characterworldtransfer_world_name", "world_pvp_open", nullptr },
        { world("Glasmere", 1, true, false), "characterworldtransfer_world_name_detail", "world_pvp_optional",
            "characterworldtransfer_world_premium" },
        { world("Hollowreach", 2, false, true), "characterworldtransfer_world_name_detail", "world_pvp_hardcore",
            "characterworldtransfer_world_locked" },
        { world("Brindlemoor", 4, true, true), "characterworldtransfer_world_name_detail", "world_pvp_retro_hardcore",
            "characterworldtransfer_world_premium_and_locked" },
        { world("Quillholt", 7, false, false), "characterworldtransfer_world_name", "dummy_unknown", nullptr },
    };
    TWorldTransferInformation information;
    for (const TCase& testCase : cases)
        information.targetWorlds.push_back(testCase.world);
    // All rows go in with one call and the list keeps their order, so index i means the same world
    // in cases and in worlds().
    worldTransfer.showDialog(61, "Tamsin Vell", information);
    ASSERT_EQ(worldTransfer.worlds().size(), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const QObject* target = worldTransfer.worlds()[static_cast<int>(i)];
        const QString detailed = target->property("detailedWorldName").toString();
        SCOPED_TRACE(detailed.toStdString());
        EXPECT_EQ(target->property("worldName").toString(), cases[i].world.name);
        EXPECT_EQ(target->property("premiumOnly").toBool(), cases[i].world.premiumOnly);
        EXPECT_EQ(target->property("lockedForTransfer").toBool(), cases[i].world.lockedForTransfer);
        // The test translator writes each id followed by its unfilled markers.
        EXPECT_TRUE(detailed.startsWith(QString::fromLatin1(cases[i].format) + ' ' + cases[i].world.name + ' '));
        EXPECT_TRUE(detailed.contains(qtTrId(cases[i].pvpType)));
        // The two searches in the else branch cover three ids, since the text for premium and
        // locked together begins with the premium id.
        if (cases[i].restriction) {
            EXPECT_TRUE(detailed.contains(qtTrId(cases[i].restriction)));
        } else {
            EXPECT_FALSE(detailed.contains("characterworldtransfer_world_premium")
                || detailed.contains("characterworldtransfer_world_locked"));
        }
    }
}

TEST_F(StoreInputDialogs, AChosenWorldIsConfirmedBeforeTheDialogClosesAndAnEmptyOneDoesNothing)
{
    TWorldTransferInformation information;
    information.targetWorlds = { world("Emberfall", 0, false, false) };
    worldTransfer.showDialog(61, "Tamsin Vell", information);
    // An empty name is ignored: no signal is sent and the dialog stays open, so the player can
    // still choose.
    worldTransfer.requestWorldTransfer({});
    EXPECT_TRUE(confirmedWorlds.empty());
    EXPECT_NE(worldTransfer.getQmlItem(), nullptr);

    worldTransfer.requestWorldTransfer("Emberfall");
    // Exactly one entry also shows that the empty request before it left nothing behind, and the
    // assertion protects the access to element 0.
    ASSERT_EQ(confirmedWorlds.size(), 1u);
    EXPECT_EQ(confirmedWorlds[0], std::make_pair(store::TOfferID { 61 }, QString("Emberfall")));
    EXPECT_TRUE(openWhenConfirmed) << "the choice is told before the dialog closes";
    // Closing drops the item and empties both lists, so pointers taken from worlds() or
    // conditions() must not be kept past a confirmation.
    EXPECT_EQ(worldTransfer.getQmlItem(), nullptr);
    EXPECT_TRUE(worldTransfer.worlds().isEmpty());
    EXPECT_TRUE(worldTransfer.conditions().isEmpty());
}

TEST_F(StoreInputDialogs, TheWorldPagesLetOnlyAnOpenWorldBeBoughtAfterTheConfirmation)
{
    TWorldTransferInformation information;
    // The locked world comes first, so index 0 is a valid selection that must still be refused.
    // This separates "something is selected" from "the selected world is open".
    information.targetWorlds = { world("Hollowreach", 2, false, true), world("Emberfall", 0, false, false) };
    worldTransfer.showDialog(61, "Tamsin Vell", information);
    QQuickItem* dialog = worldTransfer.getQmlItem();
    ASSERT_NE(dialog, nullptr);
    QQuickItem* worlds = item(worldTransfer, "characterWorldTransferWorlds");
    QQuickItem* next = item(worldTransfer, "characterWorldTransferNextButton");
    ASSERT_NE(worlds, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled()) << "no world chosen yet";
    worlds->setProperty("currentIndex", 0);
    EXPECT_FALSE(next->isEnabled()) << "a world closed to transfers";
    worlds->setProperty("currentIndex", 1);
    EXPECT_TRUE(next->isEnabled());

    // Turns the page by setting the property directly, without clicking the next button, so what
    // follows tests only the confirmation page. World 1 stays selected.
    dialog->setProperty("page", 1);
    QQuickItem* buy = item(worldTransfer, "characterWorldTransferBuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->isEnabled()) << "the confirmation is not checked";
    item(worldTransfer, "characterWorldTransferConfirm")->setProperty("checked", true);
    EXPECT_TRUE(buy->isEnabled());
    // Calls the QML function by name. It runs at once in this thread, so the confirmation is
    // already recorded when the next line counts it.
    QMetaObject::invokeMethod(dialog, "buy");
    ASSERT_EQ(confirmedWorlds.size(), 1u);
    EXPECT_EQ(confirmedWorlds[0].second, "Emberfall");
    // Runs events still queued, so that warnings they cause are collected before the list is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(StoreInputDialogs, ShowingADialogAgainLeavesOnlyTheNewObjects)
{
    TWorldTransferInformation information;
    information.targetWorlds = { world("Emberfall", 0, false, false), world("Glasmere", 1, false, false) };
    worldTransfer.showDialog(61, "Tamsin Vell", information);
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching a dangling pointer.
    const QPointer<QObject> oldWorld = worldTransfer.worlds()[0];
    const QPointer<QObject> oldCondition = worldTransfer.conditions()[0];
    information.targetWorlds = { world("Quillholt", 3, false, false) };
    worldTransfer.showDialog(62, "Tamsin Vell", information);
    // No event loop runs between the second showDialog and this check, so the old objects must be
    // destroyed within the call itself.
    EXPECT_TRUE(oldWorld.isNull());
    EXPECT_TRUE(oldCondition.isNull());
    ASSERT_EQ(worldTransfer.worlds().size(), 1);
    EXPECT_EQ(worldTransfer.worlds()[0]->property("worldName").toString(), "Quillholt");
    EXPECT_EQ(worldTransfer.conditions().size(), 5);
    worldTransfer.requestWorldTransfer("Quillholt");
    ASSERT_EQ(confirmedWorlds.size(), 1u);
    // The offer ID comes from the latest showDialog: 62, not the 61 of the first one.
    EXPECT_EQ(confirmedWorlds[0].first, 62u);

    mainCharacterChange.showDialog(71, { { "Orla Fenwick", "Emberfall", "Knight", 80 } });
    const QPointer<QObject> oldCharacter = mainCharacterChange.mainCharInfos()[0];
    // Goes from one candidate to two, so a count of 2 rules out appending, which would give 3.
    mainCharacterChange.showDialog(
        72, { { "Pell Rusk", "Glasmere", "Druid", 12 }, { "Ivo Marr", "Glasmere", "Paladin", 9 } });
    EXPECT_TRUE(oldCharacter.isNull());
    ASSERT_EQ(mainCharacterChange.mainCharInfos().size(), 2);
    EXPECT_EQ(mainCharacterChange.mainCharInfos()[1]->property("characterName").toString(), "Ivo Marr");
}

TEST_F(StoreInputDialogs, TheCandidatesAreListedAndOnlyANamedOneIsConfirmed)
{
    // The braces fill name, world, vocation and level in that order, as the property checks below
    // confirm.
    mainCharacterChange.showDialog(71, { { "Orla Fenwick", "Emberfall", "Elite Knight", 312 } });
    ASSERT_EQ(mainCharacterChange.mainCharInfos().size(), 1);
    const QObject* candidate = mainCharacterChange.mainCharInfos()[0];
    EXPECT_EQ(candidate->property("characterName").toString(), "Orla Fenwick");
    EXPECT_EQ(candidate->property("worldName").toString(), "Emberfall");
    EXPECT_EQ(candidate->property("vocation").toString(), "Elite Knight");
    EXPECT_EQ(candidate->property("level").toInt(), 312);
    EXPECT_FALSE(item(mainCharacterChange, "mainCharacterChangeNoneAvailable")->isVisible());

    // Same rule as for worlds: an empty name neither signals nor closes. Only the named request
    // below does both, and it clears the candidates.
    mainCharacterChange.requestMainCharChange({});
    EXPECT_TRUE(confirmedCharacters.empty());
    EXPECT_NE(mainCharacterChange.getQmlItem(), nullptr);
    mainCharacterChange.requestMainCharChange("Orla Fenwick");
    ASSERT_EQ(confirmedCharacters.size(), 1u);
    EXPECT_EQ(confirmedCharacters[0], std::make_pair(store::TOfferID { 71 }, QString("Orla Fenwick")));
    EXPECT_EQ(mainCharacterChange.getQmlItem(), nullptr);
    EXPECT_TRUE(mainCharacterChange.mainCharInfos().isEmpty());

    // No candidates: the dialog still shows and says so.
    mainCharacterChange.showDialog(71, {});
    // With an empty list the dialog opens again after its earlier close, shows the notice that was
    // hidden before, and keeps the buy button disabled because there is nobody to choose.
    EXPECT_TRUE(mainCharacterChange.isShown());
    EXPECT_TRUE(mainCharacterChange.mainCharInfos().isEmpty());
    EXPECT_TRUE(item(mainCharacterChange, "mainCharacterChangeNoneAvailable")->isVisible());
    EXPECT_FALSE(item(mainCharacterChange, "mainCharacterChangeBuyButton")->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
