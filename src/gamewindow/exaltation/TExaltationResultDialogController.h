/*
 * Holds the outcome of one fusion or transfer and exposes it to QML as read-only properties. Most
 * getters read straight from the stored result record, which is the state the page shows. The
 * properties are CONSTANT and have no change signal, so a binding does not re-read them: a new
 * result has to be in place before the page that shows it is created.
 */
#pragma once
// The animated outcome of a fusion or a transfer: the objects before and after, success or failure, and the bonus a
// fusion triggered with what it saved.

#include "exaltation/TExaltationResultInfo.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <memory>

namespace quarn::config {
// Forward declarations are enough here because the header only holds shared pointers to these
// types; the result record is included in full because it is a value member.
class TClientOptions;
}
namespace quarn::game {
class IGameSession;
}

namespace quarn::gamewindow {

class TExaltationResultDialogController : public TDialogControllerBase {
    Q_OBJECT
    using EFusionBonusEffect = exaltation::TExaltationResultInfo::EFusionBonusEffect;
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion CONSTANT)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful CONSTANT)
    Q_PROPERTY(quint16 inputObjectTypeId READ inputObjectTypeId CONSTANT)
    Q_PROPERTY(quint8 inputObjectUpgradeTier READ inputObjectUpgradeTier CONSTANT)
    Q_PROPERTY(quint16 resultObjectTypeId READ resultObjectTypeId CONSTANT)
    Q_PROPERTY(quint8 resultObjectUpgradeTier READ resultObjectUpgradeTier CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EFusionBonusEffect fusionBonus READ fusionBonus CONSTANT)
    Q_PROPERTY(quint8 dustCost READ dustCost CONSTANT)
    Q_PROPERTY(quint8 coreCount READ coreCount CONSTANT)
    Q_PROPERTY(quint64 goldCost READ goldCost CONSTANT)
    Q_PROPERTY(quint16 bonusObjectTypeId READ bonusObjectTypeId CONSTANT)
    Q_PROPERTY(quint8 bonusObjectUpgradeTier READ bonusObjectUpgradeTier CONSTANT)

public:
    TExaltationResultDialogController(
        std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem);
    ~TExaltationResultDialogController() override;

    void createQmlItem() override;
    // Only swaps the stored pointer. It neither closes the dialog nor touches the shown result,
    // and a null session is stored like any other.
    void setGameSession(std::shared_ptr<game::IGameSession> session) { m_session = std::move(session); }

    bool smoothTextureFiltering() const;
    bool isFusion() const { return m_info.isFusion; }
    bool wasSuccessful() const { return m_info.wasSuccessful; }
    quint16 inputObjectTypeId() const { return m_info.inputObjectTypeId; }
    quint8 inputObjectUpgradeTier() const { return m_info.inputObjectUpgradeTier; }
    quint16 resultObjectTypeId() const { return m_info.resultObjectTypeId; }
    quint8 resultObjectUpgradeTier() const { return m_info.resultObjectUpgradeTier; }
    EFusionBonusEffect fusionBonus() const { return m_info.fusionBonus; }
    quint8 dustCost() const;
    // Narrows to eight bits for the property type, so a count of 256 would read as 0.
    quint8 coreCount() const { return static_cast<quint8>(m_info.coreCount); }
    quint64 goldCost() const;
    quint16 bonusObjectTypeId() const { return m_info.bonusObjectTypeId; }
    quint8 bonusObjectUpgradeTier() const { return m_info.bonusObjectUpgradeTier; }

public slots:
    void requestClose();
    // The parameter type is spelled with its full namespace because moc records type names as
    // written, and connections made or queued by name depend on that text.
    void showDialog(quarn::exaltation::TExaltationResultInfo ResultInfo);

private:
    std::shared_ptr<config::TClientOptions> m_options;
    exaltation::TExaltationResultInfo m_info;
    std::shared_ptr<game::IGameSession> m_session;
};

} // namespace quarn::gamewindow
