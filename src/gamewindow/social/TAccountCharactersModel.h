#pragma once
// The characters of a searched account, one row each, main character first as the storage keeps them.

#include "friends/TAccountCharacterListEntry.h"
#include "shared/TSimpleVectorAbstractListModel.h"

namespace quarn::gamewindow {

class TAccountCharactersModel : public ::shared::TSimpleVectorAbstractListModel<friends::TAccountCharacterListEntry> {
    Q_OBJECT

public:
    enum ERole {
        CharacterIDRole = Qt::UserRole + 1,
        CharacterNameRole,
        IsTournamentWinnerRole,
        IsMainCharacterRole,
        CharacterTitleRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIDRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        Addon1Role,
        Addon2Role,
        IsOnlineRole,
    };

    // The rows' count and its signal come with the vector model.
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant dataForElement(const friends::TAccountCharacterListEntry& element, int role) const override;
};

} // namespace quarn::gamewindow
