#pragma once
// The premium panel, always the last fixed sidebar panel: advertises the premium features that the server names
// to players without premium and to those whose premium ends within days, collapsed to a caption or maximised
// to the list, and lights its maximise button for a while when there is something new to see.

#include "game/EPremiumFeature.h"
#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"
#include "store/TStoreOpenParameters.h"

#include <QList>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
class TPremiumMessage;
class TPremiumMessageRenewPremium;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TPremiumPanelController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> premiumMessages READ premiumMessages NOTIFY premiumMessagesChanged)
    Q_PROPERTY(bool isMaximized READ isMaximized NOTIFY maximziedChanged)
    Q_PROPERTY(bool highlightMaximizeButton READ highlightMaximizeButton NOTIFY highlightMaximizeButtonChanged)

public:
    // A new feature list lights the button for 5 s, a store link to premium for 10 minutes.
    static constexpr int featureListHighlightMs = 5000;
    static constexpr int storeLinkHighlightMs = 600000;
    // Premium ending within this many whole days is advertised again.
    static constexpr int premiumEndingDays = 3;

    explicit TPremiumPanelController(std::shared_ptr<config::TClientOptions> clientOptions);
    ~TPremiumPanelController() override;

    // The panel starts hidden; its item's visibility is announced through isVisibleChanged.
    void attachQuickItem(QQuickItem* item) override;
    void releaseQuickItem() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QList<QObject*> premiumMessages() const { return m_premiumMessages; }
    bool isMaximized() const { return m_isMaximized; }
    bool highlightMaximizeButton() const { return m_highlightMaximizeButton; }
    // The highlight timer's time left in milliseconds; -1 while it does not run.
    int remainingHighlightTime() const { return m_highlightTimer.isActive() ? m_highlightTimer.remainingTime() : -1; }
    int highlightInterval() const { return m_highlightTimer.interval(); }
    // The reminder of the days left, whose count follows the premium time storage.
    const game::TPremiumMessageRenewPremium& renewPremiumMessage() const;

    Q_INVOKABLE void maximizePanel();
    Q_INVOKABLE void minimizePanel();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumMessagesChanged();
    void maximziedChanged();
    void highlightMaximizeButtonChanged();
    void isVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onNewPremiumFeatureList(std::vector<quarn::game::EPremiumFeature> PremiumFeatureList);
    void onStoreDeeplinkChanged(quarn::store::TStoreOpenParameters OpenParameters);
    void stopHighlight();
    void onPremiumTimeChanged();
    void onIsVisibleChanged();

private:
    bool shouldShowPanel() const;
    void setPanelMaximized(bool maximized);
    void startHighlight(int intervalMs);
    void setHighlight(bool highlight);
    void showCollapsed();
    bool isPanelVisible() const;

    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::map<game::EPremiumFeature, std::shared_ptr<game::TPremiumMessage>> m_featureMessages;
    std::shared_ptr<game::TPremiumMessageRenewPremium> m_renewPremiumMessage;
    std::shared_ptr<game::IGameSession> m_gameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    QMetaObject::Connection m_visibilityConnection;
    QList<QObject*> m_premiumMessages;
    bool m_isMaximized = false;
    bool m_highlightMaximizeButton = false;
    QTimer m_highlightTimer;
};

} // namespace quarn::gamewindow
