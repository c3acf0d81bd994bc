/*
 * Copies the values of one row and builds its outfit object once, with the row as parent, so that
 * the outfit goes when the row is deleted.
 */
#include "gamewindow/login/TCharacterInformationModelData.h"

namespace quarn::gamewindow {

TCharacterInformationModelData::TCharacterInformationModelData(const TValues& values, QObject* parent)
    : QObject(parent)
    , m_values(values)
    , m_outfit(new TOutfitQMLInformation(values.outfitId, values.headColor, values.torsoColor, values.legsColor,
          values.detailColor, values.firstAddOn, values.secondAddOn, this))
{
}

QObject* TCharacterInformationModelData::getOutfit() const { return m_outfit; }

} // namespace quarn::gamewindow
