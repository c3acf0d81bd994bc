#include "shared/TQuarnUrlTools.h"

#include <QRegularExpression>
#include <QStringList>

namespace quarn::shared {

namespace {
// The hyphen is escaped: unescaped, "+-_" would be a range that also admits
// "<", ">", "@", "[", "\", "]" and "^".
const QRegularExpression nonUrlCharacter(QStringLiteral("[^a-zA-Z0-9$+\\-_.;:/?&=]"));
const QRegularExpression weightAmount(QStringLiteral("[0-9]+\\.[0-9]{2} oz"));
const QRegularExpression dottedWord(QStringLiteral("\\S+\\.\\S+"));
// Letters outside ASCII are word characters, so they stay inside their dotted name.
const QRegularExpression wordBoundary(QStringLiteral("\\b"), QRegularExpression::UseUnicodePropertiesOption);
// Names joined by dots, without the dot that may end the name's sentence.
const QRegularExpression dottedName(QStringLiteral("[^\\s.]+(\\.[^\\s.]+)+"));
} // namespace

bool TQuarnUrlTools::containsNonUrlCharacter(const QString& text)
{
    return nonUrlCharacter.match(text).hasMatch();
}

bool TQuarnUrlTools::mayContainLink(const QString& text)
{
    QString copy = text;
    copy.replace(weightAmount, QStringLiteral(" weight "));
    return dottedWord.match(copy).hasMatch();
}

void TQuarnUrlTools::replaceNonUrlCharacters(QString& text)
{
    text.replace(nonUrlCharacter, QStringLiteral("?"));
}

template <typename Change> QString TQuarnUrlTools::changeDottedNames(const QString& text, const Change& change)
{
    if (!mayContainLink(text))
        return text;
    const QStringList parts = text.split(wordBoundary, Qt::KeepEmptyParts);
    QStringList joined;
    joined.append(parts.value(0));
    for (int i = 1; i < parts.size(); ++i) {
        if (parts[i] != QLatin1String(".")) {
            joined.append(parts[i]);
            continue;
        }
        joined.last().append(parts[i]);
        if (i + 1 < parts.size()) {
            joined.last().append(parts[i + 1]);
            ++i;
            change(joined.last());
        }
    }
    return joined.join(QString());
}

QString TQuarnUrlTools::sanitizeLinks(const QString& text)
{
    return changeDottedNames(text, [this](QString& name) { replaceNonUrlCharacters(name); });
}

QString TQuarnUrlTools::maskLinks(const QString& text)
{
    return changeDottedNames(text, [](QString& name) { name.replace(dottedName, QStringLiteral("?")); });
}

} // namespace quarn::shared
