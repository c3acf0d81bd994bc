// One frame of the game screen's status overlays: the cooldown bar's update and the frame-rate
// indicator's refresh. A clean frame (no cooldown changed) beside a dirty one that rebuilds the
// lists with every shown group and thirty spells cooling (the goal: under 50 us, with no allocation).

#include "gamewindow/hud/TCooldownBarController.h"
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"
#include "shared/ImageProviders.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/TPlaceholderTranslator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quarn;

class TStatusBenchSession : public game::IGameSession {
public:
    TStatusBenchSession(game::TSpellInfoStorage* spells, game::TPassiveAbilityInfoStorage* abilities)
        : cooldowns(std::make_shared<game::TCooldownStorage>(spells, abilities))
    {
    }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return cooldowns; }
    game::TNetworkLatency getNetworkLatency() const override { return { ::shared::TMilliseconds(87), true }; }
    uint32_t getFrameCount() const override { return frameCount; }

    std::shared_ptr<game::TCooldownStorage> cooldowns;
    uint32_t frameCount = 0;
};

class TStatusOverlays {
public:
    TStatusOverlays()
    {
        quarn::shared::registerImageProviders(&m_engine);
        // The bar's lists as the game window declares them: the engine takes the entries and frees
        // those no list holds any more.
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nItem { property var spellGroupCooldowns: []; "
                          "property var spellCooldowns: [] }",
            QUrl(QStringLiteral("qrc:/qml/StatusBenchBar.qml")));
        m_bar.reset(qobject_cast<QQuickItem*>(component.create()));
        m_cooldownBar = std::make_unique<gamewindow::TCooldownBarController>(&m_spells, m_bar.get());
        m_cooldownBar->setGameSession(m_session);
        int spells = 0;
        for (auto spell = m_spells.begin(); spell != m_spells.end() && spells < 30; ++spell, ++spells)
            m_session->cooldowns->setSpellCooldown(spell->enumId, start + 600000);
        for (uint8_t group : game::TCooldownStorage::shownSpellGroups())
            m_session->cooldowns->setSpellGroupCooldown(group, start, start + 600000);
    }

    // `dirty`: a cooldown changed since the last frame, as when the server reports a cast.
    void frame(bool dirty)
    {
        m_now += 16;
        ++m_session->frameCount;
        if (dirty)
            m_cooldownBar->setDirty();
        m_cooldownBar->updateWithTimestamp(m_now);
        m_indicator.updateFromFrame(*m_session);
    }

private:
    static constexpr int64_t start = 1000000;
    // Hover texts are made from translated formats, as in the program.
    bench::TPlaceholderTranslator m_translator;
    game::TSpellInfoStorage m_spells;
    game::TPassiveAbilityInfoStorage m_abilities;
    std::shared_ptr<TStatusBenchSession> m_session = std::make_shared<TStatusBenchSession>(&m_spells, &m_abilities);
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_bar;
    std::unique_ptr<gamewindow::TCooldownBarController> m_cooldownBar;
    gamewindow::TFPSLatencyIndicatorController m_indicator { std::make_shared<config::TClientOptions>(), nullptr };
    int64_t m_now = start;
};

void BM_StatusOverlaysCleanFrame(benchmark::State& state)
{
    TStatusOverlays overlays;
    quarn::bench::runFramesCountingAllocations(state, [&overlays] { overlays.frame(false); });
}

void BM_StatusOverlaysDirtyFrame(benchmark::State& state)
{
    TStatusOverlays overlays;
    const auto figures = quarn::bench::runFramesCountingAllocations(state, [&overlays] { overlays.frame(true); });
    quarn::bench::reportGoal(
        { "status overlays dirty frame", quarn::bench::EGoalBound::Below, 50, "us" }, figures.microseconds);
    quarn::bench::reportGoal(
        { "status overlays dirty frame allocations", quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations);
}

BENCHMARK(BM_StatusOverlaysCleanFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatusOverlaysDirtyFrame)->Unit(benchmark::kMicrosecond);

} // namespace
