#pragma once
// The header of a session dump: which client, world and character recorded it, when, and
// how its messages are encoded. Readers fill it, the recorder writes it, playback starts from it.

#include "sessiondump/ESessiondumpMessageEncoding.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace quarn::sessiondump {

struct TSessiondumpMetadata {
    // The header body has been read.
    bool isValid = false;
    // Byte count of the header body; 0 until the signature and length have been read.
    uint16_t headerLength = 0;
    uint16_t version = 0;
    uint32_t protocolVersion = 0;
    // Binary in dumps older than version 6, which have no such field.
    int messageEncoding = SESSIONDUMP_MESSAGE_ENCODING_BINARY;
    // The "version" of the recording client's content catalogue.
    uint32_t assetVersion = 0;
    // Local date-time of the recording; null until read.
    QDateTime timestamp;
    QString worldName;
    // Field 1 of the recorded session's last login success.
    uint32_t loginSuccessValue = 0;
    QString characterName;
    // Carried from version 5 on, not interpreted.
    int extraByte = 0;
    QString extraText;
    uint16_t extraValue1 = 0;
    uint16_t extraValue2 = 0;
};

} // namespace quarn::sessiondump
