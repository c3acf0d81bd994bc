#pragma once
// Saves a text to a file. The confirmation, when there is one, is published only once the file is written.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionSaveTextToFile : public TGameActionSimple {
public:
    TGameActionSaveTextToFile(
        const QString& text, const QString& fileName, std::shared_ptr<IGameAction> confirmation = nullptr)
        : TGameActionSimple(287)
        , m_text(text)
        , m_fileName(fileName)
        , m_confirmation(std::move(confirmation))
    {
    }
    const QString& getText() const { return m_text; }
    const QString& getFileName() const { return m_fileName; }
    const std::shared_ptr<IGameAction>& getConfirmation() const { return m_confirmation; }

private:
    QString m_text;
    QString m_fileName;
    std::shared_ptr<IGameAction> m_confirmation;
};

} // namespace quarn::input
