#pragma once
// An invitation to a player survey that came with a successful web login.

#include <QString>

#include <cstdint>

namespace quarn::authentication {

struct TSurveyInvitation {
    uint32_t surveyId = 0;
    QString invitationText;
    QString invitationToken;
    // Seconds since the epoch.
    uint32_t endTimestamp = 0;
};

} // namespace quarn::authentication
