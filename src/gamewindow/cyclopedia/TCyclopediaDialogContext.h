#pragma once
// The state of one cyclopedia tab, as the dialog's back navigation keeps it: one alternative per tab.

#include "gamewindow/cyclopedia/THousesInfoCyclopediaContext.h"
#include "gamewindow/cyclopedia/TItemInfoCyclopediaContext.h"
#include "gamewindow/cyclopedia/TMonsterInfoCyclopediaContext.h"
#include "gamewindow/cyclopedia/TBossSlotsCyclopediaContext.h"
#include "gamewindow/cyclopedia/TBosstiaryCyclopediaContext.h"
#include "gamewindow/cyclopedia/TCharacterInfoCyclopediaContext.h"
#include "gamewindow/cyclopedia/TMapInfoCyclopediaContext.h"
#include "gamewindow/cyclopedia/TMonsterBonusEffectCyclopediaContext.h"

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
