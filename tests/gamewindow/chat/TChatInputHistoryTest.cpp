/*
 * Checks how the chat input history stores sent texts and when adding one ends browsing. The first
 * test sends each case's texts through addEntry to a fresh history and compares the whole list.
 * The second sets browsePosition by hand and follows how addEntry changes it.
 */
#include "gamewindow/chat/TChatInputHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::gamewindow::tests {
namespace {

struct TChatInputHistoryCase {
    const char* name;
    uint32_t limit;
    // Oldest first, the reverse of expected: sending A, B, C with limit 2 leaves C, B.
    std::vector<QString> sent;
    // Newest first.
    std::deque<QString> expected;
};

TEST(TChatInputHistory, KeepsTheSentTextsNewestFirstWithinItsLimit)
{
    const std::vector<TChatInputHistoryCase> cases {
        { "a repeat of the newest is stored once", 10, { "hail", "hail" }, { "hail" } },
        { "only the newest is compared", 10, { "A", "B", "A" }, { "A", "B", "A" } },
        { "letter case counts", 10, { "trade", "Trade" }, { "Trade", "trade" } },
        { "empty texts are ignored", 10, { "", "first", "" }, { "first" } },
        { "the oldest goes when full", 2, { "A", "B", "C" }, { "C", "B" } },
        { "re-sending the newest of a full history keeps both", 2, { "A", "B", "B" }, { "B", "A" } },
        { "limit 1 keeps the latest", 1, { "A", "B", "C" }, { "C" } },
        { "limit 0 counts as 1", 0, { "A", "B" }, { "B" } },
    };
    for (const TChatInputHistoryCase& test : cases) {
        SCOPED_TRACE(test.name);
        TChatInputHistory history(test.limit);
        for (const QString& text : test.sent)
            history.addEntry(text);
        EXPECT_EQ(history.entries, test.expected);
        // Matters for the case with limit 0: the stored limit becomes 1, so the newest text still
        // has room.
        EXPECT_GE(history.limit, 1u);
    }
}

TEST(TChatInputHistory, ANonEmptyTextEndsTheBrowsingAnEmptyOneDoesNot)
{
    TChatInputHistory history(1000);
    for (const char* text : { "one", "two", "three" })
        history.addEntry(text);
    history.browsePosition = 2;

    history.addEntry("");
    EXPECT_EQ(history.browsePosition, 2u);

    // "three" is already the newest entry, so the size stays 3 while the position drops from 2 to
    // 0.
    history.addEntry("three");
    EXPECT_EQ(history.browsePosition, 0u) << "also when the repeated text is not stored again";
    EXPECT_EQ(history.entries.size(), 3u);

    history.browsePosition = 1;
    history.addEntry("four");
    EXPECT_EQ(history.browsePosition, 0u);
    EXPECT_EQ(history.entries.front(), "four");
}

} // namespace
} // namespace quarn::gamewindow::tests
