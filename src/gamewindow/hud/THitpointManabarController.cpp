/*
 * Copies hit points and mana from the session's player data into cached members and signals each
 * one that changed. setGameSession drops the old connections, wires the new player data and pulls
 * its values once, after which playerDataChanged drives the updates. Visibility takes a separate
 * path: it comes from the client options alone and is read again when that option changes or the
 * session is replaced. With a null session the last values stay in the members.
 */
#include "gamewindow/hud/THitpointManabarController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"

namespace quarn::gamewindow {

namespace {

// Stores `value` in `field` and announces it when it differs.
template <typename Signal>
void storeAndAnnounce(uint32_t value, uint32_t& field, THitpointManabarController* controller, Signal signal)
{
    if (value == field)
        return;
    // The field is written before the signal, because a bound property calls its getter while the
    // signal is being handled.
    field = value;
    emit(controller->*signal)();
}

} // namespace

THitpointManabarController::THitpointManabarController(std::shared_ptr<config::TClientOptions> clientOptions)
    : m_clientOptions(std::move(clientOptions))
{
    connect(m_clientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged, this,
        &THitpointManabarController::updateVisibility);
    updateVisibility();
}

THitpointManabarController::~THitpointManabarController()
{
    // Disconnecting comes first, so that player data which outlives this panel cannot call in
    // while the members are being released.
    m_sessionConnections.disconnectAll();
    m_session.reset();
    m_clientOptions.reset();
}

void THitpointManabarController::updateVisibility()
{
    m_visible = m_clientOptions->getBoolOption(config::EClientOption::StatusPanelEnabled);
    emit visibilityChanged();
}

void THitpointManabarController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (m_session) {
        if (const std::shared_ptr<game::TPlayerData> playerData = m_session->getPlayerData()) {
            m_sessionConnections.addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
                &THitpointManabarController::onPlayerDataChanged));
        }
        // The signal reports later changes only, so the values already present are fetched here.
        onPlayerDataChanged();
    }
    updateVisibility();
}

void THitpointManabarController::onPlayerDataChanged()
{
    if (!m_session)
        return;
    const std::shared_ptr<game::TPlayerData> playerData = m_session->getPlayerData();
    if (!playerData)
        return;
    const uint32_t maxHitpoints = playerData->getMaxHitPoints();
    const uint32_t hitpoints = playerData->getHitPoints();
    const uint32_t maxMana = playerData->getMaxMana();
    const uint32_t mana = playerData->getMana();
    // With 150 of 150 hit points and a drop to 140, the current value is announced and the
    // unchanged maximum is not.
    storeAndAnnounce(hitpoints, m_currentHitpoints, this, &THitpointManabarController::currentHitpointsChanged);
    storeAndAnnounce(maxHitpoints, m_maxHitpoints, this, &THitpointManabarController::maxHitpointsChanged);
    storeAndAnnounce(mana, m_currentMana, this, &THitpointManabarController::currentManaChanged);
    storeAndAnnounce(maxMana, m_maxMana, this, &THitpointManabarController::maxManaChanged);
}

void THitpointManabarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> menu = TContextMenuController::instance();
    if (!menu || !m_session)
        return;
    // The menu is one shared instance, so entries from its previous use have to go first.
    menu->clearEntries();
    const std::shared_ptr<config::TClientOptions> options = m_clientOptions;
    const auto addToggle = [&](const char* text, config::EClientOption option) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(text), QString());
        entry->setCheckable(true);
        entry->setChecked(options->getBoolOption(option));
        // The handler holds its own reference to the options and reads the setting when triggered,
        // so it inverts the value of that moment and not the one shown when the menu opened.
        connect(entry, &TContextMenuEntryItem::triggered, this,
            [options, option] { options->setBoolOption(option, !options->getBoolOption(option)); });
    };
    // The macro marks the id for the translation tools, which cannot see it in the qtTrId call
    // because a variable is passed there.
    addToggle(QT_TRID_NOOP("optionsmenu_statusbar_enabled"), config::EClientOption::StatusBarEnabled);
    addToggle(QT_TRID_NOOP("optionsmenu_statuspanel_enabled"), config::EClientOption::StatusPanelEnabled);
    menu->showAtCursor();
}

} // namespace quarn::gamewindow
