// The layout of the movable widgets: what a save writes for the widgets in the columns, how a stored layout turns
// into columns and open requests (also in a narrow window), the guard after a collapsed restore, and a stored
// layout from real JSON that comes back equal after a restore and the next save.
#include "gamewindow/sidebarbase/SidebarLayout.h"

#include "config/SidebarWidgetSettingsJson.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionToggleWidget.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace quarn;
using namespace quarn::gamewindow;
using config::TSidebarOpenWidgets;
using config::TSidebarWidgetEntry;

namespace {

using TLayoutColumns = std::vector<std::vector<TSidebarWidgetEntry>>;

// An open request as (action type, kind or -1, instance, target column).
struct TLayoutRequest {
    int type;
    int kind;
    int instance;
    int target;
    bool operator==(const TLayoutRequest& other) const
    {
        return type == other.type && kind == other.kind && instance == other.instance && target == other.target;
    }
};

std::ostream& operator<<(std::ostream& out, const TLayoutRequest& request)
{
    return out << "{" << request.type << ", " << request.kind << ", " << request.instance << ", " << request.target
               << "}";
}

std::vector<TLayoutRequest> layoutRequestsOf(const TSidebarLayoutRestore& plan)
{
    std::vector<TLayoutRequest> requests;
    for (const auto& action : plan.actions) {
        if (const auto* toggle = dynamic_cast<const input::TGameActionToggleWidget*>(action.get()))
            requests.push_back({ toggle->getType(), toggle->getWidgetKind(), 0, toggle->getTargetSidebarId() });
        else if (const auto* list
            = dynamic_cast<const input::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(action.get()))
            requests.push_back({ list->getType(), -1, list->getBattleListId(), list->getTargetSidebarId() });
        else if (const auto* container
            = dynamic_cast<const input::TGameActionOpenContainerInSpecificSidebar*>(action.get()))
            requests.push_back(
                { container->getType(), -1, container->getContainerId(), container->getTargetSidebarId() });
        else
            ADD_FAILURE() << "an action of type " << action->getType();
    }
    return requests;
}

TEST(SidebarLayout, ColumnsInIdOrderWithTheirNumberedWidgetsByNumber)
{
    const std::vector<TOpenWidgetPlace> widgets {
        { 1, 254, 3, 0 },
        { 0, 0, 1, 0 },
        { 3, 0, 2, 100 },
        { 8, 7, 5, 1 },
        { 1, 4, 1, 100 },
        // No number yet: left out, but its column stays.
        { 6, 0, 0, 2 },
        { 5, 0, -1, 2 },
        // Outside every column: a column of its own after the left-hand ones.
        { 12, 0, 4, noSidebarId },
    };
    const TSidebarOpenWidgets layout = collectSidebarLayout({ 0, 1, 2, 100 }, widgets, 1);
    const TLayoutColumns expected { { { 0, 0 }, { 1, 254 } }, { { 8, 7 } }, {}, { { 1, 4 }, { 3, 0 } }, { { 12, 0 } } };
    EXPECT_EQ(layout.sidebars, expected);
    EXPECT_EQ(layout.leftSidebarCount, 1);

    // Equal numbers in one column keep no particular order, but both widgets are kept.
    const TSidebarOpenWidgets equal = collectSidebarLayout({ 0 }, { { 0, 0, 2, 0 }, { 3, 0, 2, 0 } }, 0);
    ASSERT_EQ(equal.sidebars.size(), 1U);
    EXPECT_EQ(equal.sidebars[0].size(), 2U);
    EXPECT_TRUE(collectSidebarLayout({}, {}, 0).sidebars.empty());
}

struct TRestoreCase {
    const char* name;
    TLayoutColumns stored;
    int leftCount;
    double width;
    int right;
    int left;
    std::vector<TLayoutRequest> requests;
    bool collapsed;
};

class SidebarLayoutRestore : public ::testing::TestWithParam<TRestoreCase> { };

TEST_P(SidebarLayoutRestore, ColumnCountsAndRequestsInOrder)
{
    const TRestoreCase& c = GetParam();
    const TSidebarLayoutRestore plan = planSidebarLayoutRestore({ c.stored, c.leftCount }, c.width);
    EXPECT_EQ(plan.rightSidebars, c.right);
    EXPECT_EQ(plan.leftSidebars, c.left);
    EXPECT_EQ(layoutRequestsOf(plan), c.requests);
    EXPECT_EQ(plan.collapsed, c.collapsed);
}

const TLayoutColumns storedTwoColumns { { { 1, 254 }, { 0, 0 } }, { { 3, 0 }, { 8, 9 } } };

INSTANTIATE_TEST_SUITE_P(Cases, SidebarLayoutRestore,
    ::testing::Values(TRestoreCase { "twoColumnsOneLeft", storedTwoColumns, 1, 1200, 1, 1,
                          { { 74, -1, 254, 0 }, { 72, 0, 0, 0 }, { 72, 3, 0, 100 }, { 73, -1, 9, 100 } }, false },
        TRestoreCase { "leftCountAsLargeAsTheColumns", storedTwoColumns, 2, 1200, 2, 0,
            { { 74, -1, 254, 0 }, { 72, 0, 0, 0 }, { 72, 3, 0, 1 }, { 73, -1, 9, 1 } }, false },
        TRestoreCase { "leftCountAboveTheColumns", storedTwoColumns, 5, 1200, 2, 0,
            { { 74, -1, 254, 0 }, { 72, 0, 0, 0 }, { 72, 3, 0, 1 }, { 73, -1, 9, 1 } }, false },
        // Three columns need 3 * 176 + 240 = 768 pixels.
        TRestoreCase { "threeColumnsIn500Pixels", { { { 0, 0 } }, { { 3, 0 } }, { { 6, 0 } } }, 1, 500, 1, 0,
            { { 72, 0, 0, 0 } }, true },
        TRestoreCase { "threeColumnsIn767Pixels", { { { 0, 0 } }, { { 3, 0 } }, { { 6, 0 } } }, 0, 767, 1, 0,
            { { 72, 0, 0, 0 } }, true },
        TRestoreCase { "threeColumnsIn768Pixels", { { { 0, 0 } }, { { 3, 0 } }, { { 6, 0 } } }, 0, 768, 3, 0,
            { { 72, 0, 0, 0 }, { 72, 3, 0, 1 }, { 72, 6, 0, 2 } }, false },
        TRestoreCase { "widthNotKnownYet", storedTwoColumns, 0, 0, 2, 0,
            { { 74, -1, 254, 0 }, { 72, 0, 0, 0 }, { 72, 3, 0, 1 }, { 73, -1, 9, 1 } }, false },
        TRestoreCase { "noColumns", {}, 0, 1200, 1, 0, {}, false },
        // One column in a narrow window loses nothing.
        TRestoreCase { "oneColumnNarrow", { { { 6, 0 } } }, 0, 300, 1, 0, { { 72, 6, 0, 0 } }, false },
        // The second request of a kind closes what the first opened.
        TRestoreCase { "aKindStoredTwice", { { { 6, 0 }, { 6, 0 } } }, 0, 1200, 1, 0,
            { { 72, 6, 0, 0 }, { 72, 6, 0, 0 } }, false }),
    [](const ::testing::TestParamInfo<TRestoreCase>& info) { return std::string(info.param.name); });

TEST(SidebarLayout, AfterACollapsedRestoreItsLayoutIsNotSavedUntilItChanges)
{
    const TSidebarOpenWidgets collapsedResult { { { { 0, 0 } } }, 0 };
    std::optional<TSidebarOpenWidgets> guard = collapsedResult;
    EXPECT_FALSE(isLayoutToBeSaved(collapsedResult, guard));
    EXPECT_FALSE(isLayoutToBeSaved(collapsedResult, guard));
    ASSERT_TRUE(guard.has_value());

    // The player changed something: saved, and from then on every layout is.
    const TSidebarOpenWidgets changed { { { { 0, 0 }, { 3, 0 } } }, 0 };
    EXPECT_TRUE(isLayoutToBeSaved(changed, guard));
    EXPECT_FALSE(guard.has_value());
    EXPECT_TRUE(isLayoutToBeSaved(collapsedResult, guard));

    std::optional<TSidebarOpenWidgets> none;
    EXPECT_TRUE(isLayoutToBeSaved(collapsedResult, none));
}

// Carries out open requests as the columns do: each request appends its widget at the bottom of its target column
// with the next number there; a toggle of an open single kind closes it.
std::vector<TOpenWidgetPlace> carryOutLayoutRequests(const TSidebarLayoutRestore& plan)
{
    std::vector<TOpenWidgetPlace> open;
    std::map<int, int> nextNumber;
    for (const TLayoutRequest& request : layoutRequestsOf(plan)) {
        const int kind = request.type == 74 ? 1 : request.type == 73 ? 8 : request.kind;
        const auto same = std::find_if(open.begin(), open.end(),
            [&](const TOpenWidgetPlace& place) { return place.kind == kind && place.instance == request.instance; });
        if (request.type == 72 && same != open.end()) {
            open.erase(same);
            continue;
        }
        open.push_back(
            { kind, request.instance, ++nextNumber[request.target], static_cast<TSidebarID>(request.target) });
    }
    return open;
}

TEST(SidebarLayout, AStoredLayoutComesBackAsItWasReadAfterARestoreAndASave)
{
    // Written by hand as a player's file might hold it: entries that cannot be read, a kind stored twice, and a
    // party list (which the layout keeps as the battle list it is).
    const QByteArray stored = R"({"openWidgetsOrderPerSidebar": [
        [{"type": "battleList", "instance": 254}, {"type": "skills"}, "broken", {"type": "battleList"}],
        [{"type": "vip", "instance": 3}, {"type": "nothingKnown"}, {"type": "container", "instance": 4}],
        [{"type": "prey"}, {"type": "prey"}, {"type": "spellList"}, {"type": "battleList", "instance": 253}]],
        "leftSidebarCount": 1})";
    const TSidebarOpenWidgets read = config::readOpenWidgets(QJsonDocument::fromJson(stored).object());
    const TLayoutColumns readColumns { { { 1, 254 }, { 0, 0 } }, { { 3, 0 }, { 8, 4 } },
        { { 5, 0 }, { 5, 0 }, { 6, 0 }, { 1, 253 } } };
    ASSERT_EQ(read.sidebars, readColumns);

    const TSidebarLayoutRestore plan = planSidebarLayoutRestore(read, 1600);
    ASSERT_EQ(plan.rightSidebars, 2);
    ASSERT_EQ(plan.leftSidebars, 1);
    const TSidebarOpenWidgets saved
        = collectSidebarLayout({ 0, 1, 100 }, carryOutLayoutRequests(plan), plan.leftSidebars);
    // The prey stored twice is opened and closed again; everything else is where it was.
    const TLayoutColumns savedColumns { { { 1, 254 }, { 0, 0 } }, { { 3, 0 }, { 8, 4 } }, { { 6, 0 }, { 1, 253 } } };
    EXPECT_EQ(saved.sidebars, savedColumns);
    EXPECT_EQ(saved.leftSidebarCount, 1);
    EXPECT_EQ(config::readOpenWidgets(config::writeOpenWidgets(saved)), saved);
}

// The older single list comes back as the one column it was.
TEST(SidebarLayout, TheOlderFlatLayoutComesBackAsOneColumn)
{
    const QByteArray stored = R"({"openWidgetsOrder": [{"type": "skills"}, {"type": "battleList", "instance": 254}]})";
    const TSidebarOpenWidgets read = config::readOpenWidgets(QJsonDocument::fromJson(stored).object());
    const TSidebarLayoutRestore plan = planSidebarLayoutRestore(read, 1200);
    EXPECT_EQ(plan.rightSidebars, 1);
    EXPECT_EQ(layoutRequestsOf(plan), (std::vector<TLayoutRequest> { { 72, 0, 0, 0 }, { 74, -1, 254, 0 } }));
    const TSidebarOpenWidgets saved = collectSidebarLayout({ 0 }, carryOutLayoutRequests(plan), 0);
    EXPECT_EQ(saved, read);
}

} // namespace
