#pragma once
// Saves a JSON document to a file. The confirmation, when there is one, is published only once the file is written.

#include "input/TGameActionSimple.h"

#include <QJsonDocument>
#include <QString>

namespace quarn::input {

class TGameActionSaveJsonDocumentToFile : public TGameActionSimple {
public:
    TGameActionSaveJsonDocumentToFile(
        const QJsonDocument& document, const QString& fileName, std::shared_ptr<IGameAction> confirmation = nullptr)
        : TGameActionSimple(288)
        , m_document(document)
        , m_fileName(fileName)
        , m_confirmation(std::move(confirmation))
    {
    }
    const QJsonDocument& getDocument() const { return m_document; }
    const QString& getFileName() const { return m_fileName; }
    const std::shared_ptr<IGameAction>& getConfirmation() const { return m_confirmation; }

private:
    QJsonDocument m_document;
    QString m_fileName;
    std::shared_ptr<IGameAction> m_confirmation;
};

} // namespace quarn::input
