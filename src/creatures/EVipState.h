#pragma once
// The online state of a VIP, as the server's buddy messages report it.

#include <QMetaType>

#include <cstdint>

namespace quarn::creatures {

enum class EVipState : int32_t {
    Offline = 0,
    Online = 1,
    Pending = 2,
    ExerciseWeaponTraining = 3,
    InitialLogin = 4,
    Logout = 5,
};

} // namespace quarn::creatures

Q_DECLARE_METATYPE(quarn::creatures::EVipState)
