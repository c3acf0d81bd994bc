// What the action bars read from the cooldown storage in every frame: 50 buttons, each asking
// for a spell's or a rune's cooldown, against the bare map lookup that a read cannot beat.

#include "game/RuneTable.h"
#include "game/SpellTable.h"
#include "game/TCooldownStorage.h"
#include "game/TPassiveAbilityInfoStorage.h"
#include "game/TSpellInfoStorage.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

using namespace quarn::game;

constexpr int buttonCount = 50;

struct TFrameOfButtons {
    TFrameOfButtons()
    {
        for (const auto& [spellId, spell] : buildSpellTable()) {
            if (spellIds.size() == buttonCount)
                break;
            spellIds.push_back(spellId);
            // Every other spell cools down, with its groups.
            if (spellIds.size() % 2 == 0)
                storage.setSpellCooldown(spellId, 5000 + spellId);
        }
        for (const auto& [objectTypeId, rune] : buildRuneTable())
            runeIds.push_back(objectTypeId);
        while (runeIds.size() < buttonCount)
            runeIds.push_back(runeIds[runeIds.size() % 36]);
        for (uint8_t group = 1; group <= 10; ++group)
            storage.setSpellGroupCooldown(group, 500 * group, 2000 + 500 * group);
        storage.setMultiUseCooldown(0, 1000);
    }

    TSpellInfoStorage spells;
    TPassiveAbilityInfoStorage passiveAbilities;
    TCooldownStorage storage { &spells, &passiveAbilities };
    std::vector<uint16_t> spellIds;
    std::vector<uint16_t> runeIds;
};

void BM_EffectiveSpellCooldownsOfOneFrame(benchmark::State& state)
{
    TFrameOfButtons frame;
    int64_t now = 1000;
    for (auto _ : state) {
        for (uint16_t spellId : frame.spellIds)
            benchmark::DoNotOptimize(frame.storage.getEffectiveSpellCooldown(spellId, now));
        now = 1000 + (now + 16) % 4000;
    }
}
BENCHMARK(BM_EffectiveSpellCooldownsOfOneFrame);

void BM_RuneCooldownsOfOneFrame(benchmark::State& state)
{
    TFrameOfButtons frame;
    int64_t now = 1000;
    for (auto _ : state) {
        for (uint16_t runeId : frame.runeIds)
            benchmark::DoNotOptimize(frame.storage.getRuneCooldown(runeId, now));
        now = 1000 + (now + 16) % 4000;
    }
}
BENCHMARK(BM_RuneCooldownsOfOneFrame);

// The floor: one map lookup per button, as a storage of plain ends would cost.
void BM_BareMapLookupsOfOneFrame(benchmark::State& state)
{
    TFrameOfButtons frame;
    std::map<uint16_t, int64_t> ends;
    for (uint16_t spellId : frame.spellIds)
        ends[spellId] = 5000 + spellId;
    for (auto _ : state) {
        for (uint16_t spellId : frame.spellIds)
            benchmark::DoNotOptimize(ends.find(spellId)->second);
    }
}
BENCHMARK(BM_BareMapLookupsOfOneFrame);

} // namespace
