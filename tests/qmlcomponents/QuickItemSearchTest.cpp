/*
 * Checks the searches that find items in a QML scene: a target selection under a point, a drop
 * area under a point with matching keys, and the tutorial markers of a whole tree. The fixture
 * registers the C++ types once, then builds a fresh scene for each test, and the searches start
 * from the root or its children. Results are compared by objectName.
 */
#include "QmlTestRegistration.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace quarn::qmlcomponents;

namespace {

// Positions matter here, because the tests' points are chosen against these rectangles. Overlaps,
// stacking order, disabled parents, hidden items and clipping each have their own spot, so
// changing one item can alter the meaning of a case.
const char* const searchScene = R"(
import QtQuick 2.15
import com.brakkon.qmlcomponents 1.0
Item {
    width: 600; height: 400
    component ObjectDrop: DropArea { keys: ["object"] }
    ObjectDrop { objectName: "derivedDrop"; x: 0; y: 320; width: 100; height: 80 }
    QuarnTargetSelection { objectName: "map"; x: 0; y: 0; width: 200; height: 200 }
    Rectangle { objectName: "panel"; x: 50; y: 50; width: 100; height: 100 }
    QuarnTargetSelection { objectName: "high"; x: 250; y: 0; width: 100; height: 100; z: 1 }
    QuarnTargetSelection { objectName: "low"; x: 250; y: 0; width: 100; height: 100 }
    QuarnTargetSelection { objectName: "firstSibling"; x: 250; y: 150; width: 100; height: 50 }
    QuarnTargetSelection { objectName: "laterSibling"; x: 250; y: 150; width: 100; height: 50 }
    Item {
        enabled: false; x: 0; y: 220; width: 100; height: 80
        QuarnTargetSelection { objectName: "insideDisabled"; anchors.fill: parent }
    }
    QuarnTargetSelection { objectName: "invisible"; visible: false; x: 100; y: 220; width: 100; height: 80 }
    QuarnTargetSelection { objectName: "disabled"; enabled: false; x: 400; y: 0; width: 50; height: 50 }
    Item {
        clip: true; x: 200; y: 220; width: 50; height: 80
        QuarnTargetSelection { objectName: "clipped"; x: 60; width: 40; height: 80 }
    }
    Item {
        objectName: "dropWrapper"; x: 400; y: 200; width: 200; height: 200
        DropArea { objectName: "lowerDrop"; keys: ["object"]; anchors.fill: parent }
        Item {
            anchors.fill: parent
            DropArea { objectName: "upperDrop"; keys: ["text"]; anchors.fill: parent }
        }
    }
    QuarnTutorialMarker { objectName: "m1"; markerID: 1 }
    Item {
        QuarnTutorialMarker { objectName: "m2"; markerID: 2 }
        QuarnTutorialMarker {
            objectName: "m3"; markerID: 3
            QuarnTutorialMarker { objectName: "m4"; markerID: 4 }
        }
    }
    QuarnTutorialMarker { objectName: "hidden"; visible: false }
    QuarnTutorialMarker { objectName: "m5"; markerID: 5; z: -1 }
}
)";

class QuickItemSearch : public ::testing::Test {
protected:
    // The scene imports the registered module, so the types must be known before SetUp creates it.
    static void SetUpTestSuite() { quarn::qmlcomponents::testing::registerBuildingBlocks(); }

    void SetUp() override
    {
        QQmlComponent component(&m_engine);
        component.setData(searchScene, QUrl(QStringLiteral("qrc:/searchscene.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_root, nullptr) << component.errorString().toStdString();
    }

    // Gives a missing item a printable name, so that finding nothing is an ordinary expected
    // value.
    static QString nameOf(const QQuickItem* item) { return item ? item->objectName() : QStringLiteral("(none)"); }

    // The engine is declared first so that the scene is destroyed before it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
};

TEST_F(QuickItemSearch, TargetSelectionIsFoundWhereThePointerWouldHitIt)
{
    // At (300, 50) z: 1 beats the later sibling; at (300, 170) z is equal, so the later one is on
    // top. (50, 250) lies in an enabled item whose parent is disabled. At (270, 250) the item
    // spans x 260 to 300, but its clipping parent ends at 250, so the pointer cannot reach it.
    const std::vector<std::pair<QPointF, QString>> cases = {
        { { 100, 100 }, "map" }, // under an unrelated panel
        { { 10, 10 }, "map" },
        { { 300, 50 }, "high" },
        { { 300, 170 }, "laterSibling" },
        { { 50, 250 }, "(none)" },
        { { 150, 250 }, "(none)" },
        { { 420, 20 }, "(none)" },
        { { 270, 250 }, "(none)" },
        { { 590, 10 }, "(none)" },
    };
    for (const auto& [point, expected] : cases) {
        QQuickItem* found = findItemOfClassAt(point, m_root->childItems(), targetSelectionClassName);
        EXPECT_EQ(nameOf(found), expected) << point.x() << "," << point.y();
    }
}

TEST_F(QuickItemSearch, DropAreasAreFilteredByTheirKeys)
{
    const QPointF point(500, 300);
    // Without keys the topmost area wins. With keys, an area that shares none of them is passed
    // over for one further down; one common key is enough, and case counts.
    const std::vector<std::pair<QStringList, QString>> cases = {
        { {}, "upperDrop" },
        { { "text" }, "upperDrop" },
        { { "object" }, "lowerDrop" },
        { { "spell", "object" }, "lowerDrop" },
        { { "Object" }, "(none)" },
    };
    for (const auto& [keys, expected] : cases) {
        QQuickItem* found = findDropItemOfClassAt(point, m_root->childItems(), dropAreaClassName, keys);
        EXPECT_EQ(nameOf(found), expected) << keys.join(',').toStdString();
    }
    // ObjectDrop is an inline component based on DropArea, so a search that accepts only the exact
    // class would miss it.
    EXPECT_EQ(nameOf(findDropItemOfClassAt({ 50, 350 }, m_root->childItems(), dropAreaClassName, { "object" })),
        "derivedDrop")
        << "a drop area made in QML from DropArea is one";
}

TEST_F(QuickItemSearch, TutorialMarkersAreCollectedTopmostAndDeepestFirst)
{
    QStringList names;
    for (TTutorialMarkerQuickItem* marker : findTutorialMarkerItems(m_root.get())) {
        ASSERT_NE(marker, nullptr);
        names << marker->objectName();
    }
    // A child comes before its parent, m4 before m3, and a later sibling before an earlier one. m5
    // is declared last but has z: -1, so it comes last. The invisible marker is left out.
    EXPECT_EQ(names, QStringList({ "m4", "m3", "m2", "m1", "m5" }));
}

TEST(TTutorialMarkerQuickItem, WritingTheSameIdEmitsNothing)
{
    TTutorialMarkerQuickItem marker;
    QSignalSpy changed(&marker, &TTutorialMarkerQuickItem::markerIDChanged);
    // The id is already 0 here, so of the three writes only the first 17 changes anything.
    marker.setMarkerID(0);
    marker.setMarkerID(17);
    marker.setMarkerID(17);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(marker.getMarkerID(), 17);
}

} // namespace
