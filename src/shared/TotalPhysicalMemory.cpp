/*
 * Multiplies the page count by the page size from sysconf and falls back to the MemTotal line of
 * /proc/meminfo when either is not positive.
 */
#include "shared/TotalPhysicalMemory.h"

#include <QFile>
#include <QRegularExpression>
#include <unistd.h>

namespace shared {

quint64 getTotalPhysicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        return static_cast<quint64>(pages) * static_cast<quint64>(pageSize);

    QFile memoryInfo("/proc/meminfo");
    if (!memoryInfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QRegularExpressionMatch match
        = QRegularExpression("^MemTotal:\\s+(\\d+) kB", QRegularExpression::MultilineOption)
              .match(QString::fromLatin1(memoryInfo.readAll()));
    // The figure is in units of 1024 bytes; without a matching line the result is 0.
    return match.hasMatch() ? match.captured(1).toULongLong() * 1024 : 0;
}

} // namespace shared
