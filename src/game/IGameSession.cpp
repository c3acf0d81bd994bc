/*
 * Supplies the destructor and the do-nothing defaults that the header only declares; each default
 * ignores its arguments and stores nothing, so a session that does not override one keeps none of
 * the objects passed to it.
 */
#include "game/IGameSession.h"

namespace quarn::game {

IGameSession::~IGameSession() = default;

void IGameSession::initialize(std::shared_ptr<TGameSessionMetaInfo>)
{
}

void IGameSession::setMapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>&,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>&,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>&)
{
}

void IGameSession::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist>)
{
}

void IGameSession::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage>)
{
}

void IGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds&)
{
}

} // namespace quarn::game
