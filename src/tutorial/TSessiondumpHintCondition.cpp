/*
 * Translates condition objects into the action the player has to do plus the list of actions that
 * point it out, and then runs the wait for it. Each builder reads its values, creates the expected
 * action, adds markers and lets texts and trails refer to them by marker id, so a marker has to be
 * added before anything that names it. At run time getGameActions must be called once to start the
 * wait, checkGameAction then watches the player's actions, and a further getGameActions call after
 * a match clears the markers and finishes the hint.
 */
#include "tutorial/TSessiondumpHintCondition.h"

#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TLocationWorldMapGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "shared/JsonGetters.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "tutorial/GameActionsMatch.h"

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>

namespace quarn::tutorial {

namespace {

// These four numbers choose the action inside the two shared builders; only the attack number is
// also handed to the action that is created.
constexpr int32_t attackGameActionType = 33;
constexpr int32_t greetGameActionType = 70;
constexpr int32_t useGameActionType = 3;
constexpr int32_t openInNewWindowGameActionType = 27;
// An x of this value marks a place off the map: an inventory slot, or a container slot from y 64 on.
constexpr int32_t offMapX = 65535;
constexpr int32_t firstContainerY = 64;
constexpr int32_t moveTrailKind = 1;
constexpr int32_t useWithTrailKind = 2;

[[noreturn]] void throwInvalidConditionHint()
{
    throw std::invalid_argument(TSessiondumpHintBase::invalidHintObjectError);
}

// Adds a tutorial marker to the hint and returns its id.
int32_t addConditionMarker(TSessiondumpHintCondition& Hint,
    const std::shared_ptr<input::IGameActionContext>& LocationContext,
    const std::shared_ptr<input::IGameActionContext>& ObjectContext = nullptr)
{
    auto marker = std::make_shared<input::TGameActionAddGUITutorialMarker>(LocationContext, ObjectContext);
    // The id is read before the marker is moved into the hint, because the move leaves the local
    // pointer empty. Trails and texts need this id to refer to the marker.
    const int32_t markerId = marker->getMarkerId();
    Hint.addHintGameAction(std::move(marker));
    return markerId;
}

// Whatever object the key yields must still have integer x, y and z, or reading it throws.
std::shared_ptr<input::IGameActionContext> locationOf(const QJsonObject& ConditionData, const char* Key)
{
    return TSessiondumpHintCondition::createLocationContextFromJsonObject(
        ::shared::getJsonObject(ConditionData, QString::fromLatin1(Key)));
}

std::shared_ptr<input::IGameActionContext> objectTypeOf(int32_t TypeId)
{
    return std::make_shared<input::TObjectApperanceTypeGameActionContext>(static_cast<uint16_t>(TypeId));
}

} // namespace

// A null expected action matches nothing, so such a hint would stay waiting once started.
TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> ExpectedGameAction)
    : TSessiondumpHintBase(Condition)
    , m_expectedGameAction(std::move(ExpectedGameAction))
{
}

std::shared_ptr<input::IGameAction> TSessiondumpHintCondition::getExpectedGameAction() const
{
    return m_expectedGameAction;
}

std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintCondition::getHintGameActions() const
{
    return m_hintGameActions;
}

void TSessiondumpHintCondition::addHintGameAction(std::shared_ptr<input::IGameAction> GameAction)
{
    m_hintGameActions.push_back(std::move(GameAction));
}

// Each call answers for the current state and may advance it. A full run: the first call returns
// the markers and texts, further calls return an empty list, checkGameAction sees the match, and
// the next call returns the removal. Showing and waiting are tied together here, so the hints are
// handed out once only.
std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintCondition::getGameActions()
{
    switch (m_state) {
    case NotStarted:
        m_state = Waiting;
        return m_hintGameActions;
    case Waiting:
        return {};
    case Fulfilled:
        break;
    }
    // Done is set here and not at the match, so that the hint stays pending until the removal has
    // been handed out. Setting it earlier would let the list skip to the next hint with the
    // markers still shown.
    setDone(true);
    return { std::make_shared<input::TGameActionRemoveAllTutorialMarkers>() };
}

void TSessiondumpHintCondition::checkGameAction(const std::shared_ptr<input::IGameAction>& GameAction)
{
    // The state is tested first, so an action done too early is dropped and not remembered. A
    // match changes the state only; nothing is published from here.
    if (m_state == Waiting && gameActionsMatch(m_expectedGameAction, GameAction))
        m_state = Fulfilled;
}

std::shared_ptr<TSessiondumpHintBase> TSessiondumpHintCondition::createFromJsonObject(const QJsonObject& HintObject)
{
    // Both values are checked before the type is looked up: an unknown type with a proper data
    // object gives null, but without one it throws.
    const QJsonValue data = HintObject.value(QStringLiteral("conditiondata"));
    const QJsonValue type = HintObject.value(QStringLiteral("conditiontype"));
    if (!data.isObject() || !type.isString())
        throwInvalidConditionHint();

    using TConditionCreator = std::function<std::shared_ptr<TSessiondumpHintCondition>(const QJsonObject&)>;
    // Four of the eight types share two builders, and the small lambdas supply the action number
    // that tells them apart. The map is built on the first call and reused.
    static const std::map<QString, TConditionCreator> creators {
        { QStringLiteral("AUTOWALK"), &createAutowalkHintFromJsonObject },
        { QStringLiteral("MOVE"), &createMoveHintFromJsonObject },
        { QStringLiteral("ATTACK"),
            [](const QJsonObject& Data) { return createAttackOrGreetHintFromJsonObject(Data, attackGameActionType); } },
        { QStringLiteral("GREET"),
            [](const QJsonObject& Data) { return createAttackOrGreetHintFromJsonObject(Data, greetGameActionType); } },
        { QStringLiteral("USE"),
            [](const QJsonObject& Data) { return createUseHintFromJsonObject(Data, useGameActionType); } },
        { QStringLiteral("OPEN_IN_NEW_WINDOW"),
            [](const QJsonObject& Data) { return createUseHintFromJsonObject(Data, openInNewWindowGameActionType); } },
        { QStringLiteral("TALK"), &createTalkHintFromJsonObject },
        { QStringLiteral("USE_WITH"), &createUseWithHintFromJsonObject },
    };
    const auto creator = creators.find(type.toString());
    if (creator == creators.end())
        return nullptr;
    return creator->second(data.toObject());
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAutowalkHintFromJsonObject(
    const QJsonObject& ConditionData)
{
    const std::shared_ptr<input::IGameActionContext> location = locationOf(ConditionData, "coordinate");
    // The cast serves as the check of the place: an inventory slot, for instance, is a valid
    // location for other conditions but gives null here.
    const auto* field = dynamic_cast<const input::TLocationWorldMapCoordinateContext*>(location.get());
    // A field with a stack position, or a place off the map, is no plain field.
    if (!field)
        throwInvalidConditionHint();
    // The walk a click on the world map starts; one from the minimap does not count.
    auto hint
        = std::make_shared<TSessiondumpHintCondition>(input::makeWalkToCoordinateAction(field->getCoordinate(), true));
    // The marker is added while the arguments are evaluated, thus before any text. A walk has one
    // marker, and the 0 for the second means that "destinationtexthint" is ignored.
    addTextHintsFromJsonObject(ConditionData, hint, addConditionMarker(*hint, location), 0);
    return hint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createMoveHintFromJsonObject(
    const QJsonObject& ConditionData)
{
    const int32_t objectTypeId = requireInteger(ConditionData, QStringLiteral("objecttypeid"));
    const int32_t amount = requireInteger(ConditionData, QStringLiteral("amount"));
    const std::shared_ptr<input::IGameActionContext> source = locationOf(ConditionData, "source");
    const std::shared_ptr<input::IGameActionContext> destination = locationOf(ConditionData, "destination");
    // The player's move is compared with this action, which holds the object type, the amount and
    // both ends of the move.
    auto hint = std::make_shared<TSessiondumpHintCondition>(std::make_shared<input::TGameActionMoveObject>(
        source, objectTypeOf(objectTypeId), static_cast<uint8_t>(amount), destination));
    // Both markers come first because the trail joins them by id. The list ends up as source
    // marker, destination marker, trail, source text, destination text; the texts are left out
    // when the object has none.
    const int32_t sourceMarker = addConditionMarker(*hint, source);
    const int32_t destinationMarker = addConditionMarker(*hint, destination);
    hint->addHintGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        sourceMarker, destinationMarker, moveTrailKind));
    addTextHintsFromJsonObject(ConditionData, hint, sourceMarker, destinationMarker);
    return hint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(
    const QJsonObject& ConditionData, int32_t GameActionType)
{
    // Checked before any JSON is read, so a wrong number passed by a caller shows up under its own
    // message and not as a malformed hint.
    if (GameActionType != attackGameActionType && GameActionType != greetGameActionType)
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    // The id is read as a signed number and then taken as unsigned, so one with the top bit set is
    // written as a negative number: -1 becomes 4294967295.
    const auto creatureId = static_cast<uint32_t>(requireInteger(ConditionData, QStringLiteral("creatureid")));
    std::shared_ptr<input::IGameAction> expected;
    // The check above leaves only the greet number for the else branch.
    if (GameActionType == attackGameActionType)
        expected = std::make_shared<input::TGameActionCreature>(attackGameActionType, creatureId);
    else
        expected = std::make_shared<input::TGameActionStartTalkingToNPC>(creatureId);
    auto hint = std::make_shared<TSessiondumpHintCondition>(std::move(expected));
    const auto creature = std::make_shared<input::TObjectCreatureGameActionContext>(creatureId);
    // The creature is marked in two places, the world map and the battle list. Neither location
    // carries a coordinate; the creature context says what to mark there.
    const int32_t mapMarker
        = addConditionMarker(*hint, std::make_shared<input::TLocationWorldMapGameActionContext>(), creature);
    const int32_t battleListMarker
        = addConditionMarker(*hint, std::make_shared<input::TLocationBattleListGameActionContext>(), creature);
    // This hint has empty texts and is added whether or not the object brings texts of its own.
    // The texts read below come after it, "texthint" at the map marker and "destinationtexthint"
    // at the battle list marker.
    hint->addHintGameAction(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(
        battleListMarker, QString(), QString(), QStringLiteral("topLeft"), true));
    addTextHintsFromJsonObject(ConditionData, hint, mapMarker, battleListMarker);
    return hint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseHintFromJsonObject(
    const QJsonObject& ConditionData, int32_t GameActionType)
{
    // As in the attack and greet builder, the number is settled before the JSON is read, and the
    // else branch below can then only mean opening in a new window.
    if (GameActionType != useGameActionType && GameActionType != openInNewWindowGameActionType)
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    const int32_t objectTypeId = requireInteger(ConditionData, QStringLiteral("usetypeid"));
    const std::shared_ptr<input::IGameActionContext> location = locationOf(ConditionData, "coordinate");
    std::shared_ptr<input::IGameAction> expected;
    if (GameActionType == useGameActionType)
        expected = std::make_shared<input::TGameActionUse>(location, objectTypeOf(objectTypeId));
    else
        expected = std::make_shared<input::TGameActionOpenInNewWindow>(location, objectTypeOf(objectTypeId));
    auto hint = std::make_shared<TSessiondumpHintCondition>(std::move(expected));
    // One place, one marker: the text goes to the object to be used, and the 0 switches the second
    // text off.
    addTextHintsFromJsonObject(ConditionData, hint, addConditionMarker(*hint, location), 0);
    return hint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createTalkHintFromJsonObject(
    const QJsonObject& ConditionData)
{
    // The same string is the message expected from the player and the keyword to be marked, so the
    // two cannot differ.
    const QString text = requireString(ConditionData, QStringLiteral("text"));
    auto hint = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<input::TGameActionSendChatMessageToNpc>(text, QString(), 0));
    const int32_t keywordMarker
        = addConditionMarker(*hint, std::make_shared<input::TLocationNPCChatKeywordGameActionContext>(text));
    addTextHintsFromJsonObject(ConditionData, hint, keywordMarker, 0);
    return hint;
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createUseWithHintFromJsonObject(
    const QJsonObject& ConditionData)
{
    const int32_t objectTypeId = requireInteger(ConditionData, QStringLiteral("objecttypeid"));
    const int32_t targetTypeId = requireInteger(ConditionData, QStringLiteral("targettypeid"));
    const std::shared_ptr<input::IGameActionContext> location = locationOf(ConditionData, "coordinate");
    const std::shared_ptr<input::IGameActionContext> target = locationOf(ConditionData, "multiusetarget");
    // The constructor takes the object being used; the target's place and type are set afterwards.
    // Both setters have to run before the action is moved into the hint, which empties this
    // pointer.
    auto expected = std::make_shared<input::TGameActionUseWith>(location, objectTypeOf(objectTypeId));
    expected->setTargetLocationContext(target);
    expected->setTargetObjectContext(objectTypeOf(targetTypeId));
    auto hint = std::make_shared<TSessiondumpHintCondition>(std::move(expected));
    const int32_t objectMarker = addConditionMarker(*hint, location);
    const int32_t targetMarker = addConditionMarker(*hint, target);
    // The target gets the trail only, never a text of its own.
    addTextHintsFromJsonObject(ConditionData, hint, objectMarker, 0);
    // Unlike in the move hint, the trail is added after the text, so it is last in the list. It
    // runs from the object to the target.
    hint->addHintGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        objectMarker, targetMarker, useWithTrailKind));
    return hint;
}

std::shared_ptr<input::IGameActionContext> TSessiondumpHintCondition::createLocationContextFromJsonObject(
    const QJsonObject& LocationObject)
{
    // All three are required for every kind of place, even for an inventory slot, where z is not
    // used.
    const int32_t x = requireInteger(LocationObject, QStringLiteral("x"));
    const int32_t y = requireInteger(LocationObject, QStringLiteral("y"));
    const int32_t z = requireInteger(LocationObject, QStringLiteral("z"));
    if (x == offMapX) {
        // With x at 65535, y from 0 to 63 is an inventory slot and 64 to 319 a container: y 3
        // gives slot 3, y 66 gives container 2, y 320 throws. The upper limit keeps the container
        // number within 8 bits. Testing for a negative y first also keeps the subtraction from
        // overflowing.
        if (y < 0 || y - firstContainerY > std::numeric_limits<uint8_t>::max())
            throwInvalidConditionHint();
        if (y < firstContainerY)
            return std::make_shared<input::TLocationInventoryGameActionContext>(y);
        // For a container, z is passed on as the slot.
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            static_cast<uint8_t>(y - firstContainerY), z, 0, 0);
    }
    const worldmap::TWorldMapCoordinate field(x, y, z);
    // In contrast to x, y and z this one is optional: without a usable integer the result is a
    // plain field and nothing throws. The test below asks whether there is a value, so a stack
    // position of 0 counts.
    const std::optional<int64_t> stackPosition
        = ::shared::getJsonIntegerWithin(LocationObject.value(QStringLiteral("stackposition")),
            std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    if (stackPosition)
        return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            field, static_cast<int32_t>(*stackPosition));
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(field);
}

std::shared_ptr<input::IGameAction> TSessiondumpHintCondition::createTextHintFromJsonObject(
    const QJsonObject& TextHintObject, int32_t MarkerId)
{
    // The "text" value is a translation id, not the words to show. Qt returns the id itself when
    // no translation is found, so the player would then see the id.
    const QString translationId = requireString(TextHintObject, QStringLiteral("text"));
    const QJsonValue anchor = TextHintObject.value(QStringLiteral("textanchor"));
    // Only "text" is required; the anchor falls back to "topLeft" and the border to true.
    return std::make_shared<input::TGameActionAddHintAtTutorialMarker>(MarkerId, QString(),
        qtTrId(translationId.toUtf8().constData()), anchor.isString() ? anchor.toString() : QStringLiteral("topLeft"),
        ::shared::getJsonBool(TextHintObject, QStringLiteral("border"), true));
}

void TSessiondumpHintCondition::addTextHintsFromJsonObject(const QJsonObject& ConditionData,
    const std::shared_ptr<TSessiondumpHintCondition>& Hint, int32_t FirstMarkerId, int32_t SecondMarkerId)
{
    // The marker id is tested before the text is built, so a malformed text object throws only if
    // its marker exists.
    const auto addTextHint = [&](const QString& Key, int32_t MarkerId) {
        const QJsonValue textHint = ConditionData.value(Key);
        // A text hint that is no object is not there at all.
        if (MarkerId != 0 && textHint.isObject())
            Hint->addHintGameAction(createTextHintFromJsonObject(textHint.toObject(), MarkerId));
    };
    addTextHint(QStringLiteral("texthint"), FirstMarkerId);
    addTextHint(QStringLiteral("destinationtexthint"), SecondMarkerId);
}

} // namespace quarn::tutorial
