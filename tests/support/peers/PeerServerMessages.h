#pragma once
// The server messages the local game server sends, in the game protocol's byte layout as the
// server writes it: little-endian integers, u16-length Latin-1 strings, biased fixed-point
// numbers, and map descriptions as fields with skip markers.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace quarn::testsupport::peers {

// Appends the protocol's primitive values to a message.
class TPeerMessageBytes {
public:
    // Bytes without an opcode: a part of a message.
    TPeerMessageBytes() = default;
    explicit TPeerMessageBytes(uint8_t opcode);

    TPeerMessageBytes& u8(uint32_t value);
    TPeerMessageBytes& u16(uint32_t value);
    TPeerMessageBytes& u32(uint32_t value);
    TPeerMessageBytes& u64(uint64_t value);
    TPeerMessageBytes& boolean(bool value);
    TPeerMessageBytes& string(const QString& text);
    // A precision byte p and the value times 10^p, biased by 2147483647.
    TPeerMessageBytes& fixedPoint(uint8_t precision, double value);
    TPeerMessageBytes& raw(const QByteArray& bytes);
    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

struct TPeerLoginSuccess {
    uint32_t playerId = 0;
    uint16_t beatDuration = 0;
    double speedA = 0;
    double speedB = 0;
    double speedC = 0;
    bool canReportBugs = false;
    uint16_t unjustifiedPoints = 0;
    uint8_t worldType = 0;
    // 0: no tournament tail.
    uint8_t tournamentType = 0;
    int32_t tournamentValue = 0;
    uint8_t tournamentByte = 0;
    QString storeImageUrl;
};

// A creature as the map and creature messages describe it.
struct TPeerPlayerCreature {
    uint32_t id = 0;
    QString name;
    uint8_t health = 100;
    uint16_t lookType = 0;
    // Head, torso, legs and detail, as outfit colour indices.
    std::array<uint8_t, 4> colours { 10, 20, 30, 40 };
    // The protocol's add-on bits: 1 the first, 2 the second.
    uint8_t addOns = 0;
    uint16_t speed = 0;
    // 0 player, 1 monster, 2 NPC.
    uint8_t type = 0;
    // 0 north, 1 east, 2 south, 3 west; like the skull and the party shield, any byte goes out as it stands, so a
    // server may send one the protocol does not declare.
    uint8_t direction = 2;
    uint8_t lightIntensity = 0;
    uint8_t lightColor = 0;
    // The protocol's player-killer flag and party flag, 0 for none.
    uint8_t skull = 0;
    uint8_t party = 0;
    // A player's vocation byte, sent as it stands as well.
    uint8_t vocation = 0;
};

// The steps of a graphical-effects message, all on the floor of its anchor.
struct TPeerEffect {
    uint8_t typeId = 0;
    bool missile = false;
    // A missile flies from the anchor by this offset.
    int8_t dx = 0;
    int8_t dy = 0;
    // Non-zero: a sound entry at the anchor instead, this numeric sound effect at once or on a missile's impact.
    uint16_t soundId = 0;
    bool onImpact = false;
};

QByteArray loginChallenge(uint32_t value, uint8_t number);
QByteArray loginSuccess(const TPeerLoginSuccess& success);
QByteArray loginError(const QString& text);
QByteArray loginAdvice(const QString& text);
QByteArray loginWait(const QString& text, uint8_t seconds);
QByteArray readyForSecondaryConnection(const QString& text);
QByteArray pendingStateEntered();
QByteArray worldEntered();
// The player died; the fair-fight factor goes out only with the regular death type 0.
QByteArray dead(uint8_t deathType, uint8_t fairFightFactor, bool subsequentBlessing);
QByteArray ping();
QByteArray pingBack();
// A full map around (x, y, z) on a surface floor (z at most 7): every field empty but the
// player's, which holds the ground `groundId` and the player as a creature new to the client.
QByteArray fullMapWithPlayer(uint16_t x, uint16_t y, uint8_t z, uint16_t groundId, const TPeerPlayerCreature& player);
// A creature as one thing of a map field: the full record for a creature new to the client,
// the shorter one for a known creature.
QByteArray creatureThing(const TPeerPlayerCreature& creature, bool known);
// The fields of a map area in the order the client reads them; each entry holds the things of
// one field (empty for an empty field). Runs of empty fields become skip markers.
QByteArray mapFields(const QList<QByteArray>& fields);
// A full map around (x, y, z) whose fields `fields` gives.
QByteArray fullMap(uint16_t x, uint16_t y, uint8_t z, const QList<QByteArray>& fields);
// The row or column (opcodes 0x65 to 0x68) that comes into view after a step, with its fields.
QByteArray mapScroll(uint8_t opcode, const QList<QByteArray>& fields);
QByteArray moveCreature(
    uint16_t fromX, uint16_t fromY, uint8_t fromZ, uint8_t stackPosition, uint16_t toX, uint16_t toY, uint8_t toZ);
// The same move naming the creature by its id instead of its field and stack position.
QByteArray moveCreatureById(uint32_t creatureId, uint16_t toX, uint16_t toY, uint8_t toZ);
// A known creature, by id, now faces `direction` (0 to 3: north, east, south, west).
QByteArray turnCreature(uint32_t creatureId, uint8_t direction);
QByteArray createOnMap(uint16_t x, uint16_t y, uint8_t z, uint8_t stackPosition, const QByteArray& thing);
QByteArray deleteOnMap(uint16_t x, uint16_t y, uint8_t z, uint8_t stackPosition);
QByteArray snapBack(uint8_t direction);
// The attack on the creature ended: out of view, dead or never allowed.
QByteArray clearTarget(uint32_t creatureId);
QByteArray ambientLight(uint8_t intensity, uint8_t color);
QByteArray creatureLight(uint32_t creatureId, uint8_t intensity, uint8_t color);
// The party shield a creature shows: 0 none, 6 the leader sharing experience, and the protocol's other values.
QByteArray creatureParty(uint32_t creatureId, uint8_t partyFlag);
// A creature's new outfit (look type, colours head, torso, legs, detail, add-on bits), without a mount.
QByteArray creatureOutfit(
    uint32_t creatureId, uint16_t lookType, const std::array<uint8_t, 4>& colours, uint8_t addOns);

// One outfit or mount the outfit dialog offers; availability 0 owned, 1 sold in the store (with its offer), 2 and 3
// unavailable golden and token outfits.
struct TPeerOutfitChoice {
    uint16_t id = 0;
    QString name;
    uint8_t addOns = 0;
    uint8_t availability = 0;
    uint32_t offerId = 0;
};

// The outfit dialog of the player's own outfit: the worn outfit, no mount, the offered outfits and mounts, no summon
// skins, not mounted and no random mount.
QByteArray outfitDialog(uint16_t lookType, const std::array<uint8_t, 4>& colours, uint8_t addOns,
    const QList<TPeerOutfitChoice>& outfits, const QList<TPeerOutfitChoice>& mounts);
QByteArray worldTime(uint8_t hour, uint8_t minute);
QByteArray graphicalEffects(uint16_t x, uint16_t y, uint8_t z, const QList<TPeerEffect>& effects);
// A sound trigger: 0 an ambience stream, 1 a music template, 2 a numeric sound effect.
QByteArray soundTrigger(uint8_t kind, uint16_t id);
// A numerical effect over a field (heal, experience and damage modes) with its text.
QByteArray numericalMessage(
    uint8_t mode, uint16_t x, uint16_t y, uint8_t z, int32_t value, uint8_t color, const QString& text);
// A statement spoken at a field (say, whisper, yell, monster modes).
QByteArray talkAt(uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, uint16_t x, uint16_t y,
    uint8_t z, const QString& text);
// A statement without a place: private messages (mode 4) and NPC answers in the NPC channel (mode 11).
QByteArray talk(uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, const QString& text);
// A statement in a server channel (modes 7, 8 and 14).
QByteArray talkInChannel(uint32_t statementId, const QString& speaker, uint16_t level, uint8_t mode, uint16_t channelId,
    const QString& text);
// A server text of a mode that carries nothing but its text (login, status, game, look ...).
QByteArray textMessage(uint8_t mode, const QString& text);
// Shows the news of a type, or only lights the news button.
QByteArray showGameNews(uint32_t newsType, bool notificationOnly);
// The cyclopedia map data that places a marker on the player's minimap.
QByteArray cyclopediaMapStaticMarker(uint16_t x, uint16_t y, uint8_t z, uint8_t icon, const QString& description);
// The channels the player may open, each with its id and name.
QByteArray channels(const QList<std::pair<uint16_t, QString>>& channels);
// A channel the player joined, or (own) the player's own channel, with its participants and invitees.
QByteArray openChannel(
    bool own, uint16_t channelId, const QString& name, const QStringList& participants, const QStringList& invitees);
QByteArray privateChannel(const QString& name);
QByteArray closeChannel(uint16_t channelId);
// 0 joined, 1 left, 2 invited, 3 excluded, 4 pending.
QByteArray channelEvent(uint16_t channelId, const QString& name, uint8_t event);
// An opened container; `containerThing` and each of `objects` is one thing as a map field holds it.
struct TPeerContainer {
    uint8_t containerId = 0;
    QByteArray containerThing;
    QString name;
    uint8_t slotCount = 0;
    bool hasParent = false;
    // A depot locker: its window offers the depot search.
    bool depotSearch = false;
    // A paged container shows `objects` as the page from `firstIndex` of `totalObjects`.
    bool hasPages = false;
    uint16_t totalObjects = 0;
    uint16_t firstIndex = 0;
    QList<QByteArray> objects;
};
QByteArray container(const TPeerContainer& container);
QByteArray closeContainer(uint8_t containerId);
// `thing` as a map field holds it.
QByteArray createInContainer(uint8_t containerId, uint16_t index, const QByteArray& thing);
// The supply stash's stowed objects (type and count) and its free slots.
QByteArray stash(const QList<std::pair<uint16_t, uint32_t>>& objects, uint16_t freeSlots);
// The depot search's list: each object type (without tier) the player keeps in depot, inbox and stash, with its count.
QByteArray depotSearchResult(const QList<std::pair<uint16_t, uint16_t>>& counts);
// Where one object type (without tier) lies: the depot's and the inbox's objects (each as a map field holds it) with
// their totals, and the stash's counts.
QByteArray depotSearchDetailList(uint16_t typeId, uint32_t depotTotal, const QList<QByteArray>& depot,
    uint32_t inboxTotal, const QList<QByteArray>& inbox, const QList<std::pair<uint16_t, uint32_t>>& stash);
// The quick-loot containers: the main backpack as fallback, and the container type of each object category.
QByteArray updateLootContainers(bool fallback, const QList<std::pair<uint8_t, uint16_t>>& containers);
QByteArray changeInContainer(uint8_t containerId, uint16_t index, const QByteArray& thing);
// `appended` is the thing that moves up onto the shown page, or empty.
QByteArray deleteInContainer(uint8_t containerId, uint16_t index, const QByteArray& appended);
QByteArray setInventory(uint8_t slot, const QByteArray& thing);
QByteArray deleteInventory(uint8_t slot);
// One object kind the player carries: type id, its variant byte and how many.
struct TPeerCarriedObject {
    uint16_t typeId = 0;
    uint8_t variant = 0;
    uint16_t count = 0;
};
QByteArray playerInventory(const QList<TPeerCarriedObject>& objects);
// The names of object kinds, each with its type id and variant byte.
QByteArray objectInfo(const QList<std::pair<TPeerCarriedObject, QString>>& names);
// The inspection of one object: its name, the object as a field holds it and its lines of label and value.
// For the inspect window (0) or the cyclopedia's item information (1).
QByteArray objectInspection(
    const QString& name, const QByteArray& thing, const QList<std::pair<QString, QString>>& lines, uint8_t window = 0);
// The charm points (30), the quest currency (60) and the unspent skill points (80) travel as a signed 32-bit amount,
// every other resource as an unsigned 64-bit one.
QByteArray resourceBalance(uint8_t resource, int64_t amount);
// A skill wheel: its owner, open mode (0 read-only, 1 edit, 2 add points only), vocation, total points and the
// points of its 36 tiles in tile order.
QByteArray skillGrid(uint32_t ownerId, uint8_t openMode, uint8_t vocation, uint16_t totalPoints,
    const std::array<uint16_t, 36>& tilePoints);
// The answer for a creature without a skill wheel: its id alone.
QByteArray noSkillGrid(uint32_t ownerId);
QByteArray sessionEndInformation(uint8_t reason);
// `reachedMain`: the fourth flag, the character has reached the main land (prey and daily rewards are offered).
QByteArray playerDataBasic(
    bool premium, uint32_t premiumUntil, uint8_t vocation, const QList<uint16_t>& spells, bool reachedMain = false);
// The current player data in wire order (capacity in hundredths of an ounce); what is not set stays 0.
struct TPeerPlayerFigures {
    uint32_t health = 0;
    uint32_t maximumHealth = 0;
    uint32_t capacity = 0;
    uint64_t experience = 0;
    uint16_t level = 0;
    uint8_t levelPercent = 0;
    uint16_t baseGainPercent = 0;
    uint16_t staminaFactorPercent = 0;
    uint32_t mana = 0;
    uint32_t maximumMana = 0;
    uint8_t soul = 0;
    uint16_t staminaMinutes = 0;
    uint16_t baseSpeed = 0;
    uint16_t foodSeconds = 0;
    uint16_t offlineTrainingMinutes = 0;
};
QByteArray playerDataCurrent(const TPeerPlayerFigures& figures);
// Health, maximum health, capacity, experience, level; the other values 0.
QByteArray playerDataCurrent(
    uint32_t health, uint32_t maximumHealth, uint32_t capacity, uint64_t experience, uint16_t level);
// The eight trained skills (magic level, fist, club, sword, axe, distance, shielding, fishing) at `levels`, each
// as its own base level and half-way to the next; the other values 0, capacity as given.
QByteArray playerSkills(const std::array<uint16_t, 8>& levels, uint32_t capacity);
// A spell's own cooldown and a spell group's cooldown, in milliseconds from now.
QByteArray spellCooldown(uint16_t spellId, uint32_t delay);

// One VIP entry whole (new or changed), a VIP's new online state, and the VIP groups with the number of
// groups the player may still make.
struct TPeerVip {
    uint32_t id = 0;
    QString name;
    QString description;
    uint32_t icon = 0;
    bool notify = false;
    uint8_t state = 0;
    QList<uint8_t> groupIds;
};
struct TPeerVipGroup {
    uint8_t id = 0;
    QString name;
    bool editable = true;
};
QByteArray buddyData(const TPeerVip& vip);
QByteArray buddyStatusChange(uint32_t id, uint8_t state);
QByteArray buddyGroupData(const QList<TPeerVipGroup>& groups, uint8_t freeGroups);
// Progress towards the next skull (percent) and kills left until it, for the day, the week and the month, and
// the days the current skull lasts.
QByteArray unjustifiedPoints(const std::array<std::pair<uint8_t, uint8_t>, 3>& periods, uint8_t skullDays);
QByteArray spellGroupCooldown(uint8_t group, uint32_t delay);
// The player's states, bit n standing for state n (burning, rooted, in a protection zone, ...).
QByteArray playerStates(uint32_t mask);
// Whether the player stands in a resting area, whether its bonus is active, and the bonus's text.
QByteArray restingAreaState(bool inRestingArea, bool bonusActive, const QString& bonusText);
// A text the player may read and change: `object` holds the written object's bytes as a map field shows them.
QByteArray editText(uint32_t textId, const QByteArray& object, uint16_t maximumLength, const QString& text,
    const QString& author, const QString& date);
// A label with the id that answers it: a modal dialog's button or choice.
struct TPeerModalOption {
    QString label;
    uint8_t id = 0;
};
struct TPeerModalDialog {
    uint32_t id = 0;
    QString title;
    QString text;
    QList<TPeerModalOption> buttons;
    QList<TPeerModalOption> choices;
    // Places in `buttons`, not ids.
    uint8_t escapeButtonPosition = 0;
    uint8_t enterButtonPosition = 0;
    bool keepOpenWithoutSession = false;
};
QByteArray modalDialog(const TPeerModalDialog& dialog);

// Hunting figures. `things` and `thing` are objects as a map field holds them.
QByteArray xpChanged(int64_t baseGained, int64_t gained);
// A killed creature in the given look type (colours and add-ons left at 0) with its loot.
QByteArray killTracking(const QString& creatureName, uint16_t lookType, const QList<QByteArray>& things);
// Kind 0 healing, 1 damage dealt, 2 damage taken; healing carries no damage type, only damage taken its source.
QByteArray impactTracking(uint8_t kind, uint32_t amount, uint8_t damageType, const QString& sourceName);
QByteArray itemLooted(const QByteArray& thing, const QString& name);
QByteArray itemWasted(uint16_t typeId);
struct TPeerPartyMember {
    uint32_t id = 0;
    QString name;
    uint64_t gain = 0;
    uint64_t waste = 0;
    uint64_t damage = 0;
    uint64_t healing = 0;
};
// The leader is the first member; every member is in the party and named.
QByteArray partyHuntAnalyser(uint32_t sessionSeconds, uint8_t lootPriceType, const QList<TPeerPartyMember>& members);
// Average market prices of object types without tiers.
QByteArray marketStatistics(const QList<std::pair<uint16_t, uint64_t>>& prices);

// The exaltation forge. Its objects are all of upgradeable types: each carries its tier.
struct TPeerForgeObject {
    uint16_t typeId = 0;
    uint8_t tier = 0;
    uint16_t count = 0;
};
struct TPeerForgeTransferGroup {
    QList<TPeerForgeObject> sources;
    // Type id and count.
    QList<std::pair<uint16_t, uint16_t>> targets;
};
struct TPeerForgePrice {
    uint8_t classification = 0;
    uint8_t tier = 0;
    uint64_t gold = 0;
};
// The prices (grouped by classification in the order given) and the eleven numbers in their wire order.
QByteArray exaltationBaseData(const QList<TPeerForgePrice>& prices, const std::array<uint8_t, 11>& numbers);
QByteArray exaltationDialogRefresh(const QList<QList<TPeerForgeObject>>& fusionGroups,
    const QList<TPeerForgeTransferGroup>& transferGroups, uint8_t dustLimit);
// Action 0 fusion or 1 transfer, without a bonus.
QByteArray exaltationResult(
    uint8_t action, bool success, const TPeerForgeObject& input, const TPeerForgeObject& result);
struct TPeerForgeHistoryEntry {
    uint32_t timestamp = 0;
    uint8_t action = 0;
    QString description;
    bool highlighted = false;
};
QByteArray exaltationHistory(uint16_t page, uint16_t pageCount, const QList<TPeerForgeHistoryEntry>& entries);

// Houses and the cyclopedia map.
struct TPeerHouseSummary {
    uint32_t date = 0;
    // Total, houses, guild halls.
    uint8_t counts[3] = {};
    uint8_t limits[3] = {};
    QList<uint32_t> ownedIds;
    QList<uint32_t> auctionedIds;
};
QByteArray cyclopediaStaticHouseData(const TPeerHouseSummary& summary);
// One house of the current house data; which fields go out depends on the state (0 auctioned, 1 unoccupied,
// 2 rented, 3 transfer pending, 4 move-out pending).
struct TPeerHouse {
    uint32_t id = 0;
    bool rentable = true;
    uint8_t state = 1;
    QString bidder;
    uint32_t auctionEnd = 0;
    uint64_t highestBid = 0;
    QString renter;
    uint32_t paidUntil = 0;
    bool own = false;
    QString newOwner;
    uint32_t changeDate = 0;
    uint64_t transferPrice = 0;
};
QByteArray cyclopediaCurrentHouseData(const QList<TPeerHouse>& houses);
// An accepted bid also says whether the character has been outbid.
QByteArray cyclopediaHouseActionResult(uint32_t houseId, uint8_t action, uint8_t result, bool outbid);
// One part of the cyclopedia map data: its kind byte and its fields.
QByteArray cyclopediaMapData(uint8_t kind, const QByteArray& fields);

// The bosstiary. Grade tables hold three numbers (prowess, expertise, mastery) for each rarity (bane, archfoe,
// nemesis); rarities are 0 to 2, unlock grades 0 (none) to 3 (mastery).
QByteArray bosstiaryStaticData(const std::array<uint16_t, 9>& unlockKills, const std::array<uint16_t, 9>& bossPoints);
struct TPeerBosstiaryBoss {
    uint32_t raceId = 0;
    uint8_t rarity = 0;
    uint32_t kills = 0;
    uint8_t grade = 0;
};
QByteArray bosstiary(const QList<TPeerBosstiaryBoss>& bosses);
// A locked slot sends its unlock points; an unlocked one its boss (race 0 for none) with the boss's figures.
struct TPeerBossSlot {
    bool unlocked = false;
    uint32_t unlockPoints = 0;
    TPeerBosstiaryBoss boss;
    uint16_t lootBonus = 0;
    uint8_t killBonus = 0;
    uint32_t resetPrice = 0;
    bool boosted = false;
};
// The assignable bosses (race and rarity) are sent only when there are any.
QByteArray bossSlots(uint32_t currentPoints, uint32_t maximumPoints, uint16_t lootBonus, uint16_t nextLootBonus,
    const std::array<TPeerBossSlot, 3>& bossSlots, const QList<std::pair<uint32_t, uint8_t>>& assignable);
// Race ids with the ends of their cooldowns.
QByteArray bossTracking(const QList<std::pair<uint32_t, uint64_t>>& bosses);
QByteArray bosstiaryHighlight(uint32_t raceId);
// A look: an outfit with colours and add-on bits.
struct TPeerLook {
    uint16_t lookType = 0;
    std::array<uint8_t, 4> colours {};
    uint8_t addOns = 0;
};
struct TPeerPodiumSkin {
    QString name;
    uint32_t raceId = 0;
    TPeerLook look;
};
struct TPeerPodium {
    TPeerLook current;
    uint16_t currentRaceId = 0;
    QList<TPeerPodiumSkin> skins;
    std::array<uint16_t, 3> position {};
    uint16_t typeId = 0;
    uint8_t stackPosition = 0;
    bool showSocket = false;
    bool showBoss = false;
    uint8_t direction = 2;
};
QByteArray configureBossPodium(const TPeerPodium& podium);
// What follows a show-off socket's id on a map field: the outfit it shows (none for look type 0), no mount, the
// direction it faces and whether the socket itself is drawn.
QByteArray showOffSocketDetails(const TPeerLook& outfit, uint8_t direction, bool showsSocket);

// One good of an NPC's offer list: the object type with its stack count or liquid byte, and its prices per piece.
struct TPeerNpcOffer {
    uint16_t typeId = 0;
    uint8_t subtype = 0;
    QString name;
    uint32_t weight = 0;
    uint32_t sellPrice = 0;
    uint32_t buyPrice = 0;
};

// An NPC's goods, in gold (no currency of its own).
QByteArray npcOffer(const QString& npcName, const QList<TPeerNpcOffer>& offers);
// The counts the player owns of each object type.
QByteArray playerGoods(const QList<std::pair<uint16_t, uint16_t>>& goods);

// The player market. An upgradeable type is followed by its tier on the wire, any other by nothing.
struct TPeerMarketOffer {
    uint32_t timestamp = 0;
    uint16_t counter = 0;
    uint16_t typeId = 0;
    // Set for an upgradeable type only.
    std::optional<uint8_t> tier;
    uint16_t amount = 0;
    uint64_t piecePrice = 0;
    // 1 cancelled, 2 expired, 3 executed: written in history lists only.
    uint8_t state = 0;
    // Written in the lists of one object type only.
    QString bidder;
};
struct TPeerMarketDay {
    uint32_t transactions = 0;
    uint64_t total = 0;
    uint64_t highest = 0;
    uint64_t lowest = 0;
};
// The active offers and the depot's objects (type id, count) the market may offer from; an upgradeable type's objects
// are of tier 0.
QByteArray marketEnter(uint8_t activeOffers, const QList<std::pair<uint16_t, uint16_t>>& depot,
    const std::function<bool(uint16_t)>& upgradeable);
QByteArray marketLeave();
// The 22 detail texts in their order, then the days of the buy and the sell side.
QByteArray marketDetail(uint16_t typeId, std::optional<uint8_t> tier, const QStringList& texts,
    const QList<TPeerMarketDay>& buyDays, const QList<TPeerMarketDay>& sellDays);
// Kind 1 the history, 2 the own offers, 3 the offers of `typeId` (of `tier` when the type is upgradeable).
QByteArray marketBrowse(uint8_t kind, uint16_t typeId, std::optional<uint8_t> tier,
    const QList<TPeerMarketOffer>& buy, const QList<TPeerMarketOffer>& sell);

// The in-game store. A category names its parent (empty at the top); an offer has one quantity and a picture by name.
struct TPeerStoreCategory {
    QString name;
    QString parent;
    QStringList images;
};
struct TPeerStoreOffer {
    uint32_t id = 0;
    QString name;
    uint32_t price = 0;
    QString image;
    // Written only for offers that cannot be bought: indexes into the message's reasons.
    QList<uint16_t> disabledReasons;
};
struct TPeerStoreHistoryEntry {
    uint32_t id = 0;
    uint32_t time = 0;
    int32_t amount = 0;
    QString description;
};
QByteArray creditBalance(bool valid, int32_t total, int32_t transferable, int32_t reserved, int32_t tournament);
QByteArray storeCategories(const QList<TPeerStoreCategory>& categories);
// Sorted by name; "Home" carries no featured offers and shows each for 5 s, "Search" says no more results follow.
// With a preselected offer id the client shows that offer chosen; 0 chooses none.
QByteArray storeOffers(const QString& category, const QStringList& reasons, const QList<TPeerStoreOffer>& offers,
    uint32_t preselectedOfferId = 0);
// Kind 0 a purchase, 1 a transfer.
QByteArray storeSuccess(uint8_t kind, const QString& text);
// The description of a store offer, as asked for by its id.
QByteArray offerDescription(uint32_t offerId, const QString& text);
// Kind 0 purchase failed, 1 purchase error, 2 history, 3 transfer, 4 information.
QByteArray storeError(uint8_t kind, const QString& text);
QByteArray transactionHistory(uint32_t page, uint32_t pageCount, const QList<TPeerStoreHistoryEntry>& entries);

// Imbuing. An imbuement with the materials it takes (object type, name, count).
struct TPeerImbuementSource {
    uint16_t typeId = 0;
    QString name;
    uint16_t count = 0;
};
struct TPeerImbuement {
    uint32_t id = 0;
    QString name;
    QString description;
    QString category;
    uint16_t iconId = 0;
    uint32_t durationSeconds = 0;
    bool premiumOnly = false;
    QList<TPeerImbuementSource> sources;
    uint32_t goldCost = 0;
    uint8_t successRate = 0;
    uint32_t protectionGoldCost = 0;
};
// One imbuement slot of an item: empty, or its imbuement with the seconds left and the price of clearing it.
struct TPeerImbuementSlot {
    bool filled = false;
    TPeerImbuement imbuement;
    uint32_t remainingSeconds = 0;
    uint32_t clearingCost = 0;
};
// The dialog for one item; `tier` goes out only for an upgradeable type. The owned materials are type and count.
QByteArray imbuingDialogRefresh(uint16_t typeId, std::optional<uint8_t> tier,
    const QList<TPeerImbuementSlot>& imbuementSlots, const QList<TPeerImbuement>& available,
    const QList<std::pair<uint16_t, uint16_t>>& ownedSources);
QByteArray closeImbuingDialog();
// A worn imbued object: its inventory position, the object as a field holds it and its slots (a worn object's
// imbuements run, so they count down).
struct TPeerImbuedObject {
    uint8_t position = 0;
    QByteArray thing;
    QList<TPeerImbuementSlot> imbuementSlots;
};
QByteArray imbuementDurations(const QList<TPeerImbuedObject>& objects);
// A result box: 0 to 3 imbuing, 10 and 11 clearing, 20 and 21 prey, 30 retrieval ...
QByteArray showMessageDialog(uint8_t type, const QString& text);
// Who may locate the player: everyone, guild, party, VIPs, the character and the guild whitelist; then the names
// added to and removed from the character whitelist and the guild whitelist.
struct TPeerExivaOptions {
    std::array<bool, 6> flags {};
    std::array<QStringList, 4> lists;
};
QByteArray updateExivaOptions(const TPeerExivaOptions& options);
// The blessings dialog: each blessing (its bit) with its charges and those bought in the store; the figures in their
// wire order (promotion loss reduction, PvP death low and high, PvE death, PvP and PvE container loss); the history
// of time stamp, kind and description.
struct TPeerBlessingCount {
    uint16_t blessing = 0;
    uint8_t charges = 0;
    uint8_t chargesFromStore = 0;
};
struct TPeerBlessingHistoryEntry {
    uint32_t time = 0;
    uint8_t kind = 0;
    QString description;
};
struct TPeerBlessingsDialog {
    QList<TPeerBlessingCount> blessings;
    bool promoted = false;
    std::array<uint8_t, 6> figures {};
    bool skull = false;
    bool amuletOfLoss = false;
    QList<TPeerBlessingHistoryEntry> history;
};
QByteArray blessingsDialog(const TPeerBlessingsDialog& dialog);
// The blessings the character holds, as the inventory shows them: those of the dialog with a charge.
QByteArray heldBlessings(const TPeerBlessingsDialog& dialog);

} // namespace quarn::testsupport::peers
