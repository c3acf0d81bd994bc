/*
 * Maps the style sheet's names to code points once, at construction, and finds glyph outlines
 * through that map afterwards. The constructor loads the font and then parses the rules; an
 * unreadable sheet leaves the map empty, which isValid() reports as a failure. outline() goes from
 * name to code point to glyph index to path.
 */
#include "TGlyphFont.h"

#include <QFile>
#include <QRegularExpression>

TGlyphFont::TGlyphFont(const QString& fontFile, const QString& styleSheet)
    : m_font(fontFile, 100)
{
    QFile file(styleSheet);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // A rule names one glyph under one or more selectors: ".fa-undo:before, .fa-rotate-left:before { content: "\f0e2"; }"
    static const QRegularExpression rule(QStringLiteral("((?:\\.fa-[a-z0-9-]+:before,?\\s*)+)\\{\\s*content:\\s*\"\\\\([0-9a-f]+)\""));
    static const QRegularExpression selector(QStringLiteral("\\.fa-([a-z0-9-]+):before"));
    for (auto rules = rule.globalMatch(text); rules.hasNext();) {
        const auto match = rules.next();
        const auto code = static_cast<char32_t>(match.captured(2).toUInt(nullptr, 16));
        // Every alias in a rule gets the same code, so undo and rotate-left both map to 0xf0e2.
        for (auto names = selector.globalMatch(match.captured(1)); names.hasNext();)
            m_codes.insert(names.next().captured(1), code);
    }
}

bool TGlyphFont::isValid() const
{
    return m_font.isValid() && !m_codes.isEmpty();
}

bool TGlyphFont::hasGlyph(const QString& name) const
{
    return m_codes.contains(name);
}

QPainterPath TGlyphFont::outline(const QString& name) const
{
    const auto code = m_codes.find(name);
    if (code == m_codes.end())
        return {};
    const QVector<quint32> glyphs = m_font.glyphIndexesForString(QString::fromUcs4(&*code, 1));
    return glyphs.isEmpty() ? QPainterPath() : m_font.pathForGlyph(glyphs.first());
}
