// The walk planner knows the map only through the explored map: what the tile storage learned of walls and
// blocked fields shapes the path, what it was never told does not.

#include "TMovementTestWorld.h"

#include <QStringList>

using namespace quarn;
using namespace quarn::gameplaytest;

namespace {

using WalkingOverTheExploredMap = TMovementTestWorld;

// The fields a sent path steps on, from the start.
std::vector<TWorldMapCoordinate> fieldsOfPath(const std::string& sent, TWorldMapCoordinate position)
{
    static const int stepX[] = { 0, 1, 1, 1, 0, -1, -1, -1 };
    static const int stepY[] = { -1, -1, 0, 1, 1, 1, 0, -1 };
    std::vector<TWorldMapCoordinate> fields;
    QStringList parts = QString::fromStdString(sent).split(' ');
    if (parts.isEmpty() || parts.takeFirst() != "path")
        return fields;
    for (const QString& part : parts) {
        const int direction = part.toInt();
        position = TWorldMapCoordinate(position.x + stepX[direction], position.y + stepY[direction], position.z);
        fields.push_back(position);
    }
    return fields;
}

TEST_F(WalkingOverTheExploredMap, ThePathAvoidsWhatTheExploredMapLearnedAndOnlyThat)
{
    appearances::TAppearanceType wall = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 2);
    wall.unpassable = true;
    appearances::TAppearanceType thorns = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 3);
    thorns.avoid = true;
    struct TRow {
        const char* name;
        const appearances::TAppearanceType* blocker;
        std::vector<int32_t> blockedRows;
        bool toldToTheExploredMap;
    };
    const TRow rows[] = {
        { "a wall across the way", &wall, { 98, 99, 100, 101, 102 }, true },
        { "things to avoid on the way", &thorns, { 99, 100, 101 }, true },
        { "a wall the explored map never heard of", &wall, { 98, 99, 100, 101, 102 }, false },
    };
    const TWorldMapCoordinate destination(104, 100, 7);
    for (const TRow& row : rows) {
        // A fresh explored map learns the open ground; the column of the blockers starts as ground again.
        for (int32_t y = 80; y < 120; ++y)
            worldMapStorage->getField({ 102, y, 7 })
                ->setAppearanceInstances({ std::make_shared<appearances::TObjectAppearanceInstance>(
                    groundType, appearances::TAnimationInfo {}) });
        tileStorage = std::make_shared<minimap::TMinimapTileStorage>();
        tileStorage->setWorldMapStorage(worldMapStorage);
        tileStorage->setCurrentFloor(7);
        handler->setMinimapTileStorage(tileStorage);
        handler->resetMovement();
        sent.clear();
        std::set<TWorldMapCoordinate> blocked;
        for (const int32_t y : row.blockedRows) {
            const TWorldMapCoordinate field(102, y, 7);
            worldMapStorage->getField(field)->addAppearanceInstance(
                std::make_shared<appearances::TObjectAppearanceInstance>(*row.blocker, appearances::TAnimationInfo {}));
            blocked.insert(field);
            if (row.toldToTheExploredMap)
                tileStorage->updateFieldIfOnCurrentFloor(field);
        }
        walkTo(destination);
        ASSERT_EQ(sent.size(), 1u) << row.name;
        const auto fields = fieldsOfPath(sent.front(), movementTestStart);
        ASSERT_FALSE(fields.empty()) << row.name << ": " << sent.front();
        EXPECT_EQ(fields.back(), destination) << row.name << ": " << sent.front();
        const auto crossing = std::count_if(
            fields.begin(), fields.end(), [&](const TWorldMapCoordinate& field) { return blocked.count(field) != 0; });
        // Told of the blockers, the planner goes around them; never told, it walks straight into them.
        EXPECT_EQ(crossing == 0, row.toldToTheExploredMap) << row.name << ": " << sent.front();
    }
}

} // namespace
