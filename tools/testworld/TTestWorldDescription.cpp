#include "TTestWorldDescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

namespace quarn::testworld {

namespace {
[[noreturn]] void failDescription(const QString& what)
{
    throw std::runtime_error(("test world: " + what).toStdString());
}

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
    const int x = array[0].toInt(-1);
    const int y = array[1].toInt(-1);
    const int z = array[2].toInt(-1);
    if (x < 0 || x > 65535 || y < 0 || y > 65535 || z < 0 || z > 15)
        failDescription(QString("\"%1\" lies outside the map").arg(key));
    return { x, y, z };
}

EThingKind kindNamed(const QString& name)
{
    static const std::map<QString, EThingKind> kinds { { "ground", EThingKind::Ground },
        { "bottom", EThingKind::Bottom }, { "item", EThingKind::Item }, { "cumulative", EThingKind::Cumulative },
        { "container", EThingKind::Container }, { "expiring", EThingKind::Expiring } };
    const auto found = kinds.find(name);
    if (found == kinds.end())
        failDescription(QString("unknown kind \"%1\"").arg(name));
    return found->second;
}

TScriptEvent::EAction actionNamed(const QString& name)
{
    static const std::map<QString, TScriptEvent::EAction> actions { { "effect", TScriptEvent::EAction::Effect },
        { "missile", TScriptEvent::EAction::Missile }, { "numerical", TScriptEvent::EAction::Numerical },
        { "say", TScriptEvent::EAction::Say }, { "light", TScriptEvent::EAction::Light },
        { "time", TScriptEvent::EAction::Time }, { "private", TScriptEvent::EAction::Private },
        { "message", TScriptEvent::EAction::Message }, { "news", TScriptEvent::EAction::News },
        { "marker", TScriptEvent::EAction::Marker }, { "death", TScriptEvent::EAction::Death },
        { "spellCooldown", TScriptEvent::EAction::SpellCooldown },
        { "groupCooldown", TScriptEvent::EAction::GroupCooldown }, { "vipLogin", TScriptEvent::EAction::VipLogin },
        { "modal", TScriptEvent::EAction::Modal }, { "experience", TScriptEvent::EAction::Experience }, { "kill", TScriptEvent::EAction::Kill },
        { "impact", TScriptEvent::EAction::Impact }, { "looted", TScriptEvent::EAction::Looted },
        { "wasted", TScriptEvent::EAction::Wasted }, { "partyHunt", TScriptEvent::EAction::PartyHunt } };
    const auto found = actions.find(name);
    if (found == actions.end())
        failDescription(QString("unknown event \"%1\"").arg(name));
    return found->second;
}

class TDescriptionReader {
public:
    explicit TDescriptionReader(TTestWorldDescription& world)
        : m_world(world)
    {
    }

    void read(const QJsonObject& root)
    {
        m_world.worldName = requiredText(root, "world");
        m_world.compression = root.value("compression").toString("none");
        if (m_world.compression != "none" && m_world.compression != "packet" && m_world.compression != "stream")
            failDescription("\"compression\" is none, packet or stream");
        const QJsonObject ports = root.value("ports").toObject();
        m_world.loginPort = static_cast<uint16_t>(integerIn(ports, "login", 0, 0, 65535));
        m_world.protectedPort = static_cast<uint16_t>(integerIn(ports, "protected", 0, 0, 65535));
        m_world.unprotectedPort = static_cast<uint16_t>(integerIn(ports, "unprotected", 0, 0, 65535));
        for (const QJsonValue type : root.value("types").toArray()) {
            const QJsonObject object = type.toObject();
            // Below 100 lie the creature markers of the map messages.
            const auto id = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            m_world.types[id] = { kindNamed(object.value("kind").toString()), object.value("blocking").toBool(),
                integerIn(object, "slot", 0, 0, 10), object.value("name").toString(QString("object %1").arg(id)),
                integerIn(object, "maxTextLength", 0, 0, 65535), readInspection(object, id) };
        }
        for (const QJsonValue account : root.value("accounts").toArray())
            readAccount(account.toObject());
        if (m_world.accounts.isEmpty())
            failDescription("no account");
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
            if (m_world.inventory.count(number) != 0)
                failDescription(QString("inventory slot %1 is filled twice").arg(number));
            m_world.inventory[number] = readThing(object, QString("inventory slot %1").arg(number));
        }
        for (const QJsonValue creature : root.value("creatures").toArray())
            readCreature(creature.toObject());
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
        m_world.seed = static_cast<uint32_t>(integerIn(root, "seed", 1, 0, 1 << 30));
        for (const QJsonValue event : root.value("events").toArray())
            readEvent(event.toObject());
        readNews(root.value("news").toObject());
        readEventSchedule(root.value("eventSchedule").toArray());
        readMarketPrices(root.value("marketPrices").toArray());
        readForge(root.value("forge").toObject());
    }

private:
    static QList<std::pair<QString, QString>> readInspection(const QJsonObject& type, uint16_t id)
    {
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
            const QJsonArray skills = character.value("skills").toArray();
            if (!skills.isEmpty() && skills.size() != int(entry.skills.size()))
                failDescription(QString("%1 needs eight skills").arg(entry.name));
            for (int skill = 0; skill < skills.size(); ++skill) {
                const int level = skills.at(skill).toInt(-1);
                if (level < 0 || level > 65535)
                    failDescription(QString("a skill of %1 is not a level").arg(entry.name));
                entry.skills[size_t(skill)] = static_cast<uint16_t>(level);
            }
            entry.start = positionIn(character, "start");
            entry.tutorial = character.value("tutorial").toBool(false);
            // The map window is written for the surface floors only.
            if (entry.start.z > 7)
                failDescription(QString("%1 starts below the ground floor").arg(entry.name));
            account.characters.append(entry);
        }
        m_world.accounts.append(account);
    }

    void readArea(const QJsonObject& object)
    {
        const TTestWorldPosition from = positionIn(object, "from");
        const TTestWorldPosition to = positionIn(object, "to");
        if (from.z != to.z || from.x > to.x || from.y > to.y)
            failDescription("an area runs from its top left to its bottom right field on one floor");
        const bool edge = object.value("edge").toBool();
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
        const auto type = m_world.types.find(thing.typeId);
        if (type == m_world.types.end())
            failDescription(QString("type %1 at %2 is not among the types").arg(thing.typeId).arg(where));
        thing.count = static_cast<uint8_t>(integerIn(object, "count", 1, 1, 100));
        if (type->second.kind == EThingKind::Container) {
            const QJsonObject description = object.value("container").toObject();
            TContainerContents contents;
            contents.name = requiredText(description, "name");
            contents.slotCount = integerIn(description, "slots", 8, 1, 255);
            contents.pages = description.value("pages").toBool();
            for (const QJsonValue value : description.value("contents").toArray())
                contents.objects.append(readThing(value.toObject(), contents.name));
            // The protocol counts a container's objects in 16 bits.
            const int most = contents.pages ? 0xFFFF : contents.slotCount;
            if (contents.objects.size() > most)
                failDescription(QString("%1 holds more than its slots").arg(contents.name));
            thing.container = m_world.containers.size();
            m_world.containers.append(contents);
        }
        return thing;
    }

    void addThing(const TTestWorldPosition& at, const QJsonObject& object)
    {
        const TThing thing = readThing(object, at.toString());
        QList<TThing>& things = m_world.fields[at];
        // The client keeps ten things on a field; creatures need room too.
        if (things.size() >= 8)
            failDescription(QString("too many things at %1").arg(at.toString()));
        things.append(thing);
    }

    void readCreature(const QJsonObject& object)
    {
        TCreatureDescription creature;
        creature.name = requiredText(object, "name");
        const QString kind = object.value("kind").toString();
        if (kind != "monster" && kind != "npc")
            failDescription(QString("%1 is neither \"monster\" nor \"npc\"").arg(creature.name));
        creature.type = kind == "monster" ? 1 : 2;
        creature.outfit = static_cast<uint16_t>(integerIn(object, "outfit", 0, 1, 65535));
        if (creature.outfit == 0)
            failDescription(QString("%1 has no outfit").arg(creature.name));
        creature.start = positionIn(object, "start");
        creature.roam = integerIn(object, "roam", 0, 0, 50);
        creature.movesById = object.value("movesById").toBool();
        creature.lightIntensity = static_cast<uint8_t>(integerIn(object, "lightIntensity", 0, 0, 255));
        creature.lightColor = static_cast<uint8_t>(integerIn(object, "lightColor", 0, 0, 255));
        creature.greeting = object.value("greeting").toString();
        const QJsonObject answers = object.value("answers").toObject();
        for (auto answer = answers.begin(); answer != answers.end(); ++answer)
            creature.answers[answer.key()] = answer.value().toString();
        if ((!creature.greeting.isEmpty() || !creature.answers.empty()) && creature.type != 2)
            failDescription(QString("%1 talks like an NPC but is none").arg(creature.name));
        m_world.creatures.append(creature);
    }

    void readEvent(const QJsonObject& object)
    {
        TScriptEvent event;
        event.action = actionNamed(object.value("do").toString());
        event.after = integerIn(object, "after", 0, 0, 3600000);
        event.every = integerIn(object, "every", 0, 0, 3600000);
        if (event.every != 0 && event.every < 10)
            failDescription("\"every\" is at least 10 ms");
        using EAction = TScriptEvent::EAction;
        if (event.action == EAction::Effect || event.action == EAction::Missile || event.action == EAction::Numerical
            || event.action == EAction::Marker)
            event.at = positionIn(object, "at");
        if (event.action == EAction::Missile) {
            event.to = positionIn(object, "to");
            if (event.to.z != event.at.z || std::abs(event.to.x - event.at.x) > 127
                || std::abs(event.to.y - event.at.y) > 127)
                failDescription("a missile flies on one floor, at most 127 fields along each axis");
        }
        if (event.action == EAction::Effect || event.action == EAction::Missile)
            event.typeId = integerIn(object, "type", 0, 1, 255);
        if (event.action == EAction::Effect)
            event.soundId = integerIn(object, "sound", 0, 0, 65535);
        if (event.action == EAction::Marker) {
            event.typeId = integerIn(object, "icon", 0, 0, 255);
            event.text = requiredText(object, "text");
        }
        if (event.action == EAction::Missile)
            event.soundId = integerIn(object, "impactSound", 0, 0, 65535);
        event.value = integerIn(object, "value", 0, -1000000, 1000000);
        event.color = integerIn(object, "color", 0, 0, 255);
        event.text = object.value("text").toString();
        if (event.action == EAction::VipLogin) {
            event.speaker = requiredText(object, "name");
            const bool listed = std::any_of(m_world.vips.begin(), m_world.vips.end(),
                [&](const TVipDescription& vip) { return vip.name == event.speaker; });
            if (!listed)
                failDescription(QString("\"%1\" logs in but is no VIP").arg(event.speaker));
        }
        if (event.action == EAction::Say || event.action == EAction::Private) {
            event.speaker = requiredText(object, "speaker");
            event.text = requiredText(object, "text");
        }
        if (event.action == EAction::Message) {
            event.value = integerIn(object, "mode", 0, 0, 54);
            // These modes carry a channel, a place or numbers before their text.
            static const std::set<int> modesWithMoreThanText { 6, 23, 24, 25, 26, 27, 28, 29, 33, 34, 35, 43, 47 };
            if (modesWithMoreThanText.count(event.value) != 0)
                failDescription(QString("a message of mode %1 carries more than a text").arg(event.value));
            event.text = requiredText(object, "text");
        }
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
            event.typeId = event.action == EAction::SpellCooldown ? integerIn(object, "spell", 0, 0, 65535)
                                                                   : integerIn(object, "group", 0, 0, 255);
            event.value = integerIn(object, "delay", 0, 0, 3600000);
        }
        if (event.action == EAction::Modal)
            readModalDialog(object, event);
        readHuntingEvent(object, event);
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
        event.buttons = options("buttons");
        if (event.buttons.isEmpty())
            failDescription("a modal dialog needs a button");
        event.choices = options("choices");
        event.escapeButtonId = integerIn(object, "escapeButton", 0, 0, 255);
        event.enterButtonId = integerIn(object, "enterButton", 0, 0, 255);
    }

    void readHuntingEvent(const QJsonObject& object, TScriptEvent& event)
    {
        using EAction = TScriptEvent::EAction;
        switch (event.action) {
        case EAction::Experience:
            event.value = integerIn(object, "value", 0, 0, 1000000);
            break;
        case EAction::Kill:
            event.speaker = requiredText(object, "name");
            event.typeId = integerIn(object, "outfit", 0, 0, 65535);
            event.things = lootIn(object, 0, 255);
            break;
        case EAction::Impact: {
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
            event.things = lootIn(object, 1, 1);
            event.text = requiredText(object, "text");
            break;
        case EAction::Wasted:
            event.typeId = integerIn(object, "type", 0, 100, 65279);
            if (m_world.types.count(static_cast<uint16_t>(event.typeId)) == 0)
                failDescription(QString("wasted type %1 is not among the types").arg(event.typeId));
            break;
        case EAction::PartyHunt:
            event.value = integerIn(object, "seconds", 0, 0, 1000000);
            for (const QJsonValue value : object.value("members").toArray()) {
                const QJsonObject member = value.toObject();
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
            const TThing thing = readThing(value.toObject(), "loot");
            if (m_world.types.at(thing.typeId).kind == EThingKind::Container)
                failDescription(QString("loot of type %1 is a container").arg(thing.typeId));
            things.append(thing);
        }
        if (things.size() < fewest || things.size() > most)
            failDescription(QString("\"loot\" holds %1 to %2 objects").arg(fewest).arg(most));
        return things;
    }

    // An object as [type id, tier, count].
    static testsupport::peers::TPeerForgeObject forgeObject(const QJsonValue& value)
    {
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
        if (forge.isEmpty())
            return;
        TForgeDescription& description = m_world.forge;
        description.typeId = static_cast<uint16_t>(integerIn(forge, "id", 0, 100, 65279));
        const QJsonArray numbers = forge.value("numbers").toArray();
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

    void readMarketPrices(const QJsonArray& prices)
    {
        for (const QJsonValue value : prices) {
            const QJsonObject object = value.toObject();
            const auto typeId = static_cast<uint16_t>(integerIn(object, "id", 0, 100, 65279));
            m_world.marketPrices.append(
                { typeId, static_cast<uint64_t>(integerIn(object, "price", 0, 0, 1000000000)) });
        }
    }

    void readVips(const QJsonObject& vips)
    {
        m_world.freeVipGroups = integerIn(vips, "freeGroups", 0, 0, 255);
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
                vip.groupIds.append(static_cast<uint8_t>(id));
            }
            m_world.vips.append(vip);
        }
    }

    void readNews(const QJsonObject& news)
    {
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
            event.toDay = integerIn(object, "toDay", event.fromDay, event.fromDay, 366);
            event.displayPriority = integerIn(object, "displayPriority", 0, 0, 1000);
            event.seasonal = object.value("seasonal").toBool(false);
            m_world.eventSchedule.append(event);
        }
    }

    TTestWorldDescription& m_world;
};
} // namespace

TTestWorldDescription TTestWorldDescription::fromJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull() || !document.isObject())
        failDescription("not a JSON object: " + error.errorString());
    TTestWorldDescription world;
    TDescriptionReader(world).read(document.object());
    return world;
}

} // namespace quarn::testworld
