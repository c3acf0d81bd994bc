#include "config/TConsoleQMLOptionsPage.h"

namespace quarn::config {

// In property order, which is also the order of loading and saving.
const decltype(TConsoleQMLOptionsPage::bindings) TConsoleQMLOptionsPage::bindings = { {
    { &TConsoleQMLOptionsPage::m_showInfoMessages, EClientOption::ConsoleShowInfoMessages },
    { &TConsoleQMLOptionsPage::m_showEventMessages, EClientOption::ConsoleShowEventMessages },
    { &TConsoleQMLOptionsPage::m_showStatusMessages, EClientOption::ConsoleShowStatusMessagesOwn },
    { &TConsoleQMLOptionsPage::m_showStatusMessagesOfOthers, EClientOption::ConsoleShowStatusMessagesOfOthers },
    { &TConsoleQMLOptionsPage::m_showTimestamps, EClientOption::ConsoleShowTimestamps },
    { &TConsoleQMLOptionsPage::m_showTimestampsSeconds, EClientOption::ConsoleShowTimestampsSeconds },
    { &TConsoleQMLOptionsPage::m_showLevels, EClientOption::ConsoleShowLevels },
    { &TConsoleQMLOptionsPage::m_openNewPrivateMessagesInNewTab, EClientOption::OpenNewPrivateMessagesInNewTab },
} };

void TConsoleQMLOptionsPage::loadFromClientOptions(const TClientOptions& Options)
{
    loadBindings(*this, Options, bindings);
    emit changed();
}

void TConsoleQMLOptionsPage::saveToClientOptions(TClientOptions& Options) const
{
    saveBindings(*this, Options, bindings);
}

} // namespace quarn::config
