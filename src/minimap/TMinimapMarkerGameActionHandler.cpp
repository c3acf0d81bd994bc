/*
 * Filters the actions it receives down to marker deletions and forwards their coordinate to the
 * marker storage.
 */
#include "minimap/TMinimapMarkerGameActionHandler.h"

#include "input/TGameActionDeleteMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"

namespace quarn::minimap {

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> markerStorage)
    : m_markerStorage(std::move(markerStorage))
{
}

TMinimapMarkerGameActionHandler::~TMinimapMarkerGameActionHandler() = default;

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The type number alone is not enough: the cast below must succeed too, and otherwise the
    // action is dropped without effect.
    if (!pGameAction || pGameAction->getType() != 89 || !m_markerStorage)
        return;
    if (const auto* deletion = dynamic_cast<const input::TGameActionDeleteMinimapMarker*>(pGameAction.get()))
        m_markerStorage->removeMarker(deletion->getCoordinate());
}

} // namespace quarn::minimap
