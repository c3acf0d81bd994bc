/*
 * Publishes the auction's objects to QML, one row per pair of type id and upgrade tier, with name,
 * description and amount. The sorting proxy reads the same roles to filter and order the rows.
 */
#include "gamewindow/trade/TItemHighlightsAbstractListModel.h"

namespace quarn::gamewindow {

TItemHighlightsAbstractListModel::TItemHighlightsAbstractListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return { { IdRole, "id" }, { NameRole, "name" }, { DescriptionRole, "description" }, { AmountRole, "amount" },
        { UpgradeTierRole, "upgradetier" } };
}

QVariant TItemHighlightsAbstractListModel::dataForElement(const TItemHighlight& element, int role) const
{
    switch (role) {
    case IdRole:
        // Widened to uint, so the proxy's toUInt gets the id back unchanged.
        return uint { element.typeId };
    case NameRole:
        return element.name;
    case DescriptionRole:
        return element.description;
    case AmountRole:
        return element.amount;
    case UpgradeTierRole:
        return uint { element.tier };
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
