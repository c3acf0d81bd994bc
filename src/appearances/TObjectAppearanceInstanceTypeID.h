#pragma once
// The identity of an object for the interface (hotkeys, action bars, object information
// requests): the object description under the name those users know, with the orders
// that let it key ordered containers, and its meta type for signals.

#include "appearances/TObjectInstanceDescription.h"

#include <QMetaType>

namespace quarn::appearances {

using TObjectAppearanceInstanceTypeID = TObjectInstanceDescription;

// Orders by type id, then liquid type, then tier; kind, count and hook direction are not
// compared, so one entry stands for every stack size of an object type.
struct TCompareWithoutCount {
    bool operator()(const TObjectAppearanceInstanceTypeID& left, const TObjectAppearanceInstanceTypeID& right) const;
};

// Registers the identity under "TObjectAppearanceInstanceTypeID" and its full name, as
// signal signatures spell it, so that queued signals can carry it. Safe to call repeatedly.
void registerObjectAppearanceInstanceTypeIDMetaType();

} // namespace quarn::appearances

Q_DECLARE_METATYPE(quarn::appearances::TObjectAppearanceInstanceTypeID)
