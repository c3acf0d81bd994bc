#pragma once
// The tutorial was finished by a character.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionFinishedTutorialForCharacter : public TGameActionSimple {
public:
    explicit TGameActionFinishedTutorialForCharacter(const QString& characterName)
        : TGameActionSimple(219)
        , m_characterName(characterName)
    {
    }
    const QString& getCharacterName() const { return m_characterName; }

private:
    QString m_characterName;
};

} // namespace quarn::input
