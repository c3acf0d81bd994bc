#pragma once
// An appearance instance that can lie on a map field (objects, effects, creature
// placeholders): it hands the render provider the pictures it shows there.

#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceRenderInfo.h"
#include "shared/TWorldMapCoordinate.h"

#include <vector>

namespace quarn::appearances {

class TWorldMapAppearanceInstance : public TAppearanceInstance {
public:
    using TAppearanceInstance::TAppearanceInstance;

    const TWorldMapAppearanceInstance* asWorldMapAppearanceInstance() const override { return this; }

    // Appends the current picture on `field`.
    virtual void appendRenderInfos(
        const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const;
};

} // namespace quarn::appearances
