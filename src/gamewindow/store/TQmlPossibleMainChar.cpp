/*
 * Copies the character record, so the constant QML properties outlive the caller's record.
 */
#include "gamewindow/store/TQmlPossibleMainChar.h"

namespace quarn::gamewindow {

TQmlPossibleMainChar::TQmlPossibleMainChar(const store::TPossibleMainCharacterInformation& character)
    : m_character(character)
{
}

} // namespace quarn::gamewindow
