/*
 * Registers itself with the application for its own lifetime and answers each lookup from the id
 * alone, so context, disambiguation and plural number change nothing.
 */
#include "support/TPlaceholderTranslator.h"

#include <QCoreApplication>

namespace quarn::bench {

TPlaceholderTranslator::TPlaceholderTranslator()
{
    QCoreApplication::installTranslator(this);
}

TPlaceholderTranslator::~TPlaceholderTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString TPlaceholderTranslator::translate(const char*, const char* id, const char*, int) const
{
    return QString::fromUtf8(id) + QStringLiteral(" %1 %2");
}

} // namespace quarn::bench
