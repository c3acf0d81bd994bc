#pragma once
// Reminds the player at login of payments due for characters bought in a character trade; the
// player may postpone the reminder by a day.

#include "gamewindow/dialogframework/TDialogControllerBase.h"
#include "gamewindow/charactertrade/TDuePaymentModel.h"

#include <memory>

namespace quarn::config {
class TClientOptions;
}

namespace quarn::gamewindow {

class TCharacterTradeDuePaymentDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* duePayments READ getDuePaymentsObject CONSTANT)

public:
    // How long "do not remind me again" silences the reminder, in seconds.
    static constexpr int64_t remindAgainAfterSeconds = 86400;

    TCharacterTradeDuePaymentDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent,
        std::shared_ptr<config::TClientOptions> clientOptions);

    void createQmlItem() override;
    TDuePaymentModel& getDuePayments() { return m_duePayments; }
    QObject* getDuePaymentsObject() { return &m_duePayments; }

public slots:
    void onClosePressed(bool DoNotShowAgain);

private:
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    TDuePaymentModel m_duePayments;
};

} // namespace quarn::gamewindow
