#pragma once
// The dialog of a pick-items daily reward: the reward's objects with their weights, an amount per object, the picks
// left and whether the choice outweighs the free capacity. The reward wall opens it and takes the choice.

#include "dailyreward/DailyRewardRecords.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QList>

#include <memory>
#include <vector>

namespace quarn::dailyreward {
class TQmlObjectToPick;
}
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game

namespace quarn::gamewindow {

class TDailyRewardPickItemsDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> objectToPickModel READ objectToPickModel CONSTANT)
    Q_PROPERTY(uint totalPickCount READ totalPickCount CONSTANT)
    Q_PROPERTY(uint pickCountLeft READ pickCountLeft NOTIFY selectionChanged)
    Q_PROPERTY(uint currentPickCount READ currentPickCount NOTIFY selectionChanged)
    Q_PROPERTY(QString capacity READ capacity NOTIFY selectionChanged)
    Q_PROPERTY(QString currentTotalWeight READ currentTotalWeight NOTIFY selectionChanged)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged)

public:
    TDailyRewardPickItemsDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TDailyRewardPickItemsDialogController() override;

    void close() override;
    void createQmlItem() override;
    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    QList<QObject*> objectToPickModel() const { return m_objectToPickModel; }
    uint totalPickCount() const;
    uint pickCountLeft() const;
    uint currentPickCount() const { return m_currentPickCount; }
    QString capacity() const;
    QString currentTotalWeight() const;
    bool isTooHeavy() const;

signals:
    void itemsPicked(quarn::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void selectionChanged();

public slots:
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    // Refuses a choice of more objects than the reward lets the player pick.
    void okButtonClicked();
    void onAmountChagned();

private:
    uint32_t freeCapacity() const;

    ::shared::TQtConnectionManager m_rowConnections;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    std::shared_ptr<dailyreward::TDailyRewardPickItems> m_reward;
    std::vector<std::shared_ptr<dailyreward::TQmlObjectToPick>> m_rows;
    QList<QObject*> m_objectToPickModel;
    // Summed wide: amounts up to 255 each must not wrap past the pick count.
    uint32_t m_currentPickCount = 0;
    uint64_t m_currentTotalWeight = 0;
};

} // namespace quarn::gamewindow
