/*
 * Narrows a combined list, held here as the source model, to one type and optionally one source.
 * Both filters are stored here and read by filterAcceptsRow, so a change invalidates the proxy
 * before it is announced. The same type filter also decides which of two stored colour sets the
 * four colour getters read through colorOf.
 */
#include "gamewindow/charinfo/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

TOutfitMountSummonSkinsListDataModelSortFilterProxy::TOutfitMountSummonSkinsListDataModelSortFilterProxy(
    QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_model);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setTypeFilter(EQmlOutfitMountTypeFilter filter)
{
    if (filter == m_typeFilter)
        return;
    m_typeFilter = filter;
    invalidate();
    emit typeFilterChanged();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setSourceFilter(EQmlOutfitMountSourceFilter filter)
{
    // The check uses the type set at this moment, so a caller changing both sets the type first:
    // going from mounts to standard outfits, the source choice would otherwise be dropped. An
    // ignored choice emits no signal.
    if (filter == m_sourceFilter || (filter == Standard && m_typeFilter == Mounts)
        || (filter == Store && m_typeFilter == SummonSkins))
        return;
    m_sourceFilter = filter;
    invalidate();
    emit sourceFilterChanged();
}

// The member pointer names the colour part, so the four getters share this one choice of colour
// set; the stored value is an index that getOutfitColor turns into a colour.
QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::colorOf(
    uint8_t cyclopedia::TOutfitColorIndexes::*part) const
{
    switch (m_typeFilter) {
    case Outfits:
        return appearances::getOutfitColor(m_outfitColors.*part);
    case Mounts:
        return appearances::getOutfitColor(m_mountColors.*part);
    default:
        return QColor(Qt::black);
    }
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::headColor() const
{
    return colorOf(&cyclopedia::TOutfitColorIndexes::head);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::torsoColor() const
{
    return colorOf(&cyclopedia::TOutfitColorIndexes::torso);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::legsColor() const
{
    return colorOf(&cyclopedia::TOutfitColorIndexes::legs);
}

QColor TOutfitMountSummonSkinsListDataModelSortFilterProxy::detailColor() const
{
    return colorOf(&cyclopedia::TOutfitColorIndexes::detail);
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setOutfitColors(const cyclopedia::TOutfitColorIndexes& colors)
{
    m_outfitColors = colors;
    announceColors();
}

void TOutfitMountSummonSkinsListDataModelSortFilterProxy::setMountColors(const cyclopedia::TOutfitColorIndexes& colors)
{
    m_mountColors = colors;
    announceColors();
}

// Each colour property has its own notify signal, so all four must be emitted for bindings to
// update. This happens even when the set just stored is not the one on show or holds the same
// values.
void TOutfitMountSummonSkinsListDataModelSortFilterProxy::announceColors()
{
    emit headColorIndexChanged();
    emit torsoColorIndexChanged();
    emit legsColorIndexChanged();
    emit detailColorIndexChanged();
}

bool TOutfitMountSummonSkinsListDataModelSortFilterProxy::filterAcceptsRow(
    int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex row = m_model.index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    const int source = row.data(TOutfitsMountsSummonSkinsModel::SourceRole).toInt();
    // The filter's values are one above the model's because All takes 0: filter Quest is 2 but
    // matches source 1. Comparing the two numbers directly would pick the wrong rows.
    const bool sourcePasses = m_sourceFilter == All || (m_sourceFilter == Standard && source == 0)
        || (m_sourceFilter == Quest && source == 1) || (m_sourceFilter == Store && source == 2);
    if (!sourcePasses)
        return false;
    switch (m_typeFilter) {
    case Outfits:
        return row.data(TOutfitsMountsSummonSkinsModel::IsOutfitRole).toBool();
    case Mounts:
        return row.data(TOutfitsMountsSummonSkinsModel::IsMountRole).toBool();
    case SummonSkins:
        return row.data(TOutfitsMountsSummonSkinsModel::IsSummonSkinRole).toBool();
    default:
        return false;
    }
}

} // namespace quarn::gamewindow
