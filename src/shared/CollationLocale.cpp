/*
 * Substitutes US English when the default locale's language is C.
 */
#include "shared/CollationLocale.h"

namespace shared {

QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace shared
