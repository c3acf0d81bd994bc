#pragma once
// The server message translator's readers of the chat, of the texts the player reads, edits or
// reports, and of the dialogs the server opens.

#include "protocol/CheckedProtocolEnum.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TServerMessageReader.h"

#include <string>
#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> chatMessageReaders();

// A result kind byte and the text shown: the result dialog, the store's success and its error
// share this layout. A kind the client does not know is the handler's to leave alone.
template <typename Payload, typename Kind, void (Payload::*setKind)(Kind), std::string* (Payload::*mutableText)()>
void readResultWithText(TProtobufServerMessageTranslator& translator, Payload& payload)
{
    auto& reader = translator.deviceReader();
    (payload.*setKind)(protocolEnumAsRead<Kind>(reader.readUInt8()));
    *(payload.*mutableText)() = reader.readString16().toStdString();
}

} // namespace quarn::protocol
