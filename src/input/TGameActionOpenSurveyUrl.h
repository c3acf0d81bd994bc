#pragma once
// Opens the survey web page of a survey invitation.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionOpenSurveyUrl : public TGameActionSimple {
public:
    TGameActionOpenSurveyUrl(uint32_t surveyId, const QString& token)
        : TGameActionSimple(181)
        , m_surveyId(surveyId)
        , m_token(token)
    {
    }
    uint32_t getSurveyId() const { return m_surveyId; }
    const QString& getToken() const { return m_token; }

private:
    uint32_t m_surveyId;
    QString m_token;
};

} // namespace quarn::input
