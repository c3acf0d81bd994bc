#pragma once
// The parsed list of downloadable recordings (replays, the tutorial) that a catalogue
// document offers, in document order, with the entry to play by itself.

#include "sessiondump/TSessiondumpCatalogEntry.h"

#include <vector>

class QJsonDocument;

namespace quarn::sessiondump {

class TSessiondumpCatalog {
public:
    // Appends the document's entries; a missing or mistyped key takes its default, so a
    // catalogue from the web never fails here.
    void parse(const QJsonDocument& document);

    std::vector<TSessiondumpCatalogEntry> entries;
    // -1 unless the document gives an integer.
    int autoplayIndex = -1;
};

} // namespace quarn::sessiondump
