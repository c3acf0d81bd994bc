#include "SessiondumpReplayFixtures.h"

#include "SessiondumpTestBytes.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "support/EventLoopWait.h"

#include <QFile>

namespace quarn::sessiondumptest {

using quarn::protobuf::protocol::GameserverMessage;
using quarn::protobuf::protocol::GameserverMessageChannelEvent;

QByteArray replayMarkerMessageBody(const QString& name)
{
    GameserverMessage message;
    message.set_message_type(quarn::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_CHANNELEVENT);
    message.MutableExtension(GameserverMessageChannelEvent::payload)->set_character_name(name.toStdString());
    return QByteArray::fromStdString(message.SerializeAsString());
}

QString replayedName(const quarn::sessiondump::TGameserverMessagePointer& message)
{
    if (!message || !message->HasExtension(GameserverMessageChannelEvent::payload))
        return {};
    return QString::fromStdString(message->GetExtension(GameserverMessageChannelEvent::payload).character_name());
}

QByteArray replayDump(const std::vector<std::pair<uint32_t, QString>>& packets)
{
    QByteArray bytes = dumpHeader(TTestDumpHeader());
    for (const auto& [time, text] : packets)
        bytes += packetRecord(time, { messageRecord('m', replayMarkerMessageBody(text)) });
    return bytes;
}

TReplayDumpFile::TReplayDumpFile(const QByteArray& bytes)
    : m_path(m_directory.filePath(QStringLiteral("ferngate.dmp")))
{
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QUrl TReplayDumpFile::url() const
{
    return QUrl::fromLocalFile(m_path);
}

TReplayRig::TReplayRig(const QUrl& url)
    : realClock(std::make_shared<quarn::testsupport::TFakeClockService>(int64_t(5) * 1000000000))
    , clock(std::make_shared<quarn::sessiondump::TSessiondumpProgressClockService>(realClock))
    , loader(std::make_shared<quarn::sessiondump::TSessiondumpAsyncLoader>(
          url, quarn::appearances::TSpecialAppearancesForProtocolParsing()))
    , player(std::make_shared<quarn::sessiondump::TSessiondumpPlayer>(loader, clock))
{
    using quarn::sessiondump::TSessiondumpPlayer;
    QObject::connect(player.get(), &TSessiondumpPlayer::gameserverMessageAvailable,
        [this](const quarn::sessiondump::TGameserverMessagePointer& message) { names << replayedName(message); });
    QObject::connect(player.get(), &TSessiondumpPlayer::finishedLoadingSessiondump, [this] { loaded = true; });
    QObject::connect(player.get(), &TSessiondumpPlayer::finished, [this] { ++finishedCount; });
    QObject::connect(player.get(), &TSessiondumpPlayer::sessiondumpLoadingError,
        [this](const QString& error) { errors << error; });
}

bool TReplayRig::startAndLoad()
{
    player->start();
    return quarn::testsupport::waitUntil(
               [this] { return (loaded && player->isMetadataLoaded()) || !errors.isEmpty(); })
        && errors.isEmpty();
}

void TReplayRig::step(int64_t milliseconds)
{
    realClock->advanceMilliseconds(milliseconds);
    player->processSessiondump();
}

} // namespace quarn::sessiondumptest
