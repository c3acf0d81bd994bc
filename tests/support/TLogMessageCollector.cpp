#include "support/TLogMessageCollector.h"

#include <QMutex>
#include <QMutexLocker>

namespace quarn::testsupport {

namespace {
QMutex collectedMutex;
QStringList collected;
QtMsgType collectedType = QtCriticalMsg;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&collectedMutex);
    if (type == collectedType)
        collected.append(message);
}
} // namespace

TLogMessageCollector::TLogMessageCollector(QtMsgType type)
{
    {
        QMutexLocker locker(&collectedMutex);
        collected.clear();
        collectedType = type;
    }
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
