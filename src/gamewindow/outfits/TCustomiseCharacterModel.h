#pragma once
// The outfits, mounts or summon skins the outfit dialog offers, one row each, as its lists show them.

#include "gamewindow/outfits/TCustomiseCharacterOutfitData.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TCustomiseCharacterModel : public ::shared::TSimpleVectorAbstractListModel<TCustomiseCharacterOutfitData> {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole {
        OutfitIDRole = 257,
        OutfitNameRole,
        OutfitSourceRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        CanBeColorizedRole,
        OfferIDRole,
        OutfitGenderRole,
        OtherGenderOutfitIDRole,
    };

    explicit TCustomiseCharacterModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant dataForElement(const TCustomiseCharacterOutfitData& element, int role) const override;
};

} // namespace quarn::gamewindow
