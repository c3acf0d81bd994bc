#pragma once
// The account's characters in the order the login web service listed them.

#include "authentication/TPlayDataCharacter.h"

#include <QMetaType>

#include <vector>

namespace quarn::authentication {

using TCharacterList = std::vector<TPlayDataCharacter>;

} // namespace quarn::authentication

Q_DECLARE_METATYPE(quarn::authentication::TCharacterList)
