#pragma once
// The state of one cyclopedia tab, as the dialog's back navigation keeps it: one alternative per tab.

#include "gamewindow/cyclopediatab/THousesInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TItemInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TMonsterInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TBossSlotsCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TBosstiaryCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TCharacterInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TMapInfoCyclopediaContext.h"
#include "gamewindow/cyclopediatab/TMonsterBonusEffectCyclopediaContext.h"

#include <boost/variant.hpp>

#include <typeinfo>

namespace quarn::gamewindow {

// The alternatives' order is the one the dialog maps to its tabs; do not reorder.
using TCyclopediaDialogContext = boost::variant<TItemInfoCyclopediaContext, TMonsterInfoCyclopediaContext,
    TMonsterBonusEffectCyclopediaContext, TMapInfoCyclopediaContext, THousesInfoCyclopediaContext,
    TCharacterInfoCyclopediaContext, TBosstiaryCyclopediaContext, TBossSlotsCyclopediaContext>;

// The record type the context holds; a tab compares it with its own before restoring.
const std::type_info& cyclopediaContextTypeInfo(const TCyclopediaDialogContext& context);

} // namespace quarn::gamewindow
