/*
 * Drives one protocol handler with hand-built server messages and checks what comes out of it.
 * Calls to the speed calculator and several of the handler's signals land as text in one shared
 * list, so a test compares content and order in a single step. Enter-world requests, inspection
 * lists and spell modifications are kept apart, because tests look at their number or their
 * fields. A second fixture adds the inspection signals to the first. Numeric enum arguments let
 * tests send values the protocol does not declare, and those cases check that a rejected message
 * leaves nothing half applied.
 */
#include "gamesession/TGameProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TSpellInfoStorage.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace quarn::game {
namespace {

using namespace protobuf::protocol;
using gamewindow::TInspectObjectData;

// Writes down the calls the handler makes, in order, among the handler's own signals.
class TRecordingSpeedCalculator : public creatures::TCreatureMovementSpeedCalculator {
public:
    // Keeps a reference to the fixture's list, so the list must outlive this object. Sharing the
    // list is what makes the order between calculator calls and handler signals visible.
    explicit TRecordingSpeedCalculator(QStringList& calls)
        : m_calls(calls)
    {
    }
    void setParameters(double a, double b, double c) override
    {
        // The numbers are printed in their short form, so -3.0 becomes "-3" and 2.25 stays "2.25".
        // The expected strings in the tests rely on that.
        m_calls.append(QString("parameters %1 %2 %3").arg(a).arg(b).arg(c));
    }
    void setTick(uint16_t tick) override { m_calls.append(QString("tick %1").arg(tick)); }

private:
    QStringList& m_calls;
};

class TRecordingSpellInfoStorage : public TSpellInfoStorage {
public:
    // Notes the modifications and then passes them on, so the real storage still does its work and
    // its signal can be counted.
    void setSpellDataModifications(TSpellDataModifications&& modifications) override
    {
        // The copy has to come before the base call, which may empty the map it is given as an
        // rvalue.
        received = modifications;
        TSpellInfoStorage::setSpellDataModifications(std::move(modifications));
    }
    // Empty until the handler calls the setter. This tells "never called" from "called with an
    // empty map", a difference the spell test depends on.
    std::optional<TSpellDataModifications> received;
};

// Connects to the handler once per test. Since the connections are made in the constructor, a
// derived fixture can add its own to the same handler.
class GameProtocolMessageHandler : public ::testing::Test {
protected:
    GameProtocolMessageHandler()
    {
        // Makes a slot that appends a fixed name. The slot keeps the bare pointer, so the name
        // must be a string literal or live as long as the connection.
        const auto record = [this](const char* name) { return [this, name] { calls.append(name); }; };
        QObject::connect(&handler, &TGameProtocolMessageHandler::loginSuccess, record("loginSuccess"));
        QObject::connect(&handler, &TGameProtocolMessageHandler::settingHintsFromServer,
            [this](bool value) { calls.append(QString("settingHints %1").arg(value)); });
        QObject::connect(&handler, &TGameProtocolMessageHandler::canReportBugsSettingReceived,
            [this](bool value) { calls.append(QString("canReportBugs %1").arg(value)); });
        QObject::connect(&handler, &TGameProtocolMessageHandler::worldTypeReceived,
            [this](EWorldType type) { calls.append(QString("worldType %1").arg(int(type))); });
        QObject::connect(&handler, &TGameProtocolMessageHandler::worldTournamentTypeRecieved,
            [this](EWorldTournamentType type) { calls.append(QString("tournamentType %1").arg(int(type))); });
        QObject::connect(&handler, &TGameProtocolMessageHandler::deadMessage, record("deadMessage"));
        // Kept out of the call list, so tests that compare the whole list are not disturbed by
        // enter-world requests and must check this vector themselves.
        QObject::connect(&handler, &TGameProtocolMessageHandler::sendEnterWorldMessage,
            [this](const GameclientMessageEnterWorld& request) { enterWorld.push_back(request); });
        QObject::connect(&handler, &TGameProtocolMessageHandler::requestOpenDeathDialog,
            [this](EDeathType type, TFairFightFactor factor, bool blessing) {
                // The type is written as its number and the flag as 0 or 1: type 1, factor 75 and
                // no blessing give "deathDialog 1 75 0".
                calls.append(QString("deathDialog %1 %2 %3").arg(int(type)).arg(factor).arg(blessing));
            });
    }

    // Both types are plain numbers so that a test can also ask for values outside the enums. The
    // other fields are the same in each reply.
    static GameserverMessageLoginSuccess loginReply(int32_t worldType, int32_t tournamentType)
    {
        GameserverMessageLoginSuccess message;
        // Deliberately wider than 16 bits: 0x10032 is 65586, and its low 16 bits are 0x32, which
        // is the "tick 50" the login test expects.
        message.set_beat_duration(0x10032);
        message.set_speed_factor_a(857.36);
        message.set_speed_factor_b(261.29);
        message.set_speed_factor_c(-4795.01);
        message.set_can_report_bugs(true);
        message.set_hints_enabled(false);
        message.set_world_type(static_cast<EPvpType>(worldType));
        message.set_tournament_world_type(static_cast<protobuf::protocol::EWorldTournamentType>(tournamentType));
        return message;
    }

    // Without a factor the field stays unset, which the handler treats differently from a factor
    // of 0.
    static GameserverMessageDead death(int32_t type, std::optional<uint32_t> factor, bool blessing)
    {
        GameserverMessageDead message;
        message.set_death_type(static_cast<protobuf::protocol::EDeathType>(type));
        if (factor)
            message.set_fair_fight_percent(*factor);
        message.set_can_buy_subsequent_blessing(blessing);
        return message;
    }

    // Declared first, so it exists before the calculator and the handler that write to it and is
    // destroyed after them.
    QStringList calls;
    std::shared_ptr<TRecordingSpeedCalculator> speed = std::make_shared<TRecordingSpeedCalculator>(calls);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<appearances::TAppearancesManager>());
    // The product is 7,000,000,000, too large for 32 bits, hence the widening before the
    // multiplication.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(int64_t(7'000) * 1'000'000);
    TRecordingSpellInfoStorage spells;
    // Must stay below the four objects it is made with, as members are initialised in the order of
    // their declaration.
    TGameProtocolMessageHandler handler { speed, factory, clock, &spells };
    std::vector<GameclientMessageEnterWorld> enterWorld;
};

// Runs all 15 pairs of world type 0 to 4 and tournament type 0 to 2. Each number must reach its
// signal unchanged, and loginSuccess must come last, after the settings.
TEST_F(GameProtocolMessageHandler, LoginSuccessSetsTheSpeedFormulaThenAnnouncesTheSettingsInOrder)
{
    for (int32_t worldType = 0; worldType <= 4; ++worldType) {
        for (int32_t tournamentType = 0; tournamentType <= 2; ++tournamentType) {
            // The handler is reused for each pair, so the list has to be emptied or it would still
            // hold the earlier replies.
            calls.clear();
            handler.handleLoginSuccessMessage(loginReply(worldType, tournamentType));
            EXPECT_EQ(calls,
                QStringList({ "parameters 857.36 261.29 -4795.01", "tick 50", "settingHints 0", "canReportBugs 1",
                    QString("worldType %1").arg(worldType), QString("tournamentType %1").arg(tournamentType),
                    "loginSuccess" }))
                << "the rounding interval is read as 16 bits";
        }
    }
    // A successful login does not enter the world by itself. That request belongs to the pending
    // state message.
    EXPECT_EQ(enterWorld.size(), 0u);
}

// Both enum values have to be converted before anything is applied. With world type 1 and
// tournament type 3 the first conversion succeeds, yet neither the speed formula nor a signal may
// appear.
TEST_F(GameProtocolMessageHandler, LoginSuccessWithABadEnumValueStopsBeforeTheLogin)
{
    try {
        handler.handleLoginSuccessMessage(loginReply(5, 0));
        FAIL() << "world type 5 was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid protocol world type enum value");
    }
    // The calculator writes to this list too, so an empty list also proves that the speed formula
    // was left alone.
    EXPECT_TRUE(calls.isEmpty()) << "nothing of the reply is applied: " << calls.join(',').toStdString();

    calls.clear();
    try {
        handler.handleLoginSuccessMessage(loginReply(1, 3));
        FAIL() << "tournament type 3 was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "EWorldTournamentType 3 couldn't be converted");
    }
    EXPECT_TRUE(calls.isEmpty()) << "the world type is not announced either: " << calls.join(',').toStdString();
}

// Comparing the whole list shows that the formula is set and that none of the recorded login
// signals follow.
TEST_F(GameProtocolMessageHandler, SessionDumpStartSetsOnlyTheSpeedFormula)
{
    GameserverMessageSessionDumpStart message;
    message.set_beat_duration(40);
    message.set_speed_factor_a(1.5);
    message.set_speed_factor_b(2.25);
    message.set_speed_factor_c(-3);
    handler.handleSessionDumpStartMessage(message);
    EXPECT_EQ(calls, QStringList({ "parameters 1.5 2.25 -3", "tick 40" }));
}

// A reason the protocol does not declare still ends the session: as the server's other reasons do.
TEST_F(GameProtocolMessageHandler, SessionEndReasonsKeepTheirNumbersAndAnUndeclaredOneIsAnOtherReason)
{
    // The spy stores each argument as a QVariant, from which the enum is read back with value()
    // below.
    QSignalSpy reasons(&handler, &TGameProtocolMessageHandler::sessionEndInformation);
    // Each pair is the number sent and the number announced. 0 to 4, 99 and 100 pass unchanged,
    // while 5, 98 and 255 become 99, so being close to a declared number does not count.
    const std::vector<std::pair<int32_t, int32_t>> cases { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 99, 99 },
        { 100, 100 }, { 5, 99 }, { 98, 99 }, { 255, 99 } };
    for (const auto& [reason, announced] : cases) {
        GameserverMessageSessionEndInformation message;
        message.set_reason(static_cast<protobuf::protocol::ESessionEndInformation>(reason));
        EXPECT_NO_THROW(handler.handleSessionEndInformationMessage(message)) << reason;
    }
    // Has to stop the test on a mismatch, because the loop below reads one spy entry per case by
    // index.
    ASSERT_EQ(reasons.count(), int(cases.size()));
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(int32_t(reasons.at(int(index)).at(0).value<ESessionEndInformation>()), cases[index].second)
            << cases[index].first;
}

// Follows the handler's memory of an unanswered death. The request count goes 1 after the first
// pending state, stays 1 while the death waits, then becomes 2 with the dialog's request and 3
// with the next pending state.
TEST_F(GameProtocolMessageHandler, PendingStateEntersTheWorldUntilADeathWaitsForItsDialog)
{
    handler.handlePendingStateEnteredMessage({});
    ASSERT_EQ(enterWorld.size(), 1u);
    // A serialised size of zero means that no field of the request is set.
    EXPECT_EQ(enterWorld.front().ByteSizeLong(), 0u);

    handler.handleDeadMessage(death(REGULAR, std::nullopt, false));
    // Sent twice to show that a held-back pending state does not use up the wait: the second one
    // is held back as well.
    handler.handlePendingStateEnteredMessage({});
    handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(enterWorld.size(), 1u) << "after a death only the dialog enters the world";

    // Stands for the accepted dialog. It sends a request itself and also ends the wait.
    handler.emitSendEnterWorldMessage();
    EXPECT_EQ(enterWorld.size(), 2u);
    handler.handlePendingStateEnteredMessage({});
    EXPECT_EQ(enterWorld.size(), 3u) << "accepting the dialog lets pending states enter again";
}

// The dialog's type is not simply the protocol's. A regular death with a factor below 100 is
// announced as type 1 with that factor, while 100 or no factor gives type 0 with factor 0.
TEST_F(GameProtocolMessageHandler, DeathTypeAndFairFightFactor)
{
    struct TDeathCase {
        int32_t type;
        std::optional<uint32_t> factor;
        bool blessing;
        const char* dialog;
    };
    // A factor of 0 is a real value and gives type 1, unlike a missing one. For PVP_WITH_BLESSING
    // the 75 is dropped and 0 is announced.
    const TDeathCase cases[] = {
        { REGULAR, 100u, false, "deathDialog 0 0 0" },
        { REGULAR, std::nullopt, true, "deathDialog 0 0 1" },
        { REGULAR, 75u, false, "deathDialog 1 75 0" },
        { REGULAR, 0u, false, "deathDialog 1 0 0" },
        { PVP_WITH_BLESSING, 75u, true, "deathDialog 2 0 1" },
        { NO_PENALTY_ZONE, std::nullopt, false, "deathDialog 3 0 0" },
    };
    for (const TDeathCase& deathCase : cases) {
        calls.clear();
        handler.handleDeadMessage(death(deathCase.type, deathCase.factor, deathCase.blessing));
        // The death itself is announced before its dialog is requested. An earlier death still
        // waiting for its answer does not hold back the next dialog, since no case here answers
        // one.
        EXPECT_EQ(calls, QStringList({ "deadMessage", deathCase.dialog }));
    }
}

// Adds the two results an inspection list can have, object data or a player dialog. Each slot
// fills its two vectors together, so equal indexes belong to the same signal.
class GameProtocolInspection : public GameProtocolMessageHandler {
protected:
    GameProtocolInspection()
    {
        QObject::connect(&handler, &TGameProtocolMessageHandler::inspectObjectDataReceived,
            [this](const std::vector<TInspectObjectData>& list, EInspectionListWindow window) {
                // The list is copied, so the tests can examine it after the handler has returned.
                objectLists.push_back(list);
                windows.push_back(window);
            });
        QObject::connect(&handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog,
            [this](const std::vector<TInspectObjectData>& list, uint32_t id) {
                playerLists.push_back(list);
                playerIds.push_back(id);
            });
    }

    // Builds an entry for a countable object. The count sits in a protobuf extension of the
    // appearance instance, and MutableExtension creates it when it is first touched.
    static InspectObjectInformation stack(uint32_t typeId, uint32_t count)
    {
        InspectObjectInformation entry;
        AppearanceInstance* object = entry.mutable_object();
        object->set_type_id(typeId);
        object->MutableExtension(cumulative_object)->set_count(count);
        return entry;
    }

    std::vector<std::vector<TInspectObjectData>> objectLists;
    std::vector<EInspectionListWindow> windows;
    std::vector<std::vector<TInspectObjectData>> playerLists;
    std::vector<uint32_t> playerIds;
};

// Sends four entries: a pile of two with all fields, a pile of one with none of the optional ones,
// an outfit and an object of type 0. All four must arrive in that order, even the one without a
// picture.
TEST_F(GameProtocolInspection, AnObjectListCarriesEveryFieldOfItsEntries)
{
    GameserverMessageInspectionList message;
    message.set_inspect_type(INSPECT_OBJECT);
    message.set_inspect_window(INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
    // The assignment returns the entry stored in the message, so the changes through this
    // reference go into the message and not into a temporary.
    InspectObjectInformation& pile = *message.add_inspected_objects() = stack(3031, 2);
    pile.set_name("Marsh Florin");
    pile.set_inventory_position(INVENTORY_POSITION_BLESSINGS);
    // Added in falling order, so a handler that sorted the icons would be noticed.
    pile.add_imbuement_icons(14);
    pile.add_imbuement_icons(3);
    KeyValuePair* weight = pile.add_details();
    weight->set_key("Gewicht");
    weight->set_value("0,10 oz");
    KeyValuePair* maker = pile.add_details();
    maker->set_key("Schmied");
    // Protobuf text is UTF-8. The two escaped bytes form one letter, which shows that the value is
    // decoded as UTF-8 on its way into a QString.
    maker->set_value("Ysolde \xc3\x96rn");
    *message.add_inspected_objects() = stack(3031, 1);
    InspectObjectInformation& cloak = *message.add_inspected_objects();
    cloak.mutable_outfit()->set_outfit_id(131);
    cloak.set_inventory_position(INVENTORY_POSITION_HEAD);
    InspectObjectInformation& nothing = *message.add_inspected_objects();
    nothing.mutable_object()->set_type_id(0);
    nothing.set_name("Leerer Rahmen");

    handler.handleInspectionListMessage(message);

    ASSERT_EQ(objectLists.size(), 1u);
    EXPECT_EQ(windows.front(), EInspectionListWindow::CyclopediaItemInfo);
    EXPECT_TRUE(playerLists.empty());
    const std::vector<TInspectObjectData>& list = objectLists.front();
    // Stops the test here if an entry was dropped, since the checks below index up to 3.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, "Marsh Florin");
    EXPECT_EQ(list[0].inventoryPosition, 13);
    EXPECT_EQ(list[0].imbuementIcons, (std::vector<uint32_t> { 14, 3 }));
    EXPECT_EQ(list[0].details,
        (std::vector<std::pair<QString, QString>> {
            { "Gewicht", "0,10 oz" }, { "Schmied", QString::fromUtf8("Ysolde \xc3\x96rn") } }));
    // The cast yields null both for a missing picture and for one of another class, so a single
    // assertion covers the two before the count is read.
    const auto* pileOfTwo = dynamic_cast<appearances::TCumulativeObjectAppearanceInstance*>(list[0].picture.get());
    ASSERT_TRUE(pileOfTwo);
    EXPECT_EQ(pileOfTwo->getCount(), 2);
    EXPECT_EQ(list[0].textOnPicture, "2");
    EXPECT_TRUE(list[1].picture);
    EXPECT_EQ(list[1].textOnPicture, "") << "a stack of one shows no number";
    EXPECT_EQ(list[1].inventoryPosition, 99) << "no inventory position";
    EXPECT_TRUE(dynamic_cast<appearances::TOutfitAppearanceInstance*>(list[2].picture.get()));
    EXPECT_EQ(list[2].inventoryPosition, 1);
    EXPECT_FALSE(list[3].picture) << "an object of type 0 is no picture";
    EXPECT_EQ(list[3].name, "Leerer Rahmen");
}

// Covers the cases where an inspection shows nothing, the default for a missing player id, and the
// failure on a position that cannot be shown.
TEST_F(GameProtocolInspection, PlayerListsEmptyListsAndBadPositions)
{
    GameserverMessageInspectionList empty;
    empty.set_inspect_type(INSPECT_OBJECT);
    // A list without entries raises no signal for either kind, so an empty window is never
    // requested here.
    handler.handleInspectionListMessage(empty);
    empty.set_inspect_type(INSPECT_PLAYER);
    handler.handleInspectionListMessage(empty);
    EXPECT_TRUE(objectLists.empty());
    EXPECT_TRUE(playerLists.empty());

    GameserverMessageInspectionList player;
    player.set_inspect_type(INSPECT_PLAYER);
    *player.add_inspected_objects() = stack(3031, 5);
    player.set_inspect_window(INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
    handler.handleInspectionListMessage(player);
    EXPECT_TRUE(playerLists.empty()) << "a player inspection for another window is not shown";

    player.set_inspect_window(INSPECT_WINDOW_INSPECT);
    // The same message is sent twice, first without an id and then with one. The unset id is
    // announced as 0xFFFFFFFF.
    handler.handleInspectionListMessage(player);
    player.set_player_id(0x10203040);
    handler.handleInspectionListMessage(player);
    EXPECT_EQ(playerIds, (std::vector<uint32_t> { 0xFFFFFFFFu, 0x10203040u }));
    ASSERT_EQ(playerLists.size(), 2u);
    EXPECT_EQ(playerLists.front().front().textOnPicture, "5");
    EXPECT_TRUE(objectLists.empty());

    GameserverMessageInspectionList anyPosition;
    anyPosition.set_inspect_type(INSPECT_OBJECT);
    // Setting position 0 explicitly is an error, whereas leaving the field unset gives 99, as the
    // second entry of the object list test shows.
    anyPosition.add_inspected_objects()->set_inventory_position(INVENTORY_POSITION_ANY);
    try {
        handler.handleInspectionListMessage(anyPosition);
        FAIL() << "inventory position 0 was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    // The entries are converted before the signal is raised, so a failing one leaves no partial
    // list behind.
    EXPECT_TRUE(objectLists.empty());
}

TEST_F(GameProtocolInspection, AKindOrWindowTheClientDoesNotKnowShowsNothing)
{
    // 2 is the unknown kind in the first pair and 5 the unknown window in the other two. Unlike a
    // bad inventory position these are ignored quietly: an exception would fail the test.
    for (const auto& [kind, window] : { std::pair { 2, 0 }, std::pair { 0, 5 }, std::pair { 1, 5 } }) {
        GameserverMessageInspectionList message;
        message.set_inspect_type(static_cast<EInspectType>(kind));
        message.set_inspect_window(static_cast<EInspectWindow>(window));
        *message.add_inspected_objects() = stack(3031, 2);
        handler.handleInspectionListMessage(message);
        EXPECT_TRUE(objectLists.empty()) << kind << " " << window;
        EXPECT_TRUE(playerLists.empty()) << kind << " " << window;
    }
}

// Owner lists must keep their order, repeated names and even an empty name. Lists that are not
// filled must arrive empty and not take over a neighbour's names.
TEST_F(GameProtocolMessageHandler, OutfitMemorialIsCopiedWholeInOrder)
{
    QSignalSpy memorials(&handler, &TGameProtocolMessageHandler::requestOpenOutfitMemorialDialog);
    GameserverMessageOutfitMemorial message;
    message.set_golden_outfit_base_cost(500000000);
    message.set_golden_outfit_one_addon_cost(750000000);
    message.set_golden_outfit_full_cost(1000000000);
    message.add_golden_outfit_base_owners("Brannoc Velt");
    message.add_golden_outfit_full_owners("\xc3\x89lis Maravonne");
    message.add_golden_outfit_full_owners("");
    // Six different numbers, so that two swapped fields cannot go unnoticed in the comparison
    // below.
    message.set_token_outfit_base_silver_tokens(7);
    message.set_token_outfit_base_gold_tokens(8);
    message.set_token_outfit_one_addon_silver_tokens(9);
    message.set_token_outfit_one_addon_gold_tokens(10);
    message.set_token_outfit_full_silver_tokens(11);
    message.set_token_outfit_full_gold_tokens(12);
    message.add_token_outfit_one_addon_owners("Quillan Dusk");
    message.add_token_outfit_one_addon_owners("Aldra Penhallow");
    message.add_token_outfit_one_addon_owners("Quillan Dusk");
    message.add_token_outfit_full_owners("Teodric Hale");

    handler.handleOutfitMemorialMessage(message);

    ASSERT_EQ(memorials.count(), 1);
    // value() returns a default-made object when the stored type does not match, which the cost
    // checks would reveal as wrong numbers.
    const auto data = memorials.front().at(0).value<TOutfitMemorialData>();
    EXPECT_EQ(data.baseGoldenOutfitCost, 500000000);
    EXPECT_EQ(data.oneAddonGoldenOutfitCost, 750000000);
    EXPECT_EQ(data.fullGoldenOutfitCost, 1000000000);
    EXPECT_EQ(data.baseGoldenOutfitOwners, QStringList({ "Brannoc Velt" }));
    EXPECT_TRUE(data.oneAddonGoldenOutfitOwners.isEmpty());
    EXPECT_EQ(data.fullGoldenOutfitOwners, QStringList({ QString::fromUtf8("\xc3\x89lis Maravonne"), "" }));
    EXPECT_EQ((std::vector<int32_t> { data.baseTokenOutfitSilverToken, data.baseTokenOutfitGoldToken,
                  data.oneAddonTokenOutfitSilverToken, data.oneAddonTokenOutfitGoldToken,
                  data.fullTokenOutfitSilverToken, data.fullTokenOutfitGoldToken }),
        (std::vector<int32_t> { 7, 8, 9, 10, 11, 12 }));
    EXPECT_TRUE(data.baseTokenOutfitOwners.isEmpty());
    EXPECT_EQ(data.oneAddonTokenOutfitOwners, QStringList({ "Quillan Dusk", "Aldra Penhallow", "Quillan Dusk" }));
    EXPECT_EQ(data.fullTokenOutfitOwners, QStringList({ "Teodric Hale" }));
}

// Checks that the handler collects the entries into a map by spell and then by modification type,
// and hands the map over in one call after the last entry has been read.
TEST_F(GameProtocolMessageHandler, SpellModificationsReplaceTheStorageOnlyWhenEveryEntryIsRead)
{
    QSignalSpy applied(&spells, &TSpellInfoStorage::spellModificationsApplied);
    GameserverMessageSpellDataModification message;
    // Appends to the one message above, so entries pile up: the second attempt still carries the
    // three good ones. The type is a plain number to allow an undeclared one.
    const auto add = [&message](uint32_t spell, int32_t type, int32_t value) {
        SpellDataModification* entry = message.add_modifications();
        entry->set_spell_id(spell);
        entry->set_modification(static_cast<ESpellModification>(type));
        entry->set_value(value);
    };
    add(23, SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 1500);
    add(11, SPELL_MODIFICATION_MANA, -5);
    add(23, SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, 900);
    handler.handleSpellDataModificationMessage(message);
    ASSERT_TRUE(spells.received);
    // Spell 23 appears twice in the message, with another spell between, and both its values end
    // up under one key: 1500 for type 1 and 900 for type 2. The negative mana value keeps its
    // sign.
    EXPECT_EQ(
        *spells.received, (TSpellDataModifications { { 23, { { 1, 1500 }, { 2, 900 } } }, { 11, { { 0, -5 } } } }));
    EXPECT_EQ(applied.count(), 1);

    // Forgets the first call, so that a value found later can only come from a new one.
    spells.received.reset();
    // The bad entry is last, after three that can be read. A handler that stored entries one by
    // one would already have changed something.
    add(11, 3, 1);
    try {
        handler.handleSpellDataModificationMessage(message);
        FAIL() << "modification type 3 was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_FALSE(spells.received) << "a bad entry changes nothing";

    handler.handleSpellDataModificationMessage(GameserverMessageSpellDataModification());
    ASSERT_TRUE(spells.received);
    EXPECT_TRUE(spells.received->empty()) << "a message without entries clears the modifications";
}

// A context for inventory slot 6 must become a request that names a position, holds the inventory
// variant and carries the left hand as its slot.
TEST_F(GameProtocolMessageHandler, ObjectInspectionNamesThePlaceOfTheContext)
{
    std::vector<GameclientMessageInspectObject> requests;
    QObject::connect(&handler, &TGameProtocolMessageHandler::sendInspectObject,
        [&requests](const GameclientMessageInspectObject& request) { requests.push_back(request); });
    handler.requestObjectInspection(std::make_shared<input::TLocationInventoryGameActionContext>(6));
    ASSERT_EQ(requests.size(), 1u);
    const GameclientMessageInspectObject& request = requests.front();
    EXPECT_EQ(request.location(), LOCATION_IDENTIFIER_POSITION);
    // Checked before the slot is read, because protobuf returns a default message for a variant
    // that is not set.
    ASSERT_EQ(request.position().position_case(), ObjectPosition::kInventory);
    EXPECT_EQ(request.position().inventory().slot(), INVENTORY_POSITION_LEFT_HAND);
}

} // namespace
} // namespace quarn::game
