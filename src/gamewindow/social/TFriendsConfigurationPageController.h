#pragma once
// The visibility tab of the social dialog: per friend group, whether its members may see the player's character
// and account information and inspect the player's characters. The rows change only with the server's answer.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::gamewindow {

class TVisibilitySettingsModel;

class TFriendsConfigurationPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject* friendSettings READ friendSettings CONSTANT)

public:
    explicit TFriendsConfigurationPageController(QObject* parent = nullptr);
    ~TFriendsConfigurationPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QObject* friendSettings() const;

    Q_INVOKABLE void setFriendGroupSetting(
        int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo, bool AllowInspect);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    void refresh();

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TVisibilitySettingsModel* m_settings;
};

} // namespace quarn::gamewindow
