#pragma once
// Asks the player before a text holding a link goes to the clipboard; "yes" copies it without
// asking again, "no" drops it.

#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::input {
class IGameAction;
}

namespace quarn::gamewindow {

class TLinkCopyWarningDialogController : public QObject {
    Q_OBJECT
public:
    TLinkCopyWarningDialogController(QQmlEngine* engine, QQuickItem* parentItem);
    ~TLinkCopyWarningDialogController() override;

    TMessageDialogController& dialog() { return m_dialog; }
    const QString& pendingText() const { return m_pendingText; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void onButtonClicked(quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

private:
    TMessageDialogController m_dialog;
    QString m_pendingText;
};

} // namespace quarn::gamewindow
