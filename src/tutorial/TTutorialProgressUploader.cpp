/*
 * Packs the session id, character name and a progress text into a JSON object, posts it through
 * the base class, and turns a failed upload into an error signal.
 */
#include "tutorial/TTutorialProgressUploader.h"

#include <QJsonObject>

namespace quarn::tutorial {

TTutorialProgressUploader::TTutorialProgressUploader(const QUrl& Url, const QString& ClientSessionId,
    const QString& CharacterName, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> Sender)
    : TJsonDocumentUploaderBase(nullptr, std::move(Sender))
    , m_url(Url)
    , m_clientSessionId(ClientSessionId)
    , m_characterName(CharacterName)
{
    // The base class reports the outcome by signal, so uploadProgress can return before the reply
    // is there.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TTutorialProgressUploader::onFinished);
}

void TTutorialProgressUploader::uploadProgress(const QString& Progress)
{
    post(m_url,
        QJsonDocument(QJsonObject {
            { QStringLiteral("clientsessionid"), m_clientSessionId },
            { QStringLiteral("charactername"), m_characterName },
            { QStringLiteral("progress"), Progress },
        }));
}

// The reply's content is ignored and a success passes silently; only the flag matters.
void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument)
{
    if (!UploadSuccessful)
        emit onTutorialProgressError();
}

} // namespace quarn::tutorial
