/*
 * Inverts the page's off switch into the stored enabled flag, signalling only real changes.
 */
#include "config/TGameplayQMLOptionsPage.h"

namespace quarn::config {

void TGameplayQMLOptionsPage::setAutoChaseOff(bool Off)
{
    if (m_autoChaseEnabled == !Off)
        return;
    m_autoChaseEnabled = !Off;
    emit changed();
}

} // namespace quarn::config
