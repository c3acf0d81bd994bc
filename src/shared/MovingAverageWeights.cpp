/*
 * Computes the shared weight tables once, during static initialisation.
 */
#include "shared/MovingAverageWeights.h"

namespace shared {

std::vector<double> makeMovingAverageWeights(int n)
{
    std::vector<double> weights;
    weights.reserve(static_cast<size_t>(n));
    // Converting n first keeps the product out of int; n = 3 gives 12 and the weights 1/6, 1/3 and
    // 1/2.
    const double total = static_cast<double>(n) * (n + 1);
    for (int i = 1; i <= n; ++i)
        weights.push_back(2.0 * i / total);
    return weights;
}

const std::vector<double> movingAverageWeights900 = makeMovingAverageWeights(900);
const std::vector<double> movingAverageWeights15 = makeMovingAverageWeights(15);
const int64_t analyserHistoryLength = 75 * 60;

} // namespace shared
