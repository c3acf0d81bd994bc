/*
 * Holds the rich-text templates as start and end pairs.
 */
#include "chat/text/ChatTextFragments.h"

namespace quarn::chat {

// Margin and negative indent cancel out on the first line: with 20, it starts at 0 and wrapped
// lines at 20.
const QString hangingIndentParagraphStart = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
const QString hangingIndentParagraphEnd = QStringLiteral("</p>");
const QString coloredTextStart = QStringLiteral("<font color=\"%1\">");
const QString coloredTextEnd = QStringLiteral("</font>");
// Filling %1 with arg leaves \1 in place for the regular expression replacement.
const QString linkStart = QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
const QString linkEnd = QStringLiteral("</a>");
const QString fleetingTextHighlightStart = QStringLiteral("{");
const QString fleetingTextHighlightEnd = QStringLiteral("}");

} // namespace quarn::chat
