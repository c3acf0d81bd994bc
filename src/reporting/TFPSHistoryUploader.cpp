/*
 * Joins the converter to the inherited post: the history is converted during the call and the
 * finished document goes to the recipient fixed at construction, so no reference to the history is
 * kept here.
 */
#include "reporting/TFPSHistoryUploader.h"

#include "reporting/TFPSHistoryToJsonConverter.h"

namespace systemsurvey {

TFPSHistoryUploader::TFPSHistoryUploader(const QUrl& recipient, std::shared_ptr<TFPSHistoryToJsonConverter> converter,
    std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender)
    : TJsonDocumentUploaderBase(nullptr, std::move(sender))
    , m_recipient(recipient)
    , m_converter(std::move(converter))
{
}

void TFPSHistoryUploader::uploadHistory(const TFPSHistory& history, int rendererCode)
{
    post(m_recipient, m_converter->convert(history, rendererCode));
}

} // namespace systemsurvey
