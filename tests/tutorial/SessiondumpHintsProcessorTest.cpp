/*
 * Replays small recorded sessions on a clock moved by hand and checks which tutorial actions reach
 * the bus and which marker effects reach the map. A replay test passes packets and hints to
 * startTutorial, then mixes update, in which the processor drives the player, with perform, which
 * puts the player's own actions on the same router. The router's internal signal fills one list of
 * published actions; some checks only read it and others empty it, so their order matters. The
 * parameterised test needs neither router nor replay and calls the markers' handler directly on a
 * storage of its own.
 */
#include "SessiondumpReplayFixtures.h"
#include "TutorialHintsDocuments.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "effects/TEffectStorage.h"
#include "game/TGameActionRouter.h"
#include "input/TEffectGameActionHandler.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionTutorialProgress.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TLocationWorldMapGameActionContext.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::tutorial::tests {
namespace {

using input::IGameAction;
using sessiondump::TSessiondumpPlayer;

// The synthetic appearances with the two tutorial pointer effects, so that they can be told apart.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeMarkerEffectFactory()
{
    auto assets = syntheticassets::TSyntheticAssetSet::appearances();
    for (uint32_t id : { 56u, 57u }) {
        auto* pointer = assets.add_effect();
        *pointer = assets.effect(0);
        // Set after the copy, because the copy brings the id of effect 0 along and would overwrite
        // 56 or 57.
        pointer->set_id(id);
    }
    // The sheets' ranges start at 1 and join without gaps: sheet 0 covers 1 to 144, sheet 1 covers
    // 145 to 288 and sheet 99 ends at 14400.
    constexpr uint32_t spritesPerSheet = 144;
    auto metadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    for (uint32_t sheet = 0; sheet < 100; ++sheet)
        metadata->addSpritesheet(
            QStringLiteral("marker-%1.bmp").arg(sheet), sheet * spritesPerSheet + 1, (sheet + 1) * spritesPerSheet, 0);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    // The manager loads serialised bytes, so both pointer effects must be in the assets before
    // this line; later changes to them would not reach it.
    const std::string bytes = assets.SerializeAsString();
    manager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), metadata);
    manager->postprocessAppearances(*metadata);
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// The tutorial effects on the map: (effect type id, field x, y, z) in storage order.
using TMarkerEffect = std::tuple<uint16_t, int32_t, int32_t, int32_t>;

// Picks the tutorial effects by their class, so other effects in the storage are passed over.
// Positions come in subfields, 32 to a field: an x of 1027200 gives field 32100, and the integer
// division drops an offset inside the field. The floor z is taken as it is.
std::vector<TMarkerEffect> tutorialEffectsOn(const effects::TEffectStorage& storage)
{
    std::vector<TMarkerEffect> shown;
    for (const auto& effect : storage.getEffects())
        if (std::dynamic_pointer_cast<appearances::TTutorialFieldEffectInstance>(effect)) {
            const worldmap::TWorldMapSubfieldCoordinate point = effect->getPosition();
            shown.emplace_back(effect->getAppearanceType().id, point.x / 32, point.y / 32, point.z);
        }
    return shown;
}

// The walk condition's JSON below spells out these same coordinates, so the two must change
// together. The field beside it differs by one in x only, the nearest miss a walk can make.
const worldmap::TWorldMapCoordinate hintField(32100, 31900, 7);
const worldmap::TWorldMapCoordinate besideHintField(32101, 31900, 7);

// A tutorial replay wired as the tutorial session wires it: the player, the hints' processor and
// the map markers' handler on one bus, updated by hand on a fake clock.
class TTutorialReplayTest : public ::testing::Test {
protected:
    // Builds the session from timed packets and the JSON text of the "actions". The dump file
    // comes first because the rig opens its URL. The processor is connected both as publisher and
    // as handler: it puts hints on the bus and also has to see the player's walks there. The
    // recording of actions and pauses is connected before the replay starts, so nothing from the
    // start on is missed. Call it once, before update or player, since both use the rig made here.
    void startTutorial(const std::vector<std::pair<uint32_t, QString>>& packets, const QByteArray& actions)
    {
        m_dump = std::make_unique<sessiondumptest::TReplayDumpFile>(sessiondumptest::replayDump(packets));
        m_replay = std::make_unique<sessiondumptest::TReplayRig>(m_dump->url());
        hints = std::make_shared<TSessiondumpHints>(QJsonDocument::fromJson(hintsDocumentWithActions(actions)));
        processor = std::make_shared<TSessiondumpHintsProcessor>(hints);
        router.connectPublisher(processor);
        router.connectHandler(processor);
        router.connectHandler(m_replay->player);
        router.connectHandler(markers);
        QObject::connect(router.getInternalRouter(), &game::TInternalGameActionRouter::publishGameActionInternal,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
        QObject::connect(m_replay->player.get(), &TSessiondumpPlayer::paused, [this] { ++pausedCount; });
        ASSERT_TRUE(m_replay->startAndLoad());
    }

    // One frame of the tutorial session `milliseconds` after the last one.
    void update(int64_t milliseconds)
    {
        // The clock moves before the processor runs, so this frame already sees the new time. With
        // 0 milliseconds it is a frame in which no time passes, enough to publish a hint that is
        // due or to notice a finished condition.
        m_replay->realClock->advanceMilliseconds(milliseconds);
        processor->update(*m_replay->player);
    }

    // The player's own action on the session's bus.
    void perform(std::shared_ptr<IGameAction> action) { router.handleGameAction(std::move(action)); }

    // The types of the actions put on the bus since the last call.
    std::vector<int32_t> takePublishedTypes()
    {
        // Empties the list after reading it, so a second call in a row returns nothing. Read
        // progressTexts first when both are needed for the same frame.
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        published.clear();
        return types;
    }

    // Leaves the list as it is, unlike takePublishedTypes, and skips actions that are not tutorial
    // progress.
    QStringList progressTexts() const
    {
        QStringList texts;
        for (const auto& action : published)
            if (const auto progress = std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(action))
                texts << progress->getProgressText();
        return texts;
    }

    TSessiondumpPlayer& player() { return *m_replay->player; }
    const QStringList& replayed() const { return m_replay->names; }
    int finishedCount() const { return m_replay->finishedCount; }

    // Declared before the rig so that it is destroyed after it: the dump file outlives the replay
    // that was given its URL.
    std::unique_ptr<sessiondumptest::TReplayDumpFile> m_dump;
    std::unique_ptr<sessiondumptest::TReplayRig> m_replay;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeMarkerEffectFactory();
    // Must stay above the markers' handler, as must the factory, because members are initialised
    // in the order of their declaration and the handler is built from both.
    std::shared_ptr<effects::TEffectStorage> effectStorage = std::make_shared<effects::TEffectStorage>(400);
    std::shared_ptr<effects::TEffectGameActionHandler> markers
        = std::make_shared<effects::TEffectGameActionHandler>(effectStorage, factory);
    game::TGameActionRouter router;
    std::shared_ptr<TSessiondumpHints> hints;
    std::shared_ptr<TSessiondumpHintsProcessor> processor;
    // Holds what the hints publish and also what the tests perform, which is why the player's
    // walks show up as type 41.
    std::vector<std::shared_ptr<IGameAction>> published;
    int pausedCount = 0;
};

// A condition met by a walk to hintField. It is one JSON object without a comma around it, so the
// tests can paste it into a list of hints.
const QByteArray walkConditionHint = R"({"type": "CONDITION", "conditiontype": "AUTOWALK",
    "conditiondata": {"coordinate": {"x": 32100, "y": 31900, "z": 7}, "texthint": {"text": "tutorial_walk_here"}}})";

// Four hints share time 0, with the condition third, and one more follows at 2500 ms. The test
// goes through the hold, walks that do not count, the walk that does, and the free run to the end.
TEST_F(TTutorialReplayTest, HintsOfOneTimeComeInOrderAndAConditionHoldsTheReplayUntilItsWalk)
{
    startTutorial({ { 0, "cellar" }, { 900, "stairs" }, { 2900, "yard" }, { 4900, "gate" } },
        R"({"0": [{"type": "SWITCH_CHANNEL", "channelid": 7},
                  {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Waking"},)"
            + walkConditionHint + R"(,
                  {"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Walked"}],
            "2500": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Courtyard"}]})");

    update(0);
    EXPECT_EQ(progressTexts(), QStringList { "Waking" }) << "the hint after the waiting condition is held back";
    // 43 comes from the channel switch, 220 from the progress "Waking", and 215 and 217 from the
    // condition. A second 220 would mean that "Walked" had got past the condition.
    EXPECT_EQ(takePublishedTypes(), (std::vector<int32_t> { 43, 220, 215, 217 }));
    EXPECT_EQ(tutorialEffectsOn(*effectStorage),
        (std::vector<TMarkerEffect> { { 57, 32100, 31900, 7 }, { 56, 32100, 31900, 7 } }));
    EXPECT_EQ(pausedCount, 1);

    // Walks from the minimap and to the next field are not the walk asked for.
    perform(input::makeWalkToCoordinateAction(hintField, false));
    perform(input::makeWalkToCoordinateAction(besideHintField, true));
    // The clock runs on for 3000 ms while the replay is held; the progress must stay at 0, and
    // each of the three frames adds one pause to the first.
    for (int frame = 0; frame < 3; ++frame)
        update(1000);
    EXPECT_EQ(takePublishedTypes(), (std::vector<int32_t> { 41, 41 })) << "only the player's own walks";
    EXPECT_EQ(player().progress(), 0);
    EXPECT_FALSE(player().isPlaying());
    EXPECT_TRUE(replayed().isEmpty()) << "held at 0 ms, before the packets of that time";
    EXPECT_EQ(pausedCount, 4) << "paused again in every update while the condition waits";
    EXPECT_EQ(tutorialEffectsOn(*effectStorage).size(), 2u);

    perform(input::makeWalkToCoordinateAction(hintField, true));
    // Drops the walk's own 41. The 216 checked below therefore comes from the next update and not
    // from the handling of the walk.
    published.clear();
    update(1000);
    EXPECT_EQ(progressTexts(), QStringList { "Walked" });
    EXPECT_EQ(takePublishedTypes(), (std::vector<int32_t> { 216, 220 }));
    EXPECT_TRUE(tutorialEffectsOn(*effectStorage).empty());
    EXPECT_TRUE(player().isPlaying()) << "the next hint lies ahead";
    EXPECT_EQ(player().pauseMarker(), TSessiondumpPlayer::NoPauseMarker);

    update(1000);
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs" }));
    // A hint that asks nothing of the player is published once due and does not stop the replay.
    published.clear();
    // The frame passes both the hint at 2500 ms and the packet at 2900 ms. Had the hint stopped
    // the replay, "yard" would be missing.
    update(2000);
    EXPECT_EQ(progressTexts(), QStringList { "Courtyard" });
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs", "yard" }));

    // With every hint done nothing stops the replay before its end.
    published.clear();
    update(2000);
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs", "yard", "gate" }));
    EXPECT_FALSE(processor->getCurrentHint());
    EXPECT_EQ(player().pauseMarker(), TSessiondumpPlayer::NoPauseMarker);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(finishedCount(), 1);
}

// The condition is due at 2000 ms. A walk to the right field at 1000 ms is made too early and has
// to be repeated once the condition waits.
TEST_F(TTutorialReplayTest, AWalkDoneBeforeItsConditionIsDueDoesNotCount)
{
    startTutorial(
        { { 0, "cellar" }, { 1000, "stairs" }, { 2900, "yard" } }, R"({"2000": [)" + walkConditionHint + "]}");

    update(0);
    update(1000);
    perform(input::makeWalkToCoordinateAction(hintField, true));
    published.clear();
    // The clock gets to 2500 ms, but the replay stops at 2000, so the packet of 2900 ms stays
    // ahead. The early walk leaves no trace here: there is no 216.
    update(1500);
    EXPECT_EQ(takePublishedTypes(), (std::vector<int32_t> { 215, 217 }));
    EXPECT_EQ(player().progress(), 2000) << "held at the condition's time, not where the clock got to";
    update(2000);
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs" }));
    EXPECT_TRUE(takePublishedTypes().empty());

    perform(input::makeWalkToCoordinateAction(hintField, true));
    update(0);
    EXPECT_EQ(takePublishedTypes(), (std::vector<int32_t> { 41, 216 }));
    // Time spent waiting is not made up in one jump; the replay goes on from 2000 ms, and 1000
    // more take it past "yard" at 2900.
    update(1000);
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs", "yard" }));
}

// The first skip jumps from 1000 to 5000 ms over the hint at 3000; the second, at 6000, points
// back to 2000. Type 214 is the skip itself.
TEST_F(TTutorialReplayTest, ASkipLeavesTheHintsBeforeItsTargetUnpublished)
{
    startTutorial({ { 0, "cellar" }, { 2000, "stairs" }, { 4000, "hall" }, { 6500, "yard" }, { 7900, "gate" } },
        R"({"1000": [{"type": "SKIP_TO", "skiptotimestamp": 5000}],
            "3000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Stairs"}],
            "5000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Hall"}],
            "6000": [{"type": "SKIP_TO", "skiptotimestamp": 2000}],
            "7000": [{"type": "TUTORIAL_PROGRESS", "tutorialprogress": "Yard"}]})");
    // Index 1 is the hint at 3000 ms. It is fetched before the replay starts, so that its state
    // can still be checked after the processor has moved past it.
    const auto skippedHint = hints->getHints().at(1);

    update(0);
    update(1000);
    EXPECT_EQ(takePublishedTypes(), std::vector<int32_t> { 214 });
    EXPECT_TRUE(skippedHint->isDone());
    EXPECT_EQ(player().progress(), 5000) << "the replay read ahead to the skip's target";
    // Packets up to the target are still replayed: "stairs" at 2000 and "hall" at 4000 arrive in
    // the same frame as the skip. Only hints are left out.
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs", "hall" }));

    update(0);
    EXPECT_EQ(progressTexts(), QStringList { "Hall" }) << "the hint at exactly the target stays and is applied there";
    published.clear();

    // A skip backwards marks nothing; the replay goes on from where it was.
    update(1000);
    EXPECT_EQ(takePublishedTypes(), std::vector<int32_t> { 214 });
    ASSERT_TRUE(processor->getCurrentHint());
    EXPECT_EQ(processor->getCurrentHint()->getTimestamp(), 7000);
    // The replay goes from 6000 to 7000 ms, then gets a frame without time for the hint due there.
    // The list is not emptied in between, so it does not matter which of the two publishes "Yard".
    update(1000);
    update(0);
    EXPECT_EQ(progressTexts(), QStringList { "Yard" });
    update(1000);
    EXPECT_EQ(replayed(), (QStringList { "cellar", "stairs", "hall", "yard", "gate" }));
    EXPECT_FALSE(processor->getCurrentHint());
}

// One kind of place a marker can point at, with the answer whether it lies on a map field.
struct TMarkerPlaceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A function instead of a finished context, so each test builds its own place when it runs.
    std::function<std::shared_ptr<input::IGameActionContext>()> location;
    bool onTheMap;
};

class TMapMarkerTest : public ::testing::TestWithParam<TMarkerPlaceCase> { };

TEST_P(TMapMarkerTest, OnlyMarkersOnMapFieldsPointThereAndARemovalClearsThem)
{
    const auto factory = makeMarkerEffectFactory();
    const auto storage = std::make_shared<effects::TEffectStorage>(400);
    effects::TEffectGameActionHandler handler(storage, factory);
    // A spell effect of the session's own, which the tutorial does not touch.
    storage->addEffect(factory->createFieldEffectInstance(13, besideHintField, 0, {}));

    handler.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(GetParam().location(), nullptr));
    // A progress action must neither add nor remove markers, so the check below still sees exactly
    // what the marker action left.
    handler.handleGameAction(std::make_shared<input::TGameActionTutorialProgress>(QStringLiteral("Waking")));
    EXPECT_EQ(tutorialEffectsOn(*storage),
        GetParam().onTheMap ? (std::vector<TMarkerEffect> { { 57, 32100, 31900, 7 }, { 56, 32100, 31900, 7 } })
                            : std::vector<TMarkerEffect> {});

    // For a place on the map the storage goes from three effects to one; for the others there was
    // only the spell effect, and the removal must cope with having nothing to remove.
    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(tutorialEffectsOn(*storage).empty());
    EXPECT_EQ(storage->getEffectCount(), 1u) << "the spell effect stays";
}

// The two places that carry a field coordinate expect both pointer effects, the other six none.
// "nowhere" passes a null context, which the handler has to accept.
INSTANTIATE_TEST_SUITE_P(MarkerPlaces, TMapMarkerTest,
    ::testing::Values(TMarkerPlaceCase { "a_map_field",
                          [] { return std::make_shared<input::TLocationWorldMapCoordinateContext>(hintField); }, true },
        TMarkerPlaceCase { "a_thing_on_a_map_field",
            [] { return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(hintField, 2); },
            true },
        TMarkerPlaceCase { "an_inventory_slot",
            [] { return std::make_shared<input::TLocationInventoryGameActionContext>(3); }, false },
        TMarkerPlaceCase { "a_container_slot",
            [] { return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 4, 0, 0); }, false },
        TMarkerPlaceCase {
            "the_battle_list", [] { return std::make_shared<input::TLocationBattleListGameActionContext>(); }, false },
        TMarkerPlaceCase { "the_world_map_as_a_whole",
            [] { return std::make_shared<input::TLocationWorldMapGameActionContext>(); }, false },
        TMarkerPlaceCase { "an_npc_keyword",
            [] { return std::make_shared<input::TLocationNPCChatKeywordGameActionContext>(QStringLiteral("ember")); },
            false },
        TMarkerPlaceCase { "nowhere", [] { return nullptr; }, false }),
    [](const ::testing::TestParamInfo<TMarkerPlaceCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quarn::tutorial::tests
