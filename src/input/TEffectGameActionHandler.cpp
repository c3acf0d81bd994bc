#include "input/TEffectGameActionHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "effects/TEffectStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"

#include <optional>

namespace quarn::effects {

namespace {

constexpr int32_t addTutorialMarkerActionType = 215;
constexpr int32_t removeAllTutorialMarkersActionType = 216;
// The factory's two pointer kinds; the outer one goes on the map first.
constexpr int32_t outerTutorialPointerKind = 1;
constexpr int32_t innerTutorialPointerKind = 0;

std::optional<worldmap::TWorldMapCoordinate> markedMapField(const input::IGameAction& Action)
{
    const auto* marker = dynamic_cast<const input::TGameActionAddGUITutorialMarker*>(&Action);
    const input::IGameActionContext* location = marker ? marker->getLocationContext().get() : nullptr;
    if (const auto* field = dynamic_cast<const input::TLocationWorldMapCoordinateContext*>(location))
        return field->getCoordinate();
    if (const auto* stacked = dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(location))
        return stacked->getCoordinate();
    return std::nullopt;
}

} // namespace

TEffectGameActionHandler::TEffectGameActionHandler(std::shared_ptr<TEffectStorage> EffectStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> AppearanceInstanceFactory)
    : m_effectStorage(std::move(EffectStorage))
    , m_appearanceInstanceFactory(std::move(AppearanceInstanceFactory))
{
}

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case addTutorialMarkerActionType:
        if (const std::optional<worldmap::TWorldMapCoordinate> field = markedMapField(*pGameAction)) {
            const auto outer
                = m_appearanceInstanceFactory->createTutorialFieldEffectInstance(outerTutorialPointerKind, *field);
            const auto inner
                = m_appearanceInstanceFactory->createTutorialFieldEffectInstance(innerTutorialPointerKind, *field);
            m_effectStorage->addTutorialEffect(outer);
            m_effectStorage->addTutorialEffect(inner);
        }
        break;
    case removeAllTutorialMarkersActionType:
        m_effectStorage->stopTutorialEffects();
        break;
    default:
        break;
    }
}

} // namespace quarn::effects
