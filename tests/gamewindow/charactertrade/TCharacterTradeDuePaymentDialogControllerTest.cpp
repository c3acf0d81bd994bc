// The reminder of due character-trade payments: its list model and the choice to postpone it.
#include "gamewindow/charactertrade/TCharacterTradeDuePaymentDialogController.h"

#include "config/TClientOptions.h"
#include "shared/TextFormatters.h"

#include <QDateTime>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TCharacterTradeDuePaymentDialogController;
using gamewindow::TDuePaymentModel;

TEST(DuePaymentModel, ShowsNameGroupedAmountAndLocalDueDate)
{
    TDuePaymentModel model;
    // The amounts cover the grouping: 1234567 takes two separators, 999 takes none, and 0 is
    // written as "0" instead of being left blank.
    model.setElements({ { "Ilse Varrow", 1234567, 1761000000 }, { "Pim Odder", 0, 0 }, { "Ros Callow", 999, 1 } });
    ASSERT_EQ(model.rowCount(), 3);
    struct TRowCase {
        int row;
        const char* name;
        const char* amount;
    };
    for (const TRowCase& expected : { TRowCase { 0, "Ilse Varrow", "1,234,567" }, TRowCase { 1, "Pim Odder", "0" },
             TRowCase { 2, "Ros Callow", "999" } }) {
        const QModelIndex index = model.index(expected.row);
        EXPECT_EQ(index.data(TDuePaymentModel::CharacterNameRole).toString(), expected.name);
        EXPECT_EQ(index.data(TDuePaymentModel::DueAmountStringRole).toString(), expected.amount);
    }
    const QString dueDate = model.index(0).data(TDuePaymentModel::DueDateStringRole).toString();
    // The pattern fixes the shape of the text, and the comparison after it fixes the value. The
    // expected text is formatted in local time at run time, so the test does not depend on the
    // time zone of the machine.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d, \\d\\d:\\d\\d:\\d\\d$").match(dueDate).hasMatch())
        << dueDate.toStdString();
    EXPECT_EQ(dueDate, QDateTime::fromSecsSinceEpoch(1761000000).toString("yyyy-MM-dd, HH:mm:ss"));
    // A role without a value of its own yields the unknown text, not an invalid variant.
    EXPECT_EQ(model.index(0).data(Qt::DisplayRole).toString(), qtTrId("dummy_unknown"));
    EXPECT_EQ(model.roleNames().value(TDuePaymentModel::DueDateStringRole), "dueDateString");
}

TEST(DuePaymentModel, NewListsRemoveOrAppendRowsAndRefreshTheRest)
{
    TDuePaymentModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Each list follows the one before: its size, then the rows inserted, removed and changed (-1 for none).
    struct TListCase {
        int newCount;
        int insertedFirst, insertedLast, removedFirst, removedLast, changedLast;
    };
    for (const TListCase& row :
        { TListCase { 2, 0, 1, -1, -1, -1 }, TListCase { 5, 2, 4, -1, -1, 1 }, TListCase { 5, -1, -1, -1, -1, 4 },
            TListCase { 1, -1, -1, 1, 4, 0 }, TListCase { 0, -1, -1, 0, 0, -1 } }) {
        // The spies keep the signals of earlier steps; emptied here, their entry 0 belongs to the
        // current step.
        inserted.clear();
        removed.clear();
        changed.clear();
        // All elements are alike, so the rows kept from the step before hold the same values and
        // still have to be reported as changed. Going from 2 to 5 inserts rows 2 to 4 and changes
        // rows 0 and 1; going from 5 to 1 removes rows 1 to 4 and changes row 0.
        model.setElements(std::vector<trade::TDuePaymentInformation>(size_t(row.newCount), { "Wyn Harl", 5, 7 }));
        EXPECT_EQ(model.rowCount(), row.newCount);
        // rowsInserted and rowsRemoved carry the parent index, the first row and the last row,
        // hence the argument 1 passed below.
        auto span = [](const QSignalSpy& spy, int first) {
            return spy.isEmpty() ? std::pair(-1, -1)
                                 : std::pair(spy.at(0).at(first).toInt(), spy.at(0).at(first + 1).toInt());
        };
        EXPECT_EQ(span(inserted, 1), std::pair(row.insertedFirst, row.insertedLast)) << "to " << row.newCount;
        EXPECT_EQ(span(removed, 1), std::pair(row.removedFirst, row.removedLast)) << "to " << row.newCount;
        const int changedLast = changed.isEmpty() ? -1 : changed.at(0).at(1).toModelIndex().row();
        EXPECT_EQ(changedLast, row.changedLast) << "to " << row.newCount;
    }
}

TEST(CharacterTradeDuePaymentDialog, PostponingSilencesTheReminderForADay)
{
    auto options = std::make_shared<config::TClientOptions>();
    QQmlEngine engine;
    QQuickWindow window;
    TCharacterTradeDuePaymentDialogController dialog(&engine, window.contentItem(), nullptr, options);
    dialog.getDuePayments().setElements({ { "Ilse Varrow", 1500, 1761000000 } });
    QSignalSpy closed(&dialog, &TCharacterTradeDuePaymentDialogController::dialogClosed);

    dialog.createQmlItem();
    dialog.show();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("chartrade_duepayment_caption"));
    EXPECT_EQ(dialog.getQmlItem()->property("controller").value<QObject*>()->property("duePayments").value<QObject*>(),
        &dialog.getDuePayments());
    // Two clock readings around the call bracket the moment of closing: the stored time must lie
    // between before + 86400 and after + 86400, one day in seconds, even when a second passes in
    // between.
    const int64_t before = QDateTime::currentSecsSinceEpoch();
    dialog.onClosePressed(true);
    const int64_t after = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    const int64_t remindAgain = options->getIntOption(config::EClientOption::CharTradePaymentRemindAgain);
    EXPECT_GE(remindAgain, before + 86400);
    EXPECT_LE(remindAgain, after + 86400);

    // Closing released the item, as the null check above shows, so it is created anew for the
    // second round.
    dialog.createQmlItem();
    dialog.show();
    dialog.onClosePressed(false);
    // Closing without postponing overwrites the time stored by the first round with 0.
    EXPECT_EQ(options->getIntOption(config::EClientOption::CharTradePaymentRemindAgain), 0);
    EXPECT_EQ(closed.count(), 2);
}
