#pragma once
// One slot of the inventory panel or of a container window as QML shows it: the object with its
// count, tier, liquid and hook, the overlay text, drop acceptance, background, tutorial marker and
// loot-container tooltip, each announced by its own signal.

#include "container/TContainerSlotData.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::container {

class TContainerSlotQmlInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int slotID READ slotID NOTIFY slotIDChanged)
    Q_PROPERTY(int objectID READ objectID NOTIFY appearanceChanged)
    Q_PROPERTY(int objectCount READ objectCount NOTIFY appearanceChanged)
    Q_PROPERTY(int upgradeTier READ upgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY appearanceChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ acceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(QString lootContainerTooltip READ lootContainerTooltip NOTIFY lootContainerTooltipChanged)

public:
    explicit TContainerSlotQmlInformation(QObject* parent = nullptr);
    ~TContainerSlotQmlInformation() override;

    // Announces each changed field once, in a fixed order; a change of the has-object field alone is silent.
    void setSlotData(const TContainerSlotData& data);
    const TContainerSlotData& slotData() const { return m_data; }
    // Lets the object advance to `now`; an expiring object shows its remaining time when that is asked for.
    void updateTime(int64_t now);
    void setShowRemainingTime(bool show) { m_showRemainingTime = show; }
    // Rebuilds the charge or remaining-time text of a wearing-out or expiring object with the new flag.
    void setShowAlsoWhenUnused(bool show);
    void setBackgroundImage(const QString& image);

    int slotID() const { return m_data.slotId; }
    int objectID() const;
    int objectCount() const;
    int upgradeTier() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;
    QString text() const { return m_data.text; }
    bool acceptsDrop() const { return m_data.acceptsDrop; }
    bool isUpdatable() const { return m_data.isUpdatable; }
    QString backgroundImage() const { return m_backgroundImage; }
    int tutorialMarkerID() const { return m_data.tutorialMarkerId; }
    QString lootContainerTooltip() const { return m_data.lootContainerTooltip; }

signals:
    void slotIDChanged();
    void appearanceChanged();
    void textChanged();
    void acceptsDropChanged();
    void isUpdatableChanged();
    void backgroundImageChanged();
    void tutorialMarkerIDChanged();
    void lootContainerTooltipChanged();

private:
    TContainerSlotData m_data;
    bool m_showRemainingTime = false;
    bool m_showAlsoWhenUnused = false;
    QString m_backgroundImage;
};

} // namespace quarn::container
