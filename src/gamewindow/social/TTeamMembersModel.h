#pragma once
// The members and applicants of the player's own team for the assemble page, with the counts of the team's
// composition by status and by the vocations of its accepted members.

#include "shared/TPartialUpdateVectorAbstractListModel.h"
#include "teamfinder/TTeamMember.h"

#include <array>

namespace quarn::gamewindow {

class TTeamMembersModel : public ::shared::TPartialUpdateVectorAbstractListModel<teamfinder::TTeamMember> {
    Q_OBJECT

public:
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        LevelRole,
        VocationRole,
        VocationStringRole,
        StatusRole,
        IsLeaderRole,
    };
    enum ECounter {
        CountAccepted,
        CountInvited,
        CountRejected,
        CountPending,
        CountDruid,
        CountKnight,
        CountPaladin,
        CountSorcerer,
        _Counter_AfterLast
    };

    explicit TTeamMembersModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // Merges the rows in and counts them again.
    void setMembers(std::vector<teamfinder::TTeamMember> members);
    uint getCounter(ECounter counter) const { return m_counters[counter]; }
    // The leader's name marks the leader's row; a new name announces the change on every row.
    void setLocalPlayerName(const QString& name);
    const QString& localPlayerName() const { return m_localPlayerName; }

protected:
    QVariant dataForElement(const teamfinder::TTeamMember& element, int role) const override;

private:
    QString m_localPlayerName;
    std::array<uint, _Counter_AfterLast> m_counters {};
};

} // namespace quarn::gamewindow
