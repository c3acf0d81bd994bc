/*
 * Feeds the outfit dialog's lists: the base model holds the rows, and this class turns one row and
 * a role into a value for QML or for the sorting proxy, which reads ownership, name and id through
 * the same roles.
 */
#include "gamewindow/outfits/TCustomiseCharacterModel.h"

namespace quarn::gamewindow {

TCustomiseCharacterModel::TCustomiseCharacterModel(QObject* parent)
    : TSimpleVectorAbstractListModel(parent)
{
    // The row signals carry arguments that rowCountChanged drops; forwarding them keeps QML
    // bindings on count current as rows come and go.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TCustomiseCharacterModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TCustomiseCharacterModel::rowCountChanged);
}

QHash<int, QByteArray> TCustomiseCharacterModel::roleNames() const
{
    return { { OutfitIDRole, "outfitID" }, { OutfitNameRole, "outfitName" }, { OutfitSourceRole, "outfitSource" },
        { OutfitTypeRole, "outfitType" }, { FirstAddOnRole, "firstAddOn" }, { SecondAddOnRole, "secondAddOn" },
        { CanBeColorizedRole, "canBeColorized" }, { OfferIDRole, "offerID" }, { OutfitGenderRole, "outfitGender" },
        { OtherGenderOutfitIDRole, "otherGenderOutfitID" } };
}

QVariant TCustomiseCharacterModel::dataForElement(const TCustomiseCharacterOutfitData& element, int role) const
{
    switch (role) {
    case OutfitIDRole:
        return static_cast<int>(element.outfitID);
    case OutfitNameRole:
        return element.outfitName;
    case OutfitSourceRole:
        return static_cast<int>(element.outfitSource);
    case OutfitTypeRole:
        return static_cast<int>(element.outfitType);
    case FirstAddOnRole:
        // Each add-on is one bit: addOns 2 gives false here and true for the second, 3 gives true
        // for both.
        return (element.addOns & 1) != 0;
    case SecondAddOnRole:
        return (element.addOns & 2) != 0;
    case CanBeColorizedRole:
        return element.canBeColorized;
    case OfferIDRole:
        return element.offerID;
    case OutfitGenderRole:
        return element.outfitGender;
    case OtherGenderOutfitIDRole:
        return static_cast<int>(element.otherGenderOutfitID);
    default:
        // Any other role, such as Qt::DisplayRole, yields an invalid QVariant.
        return {};
    }
}

} // namespace quarn::gamewindow
