/*
 * Runs a small game world for one player: a login service, a web service for news and store
 * pictures, and a game connection that answers the client from the description's data. A login
 * picks m_character and m_account, the enter-world message then puts the player on the map, and
 * handleMessage offers each opcode to the feature handlers in turn. Timers walk the player's path,
 * move creatures, send pings and play the script's events. m_playerId is zero while no player is
 * on the map. Gold, forge holdings, worn outfits and gained experience are kept from one entry to
 * the next.
 */
#include "TTestWorldServer.h"

#include "support/peers/PeerServerMessages.h"
#include "support/peers/TPeerConnection.h"
#include "support/peers/TPeerFieldReader.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <tuple>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {
const QByteArray clientWebServicePath = "/clientservice";
// The store's pictures, "<size>/<identifier>" below it.
const QByteArray storeImagesPath = "/storeimages";
// Player, party member and creature ids are counted upwards from separate starts, so they stay
// apart: the third character of the accounts is 0x10000003, the third creature of the world
// 0x40000003. The map and the client tell creatures apart by these ids alone.
constexpr uint32_t FirstPlayerId = 0x10000001;
constexpr uint32_t FirstCreatureId = 0x40000001;
// The other members of the player's hunting party, who never walk the map.
constexpr uint32_t FirstPartyMemberId = 0x10800001;
constexpr uint8_t ClientEnterWorld = 0x0F;
constexpr uint8_t ClientQuitGame = 0x14;
constexpr uint8_t ClientConnectionPingBack = 0x1C;
constexpr uint8_t ClientPing = 0x1D;
constexpr uint8_t ClientPingBack = 0x1E;
constexpr uint8_t ClientGoPath = 0x64;
constexpr uint8_t ClientStop = 0x69;
constexpr uint8_t ClientEquipObject = 0x77;
constexpr uint8_t ClientMoveObject = 0x78;
constexpr uint8_t ClientUseObject = 0x82;
constexpr uint8_t ClientConfigureShowOffSocket = 0x86;
constexpr uint8_t ClientUseTwoObjects = 0x83;
constexpr uint8_t ClientStashAction = 0x28;
constexpr uint8_t StashActionRetrieve = 3;
// A retrieval asked for by the depot search's stash place, not by the stash's own window.
constexpr uint8_t StashRetrieveForDepotSearch = 1;
constexpr uint8_t ClientCloseContainer = 0x87;
constexpr uint8_t ClientUpContainer = 0x88;
constexpr uint8_t ClientSeekInContainer = 0xCC;
constexpr uint8_t ClientGetObjectInfo = 0xF3;
constexpr uint8_t ClientInspectObject = 0xCD;
constexpr uint8_t ClientQuickLootBlackWhitelist = 0x91;
// Where an inspected object lies: on a field (the only place answered), in an NPC's or a player's trade, in the
// object information.
constexpr uint8_t InspectOnField = 0;
constexpr uint8_t InspectInTrade = 2;
constexpr uint8_t InspectObjectType = 3;
// The window the cyclopedia's item information reads its inspections in.
constexpr uint8_t CyclopediaItemWindow = 1;
constexpr uint8_t ClientRequestResourceBalance = 0xED;
constexpr uint8_t BankGoldResource = 0;
constexpr uint8_t CarriedGoldResource = 1;
constexpr uint8_t ClientLook = 0x8C;
constexpr uint8_t ClientLookAtCreature = 0x8D;
// The type a look names for a creature on a field, at the creature's stack position.
constexpr uint16_t CreatureMarker = 99;
constexpr uint8_t ClientTalk = 0x96;
constexpr uint8_t ClientGetChannels = 0x97;
constexpr uint8_t ClientJoinChannel = 0x98;
constexpr uint8_t ClientLeaveChannel = 0x99;
constexpr uint8_t ClientPrivateChannel = 0x9A;
constexpr uint8_t ClientOpenOwnChannel = 0xAA;
constexpr uint8_t ClientGreet = 0xEE;
constexpr uint8_t ClientSetTactics = 0xA0;
constexpr uint8_t ClientAttack = 0xA1;
constexpr uint8_t ClientFollow = 0xA2;
constexpr uint8_t ClientCancel = 0xBE;
constexpr uint8_t ClientUseOnCreature = 0x84;
constexpr uint8_t ClientBrowseField = 0xCB;
constexpr uint8_t ClientLeaveParty = 0xA7;
constexpr uint8_t ClientShareExperience = 0xA8;
constexpr uint8_t ClientMount = 0xD4;
constexpr uint8_t ClientCloseNpcChannel = 0x9E;
constexpr uint8_t ClientInviteToChannel = 0xAB;
constexpr uint8_t ClientExcludeFromChannel = 0xAC;
constexpr uint8_t ClientMarkNewsRead = 0xE0;
constexpr uint8_t ClientLootContainer = 0x90;
// What the player does with the loot containers: choose one for a category, clear a category, open its container,
// switch the main backpack's fallback.
constexpr uint8_t LootContainerSelect = 0;
constexpr uint8_t LootContainerClear = 1;
constexpr uint8_t LootContainerOpen = 2;
constexpr uint8_t LootContainerFallback = 3;
// The turns north, east, south and west, in the order of the directions 0 to 3.
constexpr uint8_t ClientTurnNorth = 0x6F;
// Only the two ends of the turn range are named. handleMessage tests for the range and subtracts
// the north opcode, so the four opcodes have to stay consecutive.
constexpr uint8_t ClientTurnWest = 0x72;
constexpr uint8_t ClientGetOutfit = 0xD2;
constexpr uint8_t ClientSetOutfit = 0xD3;
constexpr uint8_t ClientAddBuddy = 0xDC;
constexpr uint8_t ClientRemoveBuddy = 0xDD;
constexpr uint8_t ClientEditBuddy = 0xDE;
constexpr uint8_t ClientBuddyGroup = 0xDF;
constexpr uint8_t ClientEditText = 0x89;
constexpr uint8_t ClientBugReport = 0xE6;
constexpr uint8_t ClientRuleViolationReport = 0xF2;
constexpr uint8_t ClientAnswerModalDialog = 0xF9;
constexpr uint8_t ClientSetBossConfiguration = 0x9F;
constexpr uint8_t ClientOpenBosstiary = 0xAE;
constexpr uint8_t ClientOpenBossSlots = 0xAF;
constexpr uint8_t ClientEditBossSlot = 0xB0;
// Bug-report kinds with more than a comment: a place on the map, or a speaker and the mistyped text.
constexpr uint8_t MapBugReport = 0;
constexpr uint8_t TypoBugReport = 1;
// Rule-violation report kinds: a bot report carries no translation; statement, hireling-name and text reports
// carry the id of what is reported.
constexpr uint8_t StatementViolationReport = 1;
constexpr uint8_t BotViolationReport = 2;
constexpr uint8_t ClientPartyHuntAnalyser = 0x2B;
constexpr uint8_t ClientMarketStatistics = 0xD1;
constexpr uint8_t ClientCyclopediaHouseAction = 0xAD;
constexpr uint8_t ClientCyclopediaMapAction = 0xDB;
constexpr uint8_t MapActionDonate = 1;
// House actions that carry more than the house: a bid, a move-out date, a transfer.
constexpr uint8_t HouseActionRequestData = 0;
constexpr uint8_t HouseActionBid = 1;
constexpr uint8_t HouseActionMoveOut = 2;
constexpr uint8_t HouseActionTransfer = 3;
constexpr uint8_t ClientExaltationAction = 0xBF;
constexpr uint8_t ClientOpenExaltationHistory = 0xC0;
constexpr uint8_t ForgeFusion = 0;
constexpr uint8_t ForgeTransfer = 1;
constexpr uint8_t ForgeConversion = 2;
// The first of a run of resource numbers: the forge balance at index i is sent as resource 70 + i,
// so 71 is index 1 and 72 is index 2. resourceBalanceOf and forgeBalances both count from here.
constexpr uint8_t ExaltedDustResource = 70;
constexpr uint8_t ClientSetExivaOptions = 0xCA;
constexpr uint8_t ClientBlessingsDialog = 0xCF;
constexpr uint8_t ClientRequestSkillGrid = 0x61;
constexpr uint8_t ClientApplySkillGrid = 0x62;
constexpr uint8_t UnspentSkillPointsResource = 80;
constexpr uint8_t SkillWheelEditMode = 1;
// The skill wheel the world offers is a knight's.
constexpr uint8_t KnightVocation = 1;

// The party-hunt analyser's actions that carry more than their kind: a price mode, a price list.
constexpr uint8_t PartyHuntReset = 0;
constexpr uint8_t PartyHuntSetPriceMode = 1;
constexpr uint8_t PartyHuntUpdatePrices = 2;
constexpr uint8_t BuddyOffline = 0;
constexpr uint8_t BuddyOnline = 1;
constexpr uint8_t BuddyInitialLogin = 4;
// Request and set kind of the player's own outfit.
constexpr uint8_t OwnOutfit = 0;
constexpr uint8_t SayMode = 1;
constexpr uint8_t WhisperMode = 2;
constexpr uint8_t YellMode = 3;
constexpr uint8_t PrivateFromMode = 4;
constexpr uint8_t PrivateToMode = 5;
constexpr uint8_t ChannelMode = 7;
constexpr uint8_t SpellMode = 9;
constexpr uint8_t NpcFromStartBlockMode = 10;
constexpr uint8_t NpcFromMode = 11;
constexpr uint8_t NpcToMode = 12;
constexpr uint8_t GamemasterChannelMode = 14;
constexpr uint8_t GamemasterPrivateToMode = 16;
constexpr uint8_t LoginMode = 17;
constexpr uint8_t FailureMode = 21;
constexpr uint8_t LookMode = 22;
constexpr uint8_t StatusMode = 30;
constexpr uint8_t LootMode = 31;
constexpr uint8_t ReportMode = 38;
// The party shields of nobody in a party and of a party's leader who shares its experience or does not.
constexpr uint8_t NoParty = 0;
constexpr uint8_t LeaderNotSharingExperience = 4;
constexpr uint8_t LeaderSharingExperience = 6;
constexpr uint8_t AmbienceStreamTrigger = 0;
constexpr uint8_t MusicTemplateTrigger = 1;
// The player's own private channel: players' channels have ids from 10 to 9999.
constexpr uint16_t OwnChannelId = 12;
// How far away an NPC still hears the player.
constexpr int NpcHearingReach = 3;
// The other players' characters and the NPCs speak at this level.
constexpr uint16_t OtherSpeakerLevel = 20;
constexpr uint8_t DamageOthersMode = 27;
constexpr uint8_t MonsterCreature = 1;
constexpr uint8_t ConfirmQuitGame = 0;

// One step on the map grid: dx grows to the east and dy to the south, so north is dy -1. The name
// is used for the log.
struct TStep {
    int dx;
    int dy;
    const char* name;
};

// The single-step opcodes 0x65 to 0x68 and 0x6A to 0x6D.
std::optional<TStep> singleStep(uint8_t opcode)
{
    // 0x69 lies inside the range but is the stop request, so it falls to the default with
    // everything else that is no step. The empty result lets handleMessage go on to its own
    // switch.
    switch (opcode) {
    case 0x65:
        return TStep { 0, -1, "north" };
    case 0x66:
        return TStep { 1, 0, "east" };
    case 0x67:
        return TStep { 0, 1, "south" };
    case 0x68:
        return TStep { -1, 0, "west" };
    case 0x6A:
        return TStep { 1, -1, "north-east" };
    case 0x6B:
        return TStep { 1, 1, "south-east" };
    case 0x6C:
        return TStep { -1, 1, "south-west" };
    case 0x6D:
        return TStep { -1, -1, "north-west" };
    default:
        return std::nullopt;
    }
}

// The path directions 1 to 8, east first, counter-clockwise.
std::optional<TStep> pathStep(uint8_t direction)
{
    // The table is indexed with the direction less one: 1 gives east, 3 north and 8 south-east.
    // This numbering differs from the directions 0 to 3 of a turn, so the two must not be mixed.
    static const std::array<TStep, 8> steps { { { 1, 0, "east" }, { 1, -1, "north-east" }, { 0, -1, "north" },
        { -1, -1, "north-west" }, { -1, 0, "west" }, { -1, 1, "south-west" }, { 0, 1, "south" },
        { 1, 1, "south-east" } } };
    // Zero and anything above 8 would index outside the table. The caller leaves such a direction
    // out of the path and keeps the other steps.
    if (direction < 1 || direction > 8)
        return std::nullopt;
    return steps[direction - 1];
}

// An unknown or empty name means no compression, so a misspelt setting in a world's description
// does not stop the server; it just runs uncompressed.
peers::EPeerCompression compressionNamed(const QString& name)
{
    if (name == "packet")
        return peers::EPeerCompression::PerPacket;
    if (name == "stream")
        return peers::EPeerCompression::ContinuousStream;
    return peers::EPeerCompression::None;
}

// Each character its own id, counted over the accounts' characters in order: a client keeps its settings for a
// character under the character's id.
uint32_t playerIdOf(const QList<TAccountDescription>& accounts, const TCharacterDescription* character)
{
    // The character is found by its address, not by its name, so the pointer has to point into
    // these very lists; a copy of the character would not be found. With two characters in the
    // first account, the first one of the second account gets 0x10000003.
    uint32_t id = FirstPlayerId;
    for (const TAccountDescription& account : accounts)
        for (const TCharacterDescription& each : account.characters) {
            if (&each == character)
                return id;
            ++id;
        }
    // Reached when the character is not in the lists, a null pointer included: the first player's
    // id stands in.
    return FirstPlayerId;
}

// Turns a described creature into the form the map and the messages use. The id comes from the
// caller, who must keep it unique, and the speed is the same for all creatures made here, half of
// what enterWorld gives the player.
peers::TPeerPlayerCreature peerCreature(const TCreatureDescription& description, uint32_t id)
{
    peers::TPeerPlayerCreature creature;
    creature.id = id;
    creature.name = description.name;
    creature.lookType = description.outfit;
    creature.colours = description.colours;
    creature.speed = 110;
    creature.type = description.type;
    creature.direction = description.direction;
    creature.lightIntensity = description.lightIntensity;
    creature.lightColor = description.lightColor;
    creature.skull = description.skull;
    creature.party = description.party;
    creature.vocation = description.vocation;
    return creature;
}

// The area of the synthetic map the player stands in: "Mainland", around the capital where scripts/world moves the
// world.
QByteArray playerArea()
{
    return peers::cyclopediaMapData(10, peers::TPeerMessageBytes().u16(1));
}

// Declared ahead because enterWorld sends these parts long before the function is defined further
// down. Both stand in unnamed namespaces of the same file, so they are one and the same function.
QList<QByteArray> cyclopediaMapParts();

} // namespace

// Wires the parts of the world together. The features that write a log get a callback into log(),
// and those that take gold get one that draws on m_resourceBalances, so all prices are paid from
// the same purse. The body then fills the login service, populates the map and connects the
// timers; nothing moves until a player enters.
TTestWorldServer::TTestWorldServer(const TTestWorldDescription& description, QObject* parent)
    : QObject(parent)
    , m_description(description)
    , m_blessings(m_description.blessings)
    , m_map(m_description)
    , m_inventory(m_description, m_map, [this](const QString& line) { log(line); })
    , m_bestiary(m_description.bestiary, [this](const QString& line) { log(line); })
    , m_market(
          m_description.market, [this](const QString& line) { log(line); },
          [this](int64_t price) {
              // The market also pays out, which it asks for with a negative price. A price of -300
              // is subtracted from the bank's gold, so 1000 becomes 1300, and this cannot fail.
              // Zero and positive prices go through the common payment, which may refuse.
              if (price >= 0)
                  return TTestWorldNpcTrade::pay(m_resourceBalances, price);
              m_resourceBalances[BankGoldResource] -= price;
              return true;
          },
          [this] { return goldBalances(); },
          [this](uint16_t typeId) {
              // Tells the market whether a type is upgradeable. A type the description does not
              // know counts as not upgradeable.
              const auto type = m_description.types.find(typeId);
              return type != m_description.types.end() && type->second.kind == EThingKind::Upgradeable;
          })
    , m_depotSearch(m_description.depotSearch, m_map, m_inventory, [this](const QString& line) { log(line); })
    , m_store(m_description.store, m_blessings, [this](const QString& line) { log(line); })
    , m_questLog(m_description.quests, [this](const QString& line) { log(line); })
    , m_prey(
          m_description.prey, [this](const QString& line) { log(line); },
          [this](int64_t price) { return TTestWorldNpcTrade::pay(m_resourceBalances, price); },
          [this] { return goldBalances(); })
    , m_dailyReward(m_description.dailyReward, [this](const QString& line) { log(line); })
    , m_characterInfo(m_description.characterInfo, m_blessings, [this](const QString& line) { log(line); })
    , m_resourceBalances(m_description.resourceBalances)
    , m_npcTrade(m_resourceBalances, m_inventory, [this](const QString& line) { log(line); })
    , m_playerTrade(m_description.playerTrade, m_map, [this](const QString& line) { log(line); })
    , m_characterTrade(m_description.characterTrade, [this](const QString& line) { log(line); })
    , m_imbuing(
          m_description, m_map, [this](const QString& line) { log(line); },
          [this](int64_t price) { return TTestWorldNpcTrade::pay(m_resourceBalances, price); },
          [this] { return goldBalances(); },
          [this]() -> const std::map<int, TThing>& { return m_inventory.equipment(); })
    , m_friends(m_description, [this](const QString& line) { log(line); })
    , m_tournament(m_description, m_resourceBalances, [this](const QString& line) { log(line); })
    , m_teamFinder(m_description.listedTeams, m_description.ownTeam, [this](const QString& line) { log(line); })
    , m_highscores(m_description, [this](const QString& line) { log(line); })
    , m_loginService(nullptr, description.loginPort)
    , m_clientWebService(nullptr)
    , m_gameServer(nullptr, description.protectedPort, description.unprotectedPort)
    , m_gameWorld(m_gameServer, compressionNamed(description.compression))
    , m_random(description.seed)
    , m_hour(description.hour)
    , m_minute(description.minute)
    , m_vips(description.vips)
    , m_vipGroups(description.vipGroups)
    , m_freeVipGroups(description.freeVipGroups)
{
    // The wheel starts with the description's points and afterwards holds what the player last
    // applied. It is set here and not at world entry, so an applied wheel lasts over a logout and
    // a death.
    m_skillWheelTiles = m_description.skillWheel.tiles;
    testsupport::TLoginPeerWorld world;
    world.name = m_description.worldName;
    // The character list names the same PvP rules that the game world's login reply states.
    world.pvpType = m_description.worldType;
    // The ports are read back from the running game server and not from the description, so the
    // character list names the ones the server really listens on.
    world.protectedPort = static_cast<quint16>(m_gameServer.url(true).port());
    world.unprotectedPort = static_cast<quint16>(m_gameServer.url(false).port());
    m_loginService.addWorld(world);
    // The login service gets its own copy of the accounts and their character rows. A level that
    // rises during play has to be passed to it separately, as the Experience event does.
    for (const TAccountDescription& account : m_description.accounts) {
        testsupport::TLoginPeerAccount entry;
        entry.email = account.email;
        entry.password = account.password;
        entry.token = account.token;
        entry.emailCode = account.emailCode;
        entry.sessionKey = account.sessionKey;
        entry.premium = account.premium;
        for (const TCharacterDescription& character : account.characters) {
            testsupport::TLoginPeerCharacter row;
            row.name = character.name;
            row.level = character.level;
            row.vocation = character.vocationName();
            row.outfitId = character.outfit;
            row.tutorial = character.tutorial;
            entry.characters.append(row);
        }
        m_loginService.addAccount(entry);
    }

    // The position in the description's list decides the id, so the same world gives its creatures
    // the same ids at every start. The creatures are put on the map once, before any login, and
    // stay there between sessions.
    for (int i = 0; i < m_description.creatures.size(); ++i) {
        const TCreatureDescription& description = m_description.creatures[i];
        const uint32_t id = FirstCreatureId + static_cast<uint32_t>(i);
        m_map.addCreature(peerCreature(description, id), description.start);
        // Only creatures with a roaming radius or a fixed walking direction are kept for the
        // creature timer; the others stand still. The index leads back to the description, where
        // onCreatureTimer reads the radius, the start and the direction.
        if (description.roam > 0 || description.walkX != 0 || description.walkY != 0)
            m_roamingCreatures.append({ id, i });
    }
    // Creatures that appear later through the script get the ids after those of the list: with 12
    // creatures described, the first to appear is FirstCreatureId + 12.
    m_nextCreatureId = FirstCreatureId + static_cast<uint32_t>(m_description.creatures.size());

    m_clientWebService.setHandler(clientWebServicePath,
        [this](const testsupport::THttpRequest& request) { return answerClientWebService(request); });
    // The pictures are registered one by one under the path that the login reply names as the
    // store's image address. Both use storeImagesPath and must go on doing so, or the client would
    // ask for pictures at a path without a reply.
    const QMap<QByteArray, QByteArray> storePictures = m_store.pictures();
    for (auto picture = storePictures.begin(); picture != storePictures.end(); ++picture)
        m_clientWebService.setReply(storeImagesPath + '/' + picture.key(), { 200, "image/png", picture.value() });
    connect(&m_gameWorld, &peers::TPeerGameWorld::loginReceived, this, &TTestWorldServer::onLogin);
    connect(&m_gameWorld, &peers::TPeerGameWorld::clientPacketReceived, this, &TTestWorldServer::onClientPacket);
    // The three timers get their intervals here, but enterWorld and a path request start them and
    // endSession stops them.
    m_pathTimer.setInterval(m_description.playerStepMs);
    connect(&m_pathTimer, &QTimer::timeout, this, &TTestWorldServer::onPathTimer);
    m_creatureTimer.setInterval(m_description.creatureStepMs);
    connect(&m_creatureTimer, &QTimer::timeout, this, &TTestWorldServer::onCreatureTimer);
    m_pingTimer.setInterval(m_description.pingMs);
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        // The timer can still fire after the player died or the connection closed, so the ping
        // goes out only while a session is open.
        if (sessionIsOpen())
            send(peers::ping());
    });
}

TTestWorldServer::~TTestWorldServer() = default;

QUrl TTestWorldServer::loginUrl() const
{
    return m_loginService.url();
}

QUrl TTestWorldServer::clientWebServiceUrl() const
{
    return m_clientWebService.url(clientWebServicePath);
}

// Answers one web request with JSON; the kind of request is the "type" field of its body. A body
// that is not a JSON object gives an empty type and ends in the error answer. All dates are
// counted from the moment of the request, so the described news and events keep their distance
// from today.
testsupport::THttpResponse TTestWorldServer::answerClientWebService(const testsupport::THttpRequest& request)
{
    const QString type = QJsonDocument::fromJson(request.body).object().value("type").toString();
    log("client web service: " + type);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QJsonObject answer;
    if (type == "news") {
        QJsonObject counts;
        QJsonArray entries;
        for (const TNewsEntryDescription& entry : m_description.news) {
            // The index counts within the entry's own category, and a category not seen yet starts
            // at 0. Entries of the categories A, B, A get the indices 0, 0 and 1, and the counts
            // end as A 2 and B 1.
            const int index = counts.value(entry.category).toInt();
            counts.insert(entry.category, index + 1);
            entries.append(QJsonObject { { "id", double(entry.id) }, { "index", index }, { "category", entry.category },
                { "type", entry.type }, { "headline", entry.headline }, { "message", entry.message },
                { "publishdate", double(now - entry.daysAgo * 86400) }, { "campaignid", 0 } });
        }
        answer
            = { { "maxeditdate", m_description.newsMaxEditDate }, { "idOfNewestReadEntry", 0 }, { "isreturner", false },
                  { "showrewardnews", false }, { "categorycounts", counts }, { "gamenews", entries } };
    } else if (type == "eventschedule") {
        QJsonArray events;
        // The days are offsets from now and may be negative: an event from day -1 to day 2 began
        // 86400 seconds ago and ends in 172800 seconds.
        for (const TScheduledEventDescription& event : m_description.eventSchedule)
            events.append(QJsonObject { { "startdate", double(now + event.fromDay * 86400) },
                { "enddate", double(now + event.toDay * 86400) }, { "name", event.name },
                { "description", event.description }, { "colorlight", event.colorLight },
                { "colordark", event.colorDark }, { "displaypriority", event.displayPriority },
                { "isseasonal", event.seasonal } });
        answer = { { "eventlist", events } };
    } else if (type == "boostedcreature") {
        // "newsviewed" is the one known type without a branch of its own: it skips the error below
        // and is answered with an empty object.
        answer = { { "creatureraceid", double(m_description.boostedCreature) },
            { "bossraceid", double(m_description.bosstiary.boostedBoss) } };
    } else if (type != "newsviewed") {
        answer = { { "errorCode", 2 }, { "errorMessage", "unknown request" } };
    }
    return { 200, "application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact) };
}

QUrl TTestWorldServer::gameUrl(bool protectedPort) const
{
    return m_gameServer.url(protectedPort);
}

void TTestWorldServer::log(const QString& line)
{
    emit logged(line);
}

// Sends messages to the client on the connection its session uses. Empty input is dropped, so
// callers can pass on whatever a feature returned without testing it first, and no empty packet
// goes out.
void TTestWorldServer::send(const QByteArray& messages)
{
    if (messages.isEmpty())
        return;
    // The client takes either port for its first connection (after a logout often the other one); the world
    // answers a session on the connection it logged in on.
    m_gameWorld.send(messages,
        m_sessionOnProtectedPort ? peers::TPeerGameWorld::ESendTo::Protected
                                 : peers::TPeerGameWorld::ESendTo::Unprotected);
}

// True while a player stands in the world and its connection is open. Code that looks up the
// player's creature relies on this: a player id other than zero means the creature is on the map.
bool TTestWorldServer::sessionIsOpen() const
{
    const peers::TPeerConnection* connection = m_gameWorld.connectionOn(m_sessionOnProtectedPort);
    return m_playerId != 0 && connection && connection->isOpen();
}

// Works through the logins that arrived since the last call, m_loginsRead being the place reached.
// A readable login ends any session in progress before the character is looked up, so even a login
// that is then refused takes the old session down.
void TTestWorldServer::onLogin()
{
    const QList<peers::TPeerLogin>& logins = m_gameWorld.logins();
    for (; m_loginsRead < logins.size(); ++m_loginsRead) {
        const peers::TPeerLogin& login = logins[m_loginsRead];
        if (!login.blockWellFormed) {
            log("login: a login block the server cannot read");
            continue;
        }
        // Whatever the session read before this login was under the old key.
        m_packetsRead = m_gameWorld.clientPackets().size();
        // Set before anything is sent: send() picks the connection by this flag, and the refusal
        // below must reach the client that has just logged in.
        m_sessionOnProtectedPort = login.protectedPort;
        if (m_playerId != 0)
            endSession("taken over by a new login");
        // Cleared first, so that a login that matches nothing leaves no character of an earlier
        // session behind. A match needs both the account's session key and the character's name;
        // the name alone is not enough.
        m_character = nullptr;
        m_account = nullptr;
        for (const TAccountDescription& account : m_description.accounts)
            for (const TCharacterDescription& character : account.characters)
                if (account.sessionKey == login.sessionKey && character.name == login.characterName) {
                    m_character = &character;
                    m_account = &account;
                }
        // The reply is a login error, and the loop goes on to the next login. With no character
        // set, a later enter-world message does nothing.
        if (!m_character) {
            log("login refused: " + login.characterName);
            send(peers::loginError("Your session has ended. Please log in again."));
            continue;
        }
        log("login: " + m_character->name);
        log(QString("login content version: %1").arg(login.contentVersion));
        peers::TPeerLoginSuccess success;
        success.playerId = playerIdOf(m_description.accounts, m_character);
        success.beatDuration = 50;
        success.speedA = 857.36;
        success.speedB = 261.29;
        success.speedC = -4795.01;
        success.canReportBugs = true;
        success.worldType = m_description.worldType;
        success.tournamentType = m_description.tournament.type;
        success.storeImageUrl = m_clientWebService.url(storeImagesPath).toString();
        // The login alone does not put the player on the map. The client is told that it is
        // accepted and pending, and the world comes with enterWorld once the client asks for it.
        send(peers::loginSuccess(success) + peers::pendingStateEntered());
    }
}

void TTestWorldServer::onClientPacket()
{
    // The session's packets arrive on the connection it logged in on, whichever port that is; copies on the other
    // connection are not read twice.
    const QList<peers::TPeerClientPacket>& packets = m_gameWorld.clientPackets();
    // The counter moves past packets of the other connection too, so they are skipped for good and
    // not looked at again on the next call.
    for (; m_packetsRead < packets.size(); ++m_packetsRead)
        if (packets[m_packetsRead].protectedPort == m_sessionOnProtectedPort)
            handleMessage(packets[m_packetsRead].message);
}

// Reads one packet, which may hold several messages one after another. Messages carry no length,
// so the next opcode is found only if the current message was read to its exact end. For this
// reason a handler reads all the fields of its message even when it ignores the values, and
// reading stops at the first message that is unknown or cut short.
void TTestWorldServer::handleMessage(const QByteArray& message)
{
    peers::TPeerFieldReader reader(message);
    while (reader.remaining() > 0) {
        const auto opcode = static_cast<uint8_t>(reader.unsignedValue(1));
        // The handlers are tried in this order and the first to return true has taken the message.
        // A handler that does not know the opcode has to leave the reader where it is, because the
        // next one goes on from the same place.
        if (handleObjectMessage(opcode, reader) || handleVipMessage(opcode, reader)
            || handleWritingMessage(opcode, reader) || handleHuntingMessage(opcode, reader)
            || handleBosstiaryMessage(opcode, reader) || handleBestiaryMessage(opcode, reader)
            || handleCharacterInfoMessage(opcode, reader) || handleCyclopediaMessage(opcode, reader)
            || handleForgeMessage(opcode, reader) || handleFeatureMessage(opcode, reader)
            || handleSkillWheelMessage(opcode, reader) || handleProgressionMessage(opcode, reader)) {
            // The handlers return true for a message that was too short as well, having done
            // nothing with it; the failure is noticed and logged here, once for all of them.
            if (!reader.ok()) {
                log(QString("client message 0x%1 cut short").arg(opcode, 2, 16, QChar('0')));
                return;
            }
            continue;
        }
        if (opcode >= ClientTurnNorth && opcode <= ClientTurnWest) {
            // Opcode 0x6F gives 0 for north and 0x72 gives 3 for west, the range turnPlayer needs
            // for its table of names.
            turnPlayer(static_cast<uint8_t>(opcode - ClientTurnNorth));
            continue;
        }
        // A single step replaces a path in progress: the rest of the path is dropped before the
        // step is tried, and it stays dropped even if the step is blocked.
        if (const std::optional<TStep> step = singleStep(opcode)) {
            m_path.clear();
            m_pathTimer.stop();
            log(QString("step %1").arg(step->name));
            stepPlayer(step->dx, step->dy);
            continue;
        }
        switch (opcode) {
        case ClientEnterWorld:
            enterWorld();
            break;
        case ClientQuitGame:
            // The confirmation is sent only if a player is in the world, while the session is
            // ended and the connections are closed either way. The return drops whatever follows
            // in the packet, since there is no session left to act for.
            log("logout");
            if (m_playerId != 0)
                send(peers::sessionEndInformation(ConfirmQuitGame));
            endSession("logged out");
            // As a game server does, the session's connections close once the confirmation has gone out.
            for (const bool protectedPort : { true, false })
                if (peers::TPeerConnection* connection = m_gameWorld.connectionOn(protectedPort))
                    connection->close();
            return;
        case ClientPing:
            send(peers::pingBack());
            break;
        // The client's replies to a ping carry no fields and need no answer. They are listed so
        // that they do not end in the default branch, which would throw away the rest of the
        // packet.
        case ClientPingBack:
        case ClientConnectionPingBack:
            break;
        case ClientStop:
            // A client that stops its walk waits for the server's answer before it plans the next one: the player
            // stays where it stands and looks where it looked.
            log("stop");
            m_path.clear();
            m_pathTimer.stop();
            // The snap back needs the direction of the player's creature, which is on the map only
            // while a session is open; without one the stop just clears the path.
            if (sessionIsOpen())
                send(peers::snapBack(m_map.creature(m_playerId)->direction));
            break;
        // Replaces the path by the steps the client names. Directions outside 1 to 8 are left out,
        // and the names are collected only for the log.
        case ClientGoPath: {
            const uint32_t count = reader.unsignedValue(1);
            QStringList names;
            m_path.clear();
            for (uint32_t i = 0; i < count; ++i)
                if (const std::optional<TStep> step = pathStep(static_cast<uint8_t>(reader.unsignedValue(1)))) {
                    m_path.append({ step->dx, step->dy });
                    names.append(step->name);
                }
            if (!reader.ok())
                break;
            log("path " + names.join(' '));
            // The first step is taken at once and the timer does the rest: of a path of three
            // steps one happens now and two follow at the timer's interval. If the first step is
            // blocked, onPathTimer has emptied the path and the timer is not started.
            onPathTimer();
            if (!m_path.isEmpty())
                m_pathTimer.start();
            break;
        }
        case ClientTalk: {
            const auto mode = static_cast<uint8_t>(reader.unsignedValue(1));
            uint16_t channelId = 0;
            QString receiver;
            // The fields depend on the mode: channel talk carries a channel id and private talk a
            // receiver's name, each ahead of the text. Reading a field the mode does not have, or
            // missing one, would shift the text and all that follows.
            if (mode == ChannelMode || mode == GamemasterChannelMode)
                channelId = static_cast<uint16_t>(reader.unsignedValue(2));
            if (mode == PrivateToMode || mode == GamemasterPrivateToMode)
                receiver = reader.string();
            const QString text = reader.string();
            if (reader.ok())
                talk(mode, channelId, receiver, text);
            break;
        }
        case ClientGetChannels: {
            log("get channels");
            // The own channel heads the list with the id 0xFFFF, which stands for a channel still
            // to be opened; once open it runs under OwnChannelId. Before a login it is listed
            // without a name.
            QList<std::pair<uint16_t, QString>> list { { 0xFFFF,
                m_character ? m_character->name + "'s Channel" : "" } };
            for (const TChannelDescription& channel : m_description.channels)
                list.append({ channel.id, channel.name });
            send(peers::channels(list));
            break;
        }
        case ClientJoinChannel: {
            const auto channelId = static_cast<uint16_t>(reader.unsignedValue(2));
            if (!reader.ok())
                break;
            log(QString("join channel %1").arg(channelId));
            // Only channels of the description can be joined, and an unknown id is logged without
            // an answer. Joining is what lets talk() and the script's Channel events through,
            // since both look into m_joinedChannels.
            for (const TChannelDescription& channel : m_description.channels)
                if (channel.id == channelId) {
                    m_joinedChannels.insert(channelId);
                    send(peers::openChannel(false, channelId, channel.name, { m_character->name }, {}));
                }
            break;
        }
        case ClientLeaveChannel: {
            const auto channelId = static_cast<uint16_t>(reader.unsignedValue(2));
            // The log line is written only if the player was in the channel: erase returns how
            // many entries it removed, which is 0 for a channel that was not joined.
            if (reader.ok() && m_joinedChannels.erase(channelId) != 0)
                log(QString("leave channel %1").arg(channelId));
            break;
        }
        case ClientPrivateChannel: {
            const QString name = reader.string();
            if (reader.ok()) {
                log("private channel " + name);
                send(peers::privateChannel(name));
            }
            break;
        }
        case ClientOpenOwnChannel:
            // Opening the own channel again does no harm to the set of joined channels; the client
            // is simply sent the open channel once more.
            if (m_character) {
                log("open own channel");
                m_joinedChannels.insert(OwnChannelId);
                send(peers::openChannel(
                    true, OwnChannelId, m_character->name + "'s Channel", { m_character->name }, {}));
            }
            break;
        case ClientAttack:
        case ClientFollow: {
            const uint32_t creatureId = reader.unsignedValue(4);
            // The second id names the same creature; the world reads only the first.
            reader.unsignedValue(4);
            if (reader.ok())
                target(opcode == ClientAttack ? ETargetKind::Attack : ETargetKind::Follow, creatureId);
            break;
        }
        case ClientCancel:
            // The player stops: the walk, and the attack or follow with it.
            log("cancel");
            // The path goes first and stopTarget then ends the attack or follow. Neither of them
            // sends a message.
            m_path.clear();
            m_pathTimer.stop();
            stopTarget();
            break;
        case ClientShareExperience: {
            const bool share = reader.unsignedValue(1) != 0;
            if (reader.ok())
                shareExperience(share);
            break;
        }
        case ClientLeaveParty:
            leaveParty();
            break;
        case ClientMount: {
            // The world's outfits have no pictures of a rider: the player stays on foot, and is told so.
            const bool mount = reader.unsignedValue(1) != 0;
            // Only the wish to mount is refused. A request to dismount is accepted in silence, as
            // the player is on foot anyway.
            if (reader.ok() && mount) {
                log("mount refused");
                send(peers::textMessage(FailureMode, "You cannot ride in this world."));
            }
            break;
        }
        case ClientCloseNpcChannel:
            log("close NPC channel");
            break;
        case ClientInviteToChannel:
        case ClientExcludeFromChannel: {
            // Only logged: the world's channels have no members of their own to invite or exclude.
            const QString name = reader.string();
            const uint32_t channelId = reader.unsignedValue(2);
            if (reader.ok())
                log(opcode == ClientInviteToChannel ? QString("invite %1 to channel %2").arg(name).arg(channelId)
                                                    : QString("exclude %1 from channel %2").arg(name).arg(channelId));
            break;
        }
        case ClientMarkNewsRead: {
            const uint32_t newsId = reader.unsignedValue(4);
            // The byte after the news id is read past, so that the next message starts at the
            // right place.
            reader.unsignedValue(1);
            if (reader.ok())
                log(QString("news %1 read").arg(newsId));
            break;
        }
        case ClientSetTactics: {
            // The four values are read into variables and not inside the call that logs them,
            // which keeps the order of the reads plain. The world does not act on the tactics.
            const uint32_t attack = reader.unsignedValue(1);
            const uint32_t chase = reader.unsignedValue(1);
            const uint32_t secure = reader.unsignedValue(1);
            const uint32_t pvp = reader.unsignedValue(1);
            if (reader.ok())
                log(QString("tactics: attack %1, chase %2, secure %3, pvp %4")
                        .arg(attack)
                        .arg(chase)
                        .arg(secure)
                        .arg(pvp));
            break;
        }
        case ClientGreet: {
            const uint32_t creatureId = reader.unsignedValue(4);
            if (reader.ok())
                greet(creatureId);
            break;
        }
        case ClientGetOutfit:
            requestOutfits(reader);
            break;
        case ClientSetOutfit:
            setOutfit(reader);
            break;
        case ClientLook: {
            // Inside braces C++ evaluates the reads from left to right, so x, y and z come off the
            // message in order. The same reads as ordinary function arguments could run in any
            // order.
            const TTestWorldPosition at { static_cast<int>(reader.unsignedValue(2)),
                static_cast<int>(reader.unsignedValue(2)), static_cast<int>(reader.unsignedValue(1)) };
            const auto typeId = static_cast<uint16_t>(reader.unsignedValue(2));
            const auto stackPosition = static_cast<uint8_t>(reader.unsignedValue(1));
            if (reader.ok())
                look(at, typeId, stackPosition);
            break;
        }
        case ClientLookAtCreature: {
            const uint32_t creatureId = reader.unsignedValue(4);
            if (reader.ok())
                lookAtCreature(creatureId);
            break;
        }
        default:
            // Without its layout the rest of the packet cannot be read.
            log(QString("unhandled client message 0x%1").arg(opcode, 2, 16, QChar('0')));
            return;
        }
        // This catches the messages of the switch above that ran out of fields. Their branches
        // skip the action in that case, so nothing is done on half-read values.
        if (!reader.ok()) {
            log(QString("client message 0x%1 cut short").arg(opcode, 2, 16, QChar('0')));
            return;
        }
    }
}

// The answer is sent only if it holds something: a request can be taken and still need no reply.
// The feature handlers below follow the same pattern.
bool TTestWorldServer::handleBestiaryMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    QByteArray answer;
    if (!m_bestiary.handle(opcode, reader, answer))
        return false;
    if (!answer.isEmpty())
        send(answer);
    return true;
}

bool TTestWorldServer::handleFeatureMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    QByteArray answer;
    // The chain stops at the first feature that returns true, so the later ones do not see the
    // opcode at all. Two features must not claim the same opcode, or the one further down would
    // not be reached. Where a feature needs the player's name and no character is logged in, it
    // gets an empty one.
    if (!m_market.handle(opcode, reader, answer) && !m_depotSearch.handle(opcode, reader, answer)
        && !m_store.handle(opcode, reader, answer) && !m_questLog.handle(opcode, reader, answer)
        && !m_dailyReward.handle(opcode, reader, answer) && !m_prey.handle(opcode, reader, answer)
        && !m_npcTrade.handle(opcode, reader, answer)
        && !m_playerTrade.handle(opcode, reader, m_character ? m_character->name : QString(), answer)
        && !m_characterTrade.handle(opcode, reader, m_character, answer) && !m_imbuing.handle(opcode, reader, answer)
        && !m_friends.handle(opcode, reader, m_account, answer)
        && !m_tournament.handle(opcode, reader, m_character, answer)
        && !m_teamFinder.handle(opcode, reader, teamFinderPlayer(), answer)
        && !m_highscores.handle(
            opcode, reader, m_character ? m_character->name : QString(), m_reachedFigures, answer))
        return false;
    if (!answer.isEmpty())
        send(answer);
    return true;
}

// Works on a copy of m_blessings, so that the two details that depend on the player do not change
// the world's own data.
QByteArray TTestWorldServer::blessingsDialog() const
{
    constexpr int neckSlot = 2;
    peers::TPeerBlessingsDialog dialog = m_blessings;
    // The dialog speaks of the promotion of the character in play.
    dialog.promoted = m_character && m_character->promoted;
    // The amulet is shown only if the description has it and something is worn in the neck slot at
    // this moment. The slot decides, whatever object it holds.
    dialog.amuletOfLoss = dialog.amuletOfLoss && m_inventory.equipment().count(neckSlot) != 0;
    return peers::blessingsDialog(dialog);
}

// Answers the blessings dialog and the locate options. A world without blessings logs the dialog
// request but opens nothing.
bool TTestWorldServer::handleProgressionMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    if (opcode == ClientBlessingsDialog) {
        log("blessings dialog request");
        if (!m_blessings.blessings.isEmpty())
            send(blessingsDialog());
        return true;
    }
    if (opcode != ClientSetExivaOptions)
        return false;
    peers::TPeerExivaOptions options;
    for (bool& flag : options.flags)
        flag = reader.unsignedValue(1) != 0;
    // Four lists of names follow the flags, each with its own count ahead of it. The test of the
    // reader ends the loop early when a count promises more names than the message holds, instead
    // of running through up to 65535 empty reads.
    for (QStringList& names : options.lists) {
        const uint32_t count = reader.unsignedValue(2);
        for (uint32_t index = 0; index < count && reader.ok(); ++index)
            names.append(reader.string());
    }
    if (!reader.ok())
        return true;
    QStringList flags;
    for (const bool flag : options.flags)
        flags.append(flag ? "1" : "0");
    // All the strings go into one arg() call, which fills the places in a single pass. With
    // separate calls a name that contains "%2" would be taken for a place to fill.
    log(QString("exiva options %1; characters +%2 -%3; guilds +%4 -%5")
            .arg(flags.join(""), options.lists[0].join(","), options.lists[1].join(","), options.lists[2].join(","),
                options.lists[3].join(",")));
    // The world keeps no options of its own: it confirms what the player set, and says so.
    send(peers::updateExivaOptions(options) + peers::textMessage(LookMode, "Your locate options have been saved."));
    return true;
}

// Shows and changes the player's skill wheel. The wheel of anyone else, or of a player in a world
// without one, is answered as having no skill grid.
bool TTestWorldServer::handleSkillWheelMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    if (opcode == ClientRequestSkillGrid) {
        const auto ownerId = static_cast<uint32_t>(reader.unsignedValue(4));
        if (!reader.ok())
            return true;
        log(QString("skill wheel of 0x%1").arg(ownerId, 8, 16, QChar('0')));
        send(ownerId == m_playerId && m_description.skillWheel.present ? skillWheel() : peers::noSkillGrid(ownerId));
        return true;
    }
    if (opcode != ClientApplySkillGrid)
        return false;
    // The new points are collected apart from m_skillWheelTiles and copied over only after the
    // whole message has been read and its sum accepted, so a refused or broken request leaves the
    // wheel as it was.
    std::array<uint16_t, 36> tiles {};
    QStringList points;
    int spent = 0;
    for (uint16_t& tile : tiles) {
        tile = static_cast<uint16_t>(reader.unsignedValue(2));
        points.append(QString::number(tile));
        spent += tile;
    }
    if (!reader.ok())
        return true;
    // The sum may use up the total but not pass it: with 100 points a wheel that spends 100 is
    // applied and one that spends 101 is refused. A refusal is logged and gets no answer.
    if (!m_description.skillWheel.present || spent > m_description.skillWheel.totalPoints) {
        log("skill wheel refused: " + points.join(' '));
        return true;
    }
    m_skillWheelTiles = tiles;
    log("skill wheel applied: " + points.join(' '));
    send(skillWheel());
    return true;
}

// The wheel and the unspent points go out together, so that the client's two figures agree. With a
// total of 100 and 60 points on the tiles, 40 are sent as the balance.
QByteArray TTestWorldServer::skillWheel() const
{
    const TSkillWheelDescription& wheel = m_description.skillWheel;
    int spent = 0;
    for (uint16_t points : m_skillWheelTiles)
        spent += points;
    return peers::skillGrid(m_playerId, SkillWheelEditMode, KnightVocation, wheel.totalPoints, m_skillWheelTiles)
        + peers::resourceBalance(UnspentSkillPointsResource, wheel.totalPoints - spent);
}

// Gathers a picture of the player as it is now and lets the character information answer from it.
// The picture is made before the opcode is known, so it is built for messages that another handler
// then takes, too.
bool TTestWorldServer::handleCharacterInfoMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    // The character is left null until the player has entered the world, even though a login has
    // already chosen it. The figures are the running ones, with the experience gained since the
    // login.
    TCharacterInfoSubject subject { m_playerId != 0 ? m_character : nullptr, m_account, m_playerOutfit,
        m_playerOutfitColours, m_playerOutfitAddOns, {}, m_playerFigures, m_playerId };
    for (const auto& [slot, thing] : m_inventory.equipment()) {
        const auto type = m_description.types.find(thing.typeId);
        // A worn object of a type the description does not know keeps its slot and its bytes but
        // gets an empty name.
        subject.worn.append({ static_cast<uint8_t>(slot),
            type == m_description.types.end() ? QString() : type->second.name, m_map.thingBytes(thing) });
    }
    QByteArray answer;
    if (!m_characterInfo.handle(opcode, reader, subject, answer))
        return false;
    if (!answer.isEmpty())
        send(answer);
    return true;
}

// Keeps the list of watched players and their groups. Both live in the server and not in the
// session, so changes last over a logout and are sent again at the next entry.
bool TTestWorldServer::handleVipMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    switch (opcode) {
    case ClientAddBuddy: {
        const QString name = reader.string();
        const bool listed
            = std::any_of(m_vips.begin(), m_vips.end(), [&](const TVipDescription& vip) { return vip.name == name; });
        // A name already on the list is ignored without an answer. The comparison is exact, so the
        // same name in other capitals counts as a new entry.
        if (!reader.ok() || listed)
            return true;
        // The entry starts as online if the description lists a player of that name as online. An
        // unknown name is added as well, as someone offline.
        const bool online = std::any_of(m_description.onlinePlayers.begin(), m_description.onlinePlayers.end(),
            [&](const TOnlinePlayerDescription& player) { return player.name == name; });
        TVipDescription vip;
        vip.id = m_nextVipId++;
        vip.name = name;
        vip.state = online ? BuddyOnline : BuddyOffline;
        m_vips.append(vip);
        sendVip(vip);
        log("vip added: " + name);
        return true;
    }
    case ClientRemoveBuddy: {
        const uint32_t id = reader.unsignedValue(4);
        if (reader.ok())
            for (int index = 0; index < m_vips.size(); ++index)
                if (m_vips[index].id == id)
                    log("vip removed: " + m_vips.takeAt(index).name);
        return true;
    }
    case ClientEditBuddy: {
        const uint32_t id = reader.unsignedValue(4);
        const QString description = reader.string();
        // The icon takes four bytes in the message but is kept in one, as the message back to the
        // client has it.
        const auto icon = static_cast<uint8_t>(reader.unsignedValue(4));
        const bool notify = reader.unsignedValue(1) != 0;
        QList<uint8_t> groups;
        // The count is read once, when the loop starts, and then one byte per group follows. A
        // message that ends too early stops the loop, and the check below drops the whole edit.
        for (uint32_t count = reader.unsignedValue(1); reader.ok() && count > 0; --count)
            groups.append(static_cast<uint8_t>(reader.unsignedValue(1)));
        if (!reader.ok())
            return true;
        for (TVipDescription& vip : m_vips)
            if (vip.id == id) {
                vip.description = description;
                vip.icon = icon;
                vip.notify = notify;
                vip.groupIds = groups;
                sendVip(vip);
                log("vip edited: " + vip.name);
            }
        return true;
    }
    // The first byte chooses the change: 1 adds a group, 2 renames one and 3 removes one. Renaming
    // and removing touch only groups marked as editable, so the world's fixed groups stay.
    case ClientBuddyGroup: {
        const uint32_t choice = reader.unsignedValue(1);
        if (choice == 1) {
            const QString name = reader.string();
            // With no free place left the request ends here without a reply, and the list is not
            // sent again.
            if (!reader.ok() || m_freeVipGroups == 0)
                return true;
            // The new id is one above the highest in use and at least 1: next to groups 1, 2 and 5
            // the new one gets 6. Gaps are not filled, so a new group does not take the id of one
            // that still exists.
            uint8_t id = 1;
            for (const TVipGroupDescription& group : m_vipGroups)
                id = std::max<uint8_t>(id, static_cast<uint8_t>(group.id + 1));
            m_vipGroups.append({ id, name, true });
            --m_freeVipGroups;
        } else if (choice == 2) {
            const auto id = static_cast<uint8_t>(reader.unsignedValue(1));
            const QString name = reader.string();
            for (TVipGroupDescription& group : m_vipGroups)
                if (reader.ok() && group.id == id && group.editable)
                    group.name = name;
        } else if (choice == 3) {
            const auto id = static_cast<uint8_t>(reader.unsignedValue(1));
            for (int index = 0; reader.ok() && index < m_vipGroups.size(); ++index)
                if (m_vipGroups[index].id == id && m_vipGroups[index].editable) {
                    m_vipGroups.removeAt(index);
                    // Removing a group gives its place back, as adding one takes it. The count of
                    // free places goes to the client with the groups.
                    ++m_freeVipGroups;
                }
        }
        // Any choice that was read to its end is answered with the complete list, even if it
        // changed nothing. After a refused rename the client thus shows the server's name again.
        if (reader.ok()) {
            sendVipGroups();
            log(QString("vip groups changed (%1)").arg(choice));
        }
        return true;
    }
    default:
        return false;
    }
}

void TTestWorldServer::sendVip(const TVipDescription& vip)
{
    send(peers::buddyData({ vip.id, vip.name, vip.description, vip.icon, vip.notify, vip.state, vip.groupIds }));
}

// Sends all groups and the number that may still be added. The client gets no message about a
// single group, so each change ends here.
void TTestWorldServer::sendVipGroups()
{
    QList<peers::TPeerVipGroup> groups;
    for (const TVipGroupDescription& group : m_vipGroups)
        groups.append({ group.id, group.name, group.editable });
    send(peers::buddyGroupData(groups, static_cast<uint8_t>(m_freeVipGroups)));
}

// The moment the premium time ends, in seconds since 1970, or 0 for an account without any. The
// extra hour keeps the count of whole days steady for a while after the entry: 30 days give now +
// 2595600 seconds, which is still 30 full days a moment later.
uint32_t TTestWorldServer::premiumUntil() const
{
    if (!m_account || m_account->premiumDays == 0)
        return 0;
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() + qint64(m_account->premiumDays) * 86400 + 3600);
}

// Reads a request for the outfit dialog and answers it for the player's own outfit. The other
// kinds carry an extra field, which has to be read past, and are then only logged.
void TTestWorldServer::requestOutfits(testsupport::peers::TPeerFieldReader& reader)
{
    const auto kind = static_cast<uint8_t>(reader.unsignedValue(1));
    // Trying an outfit names its look type, a hireling's outfit the hireling.
    if (kind == 1 || kind == 3)
        reader.unsignedValue(2);
    else if (kind == 2)
        reader.unsignedValue(4);
    // The dialog describes the outfit the player wears at present, which is set at world entry, so
    // before that there is nothing to show.
    if (!reader.ok() || !m_character || m_playerId == 0)
        return;
    log(QString("outfits requested %1").arg(kind));
    if (kind != OwnOutfit)
        return;
    // The worn outfit and a second one owned, one sold in the store, and a mount.
    send(peers::outfitDialog(m_playerOutfit, m_playerOutfitColours, m_playerOutfitAddOns,
        { { m_character->outfit, "Wayfarer", 0, 0, 0 }, { 35, "Ember Warden", 0, 0, 0 },
            { 21, "Burrow Cloak", 0, 1, 4001 } },
        { { 801, "Moss Stag", 0, 0, 0 } }));
}

// Takes over the outfit the player chose, shows it to the client and remembers it for later
// entries.
void TTestWorldServer::setOutfit(testsupport::peers::TPeerFieldReader& reader)
{
    const auto kind = static_cast<uint8_t>(reader.unsignedValue(1));
    const auto lookType = static_cast<uint16_t>(reader.unsignedValue(2));
    std::array<uint8_t, 4> colours {};
    for (uint8_t& colour : colours)
        colour = static_cast<uint8_t>(reader.unsignedValue(1));
    const auto addOns = static_cast<uint8_t>(reader.unsignedValue(1));
    if (kind != OwnOutfit) {
        log(QString("set outfit of kind %1 ignored").arg(kind));
        return;
    }
    // The mount is read and logged but not worn. The reads after it take up the remaining seven
    // bytes of the message, whose values the world does not use.
    const auto mountId = static_cast<uint16_t>(reader.unsignedValue(2));
    for (int part = 0; part < 4; ++part)
        reader.unsignedValue(1);
    reader.unsignedValue(2);
    reader.unsignedValue(1);
    if (!reader.ok() || m_playerId == 0)
        return;
    log(QString("set outfit %1 colours %2 %3 %4 %5 add-ons %6 mount %7")
            .arg(lookType)
            .arg(colours[0])
            .arg(colours[1])
            .arg(colours[2])
            .arg(colours[3])
            .arg(addOns)
            .arg(mountId));
    m_playerOutfit = lookType;
    m_playerOutfitColours = colours;
    m_playerOutfitAddOns = addOns;
    // Kept under the character's name, so that the next entry, be it after a logout or a death,
    // starts in this outfit and not in the described one.
    m_wornOutfits[m_character->name] = { lookType, colours, addOns };
    send(peers::creatureOutfit(m_playerId, lookType, colours, addOns));
}

// The player leads a party from the first PartyHunt event of the session until he leaves it. Both
// have to be tested: leaving sets m_leftParty but does not clear the start of the party's session.
void TTestWorldServer::shareExperience(bool share)
{
    if (m_partySessionStart == 0 || m_leftParty) {
        log("share experience refused: the player leads no party");
        send(peers::textMessage(FailureMode, "Sorry, not possible."));
        return;
    }
    log(share ? QStringLiteral("share experience on") : QStringLiteral("share experience off"));
    // Only the shield over the player changes. The choice is not stored, so nothing else in the
    // world depends on it.
    send(peers::creatureParty(m_playerId, share ? LeaderSharingExperience : LeaderNotSharingExperience));
}

void TTestWorldServer::leaveParty()
{
    if (m_partySessionStart == 0 || m_leftParty) {
        log("leave party refused: the player is in no party");
        send(peers::textMessage(FailureMode, "Sorry, not possible."));
        return;
    }
    log("leave party");
    // Stays set until the next world entry. Until then the script's PartyHunt events are passed
    // over, and both party requests are refused.
    m_leftParty = true;
    send(peers::creatureParty(m_playerId, NoParty));
}

// Puts the logged-in character into the world and sends all the client needs to show it. State
// that belongs to a single stay is reset here; state the character earned is looked up under its
// name. The order matters: the player has to be on the map before the map's window is built, and
// the timers start last.
void TTestWorldServer::enterWorld()
{
    // Without an accepted login there is no one to enter, and a second request while the player is
    // already in the world would put the same creature on the map twice.
    if (!m_character || m_playerId != 0)
        return;
    m_playerId = playerIdOf(m_description.accounts, m_character);
    m_playerPosition = m_character->start;
    const auto worn = m_wornOutfits.find(m_character->name);
    // The outfit last chosen under this name wins. A character that has not changed its outfit
    // gets the described one in the default colours and without add-ons.
    const TWornOutfit outfit = worn != m_wornOutfits.end()
        ? worn->second
        : TWornOutfit { m_character->outfit, peers::TPeerPlayerCreature().colours, 0 };
    m_playerOutfit = outfit.lookType;
    m_playerOutfitColours = outfit.colours;
    m_playerOutfitAddOns = outfit.addOns;
    peers::TPeerPlayerCreature player;
    player.id = m_playerId;
    player.name = m_character->name;
    player.lookType = outfit.lookType;
    player.colours = outfit.colours;
    player.addOns = outfit.addOns;
    player.speed = 220;
    player.lightIntensity = 2;
    player.lightColor = 215;
    m_map.addCreature(player, m_playerPosition);
    // m_known holds the creatures the client has already been told about. At an entry the client
    // knows none, so the set starts empty, or the window would refer to creatures the client has
    // no data for.
    m_known.clear();
    // The character enters in no party: the script's party hunt forms one anew.
    m_partySessionStart = 0;
    m_lootFallback = m_description.lootFallback;
    m_lootContainers = m_description.lootContainers;
    m_leftParty = false;
    log(QString("enter world: %1 at %2").arg(m_character->name, m_playerPosition.toString()));
    // A character that gained experience enters with the figures it reached; any other starts with
    // figures made from its description.
    const auto reached = m_reachedFigures.find(m_character->name);
    m_playerFigures
        = reached != m_reachedFigures.end() ? reached->second : TTestWorldCharacterInfo::figures(*m_character);
    // Built after the player was added, so that the player's own creature is part of the window
    // the client receives.
    const QList<QByteArray> fields
        = m_map.windowFields(m_playerPosition, 0, 0, TTestWorldMap::WindowWidth, TTestWorldMap::WindowHeight, m_known);
    // Called ahead of the long expression below, because C++ does not fix the order in which the
    // parts of a sum are evaluated. The containers reopened there belong to the inventory of this
    // character, so the entry has to come first.
    const QByteArray equipment = m_inventory.enterWorld(m_character->name);
    send(peers::worldEntered()
        + peers::fullMap(static_cast<uint16_t>(m_playerPosition.x), static_cast<uint16_t>(m_playerPosition.y),
            static_cast<uint8_t>(m_playerPosition.z), fields)
        + peers::playerDataBasic(m_account->premium, premiumUntil(), m_character->vocationWithPromotion(),
            m_character->spells, m_character->reachedMain)
        + m_inventory.reopenedContainers() + peers::playerDataCurrent(m_playerFigures)
        + peers::playerSkills(m_character->skills, 40000)
        + peers::ambientLight(static_cast<uint8_t>(m_description.ambientLightIntensity),
            static_cast<uint8_t>(m_description.ambientLightColor))
        + peers::worldTime(static_cast<uint8_t>(m_hour), static_cast<uint8_t>(m_minute)) + equipment
        + peers::updateLootContainers(m_lootFallback, m_lootContainers)
        + peers::textMessage(LoginMode, QString("Welcome to %1!").arg(m_description.worldName)));
    // The inventory names the blessings that the blessings dialog shows with charges.
    if (!m_blessings.blessings.isEmpty())
        send(peers::heldBlessings(m_blessings));
    // The groups go ahead of the entries, because an entry names its groups by their ids.
    sendVipGroups();
    for (const TVipDescription& vip : m_vips)
        sendVip(vip);
    const std::array<uint8_t, 7>& points = m_description.unjustifiedPoints;
    send(peers::unjustifiedPoints(
        { { { points[0], points[1] }, { points[2], points[3] }, { points[4], points[5] } } }, points[6]));
    send(peers::bosstiaryStaticData(m_description.bosstiary.unlockKills, m_description.bosstiary.bossPoints));
    // The two boss slots return to the world's choice at each entry, so what the player put in
    // them lasts for one stay. The third slot is not kept here, as it follows the boosted boss.
    m_bossSlots = m_description.bosstiary.slotRaces;
    send(m_bestiary.enterWorld());
    send(m_questLog.enterWorld() + m_dailyReward.enterWorld(m_account->premium));
    if (const QByteArray prey = m_prey.enterWorld(); !prey.isEmpty())
        send(prey);
    if (!m_description.store.categories.isEmpty())
        send(m_store.balance());
    // A forge type of 0 means a world without a forge; it gets no forge data, and
    // handleForgeMessage ignores its actions.
    if (m_description.forge.typeId != 0) {
        // Holdings changed at the forge are kept by character, so a character that has used it
        // goes on with what was left. Otherwise the holdings are built anew from the description.
        if (const auto kept = m_keptForgeHoldings.find(m_character->name); kept != m_keptForgeHoldings.end()) {
            std::tie(m_forgeBalances, m_forgeObjects) = kept->second;
        } else {
            m_forgeBalances = m_description.forge.balances;
            m_forgeObjects.clear();
            // The counts are assigned and not added up: an object named in a fusion group and
            // again as a source of a transfer is the same stock. Named in both with a count of 2,
            // it is held twice, not four times. If the counts differ, the later one stands.
            for (const QList<peers::TPeerForgeObject>& group : m_description.forge.fusionGroups)
                for (const peers::TPeerForgeObject& object : group)
                    m_forgeObjects[{ object.typeId, object.tier }] = object.count;
            for (const peers::TPeerForgeTransferGroup& group : m_description.forge.transferGroups) {
                for (const peers::TPeerForgeObject& object : group.sources)
                    m_forgeObjects[{ object.typeId, object.tier }] = object.count;
                // The targets of a transfer are objects without a tier, so they are stored under
                // tier 0, where forgeRefresh and the transfer look for them.
                for (const auto& [typeId, count] : group.targets)
                    m_forgeObjects[{ typeId, 0 }] = count;
            }
        }
        send(peers::exaltationBaseData(m_description.forge.prices, m_description.forge.numbers) + forgeBalances());
    }
    // The cyclopedia map has its data from the start, the player's area among it: its map tab asks for none.
    for (const QByteArray& part : cyclopediaMapParts())
        send(part);
    send(areaDonations());
    if (m_description.ambienceStreamId != 0)
        send(peers::soundTrigger(AmbienceStreamTrigger, static_cast<uint16_t>(m_description.ambienceStreamId)));
    if (m_description.musicTemplateId != 0)
        send(peers::soundTrigger(MusicTemplateTrigger, static_cast<uint16_t>(m_description.musicTemplateId)));
    // The timers start once the client has the map, so a creature's move cannot reach it ahead of
    // the window it refers to.
    m_creatureTimer.start();
    m_pingTimer.start();
    // An entry after a death starts the world's script anew rather than running it twice.
    m_eventTimers.clear();
    // Each stay gets its welcomes anew. The set is emptied just before the first check, so an NPC
    // standing near the start speaks right at the entry.
    m_welcomedBy.clear();
    welcomeFromNpcsInHearing();
    for (const TScriptEvent& event : m_description.events) {
        // A dialog that was shown and does not repeat is not planned again, which spares the
        // player the same dialog after each death. The event's address serves as its key, so the
        // description's list of events must stay in place while the server runs.
        if (event.every == 0 && m_dialogsShown.count(&event) != 0)
            continue;
        // One timer serves the first delay and the repetition. With a delay of 5000 and a repeat
        // of 2000 it fires after 5, 7 and 9 seconds and so on: the first firing turns the single
        // shot into a repeating timer. Without a repeat it fires once.
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QTimer* raw = timer.get();
        connect(raw, &QTimer::timeout, this, [this, raw, &event] {
            if (event.every > 0 && raw->isSingleShot()) {
                raw->setSingleShot(false);
                raw->start(event.every);
            }
            runEvent(event);
        });
        raw->start(event.after);
        // The list owns the timers. Clearing it destroys them and their connections, which is how
        // endSession and a new entry stop the script.
        m_eventTimers.push_back(std::move(timer));
    }
}

// Stops all that runs for the session and takes the player off the map. It may be called again or
// without a player: the timers and lists are cleared in any case, and the log line and the removal
// happen only if someone was in the world.
void TTestWorldServer::endSession(const QString& reason)
{
    m_pathTimer.stop();
    m_creatureTimer.stop();
    m_pingTimer.stop();
    m_eventTimers.clear();
    m_joinedChannels.clear();
    // Cleared without a message to the client, since the session it belonged to is over.
    m_target = 0;
    m_path.clear();
    if (m_playerId == 0)
        return;
    log("session ended: " + reason);
    m_map.removeCreature(m_playerId);
    m_playerId = 0;
}

// Moves the player by one field and sends the client the move and the newly visible edges of the
// map. Returns false if there is no session or the field is blocked, which makes onPathTimer give
// up the rest of a path.
bool TTestWorldServer::stepPlayer(int dx, int dy)
{
    if (!sessionIsOpen())
        return false;
    const TTestWorldPosition from = m_playerPosition;
    const TTestWorldPosition to { from.x + dx, from.y + dy, from.z };
    // A blocked step is answered and not ignored: the client gets the direction the player faces
    // and stays where it was. The map and m_playerPosition are unchanged.
    if (!m_map.isWalkable(to)) {
        log(QString("snap back at %1, %2 is blocked").arg(from.toString(), to.toString()));
        send(peers::snapBack(m_map.creature(m_playerId)->direction));
        return false;
    }
    // moveCreature returns the place the player had in the old field's stack. The client needs it
    // to know which thing of that field moves, so it has to come from the move itself and cannot
    // be looked up afterwards.
    const uint8_t stack = m_map.moveCreature(m_playerId, to);
    m_playerPosition = to;
    log(QString("move %1 -> %2").arg(from.toString(), to.toString()));
    QByteArray messages = peers::moveCreature(static_cast<uint16_t>(from.x), static_cast<uint16_t>(from.y),
        static_cast<uint8_t>(from.z), stack, static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y),
        static_cast<uint8_t>(to.z));
    // The client's map window follows one axis at a time: first the row, then the column.
    const TTestWorldPosition between { from.x, to.y, from.z };
    constexpr int width = TTestWorldMap::WindowWidth;
    constexpr int height = TTestWorldMap::WindowHeight;
    // A step north-east from (100, 100) shows both cases: the top row is built for (100, 99), then
    // the right column for (101, 99). Built for the final position straight away, the row would be
    // one column off from what the client expects at that point. A straight step sends just one of
    // the two.
    if (dy < 0)
        messages += peers::mapScroll(0x65, m_map.windowFields(between, 0, 0, width, 1, m_known));
    else if (dy > 0)
        messages += peers::mapScroll(0x67, m_map.windowFields(between, 0, height - 1, width, 1, m_known));
    if (dx > 0)
        messages += peers::mapScroll(0x66, m_map.windowFields(to, width - 1, 0, 1, height, m_known));
    else if (dx < 0)
        messages += peers::mapScroll(0x68, m_map.windowFields(to, 0, 0, 1, height, m_known));
    send(messages);
    // Both checks use the new position and send messages of their own, so they run after the move
    // has gone out.
    checkTargetInView();
    welcomeFromNpcsInHearing();
    return true;
}

// Takes the next step of the path. A failed step drops all that is left, because the later steps
// were planned from a field the player did not reach.
void TTestWorldServer::onPathTimer()
{
    if (m_path.isEmpty() || !stepPlayer(m_path.front().first, m_path.front().second)) {
        m_path.clear();
        m_pathTimer.stop();
        return;
    }
    // The step is removed only after it was taken. When it was the last one the timer stops at
    // once and does not fire once more for an empty path.
    m_path.removeFirst();
    if (m_path.isEmpty())
        m_pathTimer.stop();
}

// Moves the wandering creatures by one step. As it runs regularly, it also notices a closed
// connection and ends the session. After a death, which leaves no player in the world, the first
// tick comes through here too and stops the timers without a log line.
void TTestWorldServer::onCreatureTimer()
{
    if (!sessionIsOpen()) {
        endSession("the connection closed");
        return;
    }
    static const std::array<std::pair<int, int>, 4> directions { { { 0, -1 }, { 1, 0 }, { 0, 1 }, { -1, 0 } } };
    for (const auto& [creatureId, index] : m_roamingCreatures) {
        const TCreatureDescription& description = m_description.creatures[index];
        // The position is taken without a test: creatures of this list were put on the map at the
        // start, and the code here removes none but the player.
        const TTestWorldPosition from = *m_map.positionOf(creatureId);
        // Creatures with a walking direction follow their line and do not roam, even if they also
        // have a radius; the continue at the end of this block sees to that.
        if (description.walkX != 0 || description.walkY != 0) {
            const int dx = description.walkX;
            const int dy = description.walkY;
            TTestWorldPosition to { from.x + dx, from.y + dy, from.z };
            // At the end of its way it starts again from the far end of its row or column.
            if (!m_map.canHoldThings(to)) {
                to = from;
                // Steps back against the walking direction as long as the fields can hold
                // something. On a row that runs from x 10 to 15, a creature walking east from 15
                // finds 16 closed and starts again at 10.
                while (m_map.canHoldThings({ to.x - dx, to.y - dy, to.z })) {
                    to.x -= dx;
                    to.y -= dy;
                }
            }
            // The end of the way was judged by canHoldThings, the move itself needs isWalkable. A
            // creature whose next field cannot be walked on just now waits there and tries again
            // at the next tick.
            if (m_map.isWalkable(to))
                moveCreatureInView(creatureId, to, description.movesById);
            continue;
        }
        // One of the four straight directions, drawn from the generator seeded by the description.
        // A draw that cannot be used is not repeated, so the creature rests for this tick.
        const auto [dx, dy] = directions[std::uniform_int_distribution<size_t>(0, directions.size() - 1)(m_random)];
        const TTestWorldPosition to { from.x + dx, from.y + dy, from.z };
        // The radius is a square around the start and not around the present position: with a
        // start at x 50 and a radius of 2 the creature stays between 48 and 52, so it does not
        // drift away over time.
        if (std::abs(to.x - description.start.x) > description.roam
            || std::abs(to.y - description.start.y) > description.roam || !m_map.isWalkable(to))
            continue;
        moveCreatureInView(creatureId, to, description.movesById);
    }
}

// Moves a creature on the map and tells the client what it can see of it. Inside the window it is
// a move, named by id or by field and stack place; leaving the window is a removal, entering it a
// new creature, and outside it nothing is sent.
void TTestWorldServer::moveCreatureInView(uint32_t creatureId, const TTestWorldPosition& to, bool byId)
{
    // The old position and the view of it have to be read before the map is changed.
    const TTestWorldPosition from = *m_map.positionOf(creatureId);
    const bool seenBefore = TTestWorldMap::isInWindow(m_playerPosition, from);
    const bool seenAfter = TTestWorldMap::isInWindow(m_playerPosition, to);
    const uint8_t stack = m_map.moveCreature(creatureId, to);
    if (seenBefore && seenAfter && byId) {
        send(peers::moveCreatureById(
            creatureId, static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y), static_cast<uint8_t>(to.z)));
    } else if (seenBefore && seenAfter) {
        send(peers::moveCreature(static_cast<uint16_t>(from.x), static_cast<uint16_t>(from.y),
            static_cast<uint8_t>(from.z), stack, static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y),
            static_cast<uint8_t>(to.z)));
    } else if (seenBefore) {
        send(peers::deleteOnMap(
            static_cast<uint16_t>(from.x), static_cast<uint16_t>(from.y), static_cast<uint8_t>(from.z), stack));
    } else if (seenAfter) {
        // Both the stack place and the bytes are asked for after the move, when the creature
        // already lies in its new field. m_known decides how the creature is described to this
        // client.
        send(peers::createOnMap(static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y), static_cast<uint8_t>(to.z),
            m_map.stackPosition(creatureId), m_map.creatureBytes(creatureId, m_known)));
    }
    if (creatureId == m_target)
        checkTargetInView();
    // It may be the creature that came to the player and not the other way round, so a welcome can
    // be due after its step as well.
    welcomeFromNpcsInHearing();
}

QString TTestWorldServer::targetKindName(ETargetKind kind)
{
    return kind == ETargetKind::Attack ? QStringLiteral("attack") : QStringLiteral("follow");
}

// Starts an attack or a follow, or ends it when the creature is 0. There is one target at a time,
// so a new one replaces the old, whatever its kind. A success is only logged, while a refusal is
// sent so that the client drops its mark.
void TTestWorldServer::target(ETargetKind kind, uint32_t creatureId)
{
    const QString kindName = targetKindName(kind);
    if (creatureId == 0) {
        // Only a target of the same kind is ended: while the player attacks, an empty follow
        // request leaves the attack alone.
        if (m_target != 0 && m_targetKind == kind)
            stopTarget();
        return;
    }
    const peers::TPeerPlayerCreature* creature = m_map.creature(creatureId);
    const std::optional<TTestWorldPosition> at = m_map.positionOf(creatureId);
    // A target has to exist, must not be the player and has to be in view. isInView is asked here
    // and not isInWindow, which decides what creatures the client is sent.
    if (!creature || creatureId == m_playerId || !at || !TTestWorldMap::isInView(m_playerPosition, *at)) {
        log(QString("%1 refused: 0x%2").arg(kindName).arg(creatureId, 8, 16, QChar('0')));
        send(peers::clearTarget(creatureId));
        return;
    }
    m_target = creatureId;
    m_targetKind = kind;
    log(QString("%1 %2 at %3").arg(kindName, creature->name, at->toString()));
}

// Used when the client itself gave up the target, so nothing is sent. When the world ends it,
// checkTargetInView sends a message.
void TTestWorldServer::stopTarget()
{
    if (m_target == 0)
        return;
    log(targetKindName(m_targetKind) + " stopped");
    m_target = 0;
}

// Ends the attack or follow once the target is off the map or out of view. It has to run after
// each change of either position, which is why steps, teleports and the target's own moves call
// it.
void TTestWorldServer::checkTargetInView()
{
    if (m_target == 0)
        return;
    const std::optional<TTestWorldPosition> at = m_map.positionOf(m_target);
    if (at && TTestWorldMap::isInView(m_playerPosition, *at))
        return;
    const peers::TPeerPlayerCreature* creature = m_map.creature(m_target);
    // A target that is no longer on the map has no name to log, so its id is written instead.
    log(QString("%1 target left the view: %2")
            .arg(targetKindName(m_targetKind),
                creature ? creature->name : QString("0x%1").arg(m_target, 8, 16, QChar('0'))));
    send(peers::clearTarget(m_target));
    m_target = 0;
}

// The direction indexes the table of names without a test, so it has to be 0 to 3. The caller
// ensures this by checking the range of the opcode.
void TTestWorldServer::turnPlayer(uint8_t direction)
{
    static const char* const names[] = { "north", "east", "south", "west" };
    if (!sessionIsOpen())
        return;
    log(QString("turn %1").arg(names[direction]));
    m_map.turnCreature(m_playerId, direction);
    send(peers::turnCreature(m_playerId, direction));
}

// Moves a thing from one field to another and returns the messages that show it; a refusal is
// returned as a text message. The caller has made sure that both places are on the map.
QByteArray TTestWorldServer::moveOnMap(
    const TTestWorldPosition& from, uint16_t typeId, const TTestWorldPosition& to, uint8_t amount)
{
    log(QString("move %1 from %2 to %3, %4").arg(typeId).arg(from.toString(), to.toString()).arg(amount));
    const auto refuse = [this](const QString& text) {
        log("refused: " + text);
        return peers::textMessage(FailureMode, text);
    };
    if (!m_map.canHoldThings(to))
        return refuse("There is not enough room.");
    // Taking changes the map, so the target had to be checked before it: a refusal after this line
    // would leave the thing on neither field.
    const auto taken = m_map.takeThing(from, typeId, amount);
    if (!taken)
        return refuse("Sorry, not possible.");
    const auto field = [](const TTestWorldPosition& at) {
        return std::make_tuple(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y), static_cast<uint8_t>(at.z));
    };
    const auto [fromX, fromY, fromZ] = field(from);
    const auto [toX, toY, toZ] = field(to);
    // What is left of a split stack keeps its place, with its new count.
    QByteArray messages = peers::deleteOnMap(fromX, fromY, fromZ, taken->stackPosition);
    // Moving 20 from a stack of 50 at place 3 removes place 3, puts 30 back there and puts the 20
    // on the target field. When the whole stack moves there is no rest, and the removal is all the
    // old field gets.
    if (taken->rest)
        messages += peers::createOnMap(fromX, fromY, fromZ, taken->stackPosition, m_map.thingBytes(*taken->rest));
    return messages
        + peers::createOnMap(toX, toY, toZ, m_map.putThing(to, taken->thing), m_map.thingBytes(taken->thing));
}

// Handles requests about objects: using, moving, inspecting, stash, loot containers and container
// windows. Each case reads all its fields before it acts and does nothing if the message was too
// short.
bool TTestWorldServer::handleObjectMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    const auto position = [&reader] {
        // x and y are read in statements of their own, so the order of the fields is fixed.
        const int x = static_cast<int>(reader.unsignedValue(2));
        const int y = static_cast<int>(reader.unsignedValue(2));
        return TTestWorldPosition { x, y, static_cast<int>(reader.unsignedValue(1)) };
    };
    const auto u8 = [&reader] { return static_cast<uint8_t>(reader.unsignedValue(1)); };
    const auto u16 = [&reader] { return static_cast<uint16_t>(reader.unsignedValue(2)); };
    switch (opcode) {
    case ClientConfigureShowOffSocket: {
        // The podium's "Configure Display" opens the same dialog as using it.
        const TTestWorldPosition at = position();
        const uint16_t typeId = u16();
        const uint8_t index = u8();
        if (!reader.ok())
            return true;
        // The podium message is empty unless the place and the type are exactly the world's boss
        // podium, so asking for it is also the test.
        if (const QByteArray podium = bossPodiumAt(at, typeId, index); !podium.isEmpty()) {
            send(podium);
            log(QString("configure boss podium at %1").arg(at.toString()));
        } else {
            log(QString("configure display at %1: no display socket").arg(at.toString()));
        }
        return true;
    }
    case ClientUseObject: {
        const TTestWorldPosition at = position();
        const uint16_t typeId = u16();
        const uint8_t index = u8();
        const uint8_t containerId = u8();
        if (!reader.ok())
            return true;
        // The tests run from the special objects to the ordinary ones and the first match wins. An
        // object that is none of them goes to the inventory, which handles equipment, containers
        // and the rest.
        const auto type = m_description.types.find(typeId);
        if (type != m_description.types.end() && type->second.supplyStash) {
            log(QString("open supply stash at %1").arg(at.toString()));
            send(m_inventory.stash());
        } else if (const QByteArray podium = bossPodiumAt(at, typeId, index); !podium.isEmpty()) {
            send(podium);
            log(QString("boss podium at %1").arg(at.toString()));
        } else if (m_imbuing.opensAt(typeId)) {
            // The dialog weighs its prices against the gold in the bank and carried, which come with it.
            send(m_imbuing.open() + goldBalances());
        } else if (m_market.opensAt(typeId)) {
            // The market's limits need what the player can pay: the bank's and the carried gold come first.
            send(goldBalances() + m_market.enter(m_character ? m_character->name : QString()));
        } else if (typeId == m_description.forge.typeId) {
            // The forge's gold prices are weighed against the bank and the carried gold: both come first.
            send(goldBalances() + forgeRefresh());
            log(QString("forge at %1").arg(at.toString()));
        } else if (type != m_description.types.end() && type->second.maxTextLength > 0) {
            // Each opening gets a new id, and m_textPlaces remembers which object it belongs to.
            // The client sends back only the id with the text, so this entry is what leads from
            // the answer to the object.
            const uint32_t textId = m_nextTextId++;
            const QString place = QString("%1 %2").arg(at.toString()).arg(typeId);
            m_textPlaces[textId] = place;
            // A text the player wrote earlier on the same object at the same place is shown again.
            // The key joins position and type, so a text belongs to the place and does not travel
            // with a moved object.
            const auto written = m_writtenTexts.find(place);
            send(peers::editText(textId, m_map.thingBytes({ typeId }),
                static_cast<uint16_t>(type->second.maxTextLength),
                written != m_writtenTexts.end() ? written->second : QString(), {}, {}));
            log(QString("edit text %1: %2 at %3").arg(textId).arg(type->second.name, at.toString()));
        } else {
            send(m_inventory.use(at, typeId, index, containerId));
        }
        return true;
    }
    case ClientStashAction: {
        const uint8_t action = u8();
        if (action != StashActionRetrieve) {
            log(QString("stash action %1: not answered").arg(action));
            return true;
        }
        const uint16_t typeId = u16();
        const auto amount = static_cast<uint32_t>(reader.unsignedValue(4));
        const uint8_t source = u8();
        // Both ways take from the stash; the last byte tells whether the depot search or the stash
        // window asked, and the one that asked also answers.
        if (reader.ok())
            send(source == StashRetrieveForDepotSearch ? m_depotSearch.retrieveFromStash(typeId, amount)
                                                       : m_inventory.retrieve(typeId, amount));
        return true;
    }
    case ClientUseTwoObjects: {
        // Logged only: nothing in this world changes when one object is used on another.
        const TTestWorldPosition at = position();
        const uint16_t typeId = u16();
        u8();
        const TTestWorldPosition target = position();
        const uint16_t targetTypeId = u16();
        u8();
        if (reader.ok())
            log(QString("use %1 at %2 with %3 at %4")
                    .arg(typeId)
                    .arg(at.toString())
                    .arg(targetTypeId)
                    .arg(target.toString()));
        return true;
    }
    case ClientUseOnCreature: {
        // Nothing of this world is used on a creature; the player sees the use arrive, as for an object used alone.
        const TTestWorldPosition at = position();
        const uint16_t typeId = u16();
        u8();
        const uint32_t creatureId = reader.unsignedValue(4);
        if (reader.ok()) {
            log(QString("use %1 at %2 on creature 0x%3")
                    .arg(typeId)
                    .arg(at.toString())
                    .arg(creatureId, 8, 16, QChar('0')));
            send(peers::textMessage(FailureMode, "You cannot use this object."));
        }
        return true;
    }
    // Changes which container takes which category of loot. The list kept here starts from the
    // description at each entry, and each accepted change is answered with the whole list.
    case ClientLootContainer: {
        const auto action = static_cast<uint8_t>(u8());
        if (action == LootContainerFallback) {
            const bool fallback = u8() != 0;
            if (!reader.ok())
                return true;
            m_lootFallback = fallback;
            log(QString("loot fallback %1").arg(fallback ? "on" : "off"));
        } else {
            const auto category = static_cast<uint8_t>(u8());
            uint16_t typeId = 0;
            // A selection has the container's place, type and index after the category, the other
            // actions have nothing more. Only the type is kept; the place and the index are read
            // past.
            if (action == LootContainerSelect) {
                position();
                typeId = u16();
                u8();
            }
            if (!reader.ok())
                return true;
            if (action == LootContainerOpen) {
                log(QString("open loot container of category %1 refused").arg(category));
                send(peers::textMessage(FailureMode, "Sorry, not possible."));
                return true;
            }
            if (action != LootContainerSelect && action != LootContainerClear) {
                log(QString("loot container action %1 unknown").arg(action));
                return true;
            }
            // One container per category, the list in the order of the categories.
            const auto sameCategory
                = [category](const std::pair<uint8_t, uint16_t>& entry) { return entry.first == category; };
            // The old entry of the category goes first, for a selection as well as for clearing,
            // so a category cannot appear twice.
            m_lootContainers.erase(
                std::remove_if(m_lootContainers.begin(), m_lootContainers.end(), sameCategory), m_lootContainers.end());
            if (action == LootContainerSelect) {
                const auto later = std::find_if(m_lootContainers.begin(), m_lootContainers.end(),
                    [category](const std::pair<uint8_t, uint16_t>& entry) { return entry.first > category; });
                // Inserted ahead of the first higher category: with entries for 1, 3 and 7, a
                // container for 5 goes before 7. Without a higher one the search ends at the end
                // of the list, and the entry is appended.
                m_lootContainers.insert(later, { category, typeId });
                log(QString("loot container %1 for category %2").arg(typeId).arg(category));
            } else {
                log(QString("loot container of category %1 cleared").arg(category));
            }
        }
        send(peers::updateLootContainers(m_lootFallback, m_lootContainers));
        return true;
    }
    case ClientBrowseField: {
        // The world opens no field as a container.
        const TTestWorldPosition at = position();
        if (reader.ok()) {
            log(QString("browse field %1 refused").arg(at.toString()));
            send(peers::textMessage(FailureMode, "Sorry, not possible."));
        }
        return true;
    }
    case ClientMoveObject: {
        const TTestWorldPosition from = position();
        const uint16_t typeId = u16();
        const uint8_t index = u8();
        const TTestWorldPosition to = position();
        const uint8_t amount = u8();
        // Three ways to move: out of the depot search, from field to field on the map, and all
        // that has the inventory or a container at one end. The depot search is asked first
        // because it has places of its own kind.
        if (reader.ok() && TTestWorldDepotSearch::isPlace(from))
            send(m_depotSearch.move(from, typeId, to, amount));
        else if (reader.ok() && from.x != TTestWorldMap::OffMapX && to.x != TTestWorldMap::OffMapX)
            send(moveOnMap(from, typeId, to, amount));
        else if (reader.ok()) {
            // A copy of the equipment from before the move. The imbuing compares it with what is
            // worn afterwards, so a reference would show it the new state twice. The move is a
            // statement of its own, because the order of evaluation inside the sum below would be
            // open.
            const std::map<int, TThing> worn = m_inventory.equipment();
            const QByteArray moved = m_inventory.move(from, typeId, index, to, amount);
            send(moved + m_imbuing.wornChanged(worn));
        }
        return true;
    }
    case ClientEquipObject: {
        const uint16_t typeId = u16();
        u8();
        if (reader.ok()) {
            // As for a move: the worn objects are copied first and compared after the change, so
            // that the imbuements shown follow the equipment.
            const std::map<int, TThing> worn = m_inventory.equipment();
            const QByteArray equipped = m_inventory.equip(typeId);
            send(equipped + m_imbuing.wornChanged(worn));
        }
        return true;
    }
    case ClientCloseContainer: {
        const uint8_t containerId = u8();
        if (reader.ok())
            send(m_inventory.close(containerId));
        return true;
    }
    case ClientUpContainer: {
        const uint8_t containerId = u8();
        if (reader.ok())
            send(m_inventory.up(containerId));
        return true;
    }
    case ClientSeekInContainer: {
        const uint8_t containerId = u8();
        const uint16_t firstIndex = u16();
        if (reader.ok())
            send(m_inventory.seek(containerId, firstIndex));
        return true;
    }
    case ClientGetObjectInfo: {
        QList<std::pair<uint16_t, uint8_t>> kinds;
        // The count is read once when the loop starts. Within an entry the type is read ahead of
        // the second byte, which is why it has a statement of its own.
        for (uint8_t count = u8(); count > 0 && reader.ok(); --count) {
            const uint16_t typeId = u16();
            kinds.append({ typeId, u8() });
        }
        if (reader.ok())
            send(m_inventory.names(kinds));
        return true;
    }
    case ClientQuickLootBlackWhitelist: {
        // The world loots nothing by itself: the list the player keeps is only logged.
        const uint8_t kind = u8();
        QStringList types;
        for (uint16_t count = u16(); count > 0 && reader.ok(); --count)
            types.append(QString::number(u16()));
        if (reader.ok())
            log(QString("quick loot list %1: %2").arg(kind).arg(types.join(' ')));
        return true;
    }
    case ClientInspectObject: {
        const uint8_t location = u8();
        // The place decides what follows: an object type carries a type and one byte more, a field
        // a position, and the trades two or three bytes that are read past. An inspection in a
        // place that is not answered is logged.
        if (location == InspectObjectType) {
            const uint16_t typeId = u16();
            u8();
            if (reader.ok())
                send(inspectType(typeId));
            return true;
        }
        if (location != InspectOnField) {
            // The trade sides and index, or the object's type and variant.
            reader.bytes(location == InspectInTrade ? 2 : 3);
            if (reader.ok())
                log(QString("inspection in place %1 not answered").arg(location));
            return true;
        }
        const TTestWorldPosition at = position();
        if (reader.ok())
            send(inspect(at));
        return true;
    }
    default:
        return false;
    }
}

// Describes the thing at a place, on the map or among what the player carries. On the map it is
// the topmost thing of the field, whichever the player pointed at.
QByteArray TTestWorldServer::inspect(const TTestWorldPosition& at)
{
    // Off the map the place is an equipment slot or a slot of an open container, which the player carries.
    std::optional<TThing> thing;
    if (at.x == TTestWorldMap::OffMapX)
        thing = m_inventory.carriedAt(at);
    else if (const TThing* onMap = m_map.topThing(at))
        thing = *onMap;
    if (!thing) {
        log(QString("inspect %1: nothing there").arg(at.toString()));
        return peers::textMessage(FailureMode, "Sorry, not possible.");
    }
    // at() throws for an unknown type, so things on the map or in the inventory must be of types
    // the description lists. inspectType gets its type from the client and therefore looks it up
    // with a test.
    const TThingType& type = m_description.types.at(thing->typeId);
    log(QString("inspect %1 at %2").arg(thing->typeId).arg(at.toString()));
    return peers::objectInspection(m_inventory.nameOf(*thing), m_map.thingBytes(*thing), type.inspection);
}

QByteArray TTestWorldServer::inspectType(uint16_t typeId)
{
    const auto type = m_description.types.find(typeId);
    if (type == m_description.types.end()) {
        log(QString("inspect type %1: unknown").arg(typeId));
        return peers::textMessage(FailureMode, "Sorry, not possible.");
    }
    log(QString("inspect type %1").arg(typeId));
    // There is no real object behind a type, so a plain one is made up with nothing but the type
    // set, enough for the bytes the client draws it from.
    TThing thing;
    thing.typeId = typeId;
    return peers::objectInspection(
        type->second.name, m_map.thingBytes(thing), type->second.inspection, CyclopediaItemWindow);
}

// Takes what the player writes: texts on objects, answers to dialogs, and reports. Reports and
// dialog answers are logged; only the written texts change anything in the world.
bool TTestWorldServer::handleWritingMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    const auto u8 = [&reader] { return reader.unsignedValue(1); };
    const auto u32 = [&reader] { return reader.unsignedValue(4); };
    switch (opcode) {
    case ClientEditText: {
        const uint32_t textId = u32();
        const QString text = reader.string();
        if (!reader.ok())
            return true;
        log(QString("text %1 written: %2").arg(textId).arg(text));
        // The id has to come from an editor this server opened. A text with an unknown id appears
        // in the log but is not kept.
        if (const auto place = m_textPlaces.find(textId); place != m_textPlaces.end())
            m_writtenTexts[place->second] = text;
        return true;
    }
    case ClientAnswerModalDialog: {
        const uint32_t dialogId = u32();
        // The button comes ahead of the choice in the message; the log is all that becomes of
        // them.
        const uint32_t button = u8();
        const uint32_t choice = u8();
        if (reader.ok())
            log(QString("modal dialog %1 answered: button %2, choice %3").arg(dialogId).arg(button).arg(choice));
        return true;
    }
    case ClientBugReport: {
        const uint32_t kind = u8();
        const QString comment = reader.string();
        QString detail;
        // The kind decides what follows the comment: a map report has a position, a typing error a
        // speaker and the text, and any other kind nothing. The detail stays empty for those.
        if (kind == MapBugReport) {
            const uint32_t x = reader.unsignedValue(2);
            const uint32_t y = reader.unsignedValue(2);
            detail = QString(" at (%1,%2,%3)").arg(x).arg(y).arg(u8());
        } else if (kind == TypoBugReport) {
            // The speaker is read in a statement of its own, since two reads inside one call could
            // run in either order and swap speaker and text.
            const QString speaker = reader.string();
            detail = QString(" in %1's \"%2\"").arg(speaker, reader.string());
        }
        if (reader.ok()) {
            log(QString("bug report %1%2: %3").arg(kind).arg(detail, comment));
            // A report that is not answered leaves the player wondering whether it arrived.
            send(peers::textMessage(ReportMode, "Thank you: your bug report has reached the lamplighters' council."));
        }
        return true;
    }
    case ClientRuleViolationReport: {
        const uint32_t kind = u8();
        const uint32_t reason = u8();
        const QString name = reader.string();
        const QString comment = reader.string();
        // Which fields follow depends on the kind. Kind 0 has the translation alone, kind 1 the
        // translation and then an id, kind 2 neither, and the kinds above it both again. The
        // translation is read past.
        if (kind != BotViolationReport)
            reader.string();
        QString reported;
        if (kind >= StatementViolationReport && kind != BotViolationReport)
            reported = QString(" (%1)").arg(u32());
        if (reader.ok()) {
            log(QString("rule violation report %1 for reason %2 on %3%4: %5")
                    .arg(kind)
                    .arg(reason)
                    .arg(name, reported, comment));
            send(peers::textMessage(
                ReportMode, QString("Your report on %1 has reached the lamplighters' council.").arg(name)));
        }
        return true;
    }
    default:
        return false;
    }
}

// Plays one event of the world's script. Without an open session it is skipped and not made up for
// later; an entry starts the script's timers from the beginning.
void TTestWorldServer::runEvent(const TScriptEvent& event)
{
    if (!sessionIsOpen())
        return;
    const auto x = static_cast<uint16_t>(event.at.x);
    const auto y = static_cast<uint16_t>(event.at.y);
    const auto z = static_cast<uint8_t>(event.at.z);
    using EAction = TScriptEvent::EAction;
    switch (event.action) {
    case EAction::Effect: {
        QList<peers::TPeerEffect> effects { { static_cast<uint8_t>(event.typeId), false, 0, 0 } };
        // A sound travels as a further effect in the same message, so it is heard at the event's
        // field together with the effect. Sound id 0 means there is none.
        if (event.soundId != 0)
            effects.append({ 0, false, 0, 0, static_cast<uint16_t>(event.soundId), false });
        send(peers::graphicalEffects(x, y, z, effects));
        break;
    }
    case EAction::Missile: {
        // The target is sent as a distance from the start: from (100, 100) to (103, 98) gives 3
        // and -2. Each distance has to fit into a signed byte, so -128 to 127.
        QList<peers::TPeerEffect> effects { { static_cast<uint8_t>(event.typeId), true,
            static_cast<int8_t>(event.to.x - event.at.x), static_cast<int8_t>(event.to.y - event.at.y) } };
        if (event.soundId != 0)
            effects.append({ 0, false, 0, 0, static_cast<uint16_t>(event.soundId), true });
        send(peers::graphicalEffects(x, y, z, effects));
        break;
    }
    case EAction::Numerical:
        send(peers::numericalMessage(
            DamageOthersMode, x, y, z, event.value, static_cast<uint8_t>(event.color), event.text));
        break;
    case EAction::Say: {
        const std::optional<uint32_t> speaker = m_map.creatureNamed(event.speaker);
        if (!speaker) {
            log("say: nobody is called " + event.speaker);
            return;
        }
        // The words are placed where the speaker stands now, not where the event was described,
        // because the creature may have walked. The position exists, as the name was just found on
        // the map.
        const TTestWorldPosition at = *m_map.positionOf(*speaker);
        send(peers::talkAt(m_nextStatementId++, event.speaker, 0, SayMode, static_cast<uint16_t>(at.x),
            static_cast<uint16_t>(at.y), static_cast<uint8_t>(at.z), event.text));
        break;
    }
    case EAction::Private:
        send(peers::talk(m_nextStatementId++, event.speaker, OtherSpeakerLevel, PrivateFromMode, event.text));
        break;
    case EAction::Channel:
        // Talk in a channel reaches the client only if the player has joined it. For this action
        // the event's value is the channel's id.
        if (m_joinedChannels.count(static_cast<uint16_t>(event.value)) != 0)
            send(peers::talkInChannel(m_nextStatementId++, event.speaker, OtherSpeakerLevel, ChannelMode,
                static_cast<uint16_t>(event.value), event.text));
        break;
    case EAction::Message:
        send(peers::textMessage(static_cast<uint8_t>(event.value), event.text));
        break;
    case EAction::News:
        send(peers::showGameNews(static_cast<uint32_t>(event.value), event.notificationOnly));
        log(QString("show news %1").arg(event.value));
        break;
    case EAction::Marker:
        send(peers::cyclopediaMapStaticMarker(static_cast<uint16_t>(event.at.x), static_cast<uint16_t>(event.at.y),
            static_cast<uint8_t>(event.at.z), static_cast<uint8_t>(event.typeId), event.text));
        log(QString("minimap marker at %1,%2,%3").arg(event.at.x).arg(event.at.y).arg(event.at.z));
        break;
    case EAction::SpellCooldown:
        send(peers::spellCooldown(static_cast<uint16_t>(event.typeId), static_cast<uint32_t>(event.value)));
        log(QString("spell cooldown %1").arg(event.typeId));
        break;
    case EAction::GroupCooldown:
        send(peers::spellGroupCooldown(static_cast<uint8_t>(event.typeId), static_cast<uint32_t>(event.value)));
        log(QString("spell group cooldown %1").arg(event.typeId));
        break;
    case EAction::PlayerStates:
        send(peers::playerStates(event.playerStates));
        log(QString("player states %1").arg(event.playerStates, 0, 16));
        break;
    case EAction::RestingArea:
        send(peers::restingAreaState(event.value != 0, event.color != 0, event.text));
        log(QString("resting area %1").arg(event.value != 0 ? "entered" : "left"));
        break;
    // The same steps as at the end of a session, but endSession is not called: it clears the event
    // timers, and one of them is running this very event. The next creature tick does the rest of
    // the clearing.
    case EAction::Death:
        send(peers::dead(
            static_cast<uint8_t>(event.value), static_cast<uint8_t>(event.fairFightFactor), event.subsequentBlessing));
        log(QString("death of %1").arg(m_character->name));
        // The dead character leaves the map; the client's enter-world message brings it back to its start.
        m_pathTimer.stop();
        m_path.clear();
        m_target = 0;
        m_map.removeCreature(m_playerId);
        m_playerId = 0;
        break;
    case EAction::VipLogin:
        for (TVipDescription& vip : m_vips)
            if (vip.name == event.speaker) {
                // The entry is stored as online while the message reports a first login. If the
                // entry is sent again later, it arrives as plainly online and is not announced a
                // second time.
                vip.state = BuddyOnline;
                send(peers::buddyStatusChange(vip.id, BuddyInitialLogin));
                log("vip login: " + vip.name);
            }
        break;
    case EAction::Modal: {
        peers::TPeerModalDialog dialog { static_cast<uint32_t>(event.value), event.title, event.text, {}, {},
            static_cast<uint8_t>(event.escapeButtonPosition), static_cast<uint8_t>(event.enterButtonPosition), false };
        for (const TModalOptionDescription& button : event.buttons)
            dialog.buttons.append({ button.label, static_cast<uint8_t>(button.id) });
        for (const TModalOptionDescription& choice : event.choices)
            dialog.choices.append({ choice.label, static_cast<uint8_t>(choice.id) });
        send(peers::modalDialog(dialog));
        // Remembered by the event's address, so that enterWorld does not plan a dialog without
        // repetition again.
        m_dialogsShown.insert(&event);
        log(QString("modal dialog %1").arg(event.value));
        break;
    }
    case EAction::Light:
        send(peers::ambientLight(static_cast<uint8_t>(event.value), static_cast<uint8_t>(event.color)));
        break;
    case EAction::Experience:
    case EAction::Kill:
    case EAction::Impact:
    case EAction::Looted:
    case EAction::Wasted:
    case EAction::PartyHunt:
        runHuntingEvent(event);
        break;
    case EAction::BossTracking: {
        QList<std::pair<uint32_t, uint64_t>> bosses;
        for (const auto& [raceId, cooldownEnd] : event.trackedBosses)
            bosses.append({ raceId, cooldownEnd });
        send(peers::bossTracking(bosses));
        log(QString("boss tracking %1").arg(bosses.size()));
        break;
    }
    case EAction::BosstiaryHighlight:
        send(peers::bosstiaryHighlight(static_cast<uint32_t>(event.value)));
        log(QString("bosstiary highlight %1").arg(event.value));
        break;
    case EAction::Blessings:
        send(blessingsDialog());
        m_dialogsShown.insert(&event);
        log("blessings dialog");
        break;
    case EAction::Time: {
        constexpr int day = 24 * 60;
        // The sum is wrapped into one day. 23:50 plus 20 minutes is 1450, which becomes 10, or
        // 00:10. The second half of the expression is for negative steps: 00:10 less 30 minutes is
        // -20, which a plain remainder would leave negative, and it becomes 1420, or 23:40.
        const int minutes = ((m_hour * 60 + m_minute + event.value) % day + day) % day;
        m_hour = minutes / 60;
        m_minute = minutes % 60;
        send(peers::worldTime(static_cast<uint8_t>(m_hour), static_cast<uint8_t>(m_minute)));
        break;
    }
    case EAction::Appear: {
        // It comes once in the world's life; at a later entry the map shows it where it stands.
        if (m_map.creatureNamed(event.creature.name))
            break;
        const TTestWorldPosition& at = event.creature.start;
        const uint32_t id = m_nextCreatureId++;
        // The creature gets the next free id and is not entered in the roaming list, so it stays
        // where it appears. It is told to the client only if its field is in the window; otherwise
        // it is seen once the player comes near.
        m_map.addCreature(peerCreature(event.creature, id), at);
        log(QString("%1 appears at %2").arg(event.creature.name, at.toString()));
        QByteArray messages;
        if (TTestWorldMap::isInWindow(m_playerPosition, at))
            messages += peers::createOnMap(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y),
                static_cast<uint8_t>(at.z), m_map.stackPosition(id), m_map.creatureBytes(id, m_known));
        if (!event.text.isEmpty())
            messages += peers::textMessage(static_cast<uint8_t>(event.value), event.text);
        send(messages);
        break;
    }
    case EAction::Teleport: {
        const TTestWorldPosition& to = event.to;
        if (!m_map.isWalkable(to)) {
            log(QString("teleport to %1 refused: no one can stand there").arg(to.toString()));
            break;
        }
        // A path planned from the old place makes no sense at the new one, so it ends here. A
        // refused teleport has left the loop above it and lets the player walk on.
        m_pathTimer.stop();
        m_path.clear();
        m_map.moveCreature(m_playerId, to);
        m_playerPosition = to;
        log(QString("teleport to %1").arg(to.toString()));
        // A jump is no step the client's map window can follow: it gets the whole window anew, in a packet of its
        // own, the creatures it saw before as known ones.
        send(peers::fullMap(static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y), static_cast<uint8_t>(to.z),
            m_map.windowFields(to, 0, 0, TTestWorldMap::WindowWidth, TTestWorldMap::WindowHeight, m_known)));
        checkTargetInView();
        welcomeFromNpcsInHearing();
        break;
    }
    }
}

// Handles what the player says. The words are sent back to the client, which shows them as spoken;
// then whoever is meant answers: an NPC, another player or the spell.
void TTestWorldServer::talk(uint8_t mode, uint16_t channelId, const QString& receiver, const QString& text)
{
    if (m_playerId == 0)
        return;
    // The level the player has reached, which experience may have raised since the login.
    const uint16_t level = m_playerFigures.level;
    switch (mode) {
    case SayMode:
    case WhisperMode:
    case YellMode:
        // Words of a spell the character knows, said aloud, cast it: the spell and its group cool down.
        if (const TSpellDescription* spell = mode == SayMode ? spellSaidIn(text) : nullptr) {
            log(QString("cast spell %1: %2").arg(spell->id).arg(text));
            // The spoken words and both cooldowns go out as one packet. They are shown in the
            // spell's mode, and the branch ends here, so an NPC does not hear a cast spell.
            send(peers::talkAt(m_nextStatementId++, m_character->name, level, SpellMode,
                     static_cast<uint16_t>(m_playerPosition.x), static_cast<uint16_t>(m_playerPosition.y),
                     static_cast<uint8_t>(m_playerPosition.z), text)
                + peers::spellCooldown(spell->id, spell->cooldown)
                + peers::spellGroupCooldown(spell->group, spell->groupCooldown));
            break;
        }
        log(QString("talk %1: %2").arg(mode).arg(text));
        send(peers::talkAt(m_nextStatementId++, m_character->name, level, mode,
            static_cast<uint16_t>(m_playerPosition.x), static_cast<uint16_t>(m_playerPosition.y),
            static_cast<uint8_t>(m_playerPosition.z), text));
        // An NPC within hearing listens to what is said aloud, as to what is said to it in its own channel.
        if (mode == SayMode)
            answerAsNpc(text);
        break;
    case ChannelMode:
        log(QString("talk in channel %1: %2").arg(channelId).arg(text));
        // The player's own line comes back only for a joined channel; talk in any other is logged
        // and not shown.
        if (m_joinedChannels.count(channelId) != 0)
            send(peers::talkInChannel(m_nextStatementId++, m_character->name, level, mode, channelId, text));
        break;
    case PrivateToMode: {
        log(QString("private to %1: %2").arg(receiver, text));
        const auto player = std::find_if(m_description.onlinePlayers.begin(), m_description.onlinePlayers.end(),
            [&receiver](const TOnlinePlayerDescription& online) {
                // The name is found whatever its capitals, and the answer comes under the name as
                // the description writes it. The player listed as online has one fixed answer for
                // all texts.
                return online.name.compare(receiver, Qt::CaseInsensitive) == 0;
            });
        if (player == m_description.onlinePlayers.end())
            send(peers::textMessage(FailureMode, "A player with this name is not online."));
        else
            send(peers::talk(m_nextStatementId++, player->name, OtherSpeakerLevel, PrivateFromMode, player->answer));
        break;
    }
    case NpcToMode:
        log("to NPCs: " + text);
        answerAsNpc(text);
        break;
    default:
        log(QString("talk of mode %1 not answered").arg(mode));
        break;
    }
}

// Finds the spell whose words the text is or begins with, among those the character knows. The
// pointer leads into the description, or is null for ordinary talk.
const TSpellDescription* TTestWorldServer::spellSaidIn(const QString& text) const
{
    const QString said = text.trimmed();
    const TSpellDescription* found = nullptr;
    for (const TSpellDescription& spell : m_description.spells) {
        // The space keeps a spell from matching inside a longer word: for the words "ember glow",
        // the texts "Ember Glow" and "ember glow north" match, and "ember glowing" does not.
        const bool saysIt = said.compare(spell.words, Qt::CaseInsensitive) == 0
            || said.startsWith(spell.words + ' ', Qt::CaseInsensitive);
        // If the words of one spell begin another's, both match, and the longer one is meant: with
        // "ember" and "ember glow", the text "ember glow" casts the second, whatever their order
        // in the list.
        if (saysIt && m_character->spells.contains(spell.id) && (!found || spell.words.size() > found->words.size()))
            found = &spell;
    }
    return found;
}

const TCreatureDescription* TTestWorldServer::npcInHearing(uint32_t* creatureId) const
{
    return npcWhere([this](const TTestWorldPosition& at) { return hearsThePlayer(at); }, creatureId);
}

// Returns the first creature with a greeting whose position the test accepts, and sets its id. The
// description's order decides and not the distance. Without a match the result is null and the id
// is left as it was. Creatures that came through an Appear event are not in this list, so they do
// not answer.
const TCreatureDescription* TTestWorldServer::npcWhere(
    const std::function<bool(const TTestWorldPosition&)>& reaches, uint32_t* creatureId) const
{
    for (const TCreatureDescription& creature : m_description.creatures) {
        if (creature.greeting.isEmpty())
            continue;
        const std::optional<uint32_t> id = m_map.creatureNamed(creature.name);
        const std::optional<TTestWorldPosition> at = id ? m_map.positionOf(*id) : std::nullopt;
        if (at && reaches(*at)) {
            *creatureId = *id;
            return &creature;
        }
    }
    return nullptr;
}

// Says whether the NPC has an answer to the word. It is used for an NPC too far away, so that the
// hint to come closer appears only if coming closer would help. The word has to be in lower case
// already.
bool TTestWorldServer::answersTo(const TCreatureDescription& npc, const QString& word) const
{
    return word == "hi" || word == "hello" || npc.answers.count(word) != 0
        || (word == "trade" && !npc.tradeOffers.isEmpty());
}

bool TTestWorldServer::hearsThePlayer(const TTestWorldPosition& at) const
{
    // Hearing reaches over a square on the same floor: with the player at (100, 100), an NPC at
    // (103, 97) hears, one at (104, 100) does not, and neither does one on the floor above.
    return at.z == m_playerPosition.z && std::abs(at.x - m_playerPosition.x) <= NpcHearingReach
        && std::abs(at.y - m_playerPosition.y) <= NpcHearingReach;
}

// Lets NPCs speak their welcome when the player comes near, each one once per stay. Since either
// side may do the approaching, it is called after the entry, after the player's steps and
// teleports, and after creatures move.
void TTestWorldServer::welcomeFromNpcsInHearing()
{
    for (const TCreatureDescription& creature : m_description.creatures) {
        if (creature.welcome.isEmpty() || m_welcomedBy.count(creature.name) != 0)
            continue;
        const std::optional<uint32_t> id = m_map.creatureNamed(creature.name);
        const std::optional<TTestWorldPosition> at = id ? m_map.positionOf(*id) : std::nullopt;
        if (!at || !hearsThePlayer(*at))
            continue;
        // Marked before the message goes out and not taken back when the player walks away, so
        // returning to the NPC does not bring the welcome again.
        m_welcomedBy.insert(creature.name);
        log("welcome from " + creature.name);
        // An NPC has no level to show.
        send(peers::talkAt(m_nextStatementId++, creature.name, 0, SayMode, static_cast<uint16_t>(at->x),
            static_cast<uint16_t>(at->y), static_cast<uint8_t>(at->z), creature.welcome));
    }
}

void TTestWorldServer::look(const TTestWorldPosition& at, uint16_t typeId, uint8_t stackPosition)
{
    log(QString("look at %1: %2").arg(at.toString()).arg(typeId));
    QString seen;
    // The marker means a creature only on a field of the map. Off the map the number is looked up
    // like any other object type in the inventory or the depot search.
    if (typeId == CreatureMarker && at.x != TTestWorldMap::OffMapX) {
        if (const std::optional<uint32_t> creatureId = m_map.creatureAt(at, stackPosition))
            seen = creatureSeen(*creatureId);
    } else {
        seen = TTestWorldDepotSearch::isPlace(at) ? m_depotSearch.look(at, typeId) : m_inventory.look(at, typeId);
    }
    send(seen.isEmpty() ? peers::textMessage(FailureMode, "Sorry, not possible.") : peers::textMessage(LookMode, seen));
}

void TTestWorldServer::lookAtCreature(uint32_t creatureId)
{
    log(QString("look at creature 0x%1").arg(creatureId, 8, 16, QChar('0')));
    const QString seen = creatureSeen(creatureId);
    send(seen.isEmpty() ? peers::textMessage(FailureMode, "Sorry, not possible.") : peers::textMessage(LookMode, seen));
}

// The text a look at a creature gives, or an empty string if it does not exist or lies outside the
// window. Both callers turn the empty string into a refusal.
QString TTestWorldServer::creatureSeen(uint32_t creatureId) const
{
    const peers::TPeerPlayerCreature* creature = m_map.creature(creatureId);
    const std::optional<TTestWorldPosition> at = m_map.positionOf(creatureId);
    if (!creature || !at || !TTestWorldMap::isInWindow(m_playerPosition, *at))
        return QString();
    // The player is described by vocation, without one in a shorter sentence. Monsters get an
    // article in front of their names; NPCs and other players go by the name alone.
    if (creatureId == m_playerId)
        return m_character->vocationNumber() == 0
            ? QStringLiteral("You see yourself.")
            : QString("You see yourself. You are a %1.").arg(m_character->vocationName().toLower());
    if (creature->type == MonsterCreature)
        return QString("You see %1.").arg(TTestWorldInventory::withArticle(creature->name));
    return QString("You see %1.").arg(creature->name);
}

// Lets the NPC in hearing speak its greeting. The id has to be the one npcInHearing finds, so of
// two NPCs within reach only the one listed first can be greeted.
void TTestWorldServer::greet(uint32_t creatureId)
{
    uint32_t nearby = 0;
    const TCreatureDescription* npc = npcInHearing(&nearby);
    if (!npc || nearby != creatureId) {
        log(QString("greet %1: nobody answers").arg(creatureId));
        return;
    }
    log("greet " + npc->name);
    const TTestWorldPosition at = *m_map.positionOf(nearby);
    send(peers::talkAt(m_nextStatementId++, npc->name, OtherSpeakerLevel, NpcFromStartBlockMode,
        static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y), static_cast<uint8_t>(at.z), npc->greeting));
}

// Answers a word said to an NPC. Greetings come first, then the trade, then the NPC's own answers;
// a word it does not know gets no reply.
void TTestWorldServer::answerAsNpc(const QString& text)
{
    uint32_t nearby = 0;
    const TCreatureDescription* npc = npcInHearing(&nearby);
    // The word is trimmed and put in lower case once for all comparisons, so the words of an NPC's
    // answers have to be written in lower case in the description.
    const QString word = text.trimmed().toLower();
    if (!npc) {
        // An NPC in view that would answer the word stands beyond hearing: the player learns why nobody answers.
        const TCreatureDescription* far = npcWhere(
            [this](const TTestWorldPosition& at) { return TTestWorldMap::isInWindow(m_playerPosition, at); }, &nearby);
        // The hint appears only for words the distant NPC would react to; otherwise ordinary talk
        // in its view would bring the message each time.
        if (far && answersTo(*far, word)) {
            const QString hint = far->name + " is too far away to hear you.";
            log(word + ": " + hint);
            send(peers::textMessage(StatusMode, hint));
        }
        return;
    }
    if (word == "hi" || word == "hello") {
        greet(nearby);
        return;
    }
    // A trader shows its goods when the player asks for them, not with its greeting.
    if (word == "trade") {
        // If the NPC has nothing to open a trade with, the word falls through to its answers, so
        // "trade" can still have an answer in words.
        if (const QByteArray trade = m_npcTrade.open(*npc); !trade.isEmpty()) {
            send(trade);
            return;
        }
    }
    const auto answer = npc->answers.find(word);
    if (answer != npc->answers.end())
        send(peers::talk(m_nextStatementId++, npc->name, OtherSpeakerLevel, NpcFromMode, answer->second));
}

namespace {

// The unlock grade the kills of a boss of that rarity reach.
uint8_t unlockGrade(const TBosstiaryDescription& bosstiary, const TBosstiaryBossDescription& boss)
{
    // The thresholds lie in one array, three for each rarity: rarity 1 uses the indices 3, 4 and
    // 5. If these were 5, 15 and 30, a boss with 20 kills would meet the first two and reach grade
    // 2. The last threshold met decides, so they have to rise within a rarity.
    uint8_t grade = 0;
    for (size_t step = 0; step < 3; ++step)
        if (boss.kills >= bosstiary.unlockKills[boss.rarity * 3u + step])
            grade = static_cast<uint8_t>(step + 1);
    return grade;
}

peers::TPeerBosstiaryBoss peerBoss(const TBosstiaryDescription& bosstiary, const TBosstiaryBossDescription& boss)
{
    return { boss.raceId, boss.rarity, boss.kills, unlockGrade(bosstiary, boss) };
}

} // namespace

QByteArray TTestWorldServer::bosstiary() const
{
    QList<peers::TPeerBosstiaryBoss> bosses;
    for (const TBosstiaryBossDescription& boss : m_description.bosstiary.bosses)
        bosses.append(peerBoss(m_description.bosstiary, boss));
    return peers::bosstiary(bosses);
}

// Builds the three boss slots. The first two hold what the player chose, the third the boosted
// boss of the world, which the player cannot change.
QByteArray TTestWorldServer::bossSlots() const
{
    const TBosstiaryDescription& bosstiary = m_description.bosstiary;
    std::array<peers::TPeerBossSlot, 3> shownSlots;
    // A race of 0 is an empty slot. It stays unlocked but without a boss, as does a slot whose
    // race the bosstiary does not list.
    const std::array<uint32_t, 3> races { m_bossSlots[0], m_bossSlots[1], bosstiary.boostedBoss };
    for (size_t index = 0; index < shownSlots.size(); ++index) {
        shownSlots[index].unlocked = true;
        if (const TBosstiaryBossDescription* boss = races[index] ? bosstiary.boss(races[index]) : nullptr) {
            shownSlots[index].boss = peerBoss(bosstiary, *boss);
            shownSlots[index].lootBonus = bosstiary.lootBonus;
            // Five per cent points for each unlock grade: 5, 10 or 15, and 0 for a boss that has
            // not reached the first grade.
            shownSlots[index].killBonus = static_cast<uint8_t>(5 * shownSlots[index].boss.grade);
            shownSlots[index].resetPrice = bosstiary.resetPrice;
            shownSlots[index].boosted = index == 2;
        }
    }
    // Every listed boss with kills that no slot holds may go into one.
    QList<std::pair<uint32_t, uint8_t>> assignable;
    for (const TBosstiaryBossDescription& boss : bosstiary.bosses)
        if (boss.kills > 0 && std::find(races.begin(), races.end(), boss.raceId) == races.end())
            assignable.append({ boss.raceId, boss.rarity });
    return peers::bossSlots(bosstiary.currentBossPoints, bosstiary.maximumBossPoints, bosstiary.lootBonus,
        bosstiary.nextLootBonus, shownSlots, assignable);
}

// The dialog for the world's boss podium, or nothing if the place or the type is not the podium's.
// Callers use the empty result to try other meanings of the object.
QByteArray TTestWorldServer::bossPodiumAt(const TTestWorldPosition& at, uint16_t typeId, uint8_t stackPosition) const
{
    const TBosstiaryDescription& bosstiary = m_description.bosstiary;
    if (!bosstiary.podiumAt || !(*bosstiary.podiumAt == at) || typeId != bosstiary.podiumType)
        return {};
    peers::TPeerPodium podium;
    for (const TBossPodiumSkinDescription& skin : bosstiary.podiumSkins)
        podium.skins.append({ skin.name, skin.raceId, { skin.lookType, skin.colours, skin.addOns } });
    // The figure shown in the dialog comes from podiumDisplay, as the one on the map does, so the
    // two agree. With the boss hidden it is an empty outfit, while the chosen race is still sent.
    podium.current = podiumDisplay().outfit;
    podium.currentRaceId = static_cast<uint16_t>(m_podiumRaceId);
    podium.position = { static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y), static_cast<uint16_t>(at.z) };
    podium.typeId = typeId;
    podium.stackPosition = stackPosition;
    podium.showSocket = m_podiumShowsSocket;
    podium.showBoss = m_podiumShowsBoss;
    podium.direction = m_podiumDirection;
    return peers::configureBossPodium(podium);
}

// Derives what the podium shows from the four stored settings. An outfit is set only if the boss
// is to be shown and the race has a skin; otherwise the outfit keeps its default.
TSocketDisplay TTestWorldServer::podiumDisplay() const
{
    TSocketDisplay display;
    display.direction = m_podiumDirection;
    display.showsSocket = m_podiumShowsSocket;
    if (m_podiumShowsBoss)
        for (const TBossPodiumSkinDescription& skin : m_description.bosstiary.podiumSkins)
            if (skin.raceId == m_podiumRaceId) {
                display.outfit = { skin.lookType, skin.colours, skin.addOns };
                break;
            }
    return display;
}

bool TTestWorldServer::handleBosstiaryMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    switch (opcode) {
    case ClientOpenBosstiary:
        log("open bosstiary");
        send(bosstiary());
        return true;
    case ClientOpenBossSlots:
        log("open boss slots");
        send(bossSlots());
        return true;
    case ClientEditBossSlot: {
        const uint32_t slot = reader.unsignedValue(1);
        const uint32_t raceId = reader.unsignedValue(4);
        if (!reader.ok())
            return true;
        // Only bosses the bosstiary lists go into the two slots; anything else leaves them as they are.
        if ((slot == 1 || slot == 2) && (raceId == 0 || m_description.bosstiary.boss(raceId)))
            m_bossSlots[slot - 1] = raceId;
        log(QString("edit boss slot %1: %2").arg(slot).arg(raceId));
        // Sent whether or not the slot changed, so after a refused choice the client shows the
        // slots as they really are.
        send(bossSlots());
        return true;
    }
    case ClientSetBossConfiguration: {
        const uint32_t raceId = reader.unsignedValue(4);
        const TTestWorldPosition at { static_cast<int>(reader.unsignedValue(2)),
            static_cast<int>(reader.unsignedValue(2)), static_cast<int>(reader.unsignedValue(1)) };
        const uint32_t typeId = reader.unsignedValue(2);
        const uint32_t stackPosition = reader.unsignedValue(1);
        const auto direction = static_cast<uint8_t>(reader.unsignedValue(1));
        const bool showSocket = reader.unsignedValue(1) != 0;
        const bool showBoss = reader.unsignedValue(1) != 0;
        if (!reader.ok())
            return true;
        // Stored ahead of the map's update, because podiumDisplay builds the new display from
        // these members; in the other order the map would show the previous configuration.
        m_podiumRaceId = raceId;
        m_podiumShowsSocket = showSocket;
        m_podiumShowsBoss = showBoss;
        m_podiumDirection = direction;
        // The podium shows the configuration on the map too.
        const auto podiumType = static_cast<uint16_t>(typeId);
        const auto shownAt = m_map.setSocketDisplay(at, podiumType, podiumDisplay());
        // The place is empty if no such podium stands there. The podium is redrawn by removing it
        // and creating it at the same place in the stack, and only if the player has the field in
        // the window.
        if (shownAt && TTestWorldMap::isInWindow(m_playerPosition, at)) {
            const auto x = static_cast<uint16_t>(at.x);
            const auto y = static_cast<uint16_t>(at.y);
            const auto z = static_cast<uint8_t>(at.z);
            send(peers::deleteOnMap(x, y, z, *shownAt)
                + peers::createOnMap(x, y, z, *shownAt, m_map.thingBytes(*m_map.thingAt(at, podiumType))));
        }
        log(QString("boss configuration: race %1 at %2 (type %3, stack %4), direction %5, socket %6, boss %7")
                .arg(raceId)
                .arg(at.toString())
                .arg(typeId)
                .arg(stackPosition)
                .arg(direction)
                .arg(showSocket)
                .arg(showBoss));
        return true;
    }
    default:
        return false;
    }
}

// Plays the events that feed the client's hunting analysers. The event's things are turned into
// bytes up front, as kills and loot both need them.
void TTestWorldServer::runHuntingEvent(const TScriptEvent& event)
{
    using EAction = TScriptEvent::EAction;
    QList<QByteArray> things;
    for (const TThing& thing : event.things)
        things.append(m_map.thingBytes(thing));
    switch (event.action) {
    case EAction::Experience:
        // The analyser counts the gain; the character's own figures carry the experience it now has.
        TTestWorldCharacterInfo::gainExperience(m_playerFigures, static_cast<uint64_t>(event.value));
        // The character keeps what it gained: the next entry and the login list start from it.
        m_reachedFigures[m_character->name] = m_playerFigures;
        // The login service has its own copy of the character rows, so it is told the level as
        // well; without this the next character list would show the level from the description.
        m_loginService.setCharacterLevel(m_character->name, m_playerFigures.level);
        send(peers::xpChanged(event.value, event.value) + peers::playerDataCurrent(m_playerFigures));
        log(QString("experience %1").arg(event.value));
        break;
    case EAction::Kill: {
        // The loot message names what the corpse holds, each name coded with its type for the client to colour.
        QStringList loot;
        for (const TThing& thing : event.things) {
            const auto type = m_description.types.find(thing.typeId);
            if (type != m_description.types.end() && !type->second.name.isEmpty())
                loot << TTestWorldInventory::countedName(
                    type->second.name, type->second.kind == EThingKind::Cumulative ? thing.count : 1, thing.typeId);
        }
        // The analyser entry and the loot message leave in one packet, so the kill and its text
        // arrive together.
        send(peers::killTracking(event.speaker, static_cast<uint16_t>(event.typeId), things)
            + peers::textMessage(LootMode,
                QString("Loot of %1: %2.")
                    .arg(TTestWorldInventory::withArticle(event.speaker),
                        loot.isEmpty() ? QStringLiteral("nothing") : loot.join(", "))));
        log(QString("kill %1 with %2 objects").arg(event.speaker).arg(things.size()));
        break;
    }
    case EAction::Impact:
        send(peers::impactTracking(static_cast<uint8_t>(event.typeId), static_cast<uint32_t>(event.value),
            static_cast<uint8_t>(event.color), event.speaker));
        log(QString("impact %1 of kind %2").arg(event.value).arg(event.typeId));
        break;
    case EAction::Looted: {
        // The message names the object, as the client lists it beside the count it adds up itself.
        const QString name = m_description.types.at(event.things.first().typeId).name;
        send(peers::itemLooted(things.first(), name));
        log(QString("looted %1 %2").arg(event.things.first().count).arg(name));
        break;
    }
    case EAction::Wasted:
        send(peers::itemWasted(static_cast<uint16_t>(event.typeId)));
        log(QString("wasted %1").arg(event.typeId));
        break;
    case EAction::PartyHunt: {
        // The party the player left hunts on without him.
        if (m_leftParty)
            break;
        QList<peers::TPeerPartyMember> members;
        uint32_t nextMemberId = FirstPartyMemberId;
        for (const TPartyMemberFigures& figures : event.partyMembers) {
            // The player leads the party under his own id and name.
            const bool player = members.isEmpty();
            // The first row of the figures is the player's, whatever name it has. The counter is
            // raised only when it is used, so the first of the others gets FirstPartyMemberId
            // itself, and the same row has the same id in each event.
            members.append({ player ? m_playerId : nextMemberId++, player ? m_character->name : figures.name,
                figures.gain, figures.waste, figures.damage, figures.healing });
        }
        // Kept for the requests that come between two events: a reset and a change of price mode
        // both answer from this list.
        m_partyMembers = members;
        // The first figures form the party, the player leading and sharing experience, which had hunted `value`
        // seconds by then; its session runs on from there.
        if (m_partySessionStart == 0) {
            // The start is set back by the seconds already hunted: with a value of 600 the session
            // began ten minutes ago, and the client's clock runs on from there. A start of 0
            // stands for no party, which is why it marks the first event.
            m_partySessionStart = QDateTime::currentSecsSinceEpoch() - event.value;
            send(peers::creatureParty(m_playerId, LeaderSharingExperience));
        }
        send(peers::partyHuntAnalyser(partySessionSeconds(), 0, members));
        log(QString("party hunt of %1").arg(members.size()));
        break;
    }
    default:
        break;
    }
}

// Zero without a party. If the system clock was set back, the difference would be negative and
// turn into a huge number, so it is held at zero.
uint32_t TTestWorldServer::partySessionSeconds() const
{
    return m_partySessionStart == 0
        ? 0
        : static_cast<uint32_t>(std::max<qint64>(0, QDateTime::currentSecsSinceEpoch() - m_partySessionStart));
}

bool TTestWorldServer::handleHuntingMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    switch (opcode) {
    // Asks for one balance by its number. resourceBalanceOf finds who keeps it, and an unknown
    // number is answered with zero.
    case ClientRequestResourceBalance: {
        const auto resource = static_cast<uint8_t>(reader.unsignedValue(1));
        if (!reader.ok())
            return true;
        log(QString("resource balance %1").arg(resource));
        send(resourceBalanceOf(resource));
        return true;
    }
    case ClientMarketStatistics: {
        log("market statistics");
        // The market's own items are worth what they traded at; the world's list prices the others.
        QList<std::pair<uint16_t, uint64_t>> prices = m_market.averagePrices();
        // A type the market already priced is skipped here, so that each type appears once and the
        // market's own average has precedence over the described price.
        for (const auto& [typeId, price] : m_description.marketPrices)
            if (std::none_of(
                    prices.begin(), prices.end(), [typeId = typeId](const auto& each) { return each.first == typeId; }))
                prices.append({ typeId, price });
        send(peers::marketStatistics(prices));
        return true;
    }
    case ClientPartyHuntAnalyser: {
        const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
        uint8_t priceMode = 0;
        // The payload differs by action: a price mode has one byte, a price list a count and then
        // ten bytes for each entry, which are read past. The other actions carry nothing.
        if (action == PartyHuntSetPriceMode)
            priceMode = static_cast<uint8_t>(reader.unsignedValue(1));
        if (action == PartyHuntUpdatePrices) {
            const uint32_t count = reader.unsignedValue(2);
            for (uint32_t i = 0; i < count && reader.ok(); ++i) {
                reader.unsignedValue(2);
                reader.bytes(8);
            }
        }
        if (!reader.ok())
            return true;
        log(QString("party hunt request %1").arg(action));
        // A reset starts the party's session anew with every figure at zero; a price mode revalues the party.
        if (action == PartyHuntReset) {
            // The members stay in the party with their ids and names, and only the four figures go
            // to zero. The next PartyHunt event puts the script's figures in their place.
            for (peers::TPeerPartyMember& member : m_partyMembers)
                member = { member.id, member.name, 0, 0, 0, 0 };
            if (m_partySessionStart != 0)
                m_partySessionStart = QDateTime::currentSecsSinceEpoch();
            send(peers::partyHuntAnalyser(partySessionSeconds(), 0, m_partyMembers));
        } else if (action == PartyHuntSetPriceMode) {
            // The mode goes into this one answer and is not stored; the figures themselves stay
            // the same.
            send(peers::partyHuntAnalyser(partySessionSeconds(), priceMode, m_partyMembers));
        }
        return true;
    }
    default:
        return false;
    }
}

namespace {

// Appends a map position in the layout used throughout the map data and returns the message, so
// that further fields can be chained on.
peers::TPeerMessageBytes& position(peers::TPeerMessageBytes& bytes, uint32_t x, uint32_t y, uint32_t z)
{
    return bytes.u16(x).u16(y).u8(z);
}

// Every kind of the cyclopedia map data but the static marker (which would land in the player's marker file),
// for the areas and sub-areas of the synthetic map.
QList<QByteArray> cyclopediaMapParts()
{
    // The numbers describe the synthetic map and form a set: areas and positions in one part are
    // named again in others. Kind 9, the donations, is missing here because its amounts change
    // during play; areaDonations builds it, and both callers send it after these parts.
    peers::TPeerMessageBytes unlock;
    unlock.u16(2).u16(1).u8(2).u8(60).u16(2).u8(3).u8(100).u16(1).u16(10).u16(1).u16(11);
    peers::TPeerMessageBytes raid;
    position(raid, 32005, 31005, 7).u8(0);
    peers::TPeerMessageBytes viewpoints;
    viewpoints.u16(10).u8(3).u8(2);
    position(viewpoints, 32012, 31012, 7).u8(0);
    position(viewpoints, 32020, 31020, 7).u8(1);
    peers::TPeerMessageBytes passage;
    position(passage, 32050, 31050, 7).u8(2).u16(10).u16(11);
    peers::TPeerMessageBytes monsters;
    monsters.u8(1).u16(10).u8(2).u16(1).boolean(true).u8(0).u16(2).boolean(false).u8(1);
    return { peers::cyclopediaMapData(1, unlock), peers::cyclopediaMapData(2, raid),
        peers::cyclopediaMapData(3, peers::TPeerMessageBytes().u16(1).u8(2)),
        peers::cyclopediaMapData(4, peers::TPeerMessageBytes().u16(11).u8(1)), peers::cyclopediaMapData(5, viewpoints),
        peers::cyclopediaMapData(6, passage), peers::cyclopediaMapData(7, monsters),
        peers::cyclopediaMapData(8, peers::TPeerMessageBytes().u16(3).boolean(true)), playerArea() };
}

} // namespace

// The donations of all areas with their running totals. The list is complete each time, so one
// message after a donation is enough to bring the client up to date.
QByteArray TTestWorldServer::areaDonations() const
{
    peers::TPeerMessageBytes donations;
    donations.u64(AreaDonationThreshold).u8(static_cast<uint32_t>(m_areaDonations.size()));
    for (const auto& [areaId, amount] : m_areaDonations)
        donations.u16(areaId).boolean(areaId == DonationsRejectedArea).u64(amount);
    return peers::cyclopediaMapData(9, donations);
}

bool TTestWorldServer::handleCyclopediaMapAction(peers::TPeerFieldReader& reader)
{
    const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
    // The viewpoints of the synthetic map are not reset here.
    if (action != MapActionDonate)
        return false;
    const auto areaId = static_cast<uint16_t>(reader.unsignedValue(2));
    const uint32_t amount = reader.unsignedValue(4);
    if (!reader.ok())
        return true;
    const auto area = m_areaDonations.find(areaId);
    // Only the areas of the map take gold, the isle that rejects it aside; the gold comes from the backpack, then
    // the bank.
    if (area == m_areaDonations.end() || areaId == DonationsRejectedArea || amount == 0
        || !TTestWorldNpcTrade::pay(m_resourceBalances, amount)) {
        log(QString("donation of %1 gold to area %2 refused").arg(amount).arg(areaId));
        send(peers::textMessage(FailureMode, "You cannot donate this amount of gold here."));
        return true;
    }
    // The reference found above leads into m_areaDonations, so the total is raised in place and
    // the message built below already contains it.
    area->second += amount;
    log(QString("donation of %1 gold to area %2").arg(amount).arg(areaId));
    send(areaDonations() + goldBalances()
        + peers::textMessage(LookMode, QString("Thank you for your donation of %1 gold.").arg(amount)));
    return true;
}

// Answers the house pages of the cyclopedia and passes map actions on. The data request is built
// from the described houses; the other actions are read, logged and confirmed without changing a
// house.
bool TTestWorldServer::handleCyclopediaMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    if (opcode == ClientCyclopediaMapAction)
        return handleCyclopediaMapAction(reader);
    if (opcode != ClientCyclopediaHouseAction)
        return false;
    const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
    if (action == HouseActionRequestData) {
        const QString town = reader.string();
        if (!reader.ok() || !m_character)
            return true;
        log("house data for " + (town.isEmpty() ? QString("the player's houses") : town));
        peers::TPeerHouseSummary summary;
        QList<peers::TPeerHouse> houses;
        for (const TTestWorldDescription::THouse& entry : m_description.houses) {
            peers::TPeerHouse house = entry.house;
            // A house is the player's if it is rented, from state 2 up, and its renter has the
            // character's name. This is worked out for each request, so it fits whichever
            // character is logged in.
            house.own = house.state >= 2 && house.renter == m_character->name;
            if (house.own)
                summary.ownedIds.append(house.id);
            if (house.state == 0)
                summary.auctionedIds.append(house.id);
            // An empty town asks for the player's own houses wherever they are. The lists of owned
            // and auctioned ids above cover all towns, whatever town was asked for.
            if (town.isEmpty() ? house.own : entry.town == town)
                houses.append(house);
        }
        summary.counts[0] = summary.counts[1] = static_cast<uint8_t>(summary.ownedIds.size());
        summary.limits[0] = 3;
        summary.limits[1] = 2;
        summary.limits[2] = 1;
        send(peers::cyclopediaStaticHouseData(summary));
        send(peers::cyclopediaCurrentHouseData(houses));
        for (const QByteArray& part : cyclopediaMapParts())
            send(part);
        send(areaDonations());
        return true;
    }
    const uint32_t houseId = reader.unsignedValue(4);
    // A bid carries eight bytes more, a move-out four, and a transfer four, a name and eight. They
    // are read past so that the next message starts in the right place.
    if (action == HouseActionBid)
        reader.bytes(8);
    if (action == HouseActionMoveOut)
        reader.unsignedValue(4);
    if (action == HouseActionTransfer) {
        reader.unsignedValue(4);
        reader.string();
        reader.bytes(8);
    }
    if (!reader.ok())
        return true;
    log(QString("house action %1 for house %2").arg(action).arg(houseId));
    send(peers::cyclopediaHouseActionResult(houseId, action, 0, false));
    return true;
}

// Finds the current balance of a resource. Each part that changes its own resources is asked
// first, and an empty answer means the resource is not its concern; the world's own map comes
// last, and a resource not in it is zero.
QByteArray TTestWorldServer::resourceBalanceOf(uint8_t resource) const
{
    // The prey's wildcards and tokens change with its requests: the prey answers for them.
    if (const QByteArray prey = m_prey.balanceOf(resource); !prey.isEmpty())
        return prey;
    // The charm points change with the charms the player unlocks: the bestiary answers for them.
    if (const QByteArray charmPoints = m_bestiary.balanceOf(resource); !charmPoints.isEmpty())
        return charmPoints;
    // The forge's dust, slivers and cores change at the forge: its running balances answer.
    if (resource >= ExaltedDustResource && resource - ExaltedDustResource < int(m_forgeBalances.size()))
        return peers::resourceBalance(resource, m_forgeBalances[resource - ExaltedDustResource]);
    // The trades change the gold, so the world's own running balances answer, not the description's.
    const auto balance = m_resourceBalances.find(resource);
    return peers::resourceBalance(resource, balance == m_resourceBalances.end() ? 0 : balance->second);
}

// What the team finder needs to know of the player, with the level reached so far. Without a login
// it is an empty player.
TTestWorldTeamFinder::TPlayer TTestWorldServer::teamFinderPlayer() const
{
    if (!m_character)
        return {};
    return { m_playerId, m_character->name, m_playerFigures.level, m_character->vocationNumber() };
}

QByteArray TTestWorldServer::goldBalances() const
{
    return resourceBalanceOf(BankGoldResource) + resourceBalanceOf(CarriedGoldResource);
}

// Sends all the forge's balances, in the order dust, slivers, cores. The rest of the forge code
// uses the same indices 0, 1 and 2, so the order must not change.
QByteArray TTestWorldServer::forgeBalances() const
{
    QByteArray balances;
    for (uint8_t index = 0; index < m_forgeBalances.size(); ++index)
        balances += peers::resourceBalance(static_cast<uint8_t>(ExaltedDustResource + index), m_forgeBalances[index]);
    return balances;
}

// Builds the forge's dialog from what the player holds now. The description names which types
// belong together, m_forgeObjects says how many there are, so objects made at the forge appear and
// used ones vanish.
QByteArray TTestWorldServer::forgeRefresh() const
{
    const TForgeDescription& forge = m_description.forge;
    // A fusion group offers each tier the player holds of the types it names (those its fusions made too), in the
    // order they are first named.
    QList<QList<peers::TPeerForgeObject>> fusionGroups;
    for (const QList<peers::TPeerForgeObject>& group : forge.fusionGroups) {
        // A type named with several tiers is listed once, as the search below already finds all
        // its tiers; otherwise its objects would be offered twice.
        QList<uint16_t> types;
        for (const peers::TPeerForgeObject& object : group)
            if (!types.contains(object.typeId))
                types.append(object.typeId);
        QList<peers::TPeerForgeObject> held;
        for (const uint16_t typeId : types)
            for (const auto& [object, count] : m_forgeObjects)
                if (object.first == typeId)
                    held.append({ typeId, object.second, count });
        // A group is added even if the player holds nothing of it, so the groups keep their number
        // and order.
        fusionGroups.append(held);
    }
    // A transfer group offers the sources it names, as many as the player holds of each.
    QList<peers::TPeerForgeTransferGroup> transferGroups;
    for (const peers::TPeerForgeTransferGroup& group : forge.transferGroups) {
        peers::TPeerForgeTransferGroup held;
        for (const peers::TPeerForgeObject& source : group.sources) {
            const auto count = m_forgeObjects.find({ source.typeId, source.tier });
            if (count != m_forgeObjects.end())
                held.sources.append({ source.typeId, source.tier, count->second });
        }
        for (const auto& [typeId, count] : group.targets) {
            // Targets are looked up at tier 0. An object that has been given a tier is stored
            // under another key and is therefore no longer offered as a target.
            const auto target = m_forgeObjects.find({ typeId, 0 });
            if (target != m_forgeObjects.end())
                held.targets.append({ typeId, target->second });
        }
        transferGroups.append(held);
    }
    return peers::exaltationDialogRefresh(fusionGroups, transferGroups, forge.numbers[4]);
}

// Handles the forge's history, its fusions and transfers, and its conversions. A fusion or
// transfer is checked completely before anything is taken, then balances, objects, messages,
// history and the kept holdings follow in that order.
bool TTestWorldServer::handleForgeMessage(uint8_t opcode, peers::TPeerFieldReader& reader)
{
    const auto u8 = [&reader] { return static_cast<uint8_t>(reader.unsignedValue(1)); };
    const auto u16 = [&reader] { return static_cast<uint16_t>(reader.unsignedValue(2)); };
    if (opcode == ClientOpenExaltationHistory) {
        const uint16_t page = u16();
        const uint8_t pageSize = u8();
        // A page size of 0 would divide by zero in the page count, so such a request gets no
        // answer.
        if (!reader.ok() || pageSize == 0)
            return true;
        // Rounded up and at least 1: 25 entries at 10 a page make 3 pages, and an empty history
        // still has one empty page.
        const auto pageCount
            = static_cast<uint16_t>(std::max<qsizetype>(1, (m_forgeHistory.size() + pageSize - 1) / pageSize));
        // Newest first, as the server pages its history.
        QList<peers::TPeerForgeHistoryEntry> entries;
        // The entries are stored oldest first, so the page is read backwards. With 25 entries and
        // 10 a page, page 0 runs from index 24 to 15 and page 2 from 4 to 0. A page past the end
        // starts below zero and stays empty.
        for (qsizetype index = m_forgeHistory.size() - 1 - qsizetype(page) * pageSize;
             index >= 0 && entries.size() < pageSize; --index)
            entries.append(m_forgeHistory[index]);
        send(peers::exaltationHistory(page, pageCount, entries));
        log(QString("forge history page %1").arg(page));
        return true;
    }
    if (opcode != ClientExaltationAction)
        return false;
    const uint8_t action = u8();
    // The test precedes the switch into the actions, so in a world without a forge the code below
    // can rely on its prices and numbers.
    if (action > 4 || m_description.forge.typeId == 0)
        return true;
    const uint32_t timestamp = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    // A reference to the stored balance, not a copy: what is subtracted from it below is gone from
    // m_forgeBalances.
    uint64_t& dust = m_forgeBalances[0];
    if (action == ForgeFusion || action == ForgeTransfer) {
        const bool fusion = action == ForgeFusion;
        const uint16_t typeId = u16();
        const uint8_t tier = u8();
        const uint16_t secondTypeId = u16();
        // A fusion's improvements, of the success chance and of the tier loss, take one exalted core each; a
        // transfer takes one.
        uint64_t cores = 1;
        // The two choices are present only in a fusion's message. They change the number of cores
        // it costs, from 0 to 2, and not its outcome, as the result is reported as a success in
        // any case.
        if (fusion) {
            const bool successChanceIncreased = u8() != 0;
            const bool tierLossImproved = u8() != 0;
            cores = uint64_t { successChanceIncreased } + uint64_t { tierLossImproved };
        }
        if (!reader.ok())
            return true;
        const QString line = fusion ? QString("fusion %1 tier %2 with %3").arg(typeId).arg(tier).arg(secondTypeId)
                                    : QString("transfer %1 tier %2 to %3").arg(typeId).arg(tier).arg(secondTypeId);
        // A fusion uses up the object and a second one of its tier, a transfer the source and a target of tier 0.
        std::map<std::pair<uint16_t, uint8_t>, uint16_t> used;
        // Counting by type and tier makes a fusion of two equal objects ask for two: type 500 with
        // 500 at tier 1 gives one entry with a count of 2. Two separate tests for one object each
        // would accept a single one.
        ++used[{ typeId, tier }];
        ++used[{ secondTypeId, static_cast<uint8_t>(fusion ? tier : 0) }];
        const auto held = [this](const auto& entry) {
            const auto found = m_forgeObjects.find(entry.first);
            return found != m_forgeObjects.end() && found->second >= entry.second;
        };
        if (!std::all_of(used.begin(), used.end(), held)) {
            log("forge " + line + " refused: not held");
            send(peers::textMessage(FailureMode, "You do not have these objects."));
            return true;
        }
        // The world's upgradeable objects share the classification its prices name: a fusion costs the gold of the
        // object's tier, a transfer that of the tier below the source's; dust and cores as the dialog shows them.
        const QList<peers::TPeerForgePrice>& prices = m_description.forge.prices;
        // A transfer from tier 2 pays the gold of tier 1. From tier 0 the priced tier is -1, for
        // which the search finds no price as long as the description lists none, and the transfer
        // is refused.
        const int pricedTier = fusion ? tier : tier - 1;
        const auto price = std::find_if(prices.begin(), prices.end(),
            [pricedTier](const peers::TPeerForgePrice& each) { return each.tier == pricedTier; });
        const uint8_t dustCost = m_description.forge.numbers[fusion ? 6 : 7];
        // The payment comes last because it takes the gold at once; the dust, the cores and the
        // price have to be settled before it, or a refusal would still have cost gold.
        if (price == prices.end() || dust < dustCost || m_forgeBalances[2] < cores
            || !TTestWorldNpcTrade::pay(m_resourceBalances, static_cast<int64_t>(price->gold))) {
            log("forge " + line + " refused: not paid for");
            send(peers::textMessage(FailureMode, "You cannot pay for this."));
            return true;
        }
        dust -= dustCost;
        m_forgeBalances[2] -= cores;
        const peers::TPeerForgeObject input { typeId, tier, 1 };
        // A fusion raises the first object by one tier, so two of tier 1 give one of tier 2. A
        // transfer gives the second type the source's tier less one, so tier 3 arrives as tier 2.
        const peers::TPeerForgeObject result { fusion ? typeId : secondTypeId,
            static_cast<uint8_t>(fusion ? tier + 1 : std::max(1, int(tier)) - 1), 1 };
        // Objects used up are erased and not left with a count of 0, because forgeRefresh offers
        // whatever has an entry.
        for (const auto& [object, count] : used)
            if ((m_forgeObjects[object] -= count) == 0)
                m_forgeObjects.erase(object);
        // Added after the removal, so a result that equals one of the used objects is counted from
        // the reduced stock. A missing entry starts at 0 and becomes 1.
        ++m_forgeObjects[{ result.typeId, result.tier }];
        // The forge's grids show what the player holds afterwards.
        send(peers::exaltationResult(action, true, input, result) + forgeBalances() + goldBalances() + forgeRefresh());
        // The history tells the player the objects by name; the log keeps the ids.
        const auto nameOf = [this](uint16_t id) {
            // An object without a name, or of a type the description does not know, appears in the
            // history by its number.
            const auto type = m_description.types.find(id);
            return type == m_description.types.end() || type->second.name.isEmpty() ? QString::number(id)
                                                                                    : type->second.name;
        };
        const QString told = fusion ? QString("%1 of tier %2 fused with %3 into %1 of tier %4")
                                          .arg(nameOf(typeId))
                                          .arg(tier)
                                          .arg(nameOf(secondTypeId))
                                          .arg(result.tier)
                                    : QString("Tier %1 of %2 moved onto %3 as tier %4")
                                          .arg(tier)
                                          .arg(nameOf(typeId), nameOf(secondTypeId))
                                          .arg(result.tier);
        m_forgeHistory.append({ timestamp, action, told, false });
        // Called after all changes are made, since it copies the balances and objects as they are
        // at this moment.
        keepForgeHoldings();
        log("forge " + line);
        return true;
    }
    // The conversions: dust into slivers, slivers into a core, dust into a higher dust limit.
    const std::array<uint8_t, 11>& numbers = m_description.forge.numbers;
    // One conversion gives a fixed batch. If the first number were 20 and the second 3, it would
    // take 60 dust and give 3 slivers.
    if (action == ForgeConversion && dust >= uint64_t(numbers[0]) * numbers[1]) {
        dust -= uint64_t(numbers[0]) * numbers[1];
        m_forgeBalances[1] += numbers[1];
    } else if (action == ForgeConversion + 1 && m_forgeBalances[1] >= numbers[2]) {
        // The third number is the price of one core in slivers: at 50, a player with 70 slivers
        // keeps 20 and gets one core.
        m_forgeBalances[1] -= numbers[2];
        m_forgeBalances[2] += 1;
    }
    send(forgeBalances());
    const QString told = action == ForgeConversion
        ? QString("%1 dust into %2 slivers").arg(numbers[0] * numbers[1]).arg(numbers[1])
        : action == ForgeConversion + 1 ? QString("%1 slivers into an exalted core").arg(numbers[2])
                                        : QString("Dust limit raised");
    m_forgeHistory.append({ timestamp, ForgeConversion, told, false });
    keepForgeHoldings();
    log(QString("forge conversion %1").arg(action));
    return true;
}

// Stores the forge balances and objects under the character's name. enterWorld takes them from
// there, so what was made or spent at the forge lasts over a logout and a death, and another
// character of the same world has its own.
void TTestWorldServer::keepForgeHoldings()
{
    if (m_character)
        m_keptForgeHoldings[m_character->name] = { m_forgeBalances, m_forgeObjects };
}

} // namespace quarn::testworld
