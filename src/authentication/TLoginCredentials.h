#pragma once
// What the player typed to log in to the account, and the second factors the
// login web service asked for afterwards. Never written to a log.

#include <QString>

namespace quarn::authentication {

struct TLoginCredentials {
    QString email;
    QString password;
    // Sent only when not empty.
    QString token;
    // Sent only when not empty.
    QString emailCode;
    bool stayLoggedIn = false;
};

} // namespace quarn::authentication
