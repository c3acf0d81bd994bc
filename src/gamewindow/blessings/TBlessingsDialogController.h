#pragma once
// The blessings dialog: the character's blessings with their charges, the premium status with the reduction of
// promotion loss it brings, the death penalties and the history, with links into the store. The server's answer
// to a blessings request opens it.

#include "game/TBlessingDialogData.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
class TQmlBlessingDialogData;
} // namespace quarn::game

namespace quarn::gamewindow {

class TBlessingsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* blessingsData READ blessingsData CONSTANT)

public:
    TBlessingsDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TBlessingsDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QObject* blessingsData() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void showDialog(quarn::game::TBlessingDialogData BlessingDialogData);
    void closeDialog();
    void onPremiumStatusChanged();
    void requestOpenStoreWithPremiumCategory();
    void requestOpenStoreWithBlessingOffer(int BlessingId);
    void requestClose();

private:
    bool hasPremiumStatus() const;

    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_premiumConnections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    game::TQmlBlessingDialogData* m_data = nullptr;
};

} // namespace quarn::gamewindow
