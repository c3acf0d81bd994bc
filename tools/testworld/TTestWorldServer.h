#pragma once
// The local test world: the login web service with the world's accounts and the game server
// that plays its map for one player at a time, on 127.0.0.1. It answers the login, sends the
// world on entering it, walks the player on single steps and paths (or snaps him back),
// lets the creatures roam, plays the script of timed events, keeps the player's equipment and
// containers and the attack target, moves things between map fields, answers the inspection of the object on top
// of a field, opens a writable object's text, logs what the player writes in it, the
// answers to modal dialogs and the reports, pings and ends the session on logout; its client web service answers
// the world's news and event schedule. Every request of the client and every answer is logged.

#include "TTestWorldBestiary.h"
#include "TTestWorldCharacterInfo.h"
#include "TTestWorldCharacterTrade.h"
#include "TTestWorldDailyReward.h"
#include "TTestWorldDepotSearch.h"
#include "TTestWorldDescription.h"
#include "TTestWorldImbuing.h"
#include "TTestWorldInventory.h"
#include "TTestWorldMap.h"
#include "TTestWorldMarket.h"
#include "TTestWorldNpcTrade.h"
#include "TTestWorldPlayerTrade.h"
#include "TTestWorldPrey.h"
#include "TTestWorldQuestLog.h"
#include "TTestWorldTeamFinder.h"
#include "TTestWorldFriends.h"
#include "TTestWorldTournament.h"
#include "TTestWorldHighscores.h"
#include "TTestWorldStore.h"
#include "support/TLoginWebServicePeer.h"
#include "support/peers/PeerServerMessages.h"
#include "support/peers/TLocalGameServer.h"
#include "support/peers/TPeerFieldReader.h"
#include "support/peers/TPeerGameWorld.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <array>
#include <map>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <vector>

namespace quarn::testworld {

class TTestWorldServer : public QObject {
    Q_OBJECT

public:
    explicit TTestWorldServer(const TTestWorldDescription& description, QObject* parent = nullptr);
    ~TTestWorldServer() override;

    QUrl loginUrl() const;
    // The client web service: the world's news and event schedule.
    QUrl clientWebServiceUrl() const;
    QUrl gameUrl(bool protectedPort) const;
    const TTestWorldMap& map() const { return m_map; }
    // The id of the logged-in player's creature, 0 while nobody plays.
    uint32_t playerId() const { return m_playerId; }

signals:
    void logged(const QString& line);

private:
    void log(const QString& line);
    testsupport::THttpResponse answerClientWebService(const testsupport::THttpRequest& request);
    void onLogin();
    void onClientPacket();
    void handleMessage(const QByteArray& message);
    void enterWorld();
    // The end of the account's premium in seconds since the epoch, an hour past its whole days; 0 for none.
    uint32_t premiumUntil() const;
    void endSession(const QString& reason);
    // Moves the player one field; false (after a snap back) when the field is blocked.
    bool stepPlayer(int dx, int dy);
    void onPathTimer();
    void onCreatureTimer();
    // Tells the client of a step it can see, by the creature's id or by its field and stack position.
    void moveCreatureInView(uint32_t creatureId, const TTestWorldPosition& to, bool byId);
    // Reads and answers the requests on objects and containers; false for another opcode.
    bool handleObjectMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // Answers the request for the player's own outfits with the outfit dialog.
    void requestOutfits(testsupport::peers::TPeerFieldReader& reader);
    // Dresses the player in the chosen outfit and shows it to the client.
    void setOutfit(testsupport::peers::TPeerFieldReader& reader);
    // Reads and answers the VIP list's requests (add, remove, edit, groups); false for another opcode.
    bool handleVipMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // Logs the written texts, the answers to modal dialogs and the player's reports; false for another opcode.
    bool handleWritingMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    void sendVip(const TVipDescription& vip);
    void sendVipGroups();
    void runEvent(const TScriptEvent& event);
    // Sends the hunting figures of an experience, kill, impact, loot, waste or party-hunt event.
    void runHuntingEvent(const TScriptEvent& event);
    // Answers the market-statistics request and logs the party-hunt analyser's requests; false for another opcode.
    bool handleHuntingMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // Answers the forge's fusion, transfer, conversion and history requests; false for another opcode.
    bool handleForgeMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    void keepForgeHoldings();
    // The world's balance of a resource as its message; 0 for one the world does not name.
    QByteArray resourceBalanceOf(uint8_t resource) const;
    // The bank's and the carried gold, which every price the player pays is weighed against.
    QByteArray goldBalances() const;
    // The playing character as a team member; nobody before a character entered.
    TTestWorldTeamFinder::TPlayer teamFinderPlayer() const;
    QByteArray forgeBalances() const;
    // The forge's groups with what the player holds of their types now, every tier of it.
    QByteArray forgeRefresh() const;
    // Answers the house-data request with the houses, the player's house summary and every part of the cyclopedia
    // map data, and each house action with its result; false for another opcode.
    bool handleCyclopediaMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // A donation to an area of the map: paid for, it raises the area's value, which is told with the gold left.
    bool handleCyclopediaMapAction(testsupport::peers::TPeerFieldReader& reader);
    // The gold donated so far to each area of the synthetic map, against one threshold.
    QByteArray areaDonations() const;
    // Answers the bosstiary and boss slots requests, edits the boss slots and logs a boss podium's configuration;
    // false for another opcode.
    bool handleBosstiaryMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    QByteArray bosstiary() const;
    QByteArray bossSlots() const;
    // The podium's configuration dialog, when the player uses the world's boss podium.
    QByteArray bossPodiumAt(const TTestWorldPosition& at, uint16_t typeId, uint8_t stackPosition) const;
    // What the podium shows as the player configured it.
    TSocketDisplay podiumDisplay() const;
    bool handleBestiaryMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // Answers the market's, the quest log's and the daily reward wall's requests; false for another opcode.
    bool handleFeatureMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // The skill wheel's request and apply; the wheel of any other creature is answered as none.
    bool handleSkillWheelMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    QByteArray skillWheel() const;
    bool handleCharacterInfoMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // Echoes the locate-spell options the player sets and answers the request for the blessings dialog; false for
    // another opcode.
    bool handleProgressionMessage(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader);
    // The world's blessings dialog; its protecting amulet counts only while the character wears one.
    QByteArray blessingsDialog() const;
    // Echoes talk the client would see, forwards it to channels and answers as the world's NPCs and players.
    void talk(uint8_t mode, uint16_t channelId, const QString& receiver, const QString& text);
    // The first NPC with words of its own within hearing of the player, and its creature id.
    const TCreatureDescription* npcInHearing(uint32_t* creatureId) const;
    // The first NPC with words of its own standing where `reaches` holds, and its creature id.
    const TCreatureDescription* npcWhere(
        const std::function<bool(const TTestWorldPosition&)>& reaches, uint32_t* creatureId) const;
    // Whether the NPC has an answer to the word said to it.
    bool answersTo(const TCreatureDescription& npc, const QString& word) const;
    bool hearsThePlayer(const TTestWorldPosition& at) const;
    void greet(uint32_t creatureId);
    // Each NPC with a welcome says it once a session, when the player first comes within its hearing.
    void welcomeFromNpcsInHearing();
    // Answers a look at an object with what the player sees, as the world names it; a look at a creature on a field
    // names the creature marker and the creature's stack position.
    void look(const TTestWorldPosition& at, uint16_t typeId, uint8_t stackPosition);
    void lookAtCreature(uint32_t creatureId);
    // What the player sees of the creature, empty for one outside the map window the client holds.
    QString creatureSeen(uint32_t creatureId) const;
    enum class ETargetKind { Attack, Follow };
    // Keeps a creature the player sees as the attack or follow target (one of them at a time, as the client keeps
    // it); anything else is refused with a clear-target; 0 stops that kind.
    void target(ETargetKind kind, uint32_t creatureId);
    // "attack" or "follow", as the log names the kind.
    static QString targetKindName(ETargetKind kind);
    void stopTarget();
    // Ends the attack or follow when its creature is no longer in the player's view.
    void checkTargetInView();
    // The party's leader switches its shared experience, or leaves the party; refused outside a party.
    void shareExperience(bool share);
    void leaveParty();
    // Turns the player to the direction 0 to 3 (north, east, south, west) and shows it.
    void turnPlayer(uint8_t direction);
    void answerAsNpc(const QString& text);
    // The spell of the world's that the character knows whose words the text is or begins with (the longest such
    // words), or none.
    const TSpellDescription* spellSaidIn(const QString& text) const;
    // How long the party has hunted, in whole seconds.
    uint32_t partySessionSeconds() const;
    // Moves `amount` of a thing from one map field to another (all of it for 0) and shows both fields' change.
    QByteArray moveOnMap(const TTestWorldPosition& from, uint16_t typeId, const TTestWorldPosition& to, uint8_t amount);
    // The inspection of the object on top of a map field, in an equipment slot or in a slot of an open container, as
    // the world names it and describes its type.
    QByteArray inspect(const TTestWorldPosition& at);
    // The inspection of an object type for the cyclopedia's item information.
    QByteArray inspectType(uint16_t typeId);
    bool sessionIsOpen() const;
    void send(const QByteArray& messages);

    const TTestWorldDescription m_description;
    // The world's blessings, with the charges bought in the store.
    testsupport::peers::TPeerBlessingsDialog m_blessings;
    TTestWorldMap m_map;
    TTestWorldInventory m_inventory;
    TTestWorldBestiary m_bestiary;
    TTestWorldMarket m_market;
    TTestWorldDepotSearch m_depotSearch;
    TTestWorldStore m_store;
    TTestWorldQuestLog m_questLog;
    TTestWorldPrey m_prey;
    TTestWorldDailyReward m_dailyReward;
    TTestWorldCharacterInfo m_characterInfo;
    // The world's resource balances as trading changes them.
    std::map<uint8_t, int64_t> m_resourceBalances;
    static constexpr uint64_t AreaDonationThreshold = 100000;
    static constexpr uint16_t DonationsRejectedArea = 2;
    // The mainland (1) and the isle that rejects donations (2).
    std::map<uint16_t, uint64_t> m_areaDonations { { 1, 25000 }, { 2, 0 } };
    TTestWorldNpcTrade m_npcTrade;
    TTestWorldPlayerTrade m_playerTrade;
    TTestWorldCharacterTrade m_characterTrade;
    TTestWorldImbuing m_imbuing;
    TTestWorldFriends m_friends;
    TTestWorldTournament m_tournament;
    TTestWorldTeamFinder m_teamFinder;
    TTestWorldHighscores m_highscores;
    testsupport::TLoginWebServicePeer m_loginService;
    testsupport::TLocalHttpServer m_clientWebService;
    testsupport::peers::TLocalGameServer m_gameServer;
    testsupport::peers::TPeerGameWorld m_gameWorld;
    int m_loginsRead = 0;
    int m_packetsRead = 0;
    // The port of the connection the session logged in on, which the world reads and answers.
    bool m_sessionOnProtectedPort = true;
    uint32_t m_playerId = 0;
    // The skill wheel's tiles as the player last applied them.
    std::array<uint16_t, 36> m_skillWheelTiles {};
    const TCharacterDescription* m_character = nullptr;
    const TAccountDescription* m_account = nullptr;
    // What the player wears in this session.
    uint16_t m_playerOutfit = 0;
    std::array<uint8_t, 4> m_playerOutfitColours { 10, 20, 30, 40 };
    uint8_t m_playerOutfitAddOns = 0;
    // The outfit each character, by name, last chose: it enters again wearing it.
    struct TWornOutfit {
        uint16_t lookType = 0;
        std::array<uint8_t, 4> colours {};
        uint8_t addOns = 0;
    };
    std::map<QString, TWornOutfit> m_wornOutfits;
    TTestWorldPosition m_playerPosition;
    // The player's hit points, experience and the rest, as they change in the world.
    testsupport::peers::TPeerPlayerFigures m_playerFigures;
    // The figures each character, by name, had when its experience last changed: it enters again with them.
    std::map<QString, testsupport::peers::TPeerPlayerFigures> m_reachedFigures;
    std::set<uint32_t> m_known;
    QList<std::pair<int, int>> m_path;
    QTimer m_pathTimer;
    QTimer m_creatureTimer;
    QTimer m_pingTimer;
    std::vector<std::unique_ptr<QTimer>> m_eventTimers;
    // The party hunt the world sent last: a reset answers with its members at zero, a price mode with its figures.
    QList<testsupport::peers::TPeerPartyMember> m_partyMembers;
    // When the party's hunting session began, in seconds since 1970; 0 while the player hunts in no party.
    qint64 m_partySessionStart = 0;
    // The loot containers as the player manages them in this session: the fallback, and a container type per
    // category in the order of the categories.
    bool m_lootFallback = false;
    QList<std::pair<uint8_t, uint16_t>> m_lootContainers;
    // The player left the party in this session: its figures no longer come.
    bool m_leftParty = false;
    // Creature ids with the index of their description.
    QList<std::pair<uint32_t, int>> m_roamingCreatures;
    // The id of the next creature that appears, after those the world starts with.
    uint32_t m_nextCreatureId = 0;
    std::mt19937 m_random;
    int m_hour = 0;
    int m_minute = 0;
    uint32_t m_nextStatementId = 1;
    uint32_t m_nextTextId = 1;
    // Where the object of each handed-out text lies, and what was written in the object at each place: its next use
    // shows it.
    std::map<uint32_t, QString> m_textPlaces;
    std::map<QString, QString> m_writtenTexts;
    // The forge currencies as they change, and the forge's history, newest last.
    std::array<uint64_t, 3> m_forgeBalances {};
    // The upgradeable objects the player holds, by type and tier: a fusion and a transfer use some up and make one.
    std::map<std::pair<uint16_t, uint8_t>, uint16_t> m_forgeObjects;
    // The forge currencies and objects each character, by name, held after its last forge action: it enters again
    // with them.
    std::map<QString, std::pair<std::array<uint64_t, 3>, std::map<std::pair<uint16_t, uint8_t>, uint16_t>>>
        m_keptForgeHoldings;
    QList<testsupport::peers::TPeerForgeHistoryEntry> m_forgeHistory;
    std::set<uint16_t> m_joinedChannels;
    // The NPCs that have welcomed the player this session.
    std::set<QString> m_welcomedBy;
    // The scripted dialogs that have come: one that comes once comes once in the world's life, not at every entry.
    std::set<const TScriptEvent*> m_dialogsShown;
    uint32_t m_target = 0;
    ETargetKind m_targetKind = ETargetKind::Attack;
    // The account's VIP list as the player changes it.
    QList<TVipDescription> m_vips;
    QList<TVipGroupDescription> m_vipGroups;
    int m_freeVipGroups = 0;
    uint32_t m_nextVipId = 0x21000001;
    // The bosses in the two boss slots as the player changes them, and what the boss podium shows.
    std::array<uint32_t, 2> m_bossSlots {};
    uint32_t m_podiumRaceId = 0;
    bool m_podiumShowsSocket = true;
    bool m_podiumShowsBoss = false;
    uint8_t m_podiumDirection = 2;
};

} // namespace quarn::testworld
