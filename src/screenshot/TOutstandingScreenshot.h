#pragma once
// One grab of the screenshot manager whose picture may not be ready yet: it remembers which
// event the picture is for and announces by its id when the grab has finished.

#include <QObject>
#include <QQuickItemGrabResult>
#include <QSharedPointer>

namespace quarn::screenshot {

class TOutstandingScreenshot : public QObject {
    Q_OBJECT

public:
    TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> grabResult, int eventKind, QObject* parent = nullptr);

    int getId() const { return m_id; }
    int getEventKind() const { return m_eventKind; }
    const QSharedPointer<QQuickItemGrabResult>& getGrabResult() const { return m_grabResult; }

signals:
    void ready(int id);

private:
    int m_id;
    QSharedPointer<QQuickItemGrabResult> m_grabResult;
    int m_eventKind;
};

} // namespace quarn::screenshot
