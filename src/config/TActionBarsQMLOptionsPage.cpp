/*
 * Adds the clear requests to the option rows that the base loads. The click slots flip a flag,
 * actionBarsToClear turns the flags into options for the dialog, and clearRequestsApplied resets
 * them afterwards.
 */
#include "config/TActionBarsQMLOptionsPage.h"

namespace quarn::config {

// The position is the clear request index: requests 0 and 4 yield ActionBarShowBottom1 and
// ActionBarShowLeft2.
const decltype(TActionBarsQMLOptionsPage::clearableActionBars) TActionBarsQMLOptionsPage::clearableActionBars = {
    EClientOption::ActionBarShowBottom1,
    EClientOption::ActionBarShowBottom2,
    EClientOption::ActionBarShowBottom3,
    EClientOption::ActionBarShowLeft1,
    EClientOption::ActionBarShowLeft2,
    EClientOption::ActionBarShowLeft3,
    EClientOption::ActionBarShowRight1,
    EClientOption::ActionBarShowRight2,
    EClientOption::ActionBarShowRight3,
};

void TActionBarsQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadRows(Options);
    m_clearRequests.fill(false);
    emit changed();
}

std::vector<EClientOption> TActionBarsQMLOptionsPage::actionBarsToClear() const
{
    std::vector<EClientOption> result;
    for (std::size_t bar = 0; bar < clearableActionBars.size(); ++bar) {
        if (m_clearRequests[bar])
            result.push_back(clearableActionBars[bar]);
    }
    return result;
}

void TActionBarsQMLOptionsPage::clearRequestsApplied()
{
    m_clearRequests.fill(false);
    emit changed();
}

// Bar has to be 0 to 8, as the click slots pass it, because the index is not checked.
void TActionBarsQMLOptionsPage::toggleClearRequest(std::size_t Bar)
{
    m_clearRequests[Bar] = !m_clearRequests[Bar];
    emit changed();
}

} // namespace quarn::config
