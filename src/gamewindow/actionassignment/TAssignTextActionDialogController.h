#pragma once
// The dialog that assigns a chat text to an action-bar button or a hotkey, sent at once
// or only put into the chat input line.

#include "gamewindow/actionassignment/TAssignActionDialogControllerBase.h"

#include <QString>

namespace quarn::gamewindow {

class TAssignTextActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically NOTIFY changed)

public:
    TAssignTextActionDialogController(
        int actionBarId, QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);

    // Opens with an empty text that is sent automatically.
    void openForButton(int ButtonId) override;
    // Throws std::runtime_error when the dialog's QML cannot be created.
    virtual void showDialog(int ButtonId, const QString& Text, bool SendAutomatically);
    virtual QString text() const;
    virtual bool sendAutomatically() const;

    Q_INVOKABLE void onOkClicked(QString Text, bool SendAutomatically);
    Q_INVOKABLE void onApplyClicked(QString Text, bool SendAutomatically);

    void createQmlItem() override;

signals:
    void changed();
    void requestAssignText(int ButtonId, QString Text, bool SendAutomatically);

private:
    QString m_text;
    bool m_sendAutomatically = false;
};

} // namespace quarn::gamewindow
