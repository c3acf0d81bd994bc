// Picking candidates by type and laying out context menus from a panel's template.
#include "input/ContextMenuTemplates.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

std::vector<int32_t> typesOfActions(const TGameActionList& actions)
{
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    return types;
}

TGameActionList candidatesOfTypes(const std::vector<int32_t>& types)
{
    TGameActionList candidates;
    for (const int32_t type : types)
        candidates.push_back(std::make_shared<TGameActionSimple>(type));
    return candidates;
}

} // namespace

// Type 1 stands for a separator. Template 3, 1, 1, 9, 1 with only 9 available gives just 9, while
// 1, 3, 1, 1, 9 with 3 and 9 gives 3, 1, 9: a run of separators shrinks to one, and leading or
// trailing ones vanish. The entries follow the template's order, not that of the candidates.
TEST(ContextMenuTemplates, SeparatorsOnlyBetweenEntries)
{
    struct TTemplateCase {
        std::vector<int32_t> menuTemplate;
        std::vector<int32_t> candidates;
        std::vector<int32_t> entries;
    };
    const TTemplateCase cases[] = {
        // Nothing before the look and nothing after it: both separators disappear.
        { { 3, 1, 1, 9, 1 }, { 9 }, { 9 } },
        // The separator after use stays; none follows the missing look.
        { { 3, 1, 9, 1, 12 }, { 3, 12 }, { 3, 1, 12 } },
        { { 3, 1, 9, 1, 12 }, { 3, 9, 12 }, { 3, 1, 9, 1, 12 } },
        { { 1, 3, 1, 1, 9 }, { 3, 9 }, { 3, 1, 9 } },
        { { 3, 1, 9 }, {}, {} },
        // Types the template does not name never show.
        { { 9, 1, 3 }, { 3, 33, 9 }, { 9, 1, 3 } },
    };
    for (const auto& testCase : cases) {
        const TGameActionList entries
            = buildContextMenuActionsFromTemplate(candidatesOfTypes(testCase.candidates), testCase.menuTemplate);
        EXPECT_EQ(typesOfActions(entries), testCase.entries);
    }
}

// The two looks share type 9, so comparing the shared pointers shows which object was taken, which
// their types could not.
TEST(ContextMenuTemplates, FirstCandidateOfATypeIsTaken)
{
    const auto firstLook = std::make_shared<TGameActionSimple>(9);
    const auto secondLook = std::make_shared<TGameActionSimple>(9);
    const auto use = std::make_shared<TGameActionSimple>(3);
    const TGameActionList candidates { use, firstLook, secondLook };
    EXPECT_EQ(findGameActionByType(candidates, 9), firstLook);
    EXPECT_EQ(findGameActionByType(candidates, 12), nullptr);
    EXPECT_EQ(buildContextMenuActionsFromTemplate(candidates, { 9, 1, 3 }).front(), firstLook);
    // The type list sets order and repeats: 12 has no candidate and is skipped, 9 gives the first
    // look, 3 the use, and the second 9 the same look again.
    const TGameActionList selected = selectGameActionsByType(candidates, { 12, 9, 3, 9 });
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], firstLook);
    EXPECT_EQ(selected[1], use);
    EXPECT_EQ(selected[2], firstLook);
}

// The simple action also reports type 78 and stands first, so a search by type alone would return
// it. The class has to match as well, and the type still counts: asking for 77 finds nothing.
TEST(ContextMenuTemplates, AChosenTargetIsTakenOnlyFromATargetSelection)
{
    const auto sameTypeOtherClass = std::make_shared<TGameActionSimple>(78);
    const auto chosen = std::make_shared<TGameActionTargetSelected>(nullptr, nullptr);
    EXPECT_EQ(findTargetSelectedGameActionOfType({ sameTypeOtherClass, chosen }, 78), chosen);
    EXPECT_EQ(findTargetSelectedGameActionOfType({ sameTypeOtherClass }, 78), nullptr);
    EXPECT_EQ(findTargetSelectedGameActionOfType({ chosen }, 77), nullptr);
}
