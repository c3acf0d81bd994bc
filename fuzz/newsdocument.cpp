// The news document: the web service's reply to a news query and the news file on disk share it. What is read
// must write back (when its enumerations allow) and read again to the same entries.

#include "FuzzSupport.h"

#include "news/NewsDocument.h"

#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    const auto news = quarn::news::parseNewsDocument(document);
    if (!news)
        std::abort();
    QJsonDocument written;
    try {
        written = quarn::news::newsDataToJsonDocument(*news);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const auto again = quarn::news::parseNewsDocument(written);
    if (!again || quarn::news::newsDataToJsonDocument(*again) != written)
        std::abort();
    return 0;
}
