/*
 * Presents the passive ability storage as a flat list, reading each value on demand and keeping no
 * copy. The row number is the position in the storage's iteration order, and the role picks the
 * field.
 */
#include "gamewindow/actionassignment/TPassiveAbilityListDataModel.h"

#include "game/TPassiveAbilityInfoStorage.h"
#include "shared/ImageProviders.h"

namespace quarn::gamewindow {

TPassiveAbilityListDataModel::TPassiveAbilityListDataModel(game::TPassiveAbilityInfoStorage* abilities, QObject* parent)
    : QAbstractListModel(parent)
    , m_abilities(abilities)
{
}

int TPassiveAbilityListDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_abilities ? 0 : m_abilities->getPassiveAbilityCount();
}

QVariant TPassiveAbilityListDataModel::data(const QModelIndex& index, int role) const
{
    // With a null storage rowCount() is 0, so this check also keeps begin() below from being
    // reached without one.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    auto ability = m_abilities->begin();
    for (int row = 0; row < index.row(); ++row)
        ++ability;
    switch (role) {
    case EnumIdRole:
        return static_cast<uint>(ability->enumId);
    case NameRole:
        return ability->name;
    case IconIndexRole:
        return static_cast<int>(ability->iconIndex);
    case IconUrlRole:
        return shared::getPassiveAbilityIconUrl(ability->iconIndex);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TPassiveAbilityListDataModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(EnumIdRole, "enumId");
    names.insert(NameRole, "name");
    names.insert(IconIndexRole, "iconIndex");
    names.insert(IconUrlRole, "iconUrl");
    // The name has to be known here because a Qt proxy model takes its role names from its source
    // model.
    names.insert(UsableByCurrentVocationRole, "usableByCurrentVocation");
    return names;
}

} // namespace quarn::gamewindow
