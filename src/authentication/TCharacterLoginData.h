#pragma once
// One character chosen to log in: its name and the addresses of its world, as character
// selection hands them to the game login.

#include <QString>
#include <cstdint>

namespace quarn::authentication {

struct TCharacterLoginData {
    QString m_CharacterName;
    QString m_UnprotectedAddress;
    QString m_ProtectedAddress;
    int32_t m_UnprotectedPort = 0;
    int32_t m_ProtectedPort = 0;
    QString m_WorldName;
    bool m_Tutorial = false;
    bool m_Male = false;
};

} // namespace quarn::authentication
