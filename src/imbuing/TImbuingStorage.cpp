/*
 * Holds the latest imbuing data as one set and answers the dialog's queries from it.
 * setImbuingData unpacks the item value that packImbuedItem composes, so the two must agree on the
 * bit layout. The queries compute their results afresh as copies, which stay valid when the next
 * update replaces the lists.
 */
#include "imbuing/TImbuingStorage.h"

#include <algorithm>
#include <iterator>

namespace quarn::imbuing {

uint32_t TImbuingStorage::packImbuedItem(uint16_t objectTypeId, bool hasUpgradeTier, uint8_t upgradeTier)
{
    // Each part is widened before its shift. Type 3161 (0x0C59) with tier 2 gives 0x02010C59.
    return uint32_t { objectTypeId } | (uint32_t { hasUpgradeTier } << 16) | (uint32_t { upgradeTier } << 24);
}

void TImbuingStorage::setImbuingData(uint32_t imbuedItem, std::vector<TImbuementSlot> imbuementSlots,
    std::vector<TImbuementData> imbuements, std::vector<TAstralSource> astralSources)
{
    m_imbuedItemObjectId = static_cast<uint16_t>(imbuedItem & 0xFFFF);
    // Any nonzero value in bits 16 to 23 counts as having a tier.
    m_hasImbuedItemUpgradeTier = ((imbuedItem >> 16) & 0xFF) != 0;
    m_imbuedItemUpgradeTier = static_cast<uint8_t>(imbuedItem >> 24);
    m_imbuementSlots = std::move(imbuementSlots);
    m_availableImbuements = std::move(imbuements);
    m_availableAstralSources = std::move(astralSources);
    // All members are set by now, so a slot that queries the storage sees one consistent update.
    emit imbuingDataChanged();
}

std::vector<QString> TImbuingStorage::getImbuementCategories() const
{
    std::vector<QString> categories;
    categories.reserve(m_availableImbuements.size());
    for (const TImbuementData& imbuement : m_availableImbuements)
        categories.push_back(imbuement.category);
    // QString's operator< compares code units, not the locale's collation.
    std::sort(categories.begin(), categories.end());
    // std::unique drops only adjacent repeats, hence the sort before it.
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

std::vector<TImbuementData> TImbuingStorage::getImbuementsOfCategory(const QString& category) const
{
    std::vector<TImbuementData> imbuements;
    std::copy_if(m_availableImbuements.begin(), m_availableImbuements.end(), std::back_inserter(imbuements),
        [&category](const TImbuementData& imbuement) { return imbuement.category == category; });
    return imbuements;
}

std::vector<TAstralSource> TImbuingStorage::getAvailableAstralSources(
    uint32_t imbuementId, bool& enoughAstralSourcesForImbuement) const
{
    const auto imbuement = std::find_if(m_availableImbuements.begin(), m_availableImbuements.end(),
        [imbuementId](const TImbuementData& offered) { return offered.id == imbuementId; });
    // An id that is not offered reports not enough, whereas an offered imbuement without sources
    // returns an equally empty list but reports enough.
    if (imbuement == m_availableImbuements.end()) {
        enoughAstralSourcesForImbuement = false;
        return {};
    }
    enoughAstralSourcesForImbuement = true;
    std::vector<TAstralSource> held;
    for (const TAstralSource& required : imbuement->astralSources) {
        const auto available = std::find_if(m_availableAstralSources.begin(), m_availableAstralSources.end(),
            [&required](const TAstralSource& source) { return source.objectTypeId == required.objectTypeId; });
        if (available == m_availableAstralSources.end()) {
            enoughAstralSourcesForImbuement = false;
            // The loop goes on after a shortage, so the result still covers the remaining items.
            // With 25 and 10 needed and 30 and 4 held, both entries are returned and the flag is
            // false.
            continue;
        }
        if (available->count < required.count)
            enoughAstralSourcesForImbuement = false;
        held.push_back(*available);
    }
    return held;
}

} // namespace quarn::imbuing
