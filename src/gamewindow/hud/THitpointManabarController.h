#pragma once
// The fixed sidebar panel with the character's hit-point and mana bars. Shown while the player
// has the status panel switched on; its right-click menu switches the status bar and the panel.

#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <cstdint>
#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class THitpointManabarController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY maxManaChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
public:
    explicit THitpointManabarController(std::shared_ptr<config::TClientOptions> clientOptions);
    ~THitpointManabarController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);

    int currentHitpoints() const { return static_cast<int>(m_currentHitpoints); }
    int maxHitpoints() const { return static_cast<int>(m_maxHitpoints); }
    int currentMana() const { return static_cast<int>(m_currentMana); }
    int maxMana() const { return static_cast<int>(m_maxMana); }
    bool isVisible() const { return m_visible; }

    // A right click in the panel.
    Q_INVOKABLE void requestContextMenu();

signals:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

protected slots:
    void onPlayerDataChanged();

private:
    void updateVisibility();

    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    ::shared::TQtConnectionManager m_sessionConnections;
    uint32_t m_currentHitpoints = 0;
    uint32_t m_maxHitpoints = 0;
    uint32_t m_currentMana = 0;
    uint32_t m_maxMana = 0;
    bool m_visible = true;
};

} // namespace quarn::gamewindow
