/*
 * Checks the displays drawn over creatures on the map, from the overlay controller that keeps one
 * QML item per listed creature down to the render info and icon model. The fixture tests edit the
 * session's hud->infos list in place and call overlay.update() for each frame. Items are built
 * asynchronously, so those tests spin until every controller has its item before they rely on it.
 * The remaining tests need no scene: they hand data to setInfo() or setElements() and read back
 * colours, icon lists and signal counts.
 */
#include "OverlayTestScene.h"

#include "creatures/HealthColors.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"
#include "qmlcomponents/TCreatureOtherIconModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

namespace {

// A display anchored so that the camera maps it to overlay pixel (x, y).
renderer::TCreatureHUDInfo hudAt(uint32_t id, int32_t x, int32_t y)
{
    renderer::TCreatureHUDInfo info;
    info.creatureId = id;
    info.name = QStringLiteral("Creature %1").arg(id);
    // hudAt(1, 400, 300) stands at subfield (3600, 3500), and the tests expect its item at overlay
    // pixel (400, 300), so one subfield step is one pixel.
    info.position = worldmap::TWorldMapSubfieldCoordinate(3200 + x, 3200 + y, 7);
    info.showHealthBar = true;
    info.healthPercent = 60;
    return info;
}

} // namespace

class CreatureHUDOverlay : public ::testing::Test {
protected:
    void SetUp() override { overlay.setGameSession(scene.session); }

    QQuickItem* itemOf(uint32_t id) const
    {
        // Null means either that the creature has no controller or that its item is not built yet;
        // the result alone does not tell the two apart.
        const auto found = overlay.getControllers().find(id);
        return found == overlay.getControllers().end() ? nullptr : found->second->getItem();
    }

    bool allItemsMade()
    {
        // Updating on each poll lets the overlay pick up newly listed creatures before the check.
        // With no controllers the loop finds nothing to refuse and the result is true, so list the
        // creatures first.
        overlay.update();
        for (const auto& entry : overlay.getControllers())
            if (!entry.second->getItem())
                return false;
        return true;
    }

    TOverlayTestScene scene;
    TCreatureHUDOverlayController overlay { scene.overlay };
};

TEST_F(CreatureHUDOverlay, OneItemPerCreatureKeptAcrossFrames)
{
    auto& infos = scene.session->hud->infos;
    infos = { hudAt(1, 400, 300), hudAt(2, 100, 50) };
    infos[0].isPlayer = true;
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    QPointer<QQuickItem> player = itemOf(1);
    QPointer<QQuickItem> other = itemOf(2);
    ASSERT_TRUE(player && other);
    EXPECT_EQ(player->parentItem(), scene.overlay);
    EXPECT_EQ(player->position(), QPointF(400, 300));
    EXPECT_EQ(other->position(), QPointF(100, 50));
    EXPECT_EQ(player->z(), 9999);
    EXPECT_EQ(other->z(), 0);
    EXPECT_EQ(player->property("creatureHUDInfo").value<QObject*>()->property("name").toString(), "Creature 1");

    // The creature moves a pixel: the same item follows it.
    infos[1].position.x += 1;
    overlay.update();
    EXPECT_EQ(itemOf(2), other.data());
    EXPECT_EQ(other->position(), QPointF(101, 50));

    // Creature 2 leaves the listed area and comes back: a new item, made anew.
    infos.pop_back();
    overlay.update();
    // The controller goes within the same update(), but its item is still alive and must be hidden
    // at once, or the display would linger on the map.
    EXPECT_EQ(overlay.getControllers().count(2), 0U);
    ASSERT_FALSE(other.isNull());
    EXPECT_FALSE(other->isVisible());
    infos.push_back(hudAt(2, 100, 50));
    overlay.update();
    EXPECT_EQ(itemOf(2), nullptr);
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    // If the old item has been deleted by now, other is null and cannot match a new item that
    // happens to reuse its address.
    EXPECT_NE(itemOf(2), other.data());
    EXPECT_EQ(itemOf(1), player.data());
}

TEST_F(CreatureHUDOverlay, NamesAtTheMapsEdgesStayInsideIt)
{
    auto& infos = scene.session->hud->infos;
    // The overlay is 800 by 600; each name is wider than the creature's 32 pixels.
    infos = { hudAt(1, 0, 0), hudAt(2, 780, 300), hudAt(3, 400, 300) };
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    // Gives the label's rectangle in overlay pixels, so it can be compared with the map's edges
    // whatever its parents' offsets. The creature's item must exist, as itemOf() is dereferenced;
    // a missing label gives an empty rectangle, whose width of 0 keeps the waits going.
    const auto nameOnOverlay = [this](uint32_t id) {
        const auto* name = itemOf(id)->findChild<QQuickItem*>(QStringLiteral("creatureName"));
        return name ? name->mapRectToItem(scene.overlay, QRectF(0, 0, name->width(), name->height())) : QRectF();
    };
    ASSERT_TRUE(scene.spinUntil([&] { return nameOnOverlay(1).width() > 32 && nameOnOverlay(2).width() > 32; }));
    EXPECT_EQ(nameOnOverlay(1).left(), 0);
    EXPECT_EQ(nameOnOverlay(1).top(), 0);
    // The creature's centre is at 780 + 16 = 796, so a centred name would reach past 812; it is
    // pushed back to end at 800.
    EXPECT_EQ(nameOnOverlay(2).right(), 800);
    // Away from the edges the name stays centred over its creature.
    EXPECT_NEAR(nameOnOverlay(3).center().x(), 416, 0.5);
    EXPECT_LT(nameOnOverlay(3).bottom(), 300);

    // The health bar loads after the display appears; the next frame puts the name above it, and a creature walking
    // to the edge takes its name along, inside the map.
    const auto* bars = itemOf(3)->findChild<QQuickItem*>(QStringLiteral("creatureHUDBars"));
    ASSERT_NE(bars, nullptr);
    ASSERT_TRUE(scene.spinUntil([bars] { return bars->height() > 0; }));
    // The id stays 3, so the same item moves and the bars pointer found above remains valid. The
    // centre is now 790 + 16 = 806, outside the map, which forces the name back to 800.
    infos[2] = hudAt(3, 790, 300);
    overlay.update();
    const QRectF barsOnOverlay = bars->mapRectToItem(scene.overlay, QRectF(0, 0, bars->width(), bars->height()));
    EXPECT_LE(nameOnOverlay(3).bottom(), barsOnOverlay.top());
    EXPECT_EQ(nameOnOverlay(3).right(), 800);
}

// Creatures side by side, whose names are wider than a field: the names do not run into each other (as "Mossback
// Ratinder Warden" did), the western creature's name stays centred over it and the next one's goes above it. Under
// the map's top edge a name goes below instead, still inside the map.
TEST_F(CreatureHUDOverlay, NamesOfCreaturesSideBySideDoNotRunIntoEachOther)
{
    auto& infos = scene.session->hud->infos;
    infos = { hudAt(1, 400, 300), hudAt(2, 432, 300), hudAt(3, 464, 300), hudAt(4, 100, 0), hudAt(5, 132, 0) };
    const char* names[] = { "Mossback Rat", "Cinder Warden", "Mossback Rat", "Orla Fenwick", "Tamsin Oakhollow" };
    for (size_t i = 0; i < infos.size(); ++i)
        infos[i].name = QString::fromLatin1(names[i]);
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    const auto nameOnOverlay = [this](uint32_t id) {
        const auto* name = itemOf(id)->findChild<QQuickItem*>(QStringLiteral("creatureName"));
        return name ? name->mapRectToItem(scene.overlay, QRectF(0, 0, name->width(), name->height())) : QRectF();
    };
    // Names are placed by update() but get their widths from the QML side, so each poll runs a
    // frame and then checks that all five have grown past 32 pixels.
    ASSERT_TRUE(scene.spinUntil([&] {
        overlay.update();
        for (uint32_t id = 1; id <= 5; ++id)
            if (nameOnOverlay(id).width() <= 32)
                return false;
        return true;
    }));
    // One more frame with all widths known, so that the places checked below rest on them.
    overlay.update();
    // Compares each of the ten pairs once. QRectF::intersects() is false for rectangles that
    // merely touch, so stacked names may share an edge.
    for (uint32_t a = 1; a <= 5; ++a)
        for (uint32_t b = a + 1; b <= 5; ++b)
            EXPECT_FALSE(nameOnOverlay(a).intersects(nameOnOverlay(b)))
                << names[a - 1] << " and " << names[b - 1] << " share pixels";
    EXPECT_NEAR(nameOnOverlay(1).center().x(), 416, 0.5);
    EXPECT_LT(nameOnOverlay(1).bottom(), 300);
    EXPECT_NEAR(nameOnOverlay(2).center().x(), 448, 0.5);
    EXPECT_LT(nameOnOverlay(2).bottom(), nameOnOverlay(1).top() + 1) << "above its neighbour's";
    for (uint32_t id = 1; id <= 5; ++id)
        EXPECT_GE(nameOnOverlay(id).top(), 0) << names[id - 1] << " inside the map";

    // Apart again, each name goes back over its own creature.
    infos[1] = hudAt(2, 600, 300);
    // hudAt() has put "Creature 2" back as the name, so it is set again.
    infos[1].name = QStringLiteral("Cinder Warden");
    overlay.update();
    EXPECT_NEAR(nameOnOverlay(2).bottom(), nameOnOverlay(1).bottom(), 0.5);
}

TEST_F(CreatureHUDOverlay, NoSessionRemovesEveryDisplay)
{
    scene.session->hud->infos = { hudAt(1, 10, 10) };
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    QPointer<QQuickItem> item = itemOf(1);
    // Controllers go at once, but the item is deleted through the event loop, hence the spin
    // before it reads as null.
    overlay.setGameSession(nullptr);
    EXPECT_TRUE(overlay.getControllers().empty());
    EXPECT_TRUE(scene.spinUntil([&item] { return item.isNull(); }));
}

TEST(CreatureHUDRenderInfo, NameColourFollowsHealthCoverAndLight)
{
    struct TColourCase {
        const char* name;
        bool covered;
        bool showHealthBar;
        uint8_t lightness;
        QColor base;
    };
    // Each row has 30 percent health. Cover takes precedence over the health colour even when the
    // bar is shown, and a hidden bar gives the colour of full health, so the name does not betray
    // the 30 percent.
    const std::vector<TColourCase> cases {
        { "covered in full light", true, true, 255, QColor(192, 192, 192) },
        { "covered in half light", true, false, 128, QColor(192, 192, 192) },
        { "bar hidden: full health", false, false, 255, creatures::healthRatioColor(1.0F) },
        { "bar shown: the health fraction", false, true, 255, creatures::healthRatioColor(0.3F) },
        { "darkness", false, true, 0, creatures::healthRatioColor(0.3F) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCreatureHUDQmlRenderInfo renderInfo;
        renderer::TCreatureHUDInfo info;
        info.healthPercent = 30;
        info.covered = c.covered;
        info.showHealthBar = c.showHealthBar;
        info.lightness = c.lightness;
        renderInfo.setInfo(info);
        // Each channel is scaled by lightness in whole numbers: 192 at lightness 128 gives 192 *
        // 128 / 255 = 96. Alpha stays 255, so lightness 0 gives opaque black rather than a
        // transparent name.
        const QColor expected(c.base.red() * c.lightness / 255, c.base.green() * c.lightness / 255,
            c.base.blue() * c.lightness / 255, 255);
        EXPECT_EQ(renderInfo.getHealthColor(), expected);
    }
}

TEST(CreatureHUDRenderInfo, IconListsAndRows)
{
    TCreatureHUDQmlRenderInfo renderInfo;
    renderer::TCreatureHUDInfo info;
    // These marks count from 1 and the pictures from 0, so party 3 asks for picture 2, summon 1
    // for picture 0 and guild 2 for picture 1.
    info.stateFlags.partyFlag = 3;
    info.stateFlags.summonMark = 1;
    info.stateFlags.guildFlag = 2;
    // The last entry, creature icon 0, gives no row even though it has a number, which is why
    // three rows are expected from four icons.
    info.stateFlags.otherIcons = { { creatures::TPlayerIcon { 2 }, 0 }, { creatures::TCreatureIcon { 4 }, 0 },
        { creatures::TCreatureIcon { 3 }, 7 }, { creatures::TCreatureIcon { 0 }, 9 } };
    QSignalSpy horizontal(&renderInfo, &TCreatureHUDQmlRenderInfo::horizontalCreatureIconsChanged);
    renderInfo.setInfo(info);
    EXPECT_EQ(horizontal.count(), 1);
    EXPECT_EQ(renderInfo.getHorizontalCreatureIcons(),
        (QStringList { "image://creaturestateflags-party/2", "image://creaturestateflags-summon/0" }));
    EXPECT_EQ(renderInfo.getVerticalCreatureIcons(), (QStringList { "image://creaturestateflags-guild/1" }));

    const auto& model = renderInfo.getOtherIconModel();
    ASSERT_EQ(model.rowCount(), 3);
    // The player icon shows its number even when it is 0; creature icons only a non-zero one.
    std::map<QString, std::pair<int, bool>> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows[model.data(index, TCreatureOtherIconModel::ImageRole).toString()]
            = { model.data(index, TCreatureOtherIconModel::ValueRole).toInt(),
                  model.data(index, TCreatureOtherIconModel::ShowValueRole).toBool() };
        EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());
    }
    EXPECT_EQ(rows[creatures::getIconImageSource(creatures::TPlayerIcon { 2 })], std::make_pair(0, true));
    EXPECT_EQ(rows[creatures::getIconImageSource(creatures::TCreatureIcon { 4 })], std::make_pair(0, false));
    EXPECT_EQ(rows[creatures::getIconImageSource(creatures::TCreatureIcon { 3 })], std::make_pair(7, true));

    // An NPC with a speech category shows only its speech icon.
    info.stateFlags.npcSpeechCategory = 5;
    // The killer mark is set on top of the party and summon marks from above, and all of them must
    // give way to the speech picture; category 5 asks for picture 4.
    info.stateFlags.playerKillerMark = 2;
    renderInfo.setInfo(info);
    EXPECT_EQ(renderInfo.getHorizontalCreatureIcons(), (QStringList { "image://creaturestateflags-speech/4" }));
}

TEST(CreatureHUDRenderInfo, SignalsOnlyWhatChanged)
{
    TCreatureHUDQmlRenderInfo renderInfo;
    renderer::TCreatureHUDInfo info;
    // Runs before the spies are attached, so the first filling is not counted.
    renderInfo.setInfo(info);
    QSignalSpy name(&renderInfo, &TCreatureHUDQmlRenderInfo::nameChanged);
    QSignalSpy health(&renderInfo, &TCreatureHUDQmlRenderInfo::healthPercentChanged);
    QSignalSpy colour(&renderInfo, &TCreatureHUDQmlRenderInfo::healthColorChanged);
    QSignalSpy bar(&renderInfo, &TCreatureHUDQmlRenderInfo::showHealthBarChanged);
    QSignalSpy arcs(&renderInfo, &TCreatureHUDQmlRenderInfo::showArcsChanged);
    QSignalSpy icons(&renderInfo, &TCreatureHUDQmlRenderInfo::fiendishMonsterChanged);
    renderInfo.setInfo(info);
    info.showHealthBar = true;
    renderInfo.setInfo(info);
    info.arcWidth = 12;
    renderInfo.setInfo(info);
    info.lightness = 30;
    renderInfo.setInfo(info);
    EXPECT_EQ(name.count(), 0);
    EXPECT_EQ(health.count(), 1);
    // Two of the steps bear on the colour: showing the bar and changing the lightness. The
    // repeated info and the arc width do not.
    EXPECT_EQ(colour.count(), 2);
    EXPECT_EQ(bar.count(), 1);
    EXPECT_EQ(arcs.count(), 1);
    EXPECT_EQ(icons.count(), 0);
}

TEST(CreatureOtherIconModelTest, TakesNewRowsByPicture)
{
    TCreatureOtherIconModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setElements({ { "a", 2, true }, { "c", 1, true } });
    EXPECT_EQ(inserted.count(), 1);
    // "b" comes, "c" goes, "a" changes its number.
    model.setElements({ { "a", 3, true }, { "b", 1, false } });
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(model.getElements().size(), 2U);
    EXPECT_EQ(model.getElements()[0].image, "a");
    EXPECT_EQ(model.getElements()[0].value, 3);
    EXPECT_EQ(model.getElements()[1].image, "b");
    model.setElements(model.getElements());
    EXPECT_EQ(changed.count(), 1);
    // Both rows go as one range, which takes the count from 1 to 2.
    model.setElements({});
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace quarn::worldmap::overlaytest
