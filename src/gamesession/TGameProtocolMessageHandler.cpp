/*
 * Turns the server messages about the session itself into Qt signals, and sends the requests to
 * enter the world and to inspect an object. Values that need checking are checked before the
 * signals that carry them go out. The speed formula and the spell changes go straight into objects
 * shared with the rest of the session; everything else leaves as a signal. One flag links death,
 * the pending state and the enter request: a death clears it and an explicit enter request sets it
 * again.
 */
#include "gamesession/TGameProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "game/TSpellDataModifications.h"
#include "game/TSpellInfoStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "protocol/TGameActionContextHelper.h"
#include "shared/IClockService.h"

#include <stdexcept>

namespace quarn::game {

using namespace protobuf::protocol;

namespace {

// Fair-fight factors at or above this are no unfair death.
constexpr uint32_t fullFairFightFactor = 100;

// A template because the login reply and the start of a session dump are unrelated message types
// that carry the same four speed fields.
template <class TMessage>
void applySpeedFormula(creatures::TCreatureMovementSpeedCalculator& calculator, const TMessage& message)
{
    // Factors and tick make up one formula and are set together, so that no speed is worked out
    // from a new factor and an old tick.
    calculator.setParameters(message.speed_factor_a(), message.speed_factor_b(), message.speed_factor_c());
    // The tick keeps the low 16 bits of the beat duration: 50 stays 50.
    calculator.setTick(static_cast<uint16_t>(message.beat_duration()));
}

// Both bounds are themselves accepted. Throwing here, inside the loop that fills a local map, ends
// the whole message before the storage is touched.
int32_t spellModificationType(int32_t value)
{
    if (value < SPELL_MODIFICATION_MANA || value > SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS)
        throw std::runtime_error("unhandled enum value");
    return value;
}

} // namespace

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> speedCalculator,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clock, TSpellInfoStorage* spellInfoStorage)
    : m_speedCalculator(std::move(speedCalculator))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clock(std::move(clock))
    , m_spellInfoStorage(spellInfoStorage)
{
    // Qt needs these types registered under their full names to carry them as signal arguments
    // over queued connections; the names match the qualified spelling used in the signal
    // declarations.
    qRegisterMetaType<ESessionEndInformation>("quarn::game::ESessionEndInformation");
    qRegisterMetaType<EWorldType>("quarn::game::EWorldType");
    qRegisterMetaType<EWorldTournamentType>("quarn::game::EWorldTournamentType");
    qRegisterMetaType<EDeathType>("quarn::game::EDeathType");
    qRegisterMetaType<TFairFightFactor>("quarn::game::TFairFightFactor");
    qRegisterMetaType<EInspectionListWindow>("quarn::game::EInspectionListWindow");
    qRegisterMetaType<gamewindow::TInspectObjectData>("quarn::gamewindow::TInspectObjectData");
    qRegisterMetaType<std::vector<gamewindow::TInspectObjectData>>(
        "std::vector<quarn::gamewindow::TInspectObjectData>");
    qRegisterMetaType<TOutfitMemorialData>("quarn::game::TOutfitMemorialData");
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

void TGameProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess& message)
{
    // A world or tournament type the client cannot convert refuses the reply before anything of it is applied: the
    // session ends the login on that refusal.
    const auto worldType = static_cast<EWorldType>(protocol::convertProtocolWorldType(message.world_type()));
    // Read as a plain integer so the range can be tested before the cast; both ends of the range
    // are valid types.
    const int32_t tournamentType = message.tournament_world_type();
    if (tournamentType < NO_TOURNAMENT_WORLD || tournamentType > TOURNAMENT_RESTRICTED_STORE)
        throw std::runtime_error(
            QString("EWorldTournamentType %1 couldn't be converted").arg(tournamentType).toStdString());
    // Comes before the signals, so a receiver that works out a creature's speed already uses this
    // world's formula.
    applySpeedFormula(*m_speedCalculator, message);
    emit settingHintsFromServer(message.hints_enabled());
    emit canReportBugsSettingReceived(message.can_report_bugs());
    emit worldTypeReceived(worldType);
    emit worldTournamentTypeRecieved(static_cast<EWorldTournamentType>(tournamentType));
    // Sent last: with direct connections, whoever reacts to the login already has the hint, bug
    // report and world settings.
    emit loginSuccess();
}

void TGameProtocolMessageHandler::handleSessionEndInformationMessage(
    const GameserverMessageSessionEndInformation& message)
{
    // The session ends all the same for a reason the protocol does not declare: it ends as for the server's other
    // reasons, back at the character list.
    emit sessionEndInformation(ESessionEndInformation_IsValid(message.reason())
            ? static_cast<ESessionEndInformation>(
                protocol::convertProtocolValue(protocol::EProtocolEnumMap::SessionEnd, message.reason()))
            : ESessionEndInformation::Other);
}

void TGameProtocolMessageHandler::handleSessionDumpStartMessage(const GameserverMessageSessionDumpStart& message)
{
    // A replayed session has its speed formula in this message; none of the login signals are sent
    // for it.
    applySpeedFormula(*m_speedCalculator, message);
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(const GameserverMessagePendingStateEntered&)
{
    // True for a new handler, so the first pending state enters the world by itself. After a death
    // it does nothing until emitSendEnterWorldMessage has been called.
    if (m_enterWorldWhenPending)
        emitSendEnterWorldMessage();
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Set before the signal, so that a pending state arriving in response finds the flag already
    // on.
    m_enterWorldWhenPending = true;
    emit sendEnterWorldMessage(GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::handleDeadMessage(const GameserverMessageDead& message)
{
    // The player comes back through the death dialog, not through the next pending state.
    m_enterWorldWhenPending = false;
    // Regular with factor 0 is what remains when no case below applies, for instance when the
    // server sent no fair-fight percentage.
    EDeathType type = EDeathType::Regular;
    TFairFightFactor factor = 0;
    // The first match wins, so a blessing or a no-penalty zone hides the fair-fight value. With
    // neither, 60 percent gives Unfair with factor 60, while 100 percent stays Regular with factor
    // 0.
    if (message.death_type() == PVP_WITH_BLESSING) {
        type = EDeathType::AdventurersBlessing;
    } else if (message.death_type() == NO_PENALTY_ZONE) {
        type = EDeathType::WithoutPenalty;
    } else if (message.has_fair_fight_percent() && message.fair_fight_percent() < fullFairFightFactor) {
        type = EDeathType::Unfair;
        factor = static_cast<TFairFightFactor>(message.fair_fight_percent());
    }
    // The death itself is announced before the dialog is asked for, so direct receivers have
    // handled it when the dialog opens.
    emit deadMessage();
    emit requestOpenDeathDialog(type, factor, message.can_buy_subsequent_blessing());
}

void TGameProtocolMessageHandler::handleInspectionListMessage(const GameserverMessageInspectionList& message)
{
    std::vector<gamewindow::TInspectObjectData> list;
    // The size is known, so the list is filled without reallocating.
    list.reserve(size_t(message.inspected_objects_size()));
    for (const InspectObjectInformation& entry : message.inspected_objects())
        list.push_back(gamewindow::makeInspectObjectData(entry, *m_appearanceInstanceFactory, m_clock->milliseconds()));
    // A kind or window the client does not know has no dialog to show it in.
    if (list.empty() || !EInspectType_IsValid(message.inspect_type())
        || !EInspectWindow_IsValid(message.inspect_window()))
        return;
    // Object lists go out with whichever valid window the server named.
    if (message.inspect_type() == INSPECT_OBJECT) {
        emit inspectObjectDataReceived(list, static_cast<EInspectionListWindow>(message.inspect_window()));
        return;
    }
    // Player inspections are shown only in the inspect window.
    if (message.inspect_window() != INSPECT_WINDOW_INSPECT)
        return;
    emit requestOpenInspectPlayerDialog(list, message.has_player_id() ? message.player_id() : UINT32_MAX);
}

void TGameProtocolMessageHandler::handleOutfitMemorialMessage(const GameserverMessageOutfitMemorial& message)
{
    emit requestOpenOutfitMemorialDialog(makeOutfitMemorialData(message));
}

void TGameProtocolMessageHandler::handleSpellDataModificationMessage(
    const GameserverMessageSpellDataModification& message)
{
    TSpellDataModifications modifications;
    // Entries for the same spell gather under one key: two entries for spell 5 and one for spell 7
    // give two keys, the first with two modifications in message order.
    for (const SpellDataModification& entry : message.modifications())
        modifications[static_cast<uint16_t>(entry.spell_id())].emplace_back(
            spellModificationType(entry.modification()), entry.value());
    // A message without entries hands over an empty map.
    m_spellInfoStorage->setSpellDataModifications(std::move(modifications));
}

void TGameProtocolMessageHandler::requestObjectInspection(const std::shared_ptr<input::IGameActionContext>& context)
{
    GameclientMessageInspectObject request;
    // Tells the server to find the object by the position filled in on the next line.
    request.set_location(LOCATION_IDENTIFIER_POSITION);
    protocol::TGameActionContextHelper().fillObjectPosition(context, *request.mutable_position());
    emit sendInspectObject(request);
}

} // namespace quarn::game
