// The numbers over the map's fields, as damage, healing and experience messages bring them: each input is a run of
// numbers (field, 32-bit value, colour, time since the last one) fed to one session's effect storage, which merges
// numbers of one colour on one field that come close together. A merged number is the sum of its parts held within
// 32 bits, its text is its value, and the storage keeps to its bound.

#include "FuzzSupport.h"

#include "effects/TEffectStorage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr uint32_t maximumNumbers = 16;
constexpr size_t bytesPerNumber = 8;
// A few more numbers than the bound holds: enough to fill it, few enough for millions of inputs.
constexpr size_t numbersPerInput = 24;

int32_t readValue(const uint8_t* bytes)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return static_cast<int32_t>(value);
}

int32_t saturatedSum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(
        int64_t { a } + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using quarn::effects::TNumericalEffect;
    quarn::effects::TEffectStorage storage(maximumNumbers);
    int64_t now = 0;
    for (size_t offset = 0; offset + bytesPerNumber <= std::min(size, numbersPerInput * bytesPerNumber);
         offset += bytesPerNumber) {
        const uint8_t* number = data + offset;
        // Few fields and colours, so that numbers meet; the time steps reach past the merge window.
        const quarn::worldmap::TWorldMapCoordinate field(100 + (number[0] & 3), 100 + ((number[0] >> 2) & 3), 7);
        const QColor colour = QColor::fromRgb(((number[0] >> 4) & 3) * 80, 0, 0);
        const int32_t value = readValue(number + 1);
        now += number[5] | ((number[6] & 1) << 8);

        std::vector<std::pair<const TNumericalEffect*, int32_t>> before;
        for (auto shown = storage.getNumericalEffectsBegin(field); shown != storage.getNumericalEffectsEnd(field);
             ++shown)
            before.emplace_back(shown->get(), (*shown)->getValue());
        const int countBefore = storage.getNumericalEffectCount();
        storage.addNumericalEffect(std::make_shared<TNumericalEffect>(field, value, colour, now));

        // Either the new number was kept or dropped, and the others stayed; or exactly the first one that could take
        // it holds the sum.
        bool merged = false;
        for (const auto& [effect, old] : before) {
            if (effect->getValue() == old)
                continue;
            if (merged || effect->getValue() != saturatedSum(old, value))
                std::abort();
            merged = true;
        }
        if (merged && storage.getNumericalEffectCount() != countBefore)
            std::abort();
        if (storage.getTotalEffectCount() > maximumNumbers)
            std::abort();
        for (auto shown = storage.getNumericalEffectsBegin(field); shown != storage.getNumericalEffectsEnd(field);
             ++shown)
            if ((*shown)->getText() != QString::number((*shown)->getValue()))
                std::abort();
        if (number[7] & 1)
            storage.advance(now);
    }
    return 0;
}
