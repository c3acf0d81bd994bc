// The coin gift dialog with its real document, offscreen: what it shows of the coins, the English grouping of its
// numbers, and that only a named recipient and a whole number of packets within the transferable coins leave it.
#include "gamewindow/store/TTransferCreditsDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::gamewindow::tests {
namespace {

// Each test shows the gift dialog through showDialog, feeds it input through requestTransfer or
// requestCancel, and checks both the QML item and what came out. The fixture collects QML warnings
// and every transferRequested signal, along with whether the dialog still had its item at that
// moment. The tests share nothing but the stack controller instance, which the constructor sets
// and the destructor clears.
class TransferCreditsDialog : public ::testing::Test {
protected:
    TransferCreditsDialog()
    {
        client::registerQmlComponentTypes();
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(800, 600);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&dialog, &TTransferCreditsDialogController::transferRequested,
            [this](QString recipient, store::TStoreCredits amount) {
                requests.emplace_back(recipient, amount);
                // Sampled while the signal is being delivered, because a look after
                // requestTransfer returns could not tell closing before the request from closing
                // after it.
                shownWhenRequested = dialog.getQmlItem() != nullptr;
            });
    }
    // This body runs before the members are destroyed, so the stack controller instance is already
    // empty when dialog goes.
    ~TransferCreditsDialog() override { TDialogStackController::instance().reset(); }

    QQuickItem* item(const QString& name) const
    {
        const auto found = dialogtest::findItems(dialog.getQmlItem(), name);
        return found.isEmpty() ? nullptr : found.front();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    // Takes the engine and the window's content item, so both must stay declared above it; they
    // are then built earlier and destroyed later.
    TTransferCreditsDialogController dialog { &engine, window.contentItem() };
    std::vector<std::pair<QString, store::TStoreCredits>> requests;
    bool shownWhenRequested = true;
};

TEST_F(TransferCreditsDialog, ShowsTheCoinsInWholePacketsWithoutWarnings)
{
    dialog.showDialog(110, 25);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.transferableCredits(), 110);
    EXPECT_EQ(dialog.creditPacketSize(), 25);
    EXPECT_EQ(dialog.maximumNameLength(), 29);
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("store_gift_coins_caption"));
    QQuickItem* slider = item("transferCreditsAmount");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("from").toInt(), 25);
    // 110 / 25 gives 4 packets with 10 coins left over, so the slider ends at 4 * 25 = 100 and not
    // at 110.
    EXPECT_EQ(slider->property("to").toInt(), 100) << "the most whole packets 110 coins hold";
    EXPECT_EQ(slider->property("stepSize").toInt(), 25);
    EXPECT_EQ(item("transferCreditsRecipient")->property("maximumLength").toInt(), 29);

    // The button waits for a recipient.
    QQuickItem* button = item("transferCreditsButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    item("transferCreditsRecipient")->setProperty("text", "Orla Fenwick");
    EXPECT_TRUE(button->isEnabled());
    // Lets pending events run first, so that a warning raised by one of them is still collected
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(TransferCreditsDialog, OnlyANamedRecipientAndWholePacketsWithinTheCoinsLeaveTheDialog)
{
    struct TCase {
        QString recipient;
        int amount;
        bool requested;
    };
    // Each refused row breaks one rule. 0 and -25 divide evenly by 25, so only the lower bound
    // stops them; 125 is five whole packets but above 110; 30 is within the coins but leaves 5
    // over; a recipient of spaces counts as no name.
    const std::vector<TCase> cases {
        { "Orla Fenwick", 25, true },
        { "Orla Fenwick", 100, true },
        { "Orla Fenwick", 0, false },
        { "Orla Fenwick", -25, false },
        { "Orla Fenwick", -1, false },
        { "Orla Fenwick", 125, false },
        { "Orla Fenwick", 30, false },
        { "   ", 25, false },
        { "", 25, false },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.recipient.toStdString() + " " + std::to_string(testCase.amount));
        requests.clear();
        // After a refused row the dialog is still open, so this also shows it again without a
        // close in between.
        dialog.showDialog(110, 25);
        dialog.requestTransfer(testCase.recipient, testCase.amount);
        if (testCase.requested) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].first, testCase.recipient);
            EXPECT_EQ(requests[0].second, testCase.amount);
            EXPECT_FALSE(shownWhenRequested) << "closed before it asks";
            EXPECT_EQ(dialog.getQmlItem(), nullptr);
        } else {
            EXPECT_TRUE(requests.empty());
            EXPECT_NE(dialog.getQmlItem(), nullptr) << "the player may correct the input";
        }
    }
}

TEST_F(TransferCreditsDialog, CancelClosesWithoutARequest)
{
    dialog.showDialog(50, 25);
    QSignalSpy closed(&dialog, &TDialogControllerBase::dialogClosed);
    dialog.requestCancel();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(requests.empty());
}

TEST_F(TransferCreditsDialog, NumbersAreGroupedTheEnglishWayWhateverTheSystemLocale)
{
    // A default constructed QLocale copies the current default, which the last line puts back for
    // the tests that follow. The checks in between are EXPECT, as a failing ASSERT would return
    // before that.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(dialog.formatCreditNumber(1234567), "1,234,567");
    EXPECT_EQ(dialog.formatCreditNumber(-25), "-25");
    EXPECT_EQ(dialog.formatCreditNumber(999), "999");
    QLocale::setDefault(previous);
}

TEST_F(TransferCreditsDialog, CoinsBeyondThirtyTwoBitsShowTheirLowBitsButAreCheckedWhole)
{
    // The value is 4294967346, whose low 32 bits are 50. The 1 has to be 64 bits wide before the
    // shift, since shifting a 32 bit int by 32 is undefined.
    const int64_t manyCoins = (int64_t { 1 } << 32) + 50;
    dialog.showDialog(manyCoins, 25);
    EXPECT_EQ(dialog.transferableCredits(), 50);
    // The check uses the whole amount: 75 is within the coins although the shown low bits are 50.
    dialog.requestTransfer("Orla Fenwick", 75);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].second, 75);
}

} // namespace
} // namespace quarn::gamewindow::tests
