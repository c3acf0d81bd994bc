// The options dialog on its basic page, the first step of a violation report, the text fields of the reports and the
// edit-text dialog, and the licence texts in a real window. The pictures are kept as options-basic.png,
// report-violation.png, text-field-<dialog>.png and licences.png in the test's build directory.
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogframework/TEditTextController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "gamewindow/options/TAboutDialogController.h"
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
#include <QFile>
#include <QFontMetrics>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "QuarnBuildPaths.h"

using namespace quarn;

namespace {

// The tests open dialog controllers in a 1000 by 800 window, drive them with clicks, keys and
// drags, and check named items' properties, their geometry in scene coordinates and the pixels of
// grabbed pictures. Pages and list rows are built while the event loop runs, so a step often waits
// for an item to exist or to be placed before it is clicked. The fixture adds no state of its own,
// only two helpers for walking the item tree; each test makes its own controllers and closes what
// it opened at its end. Texts are compared through their translation ids, or in English after a
// translator has been installed.
class OptionsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    OptionsWindow()
        : TDialogWindowTest(QSize(1000, 800))
    {
    }

    // The row that the list view shows at `index`.
    static QQuickItem* listRow(QQuickItem* listView, int index)
    {
        // Stays null when the call fails or when the view has not built that row. A list view
        // builds only rows in or near its visible part, so callers wait for the row or scroll to
        // it first.
        QQuickItem* row = nullptr;
        // Called by name because the list view's C++ class is not part of Qt's public interface.
        QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row;
    }

    // Every text of the item's tree that is shown, with the item that draws it.
    static void shownTexts(QQuickItem* item, std::vector<QQuickItem*>& texts)
    {
        // An item in a hidden parent counts as hidden too, so the whole branch can be skipped.
        if (!item->isVisible())
            return;
        // The class is tested by name since its header is private to Qt. Empty texts draw nothing
        // and would only blur the size checks.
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
    // Declared before the dialog, like the spells below, so that both are destroyed after the
    // controller that was given them.
    dialogtest::TEventFilterManagerFixture filters;
    game::TSpellInfoStorage spells;
    gamewindow::TOptionsMenuDialogController dialog(options, nullptr, files, filters.manager,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        nullptr, nullptr, &spells, &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* loader = find(item, "optionsPageLoader");
    // The loader's item is null until the page has been created.
    ASSERT_TRUE(testsupport::waitUntil([&] { return loader->property("item").value<QQuickItem*>() != nullptr; }));
    EXPECT_EQ(loader->height(), 442);

    const QImage picture = grab("options-basic.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(item->width(), 685);
    // Each shown text fits its line and lies within the dialog.
    std::vector<QQuickItem*> texts;
    shownTexts(item, texts);
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    EXPECT_GT(texts.size(), 20u);
    const QRectF dialogRect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* text : texts) {
        const QFontMetrics metrics(text->property("font").value<QFont>());
        // One pixel of slack for rounding: with a font 14 pixels high, a text item of 13 passes
        // and one of 12.5 fails.
        EXPECT_GE(text->height() + 1, metrics.height()) << text->property("text").toString().toStdString();
        const QRectF rect = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        // Texts inside the page are held to the height check only, since a page may be taller than
        // the area that shows it, as the Action Bars page further down is.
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
    // Waits for the exact number of rules, so adding or removing one makes this wait run out until
    // the number is changed too.
    ASSERT_TRUE(testsupport::waitUntil([&] { return reasons->property("count").toInt() == 27; }));
    EXPECT_FALSE(find(item, "reportViolationNextButton")->isEnabled());

    const QImage picture = grab("report-violation.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(item->width(), 545);
    QQuickItem* step = find(item, "reportViolationStep");
    // Measures the heading as one unwrapped line, which has to fit the dialog's width.
    const QFontMetrics metrics(step->property("font").value<QFont>());
    EXPECT_LE(metrics.horizontalAdvance(step->property("text").toString()), item->width());
    // An ASSERT inside click only leaves click itself; the wrapper makes this test stop as well.
    ASSERT_NO_FATAL_FAILURE(click(listRow(reasons, 0)));
    EXPECT_TRUE(find(item, "reportViolationNextButton")->isEnabled());
    // Without a translator qtTrId returns the id itself, so the comparison holds in either case as
    // long as both sides look up the same id.
    EXPECT_EQ(dialog.selectedReportReasonName(), qtTrId("insulting_reason_caption"));
    // The chosen rule is filled as the chosen row of the client's other lists is, the character list's first among
    // them, beside its text; the rows around it keep the list's fill.
    const QImage chosen = grab("report-violation-chosen.png");
    const auto fillBesideText = [&](int row) {
        const QRect area = sceneRect(listRow(reasons, row));
        // Samples 20 pixels in from the right edge at half height. For a row from x 100 that is
        // 500 wide, the right edge is 599 and the sample lies at 579, which has to be clear of the
        // text.
        return QColor(chosen.pixel(area.right() - 20, area.center().y()));
    };
    EXPECT_EQ(fillBesideText(0).name().toStdString(), "#32465e");
    EXPECT_EQ(fillBesideText(1).name().toStdString(), "#2a2a2a");
    dialog.cancelReport();
}

// The third step's header names the report's kind in the English texts as a word of its own, not inside the sentence.
TEST_F(OptionsWindow, TheThirdStepOfAStatementReportAsksToVerifyIt)
{
    // Comes before the controller is made, so that the dialog's texts are English from the start;
    // the header is compared word for word below.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    gamewindow::TReportViolationController dialog(
        std::make_shared<testsupport::TFakeClockService>(), &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionReportStatement>("Ossa", 3, "buy gold"));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* reasons = find(item, "reportViolationReasons");
    // The row must exist before its position can be waited for, hence two waits in this order.
    ASSERT_TRUE(testsupport::waitUntil([&] { return listRow(reasons, 0) != nullptr; }));
    ASSERT_TRUE(waitUntilPlaced(listRow(reasons, 0)));
    click(listRow(reasons, 0));
    // The same button leads from step to step, so one lookup serves the whole test.
    QQuickItem* next = find(item, "reportViolationNextButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return next->isEnabled(); }));
    click(next);
    QQuickItem* comment = find(item, "reportViolationComment");
    ASSERT_TRUE(waitUntilPlaced(comment));
    // The click gives the field the keyboard focus; the keys below go to the window, which passes
    // them to whatever has the focus.
    click(comment);
    // Going through std::string leaves out the terminating null, which a loop over the bare
    // literal would send as a key.
    for (const char key : std::string("spam"))
        QTest::keyClick(&window, key);
    ASSERT_TRUE(testsupport::waitUntil([&] { return next->isEnabled(); }));
    click(next);
    // The header is read only after the dialog reports its third step; before that it could still
    // hold the second step's text.
    ASSERT_TRUE(testsupport::waitUntil([&] { return item->property("dialogStep").toInt() == 3; }));
    grab("report-violation-verify.png");
    EXPECT_EQ(find(item, "reportViolationStep")->property("text").toString().toStdString(),
        "Step 3 of 3: Verify the report (Statement)");
    dialog.cancelReport();
}

// A field the player types in shows where it lies: a frame runs along each of its four sides in a colour that stands
// off the dialog's fill.
TEST_F(OptionsWindow, TheTextFieldsOfTheReportsAndTheEditTextDialogAreFramed)
{
    // The three controllers are made before the table because its functions hold them by reference
    // and run later, in the loop.
    gamewindow::TBugReportDialogController bugReport(&engine, window.contentItem());
    gamewindow::TReportViolationController violationReport(
        std::make_shared<testsupport::TFakeClockService>(), &engine, window.contentItem());
    gamewindow::TEditTextController editText(&engine, window.contentItem());
    // One row for each dialog: show opens it and returns its item, null on failure; close puts it
    // away; fields names the items whose frames are checked.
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
                // An ASSERT cannot be used here, as it returns without a value and this function
                // has to return the item. A null item is passed on and stops the test in the loop.
                if (item) {
                    QQuickItem* reasons = find(item, "reportViolationReasons");
                    testsupport::waitUntil([&] { return listRow(reasons, 0) != nullptr; });
                    click(listRow(reasons, 0));
                    click(find(item, "reportViolationNextButton"));
                    // Both fields of this case are looked for on the second step, so a report
                    // still on its first step is noted here, before the loop checks them.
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
            // Rounded to whole pixels, because the strips below are cut out of the picture.
            const QRect area = field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).toRect();
            // Four strips one pixel thick, just outside the field and without the corners. For a
            // field at 20, 40 that is 200 by 60, they lie at y 39 and y 100 and at x 19 and x 220;
            // QRect's right and bottom are the last pixels inside, hence the added 1.
            const QRect sides[] = { { area.left(), area.top() - 1, area.width(), 1 },
                { area.left(), area.bottom() + 1, area.width(), 1 }, { area.left() - 1, area.top(), 1, area.height() },
                { area.right() + 1, area.top(), 1, area.height() } };
            for (const QRect& side : sides) {
                // One of the two sides is 1, so the product is the strip's length in pixels.
                const int length = side.width() * side.height();
                // Nine tenths of the strip must differ from the fill. On a strip of 200 pixels at
                // least 180 have to, so up to 20 may look like the fill, as at rounded corners.
                EXPECT_GE(length - gamewindowuitest::pixelsNear(picture, side, dialogFill, 8), length * 9 / 10)
                    << testCase.dialog << " " << name.toStdString() << ": the side at (" << side.x() << ", " << side.y()
                    << ") shows the dialog's fill";
            }
        }
        // Closed before the next case opens, so that this dialog does not appear in the next
        // picture.
        testCase.close();
    }
}

// The licence texts come in lines of about 80 characters. Opened by the About dialog's button, each such line stays one
// line of the text area (only the few longer ones wrap), and the dialog stays inside the window, also a small one.
TEST_F(OptionsWindow, TheLicenceTextsKeepEachOfTheirLinesWhole)
{
    QFile licences(QStringLiteral(QUARN_SOURCE_DIR "/licences/third-party.txt"));
    ASSERT_TRUE(licences.open(QIODevice::ReadOnly));
    const QByteArray bytes = licences.readAll();
    // A final line break yields one more, empty, line here, and a text area counts it as a line as
    // well.
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A line of exactly 80 characters is not long and so must not wrap.
    const auto longLines
        = std::count_if(lines.cbegin(), lines.cend(), [](const QString& line) { return line.size() > 80; });
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // The path is made relative to the installation, while the directory itself comes from the
    // helper that the dialog is given too. The bytes are the ones counted above, so the line
    // counts can be compared.
    installation.writeFile(
        QDir(installation.basePath()).relativeFilePath(files->getLicencesDirectory().filePath("third-party.txt")),
        bytes);

    // Each size gets a new controller after the resize, so the dialogs are laid out for that size
    // and carry nothing over from the pass before.
    for (const QSize size : { QSize(1000, 800), QSize(1280, 720) }) {
        // Names the failing pass by its width, which is also the number in the picture's file
        // name.
        SCOPED_TRACE(size.width());
        window.resize(size);
        gamewindow::TAboutDialogController about(&engine, window.contentItem(), files);
        about.showDialog();
        QQuickItem* button = find(about.getQmlItem(), "aboutLicencesButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return button->isVisible() && button->width() > 0; }));
        click(button);
        QQuickItem* dialog = about.licencesDialog().getQmlItem();
        ASSERT_NE(dialog, nullptr) << "the button opens the licences";
        QQuickItem* area = find(dialog, "editTextArea");
        ASSERT_NE(area, nullptr);
        // An empty text area already reports one line, so more than one means that the licence
        // text has arrived.
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return dialog->isVisible() && area->property("lineCount").toInt() > 1; }));
        grab(QStringLiteral("licences-%1.png").arg(size.width()));

        // Each long line may wrap once. With 500 lines of which 4 are long, 504 lines pass and 505
        // fail.
        EXPECT_LE(area->property("lineCount").toInt(), lines.size() + longLines)
            << "of " << lines.size() << " lines, " << longLines << " longer than 80 characters";
        const QRectF shown = dialog->mapRectToScene(QRectF(0, 0, dialog->width(), dialog->height()));
        EXPECT_TRUE(QRectF(0, 0, size.width(), size.height()).contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        about.requestClose();
    }
}

// The options pages that hold more than they show tell the player so: the Action Bars page and the Button Bar page's
// list of shown buttons each show a scroll bar, and dragging its handle down brings their last control into view,
// where a click takes it. The interface sounds page names its switches in plain words.
TEST_F(OptionsWindow, LongPagesShowTheirScrollBarsAndTheSoundSwitchesReadPlainly)
{
    // Installed before the dialog is made, because the helpers below find buttons by comparing
    // qtTrId's result with the text on show, and the labels at the end are compared in English.
    // Declared first, it is also destroyed last, after the dialog.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    dialogtest::TEventFilterManagerFixture filters;
    game::TSpellInfoStorage spells;
    gamewindow::TOptionsMenuDialogController dialog(std::make_shared<config::TClientOptions>(files), nullptr, files,
        filters.manager,
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
        nullptr, nullptr, &spells, &engine, window.contentItem());
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* loader = find(item, "optionsPageLoader");
    ASSERT_NE(loader, nullptr);
    // Asked anew each time, since the loader's item changes with the category and a kept pointer
    // would refer to the earlier page.
    const auto page = [&] { return loader->property("item").value<QQuickItem*>(); };
    // Hides the fixture's function of the same name inside this test and keeps fractions of a
    // pixel, which the containment checks below work with.
    const auto sceneRect
        = [](QQuickItem* shown) { return shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())); };
    // The shown items of the tree whose text is the given one, in the tree's order.
    const std::function<void(QQuickItem*, const QString&, std::vector<QQuickItem*>&)> withText
        = [&](QQuickItem* root, const QString& text, std::vector<QQuickItem*>& found) {
              if (!root->isVisible())
                  return;
              if (root->property("text").toString() == text)
                  found.push_back(root);
              for (QQuickItem* child : root->childItems())
                  withText(child, text, found);
          };
    const auto button = [&](const QString& text) {
        std::vector<QQuickItem*> found;
        withText(item, text, found);
        // A button and the label inside it can both carry the caption, so anything that is not a
        // button is passed over. The result is null if no button shows the text.
        const auto isButton = [](QQuickItem* each) { return each->inherits("QQuickAbstractButton"); };
        const auto first = std::find_if(found.begin(), found.end(), isButton);
        return first == found.end() ? nullptr : *first;
    };
    // Drags the bar's handle to the bar's lower end.
    const auto dragToTheEnd = [&](QQuickItem* bar) {
        QQuickItem* handle = bar->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(handle, nullptr);
        const QPoint from = sceneRect(handle).center().toPoint();
        // Aims 20 pixels past the bar's lower end: with the end at 500 the pointer goes to 520, so
        // the handle is pushed against its stop even if the positions are slightly off.
        const QPoint to(from.x(), qRound(sceneRect(bar).bottom()) + 20);
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        // Moves in ten even steps with a short delay, as a drag is recognised from pointer
        // movement. Over 200 pixels each step is 20.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(&window, from + (to - from) * step / 10, 10);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
        QTest::qWait(100);
    };
    using Dialog = gamewindow::TOptionsMenuDialogController;
    const auto showCategory = [&](const char* name, Dialog::EDialogCategories category) {
        QQuickItem* categoryButton = nullptr;
        // The assignment inside the condition keeps the button found by the last poll, so it need
        // not be searched for again.
        ASSERT_TRUE(testsupport::waitUntil([&] { return (categoryButton = button(qtTrId(name))) != nullptr; })) << name;
        click(categoryButton);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            // All three are needed: the category can change before the loader has an item, and the
            // item can exist before it is visible.
            return dialog.dialogCategory() == category && page() && page()->isVisible();
        })) << name;
        QTest::qWait(100);
    };
    QQuickItem* advanced = find(item, "optionsShowAdvanced");
    ASSERT_NE(advanced, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return advanced->isVisible() && advanced->width() > 0; }));
    // Done before any category is looked up, so that the pages below are opened with the advanced
    // options on.
    click(advanced);
    ASSERT_TRUE(dialog.showAdvancedOptions());

    // Action Bars: the third right bar's "Clear" lies below the page's end until the page is scrolled.
    ASSERT_NO_FATAL_FAILURE(showCategory("optionsmenu_action_bars", Dialog::ActionBars));
    // Taken from the loader, which stays where it is while the page's content scrolls inside it.
    const QRectF pageArea = sceneRect(loader);
    std::vector<QQuickItem*> clearButtons;
    withText(page(), qtTrId("optionsmenu_actionbars_clear_action_bar"), clearButtons);
    // Leaves only the buttons themselves. The helper above does not serve here, because it returns
    // just the first match and the last one is wanted.
    clearButtons.erase(std::remove_if(clearButtons.begin(), clearButtons.end(),
                           [](QQuickItem* each) { return !each->inherits("QQuickAbstractButton"); }),
        clearButtons.end());
    ASSERT_EQ(clearButtons.size(), 9u);
    QQuickItem* lastClear = clearButtons.back();
    QQuickItem* pageBar = find(page(), "quarnScrollBar");
    ASSERT_NE(pageBar, nullptr);
    grab("options-action-bars.png");
    EXPECT_TRUE(pageBar->isVisible()) << "the page is " << page()->property("contentHeight").toReal() << " px tall in "
                                      << page()->height();
    // A bar too thin to grab would be of little use to the player, so its width is checked besides
    // its visibility.
    EXPECT_GE(pageBar->width(), 8);
    ASSERT_NO_FATAL_FAILURE(dragToTheEnd(pageBar));
    grab("options-action-bars-scrolled.png");
    // The button's place is worked out again after the drag, while the page's area is the one
    // measured before it.
    EXPECT_TRUE(pageArea.contains(sceneRect(lastClear))) << "the last Clear button shows whole";
    QObject* actionBars = dialog.actionBarsOptions();
    click(lastClear);
    // Shows that the click reached the button and that the last in the tree's order really belongs
    // to the third right bar.
    EXPECT_TRUE(actionBars->property("clearRightActionBar3").toBool());

    // Button Bar: the shown buttons' list holds more rows than it shows.
    ASSERT_NO_FATAL_FAILURE(showCategory("optionsmenu_button_bar", Dialog::ButtonBar));
    QQuickItem* rows = find(page(), "tableRows");
    ASSERT_NE(rows, nullptr);
    const int count = rows->property("count").toInt();
    // At 18 pixels a row the list must overflow, or the scroll bar would have nothing to show. A
    // list 200 pixels high needs at least 12 rows, as 11 take up only 198.
    ASSERT_GT(count * 18, rows->height()) << count << " rows";
    QQuickItem* listBar = find(page(), "tableScrollBar");
    ASSERT_NE(listBar, nullptr);
    EXPECT_TRUE(listBar->isVisible());
    ASSERT_NO_FATAL_FAILURE(dragToTheEnd(listBar));
    grab("options-button-bar-scrolled.png");
    QQuickItem* lastRow = nullptr;
    QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, lastRow), Q_ARG(int, count - 1));
    ASSERT_NE(lastRow, nullptr) << "the last row is laid out";
    // One pixel of slack above and below, since scrolling can stop at a fraction of a pixel.
    EXPECT_TRUE(sceneRect(rows).adjusted(0, -1, 0, 1).contains(sceneRect(lastRow))) << "the last row shows whole";
    click(lastRow);
    QQuickItem* table = rows->parentItem();
    // Climbs from the list to the nearest ancestor that has a currentRow property; reading a
    // property an item lacks gives an invalid value. It ends at null if there is none.
    while (table && !table->property("currentRow").isValid())
        table = table->parentItem();
    ASSERT_NE(table, nullptr);
    // Rows count from zero, so the last of 30 would be 29.
    EXPECT_EQ(table->property("currentRow").toInt(), count - 1);

    // Interface sounds: the switches' words.
    ASSERT_NO_FATAL_FAILURE(showCategory("optionsmenu_ui_sounds", Dialog::UISounds));
    std::vector<QQuickItem*> texts;
    shownTexts(page(), texts);
    QStringList labels;
    for (QQuickItem* text : texts)
        labels << text->property("text").toString();
    // Whole labels are compared, not parts of them, so extra words around one of these texts make
    // the check fail.
    for (const char* label : { "UI volume", "UI interactions enabled", "VIP enabled", "NPC messages enabled" })
        EXPECT_TRUE(labels.contains(QLatin1String(label))) << label << " in " << labels.join(", ").toStdString();
    // The dialog is cancelled while the English texts are still installed; only then is the
    // translator removed, so that later tests do not inherit it.
    dialog.cancelButtonClicked();
    QCoreApplication::removeTranslator(&english);
}

} // namespace
