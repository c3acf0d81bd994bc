#pragma once
// Tells whether a text may hold a web address and neutralises characters in a
// dotted name that do not belong in an address, so a text that looks like a
// link cannot smuggle look-alike characters.

#include <QString>

namespace quarn::shared {

class TQuarnUrlTools {
public:
    virtual ~TQuarnUrlTools() = default;
    // Whether the text holds a character outside letters, digits and "$+-_.;:/?&=".
    virtual bool containsNonUrlCharacter(const QString& text);
    virtual bool mayContainLink(const QString& text);
    // Replaces every character outside the address set by "?".
    virtual void replaceNonUrlCharacters(QString& text);
    // Neutralises every dotted name of a text that may contain a link; the rest stays.
    virtual QString sanitizeLinks(const QString& text);
};

} // namespace quarn::shared
