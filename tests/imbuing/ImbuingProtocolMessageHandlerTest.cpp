/*
 * Feeds server messages to the imbuing handler and checks the two storages it fills and the
 * signals it raises for the dialog. A refresh goes into the station storage, while the durations
 * of worn items replace a separate list that announces its own changes. Result, close and death
 * messages store nothing that is checked here and are seen only as signals. The last test goes the
 * other way and catches the messages the handler sends when the player acts.
 */
#include "imbuing/TImbuingProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingStorage.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::imbuing {
namespace {

namespace pp = protobuf::protocol;

// Only the id and the success rate vary between callers; the rest is fixed so that tests can
// compare against known values. The rate is a whole percentage, and the count of 25 is the amount
// needed, not the amount owned.
void describeImbuement(pp::ImbuementData& record, uint32_t id, uint32_t successRate)
{
    record.set_imbuement_id(id);
    record.set_name("Mossgrip");
    record.set_category("Grip");
    record.set_icon_id(7);
    record.set_duration(72000);
    record.set_gold_cost(20000);
    record.set_success_rate(successRate);
    record.set_protection_gold_cost(30000);
    auto* source = record.add_astral_sources();
    source->set_name("Lichen Tuft");
    source->mutable_object()->set_type_id(4211);
    source->mutable_object()->set_count(25);
}

// The handler is declared last because its initializer uses both storages. Tests keep their own
// shared pointers to these and so see what the handler writes.
class ImbuingHandler : public ::testing::Test {
protected:
    std::shared_ptr<TImbuingStorage> storage = std::make_shared<TImbuingStorage>();
    std::shared_ptr<TImbuementDurationsStorage> durations = std::make_shared<TImbuementDurationsStorage>();
    // The cast makes the product 64-bit: 4,000,000,000 would overflow a 32-bit int.
    TImbuingProtocolMessageHandler handler { storage, durations,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        std::make_shared<testsupport::TFakeClockService>(int64_t(4000) * 1000000) };
};

TEST_F(ImbuingHandler, ARefreshFillsTheSlotsInOrderAndOpensTheDialog)
{
    pp::GameserverMessageImbuingDialogRefresh refresh;
    refresh.set_object_type_id(3301);
    refresh.set_object_tier(0);
    // A slot added without any fields counts as empty. With empty slots on both sides of the
    // filled one, a handler that skipped them would move the filled slot from index 1 to 0.
    refresh.add_imbuement_slots();
    auto* filled = refresh.add_imbuement_slots();
    filled->set_occupied(true);
    describeImbuement(*filled->mutable_imbuement(), 12, 100);
    filled->set_remaining_duration(3600);
    filled->set_clearing_gold_cost(15000);
    refresh.add_imbuement_slots();
    describeImbuement(*refresh.add_available_imbuements(), 13, 0);
    auto* owned = refresh.add_owned_astral_sources();
    // The same type id as the source in describeImbuement, which is how the owned 12000 are
    // matched with the needed 25.
    owned->set_type_id(4211);
    owned->set_count(12000);
    QSignalSpy opened(&handler, &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog);

    handler.handleImbuingDialogRefreshMessage(refresh);

    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(storage->getImbuedItemObjectId(), 3301);
    // A tier of 0 that is present is still a tier.
    EXPECT_TRUE(storage->hasImbuedItemUpgradeTier());
    const auto& stationSlots = storage->getImbuementSlots();
    ASSERT_EQ(stationSlots.size(), 3u);
    EXPECT_TRUE(stationSlots[0].isEmpty);
    EXPECT_EQ(stationSlots[0].imbuement.id, 0u);
    EXPECT_FALSE(stationSlots[1].isEmpty);
    EXPECT_EQ(stationSlots[1].imbuement.id, 12u);
    // The station storage keeps seconds as sent, unlike the durations list, which holds
    // milliseconds.
    EXPECT_EQ(stationSlots[1].remainingDuration, 3600u);
    EXPECT_EQ(stationSlots[1].clearingGoldCost, 15000u);
    // The percentage becomes a fraction: 100 is stored as 1.0, and the 0 of the offered imbuement
    // as 0.0.
    EXPECT_DOUBLE_EQ(stationSlots[1].imbuement.successRate, 1.0);
    EXPECT_TRUE(stationSlots[2].isEmpty);
    const auto& offered = storage->getAvailableImbuements();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_DOUBLE_EQ(offered[0].successRate, 0.0);
    EXPECT_EQ(offered[0].duration, 72000u);
    ASSERT_EQ(offered[0].astralSources.size(), 1u);
    EXPECT_EQ(offered[0].astralSources[0].name, QStringLiteral("Lichen Tuft"));
    EXPECT_EQ(offered[0].astralSources[0].count, 25u);
    // Starts as false, so a true afterwards can only come from the call, which reports through
    // this reference whether the owned sources suffice for imbuement 13.
    bool enough = false;
    ASSERT_EQ(storage->getAvailableAstralSources(13, enough).size(), 1u);
    EXPECT_TRUE(enough);
}

TEST_F(ImbuingHandler, OnlyImbuingAndClearingResultsReachTheDialog)
{
    QSignalSpy results(&handler, &TImbuingProtocolMessageHandler::requestShowResultDialog);
    // Seven types go in and six signals are expected; the prey message belongs to another dialog
    // and must be dropped without a signal.
    for (const pp::EMessageDialogType type : { pp::MESSAGE_IMBUMENT_SUCCESS, pp::MESSAGE_IMBUEMENT_ERROR,
             pp::MESSAGE_IMBUEMENT_CHANCE_FAILED, pp::MESSAGE_IMBUEMENT_STATION_GONE, pp::MESSAGE_CLEARING_SUCCESS,
             pp::MESSAGE_CLEARING_ERROR, pp::MESSAGE_PREY_MESSAGE }) {
        pp::GameserverMessageShowMessageDialog message;
        message.set_dialog_type(type);
        message.set_text("Brannoc's shrine hums");
        handler.handleShowMessageDialogMessage(message);
    }
    ASSERT_EQ(results.count(), 6);
    // Index 5 is the sixth and last signal, raised for the clearing error, and its first argument
    // is the text.
    EXPECT_EQ(results.at(5).at(0).toString(), QStringLiteral("Brannoc's shrine hums"));
}

TEST_F(ImbuingHandler, TheServersCloseAndDeathBothCloseTheDialog)
{
    QSignalSpy closed(&handler, &TImbuingProtocolMessageHandler::requestCloseImbuingDialog);
    handler.handleCloseImbuingDialogMessage({});
    handler.handleDeadMessage({});
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(ImbuingHandler, DurationsReplaceTheListInMilliseconds)
{
    pp::GameserverMessageImbuementDurations message;
    auto* item = message.add_items();
    item->set_inventory_position(pp::INVENTORY_POSITION_TORSO);
    item->mutable_object()->set_type_id(3302);
    auto* running = item->add_imbuements();
    running->set_occupied(true);
    running->set_name("Mossgrip");
    running->set_icon_id(7);
    running->set_remaining_duration(3600);
    running->set_flag(true);
    // A second slot with no fields must still be listed, as unused and without a name, so that
    // slot positions are kept.
    item->add_imbuements();
    QSignalSpy changed(durations.get(), &TImbuementDurationsStorage::imbuedObjectsChanged);

    handler.handleImbuementDurationsMessage(message);

    ASSERT_EQ(durations->imbuedObjects().size(), 1u);
    // Refers into the stored list, so it must not be read once a later message has replaced that
    // list.
    const TImbuedObjectInformation& worn = durations->imbuedObjects()[0];
    EXPECT_EQ(worn.inventoryPosition, 4);
    EXPECT_NE(worn.object, nullptr);
    ASSERT_EQ(worn.imbuementSlots.size(), 2u);
    EXPECT_TRUE(worn.imbuementSlots[0].used);
    // 3600 seconds times 1000.
    EXPECT_EQ(worn.imbuementSlots[0].remainingTimeMs, 3600000);
    EXPECT_TRUE(worn.imbuementSlots[0].lastFlag);
    EXPECT_FALSE(worn.imbuementSlots[1].used);
    EXPECT_TRUE(worn.imbuementSlots[1].name.isEmpty());

    // Position 14 lies beyond the worn slots: the message is refused and the list stays.
    pp::GameserverMessageImbuementDurations refused = message;
    // Everything else in the copy is still valid, so the position alone causes the refusal.
    refused.mutable_items(0)->set_inventory_position(static_cast<pp::EInventoryPosition>(14));
    EXPECT_THROW(handler.handleImbuementDurationsMessage(refused), std::runtime_error);
    EXPECT_EQ(durations->imbuedObjects().size(), 1u);

    // A message without items is a real update: it empties the list instead of being ignored.
    handler.handleImbuementDurationsMessage({});
    EXPECT_TRUE(durations->imbuedObjects().empty());
    // One change for the first message and one for the empty one; the refused message must not
    // announce anything.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ImbuingHandler, RequestsLeaveWithEveryField)
{
    std::vector<pp::GameclientMessageApplyImbuement> imbue;
    std::vector<pp::GameclientMessageApplyClearingCharm> clear;
    int closed = 0;
    std::vector<bool> tracked;
    // These lambdas hold references to locals of the test, while the handler lives on until the
    // fixture is destroyed, so nothing may be sent after the body ends.
    QObject::connect(&handler, &TImbuingProtocolMessageHandler::sendApplyImbuement,
        [&](const auto& message) { imbue.push_back(message); });
    QObject::connect(&handler, &TImbuingProtocolMessageHandler::sendApplyClearingCharm,
        [&](const auto& message) { clear.push_back(message); });
    QObject::connect(&handler, &TImbuingProtocolMessageHandler::sendCloseImbuingDialog, [&] { ++closed; });
    // Keeps just the flag of each message, in sending order, so switching on and then off must
    // give true, false.
    QObject::connect(&handler, &TImbuingProtocolMessageHandler::sendTrackImbuementsMessage,
        [&](const auto& message) { tracked.push_back(message.tracked()); });

    handler.applyImbuement(2, 13, true);
    handler.applyClearingCharm(1);
    handler.closeImbuingDialog();
    handler.trackImbuements(true);
    handler.trackImbuements(false);

    ASSERT_EQ(imbue.size(), 1u);
    EXPECT_EQ(imbue[0].slot(), 2u);
    EXPECT_EQ(imbue[0].imbuement_id(), 13u);
    EXPECT_TRUE(imbue[0].use_protection_charm());
    ASSERT_EQ(clear.size(), 1u);
    EXPECT_EQ(clear[0].slot(), 1u);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(tracked, (std::vector<bool> { true, false }));
}

} // namespace
} // namespace quarn::imbuing
