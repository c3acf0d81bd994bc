#pragma once
// The badges tab of the social dialog: the player's account badges, filtered by locked, unlocked, public or hidden;
// an unlocked badge can be shown to or hidden from other accounts. The rows change only with the server's answer.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::gamewindow {

class TAccountBadgesSortProxyModel;

class TFriendsBadgesPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(EBadgeFilter badgeFilter READ badgeFilter WRITE setBadgeFilter NOTIFY badgeFilterChanged)
    Q_PROPERTY(QObject* badges READ badges CONSTANT)

public:
    enum EBadgeFilter { ShowAll = 0, ShowLocked = 1, ShowUnlocked = 2, ShowPublic = 3, ShowHidden = 4 };
    Q_ENUM(EBadgeFilter)

    explicit TFriendsBadgesPageController(QObject* parent = nullptr);
    ~TFriendsBadgesPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    EBadgeFilter badgeFilter() const;
    void setBadgeFilter(EBadgeFilter filter);
    QObject* badges() const;

    Q_INVOKABLE void updateBadgeVisibility(uint BadgeID, bool ShouldBeVisibleForOthers);

signals:
    void badgeFilterChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void refresh();

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TAccountBadgesSortProxyModel* m_badges;
};

} // namespace quarn::gamewindow
