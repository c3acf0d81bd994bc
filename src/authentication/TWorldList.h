#pragma once
// The worlds of the login web service's reply, by world id.

#include "authentication/TPlayDataWorld.h"

#include <QMetaType>

#include <map>

namespace quarn::authentication {

using TWorldList = std::map<int32_t, TPlayDataWorld>;

} // namespace quarn::authentication

Q_DECLARE_METATYPE(quarn::authentication::TWorldList)
