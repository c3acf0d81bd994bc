// The skill wheel of a Knight in a real window, three of its quarters partly filled: each tile's fill is drawn in its
// quarter's colour up to the tile's share of its maximum, empty tiles show none of it, and the tiles and corners show
// the pictures of their perks. The suite runs under each scene
// graph: under Mesa's OpenGL, and in a second process that CTest starts with QT_QUICK_BACKEND=software. The picture is
// kept as skill-wheel-opengl.png or skill-wheel-software.png in the test's build directory.
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"

#include "config/PlatformCapabilities.h"
#include "config/RendererChoice.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "shared/ImageProviders.h"
#include "skillwheel/SkillWheelTables.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../LayoutAndContrastCheck.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "QuarnBuildPaths.h"

namespace quarn::skillwheelscreenshottest {
namespace {

// The scene graph this process was started for: the software one when QT_QUICK_BACKEND names it, else OpenGL.
bool softwareSceneGraphRequested()
{
    return qgetenv("QT_QUICK_BACKEND") == "software";
}

class SkillWheelWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    SkillWheelWindow()
        : TDialogWindowTest(QSize(1280, 900))
    {
    }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        shared::registerImageProviders(&engine);
        // Laid out for the English words, as the player reads it.
        ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
        QCoreApplication::installTranslator(&english);
        collectQmlWarnings();
        // As the program records the renderer it draws with.
        software = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        config::setActiveRenderer(
            static_cast<int>(software ? config::EQtRenderer::Software : config::EQtRenderer::OpenGL));
    }

    void TearDown() override
    {
        config::setActiveRenderer(static_cast<int>(config::EQtRenderer::Automatic));
        dialog.close();
        TDialogWindowTest::TearDown();
        QCoreApplication::removeTranslator(&english);
    }

    QTranslator english;
    bool software = false;
    gamewindow::TSkillWheelDialogController dialog { &engine, window.contentItem() };
};

TEST_F(SkillWheelWindow, AKnightsWheelDrawsEachTilesFillInItsQuarterColour)
{
    ASSERT_EQ(software, softwareSceneGraphRequested()) << "the window draws with the scene graph it was started for";
    // Blend effects are offered to the wheel's QML only where the scene graph can draw them.
    EXPECT_EQ(dialog.rendererSupportsGraphicEffects(), !software);
    // Top left: 14 and 13 full, 8 at a third; top right: 15 full, 16 at two fifths; bottom left: 20 at half.
    std::array<uint32_t, 36> points {};
    points[14] = 50;
    points[13] = 75;
    points[8] = 25;
    points[15] = 50;
    points[16] = 30;
    points[20] = 25;
    dialog.handleGameAction(
        std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(1, uint8_t { 1 }, 7u, 600u, points));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);

    struct TTileCase {
        int tile;
        double fill;
    };
    const std::vector<TTileCase> tiles { { 14, 1.0 }, { 13, 1.0 }, { 8, 1.0 / 3 }, { 15, 1.0 }, { 16, 0.4 },
        { 20, 0.5 }, { 21, 0.0 }, { 35, 0.0 } };
    const auto tileItem = [item](int tile) {
        return dialogtest::findItems(item, QStringLiteral("skillWheelTile%1").arg(tile)).value(0);
    };
    const auto fillOf
        = [](QQuickItem* tile) { return dialogtest::findItems(tile, QStringLiteral("skillWheelTileFill")).value(0); };
    for (const TTileCase& testCase : tiles)
        ASSERT_TRUE(tileItem(testCase.tile) && fillOf(tileItem(testCase.tile))) << testCase.tile;

    QImage picture;
    const bool drawn = testsupport::waitUntil([&] {
        picture = window.grabWindow();
        QQuickItem* full = tileItem(14);
        return gamewindowuitest::pixelsNear(
                   picture, sceneRect(full), fillOf(full)->property("color").value<QColor>().rgb(), 0)
            > 0;
    });
    picture.save(QDir(QCoreApplication::applicationDirPath())
                     .filePath(software ? QStringLiteral("skill-wheel-software.png")
                                        : QStringLiteral("skill-wheel-opengl.png")));
    ASSERT_TRUE(drawn) << "the full centre tile shows its quarter's colour: picture " << picture.width() << "x"
                       << picture.height() << ", tile at " << sceneRect(tileItem(14)).x() << ","
                       << sceneRect(tileItem(14)).y() << " visible " << item->isVisible() << " colour "
                       << fillOf(tileItem(14))->property("color").value<QColor>().name().toStdString() << " found "
                       << QColor(picture.pixel(sceneRect(tileItem(14)).center())).name().toStdString();

    for (const TTileCase& testCase : tiles) {
        QQuickItem* tile = tileItem(testCase.tile);
        const QRgb colour = fillOf(tile)->property("color").value<QColor>().rgb();
        const QRect area = sceneRect(tile);
        // The fill is the tile's share of its maximum, within a row of pixels, read at the tile's left edge inside
        // its one-pixel border, which the perk pictures leave clear.
        const QRect edge(area.left() + 1, area.top() + 1, 10, area.height() - 2);
        const int filled = gamewindowuitest::pixelsNear(picture, edge, colour, 0);
        EXPECT_NEAR(filled, testCase.fill * edge.width() * edge.height(), edge.width() * 2.0) << testCase.tile;
    }
    // The full centre tile shows its medium perk, a tile at a third its small perk, and the top right quarter's corner
    // its large perk: each the picture of its number in its strip.
    const auto stripTile = [](const char* strip, int number) {
        const QImage pictures(QStringLiteral(":/images/skillwheel/icons-skillwheel-%1.png").arg(QLatin1String(strip)));
        return pictures.copy(number * pictures.height(), 0, pictures.height(), pictures.height());
    };
    const std::array<int, 3> knight { ::skillwheel::tileTable[14].mediumPerk[0],
        ::skillwheel::tileTable[8].smallPerk[0], ::skillwheel::largePerkTable[1][0] };
    QQuickItem* corner = dialogtest::findItems(item, QStringLiteral("skillWheelCorner1")).value(0);
    ASSERT_NE(corner, nullptr);
    // A picture may land between pixels, which blurs it a little.
    EXPECT_GT(
        gamewindowuitest::pictureShare(picture, sceneRect(tileItem(14)), stripTile("mediumperks", knight[0])), 0.6);
    EXPECT_GT(gamewindowuitest::pictureShare(picture, sceneRect(tileItem(8)), stripTile("smallperks", knight[1])), 0.6);
    EXPECT_GT(gamewindowuitest::pictureShare(picture, sceneRect(corner), stripTile("largeperks", knight[2])), 0.6);
    // The quarters are told apart by colour.
    EXPECT_NE(fillOf(tileItem(14))->property("color"), fillOf(tileItem(15))->property("color"));
    EXPECT_NE(fillOf(tileItem(15))->property("color"), fillOf(tileItem(20))->property("color"));
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

// A text whose value comes as its forms from the longest to the shortest shows the first form that fits its width on
// one line (the last one elided when none fits), never the forms together.
void expectFirstFittingForm(QQuickItem* text)
{
    const QStringList forms = text->property("text").toString().split(QChar(0x9c));
    ASSERT_EQ(forms.size(), 2) << text->property("text").toString().toStdString();
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const qreal width = text->width();
    const auto fitting = std::find_if(
        forms.begin(), forms.end(), [&](const QString& form) { return metrics.horizontalAdvance(form) <= width; });
    EXPECT_EQ(text->property("lineCount").toInt(), 1) << forms.join('|').toStdString();
    const qreal shown = text->property("contentWidth").toReal();
    if (fitting != forms.end())
        EXPECT_NEAR(shown, metrics.horizontalAdvance(*fitting), 2.0)
            << "shown in " << width << " pixels: " << forms.join('|').toStdString();
    else
        EXPECT_LE(shown, width) << forms.join('|').toStdString();
}

// The tiles take the mouse: a left click selects a tile for the detail panel and the buttons, a right click fills it.
// The tile's augmentation is named in its long form where that fits, as is the filled one in the perks' summary.
TEST_F(SkillWheelWindow, ALeftClickSelectsATileAndARightClickFillsIt)
{
    std::array<uint32_t, 36> points {};
    points[14] = 50;
    dialog.handleGameAction(
        std::make_shared<input::TGameActionOpenOrUpdateSkillWheelDialog>(1, uint8_t { 1 }, 7u, 600u, points));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* board = dialogtest::findItems(item, QStringLiteral("skillWheel")).value(0);
    QQuickItem* tile = dialogtest::findItems(item, QStringLiteral("skillWheelTile20")).value(0);
    ASSERT_TRUE(board && tile);
    // The board's grid places the tile, in the third column of the fourth row, when it lays itself out.
    ASSERT_TRUE(testsupport::waitUntil([&] { return tile->x() > 0 && tile->y() > 0; }));
    const QPoint centre = sceneRect(tile).center();
    const int maxPoints = ::skillwheel::tileTable[20].maxPoints;

    // Before a tile is chosen the tile's panel says how to choose one, and the quarter's panel tells no stage: no
    // bare "0 / 0" of no tile or quarter.
    QQuickItem* tilePoints = dialogtest::findItems(item, QStringLiteral("tilePoints")).value(0);
    QQuickItem* stage = dialogtest::findItems(item, QStringLiteral("largePerkStage")).value(0);
    ASSERT_TRUE(tilePoints && stage);
    EXPECT_EQ(tilePoints->property("text").toString(), qtTrId("skill_wheel_dialog_choose_tile_hint"));
    EXPECT_FALSE(stage->isVisible()) << stage->property("text").toString().toStdString();

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(board->property("selectedTile").toInt(), 20);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return tilePoints->property("text").toString() == QStringLiteral("0 / %1").arg(maxPoints); }))
        << tilePoints->property("text").toString().toStdString();
    EXPECT_EQ(dialog.getSelectedTileInformation()->property("maximumSkillPoints").toInt(), maxPoints);
    EXPECT_EQ(dialog.getGridState().distribution.points[20], 0) << "a left click only selects";
    QQuickItem* perk = dialogtest::findItems(item, QStringLiteral("tileMediumPerk")).value(0);
    ASSERT_NE(perk, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !perk->property("text").toString().isEmpty(); }));
    expectFirstFittingForm(perk);
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(dialog.getGridState().distribution.points[20], maxPoints);
    const QString augmentation = perk->property("text").toString();
    QQuickItem* summary = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QQuickItem* label : dialogtest::findItems(item, QStringLiteral("perkSummaryLabel")))
            if (label->property("text").toString() == augmentation && label->width() > 0)
                summary = label;
        return summary != nullptr;
    })) << "the filled tile's augmentation is summed up";
    expectFirstFittingForm(summary);
    QTest::qWait(50);
    window.grabWindow().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skill-wheel-tile.png")));

    // A click on a corner shows its quarter's large perk. Its description marks the values of the stage reached; the
    // others stay readable on the panel, which is the colour most of the description's box shows.
    QQuickItem* corner = dialogtest::findItems(item, QStringLiteral("skillWheelCorner1")).value(0);
    QQuickItem* description = dialogtest::findItems(item, QStringLiteral("largePerkDescription")).value(0);
    ASSERT_TRUE(corner && description);
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, sceneRect(corner).center());
    ASSERT_TRUE(testsupport::waitUntil([&] { return description->property("text").toString().contains("color="); }))
        << description->property("text").toString().toStdString();
    QTest::qWait(50);
    const QImage picture = window.grabWindow();
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skill-wheel-quarter.png")));
    const QString styled = description->property("text").toString();
    const QRect box = sceneRect(description);
    std::map<QRgb, int> shares;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++shares[picture.pixel(x, y)];
    ASSERT_FALSE(shares.empty());
    const QColor panel(std::max_element(shares.begin(), shares.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first);
    const QRegularExpression fontColour(QStringLiteral("color=\"(#[0-9a-f]{6})\""));
    int values = 0;
    for (auto match = fontColour.globalMatch(styled); match.hasNext(); ++values) {
        const QColor colour(match.next().captured(1));
        EXPECT_GE(gamewindowuitest::contrastRatio(colour, panel), 4.5)
            << colour.name().toStdString() << " on " << panel.name().toStdString();
    }
    EXPECT_GE(values, 3) << styled.toStdString();
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::skillwheelscreenshottest
