/*
 * Lets a test build the session's object graph without running it: initialize drives the protected
 * hooks, and the public accessors then hand out what the base class holds in its members.
 * Starting, stopping and ticking do nothing here, so a session of this class changes through
 * initialize, through frame events and through what a test does to the objects it fetches. The
 * record fields are public and plain, meant to be read directly after the step under test.
 */
#pragma once
// A session kind for the tests: it accepts replay start parameters, runs the construction hooks
// in the replay order, writes down which hooks ran, and shows the members without getters.

#include "gamesession/TGameSessionBase.h"
#include "shared/TWorldMapCuboid.h"

#include <QString>

#include <vector>

namespace quarn::game::tests {

class TTestGameSession : public TGameSessionBase {
    Q_OBJECT

public:
    using TGameSessionBase::TGameSessionBase;

    void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    // The three empty overrides cut off the base behaviour as well, since none of them calls it; a
    // test that needs a running session has to use another class.
    void start() override { }
    void shutdown() override { }
    void onTick() override { }
    // Writes down the render volume the frame event sees.
    void onFrameEvent() override;

    // Like the accessors after it, this returns the shared pointer by value: the caller becomes a
    // co-owner, and a pointer kept by a test keeps its object alive after the session is gone. The
    // result is null as long as the member is not set.
    std::shared_ptr<effects::TEffectStorage> effectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<effects::TEffectProtocolMessageHandler> effectHandler() const
    {
        return m_pEffectProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> creatureHandler() const
    {
        return m_pCreatureProtocolMessageHandler;
    }
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> worldmapHandler() const
    {
        return m_pWorldmapProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> unjustifiedPointsHandler() const
    {
        return m_pUnjustifiedPointsProtocolMessageHandler;
    }
    std::shared_ptr<TPlayerGameActionHandler> playerGameActionHandler() const { return m_pPlayerGameActionHandler; }
    std::shared_ptr<chat::TChatGameActionHandler> chatActionHandler() const { return m_pChatGameActionHandler; }
    std::shared_ptr<input::TGenericChatGameActionProvider> genericChatProvider() const
    {
        return m_pGenericChatGameActionProvider;
    }
    std::shared_ptr<input::TGenericObjectGameActionProvider> genericObjectProvider() const
    {
        return m_pGenericObjectGameActionProvider;
    }
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> worldMapGameActionHandler() const
    {
        return m_pWorldMapGameActionHandler;
    }
    std::shared_ptr<input::TUseWithGameActionHandler> useWithHandler() const { return m_pUseWithGameActionHandler; }
    std::shared_ptr<input::TGatherAllGameActionHandler> gatherAllHandler() const
    {
        return m_pGatherAllGameActionHandler;
    }
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> gatherAllProtocolHandler() const
    {
        return m_pGatherAllProtocolMessageHandler;
    }
    std::shared_ptr<container::TContainerGameActionHandler> containerActionHandler() const
    {
        return m_pContainerGameActionHandler;
    }
    std::shared_ptr<creatures::TVipProtocolMessageHandler> vipHandler() const { return m_pVipProtocolMessageHandler; }
    std::shared_ptr<creatures::TCreaturesGameActionHandler> creaturesActionHandler() const
    {
        return m_pCreaturesGameActionHandler;
    }
    std::shared_ptr<creatures::TVipGameActionHandler> vipActionHandler() const { return m_pVipGameActionHandler; }
    std::shared_ptr<gamewindow::TBattleListGameActionHandler> battleListActionHandler() const
    {
        return m_pBattleListGameActionHandler;
    }
    std::shared_ptr<sound::TSoundStorage> soundStorage() const { return m_pSoundStorage; }
    std::shared_ptr<sound::TSoundProtocolMessageHandler> soundHandler() const { return m_pSoundProtocolMessageHandler; }

    // Names in the order of the calls, each written before the base hook runs, so a hook that
    // throws is still the last entry. The class never clears the list; a second initialize appends
    // to it.
    std::vector<QString> hooksRun;
    int frameEvents = 0;
    // Grows in step with frameEvents.
    std::vector<worldmap::TWorldMapCuboid> volumesAtFrameEvent;

protected:
    // The overrides stay protected, so tests reach them through initialize and not one by one.
    void createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    void createProtocolMessageHandlers() override;
    void createRenderProviders() override;
    void createSoundProviders() override;
    void createGameActionHandlers() override;
    void connectProtocolMessageQueue() override;
    void connectGameActions() override;
};

} // namespace quarn::game::tests
