/*
 * Turns each due payment into three display values: the character name, the amount and the due
 * date. The texts are made on request from the stored element and not cached.
 */
#include "gamewindow/charactertrade/TDuePaymentModel.h"

#include "shared/TextFormatters.h"

#include <QLocale>

namespace quarn::gamewindow {

TDuePaymentModel::TDuePaymentModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

// A role added here also needs a case in dataForElement, or its delegates show the placeholder
// text.
QHash<int, QByteArray> TDuePaymentModel::roleNames() const
{
    return { { CharacterNameRole, "characterName" }, { DueAmountStringRole, "dueAmountString" },
        { DueDateStringRole, "dueDateString" } };
}

QVariant TDuePaymentModel::dataForElement(const trade::TDuePaymentInformation& element, int role) const
{
    switch (role) {
    case CharacterNameRole:
        return element.characterName;
    case DueAmountStringRole:
        // Grouped by thousands the English way, whatever the player's locale.
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(element.dueAmount);
    case DueDateStringRole:
        return ::shared::formatDateTime(element.dueTimestamp, true);
    default:
        // An unknown role yields a visible text, not an empty value; without a translation for it,
        // qtTrId returns the id itself.
        return qtTrId("dummy_unknown");
    }
}

} // namespace quarn::gamewindow
