/*
 * Decides which houses the tab shows and in what order. The filter and sort setters funnel through
 * changeValue, which stores a new value, makes Qt run filterAcceptsRow and lessThan again over the
 * rows of m_houses, and then emits the matching signal. Both callbacks read houses through the
 * model's roles, so they see the same values as the view. The constructor has to attach the model
 * and start the sort before any of this takes effect.
 */
#include "gamewindow/cyclopedia/THousesSortProxyModel.h"

#include "shared/CollationLocale.h"

#include <limits>
#include <unordered_map>

namespace quarn::gamewindow {

namespace {

using EHouseState = qmlcomponents::TQuarnEnumsQmlType::EHouseState;

int houseStateValue(EHouseState state)
{
    return static_cast<int>(state);
}

// The sort groups of the auction orders: auctions, rented houses, empty houses, houses still updating.
const std::unordered_map<int, int>& houseStateSortGroups()
{
    static const std::unordered_map<int, int> groups {
        { houseStateValue(EHouseState::HouseStateAuctioned), 0 },
        { houseStateValue(EHouseState::HouseStateRented), 1 },
        { houseStateValue(EHouseState::HouseStateTransferPending), 1 },
        { houseStateValue(EHouseState::HouseStateMoveOutPending), 1 },
        { houseStateValue(EHouseState::HouseStateUnoccupied), 2 },
        { houseStateValue(EHouseState::HouseStateUnknown), 3 },
    };
    return groups;
}

// A state missing from the table gets the largest int, so it sorts behind group 3 instead of being
// mistaken for one of the known groups.
int houseSortGroupOf(int state)
{
    const auto& groups = houseStateSortGroups();
    const auto found = groups.find(state);
    return found != groups.end() ? found->second : std::numeric_limits<int>::max();
}

} // namespace

THousesSortProxyModel::THousesSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_collator(::shared::collationLocale())
{
    // Numeric mode compares digit runs as numbers, so "House 2" comes before "House 10".
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(&m_houses);
    setDynamicSortFilter(true);
    // A proxy without a sort column keeps the source order and never asks lessThan. The column is
    // just a switch here, since lessThan reads roles, not columns.
    sort(0, Qt::AscendingOrder);
}

// Setting the stored value again does nothing, which spares a full re-sort. The signal goes out
// last, so listeners already find the rows in their new order.
template <typename T>
void THousesSortProxyModel::changeValue(T& stored, const T& value, void (THousesSortProxyModel::*notify)())
{
    if (stored == value)
        return;
    stored = value;
    invalidateFilter();
    invalidate();
    emit(this->*notify)();
}

void THousesSortProxyModel::setTownFilter(const QString& town)
{
    changeValue(m_townFilter, town, &THousesSortProxyModel::townFilterChanged);
}

void THousesSortProxyModel::setStateFilter(int state)
{
    changeValue(m_stateFilter, state, &THousesSortProxyModel::stateFilterChanged);
}

void THousesSortProxyModel::setHouseTypeFilter(int houseType)
{
    changeValue(m_houseTypeFilter, houseType, &THousesSortProxyModel::houseTypeFilterChanged);
}

void THousesSortProxyModel::setSortOrder(int sortOrder)
{
    changeValue(m_sortOrder, sortOrder, &THousesSortProxyModel::sortOrderChanged);
}

bool THousesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_houses.index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    const auto role = [&row](int which) { return row.data(which); };
    if (!m_townFilter.isEmpty()) {
        // The filter text equal to the translated "my houses" entry is not a town. It keeps houses
        // the character owns, has a bid limit on, or is being offered.
        if (m_townFilter.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0) {
            if (!role(THousesModel::IsOwnHouseRole).toBool() && !role(THousesModel::OwnLimitSetRole).toBool()
                && !role(THousesModel::IsHouseOfferedToMeRole).toBool())
                return false;
        } else if (role(THousesModel::TownRole).toString().compare(m_townFilter, Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    const bool isGuildHall = role(THousesModel::IsGuildHallRole).toBool();
    // House type 1 shows guild halls alone; every other value shows everything except guild halls.
    if (isGuildHall != (m_houseTypeFilter == 1))
        return false;
    const int state = role(THousesModel::StateRole).toInt();
    if (m_stateFilter == houseStateValue(EHouseState::HouseStateAuctioned))
        return state == houseStateValue(EHouseState::HouseStateAuctioned);
    // Rented includes the two pending states, as in the sort groups, because such a house still
    // has a renter. A state filter other than auctioned or rented lets all states through.
    if (m_stateFilter == houseStateValue(EHouseState::HouseStateRented))
        return state == houseStateValue(EHouseState::HouseStateRented)
            || state == houseStateValue(EHouseState::HouseStateTransferPending)
            || state == houseStateValue(EHouseState::HouseStateMoveOutPending);
    return true;
}

// Equal values fall back to the name, so the order does not depend on the source rows.
bool THousesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool nameFirst = m_collator.compare(left.data(THousesModel::NameRole).toString(),
                               right.data(THousesModel::NameRole).toString())
        < 0;
    const auto byValue = [&](int role) {
        const qlonglong a = left.data(role).toLongLong();
        const qlonglong b = right.data(role).toLongLong();
        return a != b ? a < b : nameFirst;
    };
    switch (m_sortOrder) {
    case 1:
        return byValue(THousesModel::SizeRole);
    case 2:
        return byValue(THousesModel::RentRole);
    case 3:
    case 4: {
        const int leftState = left.data(THousesModel::StateRole).toInt();
        const int rightState = right.data(THousesModel::StateRole).toInt();
        const int auctioned = houseStateValue(EHouseState::HouseStateAuctioned);
        // Bids matter just between two auctions. Otherwise the group decides: a rented house (1)
        // precedes an unoccupied one (2), while rented and transfer pending (both 1) go by name.
        if (leftState != auctioned || rightState != auctioned) {
            const int leftGroup = houseSortGroupOf(leftState);
            const int rightGroup = houseSortGroupOf(rightState);
            return leftGroup != rightGroup ? leftGroup < rightGroup : nameFirst;
        }
        const bool leftBids = left.data(THousesModel::HasBidsRole).toBool();
        const bool rightBids = right.data(THousesModel::HasBidsRole).toBool();
        // Auctions with bids come before those without, and two without bids go by name, so the
        // comparisons below see real bids on both sides.
        if (leftBids != rightBids)
            return leftBids;
        if (!leftBids)
            return nameFirst;
        if (m_sortOrder == 3) {
            const qlonglong a = left.data(THousesModel::HighestBidRole).toLongLong();
            const qlonglong b = right.data(THousesModel::HighestBidRole).toLongLong();
            // Highest bid first, the reverse of byValue: 500 comes before 300. Order 4 instead
            // puts the auction ending soonest first.
            return a != b ? a > b : nameFirst;
        }
        return byValue(THousesModel::TimeUntilAuctionEndRole);
    }
    default:
        return nameFirst;
    }
}

} // namespace quarn::gamewindow
