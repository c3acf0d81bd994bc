/*
 * Checks the record of a VIP group and the constant that stands for no group. Code can test for
 * "no group" by comparing with that constant, which works only if the comparison covers each
 * field.
 */
#include "creatures/TVipGroupData.h"

#include <gtest/gtest.h>

#include <functional>

using quarn::creatures::nullVipGroupData;
using quarn::creatures::TVipGroupData;

TEST(TVipGroupData, TheNullGroupIsGroup255WithoutNameAndNotEditable)
{
    EXPECT_EQ(nullVipGroupData.groupId, 255);
    EXPECT_TRUE(nullVipGroupData.name.isEmpty());
    EXPECT_FALSE(nullVipGroupData.editable);
    // A group record that was never filled means no group.
    EXPECT_EQ(TVipGroupData(), nullVipGroupData);
}

TEST(TVipGroupData, EveryFieldTakesPartInEquality)
{
    // Each entry changes one field only, so a field left out of the comparison fails its own case.
    const std::vector<std::function<void(TVipGroupData&)>> changes {
        [](TVipGroupData& group) { group.groupId = 0; },
        [](TVipGroupData& group) { group.name = QStringLiteral("Friends"); },
        [](TVipGroupData& group) { group.editable = true; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // Starts from the constant again, so the changes do not add up.
        TVipGroupData group = nullVipGroupData;
        changes[i](group);
        EXPECT_NE(group, nullVipGroupData) << i;
        // Tests the equality operator as well, which must agree with the inequality above.
        EXPECT_FALSE(group == nullVipGroupData) << i;
        TVipGroupData copy = group;
        EXPECT_EQ(copy, group) << i;
    }
}
