#pragma once
// What a test world holds and does, read from its JSON file: the accounts of the login web
// service, the object types it places, the fields of its map, its creatures and containers, its
// timings and the script of timed events. Everything is checked on reading.

#include "support/peers/PeerServerMessages.h"

#include "support/peers/PeerServerMessages.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace quarn::testworld {

struct TTestWorldPosition {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator<(const TTestWorldPosition& other) const
    {
        return std::tie(x, y, z) < std::tie(other.x, other.y, other.z);
    }
    bool operator==(const TTestWorldPosition& other) const { return x == other.x && y == other.y && z == other.z; }
    QString toString() const { return QString("(%1,%2,%3)").arg(x).arg(y).arg(z); }
};

// How the game protocol writes an object type, and whether it keeps creatures off its field.
enum class EThingKind {
    Ground, // first on its field
    Bottom, // below the creatures (walls, hooks)
    Item, // above the creatures, no extra bytes
    Cumulative, // a count byte follows the id
    Container, // two flags follow the id
    Expiring, // its remaining seconds and a never-used flag follow the id (a lit torch)
    Socket, // a show-off socket: what it shows (at first nothing but itself, looking south) follows the id
    Upgradeable, // its tier (here 0) follows the id
};

struct TThingType {
    EThingKind kind = EThingKind::Item;
    bool blocking = false;
    // The inventory slot that equipping puts it into; 0 when it cannot be equipped.
    int slot = 0;
    // What the world answers when the client asks for the object's name.
    QString name;
    // Above 0 the player writes in it (a book): using it opens its text for at most this many characters.
    int maxTextLength = 0;
    // The label and value of each line an inspection of the object shows.
    QList<std::pair<QString, QString>> inspection;
    // Using it shows the world's supply stash.
    bool supplyStash = false;
};

// What a show-off socket shows: an outfit (none for look type 0) facing `direction`, and the socket itself or not.
struct TSocketDisplay {
    testsupport::peers::TPeerLook outfit;
    uint8_t direction = 2;
    bool showsSocket = true;
};

struct TThing {
    uint16_t typeId = 0;
    uint8_t count = 1;
    // Index into the containers, or -1.
    int container = -1;
    // Only for a show-off socket.
    TSocketDisplay socket {};
};

struct TContainerContents {
    QString name;
    // The slots of the container, or of each page of a paged one.
    int slotCount = 0;
    // A paged container may hold more objects than its slots and shows them a page at a time.
    bool pages = false;
    // A depot locker: its window offers the depot search.
    bool depotSearch = false;
    QList<TThing> objects;
};

struct TCharacterDescription {
    QString name;
    int level = 1;
    QString vocation;
    uint16_t outfit = 128;
    // Magic level, fist, club, sword, axe, distance, shielding and fishing.
    std::array<uint16_t, 8> skills { 10, 10, 10, 10, 10, 10, 10, 10 };
    TTestWorldPosition start;
    // The login service asks the client to play the tutorial before this character enters the world.
    bool tutorial = false;
    // The basic player data's fourth flag: the character has reached the main land, so the reward wall is offered.
    bool reachedMain = false;
    // The character's vocation is promoted (with level 51, the own skill wheel opens).
    bool promoted = false;
    // The ids of the spells the character has learnt, sent with the basic player data.
    QList<uint16_t> spells;

    // The protocol's number of the vocation: 1 knight, 2 paladin, 3 sorcerer, 4 druid, 0 none.
    uint8_t vocationNumber() const;
    // The vocation as one byte that also tells the promotion: the number, plus ten when promoted.
    uint8_t vocationWithPromotion() const;
    // The vocation as the world names it in words: a promoted one as the client names it ("Veteran Knight").
    QString vocationName() const;
};

// A character the friends system shows for another account: a friend's main character or an invite's and a
// blacklist entry's account ("friends" of an account).
struct TFriendsCharacterDescription {
    uint32_t account = 0;
    QString name;
    QString title;
    QString world;
    QString vocation;
    uint16_t level = 1;
    uint16_t outfit = 128;
    std::array<uint8_t, 4> colours {};
    uint8_t addOns = 0;
    // Friend list: the group 0 to 3. Invites: sent by the player, the inviting character and the date. Blacklist:
    // the date.
    uint8_t group = 0;
    bool sent = false;
    QString inviter;
    uint32_t date = 0;
};

struct TFriendsBadgeDescription {
    uint32_t id = 0;
    QString name;
    QString description;
    bool unlocked = false;
    bool visible = false;
};

// What the friends system answers an account with: its friends, invites, blacklist and badges.
struct TFriendsDescription {
    QList<TFriendsCharacterDescription> friends;
    QList<TFriendsCharacterDescription> invites;
    QList<TFriendsCharacterDescription> blacklist;
    QList<TFriendsBadgeDescription> badges;
};

struct TAccountDescription {
    QString email;
    QString password;
    QString token;
    QString emailCode;
    QString sessionKey;
    // What the basic player data says: premium, and premium's end that many days ahead (0: no end time).
    bool premium = true;
    uint32_t premiumDays = 0;
    QList<TCharacterDescription> characters;
    TFriendsDescription friends;
};

// One good an NPC trades: its object type, name and weight (hundredths of an ounce), and what the NPC pays (sell)
// and asks (buy) per piece; 0 for a direction in which it does not trade the good.
struct TNpcTradeOfferDescription {
    uint16_t typeId = 0;
    QString name;
    uint32_t weight = 0;
    uint32_t sellPrice = 0;
    uint32_t buyPrice = 0;
};

// The scripted partner of a trade between players ("playerTrade"): whoever the player offers an object to answers
// with the partner's name and these object types.
struct TPlayerTradeDescription {
    QString partner;
    QList<uint16_t> offer;
};

// What the world answers the character auction's requests with ("characterTrade"): the sell conditions, the lowest
// minimum bid, the objects and store objects (type and amount) the character may feature, the textual highlights by
// category, and the fee and errors of a checked configuration.
struct TCharacterTradeDescription {
    struct TCondition {
        QString text;
        bool fulfilled = true;
    };
    struct THighlight {
        uint16_t id = 0;
        QString text;
    };
    struct TCategory {
        uint8_t category = 0;
        QString text;
        QList<THighlight> highlights;
    };

    bool present = false;
    QList<TCondition> conditions;
    uint16_t minimumBid = 0;
    QList<std::pair<uint16_t, uint32_t>> items;
    QList<std::pair<uint16_t, uint32_t>> storeItems;
    QList<TCategory> categories;
    uint16_t fee = 0;
    QStringList errors;
};

struct TCreatureDescription {
    QString name;
    // 0 another player, 1 monster, 2 NPC.
    uint8_t type = 1;
    uint16_t outfit = 0;
    // Head, torso, legs and detail, as outfit colour indices.
    std::array<uint8_t, 4> colours { 10, 20, 30, 40 };
    TTestWorldPosition start;
    // How far it walks from its start, in fields along each axis; 0 keeps it in place.
    int roam = 0;
    // Instead of roaming it walks one way ("walks": "north", "east", "south" or "west"), one field every time the
    // creatures step; where the next field cannot hold it, it goes back to the far end of its row or column and
    // walks across again. (0, 0) for one that does not walk so.
    int walkX = 0;
    int walkY = 0;
    // Its steps name it by its id rather than by its field and stack position: the protocol has both forms.
    bool movesById = false;
    uint8_t lightIntensity = 0;
    uint8_t lightColor = 0;
    // The way it faces at first, its skull, its party shield and a player's vocation: the protocol's numbers, any byte,
    // sent as they stand.
    uint8_t direction = 2;
    uint8_t skull = 0;
    uint8_t party = 0;
    uint8_t vocation = 0;
    // An NPC's words when greeted, with its keywords in braces, and its answer to each keyword.
    QString greeting;
    // What an NPC says aloud, once a session, when the player first comes within its hearing.
    QString welcome;
    std::map<QString, QString> answers;
    // The goods of an NPC that trades ("npcTrade"): its greeting opens the trade.
    QList<TNpcTradeOfferDescription> tradeOffers;
};

// A server channel the player may join.
struct TChannelDescription {
    uint16_t id = 0;
    QString name;
};

// A character of another player who is online and answers every private message with the same words.
struct TOnlinePlayerDescription {
    QString name;
    QString answer;
};

// A character on every player's VIP list, in the groups of `groupIds`; `state` is the protocol's buddy status.
struct TVipDescription {
    uint32_t id = 0;
    QString name;
    QString description;
    uint8_t icon = 0;
    bool notify = false;
    uint8_t state = 0;
    QList<uint8_t> groupIds;
};

struct TVipGroupDescription {
    uint8_t id = 0;
    QString name;
    bool editable = true;
};

// A spell the world knows by its words: the character who knows it casts it by saying them, which starts the
// cooldowns of the spell and of its group.
struct TSpellDescription {
    uint16_t id = 0;
    QString words;
    uint8_t group = 0;
    uint32_t cooldown = 0;
    uint32_t groupCooldown = 0;
};

// A member of the player's hunting party as the party's analyser shows it; the player's own figures have no name.
struct TPartyMemberFigures {
    QString name;
    uint64_t gain = 0;
    uint64_t waste = 0;
    uint64_t damage = 0;
    uint64_t healing = 0;
};

// One event of the script: what happens, where, and when (once after `after` ms, then every
// `every` ms when that is not 0), counted from the player's entering the world.
// A button or choice of a server modal dialog and the id the client answers with.
struct TModalOptionDescription {
    QString label;
    int id = 0;
};

struct TScriptEvent {
    // Private: a private message from `speaker`; Channel: `speaker` says `text` in the server channel `value` once the
    // player has joined it; Message: a server text of mode `value`; News: the news of type
    // `value` to show, or with `notificationOnly` only to light the news button; Marker: a minimap marker at `at`
    // with the icon `typeId` and the description `text`; SpellCooldown and GroupCooldown: the spell or spell group
    // `typeId` cools down for `value` ms; VipLogin: the VIP named `speaker` logs in; Modal: a server modal dialog.
    // The hunting figures:
    // Experience: the player gains `value` experience; Kill: the creature `speaker` in the look type `typeId` dies
    // and leaves `things`, which its loot message names; Impact: `value` hit points of the kind `typeId` (0 healing, 1
    // damage dealt, 2 damage taken from `speaker`) of the damage type `color`; Looted and Wasted: the player loots the
    // first of `things` (named as its type), or uses up an object of the type `typeId`; PartyHunt: the party's figures,
    // the player leading. The bosstiary: BossTracking: the boss tracker's list `trackedBosses`; BosstiaryHighlight: the
    // bosstiary button lights up for the boss `value` (0 puts it out). PlayerStates: the player is in the states of
    // `playerStates` (bit n for state n); RestingArea: the player enters a resting area (`value` 1) or leaves it (0),
    // its bonus active with `color` 1 and described by `text`. Appear: `creature` comes onto the map at its start,
    // once in the world's life, followed in the same packet by a server text of mode `value` when it has a `text`.
    // Teleport: the player stands at `to` at once, and the world sends the full map around it.
    enum class EAction {
        Effect,
        Missile,
        Numerical,
        Say,
        Light,
        Time,
        Private,
        Message,
        News,
        Marker,
        Death,
        SpellCooldown,
        GroupCooldown,
        VipLogin,
        Modal,
        Experience,
        Kill,
        Impact,
        Looted,
        Wasted,
        PartyHunt,
        BossTracking,
        BosstiaryHighlight,
        Blessings,
        PlayerStates,
        RestingArea,
        Channel,
        Appear,
        Teleport
    };
    EAction action = EAction::Effect;
    int after = 0;
    int every = 0;
    TTestWorldPosition at;
    TTestWorldPosition to; // a missile's target
    int typeId = 0;
    // A numeric sound effect played with an effect at once ("sound") or with a missile on its impact
    // ("impactSound"); 0 for none.
    int soundId = 0;
    int value = 0; // numerical value, light intensity or minutes the clock advances
    int color = 0;
    QString speaker; // a creature's name
    QString text;
    bool notificationOnly = true;
    // A death: its kind (`value`, 0 to 3), the fair-fight factor in percent and whether the blessing for
    // this very death can still be bought.
    int fairFightFactor = 100;
    bool subsequentBlessing = false;
    // A server modal dialog: its id (`value`), title, `text`, buttons and choices, and the places in the row of the
    // buttons that Escape and Return press.
    QString title;
    QList<TModalOptionDescription> buttons;
    QList<TModalOptionDescription> choices;
    int escapeButtonPosition = 0;
    int enterButtonPosition = 0;
    QList<TThing> things;
    QList<TPartyMemberFigures> partyMembers;
    // Race id and the second (on the client's clock) the boss's cooldown ends.
    QList<std::pair<uint32_t, uint32_t>> trackedBosses;
    uint32_t playerStates = 0;
    TCreatureDescription creature;
};

// One boss of the bosstiary: rarity 0 bane, 1 archfoe, 2 nemesis, and the player's kills.
struct TBosstiaryBossDescription {
    uint32_t raceId = 0;
    uint8_t rarity = 0;
    uint32_t kills = 0;
};

// A look the boss podium offers.
struct TBossPodiumSkinDescription {
    QString name;
    uint32_t raceId = 0;
    uint16_t lookType = 0;
    std::array<uint8_t, 4> colours {};
    uint8_t addOns = 0;
};

// What the world keeps of every character's bosstiary: per rarity (bane, archfoe, nemesis) the kills for prowess,
// expertise and mastery and the boss points each grants; the bosses; the boss points and loot bonuses of the boss
// slots page, the bosses in the two slots (0 for none), the boosted boss and the gold that clears a slot; and the
// boss podium it places at `podiumAt` (an object of the type `podiumType`) with the looks it offers.
struct TBosstiaryDescription {
    std::array<uint16_t, 9> unlockKills {};
    std::array<uint16_t, 9> bossPoints {};
    QList<TBosstiaryBossDescription> bosses;
    uint32_t currentBossPoints = 0;
    uint32_t maximumBossPoints = 0;
    uint16_t lootBonus = 0;
    uint16_t nextLootBonus = 0;
    std::array<uint32_t, 2> slotRaces {};
    uint32_t boostedBoss = 0;
    uint32_t resetPrice = 0;
    std::optional<TTestWorldPosition> podiumAt;
    uint16_t podiumType = 0;
    QList<TBossPodiumSkinDescription> podiumSkins;

    const TBosstiaryBossDescription* boss(uint32_t raceId) const;
};

// One entry of the world's news as its client web service answers it, published `daysAgo` days before the answer.
struct TNewsEntryDescription {
    uint32_t id = 0;
    QString category;
    QString type;
    QString headline;
    QString message;
    int daysAgo = 0;
};

// One event of the schedule the client web service answers, running from `fromDay` to `toDay` days after today.
struct TScheduledEventDescription {
    QString name;
    QString description;
    QString colorLight;
    QString colorDark;
    int fromDay = 0;
    int toDay = 0;
    int displayPriority = 0;
    bool seasonal = false;
};

// The player market: the object whose use opens it, the player's active offers and depot at entry, and the items
// it trades with their detail texts, statistics (days of buy and sell transactions) and offers.
struct TMarketItemDescription {
    uint16_t typeId = 0;
    // The tier of an upgradeable type's item; each tier is an item of its own.
    std::optional<uint8_t> tier;
    // The 22 detail texts in their order; empty for what the item lacks.
    QStringList details;
    QList<testsupport::peers::TPeerMarketDay> buyDays;
    QList<testsupport::peers::TPeerMarketDay> sellDays;
    QList<testsupport::peers::TPeerMarketOffer> buyOffers;
    QList<testsupport::peers::TPeerMarketOffer> sellOffers;
};
// When the world's market offers end (in 2033): an offer id is this time and a counter.
constexpr uint32_t marketOfferEnd = 2'000'000'000;
struct TMarketDescription {
    // No market while it is 0.
    uint16_t typeId = 0;
    uint8_t activeOffers = 0;
    QList<std::pair<uint16_t, uint16_t>> depot;
    QList<TMarketItemDescription> items;
};

// What the depot search finds besides the supply stash: the objects in the player's depot and inbox (at most 255
// each, the count the detail list holds).
struct TDepotSearchDescription {
    QList<TThing> depot;
    QList<TThing> inbox;
};

// The in-game store: its categories, its offers (each in one category) and the player's coins.
struct TStoreDescription {
    QList<testsupport::peers::TPeerStoreCategory> categories;
    // With the name of the category each offer is listed in.
    QList<std::pair<QString, testsupport::peers::TPeerStoreOffer>> offers;
    int32_t coins = 0;
    // The part of the coins that may be given away.
    int32_t transferableCoins = 0;
    // The reasons an offer cannot be bought, by index.
    QStringList disabledReasons;
    // The text each offer's description request is answered with, by offer id.
    QMap<uint32_t, QString> offerDescriptions;
    // The offer that each offer deep link of the protocol (a blessing's, for one) opens the store on, by its value.
    QMap<uint8_t, uint32_t> offerDeepLinks;
    // The blessing (its bit) that buying an offer gives the character, by offer id.
    QMap<uint32_t, uint16_t> offerBlessings;
};

// The exaltation forge: the object that opens it, its numbers and prices, the groups it offers and the player's
// forge currencies.
struct TForgeDescription {
    uint16_t typeId = 0;
    // In the wire's order: dust per sliver, slivers per conversion, slivers per core, dust-limit cost offset, dust
    // limit, maximum dust limit, fusion and transfer dust cost, success chance, its bonus, improved tier loss.
    std::array<uint8_t, 11> numbers { 20, 3, 50, 75, 100, 225, 100, 100, 50, 15, 50 };
    QList<testsupport::peers::TPeerForgePrice> prices;
    QList<QList<testsupport::peers::TPeerForgeObject>> fusionGroups;
    QList<testsupport::peers::TPeerForgeTransferGroup> transferGroups;
    // Dust, slivers and cores.
    std::array<uint64_t, 3> balances {};
};

// The bestiary's knowledge of one race: its classification, unlock state (0 to 4), kills and the kills of its three
// stages, and what each state reveals: difficulty, occurrence and loot; the figures; resistances and locations.
struct TBestiaryLootDescription {
    // 0 for an object the player has not found yet, which comes without name and count.
    uint16_t typeId = 0;
    QString name;
    // 0 common to 4 very rare.
    uint8_t rarity = 0;
    bool several = false;
    bool specialEvent = false;
};

struct TBestiaryRaceDescription {
    uint16_t id = 0;
    QString classification;
    uint8_t unlockState = 0;
    uint32_t kills = 0;
    std::array<uint16_t, 3> stageKills {};
    uint8_t difficulty = 0;
    uint8_t occurrence = 0;
    QList<TBestiaryLootDescription> loot;
    uint16_t bonusPoints = 0;
    // The protocol's attack range: 0 melee, 1 ranged, 2 none.
    uint8_t attack = 0;
    bool spellcaster = false;
    uint32_t hitpoints = 0;
    uint32_t experience = 0;
    uint16_t speed = 0;
    uint16_t armor = 0;
    double mitigation = 0.0;
    // Element (0 to 11) and percentage.
    QList<std::pair<uint8_t, int16_t>> resistances;
    QStringList locations;
    // When fully unlocked and without an effect: whether one may be assigned.
    bool canAssignBonusEffect = true;
};

// A monster bonus effect (charm) and, while assigned, its race and the gold that removing it costs.
struct TBonusEffectDescription {
    uint8_t id = 0;
    QString name;
    QString description;
    // 0 offensive, 1 defensive, 2 passive.
    uint8_t type = 0;
    uint16_t unlockCost = 0;
    bool unlocked = false;
    uint16_t race = 0;
    uint32_t clearCost = 0;
};

struct TBestiaryDescription {
    // The classifications in the order the summary lists them; their counts come from the races.
    QStringList classifications;
    QList<TBestiaryRaceDescription> races;
    QList<TBonusEffectDescription> bonusEffects;
    int32_t bonusPoints = 0;
    // How many more effects may be assigned; -1 for no limit.
    int remainingAssignable = -1;
    // The races the tracker follows at world entry, in its order.
    QList<uint16_t> tracked;
};

// The quest log: the character's quest lines with their quest flags, and the flags tracked at world entry.
struct TQuestFlagDescription {
    uint16_t id = 0;
    QString name;
    QString description;
};
struct TQuestLineDescription {
    uint16_t id = 0;
    QString name;
    bool completed = false;
    QList<TQuestFlagDescription> flags;
};
// The prey slots and hunting tasks: the monsters the world offers (each of a race, with a difficulty for the
// hunting tasks), the three prey slots and the three hunting-task slots as they stand at entry, the prices and the
// player's prey wildcards and task tokens. No prey without monsters.
struct TPreyMonsterDescription {
    QString name;
    uint16_t raceId = 0;
    uint16_t lookType = 0;
    // 0 harmless to 5 challenging.
    uint8_t difficulty = 0;
    // Head, torso, legs and detail, as outfit colour indices.
    std::array<uint8_t, 4> colours {};
    // The add-ons it wears, so that a race looks as in the bestiary.
    uint8_t addOns = 0;
};
enum class EPreySlotKind { Locked, Inactive, Active, Grid, Bestiary };
struct TPreySlotDescription {
    EPreySlotKind kind = EPreySlotKind::Inactive;
    // Locked slots: 0 premium or store, 1 store only.
    uint8_t unlockOption = 0;
    // Active prey and running tasks: an index into the monsters.
    int monster = 0;
    uint8_t bonusType = 0;
    uint16_t bonusValue = 0;
    uint8_t bonusGrade = 0;
    uint16_t timeLeft = 0;
    // Running hunting tasks.
    uint16_t amountToHunt = 0;
    uint16_t amountHunted = 0;
    uint8_t rewardRating = 0;
};
struct TPreyDescription {
    QList<TPreyMonsterDescription> monsters;
    std::array<TPreySlotDescription, 3> preySlots {};
    std::array<TPreySlotDescription, 3> tasks {};
    uint32_t listRerollPrice = 0;
    uint8_t bonusRerollPrice = 0;
    uint8_t choosePreyPrice = 0;
    uint32_t taskListRerollPrice = 0;
    uint32_t taskCancelPrice = 0;
    uint8_t raceSelectionPrice = 0;
    uint8_t rewardRerollPrice = 0;
    uint32_t wildcards = 0;
    uint32_t tokens = 0;
};

struct TQuestsDescription {
    QList<TQuestLineDescription> lines;
    // How many flags the player may track at once; the tracked ones are flags of the lines.
    uint8_t trackingLimit = 0;
    QList<uint16_t> tracked;
};

// The highscore list the world answers every highscores request with ("highscores"): its rows in rank order, each
// of the world itself, paged as the client asks; the worlds and categories it offers; how old the list is.
struct THighscoreRowDescription {
    QString name;
    QString title;
    // 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    uint8_t vocation = 0;
    bool promoted = false;
    uint16_t level = 1;
    uint64_t score = 0;
};
struct THighscoresDescription {
    // Offered besides the world itself.
    QStringList otherWorlds;
    QList<std::pair<uint8_t, QString>> categories;
    QList<THighscoreRowDescription> rows;
    uint32_t ageSeconds = 0;
};

// The daily reward wall: one day per reward position, each a free and a premium reward, the resting-area bonuses,
// where the streak stands and the player's instant accesses and jokers.
struct TDailyRewardObjectDescription {
    uint16_t typeId = 0;
    QString name;
    // Pick-items rewards weigh each object; fixed-items rewards give a count.
    uint32_t weight = 0;
    uint8_t count = 0;
};
struct TDailyRewardDescription {
    // Pick-items rewards let the player choose `pickCount` objects; fixed-items rewards give theirs.
    uint8_t pickCount = 0;
    QList<TDailyRewardObjectDescription> objects;
    uint8_t preyWildcards = 0;
    uint16_t xpBoost = 0;
    bool pickItems() const { return pickCount > 0; }
};
struct TDailyRewardWallDescription {
    QList<std::pair<TDailyRewardDescription, TDailyRewardDescription>> days;
    QList<std::pair<QString, uint8_t>> bonuses;
    uint8_t maxFreeStreak = 0;
    uint8_t position = 0;
    uint16_t streak = 0;
    uint32_t instantAccesses = 0;
    uint16_t jokers = 0;
};

// What the character information tells of every character of the world; the rest comes from the character, its
// account and what it wears.
struct TCharacterInfoDescription {
    struct TEvent {
        uint32_t time = 0;
        QString text;
        // Kills only: 0 justified to 4 arena.
        uint8_t status = 0;
    };
    struct TAchievement {
        uint16_t id = 0;
        uint32_t time = 0;
        // A secret one carries its own name, description and grade; the others are named by the static data.
        bool secret = false;
        QString name;
        QString description;
        uint8_t grade = 0;
    };
    struct TItem {
        // 0 inventory, 1 store inbox, 2 stash, 3 depot, 4 inbox: the order of the reply's lists.
        uint8_t place = 0;
        // The world's types have no tiers.
        uint16_t typeId = 0;
        uint32_t count = 0;
    };
    struct TOutfit {
        uint16_t id = 0;
        QString name;
        uint8_t addons = 0;
        // 0 standard, 1 quest, 2 store.
        uint8_t source = 0;
    };
    struct TTitle {
        uint8_t id = 0;
        QString name;
        QString description;
        bool permanent = false;
        bool unlocked = false;
    };
    QString title;
    QList<TEvent> deaths;
    QList<TEvent> kills;
    uint16_t achievementPoints = 0;
    QList<TAchievement> achievements;
    QList<TItem> items;
    QList<TOutfit> outfits;
    QString loyaltyTitle;
    QList<std::pair<uint32_t, QString>> badges;
    uint8_t currentTitle = 0;
    QList<TTitle> titles;
    // What the character bought in the store.
    struct TStorePurchases {
        // Seconds.
        uint32_t storeXpBoost = 0;
        uint32_t dailyRewardXpBoost = 0;
        QList<std::pair<QString, uint8_t>> blessings;
        uint8_t preySlots = 0;
        uint8_t preyWildcards = 0;
        uint8_t collectionTokens = 0;
        bool charmExpansion = false;
        uint8_t hirelings = 0;
        // 0 banker, 1 trader, 2 cook, 3 steward.
        QList<uint8_t> hirelingJobs;
        QList<std::pair<QString, uint8_t>> hirelingOutfits;
        struct THouseItem {
            uint16_t typeId = 0;
            QString name;
            uint8_t count = 0;
        };
        QList<THouseItem> houseItems;
    } storePurchases;
    // The kinds (0 to 11) answered with "no data".
    QList<uint8_t> refused;
};

// Imbuing: the station whose use opens the dialog for the first imbued object, the imbuements it offers, the
// materials the player owns (type and count) and the imbued objects the player wears, by inventory slot, each with
// the imbuement of each of its slots (0 for an empty one) and the seconds it has left.
struct TImbuedObjectDescription {
    int slot = 0;
    QList<std::pair<uint32_t, uint32_t>> imbuementSlots;
};
// One team the team finder lists, as the server sends its settings: the vocations as a bit mask (1 << vocation),
// 0xFFFF for a size or slot count not given, start time 1 for "immediately", the activity as its kind (0 to 4) and
// its ids.
struct TListedTeamDescription {
    uint32_t id = 0;
    QString leader;
    uint16_t minLevel = 0;
    uint16_t maxLevel = 0;
    uint8_t vocations = 0;
    uint16_t teamSize = 0xFFFF;
    uint16_t freeSlots = 0xFFFF;
    uint32_t startTime = 1;
    uint8_t activityType = 4;
    uint16_t activityFirstId = 0;
    uint16_t activitySecondId = 0;
};

// Someone else in the team the player leads, as the team finder lists a member: the vocation by its protocol number,
// any byte, so that the world can send vocations the client does not know.
struct TTeamMemberDescription {
    uint32_t id = 0;
    QString name;
    uint16_t level = 0;
    uint8_t vocation = 0;
};

// A team the player leads from the start, with its members besides the player.
struct TOwnTeamDescription {
    TListedTeamDescription settings;
    QList<TTeamMemberDescription> members;
};

struct TImbuingDescription {
    // No station while it is 0.
    uint16_t stationTypeId = 0;
    QList<testsupport::peers::TPeerImbuement> imbuements;
    QList<std::pair<uint16_t, uint16_t>> ownedSources;
    uint32_t clearingCost = 0;
    QList<TImbuedObjectDescription> objects;
};

// The player's skill wheel: the points it may distribute and those of its 36 tiles; the rest is unspent. No wheel
// while the world file names none.
struct TSkillWheelDescription {
    bool present = false;
    uint16_t totalPoints = 0;
    std::array<uint16_t, 36> tiles {};
};

// A world marked as a tournament world: its login names the tournament type and it runs a tournament cycle.
struct TTournamentDescription {
    // The login's world tournament type: 0 no tournament world, 1 regular, 2 restricted store.
    uint8_t type = 0;
    // The account's tournament ticket vouchers.
    int64_t vouchers = 0;
};

struct TTestWorldDescription {
    QString worldName;
    // "none", "packet" or "stream".
    QString compression = "none";
    uint16_t loginPort = 0;
    uint16_t protectedPort = 0;
    uint16_t unprotectedPort = 0;
    QList<TAccountDescription> accounts;
    std::map<uint16_t, TThingType> types;
    std::map<TTestWorldPosition, QList<TThing>> fields;
    QList<TContainerContents> containers;
    // The equipment every character enters the world with, by inventory slot (1 to 10).
    std::map<int, TThing> inventory;
    QList<TCreatureDescription> creatures;
    QList<TChannelDescription> channels;
    QList<TOnlinePlayerDescription> onlinePlayers;
    // The spells a character may cast, among those it knows.
    QList<TSpellDescription> spells;
    // The VIP list every character starts with, its groups and how many more groups a player may make.
    QList<TVipDescription> vips;
    QList<TVipGroupDescription> vipGroups;
    int freeVipGroups = 0;
    // Day, week and month: progress towards the next skull in percent and kills left; then the skull's days.
    std::array<uint8_t, 7> unjustifiedPoints {};
    int creatureStepMs = 1000;
    int playerStepMs = 300;
    int pingMs = 10000;
    int ambientLightIntensity = 250;
    int ambientLightColor = 215;
    int hour = 12;
    int minute = 0;
    // The sound triggers at world entry ("sound": "ambienceStream", "music"); 0 sends none.
    int ambienceStreamId = 0;
    int musicTemplateId = 0;
    uint32_t seed = 1;
    QList<TScriptEvent> events;
    // Changes whenever the news change; the client drops what it holds when it sees another value.
    int newsMaxEditDate = 1;
    QList<TNewsEntryDescription> news;
    QList<TScheduledEventDescription> eventSchedule;
    // Today's boosted creature (a race id; 0 for none) that the client web service names beside the bosstiary's
    // boosted boss.
    uint32_t boostedCreature = 0;
    // The average market price of each object type the world answers the market-statistics request with, besides the
    // market's items, which are worth the average of what they traded at.
    QList<std::pair<uint16_t, uint64_t>> marketPrices;
    // No forge while its type id is 0.
    TForgeDescription forge;
    TMarketDescription market;
    TStoreDescription store;
    // The houses the world reports to the cyclopedia, each with its town; the player's own are those it rents.
    struct THouse {
        QString town;
        testsupport::peers::TPeerHouse house;
    };
    QList<THouse> houses;
    // What every character's supply stash holds at entry, by object type, and its free slots.
    std::map<uint16_t, uint32_t> stash;
    uint16_t stashFreeSlots = 0;
    TDepotSearchDescription depotSearch;
    // The quick-loot containers the world names at entry: whether the main backpack is the fallback, and the
    // container type of each object category.
    bool lootFallback = false;
    QList<std::pair<uint8_t, uint16_t>> lootContainers;
    TBosstiaryDescription bosstiary;
    TBestiaryDescription bestiary;
    TQuestsDescription quests;
    // The teams the team finder lists; a joined team is answered with the player's new status in it.
    QList<TListedTeamDescription> listedTeams;
    // None while the player leads no team.
    std::optional<TOwnTeamDescription> ownTeam;
    // No rows: every highscores request is answered with the database error.
    THighscoresDescription highscores;
    TPreyDescription prey;
    // No wall without days.
    TDailyRewardWallDescription dailyReward;
    // The balance of each resource the world answers a resource-balance request with; 0 for the others.
    std::map<uint8_t, int64_t> resourceBalances;
    TCharacterInfoDescription characterInfo;
    TSkillWheelDescription skillWheel;
    // No partner: a trade offer is refused.
    TPlayerTradeDescription playerTrade;
    // Not present: the auction's requests are only logged.
    TCharacterTradeDescription characterTrade;
    TImbuingDescription imbuing;
    // The blessings dialog that a "blessings" event and the player's request get; none without blessings.
    testsupport::peers::TPeerBlessingsDialog blessings;
    // The protocol's world type: 0 open PvP, 1 optional PvP, 2 hardcore PvP, 3 and 4 their retro kinds.
    uint8_t worldType = 0;
    TTournamentDescription tournament;

    // Throws std::runtime_error naming the first thing that is missing or wrong.
    static TTestWorldDescription fromJson(const QByteArray& json);
    // A world file's JSON with every absolute position (starts, areas, fields, events' places) moved `dx`, `dy`
    // fields: the same world elsewhere on the map.
    static QJsonValue movedBy(const QJsonValue& json, int dx, int dy);
};

} // namespace quarn::testworld
