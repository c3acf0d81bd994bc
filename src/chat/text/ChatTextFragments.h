#pragma once
// Rich-text fragments the chat's formatting helper and the fleeting-text queue
// wrap around texts.

#include <QString>

namespace quarn::chat {

// %1 the indent in pixels, in both places.
extern const QString hangingIndentParagraphStart;
extern const QString hangingIndentParagraphEnd;
// %1 the colour's name.
extern const QString coloredTextStart;
extern const QString coloredTextEnd;
// \1 the first capture of the link pattern, %1 the link colour's name.
extern const QString linkStart;
extern const QString linkEnd;
// The marks around highlighted words of fleeting texts.
extern const QString fleetingTextHighlightStart;
extern const QString fleetingTextHighlightEnd;

} // namespace quarn::chat
