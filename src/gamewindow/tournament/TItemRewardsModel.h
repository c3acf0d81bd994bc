#pragma once
// The reward items of one tournament character as a grid of slots: the items still to claim, then the items already
// claimed, then empty slots until the grid has as many slots as QML wants to fill.

#include "shared/TSimpleVectorAbstractListModel.h"
#include "tournament/TournamentRecords.h"

#include <cstdint>
#include <vector>

namespace quarn::gamewindow {

// One slot. An unclaimed item has its id and no amount, a claimed one an amount and id 0, an empty slot neither.
// The id and the amount keep the server's 32 bits: a claim names the item by this id.
struct TItemRewardInfo {
    uint32_t itemId = 0;
    uint16_t appearanceTypeId = 0;
    uint32_t amount = 0;
};

class TItemRewardsModel : public ::shared::TSimpleVectorAbstractListModel<TItemRewardInfo> {
    Q_OBJECT
    Q_PROPERTY(int minimumItemCount READ minimumItemCount WRITE setMinimumItemCount NOTIFY minimumItemCountChanged)

public:
    enum ERole {
        ItemIdRole = Qt::UserRole + 1,
        AppearanceTypeIdRole,
        AmountRole,
    };

    TItemRewardsModel(std::vector<tournament::TTournamentUnclaimedItem> unclaimedItems,
        std::vector<tournament::TTournamentClaimedItem> claimedItems, QObject* parent = nullptr);
    ~TItemRewardsModel() override;

    QHash<int, QByteArray> roleNames() const override;

    int minimumItemCount() const { return m_minimumItemCount; }
    // A new value rebuilds the slots; the current one changes nothing.
    void setMinimumItemCount(int count);

signals:
    void minimumItemCountChanged();

protected:
    QVariant dataForElement(const TItemRewardInfo& element, int role) const override;

private:
    void buildRows();

    std::vector<tournament::TTournamentUnclaimedItem> m_unclaimedItems;
    std::vector<tournament::TTournamentClaimedItem> m_claimedItems;
    int m_minimumItemCount = 0;
};

} // namespace quarn::gamewindow
