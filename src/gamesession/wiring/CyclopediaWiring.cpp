/*
 * Connects the queue to one cyclopedia handler that both receives and sends, so the two functions
 * take the same pair of objects. The incoming routes are spread over four connectRoutes calls;
 * source and target are the same in all four, so the split only groups the routes by topic. The
 * outgoing requests, from bestiary pages to the map and houses, fit into the single call of the
 * second function. That function adds no incoming route, so the handler gets messages only where
 * wireCyclopedia has run too.
 */
#include "gamesession/wiring/CyclopediaWiring.h"

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

// Two of the signals routed below are shared with other wirings. Resource balance also goes to the
// daily reward and exaltation handlers, and login success also goes to the creature handler, so a
// change to either message has to suit those handlers as well.
void wireCyclopedia(protocol::TProtocolMessageQueue* queue, cyclopedia::TCyclopediaProtocolMessageHandler* cyclopedia)
{
    using Q = protocol::TProtocolMessageQueue;
    using C = cyclopedia::TCyclopediaProtocolMessageHandler;
    // The first group mixes the tracked events, such as kills, impact, loot, waste and experience,
    // with the market statistics, the death message and the party hunt analyser.
    connectRoutes(queue, cyclopedia, route(&Q::receivedKillTrackingMessage, &C::handleKillTrackingMessage),
        route(&Q::receivedImpactTrackingMessage, &C::handleImpactTrackingMessage),
        route(&Q::receivedMarketStatisticsMessage, &C::handleMarketStatisticsMessage),
        route(&Q::receivedItemWastedMessage, &C::handleItemWastedMessage),
        route(&Q::receivedItemLootedMessage, &C::handleItemLootedMessage),
        route(&Q::receivedDeadMessage, &C::handleDeadMessage),
        route(&Q::receivedPartyHuntAnalyserMessage, &C::handlePartyHuntAnalyserMessage),
        route(&Q::receivedXpChangedMessage, &C::handleXpChangedMessage));
    // The bestiary's pages, bonus effects and points.
    connectRoutes(queue, cyclopedia, route(&Q::receivedMonsterCyclopediaMessage, &C::handleMonsterCyclopediaMessage),
        route(&Q::receivedMonsterCyclopediaMonstersMessage, &C::handleMonsterCyclopediaMonstersMessage),
        route(&Q::receivedMonsterCyclopediaRaceMessage, &C::handleMonsterCyclopediaRaceMessage),
        route(&Q::receivedMonsterCyclopediaNewDetailsMessage, &C::handleMonsterCyclopediaNewDetailsMessage),
        route(&Q::receivedMonsterCyclopediaBonusEffectsMessage, &C::handleMonsterCyclopediaBonusEffectsMessage),
        route(&Q::receivedResourceBalanceMessage, &C::handleResourceBalanceMessage));
    // The character information's replies.
    connectRoutes(queue, cyclopedia,
        route(&Q::receivedCyclopediaCharacterInfoMessage, &C::handleCyclopediaCharacterInfoMessage));
    // Houses and the cyclopedia map.
    connectRoutes(queue, cyclopedia,
        route(&Q::receivedCyclopediaStaticHouseDataMessage, &C::handleCyclopediaStaticHouseDataMessage),
        route(&Q::receivedCyclopediaCurrentHouseDataMessage, &C::handleCyclopediaCurrentHouseDataMessage),
        route(&Q::receivedCyclopediaHouseActionResultMessage, &C::handleCyclopediaHouseActionResulMessage),
        route(&Q::receivedLoginSuccessMessage, &C::handleLoginSuccessMessage),
        route(&Q::receivedCyclopediaMapDataMessage, &C::handleCyclopediaMapMessage));
}

void wireLiveCyclopedia(
    protocol::TProtocolMessageQueue* queue, cyclopedia::TCyclopediaProtocolMessageHandler* cyclopedia)
{
    using Q = protocol::TProtocolMessageQueue;
    using C = cyclopedia::TCyclopediaProtocolMessageHandler;
    // Each of these ten requests has the same name on both sides, so a pair whose names differ
    // would stand out as a crossed route.
    connectRoutes(cyclopedia, queue, route(&C::sendInspectObject, &Q::sendInspectObject),
        route(&C::sendMarketStatistics, &Q::sendMarketStatistics),
        route(&C::sendOpenMonsterCyclopedia, &Q::sendOpenMonsterCyclopedia),
        route(&C::sendOpenMonsterCyclopediaMonsters, &Q::sendOpenMonsterCyclopediaMonsters),
        route(&C::sendOpenMonsterCyclopediaRace, &Q::sendOpenMonsterCyclopediaRace),
        route(&C::sendMonsterBonusEffectAction, &Q::sendMonsterBonusEffectAction),
        route(&C::sendCyclopediaMapAction, &Q::sendCyclopediaMapAction),
        route(&C::sendOpenCyclopediaCharacterInfo, &Q::sendOpenCyclopediaCharacterInfo),
        route(&C::sendCyclopediaHouseAction, &Q::sendCyclopediaHouseAction),
        route(&C::sendPartyHuntAnalyser, &Q::sendPartyHuntAnalyser));
}

} // namespace quarn::game::wiring
