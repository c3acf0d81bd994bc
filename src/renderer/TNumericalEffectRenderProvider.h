#pragma once
// Lists, once per frame, the rising numbers of the fields the player can see, grouped by field,
// for the numerical-effect overlay.

#include "renderer/TNumericalEffectsOfField.h"
#include "shared/TWorldMapCuboid.h"

#include <memory>
#include <vector>

namespace quarn::worldmap {
class TWorldMapStorage;
}

namespace quarn::effects {

class TEffectStorage;

class TNumericalEffectRenderProvider {
public:
    TNumericalEffectRenderProvider(
        std::shared_ptr<TEffectStorage> effectStorage, std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage);
    virtual ~TNumericalEffectRenderProvider() = default;

    // Numbers on the player's floor always show; on other floors only where nothing covers
    // their field up to the render volume's top floor. In the order of the fields; valid until the
    // next call, which overwrites the groups in place so that a steady frame allocates nothing.
    virtual const std::vector<TNumericalEffectsOfField>& collectNumericalEffects(
        const worldmap::TWorldMapCuboid& renderVolume, int32_t playerFloor);

private:
    std::vector<TNumericalEffectsOfField> m_groups;
    std::shared_ptr<TEffectStorage> m_effectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_worldMapStorage;
};

} // namespace quarn::effects
