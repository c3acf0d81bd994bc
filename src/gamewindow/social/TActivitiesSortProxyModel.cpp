/*
 * Filters and sorts the activities of a list model it creates and owns. Each filter setter goes
 * through setFilterValue, which stores the value, rebuilds the rows and then signals. A row must
 * pass both the text search and the switch for its type.
 */
#include "gamewindow/social/TActivitiesSortProxyModel.h"

#include "gamewindow/social/TActivitiesModel.h"
#include "gamewindow/social/TeamFinderPageSupport.h"

namespace quarn::gamewindow {

TActivitiesSortProxyModel::TActivitiesSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(new TActivitiesModel(this))
{
    setSourceModel(m_model);
    // With dynamic sorting on, the one sort call below also keeps rows in order that arrive or
    // change later.
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

void TActivitiesSortProxyModel::refresh()
{
    invalidate();
}

template <class T> void TActivitiesSortProxyModel::setFilterValue(T& field, const T& value)
{
    // An unchanged value costs no rebuild and sends no signal, which also ends a two-way binding's
    // echo.
    if (field == value)
        return;
    field = value;
    invalidate();
    emit filterChanged();
}

void TActivitiesSortProxyModel::setNameFilter(const QString& filter)
{
    setFilterValue(m_nameFilter, filter);
}

void TActivitiesSortProxyModel::setShowBosses(bool show)
{
    setFilterValue(m_showBosses, show);
}

void TActivitiesSortProxyModel::setShowHunts(bool show)
{
    setFilterValue(m_showHunts, show);
}

void TActivitiesSortProxyModel::setShowQuests(bool show)
{
    setFilterValue(m_showQuests, show);
}

void TActivitiesSortProxyModel::setShowOther(bool show)
{
    setFilterValue(m_showOther, show);
}

bool TActivitiesSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_model->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    // The words are matched against type text, name and alias joined by spaces, so a search can
    // combine a type with a name.
    const QString searched = QStringLiteral("%1 %2 %3")
                                 .arg(index.data(TActivitiesModel::TypeNameRole).toString(),
                                     index.data(TActivitiesModel::NameRole).toString(),
                                     index.data(TActivitiesModel::AliasRole).toString());
    if (!teamFinderTextMatchesFilter(searched, m_nameFilter))
        return false;
    const int type = index.data(TActivitiesModel::TypeRole).toInt();
    // Each bracket can reject one type only: with m_showBosses off, type 1 fails the first and
    // type 2 passes it. A type outside 1 to 4 passes whatever the switches say.
    return (m_showBosses || type != 1) && (m_showHunts || type != 2) && (m_showQuests || type != 3)
        && (m_showOther || type != 4);
}

bool TActivitiesSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QString leftType = left.data(TActivitiesModel::TypeNameRole).toString();
    const QString rightType = right.data(TActivitiesModel::TypeNameRole).toString();
    // The name decides only between equal type texts. Both comparisons respect case, so "Z" comes
    // before "a".
    if (leftType != rightType)
        return leftType < rightType;
    return left.data(TActivitiesModel::NameRole).toString() < right.data(TActivitiesModel::NameRole).toString();
}

} // namespace quarn::gamewindow
