/*
 * Takes the base list's role names and replaces the two value names, leaving the others as
 * inherited.
 */
#include "gamewindow/analysers/TDamageTypedModel.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TDamageTypedModel::roleNames() const
{
    QHash<int, QByteArray> names = TTypedDamageModel::roleNames();
    names[ValueRole] = "damageValue";
    names[ValueStringRole] = "damageValueString";
    return names;
}

} // namespace quarn::gamewindow
