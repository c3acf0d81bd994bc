#pragma once
// The quick-loot messages of one game session: the server's report of the loot containers goes into the
// containers' storage, and the player's quick-loot, loot-container and loot-list requests leave as client
// messages. The active loot list is sent whenever a character's configuration is loaded or the list changes.

#include "protobuf/client_container.pb.h"
#include "protobuf/server_containers.pb.h"

#include <QObject>
#include <QSet>

#include <cstdint>
#include <memory>

namespace quarn::config {
class TCharacterConfigurationManager;
}
namespace quarn::input {
class IGameActionContext;
}
namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::quickloot {

class TQuickLootStorage;

class TQuickLootProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TQuickLootProtocolMessageHandler(std::shared_ptr<TQuickLootStorage> pLootStorage,
        std::shared_ptr<config::TCharacterConfigurationManager> pConfigurationManager,
        std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TQuickLootProtocolMessageHandler() override;

    // All corpses of the field only when the corpse lies on the map.
    virtual void requestQuickLoot(const std::shared_ptr<input::IGameActionContext>& context,
        const std::shared_ptr<input::IGameActionContext>& object, bool allCorpses);
    virtual void requestSelectLootContainer(int32_t category, const std::shared_ptr<input::IGameActionContext>& context,
        const std::shared_ptr<input::IGameActionContext>& object);
    virtual void requestClearLootContainer(int32_t category);
    virtual void requestOpenLootContainer(int32_t category);
    virtual void requestSetLootContainerFallback(bool useMainBackpackAsFallback);
    virtual void requestQuickLootBlackWhitelist(int32_t listType, const QSet<uint16_t>& objectTypeIds);

signals:
    void sendQuickLoot(const quarn::protobuf::protocol::GameclientMessageQuickLoot& QuickLootMessage);
    void sendLootContainer(const quarn::protobuf::protocol::GameclientMessageLootContainer& QuickLootMessage);
    void sendQuickLootBlackWhitelist(
        const quarn::protobuf::protocol::GameclientMessageQuickLootBlackWhitelist& QuickLootBlackWhitelistMessage);

public slots:
    // An unknown category throws std::runtime_error before the storage is touched.
    void handleUpdateLootContainersMessage(
        const quarn::protobuf::protocol::GameserverMessageUpdateLootContainers& UpdateLootContainersMessage);
    void onQuickLootBlackWhitelistConfigurationChanged();

private:
    void sendLootContainerAction(protobuf::protocol::ELootContainer action, int32_t category);

    std::shared_ptr<TQuickLootStorage> m_pLootStorage;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pConfigurationManager;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace quarn::quickloot
