// The party hunt analyser on the session's party hunt storage: its member model and sorted proxy, the session
// length that runs only in a party, the menu for each situation of the player, the local reset and the copied text.
#include "gamewindow/analysers/TPartyHuntWidgetController.h"

#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "protobuf/client_cyclopedia.pb.h"
#include "support/TIdTranslator.h"

#include "AnalyserTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>

using namespace quarn;
using namespace quarn::gamewindow;
using analysertest::startMs;
using Role = TPartyHuntMembersListModel::ERole;

namespace partyhunttest {

// The clock counts in milliseconds, the storage's session start in seconds; the division drops any
// fraction.
constexpr uint32_t startSeconds = static_cast<uint32_t>(startMs / 1000);
// The player's own party flags: a leader sharing experience, a member, nobody's party.
constexpr uint8_t leaderFlag = 4;
constexpr uint8_t memberFlag = 3;
constexpr uint8_t noPartyFlag = 0;

// Derives damage and healing from the other two figures: a gain of 900 and a waste of 80 give 2700
// damage and 80 healing. Both inputs must not be negative, since the casts to unsigned would turn
// a negative into a huge number.
cyclopedia::TPartyMemberData member(uint32_t id, int64_t gain, int64_t waste)
{
    return { id, {}, true, gain, waste, 0, static_cast<uint64_t>(gain * 3), static_cast<uint64_t>(waste) };
}

// The widget is not bound here, as the loot tracker's fixture does it; each test calls
// setGameSession itself, because what happened before the binding can matter, as with the frozen
// session length.
class PartyHuntWidgetTest : public ::testing::Test, public analysertest::TAnalyserFixtureBase {
protected:
    // The copied text holds local start and end times, so the zone must be fixed before any of
    // them is formatted.
    PartyHuntWidgetTest()
    {
        m_zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        tzset();
    }
    ~PartyHuntWidgetTest() override
    {
        qputenv("TZ", m_zone);
        tzset();
    }

    // bob, Alice and carl in the storage's order, the player (bob) leading.
    void party(uint8_t playerFlag = leaderFlag)
    {
        // Only the flag depends on the argument. Bob is set as leader even with noPartyFlag, so a
        // test that wants another leader has to set it after this call; the local reset test
        // relies on bob keeping the role.
        session->player->setPartyFlag(playerFlag);
        // Bob comes first here but second in the sorted list, so a proxy that merely passed the
        // rows through would be noticed.
        session->partyHunt->setPartyMembers(
            { member(session->player->getId(), 1400, 120), member(21, 900, 80), member(22, 50, 400) },
            { { session->player->getId(), "bob" }, { 21, "Alice" }, { 22, "carl" } });
        session->partyHunt->setPartyLeaderID(session->player->getId());
        session->partyHunt->setSessionStart(static_cast<int>(startSeconds));
    }

    // Reads through the proxy and not the model beneath it, so the names come in the order the
    // user sees.
    QStringList proxyNames()
    {
        QStringList names;
        const QAbstractItemModel& proxy = widget.memberProxy();
        for (int row = 0; row < proxy.rowCount(); ++row)
            names << proxy.index(row, 0).data(Role::NameRole).toString();
        return names;
    }

    testsupport::TIdTranslator translator;
    TPartyHuntWidgetController widget { window.contentItem(), &engine };
    // The testers check the model's rules at every change signal and abort the run on a breach.
    // The proxy and its source each have one, so a fault is caught in the model that causes it.
    // They stand after the widget and so are destroyed before the models they watch.
    QAbstractItemModelTester proxyTester { &widget.memberProxy(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester modelTester { &widget.memberProxy().membersModel(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };

private:
    QByteArray m_zone;
};

TEST_F(PartyHuntWidgetTest, MembersAreListedByNameWhateverTheirCase)
{
    widget.setGameSession(session);
    party();
    EXPECT_EQ(proxyNames(), (QStringList { "Alice", "bob", "carl" }));
    // Row 0 of the proxy is Alice, although she is the second member in the storage.
    const QModelIndex alice = widget.memberProxy().index(0, 0);
    EXPECT_EQ(alice.data(Role::CharacterIdRole).toUInt(), 21u);
    EXPECT_EQ(alice.data(Role::GainRole).toULongLong(), 900u);
    EXPECT_EQ(alice.data(Role::WasteRole).toULongLong(), 80u);
    EXPECT_EQ(alice.data(Role::BalanceRole).toLongLong(), 820);
    EXPECT_EQ(alice.data(Role::DamageRole).toULongLong(), 2700u);
    EXPECT_EQ(alice.data(Role::HealingRole).toULongLong(), 80u);
    EXPECT_TRUE(alice.data(Role::IsInPartyRole).toBool());
    EXPECT_FALSE(alice.data(Role::IsLeaderRole).toBool());
    EXPECT_TRUE(widget.memberProxy().index(1, 0).data(Role::IsLeaderRole).toBool());
    // Only three rows exist, so row 5 gives an invalid index, whose data is an invalid QVariant.
    EXPECT_FALSE(widget.memberProxy().membersModel().index(5, 0).data(Role::NameRole).isValid());
    // The totals are sums over the members: 1400 + 900 + 50 = 2350 gained, 120 + 80 + 400 = 600
    // wasted, which leaves 1750.
    EXPECT_EQ(widget.totalGain(), 2350u);
    EXPECT_EQ(widget.totalWaste(), 600u);
    EXPECT_EQ(widget.totalBalance(), 1750);
    // The role numbers are written out, so that reordering the roles, which would shift the
    // numbers behind the names, fails here.
    const QHash<int, QByteArray> roles = widget.memberProxy().membersModel().roleNames();
    EXPECT_EQ(roles.value(257), "characterID");
    EXPECT_EQ(roles.value(265), "isLeader");
}

TEST_F(PartyHuntWidgetTest, AShrinkingListRemovesTheLastRowsAndALeaderChangeTouchesOnlyIsLeader)
{
    widget.setGameSession(session);
    TPartyHuntMembersListModel& model = widget.memberProxy().membersModel();
    std::vector<cyclopedia::TPartyMemberData> five;
    for (uint32_t id = 31; id <= 35; ++id)
        five.push_back(member(id, id, 1));
    // Goes straight to the model, past the storage, so that the row signals come from this one
    // call alone.
    model.setMembers(five);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Five members become three: rows 3 and 4 leave in one removal, and the three that stay are
    // announced as changed in one range, even though their data is the same as before.
    model.setMembers({ five.begin(), five.begin() + 3 });
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0].at(1).toInt(), 3);
    EXPECT_EQ(removed[0].at(2).toInt(), 4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0].at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed[0].at(1).toModelIndex().row(), 2);

    // Forgets the announcement from the shrinking, so the count below belongs to the leader change
    // alone.
    changed.clear();
    // Id 32 is in row 1. The second call repeats the same leader and must stay silent.
    model.setLeaderId(32);
    model.setLeaderId(32);
    ASSERT_EQ(changed.count(), 1) << "only a change is announced";
    EXPECT_EQ(changed[0].at(2).value<QVector<int>>(), QVector<int> { Role::IsLeaderRole });
    EXPECT_TRUE(model.index(1, 0).data(Role::IsLeaderRole).toBool());
}

TEST_F(PartyHuntWidgetTest, TheSessionLengthRunsOnlyInAParty)
{
    // The player is out of the party before the widget is bound, so the length is taken once at
    // the binding: 30 minutes after the start.
    session->player->setPartyFlag(noPartyFlag);
    session->partyHunt->setSessionStart(static_cast<int>(startSeconds));
    clock->advanceMilliseconds(30 * 60'000);
    widget.setGameSession(session);
    EXPECT_EQ(widget.sessionLengthString(), "00:30h") << "frozen when bound";
    EXPECT_FALSE(widget.isSessionLengthRunning());
    clock->advanceMilliseconds(10 * 60'000);
    EXPECT_EQ(widget.sessionLengthString(), "00:30h") << "out of a party it stands still";

    QSignalSpy length(&widget, &TPartyHuntWidgetController::sessionLengthChanged);
    // Joining drops the frozen value and measures from the stored start again, so the 10 minutes
    // spent outside count too: 30 + 10 = 40.
    session->player->setPartyFlag(memberFlag);
    EXPECT_TRUE(widget.isSessionLengthRunning());
    EXPECT_EQ(length.count(), 1);
    EXPECT_EQ(widget.sessionLengthString(), "00:40h") << "from the stored start";
    // 40 + 95 = 135 minutes, shown as 02:15. Leaving the party below freezes that value, and the
    // next hour adds nothing.
    clock->advanceMilliseconds(95 * 60'000);
    EXPECT_EQ(widget.sessionLengthString(), "02:15h");

    session->player->setPartyFlag(noPartyFlag);
    EXPECT_FALSE(widget.isSessionLengthRunning());
    clock->advanceMilliseconds(60 * 60'000);
    EXPECT_EQ(widget.sessionLengthString(), "02:15h");
}

TEST_F(PartyHuntWidgetTest, TheMenuFitsThePlayersSituation)
{
    using TMenu = QStringList;
    const QString copy = "huntinganalyser_copy_data %1 %2 %3";
    // The flag and the leadership are separate inputs, since the menu depends on both; premium
    // matters only to the leader's loot type entry.
    struct TCase {
        const char* situation;
        uint8_t flag;
        bool leading;
        bool premium;
        TMenu menu;
    };
    // "-" is a separator. Outside a party the local reset takes the place of the one for the
    // group, and a plain member can reset nothing, so the copy entry stands alone without a
    // separator.
    const TCase cases[] = {
        { "leader with premium", leaderFlag, true, true,
            { "partyhunt_rest_for_group %1 %2 %3", "partyhunt_set_loot_type_leader %1 %2 %3", "-", copy } },
        { "leader without premium", leaderFlag, true, false, { "partyhunt_rest_for_group %1 %2 %3", "-", copy } },
        { "member", memberFlag, false, true, { copy } },
        { "outside a party", noPartyFlag, false, true, { "partyhunt_rest_local %1 %2 %3", "-", copy } },
    };
    widget.setGameSession(session);
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.situation);
        party(test.flag);
        // Has to follow party(), which makes bob the leader every time; 21 is Alice.
        session->partyHunt->setPartyLeaderID(test.leading ? session->player->getId() : 21);
        widget.setPremiumTimeStorage(premium(test.premium));
        widget.requestConfigurationContextMenu();
        EXPECT_EQ(menuTexts(), test.menu);
    }
    // With no session the menu is that of a player outside a party, so the entries must not depend
    // on a player being there.
    widget.setGameSession(nullptr);
    widget.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), (TMenu { "partyhunt_rest_local %1 %2 %3", "-", copy })) << "without a session";
}

TEST_F(PartyHuntWidgetTest, TheLeadersEntriesAskTheServer)
{
    widget.setGameSession(session);
    widget.setPremiumTimeStorage(premium(true));
    party();
    // Listens to the handler's outgoing signal, so the requests can be read without a connection.
    QSignalSpy sent(
        session->cyclopediaHandler.get(), &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser);
    widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_set_loot_type_leader %1 %2 %3")->triggered();
    // The menu is requested anew for the second entry, so each click acts on a menu opened for it.
    widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_rest_for_group %1 %2 %3")->triggered();
    // At least two, as other requests may go out as well; the checks therefore take the first,
    // which sets the price mode, and the last, which resets.
    ASSERT_GE(sent.count(), 2);
    using Message = protobuf::protocol::GameclientMessagePartyHuntAnalyser;
    EXPECT_EQ(sent.first().at(0).value<Message>().action(), protobuf::protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    EXPECT_EQ(
        sent.first().at(0).value<Message>().price_mode(), protobuf::protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    EXPECT_EQ(sent.last().at(0).value<Message>().action(), protobuf::protocol::PARTY_HUNT_ACTION_RESET);
    EXPECT_EQ(widget.totalGain(), 2350u) << "the server's answer changes the figures, not the request";
}

TEST_F(PartyHuntWidgetTest, ALocalResetClearsTheFiguresAndTheLengthButNotTheLeader)
{
    widget.setGameSession(session);
    party(noPartyFlag);
    clock->advanceMilliseconds(20 * 60'000);
    // Steps into a party and out again. Leaving is what freezes the length, so the 20 minutes that
    // have passed become the fixed value the reset then has to clear.
    session->player->setPartyFlag(noPartyFlag + 1);
    session->player->setPartyFlag(noPartyFlag);
    ASSERT_EQ(widget.sessionLengthString(), "00:20h");
    widget.requestConfigurationContextMenu();
    emit menuEntry("partyhunt_rest_local %1 %2 %3")->triggered();
    EXPECT_EQ(widget.sessionLengthString(), "00:00h");
    EXPECT_EQ(widget.totalGain(), 0u);
    EXPECT_EQ(widget.totalBalance(), 0);
    EXPECT_EQ(proxyNames(), (QStringList { "Alice", "bob", "carl" })) << "the members stay listed";
    EXPECT_TRUE(widget.memberProxy().index(1, 0).data(Role::IsLeaderRole).toBool()) << "bob keeps his leader's mark";
    // The name check above proves that there are three rows, so this loop cannot pass by being
    // empty. Reading as signed lets one comparison serve the balance and the unsigned figures
    // alike.
    for (int row = 0; row < widget.memberProxy().rowCount(); ++row)
        for (const Role role :
            { Role::GainRole, Role::WasteRole, Role::BalanceRole, Role::DamageRole, Role::HealingRole })
            EXPECT_EQ(widget.memberProxy().index(row, 0).data(role).toLongLong(), 0) << row << " " << role;
    EXPECT_EQ(widget.lootTypeString(), "partyhunt_loot_type_market %1 %2 %3");

    // A start the server sends later than the frozen reference (0 after the reset) is no negative length.
    session->partyHunt->setSessionStart(static_cast<int>(startSeconds));
    EXPECT_EQ(widget.sessionLengthString(), "00:00h");
}

TEST_F(PartyHuntWidgetTest, TheCopiedTextListsTheTotalsAndEachMemberByName)
{
    widget.setGameSession(session);
    party();
    // 22:13:20 plus 1:35:05 is the end time 23:48:25 in the text, while the length leaves out the
    // seconds and reads 01:35h.
    clock->advanceMilliseconds(95 * 60'000 + 5000);
    QSignalSpy published(&widget, &TPartyHuntWidgetController::publishGameAction);
    widget.requestConfigurationContextMenu();
    emit menuEntry("huntinganalyser_copy_data %1 %2 %3")->triggered();
    ASSERT_EQ(published.count(), 1);
    // The cast gives null for any other kind of action, which the next check turns into a failure
    // instead of a crash.
    const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTrustedTextToClipboard>(
        published[0].at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(copy);
    // Builds one member's block: the name, then five figures indented by a tab in the fixed order
    // gain, waste, balance, damage, healing.
    const auto memberLines = [](const QString& name, const char* gain, const char* waste, const char* balance,
                                 const char* damage, const char* healing) {
        return QStringList { name, QString("\thuntinganalyser_gain %1 %2 %3: ") + gain,
            QString("\thuntinganalyser_waste %1 %2 %3: ") + waste,
            QString("\thuntinganalyser_gain_waste_sum %1 %2 %3: ") + balance, QString("\tdamage %1 %2 %3: ") + damage,
            QString("\thealing %1 %2 %3: ") + healing };
    };
    // The totals come first, then the members in sorted order. Thousands are grouped, the leader's
    // name carries a suffix, and a loss keeps its sign: carl's 50 - 400 gives -350. The first line
    // has only two values to fill in, so its %3 stays.
    const QStringList expected
        = QStringList { "huntinganalyser_session_time 2023-11-14, 22:13:20 2023-11-14, 23:48:25 %3",
              "huntinganalyser_sessionlength %1 %2 %3: 01:35h",
              "partyhunt_loot_type_label %1 %2 %3: partyhunt_loot_type_market %1 %2 %3",
              "huntinganalyser_gain %1 %2 %3: 2,350", "huntinganalyser_waste %1 %2 %3: 600",
              "huntinganalyser_gain_waste_sum %1 %2 %3: 1,750" }
        + memberLines("Alice", "900", "80", "820", "2,700", "80")
        + memberLines("bob (Leader)", "1,400", "120", "1,280", "4,200", "120")
        + memberLines("carl", "50", "400", "-350", "150", "400");
    // Joined by line breaks, so the text must end without one.
    EXPECT_EQ(copy->getText(), expected.join('\n'));

    // Unbinding empties the text and sets the length back to zero, although it was still running a
    // moment ago.
    widget.setGameSession(nullptr);
    EXPECT_TRUE(widget.partyHuntText().isEmpty());
    EXPECT_EQ(widget.sessionLengthString(), "00:00h");
}

} // namespace partyhunttest
