#pragma once
// The common base of every object kind (plain, hangable, stackable, liquid, container,
// upgradeable, wear-out, expiring), as the factory's object creators return them.

#include "appearances/TWorldMapAppearanceInstance.h"

namespace quarn::appearances {

class TObjectAppearanceInstance : public TWorldMapAppearanceInstance {
public:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;
};

} // namespace quarn::appearances
