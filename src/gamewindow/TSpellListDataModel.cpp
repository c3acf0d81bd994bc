/*
 * Offers the spell storage to QML views as a flat, read-only list with one row per spell. Nothing
 * is cached: row count and values are read from the storage on each call, and roleNames gives QML
 * the names under which data answers.
 */
#include "gamewindow/TSpellListDataModel.h"

#include "game/TSpellInfoStorage.h"
#include "shared/ImageProviders.h"

namespace quarn::gamewindow {

TSpellListDataModel::TSpellListDataModel(game::TSpellInfoStorage* spells, QObject* parent)
    : QAbstractListModel(parent)
    , m_spells(spells)
{
}

int TSpellListDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_spells->getSpellCount();
}

QVariant TSpellListDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // The storage keeps no copy of the adjusted table: walk it to the row.
    auto spell = m_spells->begin();
    // Row 3 takes three steps from the start, so reading one role of 10 rows costs 45 steps in
    // total. The check above keeps the walk below the spell count.
    for (int row = 0; row < index.row(); ++row)
        ++spell;
    switch (role) {
    case EnumIdRole:
        return static_cast<uint>(spell->enumId);
    case NameRole:
        return spell->name;
    case FormulaRawRole:
        return spell->formulaRaw;
    case ParameterHintsRole:
        return spell->parameterHints;
    case IconUrlRole:
        return shared::getSpellIconUrl(spell->iconIndex);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TSpellListDataModel::roleNames() const
{
    // Qt's standard roles keep their names, though data returns an empty value for them.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(EnumIdRole, "enumId");
    names.insert(NameRole, "name");
    names.insert(FormulaRawRole, "formulaRaw");
    names.insert(ParameterHintsRole, "parameterHints");
    names.insert(IconUrlRole, "iconUrl");
    return names;
}

} // namespace quarn::gamewindow
