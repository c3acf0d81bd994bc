/*
 * Gathers log messages in file-level state, because Qt's message handler is a plain function
 * without an object; the mutex guards it against logging threads. Constructing a collector empties
 * that state, so collectors share one list and should not overlap.
 */
#include "support/TLogMessageCollector.h"

#include <QMutex>
#include <QMutexLocker>

namespace quarn::testsupport {

namespace {
QMutex collectedMutex;
QStringList collected;
QList<QtMsgType> collectedTypes;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&collectedMutex);
    if (collectedTypes.contains(type))
        collected.append(message);
}
} // namespace

TLogMessageCollector::TLogMessageCollector(QtMsgType type)
    : TLogMessageCollector(QList<QtMsgType> { type })
{
}

TLogMessageCollector::TLogMessageCollector(const QList<QtMsgType>& types)
{
    {
        QMutexLocker locker(&collectedMutex);
        collected.clear();
        collectedTypes = types;
    }
    // Installed after the filter is set, so the first message already meets the new types.
    m_previous = qInstallMessageHandler(&collect);
}

TLogMessageCollector::~TLogMessageCollector()
{
    qInstallMessageHandler(m_previous);
}

QStringList TLogMessageCollector::messages() const
{
    QMutexLocker locker(&collectedMutex);
    return collected;
}

QString TLogMessageCollector::text() const
{
    return messages().join('\n');
}

} // namespace quarn::testsupport
