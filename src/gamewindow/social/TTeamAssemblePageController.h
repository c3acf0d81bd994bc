#pragma once
// The assemble-a-team tab of the social dialog: the player lists a team for an activity with its settings, edits
// or unlists it, and accepts, invites or rejects the applicants through the context menu.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"
#include "teamfinder/TTeamSettings.h"

#include <memory>

class QQmlEngine;
class QQuickItem;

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

class TActivitiesSortProxyModel;
class TMessageDialogController;
class TTeamMembersSortProxyModel;

class TTeamAssemblePageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(bool hasPremium READ hasPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool assemblyStarted READ assemblyStarted NOTIFY assemblyStartedChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY assemblyStartedChanged)
    Q_PROPERTY(bool isInParty READ isInParty CONSTANT)
    Q_PROPERTY(quarn::teamfinder::TTeamSettings* teamSettings READ teamSettings CONSTANT)
    Q_PROPERTY(QObject* activityList READ activityList CONSTANT)
    Q_PROPERTY(QObject* teamMembers READ teamMembers CONSTANT)

public:
    TTeamAssemblePageController(QQmlEngine* engine, QQuickItem* dialogParentItem,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* parent = nullptr);
    ~TTeamAssemblePageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;
    // The social dialog connects the storage's premiumTimeChanged to this page's.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    void setMapStaticDataStorage(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage);

    bool hasPremium() const;
    bool assemblyStarted() const;
    QString activityName() const;
    bool isInParty() const;
    teamfinder::TTeamSettings* teamSettings() { return &m_teamSettings; }
    QObject* activityList() const;
    QObject* teamMembers() const;
    TActivitiesSortProxyModel* activitiesProxy() const { return m_activities; }
    TTeamMembersSortProxyModel* membersProxy() const { return m_members; }
    TMessageDialogController* messageBox() const { return m_messageBox.get(); }

    // ActivityRowIndex is a row of the activity table as shown.
    Q_INVOKABLE void onStartAssembleTeamClicked(int ActivityRowIndex);
    Q_INVOKABLE void onUpdateTeamSettingsClicked();
    Q_INVOKABLE void onUnlistTeamClicked();
    Q_INVOKABLE void onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw);
    Q_INVOKABLE void getPremiumClicked();
    // 2 without a session.
    Q_INVOKABLE uint getLeaderlevel() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumTimeChanged();
    void assemblyStartedChanged();

public slots:
    void onTeamParametersChanged();
    void onTeamMembersChanged();
    void onOwnTeamUpdateAvailable();

private:
    void buildActivityList();
    // Shows the failed checks in the page's message box; true when there were none.
    bool settingsAreValid();
    void sendCreateOrEditTeam(const teamfinder::TTeamParameters& parameters);

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<TMessageDialogController> m_messageBox;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticDataStorage;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    teamfinder::TTeamSettings m_teamSettings;
    TActivitiesSortProxyModel* m_activities;
    TTeamMembersSortProxyModel* m_members;
};

} // namespace quarn::gamewindow
