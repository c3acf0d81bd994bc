#pragma once
// Saves a JSON document to a file.

#include "input/TGameActionSimple.h"

#include <QJsonDocument>
#include <QString>

namespace quarn::input {

class TGameActionSaveJsonDocumentToFile : public TGameActionSimple {
public:
    TGameActionSaveJsonDocumentToFile(const QJsonDocument& document, const QString& fileName)
        : TGameActionSimple(288)
        , m_document(document)
        , m_fileName(fileName)
    {
    }
    const QJsonDocument& getDocument() const { return m_document; }
    const QString& getFileName() const { return m_fileName; }

private:
    QJsonDocument m_document;
    QString m_fileName;
};

} // namespace quarn::input
