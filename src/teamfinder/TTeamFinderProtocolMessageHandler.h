#pragma once
// The team finder's contact with the game server: writes the own team and the listed teams into the session's
// storage, rejects applicants the player ignores, and builds the requests of both team pages. One per game session.

#include "protobuf/client_teamfinder_skillwheel_auction.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"

#include <QObject>

#include <memory>

namespace quarn::chat {
class TWhiteBlacklist;
}

namespace quarn::teamfinder {

class TTeamFinderStorage;

class TTeamFinderProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage);
    ~TTeamFinderProtocolMessageHandler() override;

    // The chat's ignore list; without one nobody counts as ignored.
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist);

    void requestTeamData();
    // Records the status in the storage before the server answers.
    void changeMemberStatus(uint32_t characterId, int32_t status);
    void requestTeamList();
    // Both record the player's new status in that team before the server answers.
    void joinTeam(uint32_t teamId);
    void leaveTeam(uint32_t teamId);

signals:
    void sendTeamFinderAssembleTeam(
        const quarn::protobuf::protocol::GameclientMessageTeamFinderAssembleTeam& TeamFinderAssembleTeamMessage);
    void sendTeamFinderJoinTeam(
        const quarn::protobuf::protocol::GameclientMessageTeamFinderJoinTeam& TeamFinderJoinTeamMessage);
    // The server has new data of the player's own team, or of the team list; the shown page asks for it.
    void ownTeamUpdateAvailable();
    void teamLisUpdateAvailable();

public slots:
    void handleTeamFinderTeamLeaderMessage(
        const quarn::protobuf::protocol::GameserverMessageTeamFinderTeamLeader& TeamFinderTeamLeaderMessage);
    void handleTeamFinderTeamMemberMessage(
        const quarn::protobuf::protocol::GameserverMessageTeamFinderTeamMember& TeamFinderTeamMemberMessage);

private:
    void sendJoinTeamAction(protobuf::protocol::EJoinTeamAction action, uint32_t teamId);

    std::shared_ptr<TTeamFinderStorage> m_pStorage;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace quarn::teamfinder
