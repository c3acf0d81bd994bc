// One frame of the nine action bars: every button polls the session's cooldowns and updates its
// progress. A bar full of cooling spells, texts and passive abilities against nine empty bars.
// The program has a main of its own, which holds the application. The goal: a mixed frame under 200 us.

#include "gamewindow/actionbars/TActionBarController.h"
#include "gamewindow/actionbars/TActionButtonController.h"

#include "chat/TChatModeManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "shared/ImageProviders.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quarn;

class TBenchSession : public game::IGameSession {
public:
    TBenchSession(game::TSpellInfoStorage* spells, game::TPassiveAbilityInfoStorage* abilities)
        : cooldowns(std::make_shared<game::TCooldownStorage>(spells, abilities))
    {
    }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<game::TCooldownStorage> getCooldownStorage() const override { return cooldowns; }

    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<game::TCooldownStorage> cooldowns;
};

// Nine bars of fifty buttons on one session; `mixed` fills every button and starts cooldowns.
class TNineBars {
public:
    explicit TNineBars(bool mixed)
    {
        quarn::shared::registerImageProviders(&m_engine);
        config::THotkeyOptions options;
        options.currentHotkeySetName = QStringLiteral("Bench");
        config::THotkeySet& set = options.hotkeySets[options.currentHotkeySetName];
        std::vector<uint16_t> spellIds;
        for (auto spell = m_spells.begin(); spell != m_spells.end() && spellIds.size() < 30; ++spell)
            if (spell->parameterHints.isEmpty())
                spellIds.push_back(spell->enumId);
        const uint8_t ability = m_abilities.begin()->enumId;
        for (uint8_t bar = 1; mixed && bar <= 9; ++bar) {
            for (int button = 1; button <= 50; ++button) {
                config::TQuarnHotkeyActionSetting& setting = set.actionBarMappings.buttonSetting(bar, button);
                if (button <= 30) {
                    setting.chatText = m_spells.getChatTextForSpell(spellIds[std::size_t(button - 1)], QString());
                    setting.sendAutomatically = true;
                } else if (button <= 45) {
                    setting.chatText = QStringLiteral("see you at the old mill %1").arg(button);
                } else {
                    setting.passiveAbility = ability;
                }
            }
        }
        m_clientOptions->setHotkeyOptions(options);
        const int64_t start = 1000000;
        for (uint16_t spell : spellIds)
            m_session->cooldowns->setSpellCooldown(spell, start + 60000);
        m_session->cooldowns->setPassiveAbilityCooldown(ability, 30000, 60000, true);
        for (uint8_t bar = 1; bar <= 9; ++bar) {
            m_bars.push_back(std::make_unique<gamewindow::TActionBarController>(bar, bar > 3, 0, m_clientOptions,
                m_chatModeManager, nullptr, &m_spells, &m_abilities, 50, &m_engine, &m_grid, &m_gameWindow));
            m_bars.back()->setGameSession(m_session);
            for (QObject* button : m_bars.back()->actionButtonModel())
                QObject::connect(static_cast<gamewindow::TActionButtonController*>(button),
                    &gamewindow::TActionButtonController::changed, [this] { ++changedCount; });
        }
    }

    void frame(int64_t now)
    {
        for (const auto& bar : m_bars)
            bar->updateWithTimestamp(now);
    }

    int64_t changedCount = 0;

private:
    game::TSpellInfoStorage m_spells;
    game::TPassiveAbilityInfoStorage m_abilities;
    std::shared_ptr<config::TClientOptions> m_clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<chat::TChatModeManager> m_chatModeManager = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<TBenchSession> m_session = std::make_shared<TBenchSession>(&m_spells, &m_abilities);
    QQmlEngine m_engine;
    QQuickItem m_grid;
    QQuickItem m_gameWindow;
    std::vector<std::unique_ptr<gamewindow::TActionBarController>> m_bars;
};

void runFrames(benchmark::State& state, bool mixed)
{
    TNineBars bars(mixed);
    int64_t now = 1000000;
    // The first frame reports every cooldown; the ones after it, the measured ones and the one that settles them, only
    // what moved.
    bars.frame(now);
    bars.changedCount = 0;
    const auto figures = bench::runFramesCountingAllocations(state, [&] {
        now += 16;
        bars.frame(now);
    });
    state.counters["changedPerFrame"] = double(bars.changedCount) / double(state.iterations() + 1);
    if (mixed)
        bench::reportGoal(
            { "nine mixed action bars frame", bench::EGoalBound::Below, 200, "us" }, figures.microseconds);
}

void BM_NineActionBarsMixedFrame(benchmark::State& state)
{
    runFrames(state, true);
}

void BM_NineActionBarsEmptyFrame(benchmark::State& state)
{
    runFrames(state, false);
}

BENCHMARK(BM_NineActionBarsMixedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineActionBarsEmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// The benchmarks run within the application's life, and the application goes before the exit handlers: destroyed
// by them, it met Qt's own global objects already gone.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    quarn::client::registerQmlComponentTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
