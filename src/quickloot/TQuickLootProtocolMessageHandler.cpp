/*
 * Builds protobuf messages from quick-loot requests and hands them out through the send signals,
 * and copies the server's loot container report into the loot storage. Each request fills only the
 * message fields its action needs and keeps no state, so requests do not depend on one another.
 * The loot list is also sent without a direct request: the constructor connects the configuration
 * signals to a slot that reads the list in use and sends it whole.
 */
#include "quickloot/TQuickLootProtocolMessageHandler.h"

#include "config/TCharacterConfigurationManager.h"
#include "input/IGameActionContext.h"
#include "protocol/ProtocolEnumConversion.h"
#include "protocol/TGameActionContextHelper.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootStorage.h"

namespace quarn::quickloot {

namespace pp = protobuf::protocol;

namespace {

// requestQuickLoot compares these with the number behind the context's getKind(), so they must
// stay equal to the values it returns for map positions.
constexpr int32_t worldMapCoordinateKind = 10;
constexpr int32_t worldMapCoordinateWithStackPositionKind = 11;

} // namespace

// A null configuration manager is allowed: nothing is connected and the loot list is not sent by
// itself, while the request methods still work.
TQuickLootProtocolMessageHandler::TQuickLootProtocolMessageHandler(std::shared_ptr<TQuickLootStorage> pLootStorage,
    std::shared_ptr<config::TCharacterConfigurationManager> pConfigurationManager,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pLootStorage(std::move(pLootStorage))
    , m_pConfigurationManager(std::move(pConfigurationManager))
    , m_pContextHelper(std::move(pContextHelper))
{
    if (!m_pConfigurationManager)
        return;
    connect(m_pConfigurationManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
        this, &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    // The signal comes from the lists object obtained here, whereas the slot asks the manager for
    // the lists again on each call.
    if (const auto lists = m_pConfigurationManager->getQuickLootBlackWhitelistStorage())
        connect(lists.get(), &config::ICharacterConfigurationBase::configurationChangedFromUserInput, this,
            &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
}

TQuickLootProtocolMessageHandler::~TQuickLootProtocolMessageHandler() = default;

void TQuickLootProtocolMessageHandler::requestQuickLoot(const std::shared_ptr<input::IGameActionContext>& context,
    const std::shared_ptr<input::IGameActionContext>& object, bool allCorpses)
{
    pp::GameclientMessageQuickLoot message;
    m_pContextHelper->fillObjectPosition(context, *message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(object, *message.mutable_object());
    // A missing context gets -1, which matches neither map kind, so the request then covers one
    // corpse. With allCorpses set, kind 10 or 11 sends true and kind 3 sends false.
    const int32_t kind = context ? static_cast<int32_t>(context->getKind()) : -1;
    const bool onMap = kind == worldMapCoordinateKind || kind == worldMapCoordinateWithStackPositionKind;
    message.set_all_corpses_on_field(onMap && allCorpses);
    emit sendQuickLoot(message);
}

void TQuickLootProtocolMessageHandler::requestSelectLootContainer(int32_t category,
    const std::shared_ptr<input::IGameActionContext>& context, const std::shared_ptr<input::IGameActionContext>& object)
{
    pp::GameclientMessageLootContainer message;
    message.set_action(pp::LOOT_CONTAINER_SELECT);
    // Categories are converted to the protocol's numbering before the cast, here and in
    // sendLootContainerAction; casting the client's number directly would bypass that mapping.
    message.set_category(static_cast<pp::EObjectCategory>(protocol::convertProtocolObjectCategory(category)));
    m_pContextHelper->fillObjectPosition(context, *message.mutable_container_position());
    m_pContextHelper->fillObjectIdentifier(object, *message.mutable_container());
    emit sendLootContainer(message);
}

void TQuickLootProtocolMessageHandler::sendLootContainerAction(pp::ELootContainer action, int32_t category)
{
    // Clearing and opening name only the category, so the container and its position stay unset.
    pp::GameclientMessageLootContainer message;
    message.set_action(action);
    message.set_category(static_cast<pp::EObjectCategory>(protocol::convertProtocolObjectCategory(category)));
    emit sendLootContainer(message);
}

void TQuickLootProtocolMessageHandler::requestClearLootContainer(int32_t category)
{
    sendLootContainerAction(pp::LOOT_CONTAINER_CLEAR, category);
}

void TQuickLootProtocolMessageHandler::requestOpenLootContainer(int32_t category)
{
    sendLootContainerAction(pp::LOOT_CONTAINER_OPEN, category);
}

void TQuickLootProtocolMessageHandler::requestSetLootContainerFallback(bool useMainBackpackAsFallback)
{
    // The fallback applies to no single category, so none is set.
    pp::GameclientMessageLootContainer message;
    message.set_action(pp::LOOT_CONTAINER_FALLBACK);
    message.set_use_main_backpack_as_fallback(useMainBackpackAsFallback);
    emit sendLootContainer(message);
}

void TQuickLootProtocolMessageHandler::requestQuickLootBlackWhitelist(
    int32_t listType, const QSet<uint16_t>& objectTypeIds)
{
    pp::GameclientMessageQuickLootBlackWhitelist message;
    // Any type but 1 is sent as a black list, the same choice the list storage makes when it picks
    // the list in use.
    message.set_list_type(listType == TQuickLootBlackWhitelistStorage::whitelistType ? pp::LOOT_LIST_TYPE_WHITELIST
                                                                                     : pp::LOOT_LIST_TYPE_BLACKLIST);
    // The message carries the complete list and not just the change; an empty list is sent too,
    // with no ids.
    for (const uint16_t id : objectTypeIds)
        message.add_object_types(id);
    emit sendQuickLootBlackWhitelist(message);
}

void TQuickLootProtocolMessageHandler::handleUpdateLootContainersMessage(
    const pp::GameserverMessageUpdateLootContainers& UpdateLootContainersMessage)
{
    // The map starts empty and replaces the stored one, so a category absent from the report loses
    // its container. If two entries convert to the same category, the later one wins.
    TQuickLootStorage::TLootContainers containers;
    for (const pp::LootContainerInfo& info : UpdateLootContainersMessage.loot_containers()) {
        // A category the protocol does not declare has no row of the loot containers to stand in: it is left out,
        // and the others are kept.
        if (!pp::EObjectCategory_IsValid(info.category()))
            continue;
        containers[static_cast<appearances::EObjectCategory>(protocol::convertProtocolObjectCategory(info.category()))]
            = static_cast<uint16_t>(info.container_type_id());
    }
    // The containers are stored and announced before the flag, so a slot connected directly to
    // lootContainersUpdated still reads the previous fallback flag.
    m_pLootStorage->setLootContainers(containers);
    m_pLootStorage->setUseMainBackpackAsFallback(UpdateLootContainersMessage.use_main_backpack_as_fallback());
}

void TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    // List changes made before a character's configuration is loaded are not sent; the signal for
    // a finished load calls this slot as well.
    if (!m_pConfigurationManager || !m_pConfigurationManager->isCharacterConfigurationLoaded())
        return;
    // The cast gives null when the manager returns no lists or an object of another class, and
    // nothing is sent then.
    const auto lists = std::dynamic_pointer_cast<TQuickLootBlackWhitelistStorage>(
        m_pConfigurationManager->getQuickLootBlackWhitelistStorage());
    if (lists)
        requestQuickLootBlackWhitelist(lists->getListType(), lists->getActiveList());
}

} // namespace quarn::quickloot
