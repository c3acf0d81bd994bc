#pragma once
// Carries out the quick-loot game actions of one session: looting a corpse, choosing, clearing and opening loot
// containers, the main-backpack fallback, and adding to or removing from the active loot list.

#include "input/IGameAction.h"
#include "input/TGameActionLootContainer.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionSelectLootContainer.h"
#include "input/TGameActionSetLootContainerFallback.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"

#include <QObject>

#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::quickloot {

class TQuickLootBlackWhitelistStorage;
class TQuickLootProtocolMessageHandler;

class TQuickLootGameActionHandler : public QObject {
    Q_OBJECT

public:
    TQuickLootGameActionHandler(std::shared_ptr<TQuickLootProtocolMessageHandler> pProtocolHandler,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelist,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TQuickLootGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleQuickLootAction(const quarn::input::TGameActionQuickLoot& action);
    void handleSelectLootContainerAction(const quarn::input::TGameActionSelectLootContainer& action);
    void handleClearLootContainerAction(const quarn::input::TGameActionLootContainer& action);
    void handleOpenLootContainerAction(const quarn::input::TGameActionLootContainer& action);
    void handleSetLootContainerFallbackAction(const quarn::input::TGameActionSetLootContainerFallback& action);
    // A full list refuses the id with a status line and sends nothing.
    void handleAddToBlackWhitelistStatusAction(const quarn::input::TGameActionToggleBlackWhitelistStatus& action);
    void handleRemoveFromBlackWhitelistStatusAction(const quarn::input::TGameActionToggleBlackWhitelistStatus& action);

private:
    std::shared_ptr<TQuickLootProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pBlackWhitelist;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace quarn::quickloot
