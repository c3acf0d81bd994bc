/*
 * Maps an element's damage percentage to a bar of three equal-looking thirds and to a sentence.
 * The first third is for healing, the second runs from immune to neutral and the last from neutral
 * to weak.
 */
#include "gamewindow/cyclopedia/TQmlMonsterSensitivity.h"

#include "shared/TextFormatters.h"

#include <algorithm>
#include <cstdlib>

namespace quarn::gamewindow {

namespace {

constexpr double immuneMark = 0.33333;
constexpr double neutralMark = 0.66666;
// The last third is slightly wider, so that 200 fills the bar exactly.
constexpr double weakThird = 0.33334;

} // namespace

TQmlMonsterSensitivity::TQmlMonsterSensitivity(int element, int16_t value, bool known)
    : m_element(element)
    , m_value(value)
    , m_known(known)
{
}

QString TQmlMonsterSensitivity::elementName() const
{
    return ::shared::getDamageTypeName(static_cast<uint>(m_element));
}

double TQmlMonsterSensitivity::fillPercentage() const
{
    if (!m_known)
        return 0.0;
    // Only the bar is limited: a value of 250 fills it like 200, while the text still says 250.
    // The explicit int is needed because m_value is an int16_t and the bounds are ints.
    const int value = std::clamp<int>(m_value, -200, 200);
    if (value == 100)
        return neutralMark;
    if (value == 0)
        return immuneMark;
    // Healing grows from the left edge: -100 fills about 0.17, and -200 reaches the immune mark.
    if (value < 0)
        return std::abs(value) / 200.0 * immuneMark;
    // A value of 50 gives about 0.5, halfway between the two marks.
    if (value < 100)
        return value / 100.0 * immuneMark + immuneMark;
    // A value of 150 gives 0.5 * 0.33334 + 0.66666, about 0.83.
    return (value - 100) / 100.0 * weakThird + neutralMark;
}

QString TQmlMonsterSensitivity::readableSensitivity() const
{
    // The figures' "?" alone would not say which element is not known yet.
    if (!m_known)
        return qtTrId("monsters_sensitivity_unknown").arg(elementName().toLower());
    // Stays in place for negative values, which no branch below matches.
    const char* category = QT_TRID_NOOP("monsters_sensitivity_healing");
    if (m_value > 100)
        category = QT_TRID_NOOP("monsters_sensitivity_weak");
    else if (m_value == 100)
        category = QT_TRID_NOOP("monsters_sensitivity_neutral");
    else if (m_value > 0)
        category = QT_TRID_NOOP("monsters_sensitivity_strong");
    else if (m_value == 0)
        category = QT_TRID_NOOP("monsters_sensitivity_immune");
    return qtTrId("monsters_sensitivity").arg(elementName().toLower(), QString::number(m_value), qtTrId(category));
}

} // namespace quarn::gamewindow
