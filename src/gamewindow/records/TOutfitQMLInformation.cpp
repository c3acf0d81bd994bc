/*
 * Holds the id, colour indices and add-ons of one outfit, and looks a colour up in the outfit
 * colour table when QML reads it. No member can be set after construction, so a changed outfit
 * needs a new object.
 */
#include "gamewindow/records/TOutfitQMLInformation.h"

#include "appearances/ColorTables.h"

namespace quarn::gamewindow {

// Leaves the id and the colour indices at 0 and both add-ons off.
TOutfitQMLInformation::TOutfitQMLInformation(QObject* parent)
    : QObject(parent)
{
}

TOutfitQMLInformation::TOutfitQMLInformation(uint16_t id, uint8_t head, uint8_t torso, uint8_t legs, uint8_t detail,
    bool firstAddOn, bool secondAddOn, QObject* parent)
    : QObject(parent)
    , m_id(id)
    , m_head(head)
    , m_torso(torso)
    , m_legs(legs)
    , m_detail(detail)
    , m_firstAddOn(firstAddOn)
    , m_secondAddOn(secondAddOn)
{
}

QColor TOutfitQMLInformation::getHeadColor() const { return appearances::getOutfitColor(m_head); }
QColor TOutfitQMLInformation::getTorsoColor() const { return appearances::getOutfitColor(m_torso); }
QColor TOutfitQMLInformation::getLegsColor() const { return appearances::getOutfitColor(m_legs); }
QColor TOutfitQMLInformation::getDetailColor() const { return appearances::getOutfitColor(m_detail); }

} // namespace quarn::gamewindow
