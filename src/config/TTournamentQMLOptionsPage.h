#pragma once
// Options page: tournament display switches.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionRowsPage.h"

namespace quarn::config {

class TTournamentQMLOptionsPage : public TOptionRowsPage<TTournamentQMLOptionsPage> {
    Q_OBJECT
    QUARN_OPTION_PROPERTY(
        bool, showDailyRemainingTournamentPlaytimeIndicator, ShowDailyRemainingTournamentPlaytimeIndicator)
    QUARN_OPTION_PROPERTY(bool, openCharacterTrackingChannelOnLogin, OpenCharacterTrackingChannelOnLogin)
signals:
    void changed();
};

} // namespace quarn::config
