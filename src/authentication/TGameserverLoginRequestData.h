#pragma once
// What a live session logs in with: the web login's credentials and session key, the chosen
// character and the version of the content the client loaded.

#include "authentication/TCharacterLoginData.h"

#include <QString>
#include <cstdint>

namespace quarn::authentication {

struct TGameserverLoginRequestData {
    QString m_AccountEmail;
    QString m_AccountPassword;
    QString m_TwoFactorToken;
    QString m_EmailLoginCode;
    bool m_StayLoggedIn = false;
    QString m_SessionKey;
    TCharacterLoginData m_CharacterLoginData;
    int32_t m_ContentVersion = 0;
};

} // namespace quarn::authentication
