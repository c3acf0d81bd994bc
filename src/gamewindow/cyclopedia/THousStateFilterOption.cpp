/*
 * Holds one state choice, fixed at construction, that the houses tab's controller looks up.
 */
#include "gamewindow/cyclopedia/THousStateFilterOption.h"

namespace quarn::gamewindow {

THousStateFilterOption::THousStateFilterOption(QString text, qmlcomponents::TQuarnEnumsQmlType::EHouseState state)
    : m_text(std::move(text))
    , m_state(state)
{
}

} // namespace quarn::gamewindow
