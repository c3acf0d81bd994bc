#pragma once
// Collects the messages of one or more severities that anything logs while the collector lives, from any
// thread, so a test can check what was logged.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quarn::testsupport {

class TLogMessageCollector {
public:
    explicit TLogMessageCollector(QtMsgType type = QtCriticalMsg);
    // Collects the messages of every severity in `types`.
    explicit TLogMessageCollector(const QList<QtMsgType>& types);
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
