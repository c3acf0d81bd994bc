/*
 * Routes the setters through one helper that stores a value and emits the shared changed() signal.
 */
#include "imbuing/TQmlImbuementSlots.h"

namespace quarn::imbuing {

template <class T> void TQmlImbuementSlots::assign(T& member, const T& value)
{
    if (member == value)
        return;
    // Stored before the signal, so that a handler reading the property already sees the new value.
    member = value;
    emit changed();
}

void TQmlImbuementSlots::setSlotId(unsigned int slotId)
{
    assign(m_slotId, slotId);
}

void TQmlImbuementSlots::setIsActiveInUi(bool active)
{
    assign(m_isActiveInUi, active);
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool available)
{
    assign(m_isAvailableForImbuement, available);
}

void TQmlImbuementSlots::setImageSource(const QString& imageSource)
{
    assign(m_imageSource, imageSource);
}

} // namespace quarn::imbuing
