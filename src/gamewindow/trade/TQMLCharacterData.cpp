#include "gamewindow/trade/TQMLCharacterData.h"

#include "gamewindow/TOutfitQMLInformation.h"

namespace quarn::gamewindow {

TQMLCharacterData::TQMLCharacterData(QObject* parent)
    : QObject(parent)
    , m_outfit(new TOutfitQMLInformation(this))
{
}

TQMLCharacterData::~TQMLCharacterData() = default;

QObject* TQMLCharacterData::outfitConfiguration() const
{
    return m_outfit;
}

void TQMLCharacterData::setBaseData(const trade::TCharacterTradeBaseData& data)
{
    m_data = data;
    emit characterDataChanged();
    TOutfitQMLInformation* old = m_outfit;
    m_outfit = new TOutfitQMLInformation(
        data.outfitId, data.head, data.torso, data.legs, data.detail, data.firstAddOn, data.secondAddOn, this);
    // QML may still hold the old outfit in this turn of the event loop.
    old->deleteLater();
    emit characterDataChanged();
}

} // namespace quarn::gamewindow
