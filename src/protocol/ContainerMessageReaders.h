#pragma once
// The server message translator's readers of the messages about containers, equipment, the stash,
// the depot search and the inspection of objects and players.

#include "protobuf/records_character.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> containerMessageReaders();

// The counted inspected objects; for a player, each begins with its inventory position and
// the player's own entry (name, outfit, details) follows them.
void readInspectedObjects(TProtobufServerMessageTranslator& translator,
    google::protobuf::RepeatedPtrField<protobuf::protocol::InspectObjectInformation>& entries, bool player);

// Two bools into fields 1 and 2: the special containers available and the store button's
// indicators share this layout.
template <typename Payload, void (Payload::*setFirst)(bool), void (Payload::*setSecond)(bool)>
void readFlagPair(TProtobufServerMessageTranslator& translator, Payload& payload)
{
    (payload.*setFirst)(translator.deviceReader().readBool());
    (payload.*setSecond)(translator.deviceReader().readBool());
}

} // namespace quarn::protocol
