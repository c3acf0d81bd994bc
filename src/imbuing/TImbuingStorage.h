#pragma once
// What the server last sent for the imbuing dialog (the item, its slots, the offered
// imbuements and the player's astral sources) and the questions the dialog asks of it.

#include "imbuing/TAstralSource.h"
#include "imbuing/TImbuementData.h"
#include "imbuing/TImbuementSlot.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::imbuing {

class TImbuingStorage : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The item travels as one 32-bit value: object type id in bits 0-15, the tier flag in
    // bits 16-23, the tier in bits 24-31.
    static uint32_t packImbuedItem(uint16_t objectTypeId, bool hasUpgradeTier, uint8_t upgradeTier);

    // Replaces everything and always announces it, even when nothing differs.
    virtual void setImbuingData(uint32_t imbuedItem, std::vector<TImbuementSlot> imbuementSlots,
        std::vector<TImbuementData> imbuements, std::vector<TAstralSource> astralSources);

    uint16_t getImbuedItemObjectId() const { return m_imbuedItemObjectId; }
    bool hasImbuedItemUpgradeTier() const { return m_hasImbuedItemUpgradeTier; }
    // Meaningful only with hasImbuedItemUpgradeTier.
    uint8_t getImbuedItemUpgradeTier() const { return m_imbuedItemUpgradeTier; }
    const std::vector<TImbuementSlot>& getImbuementSlots() const { return m_imbuementSlots; }
    const std::vector<TImbuementData>& getAvailableImbuements() const { return m_availableImbuements; }

    // Each category once, in plain code-unit order (capitals before small letters).
    virtual std::vector<QString> getImbuementCategories() const;
    // The offered imbuements of exactly this category, in the server's order.
    virtual std::vector<TImbuementData> getImbuementsOfCategory(const QString& category) const;
    // The player's entry for each item the imbuement needs (none for an item the player
    // lacks); `enoughAstralSourcesForImbuement` tells whether the player holds enough of all.
    virtual std::vector<TAstralSource> getAvailableAstralSources(
        uint32_t imbuementId, bool& enoughAstralSourcesForImbuement) const;

signals:
    void imbuingDataChanged();

private:
    uint16_t m_imbuedItemObjectId = 0;
    bool m_hasImbuedItemUpgradeTier = false;
    uint8_t m_imbuedItemUpgradeTier = 0;
    std::vector<TImbuementSlot> m_imbuementSlots;
    std::vector<TImbuementData> m_availableImbuements;
    std::vector<TAstralSource> m_availableAstralSources;
};

} // namespace quarn::imbuing
