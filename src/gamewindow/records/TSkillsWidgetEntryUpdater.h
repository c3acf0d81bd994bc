#pragma once
// Fills one row of the player's values (skills widget, character information) from the player's data: its
// value text and colour, its progress bar and its tooltip, by the row's kind.

#include "game/EPlayerEntryKind.h"

#include <memory>

namespace quarn::game {
class IPlayerDataProvider;
class IPremiumStatusProvider;
class TSkillsWidgetEntryData;
} // namespace quarn::game
namespace quarn::shared {
class IExperienceGainChangeTracker;
class IExperiencePerHourProvider;
} // namespace quarn::shared

namespace quarn::gamewindow {

class TSkillsWidgetEntryUpdater {
public:
    // The tracker tells when the experience gain changed, which makes its row blink.
    explicit TSkillsWidgetEntryUpdater(std::shared_ptr<shared::IExperienceGainChangeTracker> changeTracker);

    void setPlayerDataProvider(std::shared_ptr<const game::IPlayerDataProvider> provider);
    void setExperiencePerHourProvider(std::shared_ptr<const shared::IExperiencePerHourProvider> provider);
    void setPremiumStatusProvider(std::shared_ptr<const game::IPremiumStatusProvider> provider);

    // Does nothing while the player data, the experience per hour or the tracker is missing. A skill the
    // player data holds no record of leaves its row as it was.
    void updateEntry(game::TSkillsWidgetEntryData& entry) const;

private:
    void fill(game::TSkillsWidgetEntryData& entry, bool premium) const;

    std::shared_ptr<const game::IPlayerDataProvider> m_playerData;
    std::shared_ptr<const shared::IExperiencePerHourProvider> m_experiencePerHour;
    std::shared_ptr<const game::IPremiumStatusProvider> m_premiumStatus;
    std::shared_ptr<shared::IExperienceGainChangeTracker> m_changeTracker;
};

} // namespace quarn::gamewindow
