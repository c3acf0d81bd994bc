/*
 * Carries one item entry for QML and derives three forms of its count: a capped number, a text
 * from the shared formatter and the full number in the tooltip. The setters signal only real
 * changes.
 */
#include "container/TQMLItemSlotData.h"

#include "shared/TextFormatters.h"

#include <QLocale>

namespace quarn::container {

TQMLItemSlotData::TQMLItemSlotData(
    uint16_t typeId, uint16_t displayTypeId, uint32_t count, const QString& name, QObject* parent)
    : QObject(parent)
    , m_typeId(typeId)
    , m_displayTypeId(displayTypeId)
    , m_count(count)
    , m_name(name)
{
}

TQMLItemSlotData::~TQMLItemSlotData() = default;

void TQMLItemSlotData::setCount(uint32_t count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
}

void TQMLItemSlotData::setLootValueImages(const QString& underItem, const QString& overItem)
{
    // Both images share one signal, so they are compared and stored together.
    if (m_lootValueUnderItem == underItem && m_lootValueOverItem == overItem)
        return;
    m_lootValueUnderItem = underItem;
    m_lootValueOverItem = overItem;
    emit lootvalueCategoryChanged();
}

int TQMLItemSlotData::cumulativeCount() const
{
    // Caps at 255: 200 stays 200, 1000 becomes 255.
    return m_count >= 256 ? 255 : static_cast<int>(m_count);
}

QString TQMLItemSlotData::countString() const
{
    return ::shared::getAmountTextWithLengthVariants(m_count);
}

QString TQMLItemSlotData::tooltipString() const
{
    if (m_name.isEmpty())
        return {};
    // The fixed English locale gives 12,500 whatever the system's language is.
    return QStringLiteral("%1x %2").arg(QLocale(QLocale::English).toString(m_count), m_name);
}

bool TQMLItemSlotData::operator<(const TQMLItemSlotData& other) const
{
    // Names compare without regard to case; equal names fall back to the type id, so that their
    // order stays definite.
    const int byName = m_name.compare(other.m_name, Qt::CaseInsensitive);
    return byName != 0 ? byName < 0 : m_typeId < other.m_typeId;
}

} // namespace quarn::container
