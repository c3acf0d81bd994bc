#pragma once
// Shows a hint text at a tutorial marker.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionAddHintAtTutorialMarker : public TGameActionSimple {
public:
    TGameActionAddHintAtTutorialMarker(int32_t markerId, const QString& unusedText, const QString& text,
        const QString& textAnchor = QStringLiteral("topLeft"), bool showBorder = true)
        : TGameActionSimple(217)
        , m_markerId(markerId)
        , m_unusedText(unusedText)
        , m_text(text)
        , m_textAnchor(textAnchor)
        , m_showBorder(showBorder)
    {
    }
    int32_t getMarkerId() const { return m_markerId; }
    const QString& getUnusedText() const { return m_unusedText; }
    const QString& getText() const { return m_text; }
    const QString& getTextAnchor() const { return m_textAnchor; }
    bool getShowBorder() const { return m_showBorder; }

private:
    int32_t m_markerId;
    QString m_unusedText;
    QString m_text;
    QString m_textAnchor;
    bool m_showBorder;
};

} // namespace quarn::input
