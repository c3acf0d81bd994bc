/*
 * Compares two world entries through tuples of references; a field added to the struct counts in
 * == and != only once it is tied here too.
 */
#include "authentication/TPlayDataWorld.h"

#include <tuple>

namespace quarn::authentication {

namespace {
auto worldFields(const TPlayDataWorld& w)
{
    return std::tie(w.id, w.name, w.unprotectedAddress, w.protectedAddress, w.unprotectedPort, w.protectedPort,
        w.location, w.previewState, w.pvpType, w.tournamentWorldType);
}
} // namespace

bool TPlayDataWorld::operator==(const TPlayDataWorld& other) const
{
    return worldFields(*this) == worldFields(other);
}

} // namespace quarn::authentication
