#pragma once
// Collects the messages of one severity that anything logs while the collector lives, from any
// thread, so a test can check what was logged.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quarn::testsupport {

class TLogMessageCollector {
public:
    explicit TLogMessageCollector(QtMsgType type = QtCriticalMsg);
    ~TLogMessageCollector();
    TLogMessageCollector(const TLogMessageCollector&) = delete;
    TLogMessageCollector& operator=(const TLogMessageCollector&) = delete;

    QStringList messages() const;
    // The collected messages joined by new lines.
    QString text() const;

private:
    QtMessageHandler m_previous;
};

} // namespace quarn::testsupport
