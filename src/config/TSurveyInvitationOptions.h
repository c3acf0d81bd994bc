#pragma once
// The state of the player's survey invitation: which survey, and its status (0 to 2).

#include <cstdint>

namespace quarn::config {

struct TSurveyInvitationOptions {
    uint32_t surveyId = 0;
    int status = 2;

    bool operator==(const TSurveyInvitationOptions& other) const
    {
        return surveyId == other.surveyId && status == other.status;
    }
    bool operator!=(const TSurveyInvitationOptions& other) const { return !(*this == other); }
};

} // namespace quarn::config
