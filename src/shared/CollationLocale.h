#pragma once
// The locale that names and lists are sorted by.

#include <QLocale>

namespace shared {

// The default locale's collation; the C locale has none (Qt then compares code points and ignores numeric mode),
// so English collation stands in for it.
QLocale collationLocale();

} // namespace shared
