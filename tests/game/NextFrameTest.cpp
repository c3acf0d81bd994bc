/*
 * Covers the two steps of frame timing: a predictor turns clock time plus an offset into a
 * millisecond timestamp, and an updater hands one timestamp to its participants in the order they
 * were listed. For the updater, a map object, an effect and an ambient light are replaced by
 * subclasses that only log a name and the time. The first two sit in real storages, so the log
 * also shows that the storages pass the timestamp on. All of them write to one log owned by the
 * test, which must outlive them.
 */
#include "support/TFakeClockService.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TEffectInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "effects/TEffectStorage.h"
#include "game/TNextFrameTimestampPredictor.h"
#include "game/TNextFrameUpdater.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarn::game::tests {

namespace {

using worldmap::TAmbientLightStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapStorage;
using worldmap::TWorldMapSubfieldCoordinate;

using TAdvanceLog = std::vector<std::pair<std::string, int64_t>>;

class TLoggedMapObject : public appearances::TObjectAppearanceInstance {
public:
    TLoggedMapObject(const appearances::TAppearanceType& type, TAdvanceLog& log)
        : TObjectAppearanceInstance(type, appearances::TAnimationInfo {})
        , m_log(log)
    {
    }
    // Does not call the base, so the empty appearance type's animation plays no part in the test.
    bool advance(int64_t now) override
    {
        m_log.emplace_back("map", now);
        return false;
    }

private:
    TAdvanceLog& m_log;
};

class TLoggedEffect : public appearances::TEffectInstance {
public:
    TLoggedEffect(const appearances::TAppearanceType& type, TAdvanceLog& log)
        : TEffectInstance(type, TWorldMapCoordinate(100, 100, 7), appearances::TAnimationInfo {})
        , m_log(log)
    {
    }
    bool advance(int64_t now) override
    {
        m_log.emplace_back("effect", now);
        return false;
    }
    TWorldMapSubfieldCoordinate getPosition() const override { return { 3200, 3200, 7 }; }
    // Stays unfinished, because the effect is expected to advance in the second update as well.
    bool isFinished() const override { return false; }

private:
    TAdvanceLog& m_log;
};

class TLoggedAmbientLight : public TAmbientLightStorage {
public:
    explicit TLoggedAmbientLight(TAdvanceLog& log)
        : TAmbientLightStorage(0)
        , m_log(log)
    {
    }
    void advanceToFrameTime(int64_t timestamp) override { m_log.emplace_back("light", timestamp); }

private:
    TAdvanceLog& m_log;
};

} // namespace

// The sum is formed in microseconds and only then cut to whole milliseconds: 1999 + 16667 = 18666
// gives 18. Cutting each part first would give 1 + 16 = 17. Likewise 5,000,999 + 1 just reaches
// 5001, while 0 + 999 stays 0.
TEST(NextFrameTest, PredictionAddsTheMeanPresentationDelay)
{
    const auto clock = std::make_shared<testsupport::TFakeClockService>();
    TNextFrameTimestampPredictor predictor(clock);
    const struct {
        int64_t clockMicroseconds;
        int64_t offset;
        int64_t expected;
    } cases[] = { { 1999, 0, 1 }, { 1999, 16667, 18 }, { 5'000'000, 0, 5000 }, { 5'000'999, 1, 5001 }, { 0, 999, 0 } };
    for (const auto& c : cases) {
        // The clock is set in nanoseconds and the cases are in microseconds, hence the factor of
        // 1000.
        clock->setNanoseconds(c.clockMicroseconds * 1000);
        predictor.setOffset(c.offset);
        EXPECT_EQ(predictor.predictNextFrameTimestamp(), c.expected) << c.clockMicroseconds << " + " << c.offset;
    }
}

TEST(NextFrameTest, ParticipantsAdvanceInOrderToOneTimestamp)
{
    TAdvanceLog log;
    const auto objectType = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 10);
    const auto effectType = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::EFFECT, 11);
    const auto storage
        = std::make_shared<TWorldMapStorage>(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<testsupport::TFakeClockService>());
    // The volume has to contain the field used below. It starts at 90 and is 20 wide, so x and y
    // run from 90 to 109 on floor 7, with 100 inside.
    storage->setStoredVolume(TWorldMapCuboid({ 90, 90, 7 }, { 20, 20, 1 }));
    storage->getOrCreateField({ 100, 100, 7 })
        ->setAppearanceInstances({ std::make_shared<TLoggedMapObject>(objectType, log) });
    const auto effects = std::make_shared<effects::TEffectStorage>(10);
    effects->addEffect(std::make_shared<TLoggedEffect>(effectType, log));
    auto light = std::make_shared<TLoggedAmbientLight>(log);
    // Watches the light's lifetime without prolonging it, which a second shared_ptr would do.
    std::weak_ptr<TAmbientLightStorage> heldLight = light;
    // A participant is any callable that takes the timestamp: participant() wraps an object and a
    // member function, and a plain lambda fits in the same list.
    auto updater = std::make_unique<TNextFrameUpdater>(std::vector<TNextFrameUpdater::TParticipant> {
        TNextFrameUpdater::participant(storage, &TWorldMapStorage::updateAnimations),
        TNextFrameUpdater::participant(effects, &effects::TEffectStorage::advance),
        [&log](int64_t timestamp) { log.emplace_back("feature", timestamp); },
        // Called through the base: the storage's own override runs.
        TNextFrameUpdater::participant<TAmbientLightStorage>(light, &TAmbientLightStorage::advanceToFrameTime),
    });
    updater->update(1234);
    EXPECT_EQ(log, (TAdvanceLog { { "map", 1234 }, { "effect", 1234 }, { "feature", 1234 }, { "light", 1234 } }));
    // Cleared so that the second frame is compared by itself; four entries again show that no
    // participant dropped out after the first.
    log.clear();
    updater->update(1251);
    EXPECT_EQ(log, (TAdvanceLog { { "map", 1251 }, { "effect", 1251 }, { "feature", 1251 }, { "light", 1251 } }));
    // The updater keeps its participants alive as long as it lives.
    light.reset();
    // The test has given up its own pointer, so only the updater can still be holding the light.
    EXPECT_FALSE(heldLight.expired());
    updater.reset();
    EXPECT_TRUE(heldLight.expired());
}

} // namespace quarn::game::tests
