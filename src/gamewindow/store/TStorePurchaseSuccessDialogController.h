/*
 * Passes one message to a QML dialog: showDialog stores the text and makes a new item, which reads
 * it through the CONSTANT property; requestClose lets the item close itself.
 */
#pragma once
// Shows the server's message after a purchase went through.

#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TStorePurchaseSuccessDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    TStorePurchaseSuccessDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TStorePurchaseSuccessDialogController() override;

    void createQmlItem() override;
    QString message() const { return m_message; }

public slots:
    void requestClose();
    void showDialog(QString Message);

private:
    QString m_message;
};

} // namespace quarn::gamewindow
