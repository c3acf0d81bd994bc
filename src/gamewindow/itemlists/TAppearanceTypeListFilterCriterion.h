#pragma once
// One selectable criterion of the object type lists' filter (classification, tier or NPC): whether it
// filters, and by which value or name.

#include <QString>

namespace quarn::gamewindow {

struct TAppearanceTypeListFilterCriterion {
    // Not filtering.
    static constexpr int ModeOff = 0;
    // The classification criterion only: object types without a classification.
    static constexpr int ModeWithout = 1;
    // The classification criterion only: every classified object type (the filter itself lets every type pass).
    static constexpr int ModeAll = 2;
    // Filtering by `value` (classification, tier) or `text` (NPC name).
    static constexpr int ModeValue = 3;

    int mode = ModeOff;
    int value = 0;
    QString text;

    bool operator==(const TAppearanceTypeListFilterCriterion& other) const
    {
        return mode == other.mode && value == other.value && text == other.text;
    }
    bool operator!=(const TAppearanceTypeListFilterCriterion& other) const { return !(*this == other); }
};

} // namespace quarn::gamewindow
