#pragma once
// The parts of the player's experience gain, each a factor (the server's percentage / 100).

namespace quarn::game {

struct TExperienceGain {
    double base = 1.0;
    double lowLevelBonus = 0;
    double storeBoost = 0;
    double huntingFactor = 1.0;
    double tournament = 0;

    // The gain the player sees, in per cent.
    double totalPercent() const { return (base + lowLevelBonus + storeBoost + tournament) * huntingFactor * 100; }

    bool operator==(const TExperienceGain& other) const
    {
        return base == other.base && lowLevelBonus == other.lowLevelBonus && storeBoost == other.storeBoost
            && huntingFactor == other.huntingFactor && tournament == other.tournament;
    }
    bool operator!=(const TExperienceGain& other) const { return !(*this == other); }
};

} // namespace quarn::game
