#pragma once
// Posts the frame-rate history to the tracking service. The service's answer
// is not used: a failed upload is not repeated.

#include "shared/TJsonDocumentUploaderBase.h"

#include <QUrl>
#include <memory>

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryToJsonConverter;

class TFPSHistoryUploader : public shared::TJsonDocumentUploaderBase {
    Q_OBJECT
public:
    TFPSHistoryUploader(const QUrl& recipient, std::shared_ptr<TFPSHistoryToJsonConverter> converter,
        std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender);

    virtual void uploadHistory(const TFPSHistory& history, int rendererCode);

private:
    QUrl m_recipient;
    std::shared_ptr<TFPSHistoryToJsonConverter> m_converter;
};

} // namespace systemsurvey
