#pragma once
// The cyclopedia's boss slots tab: the player's boss points and loot bonus, the two slots into which the player puts
// bosses of the bosstiary (each locked, empty with a searchable choice of bosses, or holding a boss) and the boosted
// boss. A choice or a clearing goes to the server; the slots show only what the server answers.

#include "gamewindow/cyclopediatab/ICyclopediaDialogTab.h"
#include "gamewindow/cyclopedia/TAssignableBossSortProxyModel.h"
#include "gamewindow/cyclopedia/TBossSlotQMLInformation.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace quarn::bossbestiary {
class TBosstiaryStorage;
}

namespace quarn::gamewindow {

class TBossSlotsDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(int maximumBosspoints READ maximumBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentBosspoints READ currentBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY dataChanged)
    Q_PROPERTY(int nextLootBonus READ nextLootBonus NOTIFY dataChanged)
    Q_PROPERTY(qlonglong playerGold READ playerGold NOTIFY goldBalanceChanged)
    Q_PROPERTY(QObject* firstSlot READ firstSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* secondSlot READ secondSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* boostedSlot READ boostedSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* firstSlotBossList READ firstSlotBossList CONSTANT)
    Q_PROPERTY(QObject* secondSlotBossList READ secondSlotBossList CONSTANT)

public:
    explicit TBossSlotsDialogController(QObject* parent = nullptr);

    // Slot data follows with the next boss slots message.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    TCyclopediaDialogContext currentContext() const override;

    int maximumBosspoints() const;
    int currentBosspoints() const;
    int currentLootBonus() const;
    int nextLootBonus() const;
    qlonglong playerGold() const;
    TBossSlotQMLInformation* firstSlot() { return &m_firstSlot; }
    TBossSlotQMLInformation* secondSlot() { return &m_secondSlot; }
    TBossSlotQMLInformation* boostedSlot() { return &m_boostedSlot; }
    TAssignableBossSortProxyModel* firstSlotBossList() { return &m_firstSlotBossList; }
    TAssignableBossSortProxyModel* secondSlotBossList() { return &m_secondSlotBossList; }

signals:
    void dataChanged();
    void goldBalanceChanged();

public slots:
    // Empties both searches and asks the server for the slots.
    void showDialogTab() override;
    void hideDialogTab() override;
    // The tab keeps no state to return to.
    void restoreContext(quarn::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    // Slot 1 is the first slot, any other number the second.
    void onClearClicked(int SlotNumber);
    // A negative race id is no boss and is refused.
    void onSelectClicked(int SlotNumber, int SelectedRaceID);

private slots:
    void onBossSlotsMessageData();
    void onBossPointsGrantedChanged();

private:
    std::shared_ptr<bossbestiary::TBosstiaryStorage> storage() const;
    void sendEdit(int slotNumber, uint32_t raceId);

    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    TAssignableBossSortProxyModel m_firstSlotBossList;
    TAssignableBossSortProxyModel m_secondSlotBossList;
    TBossSlotQMLInformation m_firstSlot;
    TBossSlotQMLInformation m_secondSlot;
    TBossSlotQMLInformation m_boostedSlot;
};

} // namespace quarn::gamewindow
