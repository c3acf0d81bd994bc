/*
 * Turns the JSON text of a test world into a TTestWorldDescription, or throws a std::runtime_error
 * that names the first thing that does not fit. fromJson() parses the text and hands the root
 * object to TDescriptionReader, whose read() fills the world section by section. The order
 * matters, because later sections are checked against earlier ones: things need the types, events
 * need the channels and VIPs. The helpers before the class read one value each and fail by
 * themselves, so the section readers can mostly assign. The lookups at the end and movedBy() work
 * without the reader.
 */
#include "TTestWorldDescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>
#include <stdexcept>
#include <tuple>

namespace quarn::testworld {

namespace {
// Ends the whole reading with an exception. Callers rely on its not coming back: kindNamed() and
// actionNamed(), for example, dereference their iterator right after the check that calls it.
[[noreturn]] void failDescription(const QString& what)
{
    throw std::runtime_error(("test world: " + what).toStdString());
}

// Reads an optional whole number. An absent key gives the default as it stands, without the range
// test. A caller can therefore choose a default outside its range to notice a missing key: a
// creature's outfit runs from 1 to 65535 with the default 0, and readCreature() refuses 0.
int integerIn(const QJsonObject& object, const QString& key, int defaultValue, int lowest, int highest)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return defaultValue;
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt()))
        failDescription(QString("\"%1\" is not a whole number").arg(key));
    const int number = value.toInt();
    if (number < lowest || number > highest)
        failDescription(QString("\"%1\" is %2, outside %3 to %4").arg(key).arg(number).arg(lowest).arg(highest));
    return number;
}

// A value of another kind, such as a number, reads as an empty text, so it is reported in the same
// way as a missing one.
QString requiredText(const QJsonObject& object, const QString& key)
{
    const QString text = object.value(key).toString();
    if (text.isEmpty())
        failDescription(QString("\"%1\" is missing or empty").arg(key));
    return text;
}

TTestWorldPosition positionIn(const QJsonObject& object, const QString& key)
{
    const QJsonArray array = object.value(key).toArray();
    if (array.size() != 3)
        failDescription(QString("\"%1\" is not a position [x, y, z]").arg(key));
    // An entry that is no whole number becomes -1 and so fails the range test below. The floor
    // runs from 0 to 15: [100, 100, 15] is a position, [100, 100, 16] lies outside the map.
    const int x = array[0].toInt(-1);
    const int y = array[1].toInt(-1);
    const int z = array[2].toInt(-1);
    if (x < 0 || x > 65535 || y < 0 || y > 65535 || z < 0 || z > 15)
        failDescription(QString("\"%1\" lies outside the map").arg(key));
    return { x, y, z };
}

EThingKind kindNamed(const QString& name)
{
    // The table is built once, on the first call. A type without a "kind" arrives here as an empty
    // text, is not found and fails, so a kind has to be given for each type.
    static const std::map<QString, EThingKind> kinds { { "ground", EThingKind::Ground },
        { "bottom", EThingKind::Bottom }, { "item", EThingKind::Item }, { "cumulative", EThingKind::Cumulative },
        { "container", EThingKind::Container }, { "expiring", EThingKind::Expiring }, { "socket", EThingKind::Socket },
        { "upgradeable", EThingKind::Upgradeable } };
    const auto found = kinds.find(name);
    if (found == kinds.end())
        failDescription(QString("unknown kind \"%1\"").arg(name));
    return found->second;
}

TScriptEvent::EAction actionNamed(const QString& name)
{
    // The name in an event's "do" picks its action, and the action decides which further keys
    // readEvent() asks for. A new action needs an entry here and, if it has keys of its own, a
    // branch there or in one of the methods that readEvent() calls.
    static const std::map<QString, TScriptEvent::EAction> actions { { "effect", TScriptEvent::EAction::Effect },
        { "missile", TScriptEvent::EAction::Missile }, { "numerical", TScriptEvent::EAction::Numerical },
        { "say", TScriptEvent::EAction::Say }, { "light", TScriptEvent::EAction::Light },
        { "time", TScriptEvent::EAction::Time }, { "private", TScriptEvent::EAction::Private },
        { "message", TScriptEvent::EAction::Message }, { "news", TScriptEvent::EAction::News },
        { "marker", TScriptEvent::EAction::Marker }, { "death", TScriptEvent::EAction::Death },
        { "spellCooldown", TScriptEvent::EAction::SpellCooldown },
        { "groupCooldown", TScriptEvent::EAction::GroupCooldown }, { "vipLogin", TScriptEvent::EAction::VipLogin },
        { "modal", TScriptEvent::EAction::Modal }, { "experience", TScriptEvent::EAction::Experience },
        { "kill", TScriptEvent::EAction::Kill }, { "impact", TScriptEvent::EAction::Impact },
        { "looted", TScriptEvent::EAction::Looted }, { "wasted", TScriptEvent::EAction::Wasted },
        { "partyHunt", TScriptEvent::EAction::PartyHunt }, { "bossTracking", TScriptEvent::EAction::BossTracking },
        { "bosstiaryHighlight", TScriptEvent::EAction::BosstiaryHighlight },
        { "blessings", TScriptEvent::EAction::Blessings }, { "playerStates", TScriptEvent::EAction::PlayerStates },
        { "restingArea", TScriptEvent::EAction::RestingArea }, { "channel", TScriptEvent::EAction::Channel },
        { "appear", TScriptEvent::EAction::Appear }, { "teleport", TScriptEvent::EAction::Teleport } };
    const auto found = actions.find(name);
    if (found == actions.end())
        failDescription(QString("unknown event \"%1\"").arg(name));
    return found->second;
}

// Fills one world description, which it holds by reference and which therefore has to outlive it.
// The methods use that world as their common memory: what one section stored, a later one looks
// up. Lists are appended to and not cleared, so a reader and a fresh world serve a single read().
class TDescriptionReader {
public:
    explicit TDescriptionReader(TTestWorldDescription& world)
        : m_world(world)
    {
    }

    // The order of the calls is a rule. The types come before whatever holds things, the channels
    // and VIPs before the events that name them, the fields before the bosstiary whose podium
    // stands on one, the bosstiary before the events that name a boss, and the inventory before
    // the imbued objects worn in it. Before moving a section, look up what its reader searches in
    // m_world.
    void read(const QJsonObject& root)
    {
        m_world.worldName = requiredText(root, "world");
        // A missing value, or one that is no text, counts as "none". A text has to be one of the
        // three names in exactly this spelling.
        m_world.compression = root.value("compression").toString("none");
        if (m_world.compression != "none" && m_world.compression != "packet" && m_world.compression != "stream")
            failDescription("\"compression\" is none, packet or stream");
        // Optional sections follow this pattern: an absent object or array reads as an empty one.
        // Its keys then take their defaults, here port 0, and loops over it do not run.
        const QJsonObject ports = root.value("ports").toObject();
        m_world.loginPort = static_cast<uint16_t>(integerIn(ports, "login", 0, 0, 65535));
        m_world.protectedPort = static_cast<uint16_t>(integerIn(ports, "protected", 0, 0, 65535));
        m_world.unprotectedPort = static_cast<uint16_t>(integerIn(ports, "unprotected", 0, 0, 65535));
        for (const QJsonValue type : root.value("types").toArray()) {
            const QJsonObject object = type.toObject();
            // Below 100 lie the creature markers of the map messages.
            const auto id = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            // Assigned by key, so a second entry with the same id replaces the first. A type
            // without a name gets one from its id: 2160 becomes "object 2160". The inspection
            // lines are read in the same step, and a mistake in them names the type by this id.
            m_world.types[id] = { kindNamed(object.value("kind").toString()), object.value("blocking").toBool(),
                integerIn(object, "slot", 0, 0, 10), object.value("name").toString(QString("object %1").arg(id)),
                integerIn(object, "maxTextLength", 0, 0, 65535), readInspection(object, id),
                object.value("supplyStash").toBool() };
        }
        for (const QJsonValue account : root.value("accounts").toArray())
            readAccount(account.toObject());
        if (m_world.accounts.isEmpty())
            failDescription("no account");
        // Areas are laid before single fields. Where both put a thing on the same position, the
        // area's thing comes first in the field's list, so ground laid by an area lies under what
        // "fields" adds.
        for (const QJsonValue area : root.value("areas").toArray())
            readArea(area.toObject());
        for (const QJsonValue field : root.value("fields").toArray()) {
            const QJsonObject object = field.toObject();
            const TTestWorldPosition at = positionIn(object, "at");
            for (const QJsonValue thing : object.value("things").toArray())
                addThing(at, thing.toObject());
        }
        for (const QJsonValue slot : root.value("inventory").toArray()) {
            const QJsonObject object = slot.toObject();
            const int number = integerIn(object, "slot", 0, 1, 10);
            // The map holds one thing for each slot, and a second assignment would silently
            // replace the first, so a repeated slot is refused instead.
            if (m_world.inventory.count(number) != 0)
                failDescription(QString("inventory slot %1 is filled twice").arg(number));
            m_world.inventory[number] = readThing(object, QString("inventory slot %1").arg(number));
        }
        for (const QJsonValue creature : root.value("creatures").toArray())
            m_world.creatures.append(readCreature(creature.toObject()));
        for (const QJsonValue channel : root.value("channels").toArray()) {
            const QJsonObject object = channel.toObject();
            // 0xFFFF stands for the player's own channel in the channel list.
            m_world.channels.append(
                { static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65534)), requiredText(object, "name") });
        }
        for (const QJsonValue player : root.value("onlinePlayers").toArray()) {
            const QJsonObject object = player.toObject();
            m_world.onlinePlayers.append({ requiredText(object, "name"), requiredText(object, "answer") });
        }
        readVips(root.value("vips").toObject());
        // An absent or empty list leaves the numbers as the world presets them. A list that is
        // given has to fill the whole array; there is no filling up of a shorter one.
        const QJsonArray unjustified = root.value("unjustifiedPoints").toArray();
        if (!unjustified.isEmpty() && unjustified.size() != int(m_world.unjustifiedPoints.size()))
            failDescription("\"unjustifiedPoints\" holds seven numbers");
        for (int index = 0; index < unjustified.size(); ++index) {
            const int value = unjustified[index].toInt(-1);
            if (value < 0 || value > 255)
                failDescription("\"unjustifiedPoints\" are numbers from 0 to 255");
            m_world.unjustifiedPoints[static_cast<size_t>(index)] = static_cast<uint8_t>(value);
        }
        const QJsonObject timing = root.value("timing").toObject();
        // The value already in the world serves as the default, so a missing key keeps the preset.
        // The lower bound of 10 ms keeps out zero and negative times. Light, time of day and the
        // news' edit limit use their presets in the same way.
        m_world.creatureStepMs = integerIn(timing, "creatureStepMs", m_world.creatureStepMs, 10, 600000);
        m_world.playerStepMs = integerIn(timing, "playerStepMs", m_world.playerStepMs, 10, 600000);
        m_world.pingMs = integerIn(timing, "pingMs", m_world.pingMs, 10, 600000);
        const QJsonObject light = root.value("light").toObject();
        m_world.ambientLightIntensity = integerIn(light, "intensity", m_world.ambientLightIntensity, 0, 255);
        m_world.ambientLightColor = integerIn(light, "color", m_world.ambientLightColor, 0, 255);
        const QJsonObject time = root.value("time").toObject();
        m_world.hour = integerIn(time, "hour", m_world.hour, 0, 23);
        m_world.minute = integerIn(time, "minute", m_world.minute, 0, 59);
        const QJsonObject sound = root.value("sound").toObject();
        m_world.ambienceStreamId = integerIn(sound, "ambienceStream", 0, 0, 65535);
        m_world.musicTemplateId = integerIn(sound, "music", 0, 0, 65535);
        // integerIn() works in int, so the largest seed is 1 << 30 = 1073741824, and the range
        // starts at 0 so that the cast to unsigned keeps the value. The same care is due at the
        // other casts around integerIn(): whoever widens a range has to check that the target type
        // still holds its ends.
        m_world.seed = static_cast<uint32_t>(integerIn(root, "seed", 1, 0, 1 << 30));
        readBosstiary(root.value("bosstiary").toObject());
        for (const QJsonValue event : root.value("events").toArray())
            readEvent(event.toObject());
        readNews(root.value("news").toObject());
        readEventSchedule(root.value("eventSchedule").toArray());
        m_world.boostedCreature = static_cast<uint32_t>(integerIn(root, "boostedCreature", 0, 0, 65535));
        readMarketPrices(root.value("marketPrices").toArray());
        readSpells(root.value("spells").toArray());
        readForge(root.value("forge").toObject());
        readMarket(root.value("market").toObject());
        readStore(root.value("store").toObject());
        readHouses(root.value("houses").toArray());
        readStash(root.value("stash").toObject());
        readDepotSearch(root.value("depotSearch").toObject());
        readLootContainers(root.value("lootContainers").toObject());
        readBestiary(root.value("bestiary").toObject());
        readQuests(root.value("quests").toObject());
        readListedTeams(root.value("teamFinder").toObject());
        readHighscores(root.value("highscores").toObject());
        readPrey(root.value("prey").toObject());
        readDailyReward(root.value("dailyReward").toObject());
        readResourceBalances(root.value("resourceBalances").toArray());
        readCharacterInfo(root.value("characterInfo").toObject());
        readSkillWheel(root.value("skillWheel"));
        readPlayerTrade(root.value("playerTrade"));
        readCharacterTrade(root.value("characterTrade"));
        readImbuing(root.value("imbuing").toObject());
        readBlessings(root.value("blessings").toObject());
        // Events are read before the blessings, so readEvent() cannot know yet whether the world
        // has any. The check waits until both sections are there.
        for (const TScriptEvent& event : m_world.events)
            if (event.action == TScriptEvent::EAction::Blessings && m_world.blessings.blessings.isEmpty())
                failDescription("a blessings event needs the world's \"blessings\"");
        // The store is read before the blessings as well, so its offers are matched here. An offer
        // that gives the blessing 4 needs an entry with exactly 4 in the world's list, or the
        // description is refused.
        for (auto offer = m_world.store.offerBlessings.begin(); offer != m_world.store.offerBlessings.end(); ++offer)
            if (std::none_of(m_world.blessings.blessings.begin(), m_world.blessings.blessings.end(),
                    [&offer](const testsupport::peers::TPeerBlessingCount& listed) {
                        return listed.blessing == offer.value();
                    }))
                failDescription(QString("the store offer %1 gives a blessing the world's \"blessings\" do not list")
                                    .arg(offer.key()));
        m_world.worldType = static_cast<uint8_t>(integerIn(root, "worldType", 0, 0, 4));
        const QJsonObject tournament = root.value("tournament").toObject();
        m_world.tournament.type = static_cast<uint8_t>(integerIn(tournament, "type", 0, 0, 2));
        m_world.tournament.vouchers = integerIn(tournament, "vouchers", 0, 0, 1000);
    }

private:
    static QList<std::pair<QString, QString>> readInspection(const QJsonObject& type, uint16_t id)
    {
        // An absent block gives a type without lines. A block that is there but is no list, even a
        // JSON null, fails instead of being read as empty.
        const QJsonValue block = type.value("inspection");
        if (block.isUndefined())
            return {};
        // The answer counts its lines in one byte.
        if (!block.isArray() || block.toArray().size() > 255)
            failDescription(QString("the inspection of type %1 is not a list of at most 255 lines").arg(id));
        QList<std::pair<QString, QString>> lines;
        for (const QJsonValue line : block.toArray())
            lines.append({ requiredText(line.toObject(), "label"), requiredText(line.toObject(), "value") });
        return lines;
    }

    // Email, password and session key are required, while token and email code may be left out and
    // are then empty. The premium flag and the premium days are read independently of each other:
    // an account that gives neither key is premium with 0 days.
    void readAccount(const QJsonObject& object)
    {
        TAccountDescription account;
        account.email = requiredText(object, "email");
        account.password = requiredText(object, "password");
        account.token = object.value("token").toString();
        account.emailCode = object.value("emailCode").toString();
        account.sessionKey = requiredText(object, "sessionKey");
        account.premium = object.value("premium").toBool(true);
        account.premiumDays = static_cast<uint32_t>(integerIn(object, "premiumDays", 0, 0, 3650));
        for (const QJsonValue value : object.value("characters").toArray()) {
            const QJsonObject character = value.toObject();
            TCharacterDescription entry;
            entry.name = requiredText(character, "name");
            entry.level = integerIn(character, "level", 1, 1, 65535);
            entry.vocation = character.value("vocation").toString("None");
            entry.outfit = static_cast<uint16_t>(integerIn(character, "outfit", 128, 1, 65535));
            // All skills or none: without a list the entry keeps the levels it was created with,
            // and a shorter or longer list is refused, as a level is matched to its skill by
            // position alone.
            const QJsonArray skills = character.value("skills").toArray();
            if (!skills.isEmpty() && skills.size() != int(entry.skills.size()))
                failDescription(QString("%1 needs eight skills").arg(entry.name));
            for (int skill = 0; skill < skills.size(); ++skill) {
                // The default -1 stands for an entry that is no whole number, and the range test
                // refuses it together with real negative levels. Other lists of plain numbers
                // below are read with the same trick.
                const int level = skills.at(skill).toInt(-1);
                if (level < 0 || level > 65535)
                    failDescription(QString("a skill of %1 is not a level").arg(entry.name));
                entry.skills[size_t(skill)] = static_cast<uint16_t>(level);
            }
            entry.start = positionIn(character, "start");
            entry.tutorial = character.value("tutorial").toBool(false);
            entry.reachedMain = character.value("reachedMain").toBool(false);
            entry.promoted = character.value("promoted").toBool(false);
            for (const QJsonValue spell : character.value("spells").toArray()) {
                // Here 0 can play the part of the wrong value, because spell ids start at 1. A
                // text in the list becomes 0 and fails.
                const int id = spell.toInt(0);
                if (id < 1 || id > 65535)
                    failDescription(QString("a spell of %1 is not a spell id").arg(entry.name));
                entry.spells.append(static_cast<uint16_t>(id));
            }
            // The map window is written for the surface floors only.
            if (entry.start.z > 7)
                failDescription(QString("%1 starts below the ground floor").arg(entry.name));
            account.characters.append(entry);
        }
        account.friends = readFriends(object.value("friends").toObject());
        m_world.accounts.append(account);
    }

    // The four outfit colours ("colours": head, torso, legs, detail), when the object gives them.
    static void readOutfitColours(const QJsonObject& object, const QString& name, std::array<uint8_t, 4>& colours)
    {
        // Without a list `colours` stays as the caller has it. A given list needs four numbers
        // from 0 to 132: [0, 132, 10] fails for its length, [0, 133, 10, 10] for its second
        // colour.
        const QJsonArray given = object.value("colours").toArray();
        if (!given.isEmpty() && given.size() != int(colours.size()))
            failDescription(QString("the outfit of %1 needs four colours").arg(name));
        for (int colour = 0; colour < given.size(); ++colour) {
            const int index = given.at(colour).toInt(-1);
            if (index < 0 || index > 132)
                failDescription(QString("a colour of %1 is no outfit colour").arg(name));
            colours[size_t(colour)] = static_cast<uint8_t>(index);
        }
    }

    static TFriendsCharacterDescription readFriendsCharacter(const QJsonObject& object)
    {
        TFriendsCharacterDescription character;
        character.account = static_cast<uint32_t>(integerIn(object, "account", 0, 1, 0x7FFFFFFF));
        character.name = requiredText(object, "name");
        character.title = object.value("title").toString();
        character.world = object.value("world").toString();
        character.vocation = object.value("vocation").toString("None");
        character.level = static_cast<uint16_t>(integerIn(object, "level", 1, 1, 65535));
        character.outfit = static_cast<uint16_t>(integerIn(object, "outfit", 128, 1, 65535));
        readOutfitColours(object, character.name, character.colours);
        character.addOns = static_cast<uint8_t>(integerIn(object, "addons", 0, 0, 3));
        character.group = static_cast<uint8_t>(integerIn(object, "group", 0, 0, 3));
        character.sent = object.value("sent").toBool(false);
        // An entry without an inviter takes the character's own name, so the name has to be read
        // before this line.
        character.inviter = object.value("inviter").toString(character.name);
        character.date = static_cast<uint32_t>(integerIn(object, "date", 0, 0, 0x7FFFFFFF));
        return character;
    }

    static TFriendsDescription readFriends(const QJsonObject& object)
    {
        TFriendsDescription friends;
        // One loop serves the three lists, and the conditional below turns the key into its
        // target. A further key added here without extending the conditional would send its
        // characters to the blacklist.
        for (const QString& list : { QStringLiteral("friends"), QStringLiteral("invites"), QStringLiteral("blacklist") })
            for (const QJsonValue value : object.value(list).toArray())
                (list == "friends" ? friends.friends : list == "invites" ? friends.invites : friends.blacklist)
                    .append(readFriendsCharacter(value.toObject()));
        // Id and name are required for a badge. A badge that says nothing else is neither unlocked
        // nor visible, and its description stays empty.
        for (const QJsonValue value : object.value("badges").toArray()) {
            const QJsonObject badge = value.toObject();
            friends.badges.append({ static_cast<uint32_t>(integerIn(badge, "id", 0, 1, 0x7FFFFFFF)),
                requiredText(badge, "name"), badge.value("description").toString(),
                badge.value("unlocked").toBool(false), badge.value("visible").toBool(false) });
        }
        // The answers count badges in one byte.
        if (friends.badges.size() > 255)
            failDescription("an account has more than 255 badges");
        return friends;
    }

    // Puts the same thing on each field of a rectangle, or on its rim alone when "edge" is set.
    // From [10, 10, 7] to [12, 12, 7] a full area lays 9 things and an edge lays 8, leaving [11,
    // 11, 7] free.
    void readArea(const QJsonObject& object)
    {
        const TTestWorldPosition from = positionIn(object, "from");
        const TTestWorldPosition to = positionIn(object, "to");
        // Both corners belong to the area, so equal corners give a single field. Swapped corners
        // are refused, because the loops below would then run over nothing and the mistake would
        // go unnoticed.
        if (from.z != to.z || from.x > to.x || from.y > to.y)
            failDescription("an area runs from its top left to its bottom right field on one floor");
        const bool edge = object.value("edge").toBool();
        // addThing() reads the thing anew for each field. A container laid over an area thus gets
        // contents and an index of its own on each field, and the fields do not share one
        // container.
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                if (!edge || x == from.x || x == to.x || y == from.y || y == to.y)
                    addThing({ x, y, from.z }, object.value("thing").toObject());
    }

    // A thing of a field, a container or the inventory; `where` names its place in errors.
    TThing readThing(const QJsonObject& object, const QString& where)
    {
        TThing thing;
        thing.typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 0, 65279));
        // Each thing has to be of a type read earlier. The kind stored there also decides below
        // whether the thing brings contents with it.
        const auto type = m_world.types.find(thing.typeId);
        if (type == m_world.types.end())
            failDescription(QString("type %1 at %2 is not among the types").arg(thing.typeId).arg(where));
        thing.count = static_cast<uint8_t>(integerIn(object, "count", 1, 1, 100));
        if (type->second.kind == EThingKind::Container) {
            // The "container" object is looked at for types of the container kind alone, and there
            // a name is required; on a thing of another kind the key has no effect.
            const QJsonObject description = object.value("container").toObject();
            TContainerContents contents;
            contents.name = requiredText(description, "name");
            contents.slotCount = integerIn(description, "slots", 8, 1, 255);
            contents.pages = description.value("pages").toBool();
            contents.depotSearch = description.value("depotSearch").toBool();
            // Contents may be containers themselves, so this calls readThing() again, and the
            // container's name becomes the place told in errors about its contents.
            for (const QJsonValue value : description.value("contents").toArray())
                contents.objects.append(readThing(value.toObject(), contents.name));
            // The protocol counts a container's objects in 16 bits.
            const int most = contents.pages ? 0xFFFF : contents.slotCount;
            // With pages a container may list more objects than it has slots: 20 objects in 8
            // slots pass with "pages" and fail without.
            if (contents.objects.size() > most)
                failDescription(QString("%1 holds more than its slots").arg(contents.name));
            // The thing keeps only an index into the world's containers. It is taken after the
            // contents are read, since inner containers are appended first: in an empty list, a
            // backpack with a bag in it gives the bag index 0 and the backpack index 1. Taken
            // before the loop, the index would point at the bag.
            thing.container = m_world.containers.size();
            m_world.containers.append(contents);
        }
        return thing;
    }

    void addThing(const TTestWorldPosition& at, const QJsonObject& object)
    {
        const TThing thing = readThing(object, at.toString());
        // The first thing on a position creates the field's list, and later ones go to its end, so
        // the order of the description is kept. Areas and fields count together: the ninth thing
        // on a position fails whichever section brings it.
        QList<TThing>& things = m_world.fields[at];
        // The client keeps ten things on a field; creatures need room too.
        if (things.size() >= 8)
            failDescription(QString("too many things at %1").arg(at.toString()));
        things.append(thing);
    }

    // The trade opens with the greeting, so only an NPC with one trades; every good is a known type with a name.
    QList<TNpcTradeOfferDescription> readNpcTrade(const TCreatureDescription& creature, const QJsonObject& trade)
    {
        if (creature.greeting.isEmpty())
            failDescription(QString("%1 trades but greets nobody").arg(creature.name));
        QList<TNpcTradeOfferDescription> offers;
        for (const QJsonValue value : trade.value("offers").toArray()) {
            const QJsonObject object = value.toObject();
            TNpcTradeOfferDescription offer;
            offer.typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535));
            if (m_world.types.find(offer.typeId) == m_world.types.end())
                failDescription(QString("traded type %1 is not among the types").arg(offer.typeId));
            offer.name = requiredText(object, "name");
            offer.weight = static_cast<uint32_t>(integerIn(object, "weight", 0, 0, 1'000'000));
            offer.sellPrice = static_cast<uint32_t>(integerIn(object, "sell", 0, 0, 1'000'000'000));
            offer.buyPrice = static_cast<uint32_t>(integerIn(object, "buy", 0, 0, 1'000'000'000));
            offers.append(offer);
        }
        // This method runs only when the creature names a trade, so an empty list of offers is
        // refused instead of being taken for a creature that does not trade.
        if (offers.isEmpty())
            failDescription(QString("%1 trades nothing").arg(creature.name));
        return offers;
    }

    // Reads a creature of the world's own list and also the one an Appear event brings in. It
    // accepts walking and talking for both; readEvent() refuses them afterwards for the second
    // sort.
    TCreatureDescription readCreature(const QJsonObject& object)
    {
        TCreatureDescription creature;
        creature.name = requiredText(object, "name");
        // The protocol's creature types.
        static const std::map<QString, uint8_t> kinds { { "player", 0 }, { "monster", 1 }, { "npc", 2 } };
        const auto kind = kinds.find(object.value("kind").toString());
        if (kind == kinds.end())
            failDescription(QString("%1 is neither \"player\", \"monster\" nor \"npc\"").arg(creature.name));
        creature.type = kind->second;
        creature.outfit = static_cast<uint16_t>(integerIn(object, "outfit", 0, 1, 65535));
        // Reached when the key is missing: a given outfit below 1 has already failed inside
        // integerIn(), while the default 0 passes it untested.
        if (creature.outfit == 0)
            failDescription(QString("%1 has no outfit").arg(creature.name));
        readOutfitColours(object, creature.name, creature.colours);
        creature.start = positionIn(object, "start");
        creature.roam = integerIn(object, "roam", 0, 0, 50);
        // A walk is kept as a step of one field along one axis. The y coordinate grows to the
        // south, so "north" is (0, -1) and "south" is (0, 1). Without the key the creature keeps
        // the step it was created with.
        if (object.contains("walks")) {
            static const std::map<QString, std::pair<int, int>> directions { { "north", { 0, -1 } },
                { "east", { 1, 0 } }, { "south", { 0, 1 } }, { "west", { -1, 0 } } };
            const auto direction = directions.find(object.value("walks").toString());
            if (direction == directions.end())
                failDescription(QString("%1 walks neither north, east, south nor west").arg(creature.name));
            // Roaming and walking exclude each other, so one with a "roam" of 3 and a direction is
            // refused. A "roam" of 0 is the same as leaving it out.
            if (creature.roam != 0)
                failDescription(QString("%1 both roams and walks").arg(creature.name));
            std::tie(creature.walkX, creature.walkY) = direction->second;
        }
        creature.movesById = object.value("movesById").toBool();
        creature.lightIntensity = static_cast<uint8_t>(integerIn(object, "lightIntensity", 0, 0, 255));
        creature.lightColor = static_cast<uint8_t>(integerIn(object, "lightColor", 0, 0, 255));
        creature.direction = static_cast<uint8_t>(integerIn(object, "direction", 2, 0, 255));
        creature.skull = static_cast<uint8_t>(integerIn(object, "skull", 0, 0, 255));
        creature.party = static_cast<uint8_t>(integerIn(object, "party", 0, 0, 255));
        creature.vocation = static_cast<uint8_t>(integerIn(object, "vocation", 0, 0, 255));
        creature.greeting = object.value("greeting").toString();
        creature.welcome = object.value("welcome").toString();
        const QJsonObject answers = object.value("answers").toObject();
        for (auto answer = answers.begin(); answer != answers.end(); ++answer)
            creature.answers[answer.key()] = answer.value().toString();
        // One greeting, one welcome or a single answer is enough to count as talking, and type 2
        // is the "npc" of the table above. Players and monsters with such a text are refused.
        if ((!creature.greeting.isEmpty() || !creature.welcome.isEmpty() || !creature.answers.empty())
            && creature.type != 2)
            failDescription(QString("%1 talks like an NPC but is none").arg(creature.name));
        // Read after the greeting, which readNpcTrade() requires and would otherwise find empty.
        if (object.contains("npcTrade"))
            creature.tradeOffers = readNpcTrade(creature, object.value("npcTrade").toObject());
        return creature;
    }

    // Reads the keys common to the events and then those of the action. A few fields serve many
    // actions: typeId is an effect, an icon, a spell or an outfit, and value a channel, a mode or
    // a flag. The general lines that fill value, color and text stand above most of the special
    // blocks, which overwrite them. A general line moved further down would undo what such a block
    // has stored.
    void readEvent(const QJsonObject& object)
    {
        TScriptEvent event;
        event.action = actionNamed(object.value("do").toString());
        event.after = integerIn(object, "after", 0, 0, 3600000);
        event.every = integerIn(object, "every", 0, 0, 3600000);
        // The default 0 is let through; from 1 to 9 ms the value is refused. The test is separate
        // because one range cannot express "0, or at least 10".
        if (event.every != 0 && event.every < 10)
            failDescription("\"every\" is at least 10 ms");
        using EAction = TScriptEvent::EAction;
        // Only these actions have a place on the map, and for them the position is required. A
        // teleport has no "at": it reads its target as "to" in the next step, as the missile does.
        if (event.action == EAction::Effect || event.action == EAction::Missile || event.action == EAction::Numerical
            || event.action == EAction::Marker)
            event.at = positionIn(object, "at");
        if (event.action == EAction::Missile || event.action == EAction::Teleport)
            event.to = positionIn(object, "to");
        if (event.action == EAction::Missile) {
            // Both ends are known by now. The distance is taken for each axis by itself: from x
            // 100 to x 227 makes 127 and passes, x 228 fails, and a missile may use the full 127
            // along both axes.
            if (event.to.z != event.at.z || std::abs(event.to.x - event.at.x) > 127
                || std::abs(event.to.y - event.at.y) > 127)
                failDescription("a missile flies on one floor, at most 127 fields along each axis");
        }
        if (event.action == EAction::Effect || event.action == EAction::Missile)
            event.typeId = integerIn(object, "type", 0, 1, 255);
        if (event.action == EAction::Effect)
            event.soundId = integerIn(object, "sound", 0, 0, 65535);
        if (event.action == EAction::Marker) {
            // For a marker typeId holds the icon, and unlike an effect's type the icon may be 0.
            event.typeId = integerIn(object, "icon", 0, 0, 255);
            event.text = requiredText(object, "text");
        }
        if (event.action == EAction::Missile)
            event.soundId = integerIn(object, "impactSound", 0, 0, 65535);
        // These three lines run for each event, whatever its action. A missing "value" or "color"
        // is 0 and a missing text is empty; actions that need more ask again below with their own
        // range or with requiredText().
        event.value = integerIn(object, "value", 0, -1000000, 1000000);
        event.color = integerIn(object, "color", 0, 0, 255);
        event.text = object.value("text").toString();
        if (event.action == EAction::VipLogin) {
            event.speaker = requiredText(object, "name");
            // Someone can log in only if the VIP list has exactly this name, upper and lower case
            // included. That is why readVips() has to run before the events are read.
            const bool listed = std::any_of(m_world.vips.begin(), m_world.vips.end(),
                [&](const TVipDescription& vip) { return vip.name == event.speaker; });
            if (!listed)
                failDescription(QString("\"%1\" logs in but is no VIP").arg(event.speaker));
        }
        if (event.action == EAction::Channel) {
            // Takes the place of the general "value" read above. The number must be the id of a
            // channel the world offers, so the channels have to be known before the events.
            event.value = integerIn(object, "channel", 0, 0, 65535);
            const bool offered = std::any_of(m_world.channels.begin(), m_world.channels.end(),
                [&](const TChannelDescription& channel) { return channel.id == event.value; });
            if (!offered)
                failDescription(QString("no channel %1 to talk in").arg(event.value));
        }
        // The texts that somebody says need both a speaker and words, so an empty text, which the
        // general line lets pass, fails here.
        if (event.action == EAction::Say || event.action == EAction::Private || event.action == EAction::Channel) {
            event.speaker = requiredText(object, "speaker");
            event.text = requiredText(object, "text");
        }
        if (event.action == EAction::Message || event.action == EAction::Appear) {
            // "mode" replaces the general value, and the checks below look at the mode. A mode of
            // the set is refused for both actions, while the report mode is refused for a message
            // alone.
            event.value = integerIn(object, "mode", 0, 0, 54);
            // These modes carry a channel, a place or numbers before their text.
            static const std::set<int> modesWithMoreThanText { 6, 23, 24, 25, 26, 27, 28, 29, 33, 34, 35, 43, 47 };
            if (modesWithMoreThanText.count(event.value) != 0)
                failDescription(QString("a message of mode %1 carries more than a text").arg(event.value));
        }
        // The report mode confirms a report the player sent; said unasked, it tells of a report nobody made.
        constexpr int reportMode = 38;
        if (event.action == EAction::Message && event.value == reportMode)
            failDescription(QString("a message of mode %1 only answers a report").arg(reportMode));
        if (event.action == EAction::Message)
            event.text = requiredText(object, "text");
        if (event.action == EAction::Appear) {
            // The creature goes through the same reader as those of the world's list, so it needs
            // a name, a kind, an outfit and a start position too.
            event.creature = readCreature(object.value("creature").toObject());
            const TCreatureDescription& creature = event.creature;
            // The world walks and lets talk only the creatures it starts with.
            if (creature.roam != 0 || creature.walkX != 0 || creature.walkY != 0 || !creature.greeting.isEmpty()
                || !creature.welcome.isEmpty() || !creature.answers.empty() || !creature.tradeOffers.isEmpty())
                failDescription(QString("%1 appears, so it neither walks nor talks").arg(creature.name));
        }
        // The news type replaces the general value. An event that does not say otherwise is a
        // notification only.
        if (event.action == EAction::News) {
            event.value = integerIn(object, "type", 0, 0, 3);
            event.notificationOnly = object.value("notificationOnly").toBool(true);
        }
        if (event.action == EAction::Death) {
            event.value = integerIn(object, "deathType", 0, 0, 3);
            event.fairFightFactor = integerIn(object, "fairFightFactor", 100, 0, 100);
            event.subsequentBlessing = object.value("subsequentBlessing").toBool();
        }
        if (event.action == EAction::SpellCooldown || event.action == EAction::GroupCooldown) {
            // The same field holds the spell for one action and the spell group for the other,
            // each with a range of its own. Users of the event have to look at the action before
            // they read typeId.
            event.typeId = event.action == EAction::SpellCooldown ? integerIn(object, "spell", 0, 0, 65535)
                                                                  : integerIn(object, "group", 0, 0, 255);
            event.value = integerIn(object, "delay", 0, 0, 3600000);
        }
        if (event.action == EAction::Modal)
            readModalDialog(object, event);
        if (event.action == EAction::PlayerStates) {
            // The message carries the states as the bits of one 32-bit mask.
            for (const QJsonValue state : object.value("states").toArray()) {
                // A number becomes a bit of the mask: [0, 3] gives 1 | 8 = 9, and a number listed
                // twice sets the same bit again. The upper bound is needed for the shift too,
                // since shifting a 32-bit value by 32 is undefined.
                if (!state.isDouble() || state.toInt(-1) < 0 || state.toInt(-1) > 31)
                    failDescription("\"states\" lists numbers from 0 to 31");
                event.playerStates |= uint32_t { 1 } << state.toInt();
            }
        }
        if (event.action == EAction::RestingArea) {
            // Two flags travel in the integer fields as 0 or 1. With both keys left out the event
            // tells of being inside without a bonus, which is value 1 and color 0.
            event.value = object.value("inside").toBool(true) ? 1 : 0;
            event.color = object.value("bonus").toBool() ? 1 : 0;
        }
        // Both methods are called for each event and test the action themselves: for an action
        // that is not theirs they leave the event as it is.
        readHuntingEvent(object, event);
        readBosstiaryEvent(object, event);
        m_world.events.append(event);
    }

    void readModalDialog(const QJsonObject& object, TScriptEvent& event)
    {
        event.value = integerIn(object, "id", 0, 0, 2147483647);
        event.title = requiredText(object, "title");
        event.text = requiredText(object, "text");
        // The dialog's message counts each list in a byte.
        const auto options = [&](const QString& key) {
            const QJsonArray entries = object.value(key).toArray();
            if (entries.size() > 255)
                failDescription(QString("a modal dialog holds at most 255 %1").arg(key));
            QList<TModalOptionDescription> read;
            for (const QJsonValue entry : entries)
                read.append({ requiredText(entry.toObject(), "label"), integerIn(entry.toObject(), "id", 0, 0, 255) });
            return read;
        };
        // The lambda reads buttons and choices alike, each as a label with an id from 0 to 255.
        // The choices may be empty, the buttons may not.
        event.buttons = options("buttons");
        if (event.buttons.isEmpty())
            failDescription("a modal dialog needs a button");
        event.choices = options("choices");
        // Places in the row of buttons, as the message carries them.
        const int lastButton = static_cast<int>(event.buttons.size()) - 1;
        // With three buttons lastButton is 2 and the positions 0 to 2 are allowed; without the
        // keys both positions are 0, the first button. The test for an empty list has to stand
        // before this, because without buttons the range would run from 0 to -1.
        event.escapeButtonPosition = integerIn(object, "escapeButton", 0, 0, lastButton);
        event.enterButtonPosition = integerIn(object, "enterButton", 0, 0, lastButton);
    }

    // Fills the fields for the events about hunting. Each case gives the shared fields a meaning
    // of its own: for a kill, speaker is the name and typeId the outfit of the killed creature,
    // while for damage taken speaker is the source.
    void readHuntingEvent(const QJsonObject& object, TScriptEvent& event)
    {
        using EAction = TScriptEvent::EAction;
        switch (event.action) {
        case EAction::Experience:
            // readEvent() has already read this key, but with a range from -1000000. Reading it
            // again with 0 as the lower bound refuses negative experience.
            event.value = integerIn(object, "value", 0, 0, 1000000);
            break;
        case EAction::Kill:
            event.speaker = requiredText(object, "name");
            event.typeId = integerIn(object, "outfit", 0, 0, 65535);
            event.things = lootIn(object, 0, 255);
            break;
        case EAction::Impact: {
            // The kind is kept as the number of this table in typeId. A test on the number below
            // has to follow a change here: 2 is damageTaken, the one kind for which a source is
            // required.
            static const std::map<QString, int> kinds { { "healing", 0 }, { "damageDealt", 1 }, { "damageTaken", 2 } };
            const auto kind = kinds.find(object.value("kind").toString());
            if (kind == kinds.end())
                failDescription("an impact's \"kind\" is healing, damageDealt or damageTaken");
            event.typeId = kind->second;
            event.value = integerIn(object, "value", 0, 0, 1000000);
            event.color = integerIn(object, "damageType", 0, 0, 11);
            if (event.typeId == 2)
                event.speaker = requiredText(object, "source");
            break;
        }
        case EAction::Looted:
            // A looting event tells of exactly one object, so none fails as much as two do. A
            // kill, above, may leave nothing.
            event.things = lootIn(object, 1, 1);
            break;
        case EAction::Wasted:
            event.typeId = integerIn(object, "type", 0, 100, 65279);
            // The wasted object is a bare type id without a count, so it does not pass through
            // readThing() and needs its own look into the types.
            if (m_world.types.count(static_cast<uint16_t>(event.typeId)) == 0)
                failDescription(QString("wasted type %1 is not among the types").arg(event.typeId));
            break;
        case EAction::PartyHunt:
            event.value = integerIn(object, "seconds", 0, 0, 1000000);
            for (const QJsonValue value : object.value("members").toArray()) {
                const QJsonObject member = value.toObject();
                // Reads one figure of the current member, 0 when it is left out. The limit of
                // 1000000000 keeps it within integerIn()'s int, though the field it goes to is
                // wider.
                const auto figure = [&member](const char* key) {
                    return static_cast<uint64_t>(integerIn(member, key, 0, 0, 1000000000));
                };
                event.partyMembers.append({ member.value("name").toString(), figure("gain"), figure("waste"),
                    figure("damage"), figure("healing") });
            }
            if (event.partyMembers.isEmpty() || event.partyMembers.size() > 255)
                failDescription("a party hunt has 1 to 255 members, the player first");
            break;
        default:
            break;
        }
    }

    // Objects a creature leaves or the player loots: no containers, whose contents the messages cannot carry.
    QList<TThing> lootIn(const QJsonObject& object, int fewest, int most)
    {
        QList<TThing> things;
        for (const QJsonValue value : object.value("loot").toArray()) {
            // readThing() has made sure that the type exists, so at() finds it in the next line.
            // It has also stored the contents of a container by then, which does not matter, as
            // the failure ends the whole reading.
            const TThing thing = readThing(value.toObject(), "loot");
            if (m_world.types.at(thing.typeId).kind == EThingKind::Container)
                failDescription(QString("loot of type %1 is a container").arg(thing.typeId));
            things.append(thing);
        }
        // The bounds come from the caller, and both ends are allowed: a kill passes 0 and 255, a
        // looting event 1 and 1.
        if (things.size() < fewest || things.size() > most)
            failDescription(QString("\"loot\" holds %1 to %2 objects").arg(fewest).arg(most));
        return things;
    }

    // An object as [type id, tier, count].
    static testsupport::peers::TPeerForgeObject forgeObject(const QJsonValue& value)
    {
        // [3300, 2, 5] is type 3300 of tier 2, five times. An entry that is no whole number
        // becomes -1, which lies outside each of the three ranges tested below.
        const QJsonArray array = value.toArray();
        if (array.size() != 3)
            failDescription("a forge object is not [type id, tier, count]");
        const int typeId = array[0].toInt(-1);
        const int tier = array[1].toInt(-1);
        const int count = array[2].toInt(-1);
        if (typeId < 100 || typeId > 65279 || tier < 0 || tier > 255 || count < 0 || count > 65535)
            failDescription("a forge object's type id, tier or count is out of range");
        return { static_cast<uint16_t>(typeId), static_cast<uint8_t>(tier), static_cast<uint16_t>(count) };
    }

    void readForge(const QJsonObject& forge)
    {
        // A missing section and an empty object look the same here, and both leave the description
        // at its presets. The market, store, prey, imbuing and blessings readers begin with the
        // same test, so an empty object does not reach their checks for required keys.
        if (forge.isEmpty())
            return;
        TForgeDescription& description = m_world.forge;
        description.typeId = static_cast<uint16_t>(integerIn(forge, "id", 0, 100, 65279));
        const QJsonArray numbers = forge.value("numbers").toArray();
        // All eleven numbers or none: an absent list keeps the presets, and a list of another
        // length is refused, because a number is known by its position alone.
        if (!numbers.isEmpty() && numbers.size() != int(description.numbers.size()))
            failDescription("the forge's \"numbers\" are eleven");
        for (int index = 0; index < numbers.size(); ++index) {
            const int value = numbers[index].toInt(-1);
            if (value < 0 || value > 255)
                failDescription("the forge's \"numbers\" are numbers from 0 to 255");
            description.numbers[static_cast<size_t>(index)] = static_cast<uint8_t>(value);
        }
        for (const QJsonValue value : forge.value("prices").toArray()) {
            const QJsonObject price = value.toObject();
            description.prices.append({ static_cast<uint8_t>(integerIn(price, "classification", 0, 1, 255)),
                static_cast<uint8_t>(integerIn(price, "tier", 0, 0, 255)),
                static_cast<uint64_t>(integerIn(price, "gold", 0, 0, 1000000000)) });
        }
        // A fusion group is a bare list of forge objects, while a transfer group below is an
        // object with two lists, "sources" and "targets".
        for (const QJsonValue group : forge.value("fusionGroups").toArray()) {
            QList<testsupport::peers::TPeerForgeObject> objects;
            for (const QJsonValue object : group.toArray())
                objects.append(forgeObject(object));
            description.fusionGroups.append(objects);
        }
        for (const QJsonValue value : forge.value("transferGroups").toArray()) {
            const QJsonObject group = value.toObject();
            testsupport::peers::TPeerForgeTransferGroup transfer;
            for (const QJsonValue source : group.value("sources").toArray())
                transfer.sources.append(forgeObject(source));
            for (const QJsonValue target : group.value("targets").toArray()) {
                // A target is written with a tier like every forge object, but the group keeps its
                // type id and count alone: [3300, 0, 2] becomes the pair 3300 and 2. The tier
                // still has to be there and within its range.
                const testsupport::peers::TPeerForgeObject object = forgeObject(target);
                transfer.targets.append({ object.typeId, object.count });
            }
            description.transferGroups.append(transfer);
        }
        const QJsonObject balances = forge.value("balances").toObject();
        description.balances = { static_cast<uint64_t>(integerIn(balances, "dust", 0, 0, 255)),
            static_cast<uint64_t>(integerIn(balances, "slivers", 0, 0, 65535)),
            static_cast<uint64_t>(integerIn(balances, "cores", 0, 0, 65535)) };
    }

    // The market's detail texts by name, in their wire order.
    static QStringList marketDetails(const QJsonObject& details)
    {
        // A name's position in this list is the position of its text in the message, so entries
        // must not be sorted, dropped or put in between. "armor" fills index 0 and "tier" index
        // 21.
        static const QStringList names { "armor", "attack", "capacity", "defence", "description", "expiresAfter",
            "protection", "minimumLevel", "minimumMagicLevel", "vocations", "spell", "skillBoost", "charges",
            "weaponType", "weight", "imbuementSlots", "magicShieldCapacity", "cleave", "damageReflection",
            "maximumRangeBonus", "classification", "tier" };
        // The result has one text for each name, empty where the description gives none. Leaving a
        // detail out would move the ones after it to a wrong place.
        QStringList texts;
        for (int index = 0; index < names.size(); ++index)
            texts.append(QString());
        // A QJsonObject yields its keys in its own order and not in that of the names, so each
        // text finds its place through its key. A misspelt key fails instead of being lost.
        for (auto entry = details.begin(); entry != details.end(); ++entry) {
            const int index = names.indexOf(entry.key());
            if (index < 0)
                failDescription(QString("unknown market detail \"%1\"").arg(entry.key()));
            texts[index] = entry.value().toString();
        }
        return texts;
    }

    static QList<testsupport::peers::TPeerMarketDay> marketDays(const QJsonArray& days)
    {
        QList<testsupport::peers::TPeerMarketDay> result;
        for (const QJsonValue value : days) {
            const QJsonArray day = value.toArray();
            if (day.size() != 4)
                failDescription("a market day is [transactions, total, highest, lowest]");
            // The sums of a day may be larger than an int, so the numbers are read as doubles,
            // which hold whole numbers exactly up to 2^53. An entry that is no number becomes -1
            // and fails, while a fraction is cut: 10.7 counts as 10.
            std::array<int64_t, 4> numbers {};
            for (int index = 0; index < 4; ++index) {
                numbers[static_cast<size_t>(index)] = static_cast<int64_t>(day[index].toDouble(-1));
                if (numbers[static_cast<size_t>(index)] < 0)
                    failDescription("a market day holds numbers from 0");
            }
            result.append({ static_cast<uint32_t>(numbers[0]), static_cast<uint64_t>(numbers[1]),
                static_cast<uint64_t>(numbers[2]), static_cast<uint64_t>(numbers[3]) });
        }
        if (result.size() > 255)
            failDescription("the market keeps at most 255 days");
        return result;
    }

    QList<testsupport::peers::TPeerMarketOffer> marketOffers(const QJsonArray& offers, uint16_t typeId)
    {
        QList<testsupport::peers::TPeerMarketOffer> result;
        for (const QJsonValue value : offers) {
            const QJsonObject offer = value.toObject();
            testsupport::peers::TPeerMarketOffer made;
            // Every offer of the world ends at the same moment; the counter tells them apart.
            made.timestamp = marketOfferEnd;
            // The counter is a member and runs on over both lists and over all items. If the first
            // item has three buy offers, they take 1 to 3 and its first sell offer takes 4.
            made.counter = ++m_marketOfferCounter;
            made.typeId = typeId;
            made.amount = static_cast<uint16_t>(integerIn(offer, "amount", 0, 1, 65535));
            made.piecePrice = static_cast<uint64_t>(integerIn(offer, "price", 0, 1, 1000000000));
            made.bidder = offer.value("bidder").toString();
            result.append(made);
        }
        return result;
    }

    void readMarket(const QJsonObject& market)
    {
        if (market.isEmpty())
            return;
        TMarketDescription& description = m_world.market;
        description.typeId = static_cast<uint16_t>(integerIn(market, "id", 0, 100, 65279));
        // The market's own object has to be a type of the world. The depot entries and items below
        // are checked for repeats alone, not for being among the types.
        if (m_world.types.count(description.typeId) == 0)
            failDescription(QString("the market object %1 is not among the types").arg(description.typeId));
        description.activeOffers = static_cast<uint8_t>(integerIn(market, "activeOffers", 0, 0, 100));
        std::set<uint16_t> seen;
        for (const QJsonValue value : market.value("depot").toArray()) {
            const QJsonObject entry = value.toObject();
            const auto id = static_cast<uint16_t>(integerIn(entry, "id", 0, 100, 65279));
            // insert() tells through its second member whether the id was new, so one call both
            // tests and remembers it. The other checks for repeated ids in this class work in the
            // same way.
            if (!seen.insert(id).second)
                failDescription(QString("the market's depot names type %1 twice").arg(id));
            description.depot.append({ id, static_cast<uint16_t>(integerIn(entry, "count", 1, 1, 65535)) });
        }
        // The set is used again for the items. Without clearing it, a type that lies in the depot
        // could not be a market item as well; as it is, a type may stand in both lists, once in
        // each.
        seen.clear();
        for (const QJsonValue value : market.value("items").toArray()) {
            const QJsonObject entry = value.toObject();
            TMarketItemDescription item;
            item.typeId = static_cast<uint16_t>(integerIn(entry, "id", 0, 100, 65279));
            if (!seen.insert(item.typeId).second)
                failDescription(QString("market item %1 is listed twice").arg(item.typeId));
            item.details = marketDetails(entry.value("details").toObject());
            item.buyDays = marketDays(entry.value("buyDays").toArray());
            item.sellDays = marketDays(entry.value("sellDays").toArray());
            item.buyOffers = marketOffers(entry.value("buy").toArray(), item.typeId);
            item.sellOffers = marketOffers(entry.value("sell").toArray(), item.typeId);
            description.items.append(item);
        }
    }

    void readStore(const QJsonObject& store)
    {
        if (store.isEmpty())
            return;
        TStoreDescription& description = m_world.store;
        // The wire carries the balances as signed 32-bit amounts.
        description.coins = integerIn(store, "coins", 0, 0, std::numeric_limits<int32_t>::max());
        // The transferable coins are a part of all coins, so the amount just read is their upper
        // bound: with 500 coins, 0 to 500 pass and 501 fails. The two lines cannot change places.
        description.transferableCoins = integerIn(store, "transferableCoins", 0, 0, description.coins);
        // Offers refer to these reasons by their position, so the list is complete before the
        // first offer is read, and putting a reason in front would shift the meaning of each
        // index.
        for (const QJsonValue reason : store.value("disabledReasons").toArray())
            description.disabledReasons.append(reason.toString());
        std::set<QString> names;
        for (const QJsonValue value : store.value("categories").toArray()) {
            const QJsonObject entry = value.toObject();
            testsupport::peers::TPeerStoreCategory category { requiredText(entry, "name"),
                entry.value("parent").toString(), {} };
            if (category.name == QLatin1String("Home") || category.name == QLatin1String("Search"))
                failDescription(QString("the store category name \"%1\" is the store's own").arg(category.name));
            // The parent has to be among the names read so far. Parents therefore stand before
            // their children, and as the category's own name is added afterwards, a category
            // cannot be its own parent or stand in a circle.
            if (!category.parent.isEmpty() && names.count(category.parent) == 0)
                failDescription(QString("the store category \"%1\" comes before its parent \"%2\"")
                                    .arg(category.name, category.parent));
            if (!names.insert(category.name).second)
                failDescription(QString("the store category \"%1\" is listed twice").arg(category.name));
            for (const QJsonValue image : entry.value("images").toArray())
                category.images.append(image.toString());
            description.categories.append(category);
        }
        // Offer ids are keys elsewhere: the descriptions and the blessings are stored under them,
        // and the deep links point to them. A repeated id would mix up two offers, so it is
        // refused.
        std::set<uint32_t> ids;
        for (const QJsonValue value : store.value("offers").toArray()) {
            const QJsonObject entry = value.toObject();
            testsupport::peers::TPeerStoreOffer offer;
            offer.id = static_cast<uint32_t>(integerIn(entry, "id", 0, 1, std::numeric_limits<int32_t>::max()));
            if (!ids.insert(offer.id).second)
                failDescription(QString("the store offer %1 is listed twice").arg(offer.id));
            offer.name = requiredText(entry, "name");
            offer.price = static_cast<uint32_t>(integerIn(entry, "price", 0, 0, std::numeric_limits<int32_t>::max()));
            offer.image = entry.value("image").toString();
            description.offerDescriptions.insert(offer.id, entry.value("description").toString());
            for (const QJsonValue reason : entry.value("disabledReasons").toArray()) {
                // An index into the store's list of reasons, counted from 0. With two reasons 0
                // and 1 are valid and 2 fails; in a store without reasons every index fails.
                const int index = reason.toInt(-1);
                if (index < 0 || index >= description.disabledReasons.size())
                    failDescription(QString("the store offer %1 names a reason the store does not list").arg(offer.id));
                offer.disabledReasons.append(static_cast<uint16_t>(index));
            }
            const QString category = requiredText(entry, "category");
            // `names` holds all categories by now, so an offer may be in any of them, a parent
            // included.
            if (names.count(category) == 0)
                failDescription(
                    QString("the store offer %1 is in the unknown category \"%2\"").arg(offer.id).arg(category));
            // The presence of the key is tested and not its value, because 0 is a valid link. An
            // offer without the key gets no entry in the table.
            if (entry.contains("deepLink")) {
                const auto link = static_cast<uint8_t>(integerIn(entry, "deepLink", 0, 0, 15));
                if (description.offerDeepLinks.contains(link))
                    failDescription(QString("the store offer deep link %1 opens two offers").arg(link));
                description.offerDeepLinks.insert(link, offer.id);
            }
            // Only the number's range is checked here. Whether the world has such a blessing is
            // checked at the end of read(), when the blessings are known.
            if (entry.contains("blessing"))
                description.offerBlessings.insert(
                    offer.id, static_cast<uint16_t>(integerIn(entry, "blessing", 0, 1, 256)));
            description.offers.append({ category, offer });
        }
    }

    // A race the bosstiary lists; `what` names where it is asked for. Race 0 stands for none where `noneAllowed`.
    uint32_t bossIn(const QJsonObject& object, const QString& key, const QString& what, bool noneAllowed)
    {
        const auto raceId = static_cast<uint32_t>(integerIn(object, key, 0, 0, 65535));
        // Where none is allowed, race 0 passes without being looked up. Otherwise 0 goes through
        // the lookup like each other race, so that a missing key is reported as an unlisted race.
        if ((raceId != 0 || !noneAllowed) && !m_world.bosstiary.boss(raceId))
            failDescription(QString("%1 names race %2, which the bosstiary does not list").arg(what).arg(raceId));
        return raceId;
    }

    void readBosstiary(const QJsonObject& object)
    {
        TBosstiaryDescription& bosstiary = m_world.bosstiary;
        // Three rows (bane, archfoe, nemesis) of three numbers (prowess, expertise, mastery).
        const auto gradeTable = [&object](const QString& key, std::array<uint16_t, 9>& table) {
            // The table is written in place. An absent key gives no rows and leaves the presets,
            // while a key that is there needs three full rows.
            const QJsonArray rows = object.value(key).toArray();
            if (object.contains(key) && rows.size() != 3)
                failDescription(QString("\"%1\" holds three rows of three numbers").arg(key));
            for (int row = 0; row < rows.size(); ++row) {
                const QJsonArray values = rows[row].toArray();
                if (values.size() != 3)
                    failDescription(QString("\"%1\" holds three rows of three numbers").arg(key));
                for (int column = 0; column < 3; ++column) {
                    const int value = values[column].toInt(-1);
                    if (value < 0 || value > 65535)
                        failDescription(QString("\"%1\" holds numbers from 0 to 65535").arg(key));
                    // Row and column fold into one index: mastery of the archfoe is row 1 and
                    // column 2, which is 1 * 3 + 2 = 5.
                    table[static_cast<size_t>(row * 3 + column)] = static_cast<uint16_t>(value);
                }
            }
        };
        gradeTable("unlockKills", bosstiary.unlockKills);
        gradeTable("bossPoints", bosstiary.bossPoints);
        // The bosses come before the slots, the boosted boss and the podium looks, because
        // bossIn() searches this list for each of them.
        for (const QJsonValue value : object.value("bosses").toArray()) {
            const QJsonObject boss = value.toObject();
            const auto raceId = static_cast<uint32_t>(integerIn(boss, "race", 0, 1, 65535));
            if (bosstiary.boss(raceId))
                failDescription(QString("boss race %1 is listed twice").arg(raceId));
            bosstiary.bosses.append({ raceId, static_cast<uint8_t>(integerIn(boss, "rarity", 0, 0, 2)),
                static_cast<uint32_t>(integerIn(boss, "kills", 0, 0, 1000000)) });
        }
        bosstiary.currentBossPoints = static_cast<uint32_t>(integerIn(object, "currentBossPoints", 0, 0, 100000000));
        bosstiary.maximumBossPoints = static_cast<uint32_t>(integerIn(object, "maximumBossPoints", 0, 0, 100000000));
        bosstiary.lootBonus = static_cast<uint16_t>(integerIn(object, "lootBonus", 0, 0, 65535));
        bosstiary.nextLootBonus = static_cast<uint16_t>(integerIn(object, "nextLootBonus", 0, 0, 65535));
        const QJsonArray slotRaces = object.value("slots").toArray();
        // One or no slot race is fine too: the loop below writes as many as are given and leaves
        // the other slots at their presets.
        if (slotRaces.size() > 2)
            failDescription("the bosstiary has two boss slots");
        // The slots are bare numbers, so each is wrapped into an object with the key "race" that
        // bossIn() can read. A slot may hold 0 for no boss.
        for (int slot = 0; slot < slotRaces.size(); ++slot)
            bosstiary.slotRaces[static_cast<size_t>(slot)]
                = bossIn(QJsonObject { { "race", slotRaces[slot] } }, "race", "a boss slot", true);
        bosstiary.boostedBoss = bossIn(object, "boostedBoss", "the boosted boss", true);
        bosstiary.resetPrice = static_cast<uint32_t>(integerIn(object, "resetPrice", 0, 0, 2000000000));
        const QJsonObject podium = object.value("podium").toObject();
        // What follows belongs to the podium, and a bosstiary without one ends here. A new setting
        // of the bosstiary itself has to be read above this line, or worlds without a podium would
        // skip it.
        if (podium.isEmpty())
            return;
        bosstiary.podiumAt = positionIn(podium, "at");
        bosstiary.podiumType = static_cast<uint16_t>(integerIn(podium, "type", 0, 100, 65279));
        // The podium has to be among the things that "areas" or "fields" laid on that position;
        // naming it here does not put it there. find() is used because looking the position up
        // with [] would create an empty field.
        const auto placed = m_world.fields.find(*bosstiary.podiumAt);
        if (placed == m_world.fields.end()
            || std::none_of(placed->second.begin(), placed->second.end(),
                [&](const TThing& thing) { return thing.typeId == bosstiary.podiumType; }))
            failDescription(QString("the boss podium %1 does not stand at %2")
                                .arg(bosstiary.podiumType)
                                .arg(bosstiary.podiumAt->toString()));
        for (const QJsonValue value : podium.value("skins").toArray()) {
            const QJsonObject skin = value.toObject();
            TBossPodiumSkinDescription look;
            look.name = requiredText(skin, "name");
            look.raceId = bossIn(skin, "race", "a podium look", false);
            look.lookType = static_cast<uint16_t>(integerIn(skin, "outfit", 0, 1, 65535));
            const QJsonArray colours = skin.value("colours").toArray();
            // More lenient than readOutfitColours(): fewer than four colours leave the rest at
            // their presets, those after the fourth are ignored, and a number outside 0 to 132 is
            // pulled to the nearest end, so 200 becomes 132.
            for (int index = 0; index < std::min<int>(colours.size(), 4); ++index)
                look.colours[static_cast<size_t>(index)]
                    = static_cast<uint8_t>(std::clamp(colours[index].toInt(), 0, 132));
            look.addOns = static_cast<uint8_t>(integerIn(skin, "addOns", 0, 0, 3));
            bosstiary.podiumSkins.append(look);
        }
        if (bosstiary.podiumSkins.isEmpty())
            failDescription("the boss podium offers no look");
    }

    void readBosstiaryEvent(const QJsonObject& object, TScriptEvent& event)
    {
        using EAction = TScriptEvent::EAction;
        // A highlight may name race 0 for none. A tracked boss, below, may not, since an entry
        // without a boss would say nothing.
        if (event.action == EAction::BosstiaryHighlight)
            event.value = static_cast<int>(bossIn(object, "race", "a highlight", true));
        if (event.action != EAction::BossTracking)
            return;
        for (const QJsonValue value : object.value("bosses").toArray()) {
            const QJsonObject tracked = value.toObject();
            event.trackedBosses.append({ bossIn(tracked, "race", "a tracked boss", false),
                static_cast<uint32_t>(integerIn(tracked, "cooldownEnd", 0, 0, 2000000000)) });
        }
    }

    void readMarketPrices(const QJsonArray& prices)
    {
        // The prices do not depend on the world's types: an id needs no entry there, and the order
        // of the list is kept.
        for (const QJsonValue value : prices) {
            const QJsonObject object = value.toObject();
            const auto typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            m_world.marketPrices.append(
                { typeId, static_cast<uint64_t>(integerIn(object, "price", 0, 0, 1000000000)) });
        }
    }

    void readSpells(const QJsonArray& spells)
    {
        for (const QJsonValue value : spells) {
            const QJsonObject object = value.toObject();
            TSpellDescription spell;
            spell.id = static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535));
            spell.words = requiredText(object, "words");
            // The spell groups that cool down: attack 1 to the bursts of nature 10.
            spell.group = static_cast<uint8_t>(integerIn(object, "group", 0, 1, 10));
            spell.cooldown = static_cast<uint32_t>(integerIn(object, "cooldown", 0, 0, 3600000));
            spell.groupCooldown = static_cast<uint32_t>(integerIn(object, "groupCooldown", 0, 0, 3600000));
            // Both ranges start at 1, so a 0 can only be the default of a key that was left out.
            if (spell.id == 0 || spell.group == 0)
                failDescription(QString("the spell \"%1\" needs its \"id\" and \"group\"").arg(spell.words));
            m_world.spells.append(spell);
        }
    }

    void readHouses(const QJsonArray& houses)
    {
        for (const QJsonValue value : houses) {
            const QJsonObject object = value.toObject();
            TTestWorldDescription::THouse entry;
            entry.town = requiredText(object, "town");
            // A reference into `entry`, so the lines below fill the house inside it and one append
            // at the end stores the town and the house together.
            testsupport::peers::TPeerHouse& house = entry.house;
            house.id = static_cast<uint32_t>(integerIn(object, "id", 0, 1, 1 << 30));
            house.rentable = object.value("rentable").toBool(true);
            house.state = static_cast<uint8_t>(integerIn(object, "state", 1, 0, 4));
            house.bidder = object.value("bidder").toString();
            house.auctionEnd = static_cast<uint32_t>(integerIn(object, "auctionEnd", 0, 0, 2000000000));
            house.highestBid = static_cast<uint64_t>(integerIn(object, "highestBid", 0, 0, 1000000000));
            house.renter = object.value("renter").toString();
            house.paidUntil = static_cast<uint32_t>(integerIn(object, "paidUntil", 0, 0, 2000000000));
            house.newOwner = object.value("newOwner").toString();
            house.changeDate = static_cast<uint32_t>(integerIn(object, "changeDate", 0, 0, 2000000000));
            house.transferPrice = static_cast<uint64_t>(integerIn(object, "transferPrice", 0, 0, 1000000000));
            // From state 2 on a house has a renter, who must be named. States 0 and 1 do without
            // one, and 1 is the default.
            if (house.state >= 2 && house.renter.isEmpty())
                failDescription(QString("house %1 is rented by nobody").arg(house.id));
            m_world.houses.append(entry);
        }
    }

    void readStash(const QJsonObject& stash)
    {
        // Read from a missing section too, which gives 0 free slots and an empty stash.
        m_world.stashFreeSlots = static_cast<uint16_t>(integerIn(stash, "freeSlots", 0, 0, 65535));
        for (const QJsonValue value : stash.value("objects").toArray()) {
            const QJsonObject object = value.toObject();
            const auto typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            if (m_world.types.count(typeId) == 0)
                failDescription(QString("the stash holds type %1, which \"types\" does not describe").arg(typeId));
            // The stash keeps one amount for each type. A second entry would overwrite the first
            // and not add to it, so it is refused.
            if (m_world.stash.count(typeId) != 0)
                failDescription(QString("the stash names type %1 twice").arg(typeId));
            m_world.stash[typeId] = static_cast<uint32_t>(integerIn(object, "count", 1, 1, 1000000000));
        }
    }

    void readDepotSearch(const QJsonObject& search)
    {
        // Each pair joins a key with the list it fills, so depot and inbox go through the same
        // checks. Their objects are read as full things and may therefore be containers, whose
        // contents go to the world's containers.
        for (const auto& [key, objects] :
            { std::pair { "depot", &m_world.depotSearch.depot }, std::pair { "inbox", &m_world.depotSearch.inbox } }) {
            const QJsonArray listed = search.value(key).toArray();
            if (listed.size() > 255)
                failDescription(QString("the depot search's %1 holds more than 255 objects").arg(QLatin1String(key)));
            for (const QJsonValue value : listed)
                objects->append(readThing(value.toObject(), QString("the depot search's %1").arg(QLatin1String(key))));
        }
    }

    void readLootContainers(const QJsonObject& loot)
    {
        m_world.lootFallback = loot.value("fallback").toBool();
        const QJsonArray containers = loot.value("containers").toArray();
        // The message counts them in one byte.
        if (containers.size() > 255)
            failDescription("\"lootContainers\" names more than 255 containers");
        for (const QJsonValue value : containers) {
            const QJsonObject object = value.toObject();
            const auto typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            // Two mistakes share the message below: a type that the world does not know, and a
            // known type of another kind. The first test has to come first, as there is no entry
            // to look into when the type is unknown.
            const auto type = m_world.types.find(typeId);
            if (type == m_world.types.end() || type->second.kind != EThingKind::Container)
                failDescription(QString("loot container type %1 is no container").arg(typeId));
            m_world.lootContainers.append({ static_cast<uint8_t>(integerIn(object, "category", 0, 1, 255)), typeId });
        }
    }

    void readListedTeams(const QJsonObject& teamFinder)
    {
        std::set<uint32_t> ids;
        for (const QJsonValue value : teamFinder.value("teams").toArray()) {
            const QJsonObject team = value.toObject();
            TListedTeamDescription listed;
            // The wire carries 32 bits; ids beyond 16 bits are what the team finder must keep apart.
            listed.id = static_cast<uint32_t>(team.value("id").toDouble(0));
            // A missing id reads as 0 and is refused, as is one that an earlier team has taken.
            if (listed.id == 0 || !ids.insert(listed.id).second)
                failDescription(QString("listed team %1 has no id of its own").arg(listed.id));
            listed.leader = requiredText(team, "leader");
            readTeamSettings(team, listed);
            m_world.listedTeams.append(listed);
        }
        // The presence of the key decides, because an empty object has a meaning of its own: it
        // gives the player a team with the default settings and no members.
        if (teamFinder.contains("ownTeam"))
            readOwnTeam(teamFinder.value("ownTeam").toObject());
    }

    // Fills the settings that a listed team and the player's own team have in common; id and
    // leader belong to the listed teams and are read by their caller. Without the keys, size and
    // free slots are 0xFFFF and the activity type is 4.
    static void readTeamSettings(const QJsonObject& team, TListedTeamDescription& settings)
    {
        settings.minLevel = static_cast<uint16_t>(integerIn(team, "minLevel", 0, 0, 65535));
        settings.maxLevel = static_cast<uint16_t>(integerIn(team, "maxLevel", 0, 0, 65535));
        settings.vocations = static_cast<uint8_t>(integerIn(team, "vocations", 0, 0, 30));
        settings.teamSize = static_cast<uint16_t>(integerIn(team, "teamSize", 0xFFFF, 0, 0xFFFF));
        settings.freeSlots = static_cast<uint16_t>(integerIn(team, "freeSlots", 0xFFFF, 0, 0xFFFF));
        // Read as a double, because integerIn() ends at 2147483647 and the field holds 32 unsigned
        // bits. A missing key gives 1.
        settings.startTime = static_cast<uint32_t>(team.value("startTime").toDouble(1));
        const QJsonObject activity = team.value("activity").toObject();
        settings.activityType = static_cast<uint8_t>(integerIn(activity, "type", 4, 0, 4));
        settings.activityFirstId = static_cast<uint16_t>(integerIn(activity, "firstId", 0, 0, 65535));
        settings.activitySecondId = static_cast<uint16_t>(integerIn(activity, "secondId", 0, 0, 65535));
    }

    void readOwnTeam(const QJsonObject& team)
    {
        TOwnTeamDescription own;
        readTeamSettings(team, own.settings);
        // A listed team has an activity; 0 is the world's mark of no team at all.
        if (own.settings.activityType == 0)
            failDescription("the player's own team has no activity");
        for (const QJsonValue value : team.value("members").toArray()) {
            const QJsonObject member = value.toObject();
            TTeamMemberDescription described;
            described.id = static_cast<uint32_t>(member.value("id").toDouble(0));
            described.name = requiredText(member, "name");
            described.level = static_cast<uint16_t>(integerIn(member, "level", 1, 1, 65535));
            // Any byte: the world may send a vocation that the client's protocol does not declare.
            described.vocation = static_cast<uint8_t>(integerIn(member, "vocation", 0, 0, 255));
            own.members.append(described);
        }
        m_world.ownTeam = own;
    }

    void readQuests(const QJsonObject& quests)
    {
        TQuestsDescription& described = m_world.quests;
        std::set<int> lineIds;
        std::set<int> flagIds;
        for (const QJsonValue value : quests.value("lines").toArray()) {
            const QJsonObject line = value.toObject();
            TQuestLineDescription entry;
            entry.id = static_cast<uint16_t>(integerIn(line, "id", 0, 1, 65535));
            if (!lineIds.insert(entry.id).second)
                failDescription(QString("quest line %1 is listed twice").arg(entry.id));
            entry.name = requiredText(line, "name");
            entry.completed = line.value("completed").toBool(false);
            const QJsonArray flags = line.value("flags").toArray();
            // The quest line's answer counts its flags in one byte.
            if (flags.size() > 255)
                failDescription(QString("quest line %1 has more than 255 flags").arg(entry.id));
            for (const QJsonValue flagValue : flags) {
                const QJsonObject flag = flagValue.toObject();
                TQuestFlagDescription step;
                step.id = static_cast<uint16_t>(integerIn(flag, "id", 0, 1, 65535));
                if (!flagIds.insert(step.id).second)
                    failDescription(QString("quest flag %1 is listed twice").arg(step.id));
                step.name = requiredText(flag, "name");
                step.description = flag.value("description").toString();
                entry.flags.append(step);
            }
            described.lines.append(entry);
        }
        described.trackingLimit = static_cast<uint8_t>(integerIn(quests, "trackingLimit", 0, 0, 255));
        // The tracked flags are read after the last line, when flagIds is complete, so they may
        // belong to any quest line.
        for (const QJsonValue value : quests.value("tracked").toArray()) {
            const int id = value.toInt(0);
            // An entry that is no whole number has become 0 by now. The message therefore prints
            // the original value, so that the author of the description finds what was written.
            if (flagIds.count(id) == 0)
                failDescription(
                    QString("tracked quest flag %1 is no flag of a quest line").arg(value.toVariant().toString()));
            described.tracked.append(static_cast<uint16_t>(id));
        }
        // The limit is 0 when it is left out, so a description that tracks flags has to give
        // "trackingLimit" as well.
        if (described.tracked.size() > described.trackingLimit)
            failDescription("more quest flags are tracked than \"trackingLimit\" allows");
    }

    void readHighscores(const QJsonObject& highscores)
    {
        THighscoresDescription& described = m_world.highscores;
        for (const QJsonValue value : highscores.value("otherWorlds").toArray())
            described.otherWorlds.append(value.toString());
        for (const QJsonValue value : highscores.value("categories").toArray()) {
            const QJsonObject category = value.toObject();
            described.categories.append(
                { static_cast<uint8_t>(integerIn(category, "id", 0, 0, 255)), requiredText(category, "name") });
        }
        for (const QJsonValue value : highscores.value("rows").toArray()) {
            const QJsonObject row = value.toObject();
            THighscoreRowDescription entry;
            entry.name = requiredText(row, "name");
            entry.title = row.value("title").toString();
            entry.vocation = static_cast<uint8_t>(integerIn(row, "vocation", 0, 0, 4));
            entry.promoted = row.value("promoted").toBool(false);
            entry.level = static_cast<uint16_t>(integerIn(row, "level", 1, 1, 65535));
            entry.score = static_cast<uint64_t>(integerIn(row, "score", 0, 0, 2000000000));
            described.rows.append(entry);
        }
        // Rows without a category to show them under are refused. The reverse is allowed: a world
        // may list categories and have no rows.
        if (!described.rows.isEmpty() && described.categories.isEmpty())
            failDescription("the highscore rows need at least one of \"categories\"");
        // The upper bound is a year: 86400 * 365 = 31536000 seconds, which fits an int.
        described.ageSeconds = static_cast<uint32_t>(integerIn(highscores, "ageSeconds", 0, 0, 86400 * 365));
    }

    // Reads one of the three prey slots or, with `task` set, one of the three hunting tasks. Both
    // have the same keys and the same result type, and keys that do not matter for a state are
    // still read and have to be in range.
    static TPreySlotDescription readPreySlot(const QJsonObject& slot, int monsterCount, bool task)
    {
        static const std::map<QString, EPreySlotKind> kinds = { { "locked", EPreySlotKind::Locked },
            { "inactive", EPreySlotKind::Inactive }, { "active", EPreySlotKind::Active },
            { "grid", EPreySlotKind::Grid }, { "bestiary", EPreySlotKind::Bestiary } };
        const QString state = slot.value("state").toString();
        const auto kind = kinds.find(state);
        // The bestiary state is open to prey slots alone. For a task it is refused like an unknown
        // name, and the message then leaves it out of the allowed ones.
        if (kind == kinds.end() || (task && kind->second == EPreySlotKind::Bestiary))
            failDescription(QString("a prey slot's state \"%1\" is none of locked, inactive, active, grid%2")
                                .arg(state, task ? "" : ", bestiary"));
        TPreySlotDescription described;
        described.kind = kind->second;
        described.unlockOption = static_cast<uint8_t>(integerIn(slot, "unlock", 0, 0, 1));
        described.monster = integerIn(slot, "monster", 0, 0, 65535);
        // The monster is an index into the prey's monsters, counted from 0: with 9 of them 8 is
        // the last. It is checked for an active slot alone, so other states may carry a number
        // that fits no monster.
        if (described.kind == EPreySlotKind::Active && described.monster >= monsterCount)
            failDescription(QString("a prey slot names monster %1 of %2").arg(described.monster).arg(monsterCount));
        described.bonusType = static_cast<uint8_t>(integerIn(slot, "bonus", 0, 0, 3));
        described.bonusValue = static_cast<uint16_t>(integerIn(slot, "bonusValue", 0, 0, 65535));
        described.bonusGrade = static_cast<uint8_t>(integerIn(slot, "grade", 1, 1, 10));
        described.timeLeft = static_cast<uint16_t>(integerIn(slot, "timeLeft", 0, 0, 65535));
        described.amountToHunt = static_cast<uint16_t>(integerIn(slot, "toHunt", 0, 0, 65535));
        // The amount to hunt is the upper bound here, so it has to be read first. With "toHunt"
        // left out it is 0, and a "hunted" of 1 fails.
        described.amountHunted = static_cast<uint16_t>(integerIn(slot, "hunted", 0, 0, described.amountToHunt));
        described.rewardRating = static_cast<uint8_t>(integerIn(slot, "rating", 1, 1, 5));
        return described;
    }

    void readPrey(const QJsonObject& prey)
    {
        TPreyDescription& described = m_world.prey;
        if (prey.isEmpty())
            return;
        // A race may appear once among the prey's monsters. The slots name a monster by its index,
        // which this check does not touch.
        std::set<int> races;
        for (const QJsonValue value : prey.value("monsters").toArray()) {
            const QJsonObject monster = value.toObject();
            TPreyMonsterDescription entry { requiredText(monster, "name"),
                static_cast<uint16_t>(integerIn(monster, "race", 0, 1, 65535)),
                static_cast<uint16_t>(integerIn(monster, "outfit", 0, 1, 65535)),
                static_cast<uint8_t>(integerIn(monster, "difficulty", 0, 0, 5)) };
            readOutfitColours(monster, entry.name, entry.colours);
            entry.addOns = static_cast<uint8_t>(integerIn(monster, "addOns", 0, 0, 3));
            if (!races.insert(entry.raceId).second)
                failDescription(QString("prey race %1 is listed twice").arg(entry.raceId));
            described.monsters.append(entry);
        }
        // A grid lists its monsters behind a count of one byte; the world offers them all at once.
        if (described.monsters.isEmpty() || described.monsters.size() > 9)
            failDescription("\"prey\" offers 1 to 9 monsters");
        // Both lists are required as soon as the section is there: a slot that is not in use has
        // to be written as locked or inactive, not left out.
        const QJsonArray slotList = prey.value("slots").toArray();
        const QJsonArray taskList = prey.value("tasks").toArray();
        if (slotList.size() != 3 || taskList.size() != 3)
            failDescription("\"prey\" has three \"slots\" and three \"tasks\"");
        // The slots are read after the monsters, because readPreySlot() needs their number to
        // check an index. The last argument marks the hunting tasks.
        for (int i = 0; i < 3; ++i) {
            described.preySlots[static_cast<size_t>(i)]
                = readPreySlot(slotList[i].toObject(), static_cast<int>(described.monsters.size()), false);
            described.tasks[static_cast<size_t>(i)]
                = readPreySlot(taskList[i].toObject(), static_cast<int>(described.monsters.size()), true);
        }
        const QJsonObject prices = prey.value("prices").toObject();
        described.listRerollPrice = static_cast<uint32_t>(integerIn(prices, "listReroll", 0, 0, 1 << 30));
        described.bonusRerollPrice = static_cast<uint8_t>(integerIn(prices, "bonusReroll", 0, 0, 255));
        described.choosePreyPrice = static_cast<uint8_t>(integerIn(prices, "choosePrey", 0, 0, 255));
        described.taskListRerollPrice = static_cast<uint32_t>(integerIn(prices, "taskListReroll", 0, 0, 1 << 30));
        described.taskCancelPrice = static_cast<uint32_t>(integerIn(prices, "taskCancel", 0, 0, 1 << 30));
        described.raceSelectionPrice = static_cast<uint8_t>(integerIn(prices, "raceSelection", 0, 0, 255));
        described.rewardRerollPrice = static_cast<uint8_t>(integerIn(prices, "rewardReroll", 0, 0, 255));
        described.wildcards = static_cast<uint32_t>(integerIn(prey, "wildcards", 0, 0, 1 << 30));
        described.tokens = static_cast<uint32_t>(integerIn(prey, "tokens", 0, 0, 1 << 30));
    }

    static TDailyRewardDescription readDailyRewardOf(const QJsonObject& reward, const QString& day)
    {
        // Each day needs a free and a premium reward. An absent one reads as an empty object and
        // fails here, with the day in the message.
        if (reward.isEmpty())
            failDescription(QString("daily reward day %1 lacks a reward").arg(day));
        TDailyRewardDescription described;
        described.pickCount = static_cast<uint8_t>(integerIn(reward, "pick", 0, 0, 255));
        described.preyWildcards = static_cast<uint8_t>(integerIn(reward, "preyWildcards", 0, 0, 255));
        described.xpBoost = static_cast<uint16_t>(integerIn(reward, "xpBoost", 0, 0, 65535));
        const QJsonArray objects = reward.value("objects").toArray();
        // The wall's message counts the entries of a fixed reward in one byte, and prey wildcards
        // and XP boost can add one each to the objects: 250 + 2 = 252 still fits.
        if (objects.size() > 250)
            failDescription(QString("daily reward day %1 offers more than 250 objects").arg(day));
        for (const QJsonValue value : objects) {
            const QJsonObject object = value.toObject();
            TDailyRewardObjectDescription entry;
            entry.typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65535));
            entry.name = requiredText(object, "name");
            entry.weight = static_cast<uint32_t>(integerIn(object, "weight", 0, 0, 1000000));
            // A missing count is 1 for an object of a fixed reward and 0 for one to pick from,
            // where the client names the amount when it collects.
            entry.count = static_cast<uint8_t>(integerIn(object, "count", described.pickItems() ? 0 : 1, 0, 255));
            described.objects.append(entry);
        }
        if (described.pickItems() && described.objects.isEmpty())
            failDescription(QString("daily reward day %1 lets the player pick from nothing").arg(day));
        return described;
    }

    void readDailyReward(const QJsonObject& wall)
    {
        TDailyRewardWallDescription& described = m_world.dailyReward;
        const QJsonArray days = wall.value("days").toArray();
        // Positions are one byte, and the wall's answer counts its days in one byte.
        if (days.size() > 255)
            failDescription("the daily reward wall has more than 255 days");
        for (int index = 0; index < days.size(); ++index) {
            const QJsonObject day = days[index].toObject();
            // Errors count the days from 1, so the entry at index 0 is told as day 1. The
            // collection's log and history count in the same way.
            const QString name = QString::number(index + 1);
            described.days.append({ readDailyRewardOf(day.value("free").toObject(), name),
                readDailyRewardOf(day.value("premium").toObject(), name) });
        }
        for (const QJsonValue value : wall.value("bonuses").toArray()) {
            const QJsonObject bonus = value.toObject();
            described.bonuses.append(
                { requiredText(bonus, "name"), static_cast<uint8_t>(integerIn(bonus, "streak", 0, 1, 255)) });
        }
        described.maxFreeStreak = static_cast<uint8_t>(integerIn(wall, "maxFreeStreak", 0, 0, 255));
        described.position = static_cast<uint8_t>(integerIn(wall, "position", 0, 0, 255));
        // The position counts from 0: seven days allow 0 to 6. The description cannot start with a
        // wall that is used up, and without days the position is not checked at all.
        if (!described.days.isEmpty() && described.position >= described.days.size())
            failDescription("the daily reward \"position\" is no day of the wall");
        described.streak = static_cast<uint16_t>(integerIn(wall, "streak", 0, 0, 65535));
        described.instantAccesses = static_cast<uint32_t>(integerIn(wall, "instantAccesses", 0, 0, 1000000));
        described.jokers = static_cast<uint16_t>(integerIn(wall, "jokers", 0, 0, 65535));
    }

    void readCharacterInfo(const QJsonObject& info)
    {
        TCharacterInfoDescription& described = m_world.characterInfo;
        described.title = info.value("title").toString();
        // Deaths and kills have the same shape, so each key is paired with the list it fills. The
        // entries keep the order of the description.
        for (const auto& [key, list] : { std::make_pair(QString("deaths"), &described.deaths),
                 std::make_pair(QString("kills"), &described.kills) }) {
            for (const QJsonValue value : info.value(key).toArray()) {
                const QJsonObject object = value.toObject();
                TCharacterInfoDescription::TEvent event;
                event.time = static_cast<uint32_t>(integerIn(object, "time", 0, 0, std::numeric_limits<int>::max()));
                event.text = requiredText(object, "text");
                event.status = static_cast<uint8_t>(integerIn(object, "status", 0, 0, 4));
                list->append(event);
            }
        }
        described.achievementPoints = static_cast<uint16_t>(integerIn(info, "achievementPoints", 0, 0, 65535));
        for (const QJsonValue value : info.value("achievements").toArray()) {
            const QJsonObject object = value.toObject();
            TCharacterInfoDescription::TAchievement achievement;
            achievement.id = static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535));
            achievement.time = static_cast<uint32_t>(integerIn(object, "time", 0, 0, std::numeric_limits<int>::max()));
            achievement.secret = object.value("secret").toBool();
            // Only a secret achievement carries its texts and grade. For the others the id is
            // enough, and texts given for them are ignored without an error.
            if (achievement.secret) {
                achievement.name = requiredText(object, "name");
                achievement.description = requiredText(object, "description");
                achievement.grade = static_cast<uint8_t>(integerIn(object, "grade", 1, 1, 3));
            }
            described.achievements.append(achievement);
        }
        for (const QJsonValue value : info.value("items").toArray()) {
            const QJsonObject object = value.toObject();
            static const QStringList places { "inventory", "storeInbox", "stash", "depot", "inbox" };
            TCharacterInfoDescription::TItem item;
            // The stored number is the position in `places`: "inventory" is 0 and "stash" 2. The
            // order of the names is therefore part of the data, and a new place belongs at the
            // end.
            const int place = places.indexOf(object.value("place").toString());
            if (place < 0)
                failDescription(QString("the character item place \"%1\" is none of %2")
                                    .arg(object.value("place").toString(), places.join(", ")));
            item.place = static_cast<uint8_t>(place);
            item.typeId = static_cast<uint16_t>(integerIn(object, "type", 0, 0, 65535));
            // The item has to be of a type the world describes, as with things on the map, though
            // only its id and count are kept here.
            if (m_world.types.count(item.typeId) == 0)
                failDescription(QString("the character item type %1 is not a type of the world").arg(item.typeId));
            item.count = static_cast<uint32_t>(integerIn(object, "count", 1, 1, 1000000000));
            described.items.append(item);
        }
        for (const QJsonValue value : info.value("outfits").toArray()) {
            const QJsonObject object = value.toObject();
            described.outfits.append({ static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535)),
                requiredText(object, "name"), static_cast<uint8_t>(integerIn(object, "addons", 0, 0, 3)),
                static_cast<uint8_t>(integerIn(object, "source", 0, 0, 2)) });
        }
        described.loyaltyTitle = info.value("loyaltyTitle").toString();
        for (const QJsonValue value : info.value("badges").toArray()) {
            const QJsonObject object = value.toObject();
            described.badges.append(
                { static_cast<uint32_t>(integerIn(object, "id", 0, 1, 65535)), requiredText(object, "name") });
        }
        // Collects the ids both to refuse repeated ones and to check the current title, which
        // names one of them.
        std::set<int> titleIds;
        for (const QJsonValue value : info.value("titles").toArray()) {
            const QJsonObject object = value.toObject();
            TCharacterInfoDescription::TTitle title { static_cast<uint8_t>(integerIn(object, "id", 0, 1, 255)),
                requiredText(object, "name"), object.value("description").toString(),
                object.value("permanent").toBool(), object.value("unlocked").toBool() };
            if (!titleIds.insert(title.id).second)
                failDescription(QString("the character title %1 is listed twice").arg(title.id));
            described.titles.append(title);
        }
        described.currentTitle = static_cast<uint8_t>(integerIn(info, "currentTitle", 0, 0, 255));
        // 0 stands for no current title and needs no entry. The title may be one that is not
        // unlocked: its presence in the list is what is tested.
        if (described.currentTitle != 0 && titleIds.count(described.currentTitle) == 0)
            failDescription(QString("the current title %1 is none of the titles").arg(described.currentTitle));
        readStorePurchases(info.value("storePurchases").toObject(), described.storePurchases);
        for (const QJsonValue value : info.value("refused").toArray()) {
            const int kind = value.toInt(-1);
            // The range is tested first, so the cast in contains() sees numbers from 0 to 11
            // alone. Without that order 256 would become 0 and be reported as a repeat.
            if (kind < 0 || kind > 11 || described.refused.contains(static_cast<uint8_t>(kind)))
                failDescription(QString("the refused character information kind %1 lies outside 0 to 11 or is "
                                        "listed twice")
                                    .arg(kind));
            described.refused.append(static_cast<uint8_t>(kind));
        }
    }

    // Serves the bought blessings and the hireling outfits, which have the same shape. An entry
    // without a count is there once.
    static QList<std::pair<QString, uint8_t>> namesAndCounts(const QJsonArray& list)
    {
        QList<std::pair<QString, uint8_t>> read;
        for (const QJsonValue value : list) {
            const QJsonObject object = value.toObject();
            read.append({ requiredText(object, "name"), static_cast<uint8_t>(integerIn(object, "count", 1, 1, 255)) });
        }
        return read;
    }

    void readStorePurchases(const QJsonObject& purchases, TCharacterInfoDescription::TStorePurchases& described)
    {
        described.storeXpBoost = static_cast<uint32_t>(integerIn(purchases, "storeXpBoost", 0, 0, 1000000000));
        described.dailyRewardXpBoost
            = static_cast<uint32_t>(integerIn(purchases, "dailyRewardXpBoost", 0, 0, 1000000000));
        described.blessings = namesAndCounts(purchases.value("blessings").toArray());
        described.preySlots = static_cast<uint8_t>(integerIn(purchases, "preySlots", 0, 0, 255));
        described.preyWildcards = static_cast<uint8_t>(integerIn(purchases, "preyWildcards", 0, 0, 255));
        described.collectionTokens = static_cast<uint8_t>(integerIn(purchases, "collectionTokens", 0, 0, 255));
        described.charmExpansion = purchases.value("charmExpansion").toBool();
        described.hirelings = static_cast<uint8_t>(integerIn(purchases, "hirelings", 0, 0, 255));
        // The jobs are plain numbers from 0 to 3, and unlike the refused kinds above they may
        // repeat.
        for (const QJsonValue value : purchases.value("hirelingJobs").toArray()) {
            const int job = value.toInt(-1);
            if (job < 0 || job > 3)
                failDescription(QString("the hireling job %1 lies outside 0 to 3").arg(job));
            described.hirelingJobs.append(static_cast<uint8_t>(job));
        }
        described.hirelingOutfits = namesAndCounts(purchases.value("hirelingOutfits").toArray());
        for (const QJsonValue value : purchases.value("houseItems").toArray()) {
            const QJsonObject object = value.toObject();
            described.houseItems.append({ static_cast<uint16_t>(integerIn(object, "type", 0, 1, 65535)),
                requiredText(object, "name"), static_cast<uint8_t>(integerIn(object, "count", 1, 1, 255)) });
        }
    }

    void readBestiary(const QJsonObject& bestiary)
    {
        // Filled in steps that build on each other: the classification names, then the races that
        // each name one, then the bonus effects and the tracked races that point to a race. Every
        // reference is checked when it is read, so the steps have to stay in this order.
        TBestiaryDescription& described = m_world.bestiary;
        for (const QJsonValue value : bestiary.value("classifications").toArray()) {
            const QString name = value.toString();
            if (name.isEmpty() || described.classifications.contains(name))
                failDescription(QString("bestiary classification \"%1\" is empty or listed twice").arg(name));
            described.classifications.append(name);
        }
        std::set<int> raceIds;
        for (const QJsonValue value : bestiary.value("races").toArray()) {
            const TBestiaryRaceDescription race = readBestiaryRace(value.toObject());
            if (!raceIds.insert(race.id).second)
                failDescription(QString("bestiary race %1 is listed twice").arg(race.id));
            described.races.append(race);
        }
        // State 4 is the highest that readBestiaryRace() accepts. A race that is not in the list
        // counts as not unlocked, so this also refuses unknown races.
        const auto fullyUnlocked = [&described](int raceId) {
            return std::any_of(described.races.begin(), described.races.end(),
                [raceId](const TBestiaryRaceDescription& race) { return race.id == raceId && race.unlockState == 4; });
        };
        std::set<int> effectIds;
        std::set<int> assignedRaces;
        for (const QJsonValue value : bestiary.value("bonusEffects").toArray()) {
            const QJsonObject object = value.toObject();
            TBonusEffectDescription effect;
            effect.id = static_cast<uint8_t>(integerIn(object, "id", 0, 0, 255));
            if (!effectIds.insert(effect.id).second)
                failDescription(QString("bonus effect %1 is listed twice").arg(effect.id));
            effect.name = requiredText(object, "name");
            effect.description = requiredText(object, "description");
            effect.type = static_cast<uint8_t>(integerIn(object, "type", 0, 0, 2));
            effect.unlockCost = static_cast<uint16_t>(integerIn(object, "unlockCost", 0, 0, 65535));
            effect.unlocked = object.value("unlocked").toBool();
            effect.race = static_cast<uint16_t>(integerIn(object, "race", 0, 0, 65535));
            effect.clearCost = static_cast<uint32_t>(integerIn(object, "clearCost", 0, 0, 1000000000));
            // Race 0 means that the effect is not assigned. An effect on race 12 passes when the
            // effect itself is unlocked and race 12 is listed with the unlock state 4.
            if (effect.race != 0 && (!effect.unlocked || !fullyUnlocked(effect.race)))
                failDescription(QString("bonus effect %1 is assigned to race %2, which is not fully unlocked or the "
                                        "effect is locked")
                                    .arg(effect.id)
                                    .arg(effect.race));
            // A race holds one effect at most. The first half of the condition keeps 0 out of the
            // set, since many effects may be unassigned at the same time.
            if (effect.race != 0 && !assignedRaces.insert(effect.race).second)
                failDescription(QString("race %1 holds two bonus effects").arg(effect.race));
            described.bonusEffects.append(effect);
        }
        described.bonusPoints = integerIn(bestiary, "bonusPoints", 0, 0, 1000000000);
        described.remainingAssignable = integerIn(bestiary, "remainingAssignable", -1, -1, 254);
        for (const QJsonValue value : bestiary.value("tracked").toArray()) {
            // An entry that is no whole number becomes -1, which is not among the race ids, as
            // those start at 0 or above.
            const int raceId = value.toInt(-1);
            if (raceIds.count(raceId) == 0 || described.tracked.contains(static_cast<uint16_t>(raceId)))
                failDescription(QString("the tracked race %1 is not in the bestiary or listed twice").arg(raceId));
            described.tracked.append(static_cast<uint16_t>(raceId));
        }
        // The tracker follows at most 50 races.
        if (described.tracked.size() > 50)
            failDescription("more than 50 tracked races");
    }

    TBestiaryRaceDescription readBestiaryRace(const QJsonObject& object)
    {
        TBestiaryRaceDescription race;
        race.id = static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535));
        race.classification = requiredText(object, "classification");
        // The classification has to be among the names that readBestiary() has stored before it
        // calls this method, in the same spelling.
        if (!m_world.bestiary.classifications.contains(race.classification))
            failDescription(
                QString("race %1 is of the unknown classification \"%2\"").arg(race.id).arg(race.classification));
        race.unlockState = static_cast<uint8_t>(integerIn(object, "unlockState", 0, 0, 4));
        race.kills = static_cast<uint32_t>(integerIn(object, "kills", 0, 0, 1000000000));
        const QJsonArray stages = object.value("stageKills").toArray();
        // Unlike most lists of numbers here, this one has no preset to fall back on: a race
        // without it is refused.
        if (stages.size() != 3)
            failDescription(QString("race %1 has no \"stageKills\" of three numbers").arg(race.id));
        for (int stage = 0; stage < 3; ++stage) {
            const int kills = stages[stage].toInt(-1);
            // Each stage needs at least as many kills as the one before, and equal numbers pass:
            // [10, 10, 50] is accepted, [10, 5, 50] is not. The test for stage > 0 keeps the first
            // round from looking at index -1.
            if (kills < 0 || kills > 65535 || (stage > 0 && kills < race.stageKills[size_t(stage - 1)]))
                failDescription(QString("the stage kills of race %1 are not rising numbers up to 65535").arg(race.id));
            race.stageKills[size_t(stage)] = static_cast<uint16_t>(kills);
        }
        race.difficulty = static_cast<uint8_t>(integerIn(object, "difficulty", 0, 0, 5));
        race.occurrence = static_cast<uint8_t>(integerIn(object, "occurrence", 0, 0, 3));
        const QJsonArray loot = object.value("loot").toArray();
        // The race message counts its loot in one byte.
        if (loot.size() > 255)
            failDescription(QString("race %1 has more than 255 loot entries").arg(race.id));
        for (const QJsonValue value : loot) {
            const QJsonObject entry = value.toObject();
            TBestiaryLootDescription item;
            item.typeId = static_cast<uint16_t>(integerIn(entry, "id", 0, 0, 65279));
            // A loot entry of type 0 needs no name, and one that is given is dropped. For any
            // other type the name is required.
            item.name = item.typeId == 0 ? QString() : requiredText(entry, "name");
            item.rarity = static_cast<uint8_t>(integerIn(entry, "rarity", 0, 0, 4));
            item.several = entry.value("several").toBool();
            item.specialEvent = entry.value("specialEvent").toBool();
            race.loot.append(item);
        }
        race.bonusPoints = static_cast<uint16_t>(integerIn(object, "bonusPoints", 0, 0, 65535));
        race.attack = static_cast<uint8_t>(integerIn(object, "attack", 0, 0, 2));
        race.spellcaster = object.value("spellcaster").toBool();
        race.hitpoints = static_cast<uint32_t>(integerIn(object, "hitpoints", 0, 0, 1000000000));
        race.experience = static_cast<uint32_t>(integerIn(object, "experience", 0, 0, 1000000000));
        race.speed = static_cast<uint16_t>(integerIn(object, "speed", 0, 0, 65535));
        race.armor = static_cast<uint16_t>(integerIn(object, "armor", 0, 0, 65535));
        // A mitigation may have a fraction, which integerIn() would refuse, so it is read directly
        // and its range is tested by hand. A value that is no number reads as 0.
        race.mitigation = object.value("mitigation").toDouble(0.0);
        if (race.mitigation < 0.0 || race.mitigation > 100.0)
            failDescription(QString("the mitigation of race %1 lies outside 0 to 100").arg(race.id));
        const QJsonArray resistances = object.value("resistances").toArray();
        if (resistances.size() > 255)
            failDescription(QString("race %1 has more than 255 resistances").arg(race.id));
        for (const QJsonValue value : resistances) {
            const QJsonObject entry = value.toObject();
            // The percentage is signed and 100 when it is left out. Its bounds are those of a
            // 16-bit signed number, so the cast keeps each accepted value.
            race.resistances.append({ static_cast<uint8_t>(integerIn(entry, "element", 0, 0, 11)),
                static_cast<int16_t>(integerIn(entry, "percent", 100, -32768, 32767)) });
        }
        for (const QJsonValue value : object.value("locations").toArray())
            race.locations.append(value.toString());
        race.canAssignBonusEffect = object.value("canAssignBonusEffect").toBool(true);
        return race;
    }

    void readPlayerTrade(const QJsonValue& block)
    {
        // An absent block means no trading partner. An empty object is not the same: it goes on
        // and fails for the missing "partner".
        if (block.isUndefined())
            return;
        const QJsonObject trade = block.toObject();
        m_world.playerTrade.partner = requiredText(trade, "partner");
        const QJsonArray offer = trade.value("offer").toArray();
        // The offer counts its objects in one byte; a trade window shows a few.
        if (offer.isEmpty() || offer.size() > 8)
            failDescription("the trading partner offers no objects or more than 8");
        for (const QJsonValue value : offer) {
            const int typeId = value.toInt(0);
            const bool known = m_world.types.find(static_cast<uint16_t>(typeId)) != m_world.types.end();
            // The range test is needed beside the lookup, because the lookup works on the number
            // cut to 16 bits: 68836 would be looked up as 3300 and could seem known.
            if (typeId < 1 || typeId > 65535 || !known)
                failDescription(QString("the trading partner's type %1 is not among the types").arg(typeId));
            m_world.playerTrade.offer.append(static_cast<uint16_t>(typeId));
        }
    }

    // Reads the auction's ordinary and store objects, which have the same shape. An entry without
    // an amount stands for one piece.
    QList<std::pair<uint16_t, uint32_t>> readAuctionObjects(const QJsonArray& objects)
    {
        QList<std::pair<uint16_t, uint32_t>> read;
        for (const QJsonValue value : objects) {
            const QJsonObject object = value.toObject();
            const auto typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 1, 65535));
            if (m_world.types.find(typeId) == m_world.types.end())
                failDescription(QString("auctioned type %1 is not among the types").arg(typeId));
            read.append({ typeId, static_cast<uint32_t>(integerIn(object, "amount", 1, 1, 1'000'000'000)) });
        }
        return read;
    }

    void readCharacterTrade(const QJsonValue& block)
    {
        if (block.isUndefined())
            return;
        const QJsonObject trade = block.toObject();
        TCharacterTradeDescription& described = m_world.characterTrade;
        // Set as soon as the block exists, even an empty one. The auction answers its requests
        // with data only when this flag is set.
        described.present = true;
        // A condition counts as fulfilled unless it says otherwise, and the order of the
        // description is the one the client gets.
        for (const QJsonValue value : trade.value("conditions").toArray())
            described.conditions.append(
                { requiredText(value.toObject(), "text"), value.toObject().value("fulfilled").toBool(true) });
        described.minimumBid = static_cast<uint16_t>(integerIn(trade, "minimumBid", 0, 0, 65535));
        described.items = readAuctionObjects(trade.value("items").toArray());
        described.storeItems = readAuctionObjects(trade.value("storeItems").toArray());
        // The entries of a category are optional: one with a text alone is sent with a count of 0.
        for (const QJsonValue value : trade.value("highlights").toArray()) {
            const QJsonObject object = value.toObject();
            TCharacterTradeDescription::TCategory category;
            // Skills (0) to bosstiary (13).
            category.category = static_cast<uint8_t>(integerIn(object, "category", 0, 0, 13));
            category.text = requiredText(object, "text");
            for (const QJsonValue entry : object.value("entries").toArray())
                category.highlights.append({ static_cast<uint16_t>(integerIn(entry.toObject(), "id", 0, 0, 65535)),
                    requiredText(entry.toObject(), "text") });
            described.categories.append(category);
        }
        described.fee = static_cast<uint16_t>(integerIn(trade, "fee", 0, 0, 65535));
        for (const QJsonValue error : trade.value("errors").toArray())
            described.errors.append(error.toString());
    }

    testsupport::peers::TPeerImbuement readImbuement(const QJsonObject& object)
    {
        testsupport::peers::TPeerImbuement imbuement;
        imbuement.id = static_cast<uint32_t>(integerIn(object, "id", 0, 1, std::numeric_limits<int32_t>::max()));
        imbuement.name = requiredText(object, "name");
        imbuement.description = object.value("description").toString();
        imbuement.category = requiredText(object, "category");
        imbuement.iconId = static_cast<uint16_t>(integerIn(object, "icon", 0, 0, 65535));
        imbuement.durationSeconds
            = static_cast<uint32_t>(integerIn(object, "duration", 0, 1, std::numeric_limits<int32_t>::max()));
        imbuement.premiumOnly = object.value("premium").toBool();
        const QJsonArray sources = object.value("sources").toArray();
        if (sources.size() > 255)
            failDescription(QString("imbuement %1 takes more than 255 materials").arg(imbuement.id));
        for (const QJsonValue value : sources) {
            const QJsonObject source = value.toObject();
            // The message for an unknown material names the imbuement by its id, so the id has to
            // be read before the materials. A material without a count is needed once.
            imbuement.sources.append({ typeIn(source, QString("a material of imbuement %1").arg(imbuement.id)),
                requiredText(source, "name"), static_cast<uint16_t>(integerIn(source, "count", 1, 1, 65535)) });
        }
        imbuement.goldCost
            = static_cast<uint32_t>(integerIn(object, "gold", 0, 0, std::numeric_limits<int32_t>::max()));
        imbuement.successRate = static_cast<uint8_t>(integerIn(object, "successRate", 100, 0, 100));
        imbuement.protectionGoldCost
            = static_cast<uint32_t>(integerIn(object, "protectionGold", 0, 0, std::numeric_limits<int32_t>::max()));
        return imbuement;
    }

    // An object type of the world; `what` names it in errors.
    uint16_t typeIn(const QJsonObject& object, const QString& what) const
    {
        const auto id = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
        if (m_world.types.count(id) == 0)
            failDescription(QString("%1 (%2) is not among the types").arg(what).arg(id));
        return id;
    }

    void readImbuing(const QJsonObject& imbuing)
    {
        if (imbuing.isEmpty())
            return;
        TImbuingDescription& description = m_world.imbuing;
        // The station is read as soon as the section has any key, so a section that lists
        // imbuements but no station "id" is refused.
        description.stationTypeId = typeIn(imbuing, "the imbuing station");
        description.clearingCost
            = static_cast<uint32_t>(integerIn(imbuing, "clearingCost", 0, 0, std::numeric_limits<int32_t>::max()));
        // Keeps the ids of the listed imbuements, first to refuse repeats and then to check the
        // objects below, which may hold these imbuements alone. The list therefore has to be read
        // before the objects.
        std::set<uint32_t> ids;
        for (const QJsonValue value : imbuing.value("imbuements").toArray()) {
            description.imbuements.append(readImbuement(value.toObject()));
            // The imbuement has already been appended when its id is tested. A repeat ends the
            // whole reading, so the extra entry is not seen by anyone.
            if (!ids.insert(description.imbuements.last().id).second)
                failDescription(QString("imbuement %1 is listed twice").arg(description.imbuements.last().id));
        }
        for (const QJsonValue value : imbuing.value("materials").toArray()) {
            const QJsonObject material = value.toObject();
            description.ownedSources.append({ typeIn(material, "an owned material"),
                static_cast<uint16_t>(integerIn(material, "count", 1, 1, 65535)) });
        }
        std::set<int> imbuementSlots;
        for (const QJsonValue value : imbuing.value("objects").toArray()) {
            const QJsonObject object = value.toObject();
            TImbuedObjectDescription imbued;
            imbued.slot = integerIn(object, "slot", 0, 1, 10);
            // Imbuements are told for an object that the player wears, so the slot has to be
            // filled by the "inventory" section, which read() has handled long before.
            if (m_world.inventory.count(imbued.slot) == 0)
                failDescription(QString("the imbued object of inventory slot %1 is not worn").arg(imbued.slot));
            // One entry describes all imbuement slots of an object; a second entry for the same
            // inventory slot is refused and not merged.
            if (!imbuementSlots.insert(imbued.slot).second)
                failDescription(QString("inventory slot %1 is imbued twice").arg(imbued.slot));
            const QJsonArray imbuements = object.value("imbuements").toArray();
            if (imbuements.isEmpty() || imbuements.size() > 255)
                failDescription(QString("the imbued object of slot %1 needs 1 to 255 slots").arg(imbued.slot));
            for (const QJsonValue entry : imbuements) {
                const QJsonObject slot = entry.toObject();
                const auto id = static_cast<uint32_t>(integerIn(slot, "id", 0, 0, std::numeric_limits<int32_t>::max()));
                // The id 0 passes without a lookup, so a slot can be listed without an imbuement
                // in it. Each other id has to be one of the listed imbuements.
                if (id != 0 && ids.count(id) == 0)
                    failDescription(QString("the imbued object of slot %1 holds the unknown imbuement %2")
                                        .arg(imbued.slot)
                                        .arg(id));
                imbued.imbuementSlots.append({ id,
                    static_cast<uint32_t>(integerIn(slot, "remaining", 0, 0, std::numeric_limits<int32_t>::max())) });
            }
            description.objects.append(imbued);
        }
        if (description.objects.isEmpty())
            failDescription("the imbuing station has no imbued object to show");
    }

    void readBlessings(const QJsonObject& blessings)
    {
        if (blessings.isEmpty())
            return;
        testsupport::peers::TPeerBlessingsDialog& dialog = m_world.blessings;
        // A blessing is a single bit, so the nine powers of two from 1 to 256 are the valid
        // values. A sum such as 3 is refused, and so is the 0 of a missing key.
        static const std::set<int> bits { 1, 2, 4, 8, 16, 32, 64, 128, 256 };
        for (const QJsonValue value : blessings.value("blessings").toArray()) {
            const QJsonObject entry = value.toObject();
            const int blessing = integerIn(entry, "blessing", 0, 0, 256);
            if (bits.count(blessing) == 0)
                failDescription(QString("%1 is not a blessing").arg(blessing));
            dialog.blessings.append(
                { static_cast<uint16_t>(blessing), static_cast<uint8_t>(integerIn(entry, "charges", 0, 0, 255)),
                    static_cast<uint8_t>(integerIn(entry, "store", 0, 0, 255)) });
        }
        if (dialog.blessings.isEmpty() || dialog.blessings.size() > 255)
            failDescription("the blessings dialog lists 1 to 255 blessings");
        // In wire order; a container loss of 255 stands for all of it.
        static const char* const figures[] = { "promotionLossReduction", "pvpDeathLow", "pvpDeathHigh", "pveDeath",
            "pvpContainerLoss", "pveContainerLoss" };
        // Names and figures are matched by index. The loop is bounded by the array in the dialog,
        // so the list of names has to be at least as long as that array.
        for (size_t index = 0; index < dialog.figures.size(); ++index)
            dialog.figures[index] = static_cast<uint8_t>(integerIn(blessings, figures[index], 0, 0, 255));
        // 1 and 2 are the places of "pvpDeathLow" and "pvpDeathHigh" in the names above and have
        // to follow when these are reordered. Equal figures pass.
        if (dialog.figures[2] < dialog.figures[1])
            failDescription("\"pvpDeathHigh\" lies below \"pvpDeathLow\"");
        dialog.skull = blessings.value("skull").toBool();
        dialog.amuletOfLoss = blessings.value("amuletOfLoss").toBool();
        for (const QJsonValue value : blessings.value("history").toArray()) {
            const QJsonObject entry = value.toObject();
            dialog.history.append(
                { static_cast<uint32_t>(integerIn(entry, "time", 0, 0, std::numeric_limits<int32_t>::max())),
                    static_cast<uint8_t>(integerIn(entry, "kind", 0, 0, 6)), requiredText(entry, "text") });
        }
        if (dialog.history.size() > 255)
            failDescription("the blessing history holds at most 255 entries");
    }

    void readSkillWheel(const QJsonValue& block)
    {
        if (block.isUndefined())
            return;
        // No tile of the wheel takes more than 200 points; the message carries each in 16 bits.
        constexpr int largestTileMaximum = 200;
        const QJsonObject object = block.toObject();
        TSkillWheelDescription& wheel = m_world.skillWheel;
        // Marks that the world describes a wheel, which a total of 0 points alone could not tell
        // from a missing block.
        wheel.present = true;
        wheel.totalPoints = static_cast<uint16_t>(integerIn(object, "totalPoints", 0, 0, 65535));
        const QJsonArray tiles = object.value("tiles").toArray();
        // The tiles are required in full, as a tile is known by its position alone. An unused one
        // is written as 0.
        if (tiles.size() != int(wheel.tiles.size()))
            failDescription("the skill wheel needs the points of its 36 tiles");
        // Adds up the tiles to compare them with the total: with 100 points in total, tiles of 60
        // and 50 make 110 and fail, while a sum below the total leaves points unspent. At most 36
        // * 200 = 7200 come together, far within an int.
        int spent = 0;
        for (int tile = 0; tile < tiles.size(); ++tile) {
            const int points = tiles.at(tile).toInt(-1);
            if (points < 0 || points > largestTileMaximum)
                failDescription(QString("skill wheel tile %1 holds no number of points from 0 to 200").arg(tile));
            wheel.tiles[size_t(tile)] = static_cast<uint16_t>(points);
            spent += points;
        }
        if (spent > wheel.totalPoints)
            failDescription("the skill wheel's tiles hold more than its total points");
    }

    void readResourceBalances(const QJsonArray& balances)
    {
        for (const QJsonValue value : balances) {
            const QJsonObject object = value.toObject();
            const auto resource = static_cast<uint8_t>(integerIn(object, "resource", 0, 0, 255));
            // Stored by resource, so a later entry for the same one replaces the earlier. Amounts
            // may be negative.
            m_world.resourceBalances[resource] = integerIn(object, "amount", 0, -1000000000, 1000000000);
        }
    }

    void readVips(const QJsonObject& vips)
    {
        m_world.freeVipGroups = integerIn(vips, "freeGroups", 0, 0, 255);
        // The groups are read before the entries, which name them by id. 0 is a valid group id, so
        // the entries use -1 for a value that is no number, and that is in no group.
        std::set<int> groupIds;
        for (const QJsonValue value : vips.value("groups").toArray()) {
            const QJsonObject object = value.toObject();
            const int id = integerIn(object, "id", 0, 0, 255);
            if (!groupIds.insert(id).second)
                failDescription(QString("VIP group %1 is listed twice").arg(id));
            m_world.vipGroups.append(
                { static_cast<uint8_t>(id), requiredText(object, "name"), object.value("editable").toBool(true) });
        }
        std::set<uint32_t> ids;
        for (const QJsonValue value : vips.value("entries").toArray()) {
            const QJsonObject object = value.toObject();
            TVipDescription vip;
            vip.id = static_cast<uint32_t>(integerIn(object, "id", 0, 1, 0x7fffffff));
            if (!ids.insert(vip.id).second)
                failDescription(QString("VIP %1 is listed twice").arg(vip.id));
            vip.name = requiredText(object, "name");
            vip.description = object.value("description").toString();
            vip.icon = static_cast<uint8_t>(integerIn(object, "icon", 0, 0, 10));
            vip.notify = object.value("notify").toBool();
            vip.state = static_cast<uint8_t>(integerIn(object, "state", 0, 0, 5));
            for (const QJsonValue group : object.value("groups").toArray()) {
                const int id = group.toInt(-1);
                if (groupIds.count(id) == 0)
                    failDescription(QString("VIP %1 is in the unknown group %2").arg(vip.name).arg(id));
                // The id was found among the groups, so it is from 0 to 255 and fits the byte. An
                // entry may be in several groups or in none.
                vip.groupIds.append(static_cast<uint8_t>(id));
            }
            m_world.vips.append(vip);
        }
    }

    void readNews(const QJsonObject& news)
    {
        // Once more the preset is the default, so a world without a "news" section keeps it and
        // has no entries.
        m_world.newsMaxEditDate = integerIn(news, "maxEditDate", m_world.newsMaxEditDate, 1, 1000000);
        std::set<uint32_t> ids;
        for (const QJsonValue value : news.value("entries").toArray()) {
            const QJsonObject object = value.toObject();
            TNewsEntryDescription entry;
            entry.id = static_cast<uint32_t>(integerIn(object, "id", 0, 1, 1000000));
            if (!ids.insert(entry.id).second)
                failDescription(QString("news entry %1 is listed twice").arg(entry.id));
            entry.category = requiredText(object, "category");
            entry.type = object.value("type").toString("REGULAR");
            entry.headline = requiredText(object, "headline");
            entry.message = requiredText(object, "message");
            // The age is kept as a number of days and not as a date, so the description does not
            // grow old. Without the key the entry is of today.
            entry.daysAgo = integerIn(object, "daysAgo", 0, 0, 3650);
            m_world.news.append(entry);
        }
    }

    void readEventSchedule(const QJsonArray& schedule)
    {
        for (const QJsonValue value : schedule) {
            const QJsonObject object = value.toObject();
            TScheduledEventDescription event;
            event.name = requiredText(object, "name");
            event.description = requiredText(object, "description");
            event.colorLight = requiredText(object, "colorLight");
            event.colorDark = requiredText(object, "colorDark");
            event.fromDay = integerIn(object, "fromDay", 0, -366, 366);
            // The first day serves as default and as lower bound of the last: a "fromDay" of 5
            // alone gives an event from 5 to 5, and a "toDay" of 4 beside it fails. The days may
            // be negative, down to -366, for events that have already begun.
            event.toDay = integerIn(object, "toDay", event.fromDay, event.fromDay, 366);
            event.displayPriority = integerIn(object, "displayPriority", 0, 0, 1000);
            event.seasonal = object.value("seasonal").toBool(false);
            m_world.eventSchedule.append(event);
        }
    }

    TTestWorldDescription& m_world;
    // The number of the last market offer read. It is raised before use, so the first offer gets
    // 1.
    uint16_t m_marketOfferCounter = 0;
};
} // namespace

// The number is the position in `names` plus one, so the order of the names is fixed: "Knight"
// gives 1 and "druid" 4, whatever the case of the letters. Any other text, such as the default
// "None", gives 0.
uint8_t TCharacterDescription::vocationNumber() const
{
    const QString names[] = { "knight", "paladin", "sorcerer", "druid" };
    const auto found = std::find(std::begin(names), std::end(names), vocation.toLower());
    return found == std::end(names) ? 0 : static_cast<uint8_t>(found - std::begin(names) + 1);
}

// A promotion adds 10 to the number: a paladin is 2, a promoted one 12.
uint8_t TCharacterDescription::vocationWithPromotion() const
{
    constexpr uint8_t promotedOffset = 10;
    return static_cast<uint8_t>(vocationNumber() + (promoted ? promotedOffset : 0));
}

// The prefix is for the four known vocations: a promoted "Knight" becomes "Veteran Knight", while
// "None" stays as it is even when the character is promoted.
QString TCharacterDescription::vocationName() const
{
    return promoted && vocationNumber() != 0 ? "Veteran " + vocation : vocation;
}

// Gives a null pointer for a race that is not listed, which the reader uses as its test. The
// pointer leads into `bosses`, so it must not be kept across a change of that list.
const TBosstiaryBossDescription* TBosstiaryDescription::boss(uint32_t raceId) const
{
    const auto found = std::find_if(bosses.begin(), bosses.end(),
        [raceId](const TBosstiaryBossDescription& boss) { return boss.raceId == raceId; });
    return found == bosses.end() ? nullptr : &*found;
}

// Returns a copy of the JSON with its positions moved by dx and dy, the floor left alone. With dx
// 100 and dy 0, "at": [10, 20, 7] becomes [110, 20, 7]. It works on the raw JSON, before
// fromJson(), so the result still has to be read and checked.
QJsonValue TTestWorldDescription::movedBy(const QJsonValue& json, int dx, int dy)
{
    if (json.isArray()) {
        QJsonArray moved;
        for (const QJsonValue& entry : json.toArray())
            moved.append(movedBy(entry, dx, dy));
        return moved;
    }
    // Texts, numbers, flags and nulls end the recursion unchanged; arrays and objects are walked
    // through at every depth.
    if (!json.isObject())
        return json;
    static const QStringList positionKeys { "start", "from", "to", "at" };
    QJsonObject object = json.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const QJsonArray position = entry.value().toArray();
        // Both the key and the length are tested. Other lists of three numbers, such as a forge
        // object with type id, tier and count, must not be moved, and a key such as "to" may hold
        // something else, which is then walked through like any value.
        if (positionKeys.contains(entry.key()) && position.size() == 3)
            entry.value() = QJsonArray { position[0].toInt() + dx, position[1].toInt() + dy, position[2].toInt() };
        else
            entry.value() = movedBy(entry.value(), dx, dy);
    }
    return object;
}

TTestWorldDescription TTestWorldDescription::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A syntax error gives a null document. JSON that is correct but has a list at its top is
    // refused as well, since the sections are found by key.
    if (document.isNull() || !document.isObject())
        failDescription("not a JSON object: " + error.errorString());
    TTestWorldDescription world;
    // The reader lives for this one statement. If it throws, the half-filled world is dropped with
    // the exception, so a caller receives a checked world or none.
    TDescriptionReader(world).read(document.object());
    return world;
}

} // namespace quarn::testworld
