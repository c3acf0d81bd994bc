#pragma once
// How the message bodies of a session dump are stored: as the game protocol's own bytes,
// or as serialised server messages (what this client records).

namespace quarn::sessiondump {

enum ESessiondumpMessageEncoding : int {
    SESSIONDUMP_MESSAGE_ENCODING_BINARY = 0,
    SESSIONDUMP_MESSAGE_ENCODING_SERIALISED = 1,
};

} // namespace quarn::sessiondump
