/*
 * Reads the "eventlist" array of a JSON document into events, keeping their order. Each element is
 * checked on its own, so a malformed one is left out without costing the others. Dates and
 * priorities are read as 64-bit integers first and brought into range only afterwards.
 */
#include "news/EventSchedule.h"

#include "shared/JsonGetters.h"
#include "shared/QuarnInstallationNames.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>

namespace quarn::news {

namespace {

// Up to 2^53 a double holds every whole number exactly. The bound also keeps the later conversion
// to milliseconds inside 64 bits: 2^53 * 1000 is about 9.007e18, below the limit of about
// 9.223e18.
constexpr int64_t largestExactScheduleSeconds = int64_t(1) << 53;
constexpr int32_t largestPriority = std::numeric_limits<int32_t>::max();

std::optional<int64_t> wholeNumber(const QJsonObject& object, const QString& key)
{
    return ::shared::getJsonIntegerWithin(object.value(key), -largestExactScheduleSeconds, largestExactScheduleSeconds);
}

int32_t clampedPriority(int64_t value)
{
    // Clamped before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a negative
    // number, and -4 becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, largestPriority));
}

// Seconds in 64 bits, so schedules after 2038 keep their dates.
QDate serverDate(int64_t seconds)
{
    // A negative time counts as 0. The day is taken in the server's time zone, so it does not
    // depend on the computer's own.
    return QDateTime::fromMSecsSinceEpoch(std::max<int64_t>(seconds, 0) * 1000, quarn::shared::serverTimeZone).date();
}

std::optional<TEventInformation> parseEvent(const QJsonObject& object)
{
    const std::optional<int64_t> start = wholeNumber(object, QStringLiteral("startdate"));
    const std::optional<int64_t> end = wholeNumber(object, QStringLiteral("enddate"));
    const std::optional<int64_t> priority = wholeNumber(object, QStringLiteral("displaypriority"));
    const QJsonValue seasonal = object.value(QStringLiteral("isseasonal"));
    const auto isString = [&object](const char* key) { return object.value(QLatin1String(key)).isString(); };
    if (!start || !end || !priority || !seasonal.isBool() || !isString("name") || !isString("description")
        || !isString("colorlight") || !isString("colordark"))
        return std::nullopt;
    TEventInformation event;
    event.startDate = serverDate(*start);
    event.endDate = serverDate(*end);
    event.name = object.value(QStringLiteral("name")).toString();
    event.description = object.value(QStringLiteral("description")).toString();
    event.primaryColor.setNamedColor(object.value(QStringLiteral("colorlight")).toString());
    event.secondaryColor.setNamedColor(object.value(QStringLiteral("colordark")).toString());
    event.displayPriority = clampedPriority(*priority);
    event.isSeasonal = seasonal.toBool();
    // Unlike the fields above, this one does not decide whether the event is kept.
    event.specialEvent = ::shared::getJsonIntClamped(object, QStringLiteral("specialevent"), 0, largestPriority, 0);
    return event;
}

} // namespace

EventList parseEventSchedule(const QJsonDocument& document)
{
    EventList events;
    // A document that is not an object yields an undefined value here, and so an empty list.
    const QJsonValue list = document.object().value(QStringLiteral("eventlist"));
    if (!list.isArray())
        return events;
    const QJsonArray elements = list.toArray();
    events.reserve(static_cast<size_t>(elements.size()));
    for (const QJsonValue& element : elements) {
        // An element that is not an object converts to an empty one, which lacks the required
        // fields and is skipped.
        if (std::optional<TEventInformation> event = parseEvent(element.toObject()))
            events.push_back(std::move(*event));
    }
    return events;
}

} // namespace quarn::news
