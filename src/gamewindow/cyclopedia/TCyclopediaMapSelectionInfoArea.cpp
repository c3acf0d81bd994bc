/*
 * Serves the selected area to the panel from one stored record, which a refill replaces whole
 * before its single signal, so readers never see two areas mixed.
 */
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoArea.h"

#include "shared/TextFormatters.h"

#include <algorithm>

namespace quarn::gamewindow {

qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType TCyclopediaMapSelectionInfoArea::selectionType() const
{
    return qmlcomponents::TQuarnEnumsQmlType::ECyclopediaMapSelectionType::SelectionTypeArea;
}

void TCyclopediaMapSelectionInfoArea::setAreaSelection(const TCyclopediaMapAreaSelection& area)
{
    m_area = area;
    emit infoChanged();
}

QString TCyclopediaMapSelectionInfoArea::areaDonationString() const
{
    return ::shared::formatInt64WithEnglishLocale(m_area.donatedAmount);
}

QString TCyclopediaMapSelectionInfoArea::areaDonationThreshold() const
{
    return ::shared::formatInt64WithEnglishLocale(m_area.donationThreshold);
}

double TCyclopediaMapSelectionInfoArea::percentUnlockedImprovedRespawn() const
{
    // Without this check a zero threshold would show as full: 5 / 0 is infinity, which the clamp
    // turns into 1.
    if (m_area.donationThreshold == 0)
        return 0;
    // 250 of 1000 gives 0.25, 1500 of 1000 gives 1.
    return std::min(1.0,
        static_cast<double>(static_cast<uint64_t>(m_area.donatedAmount))
            / static_cast<double>(static_cast<uint64_t>(m_area.donationThreshold)));
}

} // namespace quarn::gamewindow
