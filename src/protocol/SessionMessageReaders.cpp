#include "protocol/SessionMessageReaders.h"

#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_session.pb.h"
#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // The player and the movement constants that open a session, live or recorded.
    template <typename Payload> void readSessionConstants(shared::TIODeviceReader& reader, Payload& payload)
    {
        payload.set_player_creature_id(reader.readUInt32());
        payload.set_beat_duration(reader.readUInt16());
        payload.set_speed_factor_a(reader.readDouble());
        payload.set_speed_factor_b(reader.readDouble());
        payload.set_speed_factor_c(reader.readDouble());
    }

    void readLoginChallenge(TProtobufServerMessageTranslator& translator, GameserverMessageLoginChallenge& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_challenge_value(reader.readUInt32());
        payload.set_challenge_number(reader.readUInt8());
    }

    void readLoginSuccess(TProtobufServerMessageTranslator& translator, GameserverMessageLoginSuccess& payload)
    {
        auto& reader = translator.deviceReader();
        readSessionConstants(reader, payload);
        payload.set_can_report_bugs(reader.readBool());
        payload.set_hints_enabled(reader.readBool());
        payload.set_player_data_flag(reader.readBool());
        payload.set_store_image_base_url(reader.readString16().toStdString());
        payload.set_coin_transfer_packet_size(reader.readUInt16());
        payload.set_world_type(protocolEnumAsRead<EPvpType>(reader.readUInt8()));
        // Any world but a regular one brings its two factors; the game handler refuses a type it cannot convert.
        const uint8_t tournamentType = reader.readUInt8();
        payload.set_tournament_world_type(protocolEnumAsRead<EWorldTournamentType>(tournamentType));
        if (tournamentType != NO_TOURNAMENT_WORLD) {
            payload.set_player_factor_percent(reader.readInt32());
            payload.set_cyclopedia_factor_percent(reader.readUInt8());
        } else {
            payload.set_player_factor_percent(0);
        }
    }

    void readLoginError(TProtobufServerMessageTranslator& translator, GameserverMessageLoginError& payload)
    {
        payload.set_text(translator.deviceReader().readString16().toStdString());
    }

    void readLoginAdvice(TProtobufServerMessageTranslator& translator, GameserverMessageLoginAdvice& payload)
    {
        payload.set_text(translator.deviceReader().readString16().toStdString());
    }

    void readLoginWait(TProtobufServerMessageTranslator& translator, GameserverMessageLoginWait& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_text(reader.readString16().toStdString());
        payload.set_wait_seconds(reader.readUInt8());
    }

    void readReadyForSecondaryConnection(
        TProtobufServerMessageTranslator& translator, GameserverMessageReadyForSecondaryConnection& payload)
    {
        payload.set_secondary_login_token(translator.deviceReader().readString16().toStdString());
    }

    void readSessionEndInformation(
        TProtobufServerMessageTranslator& translator, GameserverMessageSessionEndInformation& payload)
    {
        payload.set_reason(protocolEnumAsRead<ESessionEndInformation>(translator.deviceReader().readUInt8()));
    }

    void readSessionDumpStart(TProtobufServerMessageTranslator& translator, GameserverMessageSessionDumpStart& payload)
    {
        readSessionConstants(translator.deviceReader(), payload);
    }

    void readScreenshotEvent(TProtobufServerMessageTranslator& translator, GameserverMessageScreenshotEvent& payload)
    {
        payload.set_event(protocolEnumAsRead<EScreenshotEvent>(translator.deviceReader().readUInt8()));
    }

    void readTutorialHint(TProtobufServerMessageTranslator& translator, GameserverMessageTutorialHint& payload)
    {
        payload.set_hint_id(translator.deviceReader().readUInt8());
    }

} // namespace

std::vector<TServerMessageReader> sessionMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_SESSIONDUMPSTART,
            readPayload<GameserverMessageSessionDumpStart, readSessionDumpStart> },
        { GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED, readEmptyPayload<GameserverMessagePendingStateEntered> },
        { GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION,
            readPayload<GameserverMessageReadyForSecondaryConnection, readReadyForSecondaryConnection> },
        { GAMESERVER_MESSAGE_TYPE_WORLDENTERED, readEmptyPayload<GameserverMessageWorldEntered> },
        { GAMESERVER_MESSAGE_TYPE_LOGINERROR, readPayload<GameserverMessageLoginError, readLoginError> },
        { GAMESERVER_MESSAGE_TYPE_LOGINADVICE, readPayload<GameserverMessageLoginAdvice, readLoginAdvice> },
        { GAMESERVER_MESSAGE_TYPE_LOGINWAIT, readPayload<GameserverMessageLoginWait, readLoginWait> },
        { GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS, readPayload<GameserverMessageLoginSuccess, readLoginSuccess> },
        { GAMESERVER_MESSAGE_TYPE_SESSIONENDINFORMATION,
            readPayload<GameserverMessageSessionEndInformation, readSessionEndInformation> },
        { GAMESERVER_MESSAGE_TYPE_PING, readEmptyPayload<GameserverMessagePing> },
        { GAMESERVER_MESSAGE_TYPE_PINGBACK, readEmptyPayload<GameserverMessagePingBack> },
        { GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE,
            readPayload<GameserverMessageLoginChallenge, readLoginChallenge> },
        { GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT,
            readPayload<GameserverMessageScreenshotEvent, readScreenshotEvent> },
        { GAMESERVER_MESSAGE_TYPE_TUTORIALHINT, readPayload<GameserverMessageTutorialHint, readTutorialHint> },
    };
}

} // namespace quarn::protocol
