#pragma once
// Options page: tournament display switches.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TTournamentQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool showDailyRemainingTournamentPlaytimeIndicator MEMBER m_showDailyRemainingTournamentPlaytimeIndicator
            NOTIFY changed)
    Q_PROPERTY(bool openCharacterTrackingChannelOnLogin MEMBER m_openCharacterTrackingChannelOnLogin NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    bool m_showDailyRemainingTournamentPlaytimeIndicator = false;
    bool m_openCharacterTrackingChannelOnLogin = false;

    static const std::array<TOptionBinding<TTournamentQMLOptionsPage>, 2> bindings;
};

} // namespace quarn::config
