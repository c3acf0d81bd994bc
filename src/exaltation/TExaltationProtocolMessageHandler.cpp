/*
 * Translates between the server's exaltation messages and the client's own records and game
 * actions. Requests are built as protobuf messages and leave through signals; nothing in the
 * storage changes when they are sent. Incoming messages either update the storage, which other
 * classes read, or are published as game actions that open, close or fill dialogs. On the way in,
 * protobuf integers are narrowed to the 8 and 16 bits that the records use.
 */
#include "exaltation/TExaltationProtocolMessageHandler.h"

#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionShowExaltationResultDialog.h"
#include "input/TGameActionShowMessageDialog.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::exaltation {

namespace pp = protobuf::protocol;

namespace {

// These numbers become the types of published actions. TExaltationGameActionHandler reacts to 292
// to 297, so none of them triggers a request there.
constexpr int32_t closeDialogActionType = 290;
constexpr int32_t openDialogForUseActionType = 291;
constexpr int32_t showMessageDialogActionType = 299;
// Sent with each history request. A page number points to the same stretch of history only while
// this size stays the same.
constexpr uint32_t historyPageSize = 9;

TUpgradeableObjectEntry entry(const pp::UpgradeableAppearanceTypeAndCount& object)
{
    // The values follow the member order of the record: type, tier, count. Brace initialisation
    // rejects implicit narrowing, so the casts are needed; they keep the low bits.
    return { static_cast<uint16_t>(object.appearance_type().type_id()),
        static_cast<uint8_t>(object.appearance_type().tier()), object.count() };
}

TExaltationResultInfo::EFusionBonusEffect fusionBonus(uint32_t bonus)
{
    using E = TExaltationResultInfo::EFusionBonusEffect;
    // Checked before the cast, so that no value outside the enumeration gets through. The end
    // marker itself is refused too, and a new effect has to be placed before it.
    if (bonus >= static_cast<uint32_t>(E::_FusionBonusEffect_AfterLast))
        throw std::runtime_error("unhandled enum value");
    return static_cast<E>(bonus);
}

} // namespace

TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
    // Done in the constructor so that it has run before this object can publish its first result.
    registerExaltationResultInfoMetaType();
}

void TExaltationProtocolMessageHandler::sendAction(pp::EExaltationAction action)
{
    // Serves the actions that need nothing but their kind. Fusion and transfer fill further fields
    // and build their messages themselves.
    pp::GameclientMessageExaltationAction message;
    message.set_action(action);
    emit sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::createSlivers()
{
    sendAction(pp::EXALTATION_ACTION_CREATE_SLIVERS);
}

void TExaltationProtocolMessageHandler::createCore()
{
    sendAction(pp::EXALTATION_ACTION_CREATE_CORE);
}

void TExaltationProtocolMessageHandler::raiseDustLimit()
{
    sendAction(pp::EXALTATION_ACTION_INCREASE_DUST_LIMIT);
}

void TExaltationProtocolMessageHandler::fuse(quint16 objectTypeId, quint8 upgradeTier, quint16 resourceTypeId,
    bool successChanceIncreased, bool tierLossImproved)
{
    pp::GameclientMessageExaltationAction message;
    message.set_action(pp::EXALTATION_ACTION_FUSE);
    message.set_object_type_id(objectTypeId);
    message.set_upgrade_tier(upgradeTier);
    // The message has one field for the second object: here it names the resource, in a transfer
    // the target. Its meaning therefore depends on the action set above.
    message.set_second_object_type_id(resourceTypeId);
    message.set_success_chance_increased(successChanceIncreased);
    message.set_tier_loss_improved(tierLossImproved);
    emit sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::transfer(quint16 sourceTypeId, quint8 sourceTier, quint16 targetTypeId)
{
    pp::GameclientMessageExaltationAction message;
    message.set_action(pp::EXALTATION_ACTION_TRANSFER);
    message.set_object_type_id(sourceTypeId);
    message.set_upgrade_tier(sourceTier);
    message.set_second_object_type_id(targetTypeId);
    emit sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::openHistoryPage(quint16 page)
{
    pp::GameclientMessageOpenExaltationHistory message;
    // Pages count from 0. The answer arrives later in handleExaltationHistoryMessage, which
    // records the page actually sent; the page asked for is not remembered here.
    message.set_page(page);
    message.set_entries_per_page(historyPageSize);
    emit sendOpenExaltationHistory(message);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& Message)
{
    // The dust balance is 8 bits wide like the dust limit.
    switch (Message.resource_type()) {
    case pp::RESOURCE_EXALTED_DUST:
        m_pStorage->setDustBalance(static_cast<uint8_t>(Message.amount()));
        break;
    case pp::RESOURCE_EXALTED_SLIVERS:
        // Slivers and cores are kept in 16 bits, unlike the dust.
        m_pStorage->setSliverBalance(static_cast<uint16_t>(Message.amount()));
        break;
    case pp::RESOURCE_EXALTED_CORES:
        m_pStorage->setCoreBalance(static_cast<uint16_t>(Message.amount()));
        break;
    // The balance message serves other resources as well, which do not concern the forge.
    default:
        break;
    }
}

void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const pp::GameserverMessageExaltationBaseData& Message)
{
    // Built from scratch for each message, so the gold costs replace the earlier ones and do not
    // pile up.
    TExaltationBaseData baseData;
    baseData.dustPerSliver = static_cast<uint8_t>(Message.dust_per_sliver());
    baseData.sliversPerConversion = static_cast<uint8_t>(Message.slivers_per_conversion());
    baseData.sliversPerCore = static_cast<uint8_t>(Message.slivers_per_core());
    baseData.dustLimitCostOffset = static_cast<uint8_t>(Message.dust_limit_cost_offset());
    baseData.maxDustLimit = static_cast<uint8_t>(Message.maximum_dust_limit());
    baseData.fusionDustCost = static_cast<uint8_t>(Message.fusion_dust_cost());
    baseData.transferDustCost = static_cast<uint8_t>(Message.transfer_dust_cost());
    baseData.fusionSuccessChance = static_cast<uint8_t>(Message.fusion_success_chance());
    baseData.fusionSuccessChanceBonus = static_cast<uint8_t>(Message.fusion_success_chance_bonus());
    baseData.improvedTierLoss = static_cast<uint8_t>(Message.improved_tier_loss_chance());
    // The order is price, tier, classification, as in the record. The last two have the same type,
    // so a swap would compile unnoticed.
    for (const pp::ExaltationActionGoldCost& cost : Message.gold_costs())
        baseData.goldCosts.push_back(
            { cost.gold_cost(), static_cast<uint8_t>(cost.tier()), static_cast<uint8_t>(cost.classification()) });
    m_pStorage->setBaseData(baseData);
    // Kept apart from the base data because it also arrives with each dialog refresh, without the
    // other numbers.
    m_pStorage->setCurrentDustLimit(static_cast<uint8_t>(Message.current_dust_limit()));
}

void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const pp::GameserverMessageCloseExaltationDialog&)
{
    // The storage is left alone here; it is reset when the action for the closed dialog reaches
    // TExaltationGameActionHandler.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(closeDialogActionType));
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const pp::GameserverMessageExaltationDialogRefresh& Message)
{
    std::vector<TExaltationFusionGroup> fusionGroups;
    for (const pp::ExaltationFusionGroup& group : Message.fusion_groups()) {
        // The reference holds only until the next emplace_back, which may move the groups in
        // memory, so each group is filled completely before the next is added.
        TExaltationFusionGroup& entries = fusionGroups.emplace_back();
        for (const pp::UpgradeableAppearanceTypeAndCount& object : group.objects())
            entries.push_back(entry(object));
    }
    std::vector<TExaltationTransferGroup> transferGroups;
    for (const pp::ExaltationTransferGroup& group : Message.transfer_groups()) {
        TExaltationTransferGroup& transferGroup = transferGroups.emplace_back();
        for (const pp::UpgradeableAppearanceTypeAndCount& source : group.sources())
            transferGroup.sources.push_back(entry(source));
        // Targets are sent without a tier, and the record needs one, hence the fixed 0.
        for (const pp::AppearanceTypeAndCount& target : group.targets())
            transferGroup.targets.push_back({ static_cast<uint16_t>(target.type_id()), 0, target.count() });
    }
    // The storage is filled before the action below is published, so a dialog that opens in
    // response finds the new groups and limit.
    m_pStorage->setFusionGroups(fusionGroups);
    m_pStorage->setTransferGroups(transferGroups);
    m_pStorage->setCurrentDustLimit(static_cast<uint8_t>(Message.current_dust_limit()));
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(openDialogForUseActionType));
}

void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const pp::GameserverMessageExaltationHistory& Message)
{
    std::vector<TExaltationStorage::THistoryEntry> entries;
    entries.reserve(static_cast<size_t>(Message.entries_size()));
    for (const pp::HistoryEntry& sent : Message.entries()) {
        // Inside this loop the name hides the helper function entry, which therefore cannot be
        // called here.
        TExaltationStorage::THistoryEntry& entry = entries.emplace_back();
        entry.timestamp = sent.timestamp();
        // The text is looked up when the message arrives and stored as a finished string, so
        // entries already stored keep their wording if the language changes later.
        switch (sent.action()) {
        case 0:
            entry.actionText = qtTrId("exaltation_forge_fusion_tab_caption");
            break;
        case 1:
            entry.actionText = qtTrId("exaltation_forge_transfer_tab_caption");
            break;
        case 2:
            entry.actionText = qtTrId("exaltation_forge_conversion_tab_caption");
            break;
        default:
            // An unknown action still gets its row, with its time and details, so the page keeps
            // as many entries as the server sent.
            entry.actionText = qtTrId("dummy_unknown");
            break;
        }
        entry.detailsText = QString::fromStdString(sent.details());
        entry.highlighted = sent.highlighted();
    }
    // The page and page count stored here are what the next and previous actions work from.
    m_pStorage->setHistory(
        static_cast<uint16_t>(Message.current_page()), static_cast<uint16_t>(Message.page_count()), entries);
}

void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const pp::GameserverMessageExaltationResult& Message)
{
    // The dialog tells a fusion's result from a transfer's: for any other action it would claim one the server did
    // not name.
    if (Message.action() != pp::EXALTATION_ACTION_FUSE && Message.action() != pp::EXALTATION_ACTION_TRANSFER) {
        qWarning().noquote() << "Exaltation result of action" << static_cast<int>(Message.action())
                             << "is neither a fusion nor a transfer: no result is shown";
        return;
    }
    TExaltationResultInfo info;
    // This conversion can throw. It runs before anything is published, so an unknown bonus shows
    // no dialog at all.
    info.fusionBonus = fusionBonus(static_cast<uint32_t>(Message.fusion_bonus()));
    // After the check above, false can only mean a transfer.
    info.isFusion = Message.action() == pp::EXALTATION_ACTION_FUSE;
    info.wasSuccessful = Message.success();
    info.inputObjectTypeId = static_cast<quint16>(Message.input_object().type_id());
    info.inputObjectUpgradeTier = static_cast<quint8>(Message.input_object().tier());
    info.resultObjectTypeId = static_cast<quint16>(Message.result_object().type_id());
    info.resultObjectUpgradeTier = static_cast<quint8>(Message.result_object().tier());
    info.coreCount = static_cast<uint8_t>(Message.core_count());
    // Reading a protobuf submessage that was not sent yields its default values, so a result
    // without a bonus object needs no separate branch.
    info.bonusObjectTypeId = static_cast<quint16>(Message.bonus_object().type_id());
    info.bonusObjectUpgradeTier = static_cast<quint8>(Message.bonus_object().tier());
    emit publishGameAction(std::make_shared<input::TGameActionShowExaltationResultDialog>(info));
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& Message)
{
    // The message carries dialogs of several kinds; those that are not forge errors are left to
    // others.
    if (Message.dialog_type() != pp::MESSAGE_EXALTATION_ERROR)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        showMessageDialogActionType, QString::fromStdString(Message.text())));
}

} // namespace quarn::exaltation
