// One chat entry as one rich-text line of a chat view: prefix, escaping, markup and plain length.
#include "gamewindow/chat/ChatLineFormatting.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TChatLine;

namespace {

// The single-digit minute and second make zero padding visible: 12:05:09, not 12:5:9.
const QDateTime formattingTime(QDate(2026, 3, 14), QTime(12, 5, 9));
// The same colour is spelled out as #ffff00 in the wrapper below, so the two have to change
// together.
const QColor formattingColour(255, 255, 0);

QString wrappedLine(const QString& inner)
{
    return QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#ffff00\">") + inner
        + QStringLiteral("</font></p>");
}

// Lets Qt parse the markup and returns what a reader would see: entities become characters, tags
// vanish and a line break becomes a newline. This checks the expected text independently of the
// expected markup.
QString lineDocumentText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

TEST(ChatLineFormatting, BuildsPrefixAndLineForEachKindAndSwitch)
{
    // One entry with its three switches and the three results expected from it.
    struct TCase {
        const char* description;
        chat::TChatEntry entry;
        // Passed on in this order. The seconds switch has an effect only together with the time
        // stamp: alone it gives an empty header, with it "12:05:09 ".
        bool timestamp, seconds, level;
        // Plain text, not markup: a speaker called <b>Evil</b> appears here unescaped, while the
        // line's html has the escaped form.
        QString header;
        QString html;
        QString plain;
    };
    // The entry kind decides which codings are interpreted. Braces become links in speaker
    // entries, {#ff0000|warning} becomes coloured text in a loot entry, and a plain entry shows
    // both braces and colour code literally. Level 0 is still printed as [0] when levels are on,
    // so zero does not mean that the level is absent.
    const TCase cases[] = {
        { "plain without time stamp", chat::makePlainChatEntry(formattingTime, formattingColour, "You see a lamp."),
            false, false, false, "", wrappedLine("You see a lamp."), "You see a lamp." },
        { "plain with time stamp", chat::makePlainChatEntry(formattingTime, formattingColour, "Saved."), true, false,
            true, "12:05 ", wrappedLine("12:05 Saved."), "12:05 Saved." },
        { "seconds only with a time stamp", chat::makePlainChatEntry(formattingTime, formattingColour, "Saved."), false,
            true, false, "", wrappedLine("Saved."), "Saved." },
        { "seconds", chat::makePlainChatEntry(formattingTime, formattingColour, "Saved."), true, true, false,
            "12:05:09 ", wrappedLine("12:05:09 Saved."), "12:05:09 Saved." },
        { "speaker never shows traded or level",
            chat::makeSpeakerChatEntry(formattingTime, formattingColour, "Orla Fenwick", "Welcome, {traveller}!"),
            false, false, true, "Orla Fenwick: ",
            wrappedLine("Orla Fenwick: Welcome, <a href=\"traveller\" style=\"color:#20a0ff; "
                        "text-decoration:none\">traveller</a>!"),
            "Orla Fenwick: Welcome, traveller!" },
        { "two NPC keywords give two links",
            chat::makeSpeakerChatEntry(formattingTime, formattingColour, "Orla", "Ask for {trade} or {news}."), false,
            false, false, "Orla: ",
            wrappedLine("Orla: Ask for <a href=\"trade\" style=\"color:#20a0ff; text-decoration:none\">trade</a> or "
                        "<a href=\"news\" style=\"color:#20a0ff; text-decoration:none\">news</a>."),
            "Orla: Ask for trade or news." },
        { "speaker with level 0 and traded",
            chat::makeSpeakerWithLevelChatEntry(formattingTime, formattingColour, "Dask", 0, true, "hi", 7), true, true,
            true, "12:05:09 Dask (Traded) [0]: ", wrappedLine("12:05:09 Dask (Traded) [0]: hi"),
            "12:05:09 Dask (Traded) [0]: hi" },
        { "level switched off",
            chat::makeSpeakerWithLevelChatEntry(formattingTime, formattingColour, "Dask", 81, false, "hi", 7), false,
            false, false, "Dask: ", wrappedLine("Dask: hi"), "Dask: hi" },
        { "less-than sign is one visible character",
            chat::makeSpeakerWithLevelChatEntry(formattingTime, formattingColour, "Dask", 8, false, "a<b & \"c\"", 0),
            false, false, false, "Dask: ", wrappedLine("Dask: a&lt;b &amp; &quot;c&quot;"), "Dask: a<b & \"c\"" },
        { "speaker name cannot add markup",
            chat::makeSpeakerWithLevelChatEntry(formattingTime, formattingColour, "<b>Evil</b>", 8, false, "hi", 0),
            false, false, false, "<b>Evil</b>: ", wrappedLine("&lt;b&gt;Evil&lt;/b&gt;: hi"), "<b>Evil</b>: hi" },
        { "loot colour coding", chat::makeLootChatEntry(formattingTime, formattingColour, "Loot: {#ff0000|warning}."),
            false, false, false, "", wrappedLine("Loot: <font color=\"#ff0000\">warning</font>."), "Loot: warning." },
        { "plain text keeps codings", chat::makePlainChatEntry(formattingTime, formattingColour, "{#ff0000|warning}"),
            false, false, false, "", wrappedLine("{#ff0000|warning}"), "{#ff0000|warning}" },
        { "line break", chat::makePlainChatEntry(formattingTime, formattingColour, "one\ntwo"), false, false, false, "",
            wrappedLine("one<br>\ntwo"), "one\ntwo" },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(gamewindow::buildChatEntryHeader(c.entry, c.timestamp, c.seconds, c.level), c.header)
            << c.description;
        // The line is filled with old values first, because a fresh one could hide a formatter
        // that forgets to reset a field.
        TChatLine line;
        // The identity of the entry has to survive formatting; the other values set here do not.
        line.entryId = 42;
        line.selectionStart = 3;
        line.selectionEnd = 5;
        line.selectionFixedPosition = 3;
        // A size that belongs to some earlier text. Formatting has to discard it, or the new text
        // would be laid out at the old 100 by 12.
        line.cachedWidth = 100;
        line.cachedHeight = 12;
        gamewindow::formatChatChannelRow(line, c.entry, c.timestamp, c.seconds, c.level);
        EXPECT_EQ(line.html, c.html) << c.description;
        EXPECT_EQ(lineDocumentText(line.html), c.plain) << c.description;
        // The length counts visible characters, not markup. For the entry with the less-than sign
        // it is 15: six for "Dask: " and nine for the message, although the escaped message is
        // much longer.
        EXPECT_EQ(line.plainLength, c.plain.size()) << c.description;
        EXPECT_EQ(line.entryId, 42u) << c.description;
        // Old positions refer to the previous text, so both ends and the fixed position go back to
        // 0.
        EXPECT_EQ(line.selectionStart, 0) << c.description;
        EXPECT_EQ(line.selectionEnd, 0) << c.description;
        EXPECT_EQ(line.selectionFixedPosition, 0) << c.description;
        // The value -1 replaces the old measurements and cannot be mistaken for a real size.
        EXPECT_EQ(line.cachedWidth, -1) << c.description;
        EXPECT_EQ(line.cachedHeight, -1) << c.description;
    }
}
