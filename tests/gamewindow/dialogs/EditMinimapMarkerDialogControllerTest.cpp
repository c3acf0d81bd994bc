// The minimap marker dialog writing into the real marker storage.
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"

#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowDialogEditMinimapMarker.h"
#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "shared/ImageProviders.h"
#include "support/TFakeClockService.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TEditMinimapMarkerDialogController;

namespace {

// The dialog under test writes to the same storage that the tests read back, and it takes its time
// from a clock the tests set and advance by hand. Stored times can therefore be compared for
// equality.
class EditMinimapMarkerDialog : public ::testing::Test {
protected:
    EditMinimapMarkerDialog()
    {
        clock->setNanoseconds(1'700'000'000'000'000'000);
        quarn::shared::registerImageProviders(&engine);
    }

    const worldmap::TWorldMapCoordinate field { 1020, 1033, 7 };
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    QQmlEngine engine;
    QQuickItem parent;
    // Declared last because it is built from the members above. It is also destroyed first, while
    // the engine and parent it points to still exist.
    TEditMinimapMarkerDialogController dialog { markers, clock, &engine, &parent };
};

} // namespace

TEST_F(EditMinimapMarkerDialog, ANewMarkerTakesTheClocksTimeAndAnEditedOneKeepsItsOwn)
{
    // Starts collecting before the dialog opens, so warnings logged while the QML loads also count
    // in the check at the end.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    dialog.handleGameAction(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(field));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.getQmlItem());
    EXPECT_EQ(dialog.getQmlItem()->property("symbolID").toInt(), 0);
    dialog.onOkClicked(QStringLiteral("Ferry"), 4);
    const auto created = markers->getMarker(field);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->lastModified, clock->currentDateTime());
    EXPECT_EQ(created->icon, 4);

    // Keeps the first time, then moves the clock on by 3,600,000 ms, one hour. If saving an edit
    // took the clock's time, it would differ from this value.
    const QDateTime written = created->lastModified;
    clock->advanceMilliseconds(3'600'000);
    dialog.handleGameAction(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(
        field, created->icon, created->description, created->lastModified));
    ASSERT_TRUE(dialog.getQmlItem());
    EXPECT_EQ(dialog.getQmlItem()->property("text").toString(), "Ferry");
    EXPECT_EQ(dialog.getQmlItem()->property("symbolID").toInt(), 4);
    dialog.onOkClicked(QStringLiteral("Ferry to Quessa"), 7);
    const auto edited = markers->getMarker(field);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->description, "Ferry to Quessa");
    EXPECT_EQ(edited->icon, 7);
    EXPECT_EQ(edited->lastModified, written);
    EXPECT_EQ(warnings.text(), QString());
}

// The field had no marker before, so finding none afterwards shows that cancelling closed the
// dialog without storing a default one.
TEST_F(EditMinimapMarkerDialog, CancellingWritesNothing)
{
    dialog.handleGameAction(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(field));
    dialog.onCancelClicked();
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_FALSE(markers->getMarker(field));
}
