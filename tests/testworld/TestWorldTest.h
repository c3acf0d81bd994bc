#pragma once
// The test world's server and a client that reads what it sends as the game client does: the worlds the steps start,
// the fixtures that log a character in, and what the steps read off the messages that come back.

#include "QuarnBuildPaths.h"
#include "TTestWorldClient.h"
#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "protobuf/records_common.pb.h"
#include "protobuf/server_chat.pb.h"
#include "support/EventLoopWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace quarn::testworld::test {

using namespace protobuf::protocol;
using testsupport::waitUntil;

// A small world with short timers: the player in a field of grass, a wall two fields north,
// a chest, a stack of things, a tower over two floors, a roaming rat, a hound that roams across
// the east edge of the player's view and a speaking NPC.
inline const char* const WalkingWorldJson = R"({
  "world": "Sablemoor",
  "accounts": [ { "email": "walker@example.org", "password": "pw", "sessionKey": "sablemoor-key",
    "characters": [ { "name": "Ives Thornbury", "level": 3, "outfit": 128, "start": [200, 200, 7] } ] } ],
  "types": [ { "id": 100, "kind": "ground" }, { "id": 101, "kind": "bottom", "blocking": true },
    { "id": 2921, "kind": "item" }, { "id": 3031, "kind": "cumulative" }, { "id": 3506, "kind": "item" },
    { "id": 19250, "kind": "container", "blocking": true } ],
  "areas": [ { "from": [190, 190, 7], "to": [210, 210, 7], "thing": { "id": 100 } },
    { "from": [200, 198, 7], "to": [200, 198, 7], "thing": { "id": 101 } },
    { "from": [205, 195, 6], "to": [206, 195, 6], "thing": { "id": 100 } },
    { "from": [206, 197, 5], "to": [206, 197, 5], "thing": { "id": 101 } } ],
  "fields": [ { "at": [203, 201, 7], "things": [ { "id": 3506 }, { "id": 2921 }, { "id": 3031, "count": 37 } ] },
    { "at": [199, 201, 7], "things": [ { "id": 19250, "container": { "name": "mossy chest", "slots": 4,
      "contents": [ { "id": 3031, "count": 9 }, { "id": 3506 } ] } } ] } ],
  "creatures": [ { "name": "bog rat", "kind": "monster", "outfit": 21, "start": [196, 204, 7], "roam": 2 },
    { "name": "marsh hound", "kind": "monster", "outfit": 35, "start": [210, 203, 7], "roam": 1 },
    { "name": "Wenna Loamfield", "kind": "npc", "outfit": 128, "start": [204, 203, 7] } ],
  "timing": { "creatureStepMs": 20, "playerStepMs": 20, "pingMs": 60 },
  "time": { "hour": 9, "minute": 50 },
  "events": [ { "do": "say", "after": 10, "speaker": "Wenna Loamfield", "text": "Fresh bread at the mill!" },
    { "do": "effect", "after": 20, "every": 50, "at": [201, 201, 7], "type": 2 },
    { "do": "missile", "after": 30, "at": [196, 204, 7], "to": [200, 200, 7], "type": 1 },
    { "do": "numerical", "after": 40, "at": [196, 204, 7], "value": 7, "color": 180, "text": "A bog rat loses 7 hitpoints." },
    { "do": "time", "after": 50, "value": 30 } ]
})";

inline QString sourcePath(const QString& relative)
{
    return QStringLiteral(QUARN_SOURCE_DIR "/") + relative;
}

inline QByteArray readSourceFile(const QString& relative)
{
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + relative.toStdString());
    return file.readAll();
}

// What a full map or a scroll message put on each field: object type ids, creature names.
using TFieldContents = std::map<std::tuple<int, int, int>, QStringList>;

inline void collectFields(const MapArea& area, TFieldContents& contents)
{
    for (const MapField& field : area.field_data().fields().fields()) {
        const Coordinate& at = field.GetExtension(map_field_extra_data).coordinate();
        QStringList& things = contents[std::make_tuple(int(at.x()), int(at.y()), int(at.z()))];
        things.clear();
        for (const AppearanceInstance& object : field.objects()) {
            if (object.HasExtension(creature_data))
                things.append("creature:" + QString::number(object.GetExtension(creature_data).creature_id()));
            else if (object.HasExtension(cumulative_object))
                things.append(
                    QString("%1x%2").arg(object.type_id()).arg(object.GetExtension(cumulative_object).count()));
            else
                things.append(QString::number(object.type_id()));
        }
    }
}

inline QStringList fieldAt(const TFieldContents& fields, int x, int y, int z)
{
    const auto found = fields.find({ x, y, z });
    return found == fields.end() ? QStringList() : found->second;
}

inline QJsonObject postLogin(const QUrl& url, const QJsonObject& request)
{
    QNetworkAccessManager manager;
    QNetworkRequest httpRequest(url);
    httpRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.post(httpRequest, QJsonDocument(request).toJson(QJsonDocument::Compact));
    waitUntil([&] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

template <class Payload> const Payload& payloadOf(const TTestWorldClient& client, size_t index)
{
    return client.messages.at(index)->GetExtension(Payload::payload);
}

// Sends `request` and waits for the world's answer of `type` after it: the answer's payload, or none when none comes.
template <class Payload>
const Payload* answerTo(TTestWorldClient& client, const QByteArray& request, EGameserverMessageType type)
{
    const size_t start = client.messages.size();
    client.send(request);
    const auto answer = client.waitFor(type, start);
    return answer ? &payloadOf<Payload>(client, *answer) : nullptr;
}

// Waits for the world's text message `text` from message `from` on, past the texts that arrive meanwhile (the world's
// hunt sends its own all the time): its index, or none within five seconds; `seen` collects every text that came.
inline std::optional<size_t> waitForText(
    TTestWorldClient& client, const std::string& text, size_t from, QStringList* seen = nullptr)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        const auto next
            = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, from, static_cast<int>(5000 - waited.elapsed()));
        if (!next)
            break;
        const std::string& arrived = payloadOf<GameserverMessageMessage>(client, *next).text();
        if (seen)
            seen->append(QString::fromStdString(arrived));
        if (arrived == text)
            return next;
        from = *next + 1;
    }
    return std::nullopt;
}

class TestWorldSession : public ::testing::Test {
protected:
    TestWorldSession()
        : description(TTestWorldDescription::fromJson(WalkingWorldJson))
        , server(description)
    {
        QObject::connect(&server, &TTestWorldServer::logged, [this](const QString& line) { log.append(line); });
    }

    TTestWorldDescription description;
    TTestWorldServer server;
    TTestWorldClient client;
    QStringList log;
};

// A world started from a description, the built-in one unless the test changes it, and a character of its main
// account logged in to it; what the world logs lands in `log`.
class TestWorldDefaultSession : public ::testing::Test {
protected:
    // Starts the world that `json` describes and logs `character` in on the protected port.
    void logIn(const QByteArray& json = readSourceFile("tools/testworld/world.json"),
        const QString& character = QStringLiteral("Tamsin Oakhollow"))
    {
        const TTestWorldDescription description = TTestWorldDescription::fromJson(json);
        server = std::make_unique<TTestWorldServer>(description);
        QObject::connect(server.get(), &TTestWorldServer::logged, [this](const QString& line) { log.append(line); });
        ASSERT_TRUE(client.logIn(server->gameUrl(true), description.worldName, "lanternfall-7f3a", character));
    }

    // Logs in as logIn() does and enters the world.
    void enterWorld(const QByteArray& json = readSourceFile("tools/testworld/world.json"),
        const QString& character = QStringLiteral("Tamsin Oakhollow"))
    {
        ASSERT_NO_FATAL_FAILURE(logIn(json, character));
        client.send(QByteArray(1, '\x0F'));
    }

    std::unique_ptr<TTestWorldServer> server;
    TTestWorldClient client;
    QStringList log;
};

} // namespace quarn::testworld::test
