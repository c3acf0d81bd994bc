// The coin transaction details dialog with its real document, offscreen: the wait until the details arrive, a single
// and a multi transaction with its parts, and that closing returns it to waiting and lets go of the parts.
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/store/TQmlChildTransaction.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using CoinDetailsDialog = TMarketCoinTransactionDetailsDialogController;

// Feeds transaction details to the dialog and checks them twice: through the controller's getters
// and through which of the waiting, single and multi sections is visible. Details arrive
// separately from opening, so the tests call showDialog first and showTransactionDetails
// afterwards, and signal spies count the notifications in between. Dates are built here from local
// time, so a test can expect the same digits in the dialog's text without naming a time zone. The
// parts of a multi transaction belong to the current details and are destroyed when those are
// replaced or the dialog closes.
uint32_t coinDetailsLocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<uint32_t>(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// Holds one controller with its own engine and window, and installs a new global dialog stack for
// each test. The controller is declared last because its initialiser needs the engine and the
// window.
class CoinTransactionDetails : public ::testing::Test {
protected:
    CoinTransactionDetails()
    {
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(800, 600);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
    }
    ~CoinTransactionDetails() override { TDialogStackController::instance().reset(); }

    // False covers two cases, an item that is absent and one that is hidden. In Qt Quick an item
    // also counts as invisible when a parent is hidden, so a hidden section hides what it
    // contains.
    bool shows(const QString& name) const
    {
        const auto found = dialogtest::findItems(dialog.getQmlItem(), name);
        return !found.isEmpty() && found.front()->isVisible();
    }

    // Builds totals that agree with each other: 200 sold and 50 remaining make 250 coins, and 200
    // at 41000 each give 8200000 gold. Only the parts vary between tests.
    static store::TStoreTransactionDetails multiDetails(std::vector<store::TStoreChildTransaction> children)
    {
        store::TStoreTransactionDetails details;
        details.transactionID = 12;
        // The kind decides which half of the details the dialog shows. The single transaction test
        // leaves it at its default.
        details.kind = store::EStoreTransactionDetailsKind::Multi;
        details.multi.characterName = "Orla Fenwick";
        details.multi.totalCoins = 250;
        details.multi.soldCoins = 200;
        details.multi.coinsRemainingInMarket = 50;
        details.multi.piecePrice = 41000;
        details.multi.receivedGold = 8200000;
        details.multi.childTransactions = std::move(children);
        return details;
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    CoinDetailsDialog dialog { &engine, window.contentItem() };
};

TEST_F(CoinTransactionDetails, WaitsUntilASingleTransactionArrivesAndShowsItWhole)
{
    dialog.showDialog();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    QQuickItem* item = dialog.getQmlItem();
    // A second showDialog on an open dialog must keep the same item and not build a new one.
    dialog.showDialog();
    EXPECT_EQ(dialog.getQmlItem(), item) << "an open dialog stays as it is";
    EXPECT_FALSE(dialog.transactionLoaded());
    EXPECT_TRUE(shows("transactionDetailsWaiting"));
    EXPECT_FALSE(shows("transactionDetailsSingle"));

    store::TStoreTransactionDetails details;
    details.transactionID = 7;
    details.single.date = coinDetailsLocalSeconds(2026, 3, 4, 5, 6, 7);
    details.single.description = "Coins bought on the market";
    details.single.characterName = "Pell Rusk";
    // Takes a value just beyond 32 bits, 4294967296 + 250, to pin down the narrowing: the getter
    // keeps the low 32 bits and gives 250.
    details.single.coinBalanceChange = (int64_t { 1 } << 32) + 250;
    details.single.piecePrice = 39000;
    details.single.goldBalanceChange = -9750000;
    // The spies start after the dialog is open, so they count only what the arriving details
    // trigger. Loading must be announced exactly once, while dataChanged may come more often.
    QSignalSpy data(&dialog, &CoinDetailsDialog::dataChanged);
    QSignalSpy loaded(&dialog, &CoinDetailsDialog::transactionLoadedChanged);
    dialog.showTransactionDetails(details);

    EXPECT_TRUE(dialog.transactionLoaded());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_GE(data.count(), 1);
    EXPECT_EQ(dialog.transactionType(), CoinDetailsDialog::SingleTransaction);
    EXPECT_EQ(dialog.singleTransactionDate(), "2026-03-04, 05:06:07");
    EXPECT_EQ(dialog.singleTransactionDescription(), "Coins bought on the market");
    EXPECT_EQ(dialog.singleTransactionCharacterName(), "Pell Rusk");
    EXPECT_EQ(dialog.singleTransactionCoinBalanceChange(), 250) << "the low 32 bits";
    EXPECT_EQ(dialog.singleTransactionPiecePrice(), 39000);
    EXPECT_EQ(dialog.singleTransactionGoldBalanceChange(), -9750000);
    EXPECT_FALSE(shows("transactionDetailsWaiting"));
    EXPECT_TRUE(shows("transactionDetailsSingle"));
    EXPECT_FALSE(shows("transactionDetailsMulti"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(CoinTransactionDetails, AMultiTransactionListsEachPartWithItsCurrency)
{
    dialog.showDialog();
    // Each part lists date, description, currency and balance change. The third has currency 7 to
    // exercise the fallback, beside 1 for gold and 0 for coins.
    dialog.showTransactionDetails(multiDetails({
        { coinDetailsLocalSeconds(2026, 1, 2, 3, 4, 5), "Sold 150 coins", 1, 6150000 },
        { coinDetailsLocalSeconds(2026, 1, 9, 22, 0, 1), "Sold 50 coins", 0, -50 },
        { coinDetailsLocalSeconds(2026, 1, 9, 22, 0, 2), "Fee", 7, -3 },
    }));
    EXPECT_EQ(dialog.transactionType(), CoinDetailsDialog::MultiTransaction);
    EXPECT_EQ(dialog.multiTransactionCharacterName(), "Orla Fenwick");
    EXPECT_EQ(dialog.multiTransactionTotalCoins(), 250);
    EXPECT_EQ(dialog.multiTransactionSoldCoins(), 200);
    EXPECT_EQ(dialog.multiTransactionCoinsReainingInMarket(), 50);
    EXPECT_EQ(dialog.multiTransactionPiecePrice(), 41000);
    EXPECT_EQ(dialog.multiTransactionReceivedGold(), 8200000);

    // The list is a copy, but its pointers still refer to the dialog's own objects. They are valid
    // only until the next details arrive, which is why a QPointer is used for the check after the
    // replacement.
    const QList<QObject*> children = dialog.multiTransactionChildTransactionList();
    ASSERT_EQ(children.size(), 3);
    const auto* first = qobject_cast<TQmlChildTransaction*>(children[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dateString(), "2026-01-02, 03:04:05");
    EXPECT_EQ(first->description(), "Sold 150 coins");
    EXPECT_EQ(first->currency(), TQmlChildTransaction::Gold);
    EXPECT_EQ(first->balanceChange(), 6150000);
    EXPECT_EQ(qobject_cast<TQmlChildTransaction*>(children[1])->currency(), TQmlChildTransaction::QuarnCoins);
    EXPECT_EQ(qobject_cast<TQmlChildTransaction*>(children[1])->balanceChange(), -50);
    EXPECT_EQ(qobject_cast<TQmlChildTransaction*>(children[2])->currency(), TQmlChildTransaction::QuarnCoins)
        << "any currency but gold counts as coins";
    EXPECT_TRUE(shows("transactionDetailsMulti"));
    EXPECT_FALSE(shows("transactionDetailsSingle"));

    // New details replace the parts; the old ones are gone.
    const QPointer<QObject> oldPart = children[0];
    // Replaces the details while the dialog stays open, this time with a multi transaction without
    // parts. The old part must be destroyed within this call, as no events are processed before
    // the check.
    dialog.showTransactionDetails(multiDetails({}));
    EXPECT_TRUE(oldPart.isNull());
    EXPECT_TRUE(dialog.multiTransactionChildTransactionList().isEmpty());
    EXPECT_TRUE(dialog.transactionLoaded()) << "no parts still counts as loaded";
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(CoinTransactionDetails, ClosingReturnsToWaitingSoTheNextOpeningShowsNoOldValues)
{
    dialog.showDialog();
    // Loads a part first, so that closing has something to release.
    dialog.showTransactionDetails(multiDetails({ { 0, "Sold 150 coins", 1, 6150000 } }));
    const QPointer<QObject> part = dialog.multiTransactionChildTransactionList()[0];
    // Created after loading, so the counts below belong to the closing alone.
    QSignalSpy data(&dialog, &CoinDetailsDialog::dataChanged);
    QSignalSpy loaded(&dialog, &CoinDetailsDialog::transactionLoadedChanged);
    QSignalSpy closed(&dialog, &TDialogControllerBase::dialogClosed);
    dialog.requestClose();
    EXPECT_EQ(closed.count(), 1);
    // One dataChanged on closing makes bindings read the list again, so QML does not hold on to
    // parts that are being destroyed.
    EXPECT_EQ(data.count(), 1) << "QML lets go of the parts";
    EXPECT_EQ(loaded.count(), 0) << "the waiting state returns without a signal";
    EXPECT_FALSE(dialog.transactionLoaded());
    EXPECT_TRUE(dialog.multiTransactionChildTransactionList().isEmpty());
    // The part is already destroyed when requestClose returns, without an event loop having run.
    EXPECT_TRUE(part.isNull());
    EXPECT_EQ(dialog.getQmlItem(), nullptr);

    // Reopens without sending new details. The waiting section must show and the multi section
    // must not, although a multi transaction was the last thing displayed.
    dialog.showDialog();
    EXPECT_TRUE(shows("transactionDetailsWaiting"));
    EXPECT_FALSE(shows("transactionDetailsMulti"));
}

} // namespace
} // namespace quarn::gamewindow::tests
