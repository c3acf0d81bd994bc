/*
 * Keeps four outfit colour indices that can be written as colours, as indices or from a JSON
 * object. A written colour is first turned into an index by the colour table, and every setter
 * ends in writeIndex, which clamps, compares and signals. Reading a colour looks the index up
 * again, so it gives the table's colour, not necessarily the one written. copyFrom bypasses
 * writeIndex and signals by itself. One signal, colorChanged, serves all four parts, so a listener
 * cannot tell from it which part changed.
 */
#include "qmlcomponents/TOutfitColorQmlType.h"

#include "appearances/ColorTables.h"
#include "shared/TJsonObjectValidator.h"

#include <algorithm>

namespace quarn::qmlcomponents {

namespace {
const QString headKey = QStringLiteral("head");
const QString torsoKey = QStringLiteral("torso");
const QString legsKey = QStringLiteral("legs");
const QString detailKey = QStringLiteral("detail");
} // namespace

TOutfitColorQmlType::TOutfitColorQmlType(QObject* parent)
    : QObject(parent)
{
}

uint8_t TOutfitColorQmlType::toStoredIndex(int index)
{
    // The cast comes first and wraps, then the limit applies: 200 becomes 133, 300 wraps to 44 and
    // stays 44, and -1 wraps to 255 and becomes 133.
    return std::min(static_cast<uint8_t>(index), highestColorIndex);
}

QColor TOutfitColorQmlType::getHeadColor() const
{
    return appearances::getOutfitColor(m_head);
}

void TOutfitColorQmlType::setHeadColor(const QColor& color)
{
    setHeadColorIndex(appearances::findOutfitColorIndex(color));
}

QColor TOutfitColorQmlType::getTorsoColor() const
{
    return appearances::getOutfitColor(m_torso);
}

void TOutfitColorQmlType::setTorsoColor(const QColor& color)
{
    setTorsoColorIndex(appearances::findOutfitColorIndex(color));
}

QColor TOutfitColorQmlType::getLegsColor() const
{
    return appearances::getOutfitColor(m_legs);
}

void TOutfitColorQmlType::setLegsColor(const QColor& color)
{
    setLegsColorIndex(appearances::findOutfitColorIndex(color));
}

QColor TOutfitColorQmlType::getDetailColor() const
{
    return appearances::getOutfitColor(m_detail);
}

void TOutfitColorQmlType::setDetailColor(const QColor& color)
{
    setDetailColorIndex(appearances::findOutfitColorIndex(color));
}

int TOutfitColorQmlType::getHeadColorIndex() const
{
    return m_head;
}

void TOutfitColorQmlType::setHeadColorIndex(int index)
{
    writeIndex(m_head, index);
}

int TOutfitColorQmlType::getTorsoColorIndex() const
{
    return m_torso;
}

void TOutfitColorQmlType::setTorsoColorIndex(int index)
{
    writeIndex(m_torso, index);
}

int TOutfitColorQmlType::getLegsColorIndex() const
{
    return m_legs;
}

void TOutfitColorQmlType::setLegsColorIndex(int index)
{
    writeIndex(m_legs, index);
}

int TOutfitColorQmlType::getDetailColorIndex() const
{
    return m_detail;
}

void TOutfitColorQmlType::setDetailColorIndex(int index)
{
    writeIndex(m_detail, index);
}

void TOutfitColorQmlType::copyFrom(TOutfitColorQmlType* pOther)
{
    if (!pOther)
        return;
    // Assigned without clamping, because the other object's indices were already limited when they
    // were stored. The signal follows the last assignment, so listeners see the four new colours
    // together.
    m_head = pOther->m_head;
    m_torso = pOther->m_torso;
    m_legs = pOther->m_legs;
    m_detail = pOther->m_detail;
    emit colorChanged();
}

QJsonObject TOutfitColorQmlType::toJsonObject() const
{
    return { { headKey, m_head }, { torsoKey, m_torso }, { legsKey, m_legs }, { detailKey, m_detail } };
}

void TOutfitColorQmlType::fromJsonObject(const QJsonObject& JsonObject)
{
    if (!canBeFilledFromJsonObject(JsonObject))
        return;
    // Each setter signals for itself, so filling emits colorChanged up to four times, and a
    // listener to an early one still reads old values for the parts that follow.
    setHeadColorIndex(JsonObject.value(headKey).toInt());
    setTorsoColorIndex(JsonObject.value(torsoKey).toInt());
    setDetailColorIndex(JsonObject.value(detailKey).toInt());
    setLegsColorIndex(JsonObject.value(legsKey).toInt());
}

bool TOutfitColorQmlType::canBeFilledFromJsonObject(const QJsonObject& JsonObject) const
{
    ::shared::TJsonObjectValidator validator(JsonObject);
    // Only presence and type are checked, not the range: a head of 200 passes here and is stored
    // as 133 by the setter.
    for (const QString& key : { headKey, torsoKey, detailKey, legsKey })
        if (!validator.value(key).isInteger().isValid())
            return false;
    return true;
}

void TOutfitColorQmlType::writeIndex(uint8_t& stored, int index)
{
    // Compared after clamping, so that writing the same too large value twice changes nothing the second time.
    const uint8_t clamped = toStoredIndex(index);
    if (clamped == stored)
        return;
    // Stored before the signal, so that a handler reading the property back gets the new index.
    stored = clamped;
    emit colorChanged();
}

} // namespace quarn::qmlcomponents
