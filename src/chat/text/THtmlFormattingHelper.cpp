/*
 * Rewrites braced codings and line breaks in place by pattern matching. Colour and number codings
 * share one replacement loop that hands each match to a callback, while keywords use plain pattern
 * replacement. Colour and number codings must be replaced before keywords, since the keyword
 * pattern takes any braced text and would turn them into links.
 */
#include "chat/text/THtmlFormattingHelper.h"

#include "chat/text/ChatTextFragments.h"

#include <QRegularExpression>

namespace quarn::chat {

namespace {

// Replaces every match by the callback's result; a result is never scanned again, even when it
// holds braces itself.
void replaceCodings(QString& text, const QRegularExpression& pattern,
    const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString copy = text;
    int position = 0;
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(copy, position);
        if (!match.hasMatch())
            break;
        const QString result = replacement(match);
        copy.replace(match.capturedStart(), match.capturedLength(), result);
        // Continues behind the inserted result: a match at 4 replaced by 10 characters resumes at
        // 14. An empty result also ends well, as the match itself is gone.
        position = match.capturedStart() + result.length();
    }
    text = copy;
}

} // namespace

QString THtmlFormattingHelper::escapeCodingCharacters(QString text)
{
    // The full-width forms of "{", "|" and "}".
    text.replace(QLatin1Char('{'), QChar(0xFF5B));
    text.replace(QLatin1Char('|'), QChar(0xFF5C));
    text.replace(QLatin1Char('}'), QChar(0xFF5D));
    return text;
}

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString& text)
{
    // For example, {#ff0000|hi} becomes hi inside a font tag of colour #ff0000.
    replaceHexColorCodings(text, [](const QColor& colour, const QString& content) {
        return coloredTextStart.arg(colour.name()) + content + coloredTextEnd;
    });
}

void THtmlFormattingHelper::replaceHexColorCodings(QString& text, const THexColorCallback& callback)
{
    // Needs exactly six hex digits; the content may be empty and ends at the first closing brace,
    // so codings do not nest.
    static const QRegularExpression pattern(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    replaceCodings(text, pattern, [&callback](const QRegularExpressionMatch& match) {
        return callback(QColor(match.captured(1)), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceNumberCodings(QString& text, const TNumberCallback& callback)
{
    static const QRegularExpression pattern(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    replaceCodings(text, pattern, [&callback](const QRegularExpressionMatch& match) {
        // Digits beyond what a 64-bit number holds read as 0, as any overflowing conversion would.
        const auto number = match.captured(1).toULongLong(nullptr, 10);
        // The mask wraps large numbers: {65537|x} arrives as 1.
        return callback(static_cast<uint16_t>(number & 0xFFFFU), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceKeywordsWithHtmlLinks(QString& text, const QColor& linkColour)
{
    static const QRegularExpression neighbours(QStringLiteral("\\}(\\s*)\\{"));
    static const QRegularExpression keyword(QStringLiteral("\\{([^\\}]*)\\}"));
    // Joining has to come first, while the braces still exist: {buy} {sword} becomes {buy sword}
    // and then a single link whose target is "buy sword".
    text.replace(neighbours, QStringLiteral("\\1"));
    text.replace(keyword, linkStart.arg(linkColour.name()) + QStringLiteral("\\1") + linkEnd);
}

void THtmlFormattingHelper::wrapInHtmlFontColorTag(QString& text, const QColor& colour)
{
    text = coloredTextStart.arg(colour.name()) + text + coloredTextEnd;
}

void THtmlFormattingHelper::replaceNewlinesWithHtmlBreaks(QString& text)
{
    // The newline stays behind the tag, so a second call on the same text would double the breaks.
    text.replace(QStringLiteral("\n"), QStringLiteral("<br>\n"));
}

QString THtmlFormattingHelper::formatBulletListItem(const QString& text)
{
    return QStringLiteral("&bull; %1<br>").arg(text);
}

} // namespace quarn::chat
