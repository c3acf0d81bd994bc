#pragma once
// Asks before objects are moved or stowed into the supply stash; yes sends the held action on, marked as agreed.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "input/IGameAction.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::gamewindow {

class TConfirmMoveObjectToStashDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT)

public:
    TConfirmMoveObjectToStashDialogController(
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);

    // Whether the player still wants to be asked.
    bool showThisDialogAgain() const;
    void createQmlItem() override;
    // Forgets the question.
    void close() override;

    Q_INVOKABLE void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    Q_INVOKABLE void showDialog();
    Q_INVOKABLE void onYesClicked(bool ShowDialogAgain);
    Q_INVOKABLE void onNoClicked();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<config::TClientOptions> m_options;
    std::shared_ptr<input::IGameAction> m_pendingAction;
};

} // namespace quarn::gamewindow
