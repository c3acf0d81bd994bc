#pragma once
// Opens the tournament ticket configuration dialog for a tournament server type (ETournamentServerType), to buy or
// redeem a ticket or, with the configure flag, to change the configuration of a bought one.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenTournamentTicketConfigurationDialog : public TGameActionSimple {
public:
    TGameActionOpenTournamentTicketConfigurationDialog(int32_t serverType, bool configure)
        : TGameActionSimple(249)
        , m_serverType(serverType)
        , m_configure(configure)
    {
    }
    int32_t getServerType() const { return m_serverType; }
    bool isConfigure() const { return m_configure; }

private:
    int32_t m_serverType;
    bool m_configure;
};

} // namespace quarn::input
