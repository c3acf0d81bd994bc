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
    // For a text the player sends: every dotted name of a text that may contain a link becomes
    // "?", so that no address leaves the client; a dot that ends a sentence stays.
    virtual QString maskLinks(const QString& text);

private:
    // Applies the change to each dotted name (a word, a dot and a word, also chains of them) of
    // a text that may contain a link; the rest of the text stays.
    template <typename Change> QString changeDottedNames(const QString& text, const Change& change);
};

} // namespace quarn::shared
