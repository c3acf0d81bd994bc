#pragma once
// Turns the small markup of server and client texts (colour codings {#rrggbb|text}, item codings
// {n|text}, braced NPC keywords, line breaks) into the HTML subset that Qt's rich text shows.
// It escapes nothing: callers escape untrusted text first, and the codings survive escaping.

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

namespace quarn::chat {

class THtmlFormattingHelper {
public:
    using THexColorCallback = std::function<QString(const QColor& colour, const QString& content)>;
    using TNumberCallback = std::function<QString(uint16_t number, const QString& content)>;

    // Server text that goes into a coded text: its braces and bars become look-alikes that start no coding.
    static QString escapeCodingCharacters(QString text);
    static void replaceColorCodingsWithHtmlTags(QString& text);
    static void replaceHexColorCodings(QString& text, const THexColorCallback& callback);
    // The number passes with its low 16 bits only.
    static void replaceNumberCodings(QString& text, const TNumberCallback& callback);
    // Neighbouring keywords separated only by white space become one link.
    static void replaceKeywordsWithHtmlLinks(QString& text, const QColor& linkColour);
    static void wrapInHtmlFontColorTag(QString& text, const QColor& colour);
    static void replaceNewlinesWithHtmlBreaks(QString& text);
    static QString formatBulletListItem(const QString& text);
};

} // namespace quarn::chat
