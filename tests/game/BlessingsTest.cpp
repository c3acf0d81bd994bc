#include "game/BlessingNames.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TQmlBlessingDialogData.h"
#include "game/TQmlBlessingHistoryEntry.h"
#include "game/TQmlBlessingWithCharges.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>

namespace quarn::game::tests {
namespace {

using namespace protobuf::protocol;

// Texts show their translation ids; local time is Berlin's whatever the machine says.
class BlessingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void TearDown() override
    {
        qputenv("TZ", m_oldZone);
        tzset();
    }

    static void addBlessing(GameserverMessageBlessingsDialog& message, int32_t blessing, uint32_t charges,
        uint32_t chargesFromStore = 0)
    {
        BlessingCount* count = message.add_blessings();
        count->set_blessing(static_cast<EBlessing>(blessing));
        count->set_charges(charges);
        count->set_charges_from_store(chargesFromStore);
    }

    static void addHistory(
        GameserverMessageBlessingsDialog& message, uint32_t timestamp, int32_t usage, const char* text)
    {
        BlessingHistoryEntry* entry = message.add_history();
        entry->set_timestamp(timestamp);
        entry->set_usage(static_cast<EBlessingUsage>(usage));
        entry->set_description(text);
    }

    testsupport::TIdTranslator translator;

private:
    QByteArray m_oldZone;
};

using BlessingsHandler = BlessingsFixture;

TEST_F(BlessingsHandler, BuildsTheRecordInMessageOrderWithTheLowEightBitsOfEachNumber)
{
    TBlessingsProtocolMessageHandler handler;
    std::vector<TBlessingDialogData> announced;
    QObject::connect(&handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog,
        [&](const TBlessingDialogData& data) { announced.push_back(data); });
    GameserverMessageBlessingsDialog message;
    addBlessing(message, 64, 2, 1);
    addBlessing(message, 1, 3);
    addBlessing(message, 256, 0x1ff, 0x102);
    addHistory(message, 1940000000, 5, "Gave way to the Ember Vigil");
    addHistory(message, 0, 6, "Rückgabe");
    message.set_is_promoted(true);
    message.set_promotion_loss_reduction_percent(30);
    message.set_pvp_death_min_percent(300);
    message.set_pvp_death_max_percent(255);
    message.set_pve_death_percent(256);
    message.set_pvp_backpack_loss_percent(7);
    message.set_pve_backpack_loss_percent(8);
    message.set_pvp_item_loss_percent(9);
    message.set_pve_item_loss_percent(10);
    message.set_has_skull(true);
    message.set_show_amulet_of_loss(false);

    handler.handleBlessingsDialogMessage(message);

    ASSERT_EQ(announced.size(), 1u);
    const TBlessingDialogData& data = announced[0];
    ASSERT_EQ(data.blessingsWithCharges.size(), 3u);
    EXPECT_EQ(data.blessingsWithCharges[0].blessingId, 64);
    EXPECT_EQ(data.blessingsWithCharges[0].chargesFromStore, 1);
    EXPECT_EQ(data.blessingsWithCharges[1].blessingId, 1);
    EXPECT_EQ(data.blessingsWithCharges[2].blessingId, 256);
    EXPECT_EQ(data.blessingsWithCharges[2].charges, 0xff);
    EXPECT_EQ(data.blessingsWithCharges[2].chargesFromStore, 2);
    ASSERT_EQ(data.history.size(), 2u);
    EXPECT_EQ(data.history[0].timestamp, 1940000000u);
    EXPECT_EQ(data.history[0].usage, 5);
    EXPECT_EQ(data.history[1].description, QString::fromUtf8("Rückgabe"));
    EXPECT_TRUE(data.isPromoted);
    EXPECT_EQ(data.promotionLossReduction, 30);
    EXPECT_EQ(data.pvpDeathPenaltyMinimum, 300 % 256);
    EXPECT_EQ(data.pvpDeathPenaltyMaximum, 255);
    EXPECT_EQ(data.pveDeathPenalty, 0);
    EXPECT_EQ(data.backpackLossPvp, 7);
    EXPECT_EQ(data.backpackLossPve, 8);
    EXPECT_EQ(data.itemLossPvp, 9);
    EXPECT_EQ(data.itemLossPve, 10);
    EXPECT_TRUE(data.hasSkull);
    EXPECT_FALSE(data.hasAmuletOfLoss);
}

TEST_F(BlessingsHandler, AnUnknownBlessingOrUsageThrowsAndAnnouncesNothing)
{
    struct TBadBlessingsCase {
        int32_t blessing;
        int32_t usage;
        const char* error;
    };
    for (const TBadBlessingsCase& bad : std::vector<TBadBlessingsCase> {
             { 3, 0, "Invalid enum value" }, { 0, 0, "Invalid enum value" }, { 2, 7, "invalid enum value" } }) {
        SCOPED_TRACE(testing::Message() << bad.blessing << " " << bad.usage);
        TBlessingsProtocolMessageHandler handler;
        QSignalSpy announced(&handler, &TBlessingsProtocolMessageHandler::requestBlessingsDialog);
        GameserverMessageBlessingsDialog message;
        addBlessing(message, 4, 1);
        addBlessing(message, bad.blessing, 1);
        addHistory(message, 10, 1, "");
        addHistory(message, 20, bad.usage, "");
        try {
            handler.handleBlessingsDialogMessage(message);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), bad.error);
        }
        EXPECT_EQ(announced.count(), 0);
    }
}

TEST_F(BlessingsHandler, AsksTheServerWithOneEmptyRequest)
{
    TBlessingsProtocolMessageHandler handler;
    std::vector<GameclientMessageBlessingsDialog> sent;
    QObject::connect(&handler, &TBlessingsProtocolMessageHandler::sendBlessingsDialog,
        [&](const GameclientMessageBlessingsDialog& request) { sent.push_back(request); });
    handler.requestBlessingsDialogFromServer();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ByteSizeLong(), 0u);
}

TEST_F(BlessingsHandler, NamesAndPicturesFollowTheTableAndUnknownValuesFallBack)
{
    struct TBlessingNameCase {
        int32_t blessing;
        const char* name;
        const char* image;
    };
    const std::vector<TBlessingNameCase> cases {
        { 1, "blessing_adventurers_blessing %1 %2 %3", "image://blessings-icons/0" },
        { 2, "blessing_twist_of_fate %1 %2 %3", "image://blessings-icons/8" },
        { 32, "blessing_spritual_shielding %1 %2 %3", "image://blessings-icons/4" },
        { 64, "blessing_embrace_of_quarn %1 %2 %3", "image://blessings-icons/1" },
        { 256, "blessing_blood_of_the_mountain %1 %2 %3", "image://blessings-icons/7" },
        { 0, "dummy_unknown %1 %2 %3", "image://blessings-icons/0" },
        { 3, "dummy_unknown %1 %2 %3", "image://blessings-icons/0" },
    };
    for (const TBlessingNameCase& blessing : cases) {
        SCOPED_TRACE(blessing.blessing);
        EXPECT_EQ(getBlessingName(blessing.blessing), blessing.name);
        const TQmlBlessingWithCharges entry(blessing.blessing, 1, 0);
        EXPECT_EQ(entry.getBlessingName(), blessing.name);
        EXPECT_EQ(entry.getBlessingImage(), blessing.image);
    }
}

// The dialog's penalty lines for one record; the record's numbers differ so each line shows its own.
struct TDeathPenaltyCase {
    const char* name;
    std::function<void(TBlessingDialogData&)> change;
    QStringList expected;
};

std::vector<TDeathPenaltyCase> deathPenaltyCases()
{
    const QString pvpSingle = "blessings_dialog_pvp_death_single_chance 30 %2 %3";
    const QString pve = "blessings_dialog_pve_death 12 %2 %3";
    const QString backpack = "blessings_dialog_backpack_loss 100 %2 %3";
    const QString items = "blessings_dialog_items_loss 10 %2 %3";
    return {
        { "equal values give the single texts", [](TBlessingDialogData&) {}, { pvpSingle, pve, backpack, items } },
        { "differing values give the pair texts",
            [](TBlessingDialogData& data) {
                data.pvpDeathPenaltyMaximum = 50;
                data.backpackLossPve = 0;
                data.itemLossPve = 4;
            },
            { "blessings_dialog_pvp_death_range_chance 30 50 %3", pve,
                "blessings_dialog_backpack_loss_pvp_pve 100 0 %3", "blessings_dialog_items_loss_pvp_pve 10 4 %3" } },
        { "a charged adventurer's blessing adds its line once",
            [](TBlessingDialogData& data) {
                data.blessingsWithCharges = { { 1, 3, 0 }, { 2, 0, 0 }, { 1, 1, 0 } };
            },
            { pvpSingle, pve, backpack, items, "blessings_dialog_adventurers_blessing %1 %2 %3" } },
        { "an adventurer's blessing without charges adds nothing",
            [](TBlessingDialogData& data) { data.blessingsWithCharges = { { 1, 0, 2 }, { 2, 1, 0 } }; },
            { pvpSingle, pve, backpack, items } },
        { "a skull alone",
            [](TBlessingDialogData& data) { data.hasSkull = true; },
            { pvpSingle, pve, backpack, items, "blessings_dialog_has_skull %1 %2 %3" } },
        { "an amulet of loss alone",
            [](TBlessingDialogData& data) { data.hasAmuletOfLoss = true; },
            { pvpSingle, pve, backpack, items, "blessings_dialog_amulet_of_loss %1 %2 %3" } },
        { "an amulet of loss with a skull",
            [](TBlessingDialogData& data) {
                data.hasAmuletOfLoss = true;
                data.hasSkull = true;
            },
            { pvpSingle, pve, backpack, items, "blessings_dialog_amulet_of_loss_disabled_by_skull %1 %2 %3",
                "blessings_dialog_has_skull %1 %2 %3" } },
    };
}

TBlessingDialogData blessingDialogRecord()
{
    TBlessingDialogData data;
    data.pvpDeathPenaltyMinimum = 30;
    data.pvpDeathPenaltyMaximum = 30;
    data.pveDeathPenalty = 12;
    data.backpackLossPvp = 100;
    data.backpackLossPve = 100;
    data.itemLossPvp = 10;
    data.itemLossPve = 10;
    data.promotionLossReduction = 30;
    return data;
}

TEST_F(BlessingsFixture, DeathPenaltyLinesFollowTheRecord)
{
    for (const TDeathPenaltyCase& penalty : deathPenaltyCases()) {
        SCOPED_TRACE(penalty.name);
        TBlessingDialogData data = blessingDialogRecord();
        penalty.change(data);
        const TQmlBlessingDialogData dialog(data, false);
        EXPECT_EQ(dialog.getDeathPenaltyText(), penalty.expected);
    }
}

TEST_F(BlessingsFixture, TheAdventurersBlessingIsNoRowAndHistoryEntriesShowLocalTimeAndWhetherGained)
{
    TBlessingDialogData data = blessingDialogRecord();
    data.blessingsWithCharges = { { 1, 3, 0 }, { 2, 0, 0 }, { 16, 2, 1 } };
    data.history = { { 0, 0, "Lost at the Greywater ford" }, { 1940000000, 5, "" }, { 1940000000, 6, "" },
        { 4294967295u, 3, "" } };
    const TQmlBlessingDialogData dialog(data, true);

    const QList<QObject*> rows = dialog.getBlessingsWithCharges();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->property("blessingId").toInt(), 2);
    EXPECT_EQ(rows[0]->property("blessingImage").toString(), "image://blessings-icons/8");
    EXPECT_EQ(rows[1]->property("blessingCharges").toInt(), 2);
    EXPECT_EQ(rows[1]->property("blessingChargesFromStore").toInt(), 1);

    struct THistoryLine {
        const char* timestamp;
        bool gained;
    };
    const std::vector<THistoryLine> expected { { "1970-01-01, 01:00:00", false }, { "2031-06-23, 18:53:20", false },
        { "2031-06-23, 18:53:20", true }, { "2106-02-07, 07:28:15", true } };
    const QList<QObject*> history = dialog.getBlessingHistory();
    ASSERT_EQ(history.size(), int(expected.size()));
    for (int index = 0; index < history.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(history[index]->property("timestamp").toString(), expected[size_t(index)].timestamp);
        EXPECT_EQ(history[index]->property("blessingWasGained").toBool(), expected[size_t(index)].gained);
    }
    EXPECT_EQ(history[0]->property("description").toString(), "Lost at the Greywater ford");
}

TEST_F(BlessingsFixture, QmlReadsTheDialogAndFollowsEachPremiumChangeOnce)
{
    TBlessingDialogData data = blessingDialogRecord();
    data.isPromoted = true;
    data.blessingsWithCharges = { { 1, 3, 0 }, { 8, 4, 0 } };
    data.history = { { 0, 1, "Granted by the Abbess of Tollmere" } };
    auto dialog = std::make_unique<TQmlBlessingDialogData>(data, false);
    QSignalSpy changed(dialog.get(), &TQmlBlessingDialogData::premiumStatusChanged);

    QQmlEngine engine;
    engine.rootContext()->setContextProperty("blessingDialog", dialog.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            property int rows: blessingDialog.blessingsWithCharges.length
            property string firstName: blessingDialog.blessingsWithCharges[0].blessingName
            property string firstImage: blessingDialog.blessingsWithCharges[0].blessingImage
            property string firstWhen: blessingDialog.blessingHistory[0].timestamp
            property bool firstGained: blessingDialog.blessingHistory[0].blessingWasGained
            property bool premium: blessingDialog.isPremium
            property string promotion: blessingDialog.promotionLossReductionText
            property int penaltyLines: blessingDialog.deathPenaltyText.length
        })",
        QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();

    EXPECT_EQ(view->property("rows").toInt(), 1);
    EXPECT_EQ(view->property("firstName").toString(), "blessing_spark_of_the_phoenix %1 %2 %3");
    EXPECT_EQ(view->property("firstImage").toString(), "image://blessings-icons/5");
    EXPECT_EQ(view->property("firstWhen").toString(), "1970-01-01, 01:00:00");
    EXPECT_TRUE(view->property("firstGained").toBool());
    EXPECT_FALSE(view->property("premium").toBool());
    EXPECT_EQ(view->property("promotion").toString(), "blessings_dialog_nopremium_promoted 30 %2 %3");
    EXPECT_EQ(view->property("penaltyLines").toInt(), 5);

    dialog->setPremium(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(view->property("premium").toBool());
    EXPECT_EQ(view->property("promotion").toString(), "blessings_dialog_premium_promoted 30 %2 %3");
    dialog->setPremium(true);
    EXPECT_EQ(changed.count(), 1) << "the same value again is no change";
    dialog->setPremium(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(view->property("promotion").toString(), "blessings_dialog_nopremium_promoted 30 %2 %3");

    // QML has seen the rows; a collection must leave them to their dialog, which takes them along.
    const QPointer<QObject> row = dialog->getBlessingsWithCharges().at(0);
    const QPointer<QObject> entry = dialog->getBlessingHistory().at(0);
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(row);
    ASSERT_TRUE(entry);
    EXPECT_EQ(row->parent(), dialog.get());
    view.reset();
    dialog.reset();
    EXPECT_FALSE(row);
    EXPECT_FALSE(entry);
}

TEST_F(BlessingsFixture, PromotionTextsFollowPremiumAndPromotion)
{
    struct TPromotionCase {
        bool premium;
        bool promoted;
        const char* text;
    };
    for (const TPromotionCase& promotion : std::vector<TPromotionCase> {
             { true, true, "blessings_dialog_premium_promoted 30 %2 %3" },
             { true, false, "blessings_dialog_premium_unpromoted 30 %2 %3" },
             { false, true, "blessings_dialog_nopremium_promoted 30 %2 %3" },
             { false, false, "blessings_dialog_nopremium_unpromoted 30 %2 %3" } }) {
        TBlessingDialogData data = blessingDialogRecord();
        data.isPromoted = promotion.promoted;
        EXPECT_EQ(TQmlBlessingDialogData(data, promotion.premium).getPromotionLossReductionText(), promotion.text);
    }
}

} // namespace
} // namespace quarn::game::tests
