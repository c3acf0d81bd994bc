/*
 * Gives QML access to the fields of each highlight by role; the base class holds the elements.
 */
#include "gamewindow/trade/TTextualHighlightsAbstractListModel.h"

namespace quarn::gamewindow {

TTextualHighlightsAbstractListModel::TTextualHighlightsAbstractListModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    // QML delegates refer to these names as text, so renaming one here breaks them without a
    // compile error.
    return { { CategoryRole, "category" }, { HighlightIdRole, "highlightid" }, { HighlightRole, "highlight" },
        { CategoryIconRole, "categoryicon" } };
}

QVariant TTextualHighlightsAbstractListModel::dataForElement(const TTextualHighlight& element, int role) const
{
    switch (role) {
    case CategoryRole:
        return element.categoryText;
    case HighlightIdRole:
        return element.highlightId;
    case HighlightRole:
        return element.highlightText;
    case CategoryIconRole:
        return element.categoryIcon;
    // Roles not listed, Qt::DisplayRole among them, yield an invalid QVariant.
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
