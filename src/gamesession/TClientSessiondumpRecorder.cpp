/*
 * Records server messages into a partial session dump that is cut back as time windows pass,
 * keeping the current window and the one before. startRecording must run first, as it makes the
 * clock, the header and the dump; until then messages are ignored. handleAnyMessage then moves the
 * window if due, groups messages into packets by sequence number and appends their serialised
 * bytes. Two headers are kept: the template for the current window and the previous window's copy,
 * which the dump carries.
 */
#include "gamesession/TClientSessiondumpRecorder.h"

#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "protobuf/server_envelope.pb.h"
#include "protobuf/server_session.pb.h"
#include "sessiondump/TClientPartialSessiondump.h"
#include "shared/TClockService.h"

#include <QDebug>
#include <limits>

namespace quarn::game {

using sessiondump::TClientPartialSessiondump;

namespace {
constexpr int64_t RecorderWindowMilliseconds = 10000;
constexpr uint16_t RecordedDumpVersion = 6;
constexpr uint32_t RecordedProtocolVersion = 1311;
} // namespace

TClientSessiondumpRecorder::TClientSessiondumpRecorder(TClockFactory makeRecordingClock)
    : m_makeRecordingClock(std::move(makeRecordingClock))
{
    // An empty factory is replaced by the default clock, so startRecording can call it without a
    // test.
    if (!m_makeRecordingClock)
        m_makeRecordingClock = [] { return std::make_shared<::shared::TClockService>(0); };
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::startRecording(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    m_pRecordingClock = m_makeRecordingClock();
    auto pPartialSessiondump = std::make_shared<TClientPartialSessiondump>();
    pPartialSessiondump->finishPacket();
    // The format fields describe what this recorder writes, whatever the session's kind: a
    // dump must stay readable.
    m_headerTemplate.version = RecordedDumpVersion;
    m_headerTemplate.protocolVersion = RecordedProtocolVersion;
    m_headerTemplate.messageEncoding = sessiondump::SESSIONDUMP_MESSAGE_ENCODING_SERIALISED;
    // For any other kind of session, or a null one, the cast gives null and the names and asset
    // version in the template stay as they are.
    if (const auto pLive = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo)) {
        const auto& request = pLive->loginRequestData;
        m_headerTemplate.characterName = request.m_CharacterLoginData.m_CharacterName;
        m_headerTemplate.worldName = request.m_CharacterLoginData.m_WorldName;
        m_headerTemplate.assetVersion = static_cast<uint32_t>(request.m_ContentVersion);
    }
    // Until the first window change the recording began with this window.
    m_headerTemplate.timestamp = m_pRecordingClock->currentDateTime();
    m_previousHeader = m_headerTemplate;
    pPartialSessiondump->setHeader(m_previousHeader);
    m_pPartialSessiondump = pPartialSessiondump;
}

std::shared_ptr<TClientPartialSessiondump> TClientSessiondumpRecorder::getPartialSessiondump() const
{
    return m_pPartialSessiondump;
}

void TClientSessiondumpRecorder::advanceWindow(int64_t now)
{
    // The window moves only when a message arrives more than 10000 ms after its start. From a
    // start at 0, a message at 10000 changes nothing, one at 10001 makes 0 the previous start and
    // 10001 the current one, and one at 20002 drops what is older than 10001.
    if (now <= m_currentWindowStart + RecorderWindowMilliseconds)
        return;
    m_previousWindowStart = m_currentWindowStart;
    // Copied before the template gets its new time, so the dump's header bears the start of the
    // oldest window still kept.
    m_previousHeader = m_headerTemplate;
    m_currentWindowStart = now;
    m_headerTemplate.timestamp = m_pRecordingClock->currentDateTime();
    m_pPartialSessiondump->dropPacketsBefore(m_previousHeader, m_previousWindowStart);
}

void TClientSessiondumpRecorder::handleAnyMessage(
    std::shared_ptr<quarn::protobuf::protocol::GameserverMessage> pGameserverMessage)
{
    using namespace quarn::protobuf::protocol;
    if (!m_pPartialSessiondump || !pGameserverMessage)
        return;
    if (pGameserverMessage->message_type() == GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS) {
        const uint32_t loginValue
            = pGameserverMessage->GetExtension(GameserverMessageLoginSuccess::payload).player_creature_id();
        // Set in both headers because advanceWindow copies the template over the previous header
        // and would otherwise bring the old value back.
        m_previousHeader.loginSuccessValue = loginValue;
        m_headerTemplate.loginSuccessValue = loginValue;
        // The dump carries the previous window's header: the next dump has the new value.
        m_pPartialSessiondump->setHeader(m_previousHeader);
    }
    advanceWindow(m_pRecordingClock->milliseconds());

    const uint32_t sequenceNumber = pGameserverMessage->metadata().packet_sequence_number();
    // Messages in a row with the same sequence number share a packet: 7, 7, 8 begin one at the
    // first 7 and one at 8.
    if (sequenceNumber != m_pPartialSessiondump->currentSequenceNumber())
        m_pPartialSessiondump->beginPacket(sequenceNumber, m_pRecordingClock->milliseconds());

    // Every receiver of the message sees the recording's time stamp from here on.
    pGameserverMessage->mutable_metadata()->set_timestamp(static_cast<uint64_t>(m_pRecordingClock->milliseconds()));
    const std::string serialised = pGameserverMessage->SerializeAsString();
    // A message of 65535 bytes still fits, one of 65536 is left out. The size is taken after the
    // time stamp is set, as the stamp is part of the bytes.
    if (serialised.size() > std::numeric_limits<uint16_t>::max()) {
        qWarning().noquote() << "Session recording leaves out a server message of type"
                             << pGameserverMessage->message_type() << "of" << serialised.size()
                             << "bytes, more than a dump message holds";
        return;
    }
    m_pPartialSessiondump->appendServerMessage(QByteArray::fromStdString(serialised));
}

} // namespace quarn::game
