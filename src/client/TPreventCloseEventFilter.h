#pragma once
// Swallows the close event of the client window so that closing goes through
// the client's own exit flow; reports each swallowed close.

#include <QObject>

namespace quarn::client {

class TPreventCloseEventFilter : public QObject {
    Q_OBJECT
public:
    explicit TPreventCloseEventFilter(QObject* parent = nullptr);

    // While set (from construction), close events are swallowed.
    void setPreventClose(bool preventClose);
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void preventedClose();

private:
    bool m_preventClose = true;
};

} // namespace quarn::client
