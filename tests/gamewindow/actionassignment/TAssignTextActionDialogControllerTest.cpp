/*
 * Follows the text assignment dialog from opening to the request: what a new button starts with,
 * how the button is named and what Apply and OK send. The fixture's dialog belongs to action bar
 * 2, and one test adds a second dialog for the hotkey bar. Results are read from getters, signal
 * spies and properties of the loaded QML item.
 */
#include "gamewindow/actionassignment/TAssignTextActionDialogController.h"

#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TAssignTextActionDialogController;

namespace {

class TAssignTextActionDialogControllerTest : public ::testing::Test {
protected:
    testsupport::TIdTranslator translator;
    // Engine and root item are declared before the dialog, which gets pointers to them, so they
    // are destroyed after it.
    QQmlEngine engine;
    QQuickItem root;
    TAssignTextActionDialogController dialog { 2, &engine, &root };
};

} // namespace

TEST_F(TAssignTextActionDialogControllerTest, ANewButtonStartsWithAnEmptyTextSentAutomatically)
{
    // Leaves a text and a switched-off flag behind, so the defaults checked below can only come
    // from a reset in openForButton().
    dialog.showDialog(4, QStringLiteral("hello"), false);
    dialog.openForButton(5);

    EXPECT_EQ(dialog.buttonId(), 5);
    EXPECT_EQ(dialog.text(), QString());
    EXPECT_TRUE(dialog.sendAutomatically());
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(item->property("controller").value<QObject*>(), &dialog);
}

TEST_F(TAssignTextActionDialogControllerTest, TheButtonNameCarriesTheBarAndTheTwoDigitButton)
{
    dialog.openForButton(5);
    // Button 5 is padded to 05, while button 12 further down already has two digits.
    EXPECT_EQ(dialog.buttonName(), qtTrId("actionbar_button_identifier").arg(2).arg(QStringLiteral("05")));

    TAssignTextActionDialogController hotkeyDialog(
        TAssignTextActionDialogController::HotkeyActionBarId, &engine, &root);
    hotkeyDialog.openForButton(12);
    EXPECT_EQ(hotkeyDialog.buttonName(), qtTrId("actionbar_button_identifier").arg(255).arg(12));
}

TEST_F(TAssignTextActionDialogControllerTest, TheCaptionNamesTheButtonOnlyWhenTheTargetIsShown)
{
    QSignalSpy targetChanged(&dialog, &TAssignTextActionDialogController::showActionBarTargetChanged);
    dialog.openForButton(5);
    EXPECT_EQ(
        dialog.getQmlItem()->property("caption").toString(), qtTrId("actionbar_assign_text_dialog_caption_short"));

    // The open dialog's caption must follow the switch without being shown again. Repeating the
    // value gives no second signal.
    dialog.setShowActionBarTarget(true);
    dialog.setShowActionBarTarget(true);
    EXPECT_EQ(targetChanged.count(), 1);
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(),
        qtTrId("actionbar_assign_text_dialog_caption").arg(dialog.buttonName()));
}

TEST_F(TAssignTextActionDialogControllerTest, ApplyRequestsTheTextAndOkAlsoCloses)
{
    QSignalSpy requests(&dialog, &TAssignTextActionDialogController::requestAssignText);
    QSignalSpy changed(&dialog, &TAssignTextActionDialogController::changed);
    QSignalSpy closed(&dialog, &TAssignTextActionDialogController::dialogClosed);
    dialog.showDialog(7, QStringLiteral("hi"), true);

    // An empty text is a valid request and goes out like any other.
    dialog.onApplyClicked(QString(), false);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0), (QVariantList { 7, QString(), false }));
    // The spy was there before showDialog(), so showing and applying together signal one change.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(dialog.getQmlItem(), nullptr) << "Apply keeps the dialog open";
    // Taken as a baseline, so that only a signal caused by OK is counted below.
    const int closedAfterApply = closed.count();

    dialog.onOkClicked(QStringLiteral("exura"), true);
    ASSERT_EQ(requests.count(), 2);
    EXPECT_EQ(requests.at(1), (QVariantList { 7, QStringLiteral("exura"), true }));
    EXPECT_EQ(dialog.text(), QStringLiteral("exura"));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(closed.count(), closedAfterApply + 1);
}
