#pragma once
// The test world's team finder: it lists the world file's teams with the player's status in each, keeps the team
// the player lists, edits or unlists (the player its accepted leader, with the world file's members of the team the
// player leads from the start), and answers every request with the data it changed, logging each request.

#include "TTestWorldDescription.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace quarn::testworld {

class TTestWorldTeamFinder {
public:
    // The client's requests, by opcode.
    static constexpr uint8_t ClientAssembleTeam = 0x2C;
    static constexpr uint8_t ClientJoinTeam = 0x2D;

    // The player as the team finder shows a member: the vocation by its protocol number.
    struct TPlayer {
        uint32_t id = 0;
        QString name;
        uint16_t level = 0;
        uint8_t vocation = 0;
    };

    TTestWorldTeamFinder(const QList<TListedTeamDescription>& teams, const std::optional<TOwnTeamDescription>& ownTeam,
        std::function<void(const QString&)> log);

    // Reads one team finder request of `player` and sets `answer` to the message that answers it (empty for a
    // request that is only logged); false for any other opcode.
    bool handle(
        uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const TPlayer& player, QByteArray& answer);

private:
    bool handleAssemble(testsupport::peers::TPeerFieldReader& reader, const TPlayer& player, QByteArray& answer);
    bool handleJoin(testsupport::peers::TPeerFieldReader& reader, QByteArray& answer);
    QByteArray teamList() const;
    QByteArray ownTeam(const TPlayer& player) const;

    const QList<TListedTeamDescription>& m_teams;
    std::function<void(const QString&)> m_log;
    // The player's status in each listed team by its id; 0 (not in the team) for those not here.
    std::map<uint32_t, uint8_t> m_status;
    // The player's own team; activity kind 0 while none is listed.
    TListedTeamDescription m_ownTeam;
    // Its members besides the player: those of the world file's own team, until the player unlists it.
    QList<TTeamMemberDescription> m_ownMembers;
};

} // namespace quarn::testworld
