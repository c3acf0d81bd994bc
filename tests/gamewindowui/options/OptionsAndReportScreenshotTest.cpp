// The options dialog on its basic page, the first step of a violation report and the text fields of the reports and the
// edit-text dialog in a real window. The pictures are kept as options-basic.png, report-violation.png and
// text-field-<dialog>.png in the test's build directory.
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionReportStatement.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QDir>
#include <QFontMetrics>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace quarn;

namespace {

class OptionsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    OptionsWindow()
        : TDialogWindowTest(QSize(1000, 800))
    {
    }

    // The row that the list view shows at `index`.
    static QQuickItem* listRow(QQuickItem* listView, int index)
    {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }

    // Every text of the item's tree that is shown, with the item that draws it.
    static void shownTexts(QQuickItem* item, std::vector<QQuickItem*>& texts)
    {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            texts.push_back(item);
        for (QQuickItem* child : item->childItems())
            shownTexts(child, texts);
    }
};

TEST_F(OptionsWindow, TheBasicPageShowsItsControlsWithinTheDialog)
{
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    auto options = std::make_shared<config::TClientOptions>(files);
    dialogtest::TEventFilterManagerFixture filters;
    game::TSpellInfoStorage spells;
    gamewindow::TOptionsMenuDialogController dialog(options, nullptr, files, filters.manager,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        nullptr, nullptr, &spells, &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* loader = find(item, "optionsPageLoader");
    ASSERT_TRUE(testsupport::waitUntil([&] { return loader->property("item").value<QQuickItem*>() != nullptr; }));
    EXPECT_EQ(loader->height(), 442);

    const QImage picture = grab("options-basic.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(item->width(), 685);
    // Each shown text fits its line and lies within the dialog.
    std::vector<QQuickItem*> texts;
    shownTexts(item, texts);
    EXPECT_GT(texts.size(), 20u);
    const QRectF dialogRect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* text : texts) {
        const QFontMetrics metrics(text->property("font").value<QFont>());
        EXPECT_GE(text->height() + 1, metrics.height()) << text->property("text").toString().toStdString();
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        if (!loader->isAncestorOf(text)) {
            EXPECT_TRUE(dialogRect.contains(rect)) << text->property("text").toString().toStdString();
        }
    }
    dialog.cancelButtonClicked();
}

TEST_F(OptionsWindow, TheFirstStepOfAReportListsTheRulesAndWaitsForOne)
{
    gamewindow::TReportViolationController dialog(
        std::make_shared<testsupport::TFakeClockService>(), &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionReportStatement>("Ossa", 3, "buy <b>gold</b>"));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* reasons = find(item, "reportViolationReasons");
    ASSERT_NE(reasons, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return reasons->property("count").toInt() == 27; }));
    EXPECT_FALSE(find(item, "reportViolationNextButton")->isEnabled());

    const QImage picture = grab("report-violation.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(item->width(), 545);
    QQuickItem* step = find(item, "reportViolationStep");
    const QFontMetrics metrics(step->property("font").value<QFont>());
    EXPECT_LE(metrics.horizontalAdvance(step->property("text").toString()), item->width());
    ASSERT_NO_FATAL_FAILURE(click(listRow(reasons, 0)));
    EXPECT_TRUE(find(item, "reportViolationNextButton")->isEnabled());
    EXPECT_EQ(dialog.selectedReportReasonName(), qtTrId("insulting_reason_caption"));
    dialog.cancelReport();
}

// A field the player types in shows where it lies: a frame runs along each of its four sides in a colour that stands
// off the dialog's fill.
TEST_F(OptionsWindow, TheTextFieldsOfTheReportsAndTheEditTextDialogAreFramed)
{
    gamewindow::TBugReportDialogController bugReport(&engine, window.contentItem());
    gamewindow::TReportViolationController violationReport(
        std::make_shared<testsupport::TFakeClockService>(), &engine, window.contentItem());
    gamewindow::TEditTextController editText(&engine, window.contentItem());
    const struct {
        const char* dialog;
        std::function<QQuickItem*()> show;
        std::function<void()> close;
        std::vector<QString> fields;
    } cases[] = {
        { "bug-report",
            [&] {
                bugReport.showReportOtherDialog();
                return bugReport.getQmlItem();
            },
            [&] { bugReport.requestClose(); }, { "bugReportComment" } },
        { "report-details",
            [&] {
                violationReport.handleGameAction(
                    std::make_shared<input::TGameActionReportStatement>("Ossa", 3, "buy gold"));
                // The first rule, then Next.
                QQuickItem* item = violationReport.getQmlItem();
                if (item) {
                    QQuickItem* reasons = find(item, "reportViolationReasons");
                    testsupport::waitUntil([&] { return listRow(reasons, 0) != nullptr; });
                    click(listRow(reasons, 0));
                    click(find(item, "reportViolationNextButton"));
                    EXPECT_EQ(item->property("dialogStep").toInt(), 2);
                }
                return item;
            },
            [&] { violationReport.cancelReport(); }, { "reportViolationTranslation", "reportViolationComment" } },
        { "edit-text",
            [&] {
                editText.showEditGuildMessageDialog("Meet at the mill.");
                return editText.getQmlItem();
            },
            [&] { editText.abortEditing(); }, { "editTextArea" } },
    };
    const QRgb dialogFill = qRgb(0x1c, 0x28, 0x38);
    for (const auto& testCase : cases) {
        QQuickItem* item = testCase.show();
        ASSERT_NE(item, nullptr) << testCase.dialog;
        const QImage picture = grab(QStringLiteral("text-field-%1.png").arg(QLatin1String(testCase.dialog)));
        for (const QString& name : testCase.fields) {
            QQuickItem* field = find(item, name);
            ASSERT_NE(field, nullptr) << testCase.dialog << " " << name.toStdString();
            ASSERT_TRUE(field->isVisible()) << testCase.dialog << " " << name.toStdString();
            const QRect area = field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).toRect();
            const QRect sides[] = { { area.left(), area.top() - 1, area.width(), 1 },
                { area.left(), area.bottom() + 1, area.width(), 1 }, { area.left() - 1, area.top(), 1, area.height() },
                { area.right() + 1, area.top(), 1, area.height() } };
            for (const QRect& side : sides) {
                const int length = side.width() * side.height();
                EXPECT_GE(length - gamewindowuitest::pixelsNear(picture, side, dialogFill, 8), length * 9 / 10)
                    << testCase.dialog << " " << name.toStdString() << ": the side at (" << side.x() << ", " << side.y()
                    << ") shows the dialog's fill";
            }
        }
        testCase.close();
    }
}

} // namespace
