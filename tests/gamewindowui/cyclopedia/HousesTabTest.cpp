// The cyclopedia's houses tab over the synthetic houses: the burst of town changes that sends one request, hiding,
// the floors of a house, the questions before each house action with their amounts, dates and escaped names, what
// a yes sends, the result boxes, opening the tab at a house, and the house view with a broken house.
#include "gamewindow/cyclopedia/THousesInfoDialogController.h"

#include "HousesTabTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "gamesession/TGameWorldVolumeStorage.h"
#include "gamewindow/TDialogStackController.h"
#include "gamewindow/TMessageDialogController.h"
#include "gamewindow/cyclopedia/THousSortOption.h"
#include "gamewindow/cyclopedia/THousStateFilterOption.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"
#include "support/EventLoopWait.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

using housestabtest::THousesTestSession;
using pp_action = protobuf::protocol::EHouseAction;
namespace pp = protobuf::protocol;

constexpr uint32_t marketStreet = 10001;
constexpr uint32_t guildHall = 10002;
constexpr uint32_t lanternRow2 = 10003;
constexpr uint32_t lanternRow10 = 10004;
constexpr uint32_t reedwaterManor = 10005;
constexpr uint32_t quayLoft = 10008;

// Every id becomes "<id> %1 %2 %3 %4", so that a question shows which id it used with up to four arguments.
class THousesTabIdTranslator : public QTranslator {
public:
    THousesTabIdTranslator() { QCoreApplication::installTranslator(this); }
    ~THousesTabIdTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString id = QString::fromUtf8(sourceText);
        return id.contains(QLatin1Char('%')) ? QString() : id + QStringLiteral(" %1 %2 %3 %4");
    }
};

QString housesTabFilled(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral(" %\\d")));
}

class HousesTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(600, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        tab.setGameSession(session);
        QObject::connect(&tab, &THousesInfoDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
    }
    void TearDown() override
    {
        tab.setGameSession(nullptr);
        TDialogStackController::instance().reset();
    }

    QString shownQuestion() const
    {
        QQuickItem* item = tab.confirmMessageBox()->getQmlItem();
        return item ? housesTabFilled(item->property("message").toString()) : QString();
    }
    QString shownResult() const
    {
        QQuickItem* item = tab.resultMessageBox()->getQmlItem();
        return item ? housesTabFilled(item->property("message").toString()) : QString();
    }
    void answer(bool yes)
    {
        tab.confirmMessageBox()->onDialogButtonClicked(
            yes ? TMessageDialogButton::YES : TMessageDialogButton::NO, false);
    }
    // The houses as the server reported them: every house of the static data unoccupied, some rented.
    void reportHouses(const std::function<void(cyclopedia::THousesStorage&)>& change)
    {
        auto& houses = *session->houses;
        houses.beginHouseUpdate();
        for (const auto& house : houses.getHouses())
            houses.setHouseUnoccupied(house.staticData.houseId);
        change(houses);
        houses.endHouseUpdate();
    }
    std::vector<QString> listedStatus()
    {
        std::vector<QString> texts;
        for (int row = 0; row < tab.proxy().rowCount(); ++row)
            texts.push_back(tab.proxy().index(row, 0).data(THousesModel::ShortStatusStringRole).toString());
        return texts;
    }

    THousesTabIdTranslator translator;
    housestabtest::TSyntheticHouseTables tables;
    std::shared_ptr<THousesTestSession> session = std::make_shared<THousesTestSession>();
    QQmlEngine engine;
    QQuickWindow window;
    THousesInfoDialogController tab { &engine, window.contentItem() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(HousesTab, TownsAreSortedBehindTheOwnHousesAndTheOptionsCarryTheirValues)
{
    EXPECT_EQ(tab.townFilterModel(), (QStringList { qtTrId("houses_my_houses_town_name"), "Brinefold", "Harrowmere" }));
    std::vector<int> states;
    for (QObject* option : tab.statesFitlerModel())
        states.push_back(static_cast<int>(qobject_cast<THousStateFilterOption*>(option)->state()));
    EXPECT_EQ(states, (std::vector<int> { 5, 0, 2 }));
    std::vector<int> orders;
    for (QObject* option : tab.sortOrderModel())
        orders.push_back(static_cast<int>(qobject_cast<THousSortOption*>(option)->sortOrder()));
    EXPECT_EQ(orders, (std::vector<int> { 0, 1, 2, 3, 4 }));

    tab.setGameSession(nullptr);
    EXPECT_EQ(tab.townFilterModel(), QStringList { qtTrId("houses_my_houses_town_name") });
    EXPECT_EQ(tab.proxy().rowCount(), 0);
}

TEST_F(HousesTab, TownChangesWithinTheDelaySendOneRequestAndTheSameTownAgainStillSends)
{
    tab.setTownFilter("Harrowmere");
    tab.setTownFilter("Brinefold");
    tab.setTownFilter(qtTrId("houses_my_houses_town_name"));
    EXPECT_TRUE(session->sentHouseActions.empty()) << "nothing before the delay ends";
    EXPECT_TRUE(testsupport::waitUntil([&] { return !session->sentHouseActions.empty(); }));
    testsupport::settleTimers(20);
    ASSERT_EQ(session->sentHouseActions.size(), 1U);
    EXPECT_EQ(session->sentHouseActions[0].action(), protobuf::protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
    EXPECT_EQ(session->sentHouseActions[0].town_name(), "") << "the own houses are asked for with an empty town";

    tab.setTownFilter(qtTrId("houses_my_houses_town_name"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return session->sentHouseActions.size() == 2; }));
    tab.setTownFilter("Brinefold");
    EXPECT_TRUE(testsupport::waitUntil([&] { return session->sentHouseActions.size() == 3; }));
    EXPECT_EQ(session->sentHouseActions[2].town_name(), "Brinefold");
    EXPECT_EQ(tab.townFilterCurrentIndex(), 1);
}

TEST_F(HousesTab, HidingShowsEveryHouseUpdatingAndKeepsOnlyTheStateFilter)
{
    reportHouses([](cyclopedia::THousesStorage& houses) {
        houses.setHouseAuctioned(guildHall, "Orla Venn", false, 0, 0, 25000, 0);
    });
    tab.setTownFilter("Harrowmere");
    tab.setStateFilter(0);
    tab.setHouseTypeFilter(1);
    tab.setSortOrder(3);
    tab.selectHouse(guildHall);
    ASSERT_EQ(tab.currentHouseId(), guildHall);

    tab.hideDialogTab();

    EXPECT_EQ(tab.proxy().townFilter(), "");
    EXPECT_EQ(tab.proxy().houseTypeFilter(), 0);
    EXPECT_EQ(tab.proxy().sortOrder(), 0);
    EXPECT_EQ(tab.proxy().stateFilter(), 0) << "the state filter survives";
    EXPECT_EQ(tab.currentHouseId(), 0U);
    EXPECT_EQ(tab.proxy().rowCount(), 0) << "no house is known to be auctioned any more";
    tab.setStateFilter(5);
    const auto texts = listedStatus();
    ASSERT_EQ(texts.size(), 7U) << "every house but the guild hall";
    for (const QString& text : texts)
        EXPECT_EQ(text, qtTrId("updating"));
}

// The tab shown for the first time, or again after it was hidden, lists what its town box shows: the own houses.
TEST_F(HousesTab, ShownWithoutATownItListsTheOwnHousesItsTownBoxShows)
{
    for (int time = 0; time < 2; ++time) {
        tab.showDialogTab();
        // The world's answer: the own house rented, the others unoccupied.
        reportHouses(
            [](cyclopedia::THousesStorage& houses) { houses.setHouseRented(quayLoft, "Orla Venn", 0, true, 0, 0); });
        EXPECT_EQ(tab.townFilterModel().value(tab.townFilterCurrentIndex()), qtTrId("houses_my_houses_town_name"));
        ASSERT_EQ(tab.proxy().rowCount(), 1) << "show " << time;
        EXPECT_EQ(tab.proxy().index(0, 0).data(THousesModel::HouseIdRole).toUInt(), quayLoft);
        tab.hideDialogTab();
    }
}

TEST_F(HousesTab, ACurrentHouseIsNamedOnlyWhileTheListShowsRows)
{
    tab.selectHouse(marketStreet);
    EXPECT_EQ(tab.currentHouseId(), marketStreet);
    tab.setTownFilter("a town without houses");
    EXPECT_EQ(tab.proxy().rowCount(), 0);
    EXPECT_EQ(tab.currentHouseId(), 0U);
    tab.setTownFilter("");
    EXPECT_EQ(tab.currentHouseId(), marketStreet) << "the house stays picked";
}

TEST_F(HousesTab, AHousesFloorsLimitTheLayersAndAnAbsentAreaGivesNone)
{
    // The synthetic guild hall spans floors 6 to 8; a second area reaching only to corner floor 8 spans 6 and 7.
    cyclopedia::houseMapAreaTable().push_back(
        { 10009, worldmap::TWorldMapCuboid({ 32200, 31000, 6 }, { 2, 2, 2 }), QByteArray() });
    const struct {
        uint32_t houseId;
        int minimum;
        int maximum;
    } cases[] = { { guildHall, 6, 8 }, { 10009, 6, 7 }, { marketStreet, 7, 7 }, { quayLoft, 0, 0 } };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.houseId);
        tab.selectHouse(entry.houseId);
        EXPECT_EQ(tab.minimumHouseLayer(), entry.minimum);
        EXPECT_EQ(tab.maximumHouseLayer(), entry.maximum);
    }
}

TEST_F(HousesTab, TheHouseViewDrawsACoveringHouseAndAShortOneEmpty)
{
    const auto& view = tab.houseView();
    ASSERT_NE(view, nullptr);
    tab.selectHouse(marketStreet);
    const auto storage = view->getWorldMapStorage();
    EXPECT_NE(storage->getField({ 31998, 30998, 7 }), nullptr) << "the first field of each row holds grass";
    EXPECT_NE(storage->getField({ 32001, 30998, 7 }), nullptr);

    EXPECT_NO_THROW(tab.selectHouse(lanternRow2));
    EXPECT_EQ(tab.currentHouseId(), lanternRow2);
    EXPECT_EQ(storage->getField({ 32018, 31026, 7 }), nullptr) << "nothing of the broken listing is shown";
    EXPECT_EQ(storage->getField({ 31998, 30998, 7 }), nullptr) << "nor the house before";

    tab.selectHouse(lanternRow10);
    EXPECT_NE(storage->getField({ 32038, 31026, 7 }), nullptr) << "the next house draws again";
}

TEST_F(HousesTab, TheBidQuestionShowsTheLimitGroupedAndTheRentShortened)
{
    const struct {
        uint32_t houseId;
        double rentFactor;
        const char* rent;
    } cases[] = {
        { reedwaterManor, 1.0, "15 k" },
        { lanternRow10, 1.0, "9,999" },
        { 10007, 5000.0, "10 kk" },
        { lanternRow2, 1.5, "151" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.houseId);
        session->houses->setRentAdjustmentPercent(entry.rentFactor);
        tab.selectHouse(entry.houseId);
        tab.onActionBidClicked(1234567);
        const QString name = cyclopedia::getStaticHouseData(entry.houseId).name;
        EXPECT_EQ(shownQuestion(), QString("houses_action_confirm_bid_message %1 1,234,567 %2").arg(name, entry.rent));
        EXPECT_EQ(tab.pendingHouseAction().action, cyclopedia::EHouseAction::BID);
        EXPECT_EQ(tab.pendingHouseAction().houseId, entry.houseId);
        EXPECT_EQ(tab.pendingHouseAction().amount, 1234567U);
        answer(false);
    }
    EXPECT_TRUE(session->sentHouseActions.empty()) << "a no sends nothing";
    EXPECT_EQ(tab.pendingHouseAction().action, THousesInfoDialogController::noHouseAction);
}

TEST_F(HousesTab, TheListShowsTheRentOfATournamentWorldsLogin)
{
    ASSERT_EQ(cyclopedia::getStaticHouseData(lanternRow2).rent, 101);
    tab.selectHouse(lanternRow2);
    const auto listedRent = [this] {
        for (int row = 0; row < tab.proxy().rowCount(); ++row) {
            const QModelIndex index = tab.proxy().index(row, 0);
            if (index.data(THousesModel::HouseIdRole).toUInt() == lanternRow2)
                return index.data(THousesModel::RentRole).toUInt();
        }
        return 0U;
    };
    const auto login = [this](pp::EWorldTournamentType tournament, uint32_t rentPercent) {
        pp::GameserverMessageLoginSuccess message;
        message.set_tournament_world_type(tournament);
        message.set_player_factor_percent(0);
        // Only a tournament world's login carries the rent percentage.
        if (tournament != pp::NO_TOURNAMENT_WORLD)
            message.set_cyclopedia_factor_percent(rentPercent);
        session->handler->handleLoginSuccessMessage(message);
    };
    EXPECT_EQ(listedRent(), 101U);
    login(pp::TOURNAMENT_REGULAR, 150);
    EXPECT_EQ(listedRent(), 151U) << "101 at 150 %, truncated";
    login(pp::TOURNAMENT_RESTRICTED_STORE, 20);
    EXPECT_EQ(listedRent(), 20U);
    login(pp::NO_TOURNAMENT_WORLD, 0);
    EXPECT_EQ(listedRent(), 101U) << "another world's login brings the full rent back";
}

TEST_F(HousesTab, APickedDayIsSentAsTenOClockBerlinTimeInWinterAndSummer)
{
    const struct {
        QDate day;
        int utcHour;
        const char* zone;
    } cases[] = { { QDate(2027, 1, 15), 9, "CET" }, { QDate(2027, 7, 15), 8, "CEST" } };
    tab.selectHouse(marketStreet);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.zone);
        session->sentHouseActions.clear();
        tab.onActionMoveOutClicked(entry.day);
        const auto expected
            = static_cast<uint32_t>(QDateTime(entry.day, QTime(entry.utcHour, 0), Qt::UTC).toSecsSinceEpoch());
        EXPECT_EQ(tab.pendingHouseAction().date, expected);
        EXPECT_TRUE(shownQuestion().startsWith("houses_action_confirm_move_out_message Market Street 1 "));
        EXPECT_TRUE(shownQuestion().endsWith(QString(" %1").arg(entry.zone))) << shownQuestion().toStdString();
        answer(true);
        ASSERT_EQ(session->sentHouseActions.size(), 1U);
        EXPECT_EQ(session->sentHouseActions[0].action(), protobuf::protocol::HOUSE_ACTION_MOVEOUT);
        EXPECT_EQ(session->sentHouseActions[0].house_id(), marketStreet);
        EXPECT_EQ(session->sentHouseActions[0].date(), expected);
    }
    session->sentHouseActions.clear();
    tab.onActionMoveOutClicked(QDate());
    EXPECT_EQ(tab.pendingHouseAction().action, THousesInfoDialogController::noHouseAction) << "no day, no question";
}

TEST_F(HousesTab, EachActionIsSentOnceAfterYesWithItsValues)
{
    reportHouses([](cyclopedia::THousesStorage& houses) {
        houses.setHouseRented(marketStreet, "Orla Venn", 0, true, 0, 0);
        houses.setHouseTransferPending(marketStreet, 0, "Tamsin Oakhollow", false, 500, true, 0, 0, 0);
    });
    tab.selectHouse(marketStreet);
    const QDate day(2027, 3, 2);
    const struct {
        std::function<void()> click;
        pp_action action;
        uint64_t gold;
        std::string receiver;
    } cases[] = {
        { [&] { tab.onActionBidClicked(9000000000ULL); }, protobuf::protocol::HOUSE_ACTION_BID, 9000000000ULL, "" },
        { [&] { tab.onActionTransferClicked(day, "Tamsin Oakhollow", 750); }, protobuf::protocol::HOUSE_ACTION_TRANSFER,
            750, "Tamsin Oakhollow" },
        { [&] { tab.onActionCancelMoveOutClicked(); }, protobuf::protocol::HOUSE_ACTION_CANCELMOVEOUT, 0, "" },
        { [&] { tab.onActionCancelTransferClicked(); }, protobuf::protocol::HOUSE_ACTION_CANCELTRANSFER, 0, "" },
        { [&] { tab.onActionAcceptTransferClicked(); }, protobuf::protocol::HOUSE_ACTION_ACCEPTTRANSFER, 0, "" },
        { [&] { tab.onActionRejectTransferClicked(); }, protobuf::protocol::HOUSE_ACTION_REJECTTRANSFER, 0, "" },
    };
    int confirmations = 0;
    QObject::connect(&tab, &THousesInfoDialogController::houseActionConfirmed, [&] { ++confirmations; });
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.action));
        session->sentHouseActions.clear();
        entry.click();
        EXPECT_TRUE(session->sentHouseActions.empty()) << "nothing before the answer";
        answer(true);
        ASSERT_EQ(session->sentHouseActions.size(), 1U);
        const auto& sent = session->sentHouseActions[0];
        EXPECT_EQ(sent.action(), entry.action);
        EXPECT_EQ(sent.house_id(), marketStreet);
        EXPECT_EQ(sent.gold(), entry.gold);
        EXPECT_EQ(sent.receiver_name(), entry.receiver);
        EXPECT_EQ(tab.pendingHouseAction().action, THousesInfoDialogController::noHouseAction);
    }
    EXPECT_EQ(confirmations, 6);
}

TEST_F(HousesTab, NamesFromTheServerOrTypedEnterTheQuestionsAsText)
{
    reportHouses([](cyclopedia::THousesStorage& houses) {
        houses.setHouseRented(marketStreet, "<b>Sly</b> & Co", 0, false, 0, 0);
        houses.setHouseTransferPending(marketStreet, 0, "<i>Nib</i>", false, 2500, true, 0, 0, 0);
    });
    tab.selectHouse(marketStreet);
    const struct {
        std::function<void()> click;
        QString question;
    } cases[] = {
        { [&] { tab.onActionRejectTransferClicked(); },
            "houses_action_confirm_reject_transfer_message Market Street 1 &lt;b&gt;Sly&lt;/b&gt; &amp; Co" },
        { [&] { tab.onActionTransferClicked(QDate(2027, 1, 15), "<font color=red>Rue</font>", 10); },
            "houses_action_confirm_transfer_message Market Street 1 &lt;font color=red&gt;Rue&lt;/font&gt; "
            "2027-01-15, 10:00 CET 10" },
    };
    for (const auto& entry : cases) {
        entry.click();
        EXPECT_EQ(shownQuestion(), entry.question);
        answer(false);
    }
    tab.onActionAcceptTransferClicked();
    EXPECT_TRUE(shownQuestion().startsWith("houses_action_confirm_accept_transfer_message Market Street 1 "
                                           "&lt;b&gt;Sly&lt;/b&gt; &amp; Co "));
    EXPECT_TRUE(shownQuestion().endsWith(" 2,500")) << shownQuestion().toStdString();
    answer(false);
    tab.onActionCancelTransferClicked();
    EXPECT_TRUE(shownQuestion().endsWith(" &lt;i&gt;Nib&lt;/i&gt;")) << shownQuestion().toStdString();
    EXPECT_TRUE(tab.confirmMessageBox()->useStyledText);
}

TEST_F(HousesTab, TheResultBoxNamesTheOutcomeAndTheReason)
{
    session->houses->setCharacterHousesInfo(0, 1, 1, 0);
    session->houses->setHousesLimits(3, 2, 1);
    const struct {
        cyclopedia::EHouseAction action;
        uint8_t error;
        bool outbidden;
        QString message;
    } cases[] = {
        { cyclopedia::EHouseAction::BID, 0, true, "houses_actions_bid_success_outbidden" },
        { cyclopedia::EHouseAction::BID, 0, false, "houses_actions_bid_success" },
        { cyclopedia::EHouseAction::ACCEPT_TRANSFER, 3, false,
            "houses_actions_accept_transfer_failed<br>houses_error_message_incoming_transfer3" },
        { cyclopedia::EHouseAction::CANCEL_MOVE_OUT, 28, false,
            "houses_actions_cancel_move_out_failed<br>houses_error_message_own_house28" },
        { cyclopedia::EHouseAction::BID, 13, false,
            "houses_actions_bid_failed<br>houses_error_message_bid13 1 houses_amount_singular 3 houses_amount_plural" },
        { cyclopedia::EHouseAction::REQUEST_HOUSE_DATA, 1, false, "<br>error_code_internal" },
        { cyclopedia::EHouseAction::REQUEST_HOUSE_DATA, 0, false, "" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.message.toStdString());
        tab.onRequestHouseActionResultDialog(marketStreet, entry.action, entry.error, entry.outbidden);
        EXPECT_EQ(shownResult(), entry.message);
        tab.resultMessageBox()->close();
    }
    tab.setGameSession(nullptr);
    tab.onRequestHouseActionResultDialog(marketStreet, cyclopedia::EHouseAction::BID, 0, false);
    EXPECT_EQ(tab.resultMessageBox()->getQmlItem(), nullptr) << "without a storage nothing is shown";
}

TEST_F(HousesTab, MakeHouseVisibleOpensTheListAtAGuildHallCentredAtHalfScale)
{
    qmlcomponents::TWorldMapCameraViewportQmlType viewport;
    viewport.setSize(QSize(200, 200));
    tab.setHouseCameraViewport(&viewport);
    tab.setSortOrder(2);
    tab.setStateFilter(0);
    std::vector<bool> selectDisabled;
    QObject::connect(&tab, &THousesInfoDialogController::disableQmlSelectChanged,
        [&] { selectDisabled.push_back(tab.disableQmlSelect()); });

    tab.makeHouseVisible(guildHall);

    EXPECT_EQ(tab.proxy().townFilter(), "Harrowmere");
    EXPECT_EQ(tab.proxy().houseTypeFilter(), 1);
    EXPECT_EQ(tab.proxy().stateFilter(), 5);
    EXPECT_EQ(tab.proxy().sortOrder(), 0);
    EXPECT_EQ(tab.currentHouseId(), guildHall);
    EXPECT_EQ(selectDisabled, (std::vector<bool> { true, false }));
    EXPECT_FLOAT_EQ(viewport.getScaleFactor(), 0.5F);
    const auto context = boost::get<THousesInfoCyclopediaContext>(tab.currentContext());
    EXPECT_EQ(context.center.x, 32100 * 32);
    EXPECT_EQ(context.center.y, 30900 * 32);
    EXPECT_EQ(context.center.z, 6);
    EXPECT_EQ(context.houseId, guildHall);

    tab.makeHouseVisible(0);
    EXPECT_EQ(tab.currentHouseId(), guildHall) << "house 0 changes nothing";
    EXPECT_THROW(tab.restoreContext(TMapInfoCyclopediaContext {}), std::invalid_argument);

    tab.showOnCyclopediaMap();
    ASSERT_EQ(published.size(), 1U);
    const auto* open = dynamic_cast<const input::TGameActionOpenCyclopedia*>(published[0].get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getOpenKind(), 4);
    EXPECT_EQ(open->getCoordinate(), worldmap::TWorldMapCoordinate(32100, 30900, 6));
    EXPECT_FLOAT_EQ(open->getMapScaleFactor(), 0.5F);
}

} // namespace
} // namespace quarn::gamewindow
