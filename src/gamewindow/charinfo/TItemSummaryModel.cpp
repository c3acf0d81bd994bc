/*
 * Answers the view's role requests for one owned item row: most roles return a stored field, while
 * the total and the two loot value pictures are worked out at each read. The pictures depend on
 * both the row's value tier and the client option fetched through colorizeLootStyle, so nothing
 * derived is kept in the model.
 */
#include "gamewindow/charinfo/TItemSummaryModel.h"

#include "config/TClientOptions.h"
#include "shared/ImageProviders.h"

namespace quarn::gamewindow {

TItemSummaryModel::TItemSummaryModel(std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
    , m_clientOptions(std::move(clientOptions))
{
}

QHash<int, QByteArray> TItemSummaryModel::roleNames() const
{
    return { { AppearanceTypeIDRole, "appearanceTypeID" }, { UpgradeTierRole, "upgradeTier" }, { NameRole, "name" },
        { InventoryAmountRole, "inventoryAmount" }, { StashAmountRole, "stashAmount" },
        { DepotAmountRole, "depotAmount" }, { InboxAmountRole, "inboxAmount" },
        { StoreInboxAmountRole, "storeInboxAmount" }, { TotalAmountRole, "totalAmount" },
        { LootValueSourceUnderRole, "lootValueSourceUnder" }, { LootValueSourceOverRole, "lootValueSourceOver" } };
}

int TItemSummaryModel::colorizeLootStyle() const
{
    // Missing options give 0, a style that matches neither picture role.
    return m_clientOptions ? m_clientOptions->getIntOption(config::EClientOption::ColorizeLootStyle) : 0;
}

QVariant TItemSummaryModel::dataForElement(const cyclopedia::TCharacterInfoItemEntry& element, int role) const
{
    switch (role) {
    case AppearanceTypeIDRole:
        return element.objectTypeID;
    case UpgradeTierRole:
        // The tier field counts only when hasTier is set; otherwise the row reports 0, which the
        // sort proxy also compares.
        return element.hasTier ? element.tier : 0;
    case NameRole:
        return element.name;
    case InventoryAmountRole:
        return element.inventoryAmount;
    case StashAmountRole:
        return element.stashAmount;
    case DepotAmountRole:
        return element.depotAmount;
    case InboxAmountRole:
        return element.inboxAmount;
    case StoreInboxAmountRole:
        return element.storeInboxAmount;
    case TotalAmountRole:
        // Widening the first amount makes the whole chain add in 64 bits, so large amounts in
        // several places don't wrap.
        return static_cast<qulonglong>(element.inventoryAmount) + element.stashAmount + element.depotAmount
            + element.inboxAmount + element.storeInboxAmount;
    case LootValueSourceUnderRole:
        // Style 1 fills only this role and style 2 only the next, so a row never has both
        // pictures; value tier 0 has none in either style.
        return colorizeLootStyle() == 1 && element.valueTier != 0
            ? shared::getContainerSlotGlowingBorderUrl(element.valueTier)
            : QString();
    case LootValueSourceOverRole:
        return colorizeLootStyle() == 2 && element.valueTier != 0
            ? shared::getContainerSlotColorEdgeUrl(element.valueTier)
            : QString();
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
