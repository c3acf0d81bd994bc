/*
 * Builds and runs a session against a live game server by joining sockets, packet processing,
 * message handlers and game actions. Packets go from the dual connection through the sequence flow
 * processor to the raw data and packet processors, and the decoded messages reach the handlers
 * through the protocol message queue. Client messages go from that queue through the client
 * message and raw data processors back to the dual connection. initialize runs the create steps
 * before the connect steps, because wiring hands out raw pointers to objects that must exist by
 * then. m_pDualConnection also marks whether the network stack exists, and several methods do
 * nothing while it is null. Connecting is a separate step, taken by connectToGameserver.
 */
#include "gamesession/TGameserverGameSession.h"

#include "appearances/TAppearancesManager.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameActionRouter.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "game/TWorldMapGameActionHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamesession/TClientSessiondumpRecorder.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TPlayerGameActionHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamesession/wiring/BestiaryTrackerWiring.h"
#include "gamesession/wiring/BlessingsWiring.h"
#include "gamesession/wiring/BossBestiaryWiring.h"
#include "gamesession/wiring/ChatWiring.h"
#include "gamesession/wiring/ContainerWiring.h"
#include "gamesession/wiring/CreaturesWiring.h"
#include "gamesession/wiring/CyclopediaWiring.h"
#include "gamesession/wiring/DailyRewardWiring.h"
#include "gamesession/wiring/EditTextWiring.h"
#include "gamesession/wiring/ExaltationWiring.h"
#include "gamesession/wiring/ExivaOptionsWiring.h"
#include "gamesession/wiring/ImbuingWiring.h"
#include "gamesession/wiring/SkillWheelWiring.h"
#include "gamesession/wiring/PreyWiring.h"
#include "gamesession/wiring/GameWiring.h"
#include "gamesession/wiring/MarketWiring.h"
#include "gamesession/wiring/StoreWiring.h"
#include "gamesession/wiring/GatherAllWiring.h"
#include "gamesession/wiring/GenericActionsWiring.h"
#include "gamesession/wiring/LoginWiring.h"
#include "gamesession/wiring/ModalDialogWiring.h"
#include "gamesession/wiring/NetworkQualityWiring.h"
#include "gamesession/wiring/PlayerWiring.h"
#include "gamesession/wiring/QuestLogWiring.h"
#include "gamesession/wiring/QuickLootWiring.h"
#include "gamesession/wiring/ReportsWiring.h"
#include "gamesession/wiring/TradeWiring.h"
#include "gamesession/wiring/WorldMapWiring.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"
#include "input/gameplay/TGenericGameActionHandler.h"
#include "input/gameplay/TPlayerMovementGameActionHandler.h"
#include "input/keyboard/TActionButtonGameActionHandler.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "network/TClientMessageSender.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "network/TProtocolClientMessageProcessor.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "network/TServerPacketForwarder.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolWriter.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "shared/TCompressionHelper.h"
#include "sessiondump/TClientPartialSessiondump.h"
#include "shared/TCrashHandler.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "worldmap/actions/TCreaturesGameActionHandler.h"
#include "worldmap/actions/TVipGameActionHandler.h"

#include <QTcpSocket>

#include <algorithm>
#include <limits>

namespace quarn::game {

namespace {
// The live session whose recording the crash handler asks for: the last one made. GUI thread only.
const TGameserverGameSession* sessionRegisteredForCrashReports = nullptr;
} // namespace

// Only the authentication info is made here, because the login handler, the login controller and
// the raw data processor are all built around this one object. The other live parts stay null
// until initialize, which is why several methods test their pointers first.
TGameserverGameSession::TGameserverGameSession(const TServices& services)
    : TGameSessionBase(services)
    , m_pAuthenticationAndEncryptionInfo(std::make_shared<authentication::TAuthenticationAndEncryptionInfo>())
{
}

// If session A is initialised and then session B, the static pointer names B. Destroying A returns
// early and B's recording stays available, while destroying B clears the provider. A session that
// never got as far as createSessiondumpRecorder also returns early.
TGameserverGameSession::~TGameserverGameSession()
{
    // A later session's recording stays registered.
    if (sessionRegisteredForCrashReports != this)
        return;
    ::shared::getCrashHandler().setSessionDumpProvider({});
    // Must not keep the old address: a later session allocated at the same place would compare
    // equal to it and clear a provider it never set.
    sessionRegisteredForCrashReports = nullptr;
}

// The order of the steps is a dependency chain: storages, message handlers, network stack, login
// controller, movement, recorder, and the wiring last. Before moving a step, check which members
// it reads.
void TGameserverGameSession::initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The kind is checked before the live parts are built, so on a first call with wrong
    // parameters the exception leaves m_pDualConnection null and a later shutdown or onTick
    // returns at once.
    const std::shared_ptr<TGameserverGameSessionMetaInfo> pLiveMetaInfo
        = requireMetaInfoKind<TGameserverGameSessionMetaInfo>(pMetaInfo);

    // Has to come before the connect below, since QObject::connect with a null sender only prints
    // a warning and connects nothing. createPlayerMovement also reads the creature and world map
    // storages.
    createStorages(pMetaInfo);
    // The character's configuration is saved, and the entering character's loaded, when its
    // creature appears; the same character again (a reconnect) keeps what is loaded.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
        [this](const std::weak_ptr<creatures::TCreature>& pPlayer) {
            // The signal carries a weak pointer, so the creature may be gone by now; then no
            // configuration is switched.
            if (const std::shared_ptr<creatures::TCreature> pCreature = pPlayer.lock())
                m_pCharacterConfigurationManager->onPlayerCreatureLoaded(pCreature->getId());
        });

    // Comes before createNetworkStack, which connects the ping signal to the network quality
    // handler made in this step.
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    // Comes before the login controller, which is given m_pDualConnection by value and would
    // otherwise hold a null pointer for good.
    createNetworkStack();

    // Kept in the session so that connectToGameserver can run later without the start parameters.
    m_loginRequestData = pLiveMetaInfo->loginRequestData;
    m_pGameserverLoginProcessController = std::make_shared<authentication::TGameserverLoginProcessController>(
        m_pDualConnection, m_pAuthenticationAndEncryptionInfo, std::make_shared<::shared::THashHelper>());
    // The movement handlers must exist before connectProtocolMessageQueue and connectGameActions,
    // which both wire them.
    createPlayerMovement(pMetaInfo);
    m_pActionButtonGameActionHandler = std::make_shared<input::TActionButtonGameActionHandler>(
        m_services.clientOptions, getKeyboardShortcutHandler(), getSpellInfoStorage());
    // Made just ahead of the wiring, because the recorder is the first thing
    // connectProtocolMessageQueue connects.
    createSessiondumpRecorder(pMetaInfo);

    // From here on handlers are passed on as raw pointers from get(). A handler created after this
    // point would be wired as null.
    connectProtocolMessageQueue();
    connectGameActions();
}

// Adds the handlers for login and network quality to those of the base class. They get no queue
// here; connectProtocolMessageQueue attaches them to it later.
void TGameserverGameSession::createProtocolMessageHandlers()
{
    TGameSessionBase::createProtocolMessageHandlers();
    m_pLoginProtocolMessageHandler
        = std::make_shared<authentication::TLoginProtocolMessageHandler>(m_pAuthenticationAndEncryptionInfo);
    m_pNetworkQualityProtocolMessageHandler
        = std::make_shared<network::TNetworkQualityProtocolMessageHandler>(getClockService());

    // Joins the login handler to the session itself. Its link to the message queue is made
    // separately by wireLogin.
    wiring::wireLoginToSession(m_pLoginProtocolMessageHandler.get(), this);
}

void TGameserverGameSession::setMapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData)
{
    // The movement handler gets the tiles here only if it already exists, and createPlayerMovement
    // passes it none. A call meant to reach that handler therefore belongs after initialize.
    TGameSessionBase::setMapStorages(pTileStorage, pMarkerStorage, pStaticMapData);
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->setMinimapTileStorage(pTileStorage);
}

void TGameserverGameSession::createPlayerMovement(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    using input::TPlayerMovementIntentHandler;
    // The cast gives a null pointer if the sidebar options are of another type, and the handler is
    // then built with that null.
    m_pPlayerMovementIntentHandler = std::make_shared<TPlayerMovementIntentHandler>(
        pMetaInfo->playerMovementIntentHandlerConfiguration, m_services.clientOptions, getClockService(),
        m_pWorldMapStorage, m_pCreatureStorage, m_pCreatureMovementSpeedCalculator,
        std::dynamic_pointer_cast<config::TSidebarOptions>(m_pCharacterConfigurationManager->getSidebarOptions()),
        m_pPlayerData);
    TPlayerMovementIntentHandler* movement = m_pPlayerMovementIntentHandler.get();
    // The player's creature may be known already, in which case its announcement has passed and
    // waiting for the signal would leave the handler without a creature. Otherwise the handler
    // learns of it from the signal.
    if (!m_pPlayerCreature.expired())
        movement->setPlayerCreature(m_pPlayerCreature);
    else
        connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, movement,
            &TPlayerMovementIntentHandler::setPlayerCreature);

    // One request means one update. The timer does not repeat by itself; a further wake-up needs a
    // new requestTimedCallback.
    m_movementTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, 25 ms on a wait of 500 ms, which
    // would make delayed steps uneven.
    m_movementTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_movementTimer, &QTimer::timeout, movement, &TPlayerMovementIntentHandler::update);
    connect(movement, &TPlayerMovementIntentHandler::requestTimedCallback, this, [this](::shared::TMilliseconds due) {
        // The due time is a point on the session clock, not a duration. With the clock at 10200, a
        // due time of 10500 gives a wait of 300 ms. A due time of 10100 gives -100, which is
        // raised to 0 so that the timer fires on the next pass of the event loop. The upper bound
        // keeps the cast to int from overflowing.
        const int64_t wait = std::clamp<int64_t>(
            due.count() - getClockService()->milliseconds(), 0, std::numeric_limits<int>::max());
        // Starting a running timer restarts it, so the newest request replaces the one still
        // waiting. A request for 120 ms made during a wait of 300 ms leads to a single update
        // after 120 ms.
        m_movementTimer.start(static_cast<int>(wait));
    });

    // Shares the intent handler with the message wiring, so game actions and server messages act
    // on the same walking state.
    m_pPlayerMovementGameActionHandler
        = std::make_shared<input::TPlayerMovementGameActionHandler>(m_pPlayerMovementIntentHandler);
}

// Builds the receive side, then the send side, and connects the signals last, when all the objects
// they name exist. The sockets are only created here; none is opened.
void TGameserverGameSession::createNetworkStack()
{
    using namespace network;
    // Each call makes a socket of its own. The two connections must not share one, as each is
    // opened and closed separately.
    const auto packetConnection = [] {
        return std::make_shared<TGameserverNetworkPacketConnection>(
            std::make_shared<TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
    };
    const std::shared_ptr<TGameserverNetworkPacketConnection> pFirst = packetConnection();
    const std::shared_ptr<TGameserverNetworkPacketConnection> pSecond = packetConnection();
    // Both connections are handed over from the start, though the second is only enabled by
    // onGameReadyForSecondaryConnection.
    m_pDualConnection = std::make_shared<TGameserverDualConnection>(
        std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections { pFirst, pSecond }), getClockService(),
        m_services.clientOptions);

    const appearances::TSpecialAppearancesForProtocolParsing& specialAppearances
        = m_services.appearancesManager->getSpecialAppearancesForProtocolParsing();
    // The reader behind the translator and the packet processor hold this same stream, which is
    // how packet bytes get to the translator. Two separate streams would leave the reader with
    // nothing to read. Values are little-endian: the bytes 34 12 are read as the 16-bit number
    // 0x1234.
    auto pIncomingStream = std::make_shared<TUnencryptedRawMessageStream>();
    auto pServerTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<protocol::TProtocolReader>(
            std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, pIncomingStream)),
        specialAppearances);
    // Unknown opcodes throw, so such a packet is logged and dropped instead of read on as garbage.
    m_pServerMessageProcessor = std::make_shared<protocol::TProtocolServerMessageProcessor>(
        pServerTranslator, m_pProtocolMessageQueue, true);
    m_pServerPacketProcessor
        = std::make_shared<protocol::TProtocolServerPacketProcessor>(pIncomingStream, m_pServerMessageProcessor);

    // The mirror of the incoming side: the writer fills this stream and the client message
    // processor holds the same object. It is kept apart from the incoming stream so that bytes
    // being written never mix with bytes being read.
    auto pOutgoingStream = std::make_shared<TUnencryptedRawMessageStream>();
    auto pRsaHelper = std::make_shared<::shared::TRsaHelper>();
    // Set before the translator receives the helper. With only the public part of the key the
    // client can encrypt but not decrypt.
    pRsaHelper->setPublicKey(::shared::RsaPublicKeyModulus);
    auto pClientTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
        std::make_shared<protocol::TProtobufObjectPositionHelper>(), specialAppearances,
        std::make_shared<protocol::TProtocolWriter>(
            std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, pOutgoingStream)),
        pRsaHelper);
    m_pClientMessageProcessor
        = std::make_shared<protocol::TProtocolClientMessageProcessor>(pClientTranslator, pOutgoingStream);

    m_pSequenceFlowProcessor = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>();
    // The XTEA helper is taken from the authentication info that the login handler and login
    // controller also hold. A newly made helper would know nothing of the key agreed at login.
    m_pRawDataProcessor = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
        m_pAuthenticationAndEncryptionInfo->getXteaHelper(), std::make_shared<::shared::TCompressionHelper>());

    TGameserverDualConnection* dual = m_pDualConnection.get();
    TGameserverNetworkPacketSequenceFlowProcessor* flow = m_pSequenceFlowProcessor.get();
    protocol::TProtocolMessageQueue* queue = m_pProtocolMessageQueue.get();
    // First link of the receive path: packets from either connection pass through the flow
    // processor before anything decrypts or decodes them.
    connect(dual, &TGameserverDualConnection::packetReceived, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handlePacket);
    // The flow processor has to know which connections are in use, because packets may arrive over
    // one or both of them.
    connect(dual, &TGameserverDualConnection::connectionsUsedChanged, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    // The receiver is a function object, so there is no slot to name when disconnecting. The
    // keeper stores the connection handle instead, and shutdown uses it to cut the path from
    // packets to decoding.
    m_connectionKeeper.addConnection(connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
        this, TServerPacketForwarder(m_pRawDataProcessor, m_pServerPacketProcessor, m_pDualConnection)));
    // Connected before connectProtocolMessageQueue wires the recorder and the handlers. Qt calls
    // slots in the order they were connected, so moving this line changes who gets a message
    // first.
    connect(queue, &protocol::TProtocolMessageQueue::receivedMessage, flow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
        m_pNetworkQualityProtocolMessageHandler.get(), &TNetworkQualityProtocolMessageHandler::sendConnectionPingBack);
    // The whole send path hangs on this one connection. Once the keeper has cut it, a client
    // message put into the queue goes no further.
    m_connectionKeeper.addConnection(connect(queue, &protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
        this, TClientMessageSender(m_pClientMessageProcessor, m_pRawDataProcessor, m_pDualConnection)));
    // These three connect signal to signal, so users of the session follow the link through
    // IGameSession and need not know the dual connection.
    connect(dual, &TGameserverDualConnection::error, this, &IGameSession::connectionError);
    connect(dual, &TGameserverDualConnection::connected, this, &IGameSession::connected);
    connect(dual, &TGameserverDualConnection::disconnected, this, &IGameSession::disconnected);
}

// Needs a session already owned by a shared pointer, so initialize cannot be called from a
// constructor or on a stack object.
void TGameserverGameSession::createSessiondumpRecorder(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // Only a session held by a shared pointer may be recorded; another throws std::bad_weak_ptr.
    static_cast<void>(shared_from_this());
    m_pSessiondumpRecorder = std::make_shared<TClientSessiondumpRecorder>();
    // Recording starts before the provider is installed, so the crash handler is never given a
    // recorder that has not been started.
    m_pSessiondumpRecorder->startRecording(pMetaInfo);
    // The crash handler asks from its own thread, perhaps after this session is gone: it holds
    // the recording weakly and finds it empty then.
    ::shared::getCrashHandler().setSessionDumpProvider(
        [pWeakRecording = std::weak_ptr<sessiondump::TClientPartialSessiondump>(
             m_pSessiondumpRecorder->getPartialSessiondump())] {
            // The locked pointer keeps the recording alive while it is turned into bytes, even if
            // the session is released meanwhile. An empty array means there is nothing to attach.
            const std::shared_ptr<sessiondump::TClientPartialSessiondump> pRecording = pWeakRecording.lock();
            return pRecording ? pRecording->toByteArray() : QByteArray();
        });
    // Set only after the provider is in place. It replaces an earlier session's entry, whose
    // destructor then leaves this registration alone.
    sessionRegisteredForCrashReports = this;
}

// Null until initialize has reached createSessiondumpRecorder.
std::shared_ptr<TClientSessiondumpRecorder> TGameserverGameSession::getSessiondumpRecorder() const
{
    return m_pSessiondumpRecorder;
}

// The order of the lines is the order in which handlers get a message, since Qt calls direct slots
// in connection order. Insert a new line with that in mind, above all between the recorder, the
// base wiring and the login.
void TGameserverGameSession::connectProtocolMessageQueue()
{
    // The recorder sees every message first, before any handler can change or drop it.
    connect(m_pProtocolMessageQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage,
        m_pSessiondumpRecorder.get(), &TClientSessiondumpRecorder::handleAnyMessage);
    TGameSessionBase::connectProtocolMessageQueue();

    // What only a session on a game server wires, one line per feature, after what every session wires: the login
    // and the link watch see a login success after the creatures, the player and the game handler.
    protocol::TProtocolMessageQueue* queue = m_pProtocolMessageQueue.get();
    // The wiring functions get raw pointers and own nothing; the session's shared pointers must
    // keep the handlers alive as long as messages can arrive.
    wiring::wireLogin(queue, m_pLoginProtocolMessageHandler.get());
    wiring::wireLiveGame(queue, m_pGameProtocolMessageHandler.get());
    wiring::wireNetworkQuality(queue, m_pNetworkQualityProtocolMessageHandler.get(), this);
    wiring::wireGenericActions(queue, m_pGenericGameActionHandler.get(), m_pUseWithGameActionHandler.get(), this);
    wiring::wireLivePlayer(queue, m_pPlayerProtocolMessageHandler.get(), m_pPlayerGameActionHandler.get());
    wiring::wireLiveWorldMap(queue, m_pWorldMapGameActionHandler.get());
    wiring::wireLiveCreatures(queue, m_pCreaturesGameActionHandler.get(), m_pVipGameActionHandler.get());
    wiring::wireLiveChat(queue, m_pChatGameActionHandler.get());
    // Uses the player message handler wired above and the movement handlers from
    // createPlayerMovement, so both must exist by now.
    connectPlayerMovement();
    // The handlers from here down are members inherited from the base class, so their creation has
    // to be looked up there and not in this class's create steps.
    wiring::wireLiveModalDialogs(queue, m_pServerModalDialogProtocolMessageHandler.get());
    wiring::wireLiveReports(
        queue, m_pRuleViolationProtocolMessageHandler.get(), m_pBugReportProtocolMessageHandler.get());
    wiring::wireLiveEditText(queue, m_pEditTextProtocolMessageHandler.get());
    wiring::wireLiveBlessings(queue, m_pBlessingsProtocolMessageHandler.get());
    wiring::wireLiveGatherAll(queue, m_pGatherAllProtocolMessageHandler.get());
    wiring::wireLiveContainers(queue, m_pContainerProtocolMessageHandler.get(), m_pContainerGameActionHandler.get());
    wiring::wireLiveCyclopedia(queue, m_pCyclopediaProtocolMessageHandler.get());
    wiring::wireLiveBossBestiary(queue, m_pBossBestiaryProtocolMessageHandler.get());
    wiring::wireLiveBestiaryTracker(queue, m_pBestiaryTrackerProtocolMessageHandler.get());
    wiring::wireLiveExaltation(queue, m_pExaltationProtocolMessageHandler.get());
    wiring::wireLiveImbuing(queue, m_pImbuingProtocolMessageHandler.get());
    wiring::wireLiveExivaOptions(queue, m_pExivaOptionsProtocolMessageHandler.get());
    wiring::wireLivePrey(queue, m_pPreyProtocolMessageHandler.get());
    wiring::wireLiveMarket(queue, m_pMarketProtocolMessageHandler.get());
    wiring::wireLiveStore(queue, m_pStoreProtocolMessageHandler.get());
    wiring::wireLiveTrade(queue, m_pNPCTradeProtocolMessageHandler.get(), m_pPlayerTradeProtocolMessageHandler.get(),
        m_pPlayerTradeGameActionHandler.get(), m_pCharacterTradeProtocolMessageHandler.get());
    wiring::wireLiveQuestLog(queue, m_pQuestLogProtocolMessageHandler.get(), m_pQuestLogGameActionHandler.get());
    wiring::wireLiveDailyReward(queue, m_pDailyRewardProtocolMessageHandler.get());
    wiring::wireLiveQuickLoot(queue, m_pQuickLootProtocolMessageHandler.get());
    wiring::wireLiveSkillWheel(queue, m_pSkillWheelProtocolMessageHandler.get());
}

// Works in two directions: the player message handler is told of the intent handler, and the
// movement handlers' signals are then joined to the player message handler.
void TGameserverGameSession::connectPlayerMovement()
{
    m_pPlayerProtocolMessageHandler->setPlayerMovementIntentHandler(m_pPlayerMovementIntentHandler);
    wiring::wirePlayerMovement(m_pPlayerProtocolMessageHandler.get(), m_pPlayerMovementIntentHandler.get(),
        m_pPlayerMovementGameActionHandler.get());
}

// Puts the movement and action button handlers on the internal action bus, both as listeners and
// as publishers. The intent handler only publishes; it hears of actions through the movement
// game-action handler.
void TGameserverGameSession::connectGameActions()
{
    TGameSessionBase::connectGameActions();
    // After the base consumers, so a walk's announcement reaches every other handler first.
    TInternalGameActionRouter* bus = m_pGameActionRouter->getInternalRouter();
    using input::TPlayerMovementGameActionHandler;
    using input::TPlayerMovementIntentHandler;
    using input::TActionButtonGameActionHandler;
    // With direct connections an action is handled inside the call that publishes it, in
    // connection order. A queued connection would let the publisher carry on before the handlers
    // had reacted.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerMovementGameActionHandler.get(),
        &TPlayerMovementGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pActionButtonGameActionHandler.get(),
        &TActionButtonGameActionHandler::handleGameAction, Qt::DirectConnection);
    // The way back to the bus. A handler that publishes while handling an action enters the router
    // again before its own call has returned, so it should have its state in order before it
    // publishes.
    connect(m_pPlayerMovementGameActionHandler.get(), &TPlayerMovementGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pPlayerMovementIntentHandler.get(), &TPlayerMovementIntentHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pActionButtonGameActionHandler.get(), &TActionButtonGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
}

void TGameserverGameSession::shutdown()
{
    // A session whose initialisation failed has nothing to save or to close.
    if (!m_pDualConnection)
        return;
    // Saved first, before the connection closes and its disconnect signals can set off other work.
    m_pCharacterConfigurationManager->saveCharacterConfiguration();
    m_pDualConnection->disconnectFromHost();
    m_pServerPacketProcessor->stop();
    // Cuts only the two connections given to the keeper, the receive and send steps; the other
    // signals stay joined. m_pDualConnection stays set, so a second shutdown would run all of
    // these steps again.
    m_connectionKeeper.disconnectAll();
}

// Unlike shutdown this only closes the connections: no configuration is saved, the packet
// processor is not stopped and the receive and send steps stay joined.
void TGameserverGameSession::abortSession()
{
    if (m_pDualConnection)
        m_pDualConnection->disconnectFromHost();
}

void TGameserverGameSession::onTick()
{
    if (!m_pDualConnection)
        return;
    // Read before the state check, so data that arrived just ahead of a disconnect is handed on
    // before the disconnect is announced.
    m_pDualConnection->processPendingData();
    // Announces disconnects and, unless the session closed the connection, retries the
    // connections whose back-off has run out.
    m_pDualConnection->checkForStateChange();
    // Before the game login succeeds no ping timeout is checked, so a slow login is not taken for
    // a dead link.
    if (m_pLoginProtocolMessageHandler->isGameLoginSuccessful())
        m_pNetworkQualityProtocolMessageHandler->checkPingTimeout();
}

// The movement timer calls the same update, so it can run when no step is due and must not count
// on a fixed interval.
void TGameserverGameSession::onFrameEvent()
{
    // The handler's tick passes itself to the handler's thread when called from another one.
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->update();
}

bool TGameserverGameSession::textContainsLoginSecret(const QString& text) const
{
    if (!m_pAuthenticationAndEncryptionInfo)
        return false;
    const QString password = m_pAuthenticationAndEncryptionInfo->getAccountPassword();
    // The empty test matters because QString::contains is true for an empty string, which would
    // report every text as holding the password. With the password "abc", "xabcx" matches and
    // "ABC" does not.
    return !password.isEmpty() && text.contains(password, Qt::CaseSensitive);
}

// Before initialize has made the handler, a default value is returned. After that the time always
// travels with its measured flag, so callers can tell a real measurement from a placeholder.
TNetworkLatency TGameserverGameSession::getNetworkLatency() const
{
    if (!m_pNetworkQualityProtocolMessageHandler)
        return {};
    const network::TRoundTripTime roundTrip = m_pNetworkQualityProtocolMessageHandler->roundTripTime();
    return TNetworkLatency { ::shared::TMilliseconds { roundTrip.m_Milliseconds }, roundTrip.m_Measured };
}

// Reports None before the network stack exists, so callers may ask at any time in the session's
// life.
network::EConnectionsUsed TGameserverGameSession::getConnectionState() const
{
    return m_pDualConnection ? m_pDualConnection->connectionsUsed() : network::EConnectionsUsed::None;
}

// Null until initialize has built the controller, so callers that ask earlier must test the
// result.
std::shared_ptr<authentication::TGameserverLoginProcessController>
TGameserverGameSession::getGameserverLoginProcessController() const
{
    return m_pGameserverLoginProcessController;
}

std::shared_ptr<authentication::TLoginProtocolMessageHandler>
TGameserverGameSession::getLoginProtocolMessageHandler() const
{
    return m_pLoginProtocolMessageHandler;
}

// Call only after initialize: it uses the controller without a test and sends the request data
// copied there from the start parameters.
void TGameserverGameSession::connectToGameserver()
{
    m_pGameserverLoginProcessController->startGameserverLogin(m_loginRequestData);
}

// Needs the network stack from initialize, as the pointer is used without a test.
void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    m_pDualConnection->enableSecondaryConnection();
}

} // namespace quarn::game
