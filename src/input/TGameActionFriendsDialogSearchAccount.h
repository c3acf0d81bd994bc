#pragma once
// Searches an account by a character name in the friends dialog.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionFriendsDialogSearchAccount : public TGameActionSimple {
public:
    explicit TGameActionFriendsDialogSearchAccount(const QString& characterName)
        : TGameActionSimple(283)
        , m_characterName(characterName)
    {
    }
    const QString& getCharacterName() const { return m_characterName; }

private:
    QString m_characterName;
};

} // namespace quarn::input
