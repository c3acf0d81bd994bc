#pragma once
// Where the cyclopedia's bestiary tab was: its view, pages, classification, search and monster,
// so that the dialog's back navigation can return to it.

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TMonsterInfoCyclopediaContext {
    // 0 classifications, 1 races, 2 a single monster.
    int32_t dialogState = 0;
    int32_t classificationPage = 0;
    QString classification;
    QString searchText;
    int32_t racesPage = 0;
    uint16_t raceId = 0;
};

// Every field equal; texts compare case-sensitively.
bool operator==(const TMonsterInfoCyclopediaContext& a, const TMonsterInfoCyclopediaContext& b);
bool operator!=(const TMonsterInfoCyclopediaContext& a, const TMonsterInfoCyclopediaContext& b);

} // namespace quarn::gamewindow
