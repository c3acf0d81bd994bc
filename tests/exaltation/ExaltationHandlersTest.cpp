/*
 * Checks both directions of the forge's traffic. Server messages go into the protocol handler,
 * which fills the storage and publishes game actions for the user interface. Game actions go into
 * the action handler, which shares the same storage and protocol handler, and come out as client
 * messages. The fixture records everything that is published or sent, so the tests compare those
 * records and the storage's content. The order of signals matters in several of them.
 */
#include "exaltation/TExaltationGameActionHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "exaltation/TGameActionExaltationForgeTransfer.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "input/TGameActionShowMessageDialog.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::exaltation {
namespace {

namespace pp = protobuf::protocol;

// A new fixture is built for each test, so the storage and the records start empty.
class ExaltationHandlers : public ::testing::Test {
protected:
    ExaltationHandlers()
    {
        // Connected without a context object, the lambdas run inside the emitting call. A test can
        // therefore read the records as soon as the handler returns.
        QObject::connect(handler.get(), &TExaltationProtocolMessageHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        QObject::connect(handler.get(), &TExaltationProtocolMessageHandler::sendExaltationAction,
            [this](const pp::GameclientMessageExaltationAction& message) { actions.push_back(message); });
        QObject::connect(handler.get(), &TExaltationProtocolMessageHandler::sendOpenExaltationHistory,
            [this](const pp::GameclientMessageOpenExaltationHistory& message) { historyRequests.push_back(message); });
    }

    // Reduces the published actions to their type numbers, so that order and count can be compared
    // in one step.
    std::vector<int32_t> publishedTypes() const
    {
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    // Members are initialised in the order of their declaration: the storage has to come before
    // the handler that takes it, and both before the action handler.
    std::shared_ptr<TExaltationStorage> storage = std::make_shared<TExaltationStorage>();
    std::shared_ptr<TExaltationProtocolMessageHandler> handler
        = std::make_shared<TExaltationProtocolMessageHandler>(storage);
    TExaltationGameActionHandler actionHandler { handler, storage };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<pp::GameclientMessageExaltationAction> actions;
    std::vector<pp::GameclientMessageOpenExaltationHistory> historyRequests;
};

pp::GameserverMessageResourceBalance balance(pp::EResource resource, uint64_t amount)
{
    pp::GameserverMessageResourceBalance message;
    message.set_resource_type(resource);
    message.set_amount(amount);
    return message;
}

TEST_F(ExaltationHandlers, BalancesOfTheForgeCurrenciesKeepTheirLowBits)
{
    handler->handleResourceBalanceMessage(balance(pp::RESOURCE_EXALTED_DUST, 300));
    handler->handleResourceBalanceMessage(balance(pp::RESOURCE_EXALTED_SLIVERS, 70000));
    handler->handleResourceBalanceMessage(balance(pp::RESOURCE_EXALTED_CORES, 12));
    // Attached only after the three forge balances, so the count concerns the gold message alone.
    QSignalSpy changed(storage.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged);
    handler->handleResourceBalanceMessage(balance(pp::RESOURCE_BANK_GOLD_BALANCE, 5));

    // Dust keeps 8 bits: 300 - 256 = 44.
    EXPECT_EQ(storage->dustBalance(), 44);
    // Slivers keep 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(storage->sliverBalance(), 70000 - 65536);
    EXPECT_EQ(storage->coreBalance(), 12);
    EXPECT_EQ(changed.count(), 0) << "other resources are left to other handlers";
}

TEST_F(ExaltationHandlers, BaseDataSetsTheTenValuesThePricesAndThenTheDustLimit)
{
    pp::GameserverMessageExaltationBaseData message;
    auto* cost = message.add_gold_costs();
    cost->set_classification(2);
    cost->set_tier(1);
    // Larger than a 32-bit value can hold, so a price narrowed on the way would be noticed.
    cost->set_gold_cost(5'000'000'000ULL);
    // The order of this list has to match the getters read into held below, as the values are
    // assigned by index.
    const std::vector<void (pp::GameserverMessageExaltationBaseData::*)(uint32_t)> setters {
        &pp::GameserverMessageExaltationBaseData::set_dust_per_sliver,
        &pp::GameserverMessageExaltationBaseData::set_slivers_per_conversion,
        &pp::GameserverMessageExaltationBaseData::set_slivers_per_core,
        &pp::GameserverMessageExaltationBaseData::set_dust_limit_cost_offset,
        &pp::GameserverMessageExaltationBaseData::set_current_dust_limit,
        &pp::GameserverMessageExaltationBaseData::set_maximum_dust_limit,
        &pp::GameserverMessageExaltationBaseData::set_fusion_dust_cost,
        &pp::GameserverMessageExaltationBaseData::set_transfer_dust_cost,
        &pp::GameserverMessageExaltationBaseData::set_fusion_success_chance,
        &pp::GameserverMessageExaltationBaseData::set_fusion_success_chance_bonus,
        &pp::GameserverMessageExaltationBaseData::set_improved_tier_loss_chance,
    };
    // Every field gets a different value, from 1 to 11, so two swapped fields cannot go unnoticed.
    for (size_t i = 0; i < setters.size(); ++i)
        (message.*setters[i])(static_cast<uint32_t>(i + 1));
    std::vector<std::string> order;
    QObject::connect(storage.get(), &TExaltationStorage::baseDataChanged, [&] { order.push_back("base"); });
    QObject::connect(storage.get(), &TExaltationStorage::currentDustLimitChanged, [&] { order.push_back("limit"); });

    handler->handleExaltationBaseDataMessage(message);

    const std::vector<uint8_t> held { storage->dustPerSliver(), storage->sliversPerConversion(),
        storage->sliversPerCore(), storage->dustLimitCostOffset(), storage->currentDustLimit(), storage->maxDustLimit(),
        storage->fusionDustCost(), storage->transferDustCost(), storage->fusionSuccessChance(),
        storage->fusionSuccessChanceBonus(), storage->improvedTierLoss() };
    EXPECT_EQ(held, (std::vector<uint8_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    EXPECT_EQ(storage->fusionGoldPrice(2, 1), 5'000'000'000ULL);
    // The limit is announced after the base data, so a listener to the limit finds the new prices
    // and costs already stored.
    EXPECT_EQ(order, (std::vector<std::string> { "base", "limit" }));
}

// Appends one object with its nested type record. The returned pointer belongs to the repeated
// field and must not be deleted.
pp::UpgradeableAppearanceTypeAndCount* addObject(
    google::protobuf::RepeatedPtrField<pp::UpgradeableAppearanceTypeAndCount>* objects, uint32_t type, uint32_t tier,
    uint32_t count)
{
    auto* object = objects->Add();
    object->mutable_appearance_type()->set_type_id(type);
    object->mutable_appearance_type()->set_tier(tier);
    object->set_count(count);
    return object;
}

TEST_F(ExaltationHandlers, ARefreshSetsGroupsAndLimitAndAlwaysEndsWithTheOpenAction)
{
    pp::GameserverMessageExaltationDialogRefresh message;
    auto* fusion = message.add_fusion_groups();
    addObject(fusion->mutable_objects(), 3100, 1, 2);
    fusion->add_objects()->set_count(4); // no type record: type 0, tier 0
    auto* transfer = message.add_transfer_groups();
    addObject(transfer->mutable_sources(), 3200, 3, 1);
    // A target carries its type id directly and is given no tier here, so it is stored with tier
    // 0.
    auto* target = transfer->add_targets();
    target->set_type_id(3201);
    target->set_count(6);
    message.set_current_dust_limit(120);
    std::vector<std::string> order;
    QObject::connect(storage.get(), &TExaltationStorage::currentDustLimitChanged, [&] { order.push_back("limit"); });
    // This connection is added to the one from the fixture, so each action is recorded in order
    // and in published.
    QObject::connect(handler.get(), &TExaltationProtocolMessageHandler::publishGameAction,
        [&](std::shared_ptr<input::IGameAction>) { order.push_back("action"); });

    handler->handleExaltationDialogRefreshMessage(message);
    // The same message again: the limit is unchanged and stays silent, but the action is published
    // a second time.
    handler->handleExaltationDialogRefreshMessage(message);

    // Still one group after two refreshes, so a refresh replaces the groups instead of appending
    // to them.
    ASSERT_EQ(storage->fusionGroups().size(), 1u);
    EXPECT_EQ(storage->fusionGroups()[0],
        (TExaltationFusionGroup { TUpgradeableObjectEntry { 3100, 1, 2 }, TUpgradeableObjectEntry { 0, 0, 4 } }));
    ASSERT_EQ(storage->transferGroups().size(), 1u);
    EXPECT_EQ(storage->transferGroups()[0].sources, (std::vector<TUpgradeableObjectEntry> { { 3200, 3, 1 } }));
    EXPECT_EQ(storage->transferGroups()[0].targets, (std::vector<TUpgradeableObjectEntry> { { 3201, 0, 6 } }));
    // The limit comes before the action, so whoever reacts to the action reads a storage that is
    // up to date.
    EXPECT_EQ(order, (std::vector<std::string> { "limit", "action", "action" }));
    EXPECT_EQ(publishedTypes(), (std::vector<int32_t> { 291, 291 }));
}

TEST_F(ExaltationHandlers, CloseMessagePublishesTheCloseAction)
{
    // The message has no content that matters here; its arrival alone triggers action 290.
    handler->handleCloseExaltationDialogMessage({});
    EXPECT_EQ(publishedTypes(), std::vector<int32_t> { 290 });
}

TEST_F(ExaltationHandlers, HistoryEntriesNameTheirActionAndKeepTheServersOrder)
{
    pp::GameserverMessageExaltationHistory message;
    message.set_current_page(2);
    message.set_page_count(7);
    // 0, 1 and 2 are fusion, transfer and conversion. 3 stands for any action without a name and
    // gets the fallback text.
    for (uint32_t action : { 0u, 1u, 2u, 3u }) {
        auto* entry = message.add_entries();
        entry->set_timestamp(1000 + action);
        entry->set_action(action);
        entry->set_details("<b>Emberhelm</b>");
        // Only the transfer entry is highlighted, which the comparison of entry 1 below relies on.
        entry->set_highlighted(action == 1);
    }

    handler->handleExaltationHistoryMessage(message);

    EXPECT_EQ(storage->historyPage(), 2);
    EXPECT_EQ(storage->historyPageCount(), 7);
    std::vector<QString> texts;
    for (const auto& entry : storage->historyEntries())
        texts.push_back(entry.actionText);
    EXPECT_EQ(texts,
        (std::vector<QString> { "exaltation_forge_fusion_tab_caption", "exaltation_forge_transfer_tab_caption",
            "exaltation_forge_conversion_tab_caption", "dummy_unknown" }));
    ASSERT_EQ(storage->historyEntries().size(), 4u);
    // The details arrive with their markup unchanged, and the time is 1000 + 1.
    EXPECT_EQ(storage->historyEntries()[1],
        (TExaltationStorage::THistoryEntry {
            1001, "exaltation_forge_transfer_tab_caption", "<b>Emberhelm</b>", true }));
}

// Builds a successful result in which the input, result and bonus objects have different ids and
// tiers, so a mix-up between them shows. The bonus is an int so that a test can pass a bare
// number.
pp::GameserverMessageExaltationResult result(pp::EExaltationAction action, int bonus)
{
    pp::GameserverMessageExaltationResult message;
    message.set_action(action);
    message.set_success(true);
    message.mutable_input_object()->set_type_id(3300);
    message.mutable_input_object()->set_tier(2);
    message.mutable_result_object()->set_type_id(3301);
    message.mutable_result_object()->set_tier(3);
    message.set_fusion_bonus(static_cast<pp::EExaltationFusionBonus>(bonus));
    message.set_core_count(2);
    message.mutable_bonus_object()->set_type_id(3302);
    message.mutable_bonus_object()->set_tier(1);
    return message;
}

TEST_F(ExaltationHandlers, AResultBecomesTheResultDialogAction)
{
    handler->handleExaltationResultMessage(result(pp::EXALTATION_ACTION_FUSE, 7));
    handler->handleExaltationResultMessage(result(pp::EXALTATION_ACTION_TRANSFER, 0));

    // Has to be fatal on failure, since published is indexed below.
    ASSERT_EQ(publishedTypes(), (std::vector<int32_t> { 298, 298 }));
    const auto fusion = std::dynamic_pointer_cast<input::TGameActionShowExaltationResultDialog>(published[0]);
    ASSERT_TRUE(fusion);
    const TExaltationResultInfo& info = fusion->getResultInfo();
    EXPECT_TRUE(info.isFusion);
    EXPECT_TRUE(info.wasSuccessful);
    EXPECT_EQ(info.inputObjectTypeId, 3300);
    EXPECT_EQ(info.inputObjectUpgradeTier, 2);
    EXPECT_EQ(info.resultObjectTypeId, 3301);
    EXPECT_EQ(info.resultObjectUpgradeTier, 3);
    // The bonus number 7 from the message is translated to the dialog's own enumeration.
    EXPECT_EQ(info.fusionBonus, TExaltationResultInfo::EFusionBonusEffect::FusionBonusEffectDoubleUpgrade);
    EXPECT_EQ(info.coreCount, 2);
    EXPECT_EQ(info.bonusObjectTypeId, 3302);
    EXPECT_EQ(info.bonusObjectUpgradeTier, 1);
    const auto transfer = std::dynamic_pointer_cast<input::TGameActionShowExaltationResultDialog>(published[1]);
    ASSERT_TRUE(transfer);
    EXPECT_FALSE(transfer->getResultInfo().isFusion);
}

// Only a fusion and a transfer have a result dialog: the result of an action the protocol does not declare, or of a
// conversion, would show as a transfer's.
TEST_F(ExaltationHandlers, AResultOfNeitherAFusionNorATransferShowsNoDialog)
{
    // 9 and -1 are undeclared, while creating slivers is a declared action without a result
    // dialog. All three are ignored without an exception.
    for (const int action : { 9, int { pp::EXALTATION_ACTION_CREATE_SLIVERS }, -1 })
        EXPECT_NO_THROW(handler->handleExaltationResultMessage(
            result(static_cast<pp::EExaltationAction>(action), 0)))
            << action;
    EXPECT_TRUE(published.empty());
    // A transfer afterwards still gets its dialog, so the silence above came from the action and
    // not from the rest of the message.
    handler->handleExaltationResultMessage(result(pp::EXALTATION_ACTION_TRANSFER, 0));
    EXPECT_EQ(publishedTypes(), (std::vector<int32_t> { 298 }));
}

TEST_F(ExaltationHandlers, AnUnknownBonusThrowsAndPublishesNothing)
{
    pp::GameserverMessageExaltationResult message = result(pp::EXALTATION_ACTION_FUSE, 0);
    // The action is a valid fusion and only the bonus is unknown. Unlike an unknown action, this
    // is an error and not ignored.
    message.set_fusion_bonus(static_cast<pp::EExaltationFusionBonus>(9));

    EXPECT_THROW(handler->handleExaltationResultMessage(message), std::runtime_error);
    // The exception comes before anything is published, so no dialog appears with a partly
    // translated result.
    EXPECT_TRUE(published.empty());
}

TEST_F(ExaltationHandlers, OnlyTheForgesErrorBecomesAMessageDialog)
{
    pp::GameserverMessageShowMessageDialog message;
    // An error of another system, sent through the same message type, has to pass without a
    // dialog.
    message.set_dialog_type(pp::MESSAGE_IMBUEMENT_ERROR);
    message.set_text("not the forge");
    handler->handleShowMessageDialogMessage(message);
    message.set_dialog_type(pp::MESSAGE_EXALTATION_ERROR);
    message.set_text("The anvil is cold.");
    handler->handleShowMessageDialogMessage(message);

    // Two messages went in and one action came out; the text below shows that it belongs to the
    // second.
    ASSERT_EQ(publishedTypes(), std::vector<int32_t> { 299 });
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(published[0])->getMessage(),
        QStringLiteral("The anvil is cold."));
}

TEST_F(ExaltationHandlers, FusionWritesBothFlagsAndAConversionOnlyTheAction)
{
    // Both flags are false on purpose: the checks below ask whether they were written at all, not
    // only what they hold.
    actionHandler.handleGameAction(
        std::make_shared<input::TGameActionExaltationForgeFusion>(3400, 2, 3401, false, false));
    // The three conversions are called on the protocol handler directly, while fusion and transfer
    // go through the action handler.
    handler->createSlivers();
    handler->createCore();
    handler->raiseDustLimit();
    actionHandler.handleGameAction(std::make_shared<input::TGameActionExaltationForgeTransfer>(3500, 4, 3501));

    // One message per call, in call order: the fusion at 0, the conversions at 1 to 3 and the
    // transfer at 4.
    ASSERT_EQ(actions.size(), 5u);
    const pp::GameclientMessageExaltationAction& fusion = actions[0];
    EXPECT_EQ(fusion.action(), pp::EXALTATION_ACTION_FUSE);
    EXPECT_EQ(fusion.object_type_id(), 3400u);
    EXPECT_EQ(fusion.upgrade_tier(), 2u);
    EXPECT_EQ(fusion.second_object_type_id(), 3401u);
    // The presence of a field is separate from its value, so a flag that is false still has to be
    // set explicitly.
    EXPECT_TRUE(fusion.has_success_chance_increased());
    EXPECT_TRUE(fusion.has_tier_loss_improved());
    EXPECT_FALSE(fusion.success_chance_increased());
    const std::vector<pp::EExaltationAction> conversions { pp::EXALTATION_ACTION_CREATE_SLIVERS,
        pp::EXALTATION_ACTION_CREATE_CORE, pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT };
    for (size_t i = 0; i < conversions.size(); ++i) {
        EXPECT_EQ(actions[1 + i].action(), conversions[i]);
        // Any field set here would mean that a conversion sends data which belongs to a fusion or
        // transfer.
        EXPECT_FALSE(actions[1 + i].has_object_type_id() || actions[1 + i].has_upgrade_tier()
            || actions[1 + i].has_second_object_type_id() || actions[1 + i].has_success_chance_increased()
            || actions[1 + i].has_tier_loss_improved());
    }
    const pp::GameclientMessageExaltationAction& transfer = actions[4];
    EXPECT_EQ(transfer.action(), pp::EXALTATION_ACTION_TRANSFER);
    EXPECT_EQ(transfer.object_type_id(), 3500u);
    EXPECT_EQ(transfer.upgrade_tier(), 4u);
    EXPECT_EQ(transfer.second_object_type_id(), 3501u);
    // A transfer names its two objects and the tier but leaves out the success chance flag that a
    // fusion writes.
    EXPECT_FALSE(transfer.has_success_chance_increased());
}

// The stored page and page count, the action sent, and the pages that should then be requested. An
// empty list means that no request may go out.
struct THistoryPagingCase {
    uint16_t page;
    uint16_t pageCount;
    int32_t action;
    std::vector<uint32_t> requestedPages;
};

TEST_F(ExaltationHandlers, HistoryPagingAsksForPagesThatExistWithPageSizeNine)
{
    // Pages count from 0, so 4 is the last of 5. Action 295 asks for page 0, 296 for the next page
    // and 297 for the previous one. From page 3 that gives 0, 4 and 2; at either end the step that
    // would leave the range sends nothing.
    const std::vector<THistoryPagingCase> cases {
        { 3, 5, 295, { 0 } },
        { 3, 5, 296, { 4 } },
        { 4, 5, 296, {} },
        { 3, 5, 297, { 2 } },
        { 0, 5, 297, {} },
    };
    for (const THistoryPagingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " of " << c.pageCount << ", action " << c.action);
        // The action handler takes the current page from the storage, so each case sets it before
        // sending its action.
        storage->setHistory(c.page, c.pageCount, {});
        // All cases share one fixture; without this, requests from earlier cases would be counted
        // again.
        historyRequests.clear();
        actionHandler.handleGameAction(std::make_shared<input::TGameActionSimple>(c.action));
        std::vector<uint32_t> pages;
        for (const auto& request : historyRequests) {
            pages.push_back(request.page());
            EXPECT_EQ(request.entries_per_page(), 9u);
        }
        EXPECT_EQ(pages, c.requestedPages);
    }
}

TEST_F(ExaltationHandlers, ClosingTheDialogResetsTheStorage)
{
    // Gives the storage something to lose, as an empty one would pass the check below without any
    // reset.
    storage->setFusionGroups({ { { 3600, 1, 1 } } });
    actionHandler.handleGameAction(std::make_shared<input::TGameActionSimple>(292));
    actionHandler.handleGameAction(std::make_shared<input::TGameActionSimple>(291));

    EXPECT_TRUE(storage->fusionGroups().empty());
    // Neither action sends anything to the server; the reset is purely local.
    EXPECT_TRUE(actions.empty() && historyRequests.empty());
}

} // namespace
} // namespace quarn::exaltation
