// The tournament dialog's information tab in a real window with the cycle the server describes: the rules, scoring
// and reward tables are drawn whole inside the dialog, the cycle name shows the server's markup as characters, and
// the ticket row offers its button. The picture is kept as tournament-information.png in the test's build directory.
#include "gamewindow/tournament/TTournamentDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "support/TFakeClockService.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "TournamentWindowTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

namespace pp = protobuf::protocol;
using quarn::gamewindowuitest::pixelsNear;

// Both ends of the data path share one storage here: handler writes the server's description into
// information, and the dialog gets that same object from getTournamentInformationStorage. With a
// separate storage in the handler the message would not reach the tab.
class TTournamentInformationScreenshotSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    // Member initializers run in declaration order, so clock has to stand before information,
    // which takes it, and information before handler. Reordering them would read a pointer that is
    // not constructed yet.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(clock);
    // The two leaderboard storages just satisfy the constructor; the session keeps no pointer to
    // them, as this tab is filled from information alone.
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(information,
            std::make_shared<tournament::TTournamentLeaderboardStorage>(),
            std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
};

// The cycle as a tournament world's server describes it when the information tab asks for everything.
pp::GameserverMessageTournamentInformation tournamentInformationScreenshotMessage(const std::string& cycleName)
{
    pp::GameserverMessageTournamentInformation message;
    pp::TournamentInfoPurchaseData* purchase = message.mutable_purchase_data();
    // No ticket yet, combined with the action that allows buying, is the state in which the test
    // expects the regular buy button to be enabled.
    purchase->set_ticket_purchase_state(pp::TOURNAMENT_TICKET_PURCHASE_STATE_NO_TICKET);
    purchase->set_regular_ticket_gold_price(250000);
    purchase->set_possible_ticket_action(pp::TOURNAMENT_POSSIBLE_TICKET_ACTION_CAN_BUY_AND_CONFIGURE);
    purchase->mutable_registration_phase()->set_has_regular_tournament_character(true);
    // The test gives the player level 30, well above this minimum of 8, so the level does not
    // stand in the way of buying a ticket.
    purchase->mutable_registration_phase()->set_minimum_level_for_ticket(8);
    pp::TournamentInfoPhaseData* phase = message.mutable_phase_data();
    // The three dates lie 600,000 seconds apart, and the first gap is the registration phase, so
    // it has to agree with complete_phase_seconds below.
    phase->set_registration_begin_date(1'781'000'000);
    phase->set_cycle_begin_date(1'781'600'000);
    phase->set_cycle_end_date(1'782'200'000);
    phase->set_current_phase(pp::TOURNAMENT_PHASE_REGISTRATION);
    phase->set_complete_phase_seconds(600'000);
    phase->set_remaining_phase_seconds(7'384);
    pp::TournamentInfoServerConfigurationData* rules = message.mutable_server_configuration();
    rules->set_pvp_type(pp::OPTIONAL_PVP);
    rules->set_playtime_reduction_on_active_battlesign(true);
    rules->set_playtime_limit(pp::TOURNAMENT_PLAYTIME_DAILY_AND_ENTIRE);
    rules->set_daily_playtime_seconds(3 * 3600);
    rules->set_entire_playtime_seconds(40 * 3600);
    rules->set_death_penalty_modifier(50);
    rules->set_experience_multiplier(300);
    rules->set_skill_multiplier(200);
    rules->set_spawn_rate_multiplier(150);
    rules->set_loot_probability(125);
    rules->set_rent_percentage(10);
    rules->set_house_auction_durations(1);
    // The rows are counted from this JSON: the two outer entries, kills and quests, plus the two
    // in the list of quests make the four scoring rows the test expects. The line breaks fall
    // between JSON tokens, where white space has no meaning.
    rules->set_score_rules(R"({"kills": {"title": "Slain thornbacks", "score": 10},
        "quests": {"title": "Finished errands", "score": 150, "score_prefix": "up to",
         "list": [{"title": "Short errands", "score": 50}, {"title": "Long errands", "score": 150}]}})");
    // The tiers are given out of rank order on purpose of the check: 4 to 20 comes first here, yet
    // the test expects Rank 1, Ranks 2-3, Ranks 4-20. That last tier has zero coins of one kind
    // and zero vouchers, which covers the amounts that must be left out.
    rules->set_rewards(R"({"voucherwinprobability": 5, "reward_set": [
        {"level_range_start": 4, "level_range_end": 20, "quarn_coins": 0, "tournament_coins": 100, "voucher": 0},
        {"level_range_start": 1, "level_range_end": 1, "quarn_coins": 500, "tournament_coins": 2000, "voucher": 1},
        {"level_range_start": 2, "level_range_end": 3, "quarn_coins": 250, "tournament_coins": 1000, "voucher": 1}]})");
    rules->set_cycle_name(cycleName);
    return message;
}

class TournamentInformationWindow : public gamewindowuitest::TTournamentDialogWindowTest { };

TEST_F(TournamentInformationWindow, TheCycleRulesScoringAndRewardsAreDrawnWholeInsideTheDialog)
{
    // Declared before the dialog, so on leaving the test the dialog is destroyed first and its
    // session is still there.
    auto session = std::make_shared<TTournamentInformationScreenshotSession>();
    session->player->setLevel(30);
    gamewindow::TTournamentDialogController dialog(
        &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    dialog.setGameSession(session);
    // The argument picks the tab: 0 is the information tab, while the leaderboard tests pass 1.
    // The session is set before this, and the server's message follows once the dialog is open, so
    // the tab has to fill in while it is shown.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenTournamentDialog>(0));
    const QString cycleName = QStringLiteral("Ember <i>Frost</i>");
    session->handler->handleTournamentInformationMessage(tournamentInformationScreenshotMessage(cycleName.toStdString()));
    QTest::qWait(200);

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // Rows per table: twelve rules, two scoring actions with two subentries, three reward tiers.
    const std::pair<const char*, int> tables[]
        = { { "tournamentInformationRules", 12 }, { "tournamentInformationScores", 4 },
              { "tournamentInformationRewards", 3 } };
    for (const auto& [name, rows] : tables) {
        SCOPED_TRACE(name);
        QQuickItem* table = find(item, name);
        ASSERT_NE(table, nullptr);
        // Qt's item views gather model changes and lay them out with the next frame. Forcing the
        // layout brings count and contentHeight up to date before they are read; it is invoked by
        // name because the view's C++ class is not public.
        QMetaObject::invokeMethod(table, "forceLayout");
        EXPECT_EQ(table->property("count").toInt(), rows);
        // Every row fits: the table needs no scrolling.
        EXPECT_LE(table->property("contentHeight").toReal(), table->height());
    }
    QTest::qWait(100);

    // Each rank names its rewards in words, in the server's rank order, the amounts grouped; a reward of none is left
    // out.
    QStringList rewards;
    // Reads back what a player would see. Hidden children are skipped, and so are children without
    // a text property, whose QVariant is invalid. The lines of one tier are joined into one
    // string, so the comparison below covers the order of lines as well as the order of tiers.
    for (QQuickItem* reward : dialogtest::findItems(find(item, "tournamentInformationRewards"),
             QStringLiteral("tournamentInformationReward"))) {
        QStringList lines;
        for (QQuickItem* line : reward->childItems())
            if (line->isVisible() && line->property("text").isValid())
                lines << line->property("text").toString();
        rewards << lines.join(" | ");
    }
    EXPECT_EQ(rewards,
        (QStringList { "Rank 1 | Tournament Coins: 2,000 | Quarn Coins: 500 | Ticket Vouchers: 1",
            "Ranks 2-3 | Tournament Coins: 1,000 | Quarn Coins: 250 | Ticket Vouchers: 1",
            "Ranks 4-20 | Tournament Coins: 100" }));

    // Taken after the tables were laid out and given time to repaint; the pixel counts further
    // down read this one picture, so nothing may change the dialog in between.
    const QImage picture = grab("tournament-information.png");
    ASSERT_FALSE(picture.isNull());
    const QRect dialogRect = sceneRect(item);
    for (const char* name : { "tournamentInformationRules", "tournamentInformationScores",
             "tournamentInformationRewards", "tournamentInformationRegularBuyButton", "tournamentInformationCycleEnd",
             "tournamentInformationVoucherChance", "tournamentCloseButton" })
        EXPECT_TRUE(dialogRect.contains(sceneRect(find(item, name)))) << name;
    EXPECT_TRUE(find(item, "tournamentInformationRegularBuyButton")->isEnabled());
    EXPECT_FALSE(find(item, "tournamentInformationRestrictedTicket")->isVisible());
    // The message left 7,384 seconds: 2 hours are 7,200, 3 minutes are 180 and 4 seconds remain.
    // The storage runs on the fake clock, which this test does not move, so the waits above should
    // take nothing off.
    EXPECT_EQ(find(item, "tournamentInformationRemainingPhaseTime")->property("text").toString(),
        QString("Time left in this phase: 02:03:04"));

    // The name is laid out as the characters the server sent, tags included, in the page's bold.
    QQuickItem* name = find(item, "tournamentInformationCycleName");
    ASSERT_NE(name, nullptr);
    // The expected widths are measured with a bold copy of the item's font. A name laid out in the
    // regular weight would come out at another width.
    QFont bold = name->property("font").value<QFont>();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const qreal width = name->property("contentWidth").toReal();
    EXPECT_NEAR(width, metrics.horizontalAdvance(cycleName), 4.0);
    // The tags add seven characters. Had they been read as markup, the name would be about as wide
    // as "Ember Frost" and this difference would be close to zero.
    EXPECT_GT(width - metrics.horizontalAdvance(QStringLiteral("Ember Frost")), 20.0);
    const QRect nameRect = sceneRect(name);
    // Narrowed to the laid-out text, since the item itself may be wider. Rounding up keeps the
    // last, partly covered pixel column.
    const QRect drawnName(nameRect.left(), nameRect.top(), qCeil(width), nameRect.height());
    EXPECT_GT(pixelsNear(picture, drawnName, qRgb(0xff, 0xff, 0xff), 60), 40);

    // Each table draws the text of its rows.
    for (const auto& [tableName, rows] : tables) {
        SCOPED_TRACE(tableName);
        // The demand grows with the table: more than 240 bright pixels for the twelve rules, 80
        // for the four scoring rows and 60 for the three reward tiers.
        EXPECT_GT(pixelsNear(picture, sceneRect(find(item, tableName)), qRgb(0xff, 0xff, 0xff), 60), rows * 20);
    }
    EXPECT_TRUE(closeBy(item, QStringLiteral("tournamentCloseButton")));
}

} // namespace
