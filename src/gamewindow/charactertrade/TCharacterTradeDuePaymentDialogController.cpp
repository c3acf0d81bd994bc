/*
 * Shows the due payments and, when the player closes the dialog, records from when the reminder
 * may appear again. The list is a member filled from outside through getDuePayments.
 */
#include "gamewindow/charactertrade/TCharacterTradeDuePaymentDialogController.h"

#include "config/TClientOptions.h"

#include <QDateTime>
#include <QUrl>

namespace quarn::gamewindow {

namespace {
const QUrl duePaymentDialogUrl(QStringLiteral("qrc:/qml/CharacterTradeDuePaymentDialog.qml"));
}

// clientOptions must not be null, since onClosePressed uses it without a check.
TCharacterTradeDuePaymentDialogController::TCharacterTradeDuePaymentDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, QObject* parent, std::shared_ptr<config::TClientOptions> clientOptions)
    : TDialogControllerBase(engine, parentItem, parent)
    , m_clientOptions(std::move(clientOptions))
{
}

void TCharacterTradeDuePaymentDialogController::createQmlItem()
{
    createQmlItemFromUrl(duePaymentDialogUrl);
}

void TCharacterTradeDuePaymentDialogController::onClosePressed(bool DoNotShowAgain)
{
    // 0 reminds at the next login.
    const int64_t remindAgain
        = DoNotShowAgain ? QDateTime::currentSecsSinceEpoch() + remindAgainAfterSeconds : int64_t(0);
    // Written in both cases, so closing without the tick also clears an earlier postponement. With
    // the tick at second 1,700,000,000, the option becomes 1,700,086,400.
    m_clientOptions->setIntOption(config::EClientOption::CharTradePaymentRemindAgain, static_cast<int>(remindAgain));
    close();
}

} // namespace quarn::gamewindow
