/*
 * Compares two character entries through tuples of references, so no string is copied.
 */
#include "authentication/TPlayDataCharacter.h"

#include <tuple>

namespace quarn::authentication {

namespace {
auto characterFields(const TPlayDataCharacter& c)
{
    // A field missing from this list is ignored by both == and !=, because the header defines !=
    // as the negation of ==.
    return std::tie(c.name, c.worldId, c.level, c.vocation, c.isMale, c.isHidden, c.isMainCharacter, c.tutorial,
        c.dailyRewardState, c.outfitId, c.headColor, c.torsoColor, c.legsColor, c.detailColor, c.firstAddon,
        c.secondAddon, c.isTournamentParticipant, c.remainingDailyTournamentPlaytime,
        c.remainingEntireTournamentPlaytime, c.tournamentPlaytimeType, c.playtimeReductionOnActiveBattleSign);
}
} // namespace

bool TPlayDataCharacter::operator==(const TPlayDataCharacter& other) const
{
    return characterFields(*this) == characterFields(other);
}

} // namespace quarn::authentication
