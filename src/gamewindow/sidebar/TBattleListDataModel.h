#pragma once
// The rows that every open battle list shows, one per creature in ascending creature id, taken
// over each frame row by row so that views and list proxies see only what really changed.

#include "shared/TPartialUpdateVectorAbstractListModel.h"
#include "worldmap/actions/TBattleListDrawCommand.h"

#include <vector>

namespace quarn::gamewindow {

class TBattleListDataModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<quarn::creatures::TBattleListDrawCommand> {
    Q_OBJECT

public:
    enum ERole {
        CreatureIdRole = 257,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureOutfitIsObjectRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIdRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // Takes the frame's rows, in any order: removes, inserts and announces changed rows one by one with
    // the roles that changed; never resets, so delegates and proxy mappings survive from frame to frame.
    void updateDrawCommands(std::vector<quarn::creatures::TBattleListDrawCommand> DrawCommands);
    // The roles whose values differ between two rows of one creature.
    static QVector<int> changedRoles(
        const quarn::creatures::TBattleListDrawCommand& oldRow, const quarn::creatures::TBattleListDrawCommand& newRow);

protected:
    QVariant dataForElement(const quarn::creatures::TBattleListDrawCommand& row, int role) const override;
    // A row that changed only where no role shows it takes the new record silently.
    std::optional<QVector<int>> announcedRoles(const quarn::creatures::TBattleListDrawCommand& oldRow,
        const quarn::creatures::TBattleListDrawCommand& newRow) const override;
};

} // namespace quarn::gamewindow
