/*
 * Collects the samples into an array first, in the order they were recorded, and then wraps that
 * array in the object that also names the document type, the machine and the renderer.
 */
#include "reporting/TFPSHistoryToJsonConverter.h"

#include "reporting/TFPSHistory.h"
#include "shared/TCrashHandler.h"

#include <QJsonArray>
#include <QJsonObject>

namespace systemsurvey {

namespace {
constexpr int fpsHistoryDataType = 1;

qint64 roundedFPS(double fps)
{
    // The cast cuts off the fraction, so adding 0.5 first rounds rates of zero or more to the
    // nearest whole number: 59.5 becomes 60 and 59.4 becomes 59.
    return static_cast<qint64>(fps + 0.5);
}
} // namespace

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory& history, int rendererCode) const
{
    QJsonArray samples;
    for (const TFPSSample& sample : history.samples())
        samples.append(QJsonObject {
            { "maxFPS", roundedFPS(sample.maximumFPS) },
            { "minFPS", roundedFPS(sample.minimumFPS) },
            { "averageFPS", roundedFPS(sample.averageFPS) },
            { "timeStamp", sample.timeStamp.toString("yyyy-MM-dd hh:mm:ss,zzz") },
        });
    return QJsonDocument(QJsonObject {
        { "dataType", fpsHistoryDataType },
        { "clientID", shared::getMachineId() },
        { "FPSHistory", samples },
        { "renderer", rendererCode },
    });
}

} // namespace systemsurvey
