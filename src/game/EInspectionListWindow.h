#pragma once
// The window an inspection list from the server is meant for.

#include <QMetaType>

#include <cstdint>

namespace quarn::game {

enum class EInspectionListWindow : int32_t {
    Inspect = 0,
    CyclopediaItemInfo = 1,
};

} // namespace quarn::game

Q_DECLARE_METATYPE(quarn::game::EInspectionListWindow)
