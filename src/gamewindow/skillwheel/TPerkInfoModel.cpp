/*
 * Hands the three texts of a TPerkInfo to QML by role; a new role needs an entry in both
 * functions.
 */
#include "gamewindow/skillwheel/TPerkInfoModel.h"

namespace quarn::gamewindow {

QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    return { { LableRole, "lable" }, { EffektRole, "effekt" }, { AdditionalInfoRole, "additionalInfo" } };
}

QVariant TPerkInfoModel::dataForElement(const TPerkInfo& element, int role) const
{
    switch (role) {
    case LableRole:
        return element.lable;
    case EffektRole:
        return element.effekt;
    case AdditionalInfoRole:
        return element.additionalInfo;
    default:
        break;
    }
    // Roles outside ERole, Qt::DisplayRole included, get an invalid QVariant.
    return {};
}

} // namespace quarn::gamewindow
