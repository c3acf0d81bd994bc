// The inspections' copy buttons in a real window: a click puts the shown details on the clipboard and the dialog
// says so at the button for a moment.
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "gamewindow/inspection/TInspectPlayerDialogController.h"

#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "input/TClipboardGameActionHandler.h"
#include "shared/TClipboardHelper.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "support/EventLoopWait.h"

#include "../TDialogWindowTest.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;

namespace {

// Runs one scenario over the object and the player inspection dialogs. The fixture links both
// dialogs' published game actions to a clipboard handler built on the same clipboard object that
// the test reads back. Each table row opens its dialog with data built by the helper below, and
// the loop then clicks copy, compares the clipboard text, waits for the sign to come and go, and
// closes the dialog by Escape. The clipboard is reset between rows.
gamewindow::TInspectObjectData entry(const QString& name, int32_t slot,
    std::vector<std::pair<QString, QString>> details, std::shared_ptr<appearances::TAppearanceInstance> picture = {})
{
    gamewindow::TInspectObjectData data;
    data.name = name;
    data.inventoryPosition = slot;
    data.details = std::move(details);
    data.picture = std::move(picture);
    return data;
}

class InspectionCopyWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    // The placeholder text makes a click that copies nothing visible: the clipboard would still
    // read "before" and the comparison would fail.
    InspectionCopyWindow()
        : TDialogWindowTest(QSize(900, 700))
    {
        clipboard->setTextInClipboard(QStringLiteral("before"));
        // String-based connections match signatures as text at run time, so the argument type is
        // spelled out in full in both macros. A mismatch compiles and only logs a warning, and no
        // copy would then reach the handler.
        for (QObject* dialog : { static_cast<QObject*>(&objectDialog), static_cast<QObject*>(&playerDialog) })
            QObject::connect(dialog, SIGNAL(publishGameAction(std::shared_ptr<quarn::input::IGameAction>)), &copier,
                SLOT(handleGameAction(std::shared_ptr<quarn::input::IGameAction>)));
    }

    // Members are built in the order of declaration: the clipboard, the URL tools and the options
    // must stand before the handler and the dialogs that take them.
    std::shared_ptr<::shared::TClipboardHelper> clipboard = std::make_shared<::shared::TClipboardHelper>();
    std::shared_ptr<quarn::shared::TQuarnUrlTools> urlTools = std::make_shared<quarn::shared::TQuarnUrlTools>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    input::TClipboardGameActionHandler copier {
        std::make_shared<quarn::shared::TQuarnClipboardHelper>(clipboard, urlTools), options, urlTools
    };
    gamewindow::TInspectObjectDialogController objectDialog { options, &engine, window.contentItem() };
    gamewindow::TInspectPlayerDialogController playerDialog { options, &engine, window.contentItem() };
};

} // namespace

TEST_F(InspectionCopyWindow, ACopyIsOnTheClipboardAndTheDialogSaysSo)
{
    // The expected strings below are English, both the copied "Inspecting" line and the text of
    // the sign.
    ASSERT_NO_FATAL_FAILURE(installEnglishTexts());
    appearances::TAppearanceType wayfarer;
    wayfarer.id = 129;
    wayfarer.insertFrameGroup(appearances::EFrameGroup::OUTFIT_IDLE, {});
    wayfarer.insertFrameGroup(appearances::EFrameGroup::OUTFIT_MOVING, {});
    // The callables capture the fixture and the local appearance by reference, so the table may
    // not outlive this test body.
    const struct {
        const char* name;
        std::function<QQuickItem*()> open;
        std::function<bool()> shown;
        const char* copyButton;
        const char* sign;
        QString copied;
    } cases[] = {
        { "object",
            [&] {
                // The name gives the first line and each detail pair one "key: value" line, every
                // line ending in a line break: "Weight" and "3.10 oz" become "Weight: 3.10 oz".
                objectDialog.showDialog({ entry("Ember Lantern", 6, { { "Weight", "3.10 oz" } }) });
                return objectDialog.getQmlItem();
            },
            [&] { return objectDialog.isShown(); }, "inspectObjectCopy", "inspectObjectCopied",
            "Inspecting Ember Lantern\nWeight: 3.10 oz\n" },
        { "player",
            [&] {
                playerDialog.showDialog(
                    { entry("Odalric Fenn", 99, { { "Level", "12" } },
                        std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(wayfarer,
                            appearances::ECreatureLookDirection::SOUTH, appearances::TOutfitConfiguration {},
                            appearances::TAnimationInfo {})) },
                    9);
                return playerDialog.getQmlItem();
            },
            [&] { return playerDialog.isShown(); }, "inspectPlayerCopy", "inspectPlayerCopied",
            "Inspecting Odalric Fenn\nLevel: 12\n" },
    };
    for (const auto& testCase : cases) {
        QQuickItem* dialog = testCase.open();
        ASSERT_NE(dialog, nullptr) << testCase.name;
        QObject* sign = dialog->findChild<QObject*>(QString::fromLatin1(testCase.sign));
        ASSERT_NE(sign, nullptr) << testCase.name << ": a sign of the copy";
        // Reads the property anew at each call, so the same check serves for the sign's coming and
        // its going.
        const auto signShown = [sign] { return sign->property("visible").toBool(); };
        EXPECT_FALSE(signShown()) << testCase.name << ": nothing copied yet";
        QQuickItem* copy = find(dialog, QString::fromLatin1(testCase.copyButton));
        ASSERT_TRUE(waitUntilPlaced(copy)) << testCase.name;
        ASSERT_NO_FATAL_FAILURE(click(copy));
        // Compared without waiting: the action has to pass from the dialog through the handler to
        // the clipboard within the click itself.
        EXPECT_EQ(clipboard->getTextFromClipboard(), testCase.copied) << testCase.name;
        ASSERT_TRUE(testsupport::waitUntil(signShown, 2000)) << testCase.name;
        EXPECT_EQ(sign->property("text").toString(), "Copied to the clipboard.") << testCase.name;
        // Taken while the sign is up, one picture for each row, such as
        // inspection-copied-object.png.
        grab(QStringLiteral("inspection-copied-%1.png").arg(QLatin1String(testCase.name)));
        // The sign goes again by itself; Escape meanwhile closes the dialog, not only the sign.
        EXPECT_TRUE(testsupport::waitUntil([&] { return !signShown(); }, 5000)) << testCase.name;
        // The first sign is gone by now, so a second copy brings it back and Escape is pressed
        // while it shows.
        ASSERT_NO_FATAL_FAILURE(click(copy));
        ASSERT_TRUE(testsupport::waitUntil(signShown, 2000)) << testCase.name;
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !testCase.shown(); }, 2000))
            << testCase.name << ": Escape closes the dialog";
        clipboard->setTextInClipboard(QStringLiteral("before"));
    }
}
