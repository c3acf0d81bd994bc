#pragma once
// Every object type the character owns, one row per type and tier, with its amount in each place and the loot
// value picture the player's options choose.

#include "cyclopedia/TCharacterInfoStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::gamewindow {

class TItemSummaryModel : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TCharacterInfoItemEntry> {
    Q_OBJECT
public:
    enum ERole {
        AppearanceTypeIDRole = Qt::UserRole + 1,
        UpgradeTierRole,
        NameRole,
        InventoryAmountRole,
        StashAmountRole,
        DepotAmountRole,
        InboxAmountRole,
        StoreInboxAmountRole,
        TotalAmountRole,
        LootValueSourceUnderRole,
        LootValueSourceOverRole,
    };

    // Without options no loot value picture is shown.
    explicit TItemSummaryModel(std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const cyclopedia::TCharacterInfoItemEntry& element, int role) const override;

private:
    int colorizeLootStyle() const;

    const std::shared_ptr<config::TClientOptions> m_clientOptions;
};

} // namespace quarn::gamewindow
