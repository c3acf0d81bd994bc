/*
 * Builds a session through the base class while keeping a record of it: initialize settles the
 * kind of the start parameters, then calls the hooks in a fixed order, and each override notes its
 * own name before handing over to the base hook. A frame event adds to a counter and to a list of
 * render volumes.
 */
#include "TTestGameSession.h"

#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "worldmap/TRenderVolumeProvider.h"

namespace quarn::game::tests {

void TTestGameSession::initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The kind is settled before the calls below, so if this one throws, none of them is noted.
    auto pReplayMetaInfo = requireMetaInfoKind<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    createStorages(pReplayMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageQueue();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActions();
}

void TTestGameSession::onFrameEvent()
{
    ++frameEvents;
    // The provider must exist by the first frame event. One volume is stored per event, so the
    // entry at index 0 belongs to the event that raised frameEvents to 1.
    volumesAtFrameEvent.push_back(getRenderVolumeProvider()->getRenderVolume());
}

void TTestGameSession::createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    hooksRun.push_back("createStorages");
    TGameSessionBase::createStorages(std::move(pMetaInfo));
}

void TTestGameSession::createProtocolMessageHandlers()
{
    hooksRun.push_back("createProtocolMessageHandlers");
    TGameSessionBase::createProtocolMessageHandlers();
}

void TTestGameSession::createRenderProviders()
{
    hooksRun.push_back("createRenderProviders");
    TGameSessionBase::createRenderProviders();
}

void TTestGameSession::createSoundProviders()
{
    hooksRun.push_back("createSoundProviders");
    TGameSessionBase::createSoundProviders();
}

void TTestGameSession::createGameActionHandlers()
{
    hooksRun.push_back("createGameActionHandlers");
    TGameSessionBase::createGameActionHandlers();
}

void TTestGameSession::connectProtocolMessageQueue()
{
    hooksRun.push_back("connectProtocolMessageQueue");
    TGameSessionBase::connectProtocolMessageQueue();
}

void TTestGameSession::connectGameActions()
{
    hooksRun.push_back("connectGameActions");
    TGameSessionBase::connectGameActions();
}

} // namespace quarn::game::tests
