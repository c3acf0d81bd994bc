#pragma once
// What an object type list shows of its types: filtered by name, category, shown picture and the player's
// filter choices, and sorted by name as people read numbers in names ("Name 2" before "Name 10").

#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"
#include "gamewindow/itemlists/TAppearanceTypeListModel.h"

#include <QCollator>
#include <QSortFilterProxyModel>

namespace quarn::game {
class TPlayerData;
}

namespace quarn::gamewindow {

class TAppearanceTypeListModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The arguments are those of the list model the proxy holds.
    TAppearanceTypeListModelSortFilterProxy(bool compactCounts, bool itemTrackingEnabled, bool countByTypeId,
        std::shared_ptr<config::TClientOptions> options, QObject* parent = nullptr);
    ~TAppearanceTypeListModelSortFilterProxy() override;

    TAppearanceTypeListModel& typeListModel() { return m_model; }

    // Until a player is set no row passes.
    void setDataSources(std::shared_ptr<game::TPlayerData> player,
        std::shared_ptr<cyclopedia::TItemPriceStorage> prices,
        std::shared_ptr<cyclopedia::TItemTrackingStorage> tracking,
        std::shared_ptr<container::TObjectCountStorage> counts);
    void releaseDataSources();
    // One row without tier per type, in the given order.
    void setAppearanceTypes(const std::vector<appearances::TAppearanceType>& types);
    void setFilter(const QString& name, const TAppearanceTypeListFilter& filter, bool showLockerOnly);
    // Clears name, category, picture and filter choices; the locker flag and the show-all flag stay.
    void resetFilter();
    // Category -1 or 255 shows every category; 29 stands for all weapons (16 to 21).
    void setCategoryFilter(int category);
    // 0 shows every picture.
    void setDisplayTypeIdFilter(uint16_t displayTypeId);
    // Whether rows show while no filter is set.
    void setAcceptsAllWithoutFilter(bool accepts);

    int categoryFilter() const { return m_categoryFilter; }
    const QString& nameFilter() const { return m_nameFilter; }
    const TAppearanceTypeListFilter& filter() const { return m_filter; }
    uint16_t displayTypeIdFilter() const { return m_displayTypeIdFilter; }
    bool showLockerOnly() const { return m_showLockerOnly; }

    // Whether any row, filtered out or not, of the category is classified.
    bool hasAvailableEntryInCategory(int category) const;
    // The picture of a shown row.
    uint16_t displayTypeIdAt(int row) const;

signals:
    void showLockerOnlyChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TAppearanceTypeListModel m_model;
    QCollator m_collator;
    std::shared_ptr<game::TPlayerData> m_player;
    int m_categoryFilter = -1;
    QString m_nameFilter;
    uint16_t m_displayTypeIdFilter = 0;
    TAppearanceTypeListFilter m_filter;
    bool m_acceptsAllWithoutFilter = false;
    bool m_showLockerOnly = false;
};

} // namespace quarn::gamewindow
