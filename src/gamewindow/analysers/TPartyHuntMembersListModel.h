#pragma once
// The members of the hunting party as the party hunt analyser lists them: one row per member in the storage's
// order, with its figures and whether it leads the party.

#include "cyclopedia/TPartyHuntStorage.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace quarn::gamewindow {

class TPartyHuntMembersListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        IsInPartyRole,
        GainRole,
        WasteRole,
        BalanceRole,
        DamageRole,
        HealingRole,
        IsLeaderRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows that stay are announced as changed, the others as inserted or removed at the end.
    void setMembers(std::vector<cyclopedia::TPartyMemberData> members);
    // Announces only the "isLeader" role of every row, and only when the leader changes.
    void setLeaderId(uint32_t leaderId);

private:
    std::vector<cyclopedia::TPartyMemberData> m_members;
    uint32_t m_leaderId = 0;
};

} // namespace quarn::gamewindow
