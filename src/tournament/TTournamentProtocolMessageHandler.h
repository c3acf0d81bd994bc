#pragma once
// The tournament feature's contact with the game server: writes the tournament information, the leaderboard pages,
// the voucher balance and the server's tournament messages into the session's tournament storages, and builds
// every tournament request for the controllers. One per game session.

#include "protobuf/client_tournament.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "tournament/TournamentRecords.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::input {
class IGameAction;
}

namespace quarn::tournament {

class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;

class TTournamentProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // Rows a leaderboard request asks for.
    static constexpr uint32_t entriesPerPage = 20;

    TTournamentProtocolMessageHandler(std::shared_ptr<TTournamentInformationStorage> informationStorage,
        std::shared_ptr<TTournamentLeaderboardStorage> leaderboardStorage,
        std::shared_ptr<TTournamentLeaderboardWidgetStorage> widgetStorage);
    ~TTournamentProtocolMessageHandler() override;

    // Each sends one request and changes no storage.
    void requestTournamentInformation();
    // The first page, of the world the server chooses.
    void requestTournamentLeaderboard();
    void requestTournamentLeaderboardPage(const QString& world, int page);
    void requestTournamentLeaderboardNameSearch(const QString& characterName, const QString& world);
    // Throws std::runtime_error for an action the protocol does not know.
    void sendTicketAction(
        ETournamentTicketAction action, const QString& region, uint8_t vocation, const QString& startingLocation);
    void claimTournamentReward(uint32_t itemId);
    void subscribeToOwnRankUpdates(bool subscribe);
    void subscribeToTop10Updates(bool subscribe);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> GameAction);
    void sendTournamentLeaderboard(
        const quarn::protobuf::protocol::GameclientMessageTournamentLeaderboard& TournamentLeaderboardMessage);
    void sendSubscribeToUpdates(
        const quarn::protobuf::protocol::GameclientMessageSubscribeToUpdates& SubscribeToUpdatesMessage);
    void sendTournamentInformation(
        const quarn::protobuf::protocol::GameclientMessageTournamentInformation& TournamentInformationMessage);
    void sendTournamentTicketAction(
        const quarn::protobuf::protocol::GameclientMessageTournamentTicketAction& TournamentTicketActionMessage);
    void sendClaimTournamentReward(
        const quarn::protobuf::protocol::GameclientMessageClaimTournamentReward& ClaimTournamentReward);
    // The server's own text, unescaped.
    void requestShowTournamentMessage(const QString& MessageText);

public slots:
    void handleTournamentLeaderboardMessage(
        const quarn::protobuf::protocol::GameserverMessageTournamentLeaderboard& TournamentLeaderboardMessage);
    void handleTournamentInformationMessage(
        const quarn::protobuf::protocol::GameserverMessageTournamentInformation& TournamentInformationMessage);
    void handleMessageMessage(const quarn::protobuf::protocol::GameserverMessageMessage& MessageMessage);
    void handleResourceBalanceMessage(
        const quarn::protobuf::protocol::GameserverMessageResourceBalance& ResourceBalanceMessage);

private:
    void handlePurchaseData(const protobuf::protocol::TournamentInfoPurchaseData& purchase);
    void handlePhaseData(const protobuf::protocol::TournamentInfoPhaseData& phase);
    void handleServerConfiguration(const protobuf::protocol::TournamentInfoServerConfigurationData& configuration);
    void handleTicketConfiguration(const protobuf::protocol::TournamentInfoTicketConfigurationData& configuration);
    void handleCharacters(const protobuf::protocol::TournamentInformationCharacters& characters);

    std::shared_ptr<TTournamentInformationStorage> m_informationStorage;
    std::shared_ptr<TTournamentLeaderboardStorage> m_leaderboardStorage;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_widgetStorage;
};

} // namespace quarn::tournament
