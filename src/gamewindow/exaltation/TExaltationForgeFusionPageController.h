/*
 * Exposes the state of the fusion tab to QML as properties and takes the player's choices back
 * through slots. The chosen object and the chosen resource are announced by separate signals,
 * because selecting an object also rebuilds the list of resources that go with it. The page keeps
 * shared pointers to the session and its storage, and forwards the finished request through
 * publishGameAction instead of sending it itself.
 */
#pragma once
// The forge's fusion tab: the objects the player may fuse, the resource objects of the chosen one's groups, the
// costs of a fusion, and the fusion request.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/exaltation/TUpgradeableObjectModel.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

namespace quarn::exaltation {
class TExaltationStorage;
}

namespace quarn::gamewindow {

class TExaltationForgeFusionPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(quint8 dustCostForFusion READ dustCostForFusion CONSTANT)
    Q_PROPERTY(quint8 sucessChance READ sucessChance CONSTANT)
    Q_PROPERTY(quint8 sucessChanceBonus READ sucessChanceBonus CONSTANT)
    Q_PROPERTY(quint8 baseTierLoss READ baseTierLoss CONSTANT)
    Q_PROPERTY(quint8 improvedTierLoss READ improvedTierLoss CONSTANT)
    Q_PROPERTY(QVariant fusionObjectsModel READ fusionObjectsModel CONSTANT)
    Q_PROPERTY(QVariant resourceObjectsModel READ resourceObjectsModel CONSTANT)
    Q_PROPERTY(quint64 fusionGoldCost READ fusionGoldCost NOTIFY fusionObjectChanged)
    Q_PROPERTY(quint16 fusionObjectTypeId READ fusionObjectTypeId NOTIFY fusionObjectChanged)
    Q_PROPERTY(quint8 fusionObjectUpgradeTier READ fusionObjectUpgradeTier NOTIFY fusionObjectChanged)
    Q_PROPERTY(quint16 resourceObjectTypeId READ resourceObjectTypeId NOTIFY resourceObjectChanged)
    Q_PROPERTY(quint16 resourceObjectCount READ resourceObjectCount NOTIFY resourceObjectChanged)

public:
    explicit TExaltationForgeFusionPageController(std::shared_ptr<config::TClientOptions> options);
    ~TExaltationForgeFusionPageController() override;

    // May be called again with another session or with null; the selection is lost either way.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;

    quint8 dustCostForFusion() const;
    quint8 sucessChance() const;
    quint8 sucessChanceBonus() const;
    quint8 baseTierLoss() const;
    quint8 improvedTierLoss() const;
    QVariant fusionObjectsModel() const;
    QVariant resourceObjectsModel() const;
    quint64 fusionGoldCost() const;
    quint16 fusionObjectTypeId() const { return m_fusionObjectTypeId; }
    quint8 fusionObjectUpgradeTier() const { return m_fusionObjectUpgradeTier; }
    quint16 resourceObjectTypeId() const { return m_resourceObjectTypeId; }
    quint16 resourceObjectCount() const;

    TUpgradeableObjectModel& fusionObjects() { return m_fusionObjects; }
    TUpgradeableObjectModel& resourceObjects() { return m_resourceObjects; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Also the notify signal of fusionGoldCost, which is computed from the type and tier. Code
    // that changes either field must emit it, or QML keeps showing the old price.
    void fusionObjectChanged();
    // Covers resourceObjectCount too, which is looked up afresh on each read.
    void resourceObjectChanged();

public slots:
    void fusionObjectSelected(int TypeID, int UpgradeTier);
    // Type id 0 withdraws the choice; selecting the current id again does nothing and emits
    // nothing.
    void resourceObjectSelected(int TypeID);
    void requestFusion(bool SuccessChanceIncreased, bool TierLossImproved);
    // Starts over from the storage, so a change in the groups discards what the player had chosen.
    void onFusionGroupsChanged();
    void setResourceModel();
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    void reset();

    ::shared::TQtConnectionManager m_connections;
    // Type id 0 means no object is chosen; the tier has a meaning only together with a type.
    quint16 m_fusionObjectTypeId = 0;
    quint8 m_fusionObjectUpgradeTier = 0;
    quint16 m_resourceObjectTypeId = 0;
    TUpgradeableObjectModel m_fusionObjects;
    TUpgradeableObjectModel m_resourceObjects;
    // Created once in the constructor and kept across sessions: its contents are replaced, not the
    // pointer, so the attached models keep seeing the current counts.
    std::shared_ptr<container::TObjectCountStorage> m_counts;
    std::shared_ptr<game::IGameSession> m_session;
    // Taken from m_session and null without one, so readers check it before use.
    std::shared_ptr<exaltation::TExaltationStorage> m_storage;
};

} // namespace quarn::gamewindow
