#pragma once
// The cyclopedia's boss slots tab keeps no state of its own; its context only says that the tab was
// shown, so that the dialog's back navigation can return to it.

namespace quarn::gamewindow {

struct TBossSlotsCyclopediaContext { };

// Always equal: there is nothing to differ in.
bool operator==(const TBossSlotsCyclopediaContext& a, const TBossSlotsCyclopediaContext& b);
bool operator!=(const TBossSlotsCyclopediaContext& a, const TBossSlotsCyclopediaContext& b);

} // namespace quarn::gamewindow
