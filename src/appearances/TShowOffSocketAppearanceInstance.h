#pragma once
// An object on the map that shows outfits standing on it: a rider, a mount, or a rider on
// its mount, optionally without the object itself.

#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"

#include <memory>

namespace quarn::appearances {

class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance {
public:
    // Either outfit may be null; when both exist the rider is already shown mounted.
    TShowOffSocketAppearanceInstance(const TAppearanceType& socketType, bool showBase,
        std::shared_ptr<TOutfitAppearanceInstance> rider, std::shared_ptr<TOutfitAppearanceInstance> mount,
        const TAnimationInfo& animationInfo);

    // Stops at the first of socket, rider and mount whose picture changed.
    bool advance(int64_t now) override;
    // The socket itself, then the mount, then the rider, both in their idle pictures and
    // lifted by the socket's height when the socket is drawn.
    void appendRenderInfos(const worldmap::TWorldMapCoordinate& field,
        std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const override;
    // Zero without a rider; else the mount's shift (the rider's without a mount) with the
    // socket's elevation offset in z.
    virtual worldmap::TWorldMapSubfieldExtent getOutfitDisplacement() const;

    bool showsBase() const { return m_showBase; }
    const std::shared_ptr<TOutfitAppearanceInstance>& getRider() const { return m_rider; }
    const std::shared_ptr<TOutfitAppearanceInstance>& getMount() const { return m_mount; }

private:
    bool m_showBase;
    std::shared_ptr<TOutfitAppearanceInstance> m_rider;
    std::shared_ptr<TOutfitAppearanceInstance> m_mount;
};

} // namespace quarn::appearances
