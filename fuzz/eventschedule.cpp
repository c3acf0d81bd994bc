// The event schedule, as the web service answers it and as its cache file keeps it.

#include "FuzzSupport.h"

#include "news/EventSchedule.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    for (const quarn::news::TEventInformation& event : quarn::news::parseEventSchedule(document)) {
        if (!event.startDate.isValid() || !event.endDate.isValid() || event.displayPriority < 0)
            std::abort();
    }
    return 0;
}
