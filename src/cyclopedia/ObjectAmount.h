#pragma once
// How many objects one looted or dropped object instance stands for: a stack's count, else 1.

#include "appearances/TCumulativeObjectAppearanceInstance.h"

namespace quarn::cyclopedia {

inline int objectAmountOf(const appearances::TAppearanceInstance* instance)
{
    const auto* stack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(instance);
    return stack ? stack->getCount() : 1;
}

} // namespace quarn::cyclopedia
