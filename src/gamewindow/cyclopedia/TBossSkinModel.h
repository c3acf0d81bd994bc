#pragma once
// The boss skins a boss podium offers, one row each, with the look the podium dialog's grid draws.

#include "game/TConfigureBossPodiumBoss.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TBossSkinModel : public ::shared::TSimpleVectorAbstractListModel<game::TConfigureBossPodiumBoss> {
    Q_OBJECT

public:
    enum ERole {
        OutfitIdRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        IsObjectOutfitRole,
        RaceRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const game::TConfigureBossPodiumBoss& skin, int role) const override;
};

} // namespace quarn::gamewindow
