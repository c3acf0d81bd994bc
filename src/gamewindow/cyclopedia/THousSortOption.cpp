/*
 * Holds one sort choice, fixed at construction, that the houses tab's controller looks up.
 */
#include "gamewindow/cyclopedia/THousSortOption.h"

namespace quarn::gamewindow {

THousSortOption::THousSortOption(QString text, qmlcomponents::TQuarnEnumsQmlType::EHousSortOrder sortOrder)
    : m_text(std::move(text))
    , m_sortOrder(sortOrder)
{
}

} // namespace quarn::gamewindow
