// The inspect-player dialog, a tutorial frame with its hint, a context menu under the pointer and a look's text over
// grass in a real window. The pictures are kept as inspect-player-dialog.png, tutorial-frame.png,
// context-menu-<line>.png and look-over-grass.png in the test's build directory.
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/inspection/TInspectPlayerDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"

#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFontMetrics>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

class PointingWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    PointingWindow()
        : TDialogWindowTest(QSize(800, 600))
    {
    }
};

TEST_F(PointingWindow, TheInspectedPlayersSlotsStandInThreeColumnsAroundTheOutfit)
{
    gamewindow::TInspectPlayerDialogController dialog(
        std::make_shared<config::TClientOptions>(), &engine, window.contentItem());
    gamewindow::TInspectObjectData helmet;
    helmet.name = QStringLiteral("Reed Helmet");
    helmet.inventoryPosition = 1;
    helmet.details = { { QStringLiteral("Armour"), QStringLiteral("3") } };
    // The player's own entry is the one with an outfit.
    static const appearances::TAppearanceType look = [] {
        appearances::TAppearanceType type;
        type.id = 129;
        type.insertFrameGroup(appearances::EFrameGroup::OUTFIT_IDLE, {});
        type.insertFrameGroup(appearances::EFrameGroup::OUTFIT_MOVING, {});
        return type;
    }();
    gamewindow::TInspectObjectData player;
    player.name = QStringLiteral("Odalric Fenn");
    player.picture = std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(look,
        appearances::ECreatureLookDirection::SOUTH, appearances::TOutfitConfiguration {},
        appearances::TAnimationInfo {});
    player.details = { { QStringLiteral("Level"), QStringLiteral("12") },
        { QStringLiteral("Vocation"), QStringLiteral("Lamplighter") } };
    dialog.showDialog({ helmet, player }, 9);
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    const auto slotOf = [item](int entry) {
        return dialogtest::findItems(item, QStringLiteral("inspectPlayerSlot%1").arg(entry)).value(0);
    };
    for (int entry = 0; entry < 10; ++entry)
        ASSERT_NE(slotOf(entry), nullptr) << entry;
    // Left column 1, 5, 8; middle 0, 3, 6, 7; right 2, 4, 9.
    EXPECT_LT(sceneRect(slotOf(1)).right(), sceneRect(slotOf(0)).left());
    EXPECT_LT(sceneRect(slotOf(0)).right(), sceneRect(slotOf(2)).left());
    EXPECT_EQ(sceneRect(slotOf(0)).left(), sceneRect(slotOf(7)).left());
    EXPECT_LT(sceneRect(slotOf(0)).top(), sceneRect(slotOf(3)).top());

    const QImage picture = grab("inspect-player-dialog.png");
    ASSERT_FALSE(picture.isNull());
    // The empty ring slot shows the finger picture of the synthetic strips, not the window's colour.
    EXPECT_EQ(pixelsNear(picture, sceneRect(slotOf(8)), qRgb(0x04, 0x10, 0x20), 4), 0);

    QQuickItem* detailsButton = dialogtest::findItems(item, QStringLiteral("inspectPlayerDetailsButton")).value(0);
    ASSERT_NE(detailsButton, nullptr);
    QTest::mouseClick(&window, Qt::LeftButton, {}, sceneRect(detailsButton).center());
    QQuickItem* details = dialogtest::findItems(item, QStringLiteral("inspectPlayerDetails")).value(0);
    ASSERT_TRUE(details && details->isVisible());
    // Two rows of details: taller than one line of the font.
    EXPECT_GT(details->height(), QFontMetrics(details->property("font").value<QFont>()).height() * 1.5);
    dialog.okButtonClicked();
}

TEST_F(PointingWindow, ATutorialFrameBlinksOverItsMarkerWithTheHintBeside)
{
    auto* root = new QQuickItem(window.contentItem());
    root->setSize({ 800, 600 });
    auto* overlayParent = new QQuickItem(window.contentItem());
    overlayParent->setSize({ 800, 600 });
    auto* marker = new qmlcomponents::TTutorialMarkerQuickItem(root);
    marker->setParentItem(root);
    marker->setMarkerID(12);
    marker->setPosition({ 300, 250 });
    marker->setSize({ 80, 40 });
    dialogtest::TEventFilterManagerFixture filters;
    gamewindow::TTutorialOverlayController overlay(&engine, overlayParent, root, filters.manager);
    overlay.handleGameAction(std::make_shared<input::TGameActionAddHintAtTutorialMarker>(
        12, QString(), QStringLiteral("Open the <b>satchel</b> here."), QStringLiteral("rightCenter"), true));
    overlay.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    overlay.updateOverlay();
    ASSERT_EQ(overlay.getOverlayItems().size(), 1u);
    QQuickItem* frame = overlay.getOverlayItems().begin()->second->getItem();
    QQuickItem* text = dialogtest::findItems(frame, QStringLiteral("tutorialOverlayText")).value(0);
    ASSERT_TRUE(text && text->isVisible());
    EXPECT_GE(sceneRect(text).left(), sceneRect(marker).right()) << "the hint stands right of the marker";

    const QImage picture = grab("tutorial-frame.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(pixelsNear(picture, sceneRect(text), qRgb(255, 255, 255), 40), 10) << "the hint's letters";
    overlay.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
}

// A menu of three lines, one of them with a check box, opened at the pointer. The line under the pointer lights up
// against the others, its texts still read on the light, and a click there takes that line and no other.
TEST_F(PointingWindow, TheContextMenuLineUnderThePointerLightsUpAndTakesTheClick)
{
    gamewindow::TContextMenuController menu(&engine, window.contentItem(), nullptr);
    QStringList chosen;
    const QStringList captions { "Look", "Use with ...", "Open in a new window" };
    const auto open = [&] {
        menu.clearEntries();
        for (const QString& caption : captions) {
            gamewindow::TContextMenuEntryItem* entry = menu.addEntry(caption, caption == "Look" ? "Shift" : "");
            entry->setCheckable(caption == "Use with ...");
            QObject::connect(
                entry, &gamewindow::TContextMenuEntryItem::triggered, [&chosen, caption] { chosen << caption; });
        }
        QTest::mouseMove(&window, QPoint(200, 150));
        QCursor::setPos(window.mapToGlobal(QPoint(200, 150)));
        menu.showAtCursor();
        // Shown, and its lines laid out one below the other.
        return testsupport::waitUntil([&] {
            const QList<QQuickItem*> lines = dialogtest::findItems(menu.getMenuItem(), "contextMenuLine");
            return menu.getShieldItem()->isVisible() && lines.size() == captions.size() && lines.back()->y() > 0;
        });
    };
    for (int hovered = 0; hovered < captions.size(); ++hovered) {
        SCOPED_TRACE(hovered);
        ASSERT_TRUE(open());
        const QList<QQuickItem*> lines = dialogtest::findItems(menu.getMenuItem(), "contextMenuLine");
        ASSERT_EQ(lines.size(), captions.size());
        // The pointer comes to the line's caption from the menu's edge, as a hand moves it.
        const QRect target = sceneRect(lines[hovered]);
        QTest::mouseMove(&window, QPoint(target.right() - 2, target.center().y()));
        QTest::mouseMove(&window, QPoint(target.left() + 40, target.center().y()));
        const QImage picture = grab(QStringLiteral("context-menu-%1.png").arg(hovered).toUtf8().constData());

        // Beside the texts, at each line's right end, the fill: lit on the hovered line only.
        const auto fillOf = [&](int line) {
            const QRect rect = sceneRect(lines[line]);
            return QColor(picture.pixel(rect.right() - 1, rect.top() + 1));
        };
        const QColor lit = fillOf(hovered);
        for (int line = 0; line < captions.size(); ++line) {
            if (line == hovered)
                continue;
            EXPECT_GE(gamewindowuitest::contrastRatio(lit, fillOf(line)), 3.0)
                << "line " << line << " " << fillOf(line).name().toStdString() << ", lit " << lit.name().toStdString();
        }
        const QStringList faults = gamewindowuitest::layoutAndContrastFaults(menu.getMenuItem(), picture);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();

        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(target.left() + 40, target.center().y()));
        EXPECT_EQ(chosen, QStringList { captions[hovered] });
        EXPECT_FALSE(menu.getShieldItem()->isVisible());
        chosen.clear();
    }
}

// A look's text is drawn over the map in the look's green, on grass of a green close to it: its strokes are bold,
// about half as wide again as the same text's at the regular weight, and ringed by their dark outline.
TEST_F(PointingWindow, ALookOverGrassIsDrawnInBoldOutlinedStrokes)
{
    window.setColor(QColor(60, 160, 60));
    QQmlComponent controllerComponent(&engine);
    controllerComponent.setData("import QtQuick 2.15\nQtObject { property string text: \"You see grass.\";"
                                " property color textColor: \"#00f000\"; property color styleColor: \"black\";"
                                " property bool isHtmlText: true; property bool showBoundingRect: false;"
                                " property bool isVisible: true; property point position: Qt.point(300, 200);"
                                " property int maximumWidth: 288; property size calculatedSize }",
        QUrl());
    std::unique_ptr<QObject> controller(controllerComponent.create());
    ASSERT_NE(controller, nullptr) << controllerComponent.errorString().toStdString();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml")));
    std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(text, nullptr) << component.errorString().toStdString();
    text->setParentItem(window.contentItem());
    text->setProperty("controller", QVariant::fromValue(controller.get()));
    QQuickItem* talkbox = nullptr;
    for (QQuickItem* child : text->childItems())
        if (child->inherits("QQuickText"))
            talkbox = child;
    ASSERT_NE(talkbox, nullptr);

    // The look's green and the outline's black in the text's box.
    const auto strokes = [&](const QImage& picture) {
        const QRect box = sceneRect(talkbox).adjusted(-2, -2, 2, 2);
        return std::make_pair(
            pixelsNear(picture, box, qRgb(0, 0xf0, 0), 40), pixelsNear(picture, box, qRgb(0, 0, 0), 40));
    };
    const auto [green, dark] = strokes(grab("look-over-grass.png"));
    QFont regular = talkbox->property("font").value<QFont>();
    regular.setBold(false);
    talkbox->setProperty("font", regular);
    const auto [regularGreen, regularDark] = strokes(grab("look-over-grass-regular.png"));
    EXPECT_GT(regularGreen, 20) << "the text is drawn";
    EXPECT_GE(green, regularGreen * 3 / 2) << green << " green pixels, " << regularGreen << " at the regular weight";
    EXPECT_GE(dark, green / 2) << dark << " outline pixels around " << green << " green ones";
}

} // namespace
