#pragma once
// Options page: which messages the console shows, and how.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TConsoleQMLOptionsPage : public TOptionRowsPage<TConsoleQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(bool, showInfoMessages, ConsoleShowInfoMessages)
    QUARN_OPTION_PROPERTY(bool, showEventMessages, ConsoleShowEventMessages)
    QUARN_OPTION_PROPERTY(bool, showStatusMessages, ConsoleShowStatusMessagesOwn)
    QUARN_OPTION_PROPERTY(bool, showStatusMessagesOfOthers, ConsoleShowStatusMessagesOfOthers)
    QUARN_OPTION_PROPERTY(bool, showTimestamps, ConsoleShowTimestamps)
    QUARN_OPTION_PROPERTY(bool, showTimestampsSeconds, ConsoleShowTimestampsSeconds)
    QUARN_OPTION_PROPERTY(bool, showLevels, ConsoleShowLevels)
    QUARN_OPTION_PROPERTY(bool, openNewPrivateMessagesInNewTab, OpenNewPrivateMessagesInNewTab)
signals:
    void changed();
};

} // namespace quarn::config
