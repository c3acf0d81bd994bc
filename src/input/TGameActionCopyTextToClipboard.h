#pragma once
// Copies a text to the clipboard, after a warning when the text is a link.

#include "input/IGameAction.h"

#include <QString>

namespace quarn::input {

class TGameActionCopyTextToClipboard : public IGameAction {
public:
    explicit TGameActionCopyTextToClipboard(const QString& text)
        : m_type(141)
        , m_text(text)
    {
    }
    int32_t getType() const override { return m_type; }
    const QString& getText() const { return m_text; }

protected:
    // For the subclasses, which carry their own codes.
    TGameActionCopyTextToClipboard(int32_t type, const QString& text)
        : m_type(type)
        , m_text(text)
    {
    }

private:
    int32_t m_type;
    QString m_text;
};

} // namespace quarn::input
