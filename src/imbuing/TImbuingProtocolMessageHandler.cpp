/*
 * Carries imbuing traffic in both directions. The request methods each wrap their arguments in one
 * protocol message and emit it, without changing local state. Incoming dialog data and durations
 * are converted into local lists first and handed to their storage in one call, so a storage never
 * holds half a message. Signals then tell the dialog to show, refresh or close, or to present a
 * result text.
 */
#include "imbuing/TImbuingProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"

namespace quarn::imbuing {

namespace pp = protobuf::protocol;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Shared by the occupied slots and the offered imbuements, so both carry the same details.
TImbuementData imbuementFromProtocol(const pp::ImbuementData& record)
{
    TImbuementData imbuement(record.imbuement_id());
    imbuement.name = text(record.name());
    imbuement.description = text(record.description());
    imbuement.category = text(record.category());
    // Keeps the low 16 bits, so the wider field holds 0 to 65535 and never a negative index.
    imbuement.iconId = static_cast<uint16_t>(record.icon_id());
    imbuement.duration = record.duration();
    imbuement.premiumOnly = record.premium_only();
    // The braces fill TAstralSource by position: type id, count, name. Reordering its fields would
    // change what is stored here.
    for (const pp::ImbuementAstralSource& source : record.astral_sources())
        imbuement.astralSources.push_back(
            { static_cast<uint16_t>(source.object().type_id()), source.object().count(), text(source.name()) });
    imbuement.goldCost = record.gold_cost();
    // The protocol counts in percent, so 90 becomes 0.9. The divisor is a floating-point number to
    // keep the fraction, which an integer division would cut off.
    imbuement.successRate = record.success_rate() / 100.0;
    imbuement.protectionGoldCost = record.protection_gold_cost();
    return imbuement;
}

// Converts one slot of a worn object; an unoccupied one yields the defaults, with no name and no
// time, whatever else the record contains.
TImbuementSlotInformation slotInformationFromProtocol(const pp::ImbuementInfo& record)
{
    if (!record.occupied())
        return {};
    // Seconds become milliseconds. The widening to 64 bits comes before the multiplication:
    // 5,000,000 seconds give 5,000,000,000, more than 32 bits hold. The values must follow the
    // field order of TImbuementSlotInformation.
    return { true, text(record.name()), static_cast<uint16_t>(record.icon_id()),
        static_cast<int64_t>(record.remaining_duration()) * 1000, record.flag() };
}

} // namespace

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage,
    std::shared_ptr<TImbuementDurationsStorage> pDurationsStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pDurationsStorage(std::move(pDurationsStorage))
    , m_pInstanceFactory(std::move(pInstanceFactory))
    , m_pClock(std::move(pClock))
{
}

void TImbuingProtocolMessageHandler::applyImbuement(uint8_t slot, uint32_t imbuementId, bool useProtectionCharm)
{
    pp::GameclientMessageApplyImbuement message;
    message.set_slot(slot);
    message.set_imbuement_id(imbuementId);
    message.set_use_protection_charm(useProtectionCharm);
    emit sendApplyImbuement(message);
}

void TImbuingProtocolMessageHandler::applyClearingCharm(uint8_t slot)
{
    pp::GameclientMessageApplyClearingCharm message;
    message.set_slot(slot);
    emit sendApplyClearingCharm(message);
}

// Only informs the server; requestCloseImbuingDialog is emitted for the server's close and death
// messages, not here.
void TImbuingProtocolMessageHandler::closeImbuingDialog()
{
    emit sendCloseImbuingDialog(pp::GameclientMessageCloseImbuingDialog {});
}

void TImbuingProtocolMessageHandler::trackImbuements(bool track)
{
    pp::GameclientMessageTrackImbuements message;
    message.set_tracked(track);
    emit sendTrackImbuementsMessage(message);
}

// Rebuilds all the dialog's data from one message, with nothing carried over from the previous
// one.
void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const pp::GameserverMessageImbuingDialogRefresh& Message)
{
    std::vector<TImbuementSlot> imbuementSlots;
    for (const pp::ImbuementSlotData& record : Message.imbuement_slots()) {
        TImbuementSlot slot;
        if (record.occupied()) {
            slot.imbuement = imbuementFromProtocol(record.imbuement());
            slot.remainingDuration = record.remaining_duration();
            slot.clearingGoldCost = record.clearing_gold_cost();
            slot.isEmpty = false;
        }
        // An empty slot is added as well, so a slot's place in the list matches its place in the
        // message.
        imbuementSlots.push_back(std::move(slot));
    }
    std::vector<TImbuementData> imbuements;
    for (const pp::ImbuementData& record : Message.available_imbuements())
        imbuements.push_back(imbuementFromProtocol(record));
    std::vector<TAstralSource> owned;
    // These records supply a type and a count, and the name stays empty. A readable name has to
    // come from the imbuement's own source list.
    for (const pp::AppearanceTypeAndCount& record : Message.owned_astral_sources())
        owned.push_back({ static_cast<uint16_t>(record.type_id()), record.count(), {} });
    // The tier is passed on along with its flag, so that a tier of 0 can be told from no tier.
    m_pImbuingStorage->setImbuingData(TImbuingStorage::packImbuedItem(static_cast<uint16_t>(Message.object_type_id()),
                                          Message.has_object_tier(), static_cast<uint8_t>(Message.object_tier())),
        std::move(imbuementSlots), std::move(imbuements), std::move(owned));
    // Emitted after the storage is filled, so that a dialog opened by it finds the new data.
    emit requestShowOrRefreshImbuingDialog();
}

// Picks the imbuing results out of a message type that several features share.
void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& Message)
{
    switch (Message.dialog_type()) {
    case pp::MESSAGE_IMBUMENT_SUCCESS:
    case pp::MESSAGE_IMBUEMENT_ERROR:
    case pp::MESSAGE_IMBUEMENT_CHANCE_FAILED:
    case pp::MESSAGE_IMBUEMENT_STATION_GONE:
    case pp::MESSAGE_CLEARING_SUCCESS:
    case pp::MESSAGE_CLEARING_ERROR:
        emit requestShowResultDialog(text(Message.text()));
        break;
    default:
        // The results of other features are theirs to show.
        break;
    }
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(const pp::GameserverMessageCloseImbuingDialog&)
{
    emit requestCloseImbuingDialog();
}

// The player's death closes the dialog just as the server's own close message does.
void TImbuingProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead&)
{
    emit requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(
    const pp::GameserverMessageImbuementDurations& Message)
{
    // Collected locally: if a position fails to convert, the exception leaves before the storage
    // is touched.
    std::vector<TImbuedObjectInformation> imbuedObjects;
    for (const pp::ImbueableItemInfo& record : Message.items()) {
        TImbuedObjectInformation imbuedObject;
        imbuedObject.inventoryPosition = protocol::convertProtocolInventoryPosition(record.inventory_position());
        // The object is created at the zero coordinate with the clock's current milliseconds, read
        // anew for each item.
        imbuedObject.object = m_pInstanceFactory->createObjectInstanceFromProtocol(
            record.object(), worldmap::TWorldMapCoordinate { 0, 0, 0 }, { m_pClock->milliseconds() });
        for (const pp::ImbuementInfo& slot : record.imbuements())
            imbuedObject.imbuementSlots.push_back(slotInformationFromProtocol(slot));
        imbuedObjects.push_back(std::move(imbuedObject));
    }
    // The new list replaces the old one entirely, so an object absent from the message disappears
    // and an empty message clears the list.
    m_pDurationsStorage->setImbuedObjects(std::move(imbuedObjects));
}

} // namespace quarn::imbuing
