// The tutorial's hint document as it is downloaded: JSON read into hints, which are then walked in time
// order as the tutorial does.

#include "FuzzSupport.h"

#include "tutorial/TSessiondumpHints.h"

#include <QJsonDocument>

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (qint64(size) > quarn::tutorial::TSessiondumpHints::maximumDocumentBytes)
        return 0;
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    try {
        quarn::tutorial::TSessiondumpHints hints(document);
        int64_t lastTime = -1;
        for (auto hint = hints.getNextPendingHint(); hint; hint = hints.getNextPendingHint()) {
            if (hint->getTimestamp() < lastTime)
                std::abort();
            lastTime = hint->getTimestamp();
            hints.markHintsBeforeAsDone(lastTime + 1);
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
