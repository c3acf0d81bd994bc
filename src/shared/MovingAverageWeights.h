#pragma once
// Weights of the linearly rising moving averages of the analysers: w(i) =
// 2i / (n (n + 1)) for i = 1 to n, oldest sample first, summing to 1.

#include <cstdint>
#include <vector>

namespace shared {

// The weights for the last 900 samples and for the last 15.
extern const std::vector<double> movingAverageWeights900;
extern const std::vector<double> movingAverageWeights15;
// Samples the impact and damage-input analysers keep: 75 minutes of seconds.
extern const int64_t analyserHistoryLength;

std::vector<double> makeMovingAverageWeights(int n);

} // namespace shared
