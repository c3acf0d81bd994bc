#pragma once
// Where the cyclopedia's item tab was: its category, filters and selected object type, so that
// the dialog's back navigation can return to it.

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct TItemInfoCyclopediaContext {
    // -1: no category.
    int32_t categoryIdentifier = -1;
    QString nameFilter;
    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandWeapons = false;
    bool onlyTwoHandWeapons = false;
    // 0: none.
    uint16_t selectedObjectTypeId = 0;
};

// Every field equal; texts compare case-sensitively.
bool operator==(const TItemInfoCyclopediaContext& a, const TItemInfoCyclopediaContext& b);
bool operator!=(const TItemInfoCyclopediaContext& a, const TItemInfoCyclopediaContext& b);

} // namespace quarn::gamewindow
