/*
 * Carries one blessing's id and charge counts to QML. Only the id and the counts are stored; name
 * and picture are looked up from the id on each read, so they cannot drift apart.
 */
#include "game/TQmlBlessingWithCharges.h"

#include "game/BlessingNames.h"

namespace quarn::game {

TQmlBlessingWithCharges::TQmlBlessingWithCharges(
    int32_t blessingId, uint8_t charges, uint8_t chargesFromStore, QObject* parent)
    : QObject(parent)
    , m_blessingId(blessingId)
    , m_charges(charges)
    , m_chargesFromStore(chargesFromStore)
{
}

TQmlBlessingWithCharges::~TQmlBlessingWithCharges() = default;

QString TQmlBlessingWithCharges::getBlessingName() const
{
    return quarn::game::getBlessingName(m_blessingId);
}

QString TQmlBlessingWithCharges::getBlessingImage() const
{
    return getBlessingImageUrl(m_blessingId);
}

} // namespace quarn::game
