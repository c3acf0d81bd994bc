#include "BusyWorld.h"

#include "game/TSpellInfoStorage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace quarn::clientworldbench {

namespace {

// Every character stands at (1000, 1000, 7); the client's map window shows x 992 to 1009 and y 994 to 1007. The
// creatures walk in the window's rows (all but the player's), each row 32 fields long, 7 beyond the window's west edge
// and 6 beyond its east one, so that they come into view and leave it again.
constexpr int playerX = 1000;
constexpr int playerY = 1000;
constexpr int floorZ = 7;
constexpr int laneWestX = 984;
constexpr int laneLength = 32;
constexpr int firstRowY = 994;
constexpr int lastRowY = 1007;

QJsonArray place(int x, int y)
{
    return QJsonArray { x, y, floorZ };
}

// On every second field of each row: all of a row step at once and each finds its next field free (the one at the
// end goes back to a free field at the far end).
QJsonArray walkingCreatures()
{
    static const char* const names[] = { "fen strider", "cinder beetle", "reed lurker", "mire toad", "lamp moth" };
    static const int outfits[] = { 21, 35 };
    QJsonArray creatures;
    for (int offset = 0; offset < laneLength; offset += 2) {
        for (int y = firstRowY; y <= lastRowY; ++y) {
            if (y == playerY)
                continue;
            const int index = creatures.size();
            if (index == busyWorldCreatureCount)
                return creatures;
            // Every other row walks west, and every other one names its steps by the creature's id.
            const bool east = y % 2 == 0;
            creatures.append(QJsonObject { { "name", names[index % 5] }, { "kind", "monster" },
                { "outfit", outfits[index % 2] }, { "start", place(laneWestX + offset, y) },
                { "walks", east ? "east" : "west" }, { "movesById", (y / 2) % 2 == 1 } });
        }
    }
    return creatures;
}

QJsonArray busyEvents()
{
    QJsonArray events;
    // A line in the channel every 16 ms (about every frame at 60 frames a second), from four speakers in turn.
    static const char* const speakers[] = { "Hessa Wovenhand", "Corin Ashdown", "Merrow Tallis", "Idony Crake" };
    static const char* const lines[] = { "Anyone for the warden's hunt tonight? Meet at the east gate.",
        "Selling lamp oil, two coins a flask, trade me at the mill.",
        "Where do the reed lurkers sleep? I have walked the marsh road twice.",
        "The cinder beetles drop embers, keep them for the forge." };
    for (int i = 0; i < 4; ++i)
        events.append(QJsonObject { { "do", "channel" }, { "after", 1000 + 16 * i }, { "every", 64 },
            { "channel", busyWorldChannelId }, { "speaker", speakers[i] }, { "text", lines[i] } });
    // Spells cast again as soon as they are ready, with their groups: the cooldown bar always runs.
    const game::TSpellInfoStorage spells;
    int cast = 0;
    for (auto spell = spells.begin(); spell != spells.end() && cast < 3; ++spell, ++cast)
        events.append(QJsonObject { { "do", "spellCooldown" }, { "after", 500 + 100 * cast },
            { "every", 2000 * (cast + 1) }, { "spell", spell->enumId }, { "delay", 2000 * (cast + 1) } });
    events.append(QJsonObject {
        { "do", "groupCooldown" }, { "after", 500 }, { "every", 2000 }, { "group", 1 }, { "delay", 2000 } });
    events.append(QJsonObject {
        { "do", "groupCooldown" }, { "after", 700 }, { "every", 1000 }, { "group", 2 }, { "delay", 1000 } });
    // The hunt the hunting and loot analysers follow.
    events.append(QJsonObject { { "do", "impact" }, { "after", 600 }, { "every", 400 }, { "kind", "damageDealt" },
        { "value", 210 }, { "damageType", 1 } });
    events.append(QJsonObject { { "do", "impact" }, { "after", 800 }, { "every", 700 }, { "kind", "damageTaken" },
        { "value", 35 }, { "damageType", 0 }, { "source", "cinder beetle" } });
    events.append(
        QJsonObject { { "do", "impact" }, { "after", 900 }, { "every", 900 }, { "kind", "healing" }, { "value", 50 } });
    events.append(QJsonObject { { "do", "kill" }, { "after", 1000 }, { "every", 1000 }, { "name", "reed lurker" },
        { "outfit", 21 },
        { "loot", QJsonArray { QJsonObject { { "id", 3506 } }, QJsonObject { { "id", 3031 }, { "count", 9 } } } } });
    events.append(QJsonObject { { "do", "experience" }, { "after", 1000 }, { "every", 1000 }, { "value", 120 } });
    events.append(QJsonObject { { "do", "looted" }, { "after", 1100 }, { "every", 1000 },
        { "loot", QJsonArray { QJsonObject { { "id", 3031 }, { "count", 9 } } } } });
    events.append(QJsonObject { { "do", "wasted" }, { "after", 1200 }, { "every", 2000 }, { "type", 2921 } });
    return events;
}

// The fields of the world whose things let a creature pass (the boss podium the world's bosstiary names among them).
QJsonArray passableFields(const QJsonObject& world)
{
    std::set<int> blocking;
    for (const QJsonValue type : world.value("types").toArray())
        if (type.toObject().value("blocking").toBool())
            blocking.insert(type.toObject().value("id").toInt());
    QJsonArray passable;
    for (const QJsonValue field : world.value("fields").toArray()) {
        const QJsonArray things = field.toObject().value("things").toArray();
        if (std::none_of(things.begin(), things.end(),
                [&](const QJsonValue& thing) { return blocking.count(thing.toObject().value("id").toInt()) != 0; }))
            passable.append(field);
    }
    return passable;
}

} // namespace

QByteArray busyWorldJson(const QString& builtInWorldPath)
{
    QFile file(builtInWorldPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject world = QJsonDocument::fromJson(file.readAll()).object();
    // Open ground where the creatures walk, without the hall's walls and what blocks the way, nor the built-in
    // creatures and script.
    world["areas"] = QJsonArray { QJsonObject { { "from", place(laneWestX, firstRowY) },
        { "to", place(laneWestX + laneLength - 1, lastRowY) }, { "thing", QJsonObject { { "id", 100 } } } } };
    world["fields"] = passableFields(world);
    // Whichever character the benchmark enters stands in the middle.
    QJsonArray accounts = world.value("accounts").toArray();
    for (int a = 0; a < accounts.size(); ++a) {
        QJsonObject account = accounts[a].toObject();
        QJsonArray characters = account.value("characters").toArray();
        for (int c = 0; c < characters.size(); ++c) {
            QJsonObject character = characters[c].toObject();
            character["start"] = place(playerX, playerY);
            characters[c] = character;
        }
        account["characters"] = characters;
        accounts[a] = account;
    }
    world["accounts"] = accounts;
    world["creatures"] = walkingCreatures();
    world["events"] = busyEvents();
    return QJsonDocument(world).toJson();
}

} // namespace quarn::clientworldbench
