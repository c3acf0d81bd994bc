/*
 * While installed, answers a text id with the id and three markers, so a test can see which id and
 * arguments made a text.
 */
#include "support/TIdTranslator.h"

#include <QCoreApplication>

namespace quarn::testsupport {

TIdTranslator::TIdTranslator()
{
    QCoreApplication::installTranslator(this);
}

TIdTranslator::~TIdTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString TIdTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    const QString id = QString::fromUtf8(sourceText);
    // The null string tells Qt that this text has no translation here.
    if (id.contains(QLatin1Char('%')))
        return {};
    return id + QStringLiteral(" %1 %2 %3");
}

} // namespace quarn::testsupport
