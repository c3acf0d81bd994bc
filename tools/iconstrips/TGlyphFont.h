#pragma once
// The icon font the interface pictures are drawn from: its glyphs by their names in the font's style sheet
// ("lock", "volume-up", ...), as outlines a picture can scale to any size.

#include <QMap>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

class TGlyphFont {
public:
    // Reads the font file and the style sheet that names its glyphs; isValid() tells whether both were read.
    TGlyphFont(const QString& fontFile, const QString& styleSheet);

    bool isValid() const;
    bool hasGlyph(const QString& name) const;
    // The outline of the named glyph (empty for an unknown name).
    QPainterPath outline(const QString& name) const;

private:
    QRawFont m_font;
    QMap<QString, char32_t> m_codes;
};
