#pragma once
// The selection panel's area: its name, exploration, donations and the donation threshold of improved
// respawn. The map tab keeps one object while areas are selected one after another and refills it.

#include "gamewindow/cyclopedia/ICyclopediaMapSelectionInfo.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelection.h"

namespace quarn::gamewindow {

class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo {
    Q_OBJECT
    // Refilled in place when another area is selected, so these follow infoChanged too.
    Q_PROPERTY(QString areaName READ areaName NOTIFY infoChanged)
    Q_PROPERTY(int areaID READ areaID NOTIFY infoChanged)
    Q_PROPERTY(double percentExplored READ percentExplored NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationString READ areaDonationString NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationThreshold READ areaDonationThreshold NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationsTooltip READ areaDonationsTooltip NOTIFY infoChanged)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ percentUnlockedImprovedRespawn NOTIFY infoChanged)
    Q_PROPERTY(bool rejectDonations READ rejectDonations NOTIFY infoChanged)
public:
    using ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo;

    qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType selectionType() const override;
    // Takes the record and emits infoChanged.
    void setAreaSelection(const TCyclopediaMapAreaSelection& area);
    const TCyclopediaMapAreaSelection& areaSelection() const { return m_area; }

    QString areaName() const { return m_area.name; }
    int areaID() const { return m_area.areaId; }
    double percentExplored() const { return m_area.exploredFraction; }
    QString areaDonationString() const;
    QString areaDonationThreshold() const;
    QString areaDonationsTooltip() const { return m_area.donationsTooltip; }
    // 0 without a threshold, at most 1.
    double percentUnlockedImprovedRespawn() const;
    bool rejectDonations() const { return m_area.rejectDonations; }

signals:
    void infoChanged();

private:
    TCyclopediaMapAreaSelection m_area;
};

} // namespace quarn::gamewindow
