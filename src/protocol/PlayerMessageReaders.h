#pragma once
// The server message translator's readers of the messages about the player's own state, spells and status.

#include "protobuf/records_character.pb.h"
#include "protocol/TServerMessageReader.h"
#include "shared/TIODeviceReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> playerMessageReaders();

// A vocation byte: the vocation, plus 10 for a promoted character.
struct TVocationByte {
    protobuf::protocol::EVocation vocation;
    bool promoted;
};
TVocationByte readVocationByte(shared::TIODeviceReader& reader);

// The skill layouts that the player's skills and the character information share.
// Level, base, loyalty and a percentage in hundredths.
void readFullSkill(shared::TIODeviceReader& reader, protobuf::protocol::SkillInfo& skill);
// Level and base, the base standing for the loyalty too; no percentage.
void readPlainSkill(shared::TIODeviceReader& reader, protobuf::protocol::SkillInfo& skill);
// A value and its base, both in hundredths.
void readPercentagePair(shared::TIODeviceReader& reader, protobuf::protocol::PercentSkillInfo& skill);

} // namespace quarn::protocol
