/*
 * Owns the full boss list and shows it through a proxy that sorts and filters by name; the setters
 * change the list underneath, while the filter text is also kept here to tell a new text from a
 * repeated one.
 */
#include "gamewindow/cyclopedia/TAssignableBossSortProxyModel.h"

namespace quarn::gamewindow {

TAssignableBossSortProxyModel::TAssignableBossSortProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_bosses);
    setSortRole(TAssignableBossModel::NameRole);
    setFilterRole(TAssignableBossModel::NameRole);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    // One call is enough: Qt's proxy sorts dynamically by default, so later rows keep this order.
    sort(0, Qt::AscendingOrder);
}

// The bosses go before the proxy's own part: let go of them first.
TAssignableBossSortProxyModel::~TAssignableBossSortProxyModel()
{
    setSourceModel(nullptr);
}

void TAssignableBossSortProxyModel::setEntries(std::vector<bossbestiary::TAssignableBoss> bosses)
{
    m_bosses.setElements(std::move(bosses));
    invalidate();
}

void TAssignableBossSortProxyModel::setBossPointsGranted(const bossbestiary::TBosstiaryGradeTable& table)
{
    m_bosses.setBossPointsGranted(table);
}

void TAssignableBossSortProxyModel::setNameFilter(const QString& text)
{
    if (text == m_nameFilter)
        return;
    m_nameFilter = text;
    setFilterFixedString(text);
    emit filterChanged();
}

void TAssignableBossSortProxyModel::resetFilter()
{
    // QString() compares equal to an empty text, so resetting an empty filter emits nothing.
    setNameFilter(QString());
}

} // namespace quarn::gamewindow
