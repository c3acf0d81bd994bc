#pragma once
// The join-a-team tab of the social dialog: the listed teams, filtered at first by the player's own level and
// vocation, and the menu that asks to join a team or leaves it.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace shared {
class IClockService;
}
namespace quarn::game {
class TPremiumTimeStorage;
}
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::teamfinder {
class TTeamFinderStorage;
}

namespace quarn::gamewindow {

class TTeamsListSortProxyModel;

class TTeamJoinPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* teamsList READ teamsList CONSTANT)

public:
    explicit TTeamJoinPageController(std::shared_ptr<::shared::IClockService> pClockService, QObject* parent = nullptr);
    ~TTeamJoinPageController() override;

    // Also puts every filter back: each session starts from the player's own.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    // The social dialog connects the storage's premiumTimeChanged to this page's.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);

    bool hasPremium() const;
    QObject* teamsList() const;
    TTeamsListSortProxyModel* teamsProxy() const { return m_teams; }

    Q_INVOKABLE void onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw);
    Q_INVOKABLE void getPremiumClicked();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumTimeChanged();

public slots:
    void onTeamLisUpdateAvailable();
    void onTeamsChanged();

private:
    void takeFiltersFromPlayer();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    TTeamsListSortProxyModel* m_teams;
};

} // namespace quarn::gamewindow
