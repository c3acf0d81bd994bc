/*
 * Decodes server records into two shapes and files them in the session's storages. A full object
 * instance goes to the inventory, an open container or the depot search details, while a bare kind
 * key, a type id with its liquid or tier byte, indexes counts and names. Before a stash or depot
 * search view is asked to open or refresh, its storage has been written, so a directly connected
 * view reads the new state. In the other direction the request methods pack a container id or kind
 * keys into a client message and emit it, leaving the storages as they are.
 */
#include "container/TContainerProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"

namespace quarn::container {

namespace {

using namespace protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

// The second key field is the tier, as in the depot search counts, and is 0 for every stash entry.
// Type ids are cut to 16 bits, and a type listed twice keeps the count read last.
TObjectCounts makeStashCounts(const google::protobuf::RepeatedPtrField<AppearanceTypeAndCount>& entries)
{
    TObjectCounts counts;
    for (const AppearanceTypeAndCount& entry : entries)
        counts[{ static_cast<uint16_t>(entry.type_id()), 0 }] = entry.count();
    return counts;
}

// The one data byte the server sends with an object kind: the liquid of a liquid key, the tier of an upgradeable one.
uint32_t dataByteOf(const TObjectAppearanceInstanceTypeID& key)
{
    // Has to stay the mirror image of makeObjectKey, which reads the same byte back from the
    // server's messages. A new kind with its own byte needs a case in both, or its requests go out
    // with 0.
    switch (key.kind) {
    case TObjectAppearanceInstanceTypeID::KindLiquid:
        return key.liquid;
    case TObjectAppearanceInstanceTypeID::KindUpgradeable:
        return key.tier;
    default:
        return 0;
    }
}

} // namespace

// Only stores the pointers and connects nothing, so the slots do no work until the owner of the
// session wires them up. The handlers use the pointers without a null check, so each one must be
// set.
TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> containerStorage,
    std::shared_ptr<TStashStorage> stashStorage, std::shared_ptr<TObjectCountStorage> depotSearchCounts,
    std::shared_ptr<TDepotSearchDetailListStorage> detailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfoStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clock)
    : m_containerStorage(std::move(containerStorage))
    , m_stashStorage(std::move(stashStorage))
    , m_depotSearchCounts(std::move(depotSearchCounts))
    , m_detailListStorage(std::move(detailListStorage))
    , m_objectInfoStorage(std::move(objectInfoStorage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clock(std::move(clock))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

// An object in a container or slot has no place on the map, hence the zero coordinate. The clock
// is read once per object, so objects of one message may carry slightly different times.
TContainerObject TContainerProtocolMessageHandler::makeObject(const AppearanceInstance& record) const
{
    return m_appearanceInstanceFactory->createObjectInstanceFromProtocol(
        record, worldmap::TWorldMapCoordinate { 0, 0, 0 }, { m_clock->milliseconds() });
}

// The body can stay in this file because the template is private and is instantiated only by the
// handlers below. It works for any message type with an optional field named object.
template <typename TMessage>
TContainerObject TContainerProtocolMessageHandler::makeOptionalObject(const TMessage& message) const
{
    return message.has_object() ? makeObject(message.object()) : nullptr;
}

// The message does not say whether the subtype is a liquid or a tier; the appearance type decides.
// Subtype 3 becomes liquid 3 for a liquid container or pool and tier 3 for an upgradeable type.
// For other types it is dropped and the key keeps its default kind.
TObjectAppearanceInstanceTypeID TContainerProtocolMessageHandler::makeObjectKey(const ObjectIdentifier& object) const
{
    TObjectAppearanceInstanceTypeID key;
    key.typeId = static_cast<uint16_t>(object.type_id());
    const appearances::TAppearanceType& type
        = m_appearanceInstanceFactory->getAppearanceType(appearances::EAppearanceKind::OBJECT, key.typeId);
    // Only the low eight bits survive, so a subtype of 259 would be read as 3.
    const auto dataByte = static_cast<uint8_t>(object.subtype());
    // Liquid is tested first: a type with both properties gets a liquid key and no tier.
    if (type.liquidContainer || type.liquidPool) {
        key.kind = TObjectAppearanceInstanceTypeID::KindLiquid;
        key.liquid = dataByte;
    } else if (type.upgradeClassification) {
        key.kind = TObjectAppearanceInstanceTypeID::KindUpgradeable;
        key.tier = dataByte;
    }
    return key;
}

// A position that names no slot has no field to fill or to empty: either message of it is refused alone.
void TContainerProtocolMessageHandler::handleSetInventoryMessage(const GameserverMessageSetInventory& message)
{
    const int32_t slot = protocol::convertProtocolInventoryPosition(message.inventory_position());
    // A message without an object passes null, which is the same call the delete message makes.
    m_containerStorage->getInventoryContainer()->setObject(slot, makeOptionalObject(message));
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(const GameserverMessageDeleteInventory& message)
{
    const int32_t slot = protocol::convertProtocolInventoryPosition(message.inventory_position());
    m_containerStorage->getInventoryContainer()->setObject(slot, nullptr);
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(const GameserverMessagePlayerInventory& message)
{
    // The message is a full list and not a set of increments. The reset has to come before the
    // loop, since afterwards it would undo the counts just written.
    m_objectInfoStorage->resetCounts();
    for (const InventoryItemInfo& item : message.items())
        m_objectInfoStorage->setCount(makeObjectKey(item.object()), item.count());
}

// Objects keep the order of the message. Slot count, total count and first index are taken as sent
// and not derived from the number of objects, because the list may be just one page of a larger
// container.
void TContainerProtocolMessageHandler::handleContainerMessage(const GameserverMessageContainer& message)
{
    const TContainerObject containerObject = makeObject(message.container_object());
    TContainerObjects objects;
    for (const AppearanceInstance& object : message.objects())
        objects.push_back(makeObject(object));
    m_containerStorage->addContainer(std::make_shared<TContainer>(static_cast<TContainerID>(message.container_id()),
        containerObject, QString::fromStdString(message.name()), message.number_of_slots(), message.has_parent(),
        message.depot_search_available(), message.is_updatable(), message.has_pages(), message.total_object_count(),
        message.first_object_index(), std::move(objects)));
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(const GameserverMessageCloseContainer& message)
{
    m_containerStorage->removeContainer(static_cast<TContainerID>(message.container_id()));
}

// The index is handed on as sent, with no conversion to a position on the shown page; the storage
// has to interpret it.
void TContainerProtocolMessageHandler::handleChangeInContainerMessage(const GameserverMessageChangeInContainer& message)
{
    m_containerStorage->changeObjectInContainer(
        static_cast<TContainerID>(message.container_id()), message.object_index(), makeOptionalObject(message));
}

// A deletion may bring an object along as well, so it is forwarded with the index; without one,
// null is passed.
void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(const GameserverMessageDeleteInContainer& message)
{
    m_containerStorage->deleteObjectInContainer(
        static_cast<TContainerID>(message.container_id()), message.object_index(), makeOptionalObject(message));
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(const GameserverMessageCreateInContainer& message)
{
    m_containerStorage->createObjectInContainer(
        static_cast<TContainerID>(message.container_id()), message.object_index(), makeOptionalObject(message));
}

// Names are filed under keys from the same makeObjectKey that files the inventory counts, so the
// name and the count of one kind meet in one entry.
void TContainerProtocolMessageHandler::handleObjectInfoMessage(const GameserverMessageObjectInfo& message)
{
    for (const ObjectInfo& info : message.object_infos())
        m_objectInfoStorage->setName(makeObjectKey(info.object()), QString::fromStdString(info.name()));
}

void TContainerProtocolMessageHandler::handleStashMessage(const GameserverMessageStash& message)
{
    // Counts and free slots are both stored before the signal, because the signal carries no data
    // and the dialog has to fetch them.
    m_stashStorage->setObjectCounts(makeStashCounts(message.stowed_objects()));
    m_stashStorage->setRemainingDepotStashSlots(static_cast<uint16_t>(message.free_slots()));
    emit requestShowOrRefreshStashDialog();
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(const GameserverMessageShowMessageDialog& message)
{
    if (message.dialog_type() == MESSAGE_RETRIEVE_ERROR)
        emit requestShowStashMessageDialog(QString::fromStdString(message.text()));
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const GameserverMessageSpecialContainersAvailable& message)
{
    // Losing the stash drops its counts and closes its dialog; gaining it opens nothing, as the
    // dialog waits for a stash message. Both availability flags below are written in either case.
    if (!message.stash_available()) {
        m_stashStorage->clearObjectCounts();
        emit requestCloseStashDialog();
    }
    m_containerStorage->setSupplyStashAvailable(message.stash_available());
    m_containerStorage->setMarketAvailable(message.market_available());
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(const GameserverMessageDepotSearchResult& message)
{
    TObjectCounts counts;
    for (const UpgradeableAppearanceTypeAndCount& entry : message.depot_objects()) {
        const AppearanceTypeUpgradeable& type = entry.appearance_type();
        // An entry without a tier is filed as tier 0, while tiers of one type stay apart: type 100
        // with tiers 0 and 2 gives two entries.
        counts[{ static_cast<uint16_t>(type.type_id()), static_cast<uint8_t>(type.has_tier() ? type.tier() : 0) }]
            = entry.count();
    }
    m_depotSearchCounts->setObjectCounts(counts);
    // The details belong to an earlier result, so they are cleared before the widget is asked to
    // show the new one.
    m_detailListStorage->clear();
    emit requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const GameserverMessageDepotSearchDetailList& message)
{
    TContainerObjects depotObjects;
    for (const AppearanceInstance& object : message.depot_objects())
        depotObjects.push_back(makeObject(object));
    TContainerObjects inboxObjects;
    for (const AppearanceInstance& object : message.inbox_objects())
        inboxObjects.push_back(makeObject(object));
    // With tier 3 the value below is 3 * 256 + 1 = 769, with tier 0 it is 1, and without a tier it
    // is 0. The low byte thus keeps a search for tier 0 apart from one without a tier.
    const AppearanceTypeUpgradeable& searched = message.object_type();
    // Low byte: a tier was searched; high byte: that tier.
    const uint16_t tierInformation = searched.has_tier() ? static_cast<uint16_t>((searched.tier() & 0xFF) << 8 | 1) : 0;
    // The totals come from the message and not from the list sizes, so a list may be shorter than
    // the total passed with it.
    m_detailListStorage->setDetails(static_cast<uint16_t>(searched.type_id()), tierInformation, depotObjects,
        message.depot_total_count(), inboxObjects, message.inbox_total_count(),
        makeStashCounts(message.stash_objects()));
    emit requestOpenDepotSearchWidget();
}

// Counts and details stay in their storages; only the widget is told.
void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(const GameserverMessageCloseDepotSearch&)
{
    emit requestCloseDepotSearchWidget();
}

void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID ContainerID)
{
    GameclientMessageCloseContainer message;
    message.set_container_index(ContainerID);
    emit sendCloseContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID ContainerID)
{
    GameclientMessageUpContainer message;
    message.set_container_index(ContainerID);
    emit sendUpContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID ContainerID)
{
    GameclientMessageSeekInContainer message;
    message.set_container_index(ContainerID);
    // The server is asked for an absolute first index, not a page number, and the storage works it
    // out from the container's current state.
    message.set_first_slot(m_containerStorage->getNextPageFirstIndex(ContainerID));
    emit sendSeekInContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID ContainerID)
{
    GameclientMessageSeekInContainer message;
    message.set_container_index(ContainerID);
    message.set_first_slot(m_containerStorage->getPreviousPageFirstIndex(ContainerID));
    emit sendSeekInContainerMessage(message);
}

// All kinds travel in one message. An upgradeable key of tier 2 goes out as its type id with
// subtype 2.
void TContainerProtocolMessageHandler::requestGetObjectsInfo(const TObjectInstanceTypeSet& ObjectInstanceTypes)
{
    GameclientMessageGetObjectInfo message;
    for (const TObjectAppearanceInstanceTypeID& key : ObjectInstanceTypes) {
        ObjectIdentifier* identifier = message.add_object_identifiers();
        identifier->set_type_id(key.typeId);
        identifier->set_subtype(dataByteOf(key));
    }
    emit sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(const TObjectAppearanceInstanceTypeID& ObjectInstanceType)
{
    requestGetObjectsInfo({ ObjectInstanceType });
}

} // namespace quarn::container
