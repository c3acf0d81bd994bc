#pragma once
// Asks how many objects of a stack a move, a stash stow or a stash retrieval takes, and publishes
// the waiting action with the chosen amount.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::container {
class TQMLItemSlotData;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class TGameActionMoveObject;
}

namespace quarn::gamewindow {

// What a dropped stack does: the move as it is, a move of one object (Shift), or the question for
// the amount, as Control and the move-all-by-default option decide.
std::shared_ptr<input::IGameAction> resolveStackMoveAction(const std::shared_ptr<input::TGameActionMoveObject>& move,
    Qt::KeyboardModifiers modifiers, bool moveAllByDefault);

class TSelectObjectAmountDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(uint maxAmount READ maxAmount CONSTANT)
    Q_PROPERTY(QObject* slotData READ slotData CONSTANT)

public:
    TSelectObjectAmountDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TSelectObjectAmountDialogController() override;

    // Closes the dialog and listens for the session's stash closing, if there is a session.
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    // Also forgets the waiting action, so that it is published at most once.
    void close() override;
    void createQmlItem() override;

    QString caption() const;
    QString message() const;
    uint maxAmount() const { return m_maxAmount; }
    QObject* slotData() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void cancelButtonClicked();
    // Publishes the waiting action with the chosen amount, kept between 1 and the maximum.
    void okButtonClicked();
    void closeDialog();
    void setCurrentAmount(uint NewAmount);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private slots:
    void onStashNoLongerAvailable();

private:
    void open(std::shared_ptr<input::IGameAction> pending, uint16_t typeId, uint32_t maximum);
    // A stow or a retrieval of `count` objects: one goes at once, none does nothing, more ask.
    void askForStashAmount(std::shared_ptr<input::IGameAction> pending, uint16_t typeId, uint32_t count);
    int32_t pendingType() const;

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<input::IGameAction> m_pendingAction;
    std::shared_ptr<container::TQMLItemSlotData> m_slotData;
    uint32_t m_maxAmount = 0;
};

} // namespace quarn::gamewindow
