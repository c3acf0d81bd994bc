/*
 * Checks how chat text codings turn into HTML. Small wrappers give the helper's in-place functions
 * a common shape, text in and text out, so that one table can run them all. A second test makes
 * callbacks return text that is itself a valid coding, to show that replaced text is left alone.
 */
#include "chat/text/THtmlFormattingHelper.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarn::chat::tests {

namespace {

struct TMarkupCase {
    const char* description;
    std::function<QString(QString)> format;
    QString text;
    QString expected;
};

// The helper edits its argument in place; taking the text by value gives it a copy to change and
// leaves the table's input intact.
QString colours(QString text)
{
    THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
    return text;
}

QString numbers(QString text)
{
    THtmlFormattingHelper::replaceNumberCodings(
        text, [](uint16_t number, const QString& content) { return QString("[%1:%2]").arg(number).arg(content); });
    return text;
}

QString keywords(QString text)
{
    // The colour matches the one in link(): 32, 160 and 255 are 20, a0 and ff in hexadecimal.
    THtmlFormattingHelper::replaceKeywordsWithHtmlLinks(text, QColor(32, 160, 255));
    return text;
}

QString link(const QString& keyword)
{
    // A single arg() call fills both places marked %1, so the target and the visible text are the
    // same keyword.
    return QString("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">%1</a>").arg(keyword);
}

TEST(THtmlFormattingHelper, EveryCodingBecomesItsMarkupAndBrokenOnesStay)
{
    // Malformed codings must come back unchanged. The number is handed on as 16 bits, so 70000
    // wraps to 70000 - 65536 = 4464. Neighbouring keywords merge into one link when nothing but
    // white space, or nothing at all, lies between them: "{a}{b}" links to "ab", while " or "
    // keeps two links apart.
    const std::vector<TMarkupCase> cases {
        { "two colours, names in lower case", colours, "{#00ff00|this} and {#FF0000|that}",
            "<font color=\"#00ff00\">this</font> and <font color=\"#ff0000\">that</font>" },
        { "five digits", colours, "{#00ff0|x}", "{#00ff0|x}" },
        { "seven digits", colours, "{#00ff000|x}", "{#00ff000|x}" },
        { "no bar", colours, "{#00ff00x}", "{#00ff00x}" },
        { "empty content", colours, "a{#123456|}b", "a<font color=\"#123456\"></font>b" },
        { "unclosed colour", colours, "{#123456|open", "{#123456|open" },
        { "number coding", numbers, "Loot: {1234|Sword}, {70000|Axe}", "Loot: [1234:Sword], [4464:Axe]" },
        { "unclosed number", numbers, "{12|Sword", "{12|Sword" },
        { "separated keywords", keywords, "ask about {fire} or {sword}",
            "ask about " + link("fire") + " or " + link("sword") },
        { "keywords joined by white space", keywords, "{fire} {sword} and {a}{b}",
            link("fire sword") + " and " + link("ab") },
        { "unclosed keyword", keywords, "a {lonely brace", "a {lonely brace" },
        { "line break",
            [](QString text) {
                // The newline itself is kept after the break tag.
                THtmlFormattingHelper::replaceNewlinesWithHtmlBreaks(text);
                return text;
            },
            "one\ntwo", "one<br>\ntwo" },
        { "font wrap",
            [](QString text) {
                THtmlFormattingHelper::wrapInHtmlFontColorTag(text, QColor(240, 240, 0));
                return text;
            },
            "all", "<font color=\"#f0f000\">all</font>" },
        { "bullet", [](QString text) { return THtmlFormattingHelper::formatBulletListItem(text); }, "first",
            "&bull; first<br>" },
    };
    for (const TMarkupCase& markup : cases) {
        SCOPED_TRACE(markup.description);
        EXPECT_EQ(markup.format(markup.text), markup.expected);
    }
}

TEST(THtmlFormattingHelper, AReplacementIsNeverScannedAgain)
{
    QString text = "{1|a}{2|b}";
    // The callback turns {1|a} into {11|again}, which is a valid coding too. Scanning it again
    // would give {21|again} and so on without reaching an end.
    THtmlFormattingHelper::replaceNumberCodings(
        text, [](uint16_t number, const QString&) { return QString("{%1|again}").arg(number + 10); });
    EXPECT_EQ(text, "{11|again}{12|again}");

    QString coloured = "{#aabbcc|x}";
    // name() starts with "#", which mid(1) drops because the pattern supplies its own. The
    // callback thus rebuilds the very coding it was given, so the text must come out unchanged
    // after one pass.
    THtmlFormattingHelper::replaceHexColorCodings(coloured, [](const QColor& colour, const QString& content) {
        return QString("{#%1|%2}").arg(colour.name().mid(1), content);
    });
    EXPECT_EQ(coloured, "{#aabbcc|x}");
}

} // namespace

} // namespace quarn::chat::tests
