#pragma once
// One downloadable recording of a session-dump catalogue: where the dump and its hint
// document lie, and what the catalogue says of its size and play time.

#include <QUrl>

#include <cstdint>

namespace quarn::sessiondump {

struct TSessiondumpCatalogEntry {
    QUrl url;
    // Empty when the recording has no hint document.
    QUrl hintsUrl;
    // Bytes; 0 when not given.
    int fileSize = 0;
    // Play time; 0 when not given.
    int64_t durationMilliseconds = 0;
    bool hasHints = false;
};

} // namespace quarn::sessiondump
