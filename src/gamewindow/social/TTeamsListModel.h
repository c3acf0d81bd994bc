#pragma once
// The listed teams for the join page: one row per team with its activity, levels, size, vocations and start time
// as texts, its leader and the player's status in it. Without a name resolver (no map data) every role is empty.

#include "shared/TPartialUpdateVectorAbstractListModel.h"
#include "teamfinder/TTeamData.h"

#include <memory>

namespace quarn::teamfinder {
class TTeamfinderActivityNameResolver;
}

namespace quarn::gamewindow {

class TTeamsListModel : public ::shared::TPartialUpdateVectorAbstractListModel<teamfinder::TTeamData> {
    Q_OBJECT

public:
    enum ERole {
        TeamIdRole = Qt::UserRole + 1,
        ActivityTypeRole,
        TypeNameRole,
        NameRole,
        AliasRole,
        MinLevelRole,
        MaxLevelRole,
        LevelRangeRole,
        TeamSizeRole,
        TakenSlotsRole,
        TeamSizeStringRole,
        VocationStringRole,
        StartTimeRole,
        StartTimeStringRole,
        StartTimeDetailStringRole,
        LeaderNameRole,
        StatusRole,
        IsLeaderRole,
    };

    explicit TTeamsListModel(QObject* parent = nullptr);
    ~TTeamsListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    void setNameResolver(std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> pResolver);
    // A new name announces the leader role of every row.
    void setLocalPlayerName(const QString& name);
    const QString& localPlayerName() const { return m_localPlayerName; }

protected:
    QVariant dataForElement(const teamfinder::TTeamData& element, int role) const override;

private:
    QString m_localPlayerName;
    std::shared_ptr<teamfinder::TTeamfinderActivityNameResolver> m_pResolver;
};

} // namespace quarn::gamewindow
