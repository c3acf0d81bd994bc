#pragma once
// What a test world holds and does, read from its JSON file: the accounts of the login web
// service, the object types it places, the fields of its map, its creatures and containers, its
// timings and the script of timed events. Everything is checked on reading.

#include "support/peers/PeerServerMessages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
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
};

struct TThing {
    uint16_t typeId = 0;
    uint8_t count = 1;
    // Index into the containers, or -1.
    int container = -1;
};

struct TContainerContents {
    QString name;
    // The slots of the container, or of each page of a paged one.
    int slotCount = 0;
    // A paged container may hold more objects than its slots and shows them a page at a time.
    bool pages = false;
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
};

struct TCreatureDescription {
    QString name;
    // 1 monster, 2 NPC.
    uint8_t type = 1;
    uint16_t outfit = 0;
    TTestWorldPosition start;
    // How far it walks from its start, in fields along each axis; 0 keeps it in place.
    int roam = 0;
    // Its steps name it by its id rather than by its field and stack position: the protocol has both forms.
    bool movesById = false;
    uint8_t lightIntensity = 0;
    uint8_t lightColor = 0;
    // An NPC's words when greeted, with its keywords in braces, and its answer to each keyword.
    QString greeting;
    std::map<QString, QString> answers;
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
    // Private: a private message from `speaker`; Message: a server text of mode `value`; News: the news of type
    // `value` to show, or with `notificationOnly` only to light the news button; Marker: a minimap marker at `at`
    // with the icon `typeId` and the description `text`; SpellCooldown and GroupCooldown: the spell or spell group
    // `typeId` cools down for `value` ms; VipLogin: the VIP named `speaker` logs in; Modal: a server modal dialog.
    // The hunting figures:
    // Experience: the player gains `value` experience; Kill: the creature `speaker` in the look type `typeId` dies
    // and leaves `things`; Impact: `value` hit points of the kind `typeId` (0 healing, 1 damage dealt, 2 damage
    // taken from `speaker`) of the damage type `color`; Looted and Wasted: the player loots the first of `things`
    // named `text`, or uses up an object of the type `typeId`; PartyHunt: the party's figures, the player leading.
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
        PartyHunt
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
    // A server modal dialog: its id (`value`), title, `text`, buttons and choices, and the buttons Escape and
    // Return press.
    QString title;
    QList<TModalOptionDescription> buttons;
    QList<TModalOptionDescription> choices;
    int escapeButtonId = 0;
    int enterButtonId = 0;
    QList<TThing> things;
    QList<TPartyMemberFigures> partyMembers;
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
    // The average market price of each object type the world answers the market-statistics request with.
    QList<std::pair<uint16_t, uint64_t>> marketPrices;
    // No forge while its type id is 0.
    TForgeDescription forge;

    // Throws std::runtime_error naming the first thing that is missing or wrong.
    static TTestWorldDescription fromJson(const QByteArray& json);
};

} // namespace quarn::testworld
