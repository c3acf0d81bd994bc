#pragma once
// The character's outfits, mounts and summon skins, one row each in the server's order, with where each came from.

#include "cyclopedia/TCharacterInfoStorage.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TOutfitsMountsSummonSkinsModel
    : public ::shared::TSimpleVectorAbstractListModel<cyclopedia::TOutfitMountOrSummonSkin> {
    Q_OBJECT
public:
    enum EOutfitMountSummonSkinSource { Standard = 0, Quest = 1, Store = 2 };
    Q_ENUM(EOutfitMountSummonSkinSource)

    enum ERole {
        OutfitIDRole = Qt::UserRole + 1,
        NameRole,
        SourceRole,
        OfferIDRole,
        HasFirstAddonRole,
        HasSecondAddonRole,
        IsOutfitRole,
        IsMountRole,
        IsSummonSkinRole,
    };

    explicit TOutfitsMountsSummonSkinsModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const cyclopedia::TOutfitMountOrSummonSkin& element, int role) const override;
};

} // namespace quarn::gamewindow
