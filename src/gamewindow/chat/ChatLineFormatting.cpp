/*
 * Builds the rich text of one chat line from a chat entry. formatChatChannelRow takes the plain
 * prefix from buildChatEntryHeader, escapes and marks up the message by entry type, and wraps both
 * in the entry's colour and a hanging paragraph. It also resets the line's cached size and
 * selection, since both depend on the text just replaced.
 */
#include "gamewindow/chat/ChatLineFormatting.h"

#include "chat/text/THtmlFormattingHelper.h"

#include <QTextDocumentFragment>

namespace quarn::gamewindow {

namespace {
const QColor keywordLinkColour(32, 160, 255);
// Wrapped lines continue this far to the right of where the line starts.
constexpr int hangingIndent = 10;
} // namespace

QString buildChatEntryHeader(
    const chat::TChatEntry& entry, bool showTimestamp, bool showTimestampSeconds, bool showLevel)
{
    QString header;
    header.reserve(showTimestampSeconds ? 49 : 46);
    if (showTimestamp) {
        header += entry.timeStamp.toString(showTimestampSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        header += QLatin1Char(' ');
    }
    const bool withSpeaker
        = entry.type == chat::EChatEntryType::Speaker || entry.type == chat::EChatEntryType::SpeakerWithLevel;
    if (!withSpeaker)
        return header;
    header += entry.speakerName;
    if (entry.type == chat::EChatEntryType::SpeakerWithLevel) {
        if (entry.traded)
            header += QStringLiteral(" (Traded)");
        if (showLevel)
            header += QStringLiteral(" [%1]").arg(entry.speakerLevel);
    }
    header += QStringLiteral(": ");
    return header;
}

void formatChatChannelRow(
    TChatLine& line, const chat::TChatEntry& entry, bool showTimestamp, bool showTimestampSeconds, bool showLevel)
{
    // -1 marks the size as not measured, so the next request for it lays the line out again.
    line.cachedWidth = -1;
    line.cachedHeight = -1;
    const QString header = buildChatEntryHeader(entry, showTimestamp, showTimestampSeconds, showLevel);

    // Escaping has to come before the helpers add their markup; afterwards it would turn their
    // tags into visible text.
    QString message = entry.text.toHtmlEscaped();
    chat::THtmlFormattingHelper::replaceNewlinesWithHtmlBreaks(message);
    if (entry.type == chat::EChatEntryType::Speaker)
        chat::THtmlFormattingHelper::replaceKeywordsWithHtmlLinks(message, keywordLinkColour);
    else if (entry.type == chat::EChatEntryType::Loot)
        chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(message);
    // Counted in visible characters, because selection positions are clamped to it: the message
    // "a<b" is escaped to "a&lt;b" but adds 3, not 6.
    line.plainLength = header.size() + QTextDocumentFragment::fromHtml(message).toPlainText().size();

    // A speaker's name comes from the server: escaped, it cannot add markup of its own.
    QString html = header.toHtmlEscaped() + message;
    chat::THtmlFormattingHelper::wrapInHtmlFontColorTag(html, entry.colour);
    line.html = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">").arg(hangingIndent) + html
        + QStringLiteral("</p>");
    line.selectionStart = 0;
    line.selectionEnd = 0;
    line.selectionFixedPosition = 0;
}

} // namespace quarn::gamewindow
