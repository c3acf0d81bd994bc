#pragma once
// Reports each step of the tutorial that the player reached to the tutorial-progress web service.
// The request carries the account's client session id, which is never written to a log.

#include "shared/TJsonDocumentUploaderBase.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace quarn::tutorial {

class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    TTutorialProgressUploader(const QUrl& Url, const QString& ClientSessionId, const QString& CharacterName,
        std::shared_ptr<::shared::TJsonDocumentHttpPostSender> Sender);

    // Posts one progress report and does not wait for it; a failed report is not sent again.
    virtual void uploadProgress(const QString& Progress);

signals:
    void onTutorialProgressError();

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_url;
    QString m_clientSessionId;
    QString m_characterName;
};

} // namespace quarn::tutorial
