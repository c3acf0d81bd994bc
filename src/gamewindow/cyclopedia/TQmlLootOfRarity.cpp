/*
 * Picks the entries of one rarity out of a race's whole loot list, wraps each in a slot and pads
 * the list to full rows. The stored rarity later selects the heading and the tooltip from two
 * parallel tables. The slots get no QObject parent, so the destructor has to delete them.
 */
#include "gamewindow/cyclopedia/TQmlLootOfRarity.h"

#include "cyclopedia/TMonsterRaceStorage.h"
#include "gamewindow/cyclopedia/TQmlLoot.h"

#include <array>

namespace quarn::gamewindow {

namespace {

const std::array<const char*, 5> rarityTexts { QT_TRID_NOOP("monsters_object_rarity_common"),
    QT_TRID_NOOP("monsters_object_rarity_uncommon"), QT_TRID_NOOP("monsters_object_rarity_semirare"),
    QT_TRID_NOOP("monsters_object_rarity_rare"), QT_TRID_NOOP("monsters_object_rarity_veryrare") };
const std::array<const char*, 5> rarityTooltips { QT_TRID_NOOP("monsters_object_rarity_common_tooltip"),
    QT_TRID_NOOP("monsters_object_rarity_uncommon_tooltip"), QT_TRID_NOOP("monsters_object_rarity_semirare_tooltip"),
    QT_TRID_NOOP("monsters_object_rarity_rare_tooltip"), QT_TRID_NOOP("monsters_object_rarity_veryrare_tooltip") };

QString rarityText(const std::array<const char*, 5>& texts, int rarity)
{
    // Keeps the index within the table: 0 to 4 are valid, and -1 or 5 gives the unknown text.
    if (rarity < 0 || rarity >= static_cast<int>(texts.size()))
        return qtTrId("monsters_unknown_data");
    return qtTrId(texts[static_cast<size_t>(rarity)]);
}

} // namespace

TQmlLootOfRarity::TQmlLootOfRarity(int rarity, const std::vector<cyclopedia::TMonsterLootItem>& loot)
    : m_rarity(rarity)
{
    for (const cyclopedia::TMonsterLootItem& item : loot)
        if (item.rarity == rarity)
            m_lootItems.append(new TQmlLoot(item));
    // The empty test is needed because 0 % 15 is 0: no objects give 15 fillers, 15 objects give
    // none, and 16 get 14 fillers for two rows.
    while (m_lootItems.isEmpty() || m_lootItems.size() % columns != 0)
        m_lootItems.append(new TQmlLoot());
}

TQmlLootOfRarity::~TQmlLootOfRarity()
{
    qDeleteAll(m_lootItems);
}

QString TQmlLootOfRarity::rarityString() const
{
    return rarityText(rarityTexts, m_rarity);
}

QString TQmlLootOfRarity::rarityTooltip() const
{
    return rarityText(rarityTooltips, m_rarity);
}

} // namespace quarn::gamewindow
