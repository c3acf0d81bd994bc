/*
 * Checks how a sessiondump hints JSON document becomes a time-ordered list of hints, and what each
 * kind of hint then offers. Small builders wrap one hint or an actions object into a full
 * document, readHints parses it, and the tests inspect the result through getters and downcasts.
 * The first suite covers refused documents, ordering, the pending hint, published actions and
 * outfits. The second reads single conditions and compares the game action they expect from the
 * player with the markers, texts and trails they show. Numbers in the JSON often exceed their
 * target width on purpose, so the expected values show the narrowing.
 */
#include "TutorialHintsDocuments.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/TGameActionChatChannel.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionSessiondumpSkipTo.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionTutorialProgress.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintPublishGameAction.h"
#include "tutorial/TSessiondumpHintTutorialProgress.h"
#include "tutorial/TSessiondumpHints.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace quarn::tutorial::tests {
namespace {

using input::IGameAction;
using input::IGameActionContext;

// One hint object under the time stamp 1000.
QByteArray hintsDocumentWithHint(const QByteArray& hint)
{
    // The key 1000 comes back as the hint's time in readCondition, so the two must change
    // together.
    return hintsDocumentWithActions(R"({"1000": [)" + hint + "]}");
}

// The type is put in quotes but the data is spliced in raw, so a case can pass an array such as []
// where an object belongs and still get valid JSON.
QByteArray conditionHint(const QByteArray& type, const QByteArray& data)
{
    return R"({"type": "CONDITION", "conditiontype": ")" + type + R"(", "conditiondata": )" + data + "}";
}

// Lets an exception from the TSessiondumpHints constructor reach the caller, which is what the
// tests for refused documents catch.
TSessiondumpHints readHints(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Without this check a typo in a test's JSON could pass for an intended refusal, since a
    // failed parse yields a null document. EXPECT is used because ASSERT cannot return from a
    // function that has a result.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return TSessiondumpHints(document);
}

// One refused document: a label for the failure trace, the complete JSON text, and the exact
// exception text it must produce.
struct TMalformedHintsCase {
    const char* name;
    QByteArray json;
    const char* error;
};

// These texts are compared letter for letter with what(), spelling included, so a changed wording
// in the reader must be matched here.
const char* const documentError = "Invalid sessiondump hints json document";
const char* const timestampError = "Invalid timeststamp in sessiondump hints json document";
const char* const hintError = "Invalid sessiondump hint json object";

// The cases come in three groups, by expected text: a wrong overall shape or outfit, a wrong time
// key, and a hint object with a missing or mistyped member. The text depends on the level at which
// reading fails: a hint that is the number 5 counts as a document error, while an object without a
// type is a hint error.
std::vector<TMalformedHintsCase> malformedHintsCases()
{
    // Supplies a valid female outfit and empty actions, so that the male outfit passed in is the
    // sole reason for a refusal.
    const auto withMaleOutfit = [](const QByteArray& male) {
        return R"({"outfit": {"male": )" + male
            + R"(, "female": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}}, "actions": {}})";
    };
    // Several cases sit on a limit. 4294967296 is 2^32, one more than the largest time accepted in
    // the ordering test below. In a coordinate with x 65535, y 320 would be container 320 - 64 =
    // 256, whereas the use test below reads y 70 as container 6. A key of -5 is refused, although
    // the same number is valid as a skip target.
    return {
        { "an array instead of an object", "[]", documentError },
        { "no outfit", R"({"actions": {}})", documentError },
        { "no female outfit",
            R"({"outfit": {"male": {"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0}},
                "actions": {}})",
            documentError },
        { "no actions", R"({"outfit": {"male": {}, "female": {}}})", documentError },
        { "actions as an array", hintsDocumentWithActions("[]"), documentError },
        { "an outfit without add-ons", withMaleOutfit(R"({"id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0})"),
            documentError },
        { "an outfit colour with a fraction",
            withMaleOutfit(R"({"id": 1, "head": 0.5, "torso": 0, "legs": 0, "detail": 0, "addons": 0})"),
            documentError },
        { "an outfit id as text",
            withMaleOutfit(R"({"id": "1", "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})"),
            documentError },
        { "an outfit id beyond 32 bits",
            withMaleOutfit(R"({"id": 4294967296, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0})"),
            documentError },
        { "hints under a time that are no array", hintsDocumentWithActions(R"({"10": {}})"), documentError },
        { "a hint that is no object", hintsDocumentWithActions(R"({"10": [5]})"), documentError },
        { "a negative time", hintsDocumentWithActions(R"({"-5": []})"), timestampError },
        { "a time of letters", hintsDocumentWithActions(R"({"abc": []})"), timestampError },
        { "a time beyond 32 bits", hintsDocumentWithActions(R"({"4294967296": []})"), timestampError },
        { "an empty time", hintsDocumentWithActions(R"({"": []})"), timestampError },
        { "a time with a sign", hintsDocumentWithActions(R"({"+5": []})"), timestampError },
        { "a hint without a type", hintsDocumentWithHint(R"({"tutorialprogress": "Start"})"), hintError },
        { "a type that is no string", hintsDocumentWithHint(R"({"type": 2})"), hintError },
        { "a skip without its time", hintsDocumentWithHint(R"({"type": "SKIP_TO"})"), hintError },
        { "a skip to a time as text", hintsDocumentWithHint(R"({"type": "SKIP_TO", "skiptotimestamp": "9"})"),
            hintError },
        { "a channel switch without a channel", hintsDocumentWithHint(R"({"type": "SWITCH_CHANNEL"})"), hintError },
        { "a progress that is a number",
            hintsDocumentWithHint(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": 4})"), hintError },
        { "a condition without data", hintsDocumentWithHint(R"({"type": "CONDITION", "conditiontype": "TALK"})"),
            hintError },
        { "condition data that is no object", hintsDocumentWithHint(conditionHint("TALK", "[]")), hintError },
        { "a condition type that is no string",
            hintsDocumentWithHint(R"({"type": "CONDITION", "conditiontype": 1, "conditiondata": {}})"), hintError },
        { "a walk to a field with a stack position",
            hintsDocumentWithHint(
                conditionHint("AUTOWALK", R"({"coordinate": {"x": 100, "y": 200, "z": 7, "stackposition": 1}})")),
            hintError },
        { "a walk into the inventory",
            hintsDocumentWithHint(conditionHint("AUTOWALK", R"({"coordinate": {"x": 65535, "y": 3, "z": 0}})")),
            hintError },
        { "a walk without a field", hintsDocumentWithHint(conditionHint("AUTOWALK", "{}")), hintError },
        { "a field whose floor has a fraction",
            hintsDocumentWithHint(conditionHint("AUTOWALK", R"({"coordinate": {"x": 100, "y": 200, "z": 7.5}})")),
            hintError },
        { "a move without an amount",
            hintsDocumentWithHint(conditionHint("MOVE",
                R"({"objecttypeid": 3031, "source": {"x": 1, "y": 2, "z": 7},
                    "destination": {"x": 1, "y": 3, "z": 7}})")),
            hintError },
        { "a move without a destination",
            hintsDocumentWithHint(
                conditionHint("MOVE", R"({"objecttypeid": 3031, "amount": 1, "source": {"x": 1, "y": 2, "z": 7}})")),
            hintError },
        { "an attack on a creature named by text",
            hintsDocumentWithHint(conditionHint("ATTACK", R"({"creatureid": "12"})")), hintError },
        { "a use without an object type",
            hintsDocumentWithHint(conditionHint("USE", R"({"coordinate": {"x": 1, "y": 2, "z": 7}})")), hintError },
        { "a talk whose text is a number", hintsDocumentWithHint(conditionHint("TALK", R"({"text": 5})")), hintError },
        { "a use-with without a target type",
            hintsDocumentWithHint(conditionHint("USE_WITH",
                R"({"objecttypeid": 3003, "coordinate": {"x": 1, "y": 2, "z": 7},
                    "multiusetarget": {"x": 1, "y": 3, "z": 7}})")),
            hintError },
        { "a text hint without its text",
            hintsDocumentWithHint(
                conditionHint("TALK", R"({"text": "hail", "texthint": {"textanchor": "bottomLeft"}})")),
            hintError },
        { "a container beyond the last one",
            hintsDocumentWithHint(
                conditionHint("USE", R"({"usetypeid": 3031, "coordinate": {"x": 65535, "y": 320, "z": 1}})")),
            hintError },
        { "an inventory slot below zero",
            hintsDocumentWithHint(
                conditionHint("USE", R"({"usetypeid": 3031, "coordinate": {"x": 65535, "y": -1, "z": 0}})")),
            hintError },
    };
}

// An exception of another type is not caught here and fails the test as a whole, so the type is
// checked along with the text.
TEST(SessiondumpHintsDocument, AMalformedDocumentThrowsItsFixedText)
{
    for (const TMalformedHintsCase& malformed : malformedHintsCases()) {
        // The cases share one loop, so this label is what tells a reader of a failure which
        // document caused it.
        SCOPED_TRACE(malformed.name);
        try {
            readHints(malformed.json);
            // Reached when nothing was thrown. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "read without an error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), malformed.error);
        }
    }
}

// Empty actions are valid input, unlike missing actions or an array, which are among the refused
// cases above.
TEST(SessiondumpHintsDocument, AnEmptyActionsObjectGivesNoHints)
{
    EXPECT_TRUE(readHints(hintsDocumentWithActions("{}")).getHints().empty());
}

// Returns the text of a tutorial progress hint, or a null string for another kind of hint. A null
// pointer gives the same result, because casting it yields null again, so a wrong hint shows up as
// a text mismatch and not as a crash.
QString progressOf(const std::shared_ptr<TSessiondumpHintBase>& hint)
{
    const auto publishing = std::dynamic_pointer_cast<TSessiondumpHintPublishGameAction>(hint);
    // The second cast is tried only if the first one succeeded, as getGameAction() needs a
    // publishing hint.
    const auto progress = publishing
        ? std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(publishing->getGameAction())
        : nullptr;
    return progress ? progress->getProgressText() : QString();
}

TEST(SessiondumpHintsDocument, HintsComeInTimeOrderAndKeepTheirArrayOrderWithinOneTime)
{
    // QJsonObject keeps its keys sorted as text, which puts "100" before "20". The expected order
    // is therefore reached only if the keys are compared as numbers. The last key is 2^32 - 1, the
    // largest value that fits 32 unsigned bits.
    const TSessiondumpHints hints = readHints(hintsDocumentWithActions(R"({
        "100": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "late"}],
        "20": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "early first"},
               {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "early second"}],
        "4294967295": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "last"}]})"));

    // Times are held in 64 bits, since 4294967295 would turn negative in a signed 32-bit integer.
    std::vector<std::pair<int64_t, QString>> read;
    for (const std::shared_ptr<TSessiondumpHintBase>& hint : hints.getHints()) {
        read.emplace_back(hint->getTimestamp(), progressOf(hint));
        EXPECT_EQ(hint->getKind(), TSessiondumpHintBase::TutorialProgress);
        // Hints start out pending; reading a document must not mark them as done.
        EXPECT_FALSE(hint->isDone());
    }
    EXPECT_EQ(read,
        (std::vector<std::pair<int64_t, QString>> {
            { 20, "early first" }, { 20, "early second" }, { 100, "late" }, { 4294967295LL, "last" } }));
}

// The new hint shares the time 10 with "a", so it must land behind "a" but before "c" at 30.
// Placing it in front of equal times, or simply at the end, would give a different order.
TEST(SessiondumpHintsDocument, AddingAHintKeepsTheOrderAndPlacesItAfterHintsOfTheSameTime)
{
    TSessiondumpHints hints = readHints(hintsDocumentWithActions(R"({
        "10": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}],
        "30": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "c"}]})"));
    auto added = std::make_shared<TSessiondumpHintTutorialProgress>("b");
    // The time is set before the hint is added, because its place in the list depends on it.
    added->setTimestamp(10);

    hints.addHint(added);

    std::vector<QString> order;
    for (const std::shared_ptr<TSessiondumpHintBase>& hint : hints.getHints())
        order.push_back(progressOf(hint));
    EXPECT_EQ(order, (std::vector<QString> { "a", "b", "c" }));
}

// `count` progress hints spread over keys in falling time order, ten to a key.
QByteArray manyProgressHints(size_t count)
{
    // For a count of 25 this writes the keys 25, 15 and 5, holding the hints 0 to 9, 10 to 19 and
    // 20 to 24. The texts are the running index, so they show where a hint stood in the document
    // after sorting has moved it.
    QByteArray actions = "{";
    // Steps by whole keys. The time is count - index, which stays at 1 or above because index is
    // below count, so the keys are distinct and never negative.
    for (size_t index = 0; index < count; index += 10) {
        actions += (index == 0 ? "\"" : ",\"") + QByteArray::number(qulonglong(count - index)) + "\": [";
        // The minimum cuts the last group short when the count is no multiple of ten; otherwise a
        // count of 25 would produce 30 hints and miss the bound under test.
        for (size_t inKey = index; inKey < std::min(count, index + 10); ++inKey)
            actions += (inKey == index ? "" : ",") + QByteArray(R"({"type": "TUTORIAL_PROGRESS", "tutorialprogress": ")")
                + QByteArray::number(qulonglong(inKey)) + "\"}";
        actions += "]";
    }
    return hintsDocumentWithActions(actions + "}");
}

// Checks the bound from both sides: exactly maximumHintCount hints are read, and one more makes
// the whole document invalid instead of being dropped.
TEST(SessiondumpHintsDocument, AFullDocumentIsReadInTimeOrderAndOneHintMoreIsRefused)
{
    const TSessiondumpHints hints = readHints(manyProgressHints(TSessiondumpHints::maximumHintCount));
    const auto read = hints.getHints();
    // Must stop the test on a mismatch, because front() on an empty list below is undefined.
    ASSERT_EQ(read.size(), TSessiondumpHints::maximumHintCount);
    // The strict comparison lets neighbours with equal times pass, which is needed as ten hints
    // share each key.
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end(),
        [](const auto& earlier, const auto& later) { return earlier->getTimestamp() < later->getTimestamp(); }));
    // The keys fall by ten from the maximum, so the last one written is 10 and comes first after
    // sorting. This relies on the maximum being a multiple of ten; with 25 hints the first time
    // would be 5.
    EXPECT_EQ(read.front()->getTimestamp(), 10);
    // The key 10 holds the last ten indexes, and its first hint keeps its place in the array,
    // hence maximum - 10.
    EXPECT_EQ(progressOf(read.front()), QString::number(TSessiondumpHints::maximumHintCount - 10));

    try {
        // The extra hint gets a key of its own, 1, so the refusal is due to the number of hints
        // and not to a bad key or a malformed hint.
        readHints(manyProgressHints(TSessiondumpHints::maximumHintCount + 1));
        ADD_FAILURE() << "a document above the bound was read";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), documentError);
    }
}

// Follows the pending hint through three ways of changing it: marking by time, adding a hint, and
// setting a hint done directly.
TEST(SessiondumpHintsDocument, ThePendingHintMovesOnAndAnEarlierAddedHintComesFirst)
{
    TSessiondumpHints hints = readHints(hintsDocumentWithActions(R"({
        "10": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "a"}],
        "20": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "b"}],
        "30": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "c"}]})"));
    EXPECT_EQ(progressOf(hints.getNextPendingHint()), "a");
    // 25 lies between two hints, so those at 10 and 20 become done and the one at 30 is next.
    hints.markHintsBeforeAsDone(25);
    EXPECT_EQ(progressOf(hints.getNextPendingHint()), "c");

    auto earlier = std::make_shared<TSessiondumpHintTutorialProgress>("early");
    // Time 5 lies before the hints already done. A search that merely continued from the last
    // pending position would miss this hint.
    earlier->setTimestamp(5);
    hints.addHint(earlier);
    EXPECT_EQ(progressOf(hints.getNextPendingHint()), "early");
    // Set on the hint itself, not through the list, so the list has to look at the current state
    // of its hints when asked for the next one.
    earlier->setDone(true);
    auto doneAlready = std::make_shared<TSessiondumpHintTutorialProgress>("done");
    doneAlready->setTimestamp(1);
    // Already done when it is added, so although time 1 puts it at the very front, it must not
    // become the pending hint.
    doneAlready->setDone(true);
    hints.addHint(doneAlready);
    EXPECT_EQ(progressOf(hints.getNextPendingHint()), "c");
    hints.getNextPendingHint()->setDone(true);
    // With nothing left to do the result is null, so callers have to test it before use.
    EXPECT_EQ(hints.getNextPendingHint(), nullptr);
}

// An unknown type name is skipped without an error, whereas a known type with missing data makes
// the reader throw, as the refused cases show. The hint after the unknown ones must survive.
TEST(SessiondumpHintsDocument, UnknownHintAndConditionTypesAreSkippedAndTheRestIsRead)
{
    const TSessiondumpHints hints = readHints(hintsDocumentWithActions(R"({"5": [
        {"type": "DANCE", "tempo": "none"},
        {"type": "CONDITION", "conditiontype": "JUGGLE", "conditiondata": {}},
        {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "kept"}]})"));

    // Fatal on a mismatch, since the next line takes the first element.
    ASSERT_EQ(hints.getHints().size(), 1u);
    EXPECT_EQ(progressOf(hints.getHints().front()), "kept");
}

TEST(SessiondumpHintsDocument, PublishingHintsCarryTheirGameActions)
{
    const TSessiondumpHints hints = readHints(hintsDocumentWithActions(R"({"7": [
        {"type": "SKIP_TO", "skiptotimestamp": -5},
        {"type": "SWITCH_CHANNEL", "channelid": 131070},
        {"type": "SWITCH_CHANNEL", "channelid": 7}]})"));
    const std::vector<std::shared_ptr<TSessiondumpHintBase>> read = hints.getHints();
    ASSERT_EQ(read.size(), 3u);
    // Dereferences the cast unchecked, so it may only be given the index of a hint that publishes
    // an action. The size check above keeps the indexes 0 to 2 in range.
    const auto actionOf = [&](size_t index) {
        return std::dynamic_pointer_cast<TSessiondumpHintPublishGameAction>(read[index])->getGameAction();
    };

    EXPECT_EQ(read[0]->getKind(), TSessiondumpHintBase::SkipTo);
    const auto skip = std::dynamic_pointer_cast<input::TGameActionSessiondumpSkipTo>(actionOf(0));
    ASSERT_TRUE(skip);
    // The type number is checked besides the class, because one class can stand for several types,
    // as TGameActionUse does in the use test below.
    EXPECT_EQ(skip->getType(), 214);
    EXPECT_EQ(skip->getTimestamp(), -5) << "sign-extended";

    // Expected kinds for hints 1 and 2, hence the index - 1 below. The first channel id, 131070,
    // is 0x1FFFE and does not fit 16 bits; its low 16 bits are 65534.
    const std::vector<chat::EChatChannelIdentifierKind> channels { chat::EChatChannelIdentifierKind::ServerLog,
        chat::EChatChannelIdentifierKind::Local };
    for (size_t index = 1; index <= 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(read[index]->getKind(), TSessiondumpHintBase::SwitchChannel);
        const auto channel = std::dynamic_pointer_cast<input::TGameActionChatChannel>(actionOf(index));
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->getType(), 43);
        EXPECT_EQ(channel->getChatChannelIdentifier()->getKind(), channels[index - 1]);
    }
}

// Records the outfits it is asked for and makes none.
class TOutfitRecordingFactory : public appearances::TAppearanceInstanceFactory {
public:
    // An empty appearances manager is enough, because the override below records the request
    // without looking anything up.
    TOutfitRecordingFactory()
        : TAppearanceInstanceFactory(std::make_shared<appearances::TAppearancesManager>())
    {
    }
    // The look direction and the animation are left unnamed, as only the outfit id and the colours
    // and add-ons are under test. The null result is fine here because the test ignores what
    // getOutfit returns.
    std::shared_ptr<appearances::TOutfitAppearanceInstance> createOutfitInstance(uint16_t outfitTypeId,
        appearances::ECreatureLookDirection, const appearances::TOutfitConfiguration& configuration,
        const appearances::TAnimationInfo&) override
    {
        asked.push_back({ outfitTypeId, configuration });
        return nullptr;
    }
    // Requests in the order of the calls, reusing the outfit type of the hints so that id and
    // configuration stay together.
    std::vector<TSessiondumpHints::TOutfit> asked;
};

TEST(SessiondumpHintsDocument, OutfitsKeepTheLowBitsAndNormalisedColours)
{
    // The ids and colours are whole numbers, some of them too large for their fields. Such values
    // are narrowed, while a fraction, a text or an id of 2^32 is refused in the cases above.
    const TSessiondumpHints hints = readHints(R"({"outfit": {
        "male": {"id": 65664, "head": 300, "torso": 200, "legs": 133, "detail": 134, "addons": 3},
        "female": {"id": 136, "head": 0, "torso": 44, "legs": 511, "detail": -1, "addons": 4}},
        "actions": {}})");
    const auto factory = std::make_shared<TOutfitRecordingFactory>();

    // The flag true asks for the male outfit. The order of these two calls decides which entry of
    // the record is which.
    hints.getOutfit(true, factory);
    hints.getOutfit(false, factory);

    ASSERT_EQ(factory->asked.size(), 2u);
    const TSessiondumpHints::TOutfit& male = factory->asked[0];
    // 65664 is 65536 + 128, so keeping the low 16 bits leaves 128.
    EXPECT_EQ(male.outfitId, 128);
    EXPECT_EQ(male.configuration.headColor, 44) << "300 keeps its low byte";
    EXPECT_EQ(male.configuration.torsoColor, 0) << "beyond the table";
    // 133 is kept while 134 in the next field becomes 0, which pins the end of the colour table
    // between them.
    EXPECT_EQ(male.configuration.legsColor, 133);
    EXPECT_EQ(male.configuration.detailColor, 0);
    // Add-ons 3 is binary 11 and sets both flags; the female outfit's 4 is binary 100 and sets
    // neither.
    EXPECT_TRUE(male.configuration.firstAddOn);
    EXPECT_TRUE(male.configuration.secondAddOn);
    const TSessiondumpHints::TOutfit& female = factory->asked[1];
    EXPECT_EQ(female.outfitId, 136);
    EXPECT_EQ(female.configuration.headColor, 0);
    EXPECT_EQ(female.configuration.torsoColor, 44);
    EXPECT_EQ(female.configuration.legsColor, 0) << "511 is 255";
    EXPECT_EQ(female.configuration.detailColor, 0) << "-1 is 255";
    EXPECT_FALSE(female.configuration.firstAddOn) << "only bits 0 and 1 count";
    EXPECT_FALSE(female.configuration.secondAddOn);
}

// Reads a document holding a single condition. A missing hint or one of another class gives null,
// so callers assert the result before they use it. The shared pointer keeps the hint alive after
// the local document object is gone.
std::shared_ptr<TSessiondumpHintCondition> readCondition(const QByteArray& type, const QByteArray& data)
{
    const TSessiondumpHints hints = readHints(hintsDocumentWithHint(conditionHint(type, data)));
    EXPECT_EQ(hints.getHints().size(), 1u);
    // The size check above does not stop the function, so this guard is what prevents front() on
    // an empty list.
    if (hints.getHints().empty())
        return nullptr;
    EXPECT_EQ(hints.getHints().front()->getKind(), TSessiondumpHintBase::Condition);
    EXPECT_EQ(hints.getHints().front()->getTimestamp(), 1000);
    return std::dynamic_pointer_cast<TSessiondumpHintCondition>(hints.getHints().front());
}

// Turns the actions into their type numbers, so one comparison covers the number of actions, their
// kinds and their order.
std::vector<int32_t> typesOf(const std::vector<std::shared_ptr<IGameAction>>& actions)
{
    std::vector<int32_t> types;
    for (const std::shared_ptr<IGameAction>& action : actions)
        types.push_back(action->getType());
    return types;
}

// Gives null both for an index past the end and for an action of another class. The tests can
// therefore fetch several actions first and check them in a single assertion.
template <class TAction>
std::shared_ptr<TAction> actionAt(const std::vector<std::shared_ptr<IGameAction>>& actions, size_t index)
{
    return index < actions.size() ? std::dynamic_pointer_cast<TAction>(actions[index]) : nullptr;
}

using TMarker = input::TGameActionAddGUITutorialMarker;
using TTextHint = input::TGameActionAddHintAtTutorialMarker;
using TTrail = input::TGameActionAddMouseTrailHintAtTutorialMarker;

// A failed assertion in here leaves only this helper; the calling test goes on with its next line.
void expectField(const std::shared_ptr<IGameActionContext>& context, int32_t x, int32_t y, int32_t z)
{
    const auto field = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(context);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getCoordinate(), worldmap::TWorldMapCoordinate(x, y, z));
}

TEST(SessiondumpHintConditions, AWalkExpectsAWorldMapWalkToTheFieldAndMarksIt)
{
    const auto hint = readCondition("AUTOWALK",
        R"({"coordinate": {"x": 32100, "y": 31900, "z": 7},
            "texthint": {"text": "tutorial_walk_here", "border": false, "textanchor": "bottomRight"}})");
    ASSERT_TRUE(hint);

    // The expected action is what the player has to do to fulfil the hint, as opposed to the hint
    // actions below, which show it on screen.
    const auto walk = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(hint->getExpectedGameAction());
    ASSERT_TRUE(walk);
    const auto target = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(walk->getIntent());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->getDestination(), worldmap::TWorldMapCoordinate(32100, 31900, 7));
    EXPECT_TRUE(target->getWalkOntoTarget()) << "the flag of a walk started on the world map";

    const auto actions = hint->getHintGameActions();
    // 215 is a marker and 217 a text, as the casts below confirm. The marker comes first because
    // the text refers to it by its id.
    EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 215, 217 }));
    const auto marker = actionAt<TMarker>(actions, 0);
    const auto text = actionAt<TTextHint>(actions, 1);
    ASSERT_TRUE(marker && text);
    expectField(marker->getLocationContext(), 32100, 31900, 7);
    // A walk points at a field and not at an object, so the marker has a location alone.
    EXPECT_FALSE(marker->getObjectContext());
    EXPECT_EQ(text->getMarkerId(), marker->getMarkerId());
    EXPECT_EQ(text->getText(), "tutorial_walk_here") << "the translated text; no translation is loaded here";
    EXPECT_TRUE(text->getUnusedText().isEmpty());
    EXPECT_EQ(text->getTextAnchor(), "bottomRight");
    EXPECT_FALSE(text->getShowBorder());
}

// The source names a stack position on the map and the destination has x 65535, so one hint covers
// two ways of reading a coordinate.
TEST(SessiondumpHintConditions, AMoveExpectsTheObjectAmountAndPlacesAndDrawsATrail)
{
    const auto hint = readCondition("MOVE",
        R"({"objecttypeid": 68566, "amount": 300,
            "source": {"x": 32100, "y": 31900, "z": 7, "stackposition": 2},
            "destination": {"x": 65535, "y": 3, "z": 0},
            "texthint": {"text": "tutorial_take"}, "destinationtexthint": {"text": "tutorial_put", "border": "no"}})");
    ASSERT_TRUE(hint);

    const auto move = std::dynamic_pointer_cast<input::TGameActionMoveObject>(hint->getExpectedGameAction());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->getCount(), 44) << "the low 8 bits of 300";
    const auto object
        = std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(move->getObjectContext());
    ASSERT_TRUE(object);
    // 68566 is 65536 + 3030, so the object type compared is 3030.
    EXPECT_EQ(object->getTypeId(), 68566 & 0xFFFF);
    // The stack position in the JSON selects this context. The same member makes a walk invalid,
    // since a walk needs a plain field.
    const auto source = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        move->getSourceLocationContext());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->getCoordinate(), worldmap::TWorldMapCoordinate(32100, 31900, 7));
    EXPECT_EQ(source->getStackPosition(), 2);
    // With x 65535 the coordinate is no map field, and a y of 3 is then read as inventory slot 3.
    const auto slot
        = std::dynamic_pointer_cast<input::TLocationInventoryGameActionContext>(move->getDestinationLocationContext());
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->getSlot(), 3);

    const auto actions = hint->getHintGameActions();
    // Two markers, the trail (218) between them, then the texts for source and destination. A
    // use-with hint places its text before the trail, so the indexes cannot be carried over from
    // one test to the other.
    EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 215, 215, 218, 217, 217 }));
    const auto from = actionAt<TMarker>(actions, 0);
    const auto to = actionAt<TMarker>(actions, 1);
    const auto trail = actionAt<TTrail>(actions, 2);
    const auto sourceText = actionAt<TTextHint>(actions, 3);
    const auto destinationText = actionAt<TTextHint>(actions, 4);
    ASSERT_TRUE(from && to && trail && sourceText && destinationText);
    // This compares pointers: the marker must share the location context of the expected action,
    // not hold an equal copy.
    EXPECT_EQ(from->getLocationContext(), move->getSourceLocationContext());
    EXPECT_EQ(to->getLocationContext(), move->getDestinationLocationContext());
    EXPECT_EQ(to->getMarkerId(), from->getMarkerId() + 1) << "a hint's markers get consecutive ids";
    EXPECT_EQ(trail->getSourceMarkerId(), from->getMarkerId());
    EXPECT_EQ(trail->getDestinationMarkerId(), to->getMarkerId());
    EXPECT_EQ(trail->getAnimationType(), 1);
    EXPECT_EQ(sourceText->getMarkerId(), from->getMarkerId());
    // The source text gives no anchor in the JSON, so this is the default.
    EXPECT_EQ(sourceText->getTextAnchor(), "topLeft");
    EXPECT_EQ(destinationText->getMarkerId(), to->getMarkerId());
    EXPECT_EQ(destinationText->getText(), "tutorial_put");
    EXPECT_TRUE(destinationText->getShowBorder()) << "a border that is no bool counts as missing";
}

TEST(SessiondumpHintConditions, AttackAndGreetMarkTheCreatureOnTheMapAndInTheBattleList)
{
    struct TCreatureConditionCase {
        QByteArray type;
        int32_t expectedType;
    };
    // The two conditions differ only in the action they expect, 33 for an attack and 70 for a
    // greeting, so they share the checks of the markers and texts.
    for (const TCreatureConditionCase& creatureCase :
        { TCreatureConditionCase { "ATTACK", 33 }, TCreatureConditionCase { "GREET", 70 } }) {
        SCOPED_TRACE(creatureCase.type.toStdString());
        const auto hint = readCondition(creatureCase.type,
            R"({"creatureid": 1073741900, "texthint": {"text": "on_map"},
                "destinationtexthint": {"text": "in_list", "textanchor": "bottomLeft"}})");
        ASSERT_TRUE(hint);

        const std::shared_ptr<IGameAction> expected = hint->getExpectedGameAction();
        // Fatal on a mismatch, because the branch below picks its cast by the expected type and
        // dereferences the result at once.
        ASSERT_EQ(expected->getType(), creatureCase.expectedType);
        if (creatureCase.expectedType == 33)
            EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionCreature>(expected)->getCreatureId(), 1073741900u);
        else
            EXPECT_EQ(
                std::dynamic_pointer_cast<input::TGameActionStartTalkingToNPC>(expected)->getCreatureId(), 1073741900u);

        const auto actions = hint->getHintGameActions();
        // Two markers and three texts: the additional one is an empty text that serves to draw a
        // frame at the battle list entry, and it comes before the two texts from the JSON.
        EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 215, 215, 217, 217, 217 }));
        const auto onMap = actionAt<TMarker>(actions, 0);
        const auto inList = actionAt<TMarker>(actions, 1);
        const auto frame = actionAt<TTextHint>(actions, 2);
        const auto mapText = actionAt<TTextHint>(actions, 3);
        const auto listText = actionAt<TTextHint>(actions, 4);
        ASSERT_TRUE(onMap && inList && frame && mapText && listText);
        // Both markers name the same creature, so the kind of the location is what tells the map
        // marker from the battle list marker.
        EXPECT_EQ(onMap->getLocationContext()->getKind(), input::GAME_ACTION_CONTEXT_WORLD_MAP);
        EXPECT_EQ(inList->getLocationContext()->getKind(), input::GAME_ACTION_CONTEXT_BATTLE_LIST);
        for (const auto& marker : { onMap, inList }) {
            const auto creature
                = std::dynamic_pointer_cast<input::TObjectCreatureGameActionContext>(marker->getObjectContext());
            ASSERT_TRUE(creature);
            EXPECT_EQ(creature->getCreatureId(), 1073741900u);
        }
        EXPECT_EQ(frame->getMarkerId(), inList->getMarkerId());
        EXPECT_TRUE(frame->getText().isEmpty());
        EXPECT_EQ(frame->getTextAnchor(), "topLeft");
        EXPECT_TRUE(frame->getShowBorder());
        EXPECT_EQ(mapText->getMarkerId(), onMap->getMarkerId());
        EXPECT_EQ(mapText->getText(), "on_map");
        // The destination text hint has no destination to sit on in this kind of condition and
        // goes to the battle list entry instead.
        EXPECT_EQ(listText->getMarkerId(), inList->getMarkerId());
        EXPECT_EQ(listText->getTextAnchor(), "bottomLeft");
    }
}

TEST(SessiondumpHintConditions, UseAndOpenExpectTheObjectAtItsPlace)
{
    struct TUseConditionCase {
        QByteArray type;
        int32_t expectedType;
    };
    for (const TUseConditionCase& useCase :
        { TUseConditionCase { "USE", 3 }, TUseConditionCase { "OPEN_IN_NEW_WINDOW", 27 } }) {
        SCOPED_TRACE(useCase.type.toStdString());
        const auto hint = readCondition(useCase.type,
            R"({"usetypeid": 2853, "coordinate": {"x": 65535, "y": 70, "z": 2}, "texthint": "not an object"})");
        ASSERT_TRUE(hint);

        // The cast to TGameActionUse has to succeed for both conditions, so the type number
        // checked below is what tells opening in a new window from a plain use.
        const auto use = std::dynamic_pointer_cast<input::TGameActionUse>(hint->getExpectedGameAction());
        ASSERT_TRUE(use);
        EXPECT_EQ(use->getType(), useCase.expectedType);
        const auto slot
            = std::dynamic_pointer_cast<input::TLocationContainerWithSlotGameActionContext>(use->getLocationContext());
        ASSERT_TRUE(slot);
        // With x 65535, a y from 64 upwards names a container: 70 - 64 = 6. The z value is then
        // the slot inside it and not a floor.
        EXPECT_EQ(slot->getContainerId(), 6);
        EXPECT_EQ(slot->getSlot(), 2);
        const auto object
            = std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(use->getObjectContext());
        ASSERT_TRUE(object);
        EXPECT_EQ(object->getTypeId(), 2853);

        const auto actions = hint->getHintGameActions();
        EXPECT_EQ(typesOf(actions), std::vector<int32_t> { 215 }) << "a text hint that is no object is ignored";
        const auto marker = actionAt<TMarker>(actions, 0);
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->getLocationContext(), use->getLocationContext());
        EXPECT_FALSE(marker->getObjectContext());
    }
}

TEST(SessiondumpHintConditions, ATalkExpectsTheWordsAndMarksTheKeyword)
{
    const auto hint = readCondition("TALK", R"({"text": "hi", "texthint": {"text": "say_hi"}})");
    ASSERT_TRUE(hint);

    const auto talk = std::dynamic_pointer_cast<input::TGameActionSendChatMessageToNpc>(hint->getExpectedGameAction());
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getType(), 203);
    EXPECT_EQ(talk->getText(), "hi");
    // The hint knows the words but not the player, so name and level are left empty and zero.
    EXPECT_TRUE(talk->getOwnName().isEmpty());
    EXPECT_EQ(talk->getOwnLevel(), 0);

    const auto actions = hint->getHintGameActions();
    EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 215, 217 }));
    const auto marker = actionAt<TMarker>(actions, 0);
    ASSERT_TRUE(marker);
    // There is no place on the map to point at, so the marker's location is the keyword itself,
    // with the same text the player has to say.
    const auto keyword
        = std::dynamic_pointer_cast<input::TLocationNPCChatKeywordGameActionContext>(marker->getLocationContext());
    ASSERT_TRUE(keyword);
    EXPECT_EQ(keyword->getKeyword(), "hi");
}

TEST(SessiondumpHintConditions, AUseWithExpectsObjectAndTargetAndShowsNoTextAtTheTarget)
{
    const auto hint = readCondition("USE_WITH",
        R"({"objecttypeid": 3003, "targettypeid": 2130, "coordinate": {"x": 65535, "y": 6, "z": 0},
            "multiusetarget": {"x": 32101, "y": 31902, "z": 7},
            "texthint": {"text": "use_the_rope"}, "destinationtexthint": {"text": "never_shown"}})");
    ASSERT_TRUE(hint);

    const auto useWith = std::dynamic_pointer_cast<input::TGameActionUseWith>(hint->getExpectedGameAction());
    ASSERT_TRUE(useWith);
    // A y of 6 with x 65535 stays below the container range and is an inventory slot, while the
    // target in the same hint is a map field.
    EXPECT_EQ(
        std::dynamic_pointer_cast<input::TLocationInventoryGameActionContext>(useWith->getLocationContext())->getSlot(),
        6);
    expectField(useWith->getTargetLocationContext(), 32101, 31902, 7);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(useWith->getObjectContext())
                  ->getTypeId(),
        3003);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(useWith->getTargetObjectContext())
                  ->getTypeId(),
        2130);

    const auto actions = hint->getHintGameActions();
    // The destination text in the JSON is accepted but yields no action: there is a single 217,
    // and it belongs to the object's marker.
    EXPECT_EQ(typesOf(actions), (std::vector<int32_t> { 215, 215, 217, 218 }));
    const auto object = actionAt<TMarker>(actions, 0);
    const auto target = actionAt<TMarker>(actions, 1);
    const auto text = actionAt<TTextHint>(actions, 2);
    const auto trail = actionAt<TTrail>(actions, 3);
    ASSERT_TRUE(object && target && text && trail);
    EXPECT_EQ(text->getMarkerId(), object->getMarkerId());
    EXPECT_EQ(text->getText(), "use_the_rope");
    EXPECT_EQ(trail->getSourceMarkerId(), object->getMarkerId());
    EXPECT_EQ(trail->getDestinationMarkerId(), target->getMarkerId());
    // A use-with trail has animation type 2, whereas a move has 1.
    EXPECT_EQ(trail->getAnimationType(), 2);
}

// Both documents are identical, so a numbering that began anew for each one would give equal ids
// and let texts or trails of one hint attach to a marker of the other. Only a rise is required
// here, not a step of one.
TEST(SessiondumpHintConditions, MarkerIdsKeepRisingAcrossDocuments)
{
    const auto first = readCondition("AUTOWALK", R"({"coordinate": {"x": 1, "y": 2, "z": 7}})");
    const auto second = readCondition("AUTOWALK", R"({"coordinate": {"x": 1, "y": 2, "z": 7}})");
    ASSERT_TRUE(first && second);
    const auto firstMarker = actionAt<TMarker>(first->getHintGameActions(), 0);
    const auto secondMarker = actionAt<TMarker>(second->getHintGameActions(), 0);
    ASSERT_TRUE(firstMarker && secondMarker);
    EXPECT_GE(firstMarker->getMarkerId(), 1);
    EXPECT_GT(secondMarker->getMarkerId(), firstMarker->getMarkerId());
}

TEST(SessiondumpHintConditions, TheCreatorsRefuseActionTypesTheyDoNotBuild)
{
    // Holds the members for both creators, so a missing field cannot be the cause of the exception
    // and the action type remains the only one.
    const QJsonObject data { { "creatureid", 5 }, { "usetypeid", 3031 },
        { "coordinate", QJsonObject { { "x", 1 }, { "y", 2 }, { "z", 7 } } } };
    struct TRefusedTypeCase {
        const char* name;
        // Wrapping the call lets two different creators run through one loop, and delays the
        // exception until the try block.
        std::function<void()> create;
        const char* error;
    };
    // The lambdas hold data by reference, which is fine as it outlives the loop. 3 is the type of
    // a use and 33 that of an attack, as in the tests above, so each creator is given a type that
    // belongs to the other.
    for (const TRefusedTypeCase& refused : std::vector<TRefusedTypeCase> {
             { "attack or greet with a use",
                 [&] { TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(data, 3); },
                 "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type" },
             { "use with an attack", [&] { TSessiondumpHintCondition::createUseHintFromJsonObject(data, 33); },
                 "TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type" },
         }) {
        SCOPED_TRACE(refused.name);
        try {
            refused.create();
            ADD_FAILURE() << "created";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), refused.error);
        }
    }
}

} // namespace
} // namespace quarn::tutorial::tests
