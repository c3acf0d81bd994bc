/*
 * Presents the transfer tab to QML as two linked selections, a source with a type and tier and a
 * target with a type and a derived tier. Source and target have a notify signal each, and the
 * source's also covers the gold cost, count and name that depend on it. Choices come in through
 * slots, and the finished request leaves through publishGameAction for others to handle. The costs
 * and lists come from the session's exaltation storage.
 */
#pragma once
// The forge's transfer tab: the objects whose tier may be moved, the objects that may receive it, the costs of a
// transfer, and the transfer request.

#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "gamewindow/exaltation/TUpgradeableObjectModel.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QVariant>

namespace quarn::exaltation {
class TExaltationStorage;
}

namespace quarn::gamewindow {

class TExaltationForgeTransferPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(quint8 dustCostForTransfer READ dustCostForTransfer CONSTANT)
    Q_PROPERTY(QVariant sourceObjectsModel READ sourceObjectsModel CONSTANT)
    Q_PROPERTY(QVariant targetObjectsModel READ targetObjectsModel CONSTANT)
    Q_PROPERTY(quint64 transferGoldCost READ transferGoldCost NOTIFY sourceObjectChanged)
    Q_PROPERTY(quint16 sourceObjectTypeId READ sourceObjectTypeId NOTIFY sourceObjectChanged)
    Q_PROPERTY(quint8 sourceObjectUpgradeTier READ sourceObjectUpgradeTier NOTIFY sourceObjectChanged)
    Q_PROPERTY(quint16 sourceObjectCount READ sourceObjectCount NOTIFY sourceObjectChanged)
    Q_PROPERTY(QString sourceObjectName READ sourceObjectName NOTIFY sourceObjectChanged)
    Q_PROPERTY(quint16 targetObjectTypeId READ targetObjectTypeId NOTIFY targetObjectChanged)
    Q_PROPERTY(quint8 targetObjectUpgradeTier READ targetObjectUpgradeTier NOTIFY targetObjectChanged)

public:
    explicit TExaltationForgeTransferPageController(std::shared_ptr<config::TClientOptions> options);
    ~TExaltationForgeTransferPageController() override;

    // Null is accepted and empties the page. Both selections are lost on each call, even if the
    // session is the same.
    void setGameSession(std::shared_ptr<game::IGameSession> session) override;

    quint8 dustCostForTransfer() const;
    QVariant sourceObjectsModel() const;
    QVariant targetObjectsModel() const;
    quint64 transferGoldCost() const;
    quint16 sourceObjectTypeId() const { return m_sourceObjectTypeId; }
    quint8 sourceObjectUpgradeTier() const { return m_sourceObjectUpgradeTier; }
    quint16 sourceObjectCount() const;
    QString sourceObjectName() const;
    quint16 targetObjectTypeId() const { return m_targetObjectTypeId; }
    // Derived in targetSelected from the source's tier; the player does not choose it.
    quint8 targetObjectUpgradeTier() const { return m_targetObjectUpgradeTier; }

    TUpgradeableObjectModel& sourceObjects() { return m_sourceObjects; }
    TUpgradeableObjectModel& targetObjects() { return m_targetObjects; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Must be emitted after a change to the source's type or tier, since four further values QML
    // shows, or their bindings, rely on it.
    void sourceObjectChanged();
    void targetObjectChanged();

public slots:
    // Also rebuilds the target list and withdraws the chosen target, so it has to come before
    // targetSelected.
    void sourceSelected(int TypeID, int UpgradeTier);
    void targetSelected(int TypeID);
    void requestTransfer();
    // Connected to the storage and also called directly when the tab is shown or the session
    // changes.
    void onTransferGroupsChanged();
    void showDialogTab() override;
    void hideDialogTab() override;

private:
    void reset();
    // Reads the source fields, so they must be up to date before the call.
    void fillTargets();

    ::shared::TQtConnectionManager m_connections;
    // 0 means that no source is chosen; the same holds for the target's type id below.
    quint16 m_sourceObjectTypeId = 0;
    quint8 m_sourceObjectUpgradeTier = 0;
    TUpgradeableObjectModel m_sourceObjects;
    // The pointer lasts as long as the page and is handed to the source model anew for each
    // session; just the counts inside change.
    std::shared_ptr<container::TObjectCountStorage> m_sourceCounts;
    quint16 m_targetObjectTypeId = 0;
    quint8 m_targetObjectUpgradeTier = 0;
    TUpgradeableObjectModel m_targetObjects;
    std::shared_ptr<container::TObjectCountStorage> m_targetCounts;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<exaltation::TExaltationStorage> m_storage;
};

} // namespace quarn::gamewindow
