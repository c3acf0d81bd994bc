/*
 * Turns the bytes of chat, text and dialog messages into protobuf payloads, and lists in one table
 * which reader serves which message type. Each reader gets the translator and its payload, takes
 * the fields from the translator's device reader and stores them. The position of that device
 * reader is the state the functions share, so fields have to be read in wire order, and an
 * optional field has to be consumed exactly when the message carries it. Counted lists follow one
 * pattern: read the count, check it against the smallest size of an entry, then append the entries
 * one by one.
 */
#include "protocol/ChatMessageReaders.h"

#include "protobuf/server_chat.pb.h"
#include "protobuf/server_dialogs.pb.h"

namespace quarn::protocol {

using namespace protobuf::protocol;

namespace {

    // Lists the modes of a talk message that put a map coordinate before the text. It takes the
    // raw byte rather than the enumeration, so a value without a case label simply answers false
    // and readTalk goes on without a coordinate. A mode added here makes readTalk consume a
    // coordinate, so the list has to match the wire layout.
    bool isSpokenAtAPlace(uint8_t mode)
    {
        switch (mode) {
        case CHATMESSAGE_MODE_SAY:
        case CHATMESSAGE_MODE_WHISPER:
        case CHATMESSAGE_MODE_YELL:
        case CHATMESSAGE_MODE_SPELL:
        case CHATMESSAGE_MODE_NPC_FROM_START_BLOCK:
        case CHATMESSAGE_MODE_BARK_LOW:
        case CHATMESSAGE_MODE_BARK_LOUD:
        case CHATMESSAGE_MODE_POTION:
        case CHATMESSAGE_MODE_BARK_LOGGED:
            return true;
        default:
            return false;
        }
    }

    // Reads one spoken statement. Two earlier values shape the rest: the statement id decides
    // whether the traded flag is present, and the mode decides what stands before the text.
    void readTalk(TProtobufServerMessageTranslator& translator, GameserverMessageTalk& payload)
    {
        auto& reader = translator.deviceReader();
        const uint32_t statementId = reader.readUInt32();
        payload.set_statement_id(statementId);
        payload.set_speaker_name(translator.readTextUpToNul());
        // The flag is on the wire only for a statement with an id. Reading it for id 0 would
        // swallow the first byte of the speaker's level and shift every field after it.
        if (statementId != 0)
            payload.set_is_traded(reader.readBool());
        payload.set_speaker_level(reader.readUInt16());
        // The mode says whether a place, a channel or nothing comes before the text.
        const uint8_t mode = reader.readUInt8();
        payload.set_mode(protocolEnumAsRead<EChatmessageMode>(mode));
        // The two branches exclude each other, so a statement has a position, a channel id or
        // neither. In the last case both fields stay unset and the text is read straight after the
        // mode byte.
        if (isSpokenAtAPlace(mode))
            translator.readMapCoordinate(*payload.mutable_position());
        else if (mode == CHATMESSAGE_MODE_CHANNEL || mode == CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT
            || mode == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL)
            payload.set_channel_id(reader.readUInt16());
        payload.set_text(translator.readTextUpToNul());
    }

    // Reads a message whose mode selects one of three layouts between the mode byte and the text.
    // The mode sets differ from those of readTalk: here a coordinate comes with numbers to show,
    // not with a speaker.
    void readMessage(TProtobufServerMessageTranslator& translator, GameserverMessageMessage& payload)
    {
        auto& reader = translator.deviceReader();
        // The mode says what comes before the text: a channel, a place with one or two values and their colours,
        // or nothing.
        const uint8_t mode = reader.readUInt8();
        payload.set_mode(protocolEnumAsRead<EChatmessageMode>(mode));
        switch (mode) {
        case CHATMESSAGE_MODE_CHANNEL_MANAGEMENT:
        case CHATMESSAGE_MODE_GUILD:
        case CHATMESSAGE_MODE_PARTY_MANAGEMENT:
        case CHATMESSAGE_MODE_PARTY:
            payload.set_channel_id(reader.readUInt16());
            break;
        // Damage carries two value and colour pairs. With 5 bytes of coordinate and 5 for each
        // pair, 15 bytes stand before the text; both pairs are read even if one value is 0.
        case CHATMESSAGE_MODE_DAMAGE_DEALED:
        case CHATMESSAGE_MODE_DAMAGE_RECEIVED:
        case CHATMESSAGE_MODE_DAMAGE_OTHERS:
            translator.readMapCoordinate(*payload.mutable_position());
            payload.set_primary_value(reader.readInt32());
            payload.set_primary_color(reader.readUInt8());
            payload.set_secondary_value(reader.readInt32());
            payload.set_secondary_color(reader.readUInt8());
            break;
        // These modes have a single value and colour, so 10 bytes stand before the text and the
        // secondary fields stay unset.
        case CHATMESSAGE_MODE_HEAL:
        case CHATMESSAGE_MODE_EXP:
        case CHATMESSAGE_MODE_HEAL_OTHERS:
        case CHATMESSAGE_MODE_EXP_OTHERS:
        case CHATMESSAGE_MODE_MANA:
        case CHATMESSAGE_MODE_TOURNAMENT_SCORE:
            translator.readMapCoordinate(*payload.mutable_position());
            payload.set_primary_value(reader.readInt32());
            payload.set_primary_color(reader.readUInt8());
            break;
        // A mode without a case above, declared or not, is taken to have only the text after it.
        default:
            break;
        }
        payload.set_text(translator.readTextUpToNul());
    }

    void readChannels(TProtobufServerMessageTranslator& translator, GameserverMessageChannels& payload)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // An entry takes at least 4 bytes: 2 for the id and 2 for the length of an empty name. A
        // count of 3 therefore needs 12 bytes or more.
        translator.checkEntriesFit(count, 4);
        for (uint8_t i = 0; i < count; ++i) {
            auto& channel = *payload.add_channels();
            channel.set_channel_id(reader.readUInt16());
            channel.set_name(reader.readString16().toStdString());
        }
    }

    // Appends a list of names that starts with its own 16-bit count. An empty name still occupies
    // the 2 bytes of its length, which is the entry size used for the check.
    void readNames(TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<std::string>& names)
    {
        auto& reader = translator.deviceReader();
        const uint16_t count = reader.readUInt16();
        translator.checkEntriesFit(count, 2);
        for (uint16_t i = 0; i < count; ++i)
            names.Add(reader.readString16().toStdString());
    }

    // The two lists stand back to back, each with its own count, so an empty first list still
    // takes 2 bytes. Both have the same layout: swapping the calls would raise no error but put
    // the names in the wrong field.
    void readChatChannelParticipants(TProtobufServerMessageTranslator& translator, ChatChannelParticipants& participants)
    {
        readNames(translator, *participants.mutable_participants());
        readNames(translator, *participants.mutable_other_names());
    }

    // A channel the player joins and the player's own channel share one layout.
    template <typename Payload> void readOpenedChannel(TProtobufServerMessageTranslator& translator, Payload& payload)
    {
        // The payload type is a template parameter because the two messages are separate generated
        // classes that merely have the same setters.
        auto& reader = translator.deviceReader();
        payload.set_channel_id(reader.readUInt16());
        payload.set_channel_name(reader.readString16().toStdString());
        readChatChannelParticipants(translator, *payload.mutable_participants());
    }

    void readPrivateChannel(TProtobufServerMessageTranslator& translator, GameserverMessagePrivateChannel& payload)
    {
        payload.set_character_name(translator.deviceReader().readString16().toStdString());
    }

    void readEditGuildMessage(TProtobufServerMessageTranslator& translator, GameserverMessageEditGuildMessage& payload)
    {
        payload.set_text(translator.deviceReader().readString16().toStdString());
    }

    void readCloseChannel(TProtobufServerMessageTranslator& translator, GameserverMessageCloseChannel& payload)
    {
        payload.set_channel_id(translator.deviceReader().readUInt16());
    }

    void readChannelEvent(TProtobufServerMessageTranslator& translator, GameserverMessageChannelEvent& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_channel_id(reader.readUInt16());
        payload.set_character_name(reader.readString16().toStdString());
        // Nothing after the event depends on it, so its number is stored even if the enumeration
        // does not declare it.
        payload.set_event(protocolEnumAsRead<EChannelEvent>(reader.readUInt8()));
    }

    void readTextForReport(TProtobufServerMessageTranslator& translator, GameserverMessageTextForReport& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_text_id(reader.readUInt32());
        payload.set_text(reader.readString16().toStdString());
        payload.set_author(reader.readString16().toStdString());
    }

    void readEditText(TProtobufServerMessageTranslator& translator, GameserverMessageEditText& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_text_id(reader.readUInt32());
        // The object has no length in front of it, so the fields behind it are found only if the
        // translator consumes exactly the object's bytes.
        translator.readAppearanceInstance(*payload.mutable_object());
        payload.set_maximum_length(reader.readUInt16());
        payload.set_text(reader.readString16().toStdString());
        payload.set_author(reader.readString16().toStdString());
        // The flag comes before the date on the wire.
        payload.set_recently_traded(reader.readBool());
        payload.set_date(reader.readString16().toStdString());
    }

    void readEditList(TProtobufServerMessageTranslator& translator, GameserverMessageEditList& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_list_type(protocolEnumAsRead<EListType>(reader.readUInt8()));
        payload.set_list_id(reader.readUInt32());
        payload.set_text(reader.readString16().toStdString());
    }

    void readShowGameNews(TProtobufServerMessageTranslator& translator, GameserverMessageShowGameNews& payload)
    {
        payload.set_news_type(translator.deviceReader().readUInt32());
        payload.set_notification_only(translator.deviceReader().readBool());
    }

    // Appends label and value pairs, used for both the buttons and the choices of a modal dialog.
    void readLabelValuePairs(
        TProtobufServerMessageTranslator& translator, google::protobuf::RepeatedPtrField<LabelValuePair>& pairs)
    {
        auto& reader = translator.deviceReader();
        const uint8_t count = reader.readUInt8();
        // A pair takes at least 3 bytes: 2 for the length of an empty label and 1 for the value.
        translator.checkEntriesFit(count, 3);
        for (uint8_t i = 0; i < count; ++i) {
            auto& pair = *pairs.Add();
            pair.set_label(reader.readString16().toStdString());
            pair.set_value(reader.readUInt8());
        }
    }

    void readShowModalDialog(TProtobufServerMessageTranslator& translator, GameserverMessageShowModalDialog& payload)
    {
        auto& reader = translator.deviceReader();
        payload.set_dialog_id(reader.readUInt32());
        payload.set_title(reader.readString16().toStdString());
        payload.set_text(reader.readString16().toStdString());
        // Buttons come before choices in the same layout, so a changed order would go unnoticed
        // here and mix up the two lists.
        readLabelValuePairs(translator, *payload.mutable_buttons());
        readLabelValuePairs(translator, *payload.mutable_choices());
        payload.set_escape_button_id(reader.readUInt8());
        payload.set_enter_button_id(reader.readUInt8());
        payload.set_keep_open_without_session(reader.readBool());
    }

} // namespace

// Builds the table by value on each call. A row joins a message type to a payload class and its
// reader as template arguments, so a reader whose signature does not fit its payload fails to
// compile. The result dialog needs no reader of its own: readResultWithText gets the setter and
// the text accessor of its payload.
std::vector<TServerMessageReader> chatMessageReaders()
{
    return {
        { GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT, readPayload<GameserverMessageTextForReport, readTextForReport> },
        { GAMESERVER_MESSAGE_TYPE_EDITTEXT, readPayload<GameserverMessageEditText, readEditText> },
        { GAMESERVER_MESSAGE_TYPE_EDITLIST, readPayload<GameserverMessageEditList, readEditList> },
        { GAMESERVER_MESSAGE_TYPE_SHOWGAMENEWS, readPayload<GameserverMessageShowGameNews, readShowGameNews> },
        { GAMESERVER_MESSAGE_TYPE_TALK, readPayload<GameserverMessageTalk, readTalk> },
        { GAMESERVER_MESSAGE_TYPE_CHANNELS, readPayload<GameserverMessageChannels, readChannels> },
        { GAMESERVER_MESSAGE_TYPE_OPENCHANNEL,
            readPayload<GameserverMessageOpenChannel, readOpenedChannel<GameserverMessageOpenChannel>> },
        { GAMESERVER_MESSAGE_TYPE_PRIVATECHANNEL, readPayload<GameserverMessagePrivateChannel, readPrivateChannel> },
        { GAMESERVER_MESSAGE_TYPE_EDITGUILDMESSAGE,
            readPayload<GameserverMessageEditGuildMessage, readEditGuildMessage> },
        { GAMESERVER_MESSAGE_TYPE_OPENOWNCHANNEL,
            readPayload<GameserverMessageOpenOwnChannel, readOpenedChannel<GameserverMessageOpenOwnChannel>> },
        { GAMESERVER_MESSAGE_TYPE_CLOSECHANNEL, readPayload<GameserverMessageCloseChannel, readCloseChannel> },
        { GAMESERVER_MESSAGE_TYPE_MESSAGE, readPayload<GameserverMessageMessage, readMessage> },
        { GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG,
            readPayload<GameserverMessageShowMessageDialog,
                readResultWithText<GameserverMessageShowMessageDialog, EMessageDialogType,
                    &GameserverMessageShowMessageDialog::set_dialog_type,
                    &GameserverMessageShowMessageDialog::mutable_text>> },
        { GAMESERVER_MESSAGE_TYPE_CHANNELEVENT, readPayload<GameserverMessageChannelEvent, readChannelEvent> },
        { GAMESERVER_MESSAGE_TYPE_SHOWMODALDIALOG, readPayload<GameserverMessageShowModalDialog, readShowModalDialog> },
    };
}

} // namespace quarn::protocol
