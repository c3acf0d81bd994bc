#pragma once
// Saves a text to a file.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionSaveTextToFile : public TGameActionSimple {
public:
    TGameActionSaveTextToFile(const QString& text, const QString& fileName)
        : TGameActionSimple(287)
        , m_text(text)
        , m_fileName(fileName)
    {
    }
    const QString& getText() const { return m_text; }
    const QString& getFileName() const { return m_fileName; }

private:
    QString m_text;
    QString m_fileName;
};

} // namespace quarn::input
