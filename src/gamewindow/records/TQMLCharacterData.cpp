/*
 * Keeps a character's trade data together with an outfit object made from it, and replaces both
 * when new data arrives.
 */
#include "gamewindow/records/TQMLCharacterData.h"

#include "gamewindow/records/TOutfitQMLInformation.h"

namespace quarn::gamewindow {

TQMLCharacterData::TQMLCharacterData(QObject* parent)
    : QObject(parent)
{
}

TQMLCharacterData::~TQMLCharacterData() = default;

QObject* TQMLCharacterData::outfitConfiguration() const
{
    return m_outfit.data();
}

void TQMLCharacterData::setCharacterData(const trade::TCharacterTradeBaseData& data)
{
    m_data = data;
    // Announces the new data while the outfit is still the previous object; the second signal
    // follows once that is replaced.
    emit characterDataChanged();
    TOutfitQMLInformation* previous = m_outfit.data();
    // Being the parent, this object deletes the outfit with itself.
    m_outfit = new TOutfitQMLInformation(m_data.outfitId, m_data.head, m_data.torso, m_data.legs, m_data.detail,
        m_data.firstAddOn, m_data.secondAddOn, this);
    emit characterDataChanged();
    // Bindings still hold the previous object while the announcement runs.
    if (previous)
        previous->deleteLater();
}

} // namespace quarn::gamewindow
