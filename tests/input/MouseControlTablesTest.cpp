/*
 * Pins the rows of mouse schemes 1 to 3, the lookup over them and two movement key lists to
 * literal values. The expected rows are short strings that expectTable splits and compares with
 * the real table position by position. Position matters because findMouseControlActions lets a
 * later row win over an earlier match. The lookup test runs on the same tables, so changing one
 * row can fail both tests.
 */
#include "input/MouseControlTables.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

// Rows written as in the scheme tables: "kind button modifiers actions".
const std::map<QString, int> buttons { { "L", Qt::LeftButton }, { "R", Qt::RightButton }, { "M", Qt::MiddleButton } };
// Combined names are the OR of the single bits: CA is 0x04000000 | 0x08000000 = 0x0C000000. The
// value for "any" has all three bits set, so a row cannot ask for exactly Shift, Ctrl and Alt
// together.
const std::map<QString, int> modifierNames { { "none", 0 }, { "S", 0x02000000 }, { "C", 0x04000000 },
    { "A", 0x08000000 }, { "CA", 0x0C000000 }, { "SC", 0x06000000 }, { "any", 0x0E000000 } };

// An unknown button or modifier name throws from at(), while a mistyped number silently becomes 0
// through toInt(). Actions are compared in order, so 9,10 is not the same as 10,9.
void expectTable(int scheme, const std::vector<const char*>& rows)
{
    const TMouseControlTable& table = mouseControlTables().at(scheme);
    // Keeps table[i] within bounds below. A failed ASSERT leaves just this helper, so the calling
    // test still goes on to the other schemes.
    ASSERT_EQ(table.size(), rows.size()) << "scheme " << scheme;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QStringList fields = QString(rows[i]).split(' ');
        std::vector<int> actions;
        for (const QString& action : fields[3].split(','))
            actions.push_back(action.toInt());
        const TMouseControlRow& row = table[i];
        EXPECT_EQ(row.objectKind, fields[0].toInt()) << scheme << " row " << i + 1;
        EXPECT_EQ(row.button, buttons.at(fields[1])) << scheme << " row " << i + 1;
        EXPECT_EQ(row.modifiers, modifierNames.at(fields[2])) << scheme << " row " << i + 1;
        EXPECT_EQ(row.actions, actions) << scheme << " row " << i + 1;
    }
}

} // namespace

TEST(MouseControlTables, EverySchemeHoldsItsRows)
{
    // With three entries in total and at() succeeding for 1, 2 and 3, no other scheme number can
    // exist.
    ASSERT_EQ(mouseControlTables().size(), 3u);
    expectTable(1,
        { "0 L none 41", "0 M none 9,10,158", "0 L S 9,10,158", "0 L C 2,158", "0 L A 33,158", "0 L CA 33,158",
            "0 R none 33,34,3,5,4,26,27,158", "0 R C 2,158", "0 R S 12", "1 L none 33,34", "1 R none 2",
            "2 L none 9,10,158", "2 R none 2", "3 L none 12", "3 L A 3,5,4,26,27", "3 L CA 3,5,4,26,27", "3 R S 158",
            "4 R any 2", "5 R any 2", "6 R any 2", "6 L SC 24", "6 L any 41", "7 R any 2", "8 L none 273", "8 R none 2",
            "9 L none 279", "9 R any 2", "9 L SC 24", "9 L S 41", "10 R none 2" });
    // "0 R any" has to stand before the other right button rows of kind 0. Placed after them it
    // would win for all modifiers and hide them.
    expectTable(2,
        { "0 L none 41", "0 M none 41", "0 L S 9,10,158", "0 L C 3,5,4,26,27,158", "0 L A 33,34,158",
            "0 L CA 33,34,158", "0 R any 158", "0 R C 3,5,4,26,27,158", "0 R none 2,158", "0 R S 12", "1 L none 33,34",
            "1 L C 2", "2 L none 9,10,158", "2 L C 2", "3 L A 2", "3 L CA 2", "3 R S 12", "4 R any 2", "5 R any 2",
            "6 R any 2", "6 L SC 24", "6 L any 41", "7 R any 2", "8 L none 273", "8 R none 2", "9 L none 279",
            "9 R any 2", "9 L SC 24", "9 L S 41", "10 R none 2" });
    expectTable(3,
        { "0 L none 198", "0 L S 9,10,158", "0 L C 41,158", "0 L A 12,158", "0 M none 41,158", "0 R none 2,158",
            "3 L C 27", "3 L A 12", "6 L SC 24", "4 R any 2", "5 R any 2", "7 R any 2", "8 L none 273", "8 R none 2",
            "9 L none 279", "9 R any 2", "9 L SC 24", "9 L S 41", "10 R none 2" });
}

TEST(MouseControlTables, LookupPrefersTheClickedKindThenTheLastRowOfAnyKind)
{
    const auto& classic = mouseControlTables().at(1);
    const auto& legacy = mouseControlTables().at(2);
    const int objectSlot = MOUSE_CONTROL_OBJECT_SLOT;
    // The object slot is kind 3, which has no "R none" row here, so the row of kind 0 answers.
    EXPECT_EQ(findMouseControlActions(classic, objectSlot, Qt::RightButton, 0),
        (std::vector<int> { 33, 34, 3, 5, 4, 26, 27, 158 }));
    // "0 L A" (33,158) matches too, but the row of the clicked kind goes first.
    EXPECT_EQ(findMouseControlActions(classic, objectSlot, Qt::LeftButton, Qt::AltModifier),
        (std::vector<int> { 3, 5, 4, 26, 27 }));
    // Two rows of kind 0 match: "0 R any" (158) and, further down, "0 R C". The later one wins.
    EXPECT_EQ(findMouseControlActions(legacy, MOUSE_CONTROL_WORLD_MAP, Qt::RightButton, Qt::ControlModifier),
        (std::vector<int> { 3, 5, 4, 26, 27, 158 }));
    // Any modifiers match a row marked so; the world map sees only rows of kind 0.
    EXPECT_EQ(findMouseControlActions(classic, MOUSE_CONTROL_MINIMAP, Qt::LeftButton, Qt::AltModifier),
        (std::vector<int> { 41 }));
    // Kind 0 has right button rows for none, C and S in scheme 1, so Alt finds nothing and the
    // result is an empty list. The "R any" rows of other kinds are not considered.
    EXPECT_EQ(findMouseControlActions(classic, MOUSE_CONTROL_WORLD_MAP, Qt::RightButton, Qt::AltModifier),
        std::vector<int> {});
    EXPECT_EQ(findMouseControlActions(mouseControlTables().at(3), MOUSE_CONTROL_VIP_ENTRY, Qt::LeftButton, 0),
        (std::vector<int> { 198 }));
}

TEST(MovementKeyLists, ModifierAndArrowKeys)
{
    const std::vector<std::pair<int, bool>> modifiers { { 0x01000020, false }, { 0x01000021, false },
        { 0x01000023, false }, { 0x01000022, false }, { 0x01001103, false } };
    EXPECT_EQ(movementBlockingModifierKeys, modifiers);
    // The same four arrow keys come twice in the same order, first with false and then with true.
    // The vector comparison makes both the order and the flags part of the expectation.
    const std::vector<std::pair<int, bool>> arrows { { 0x01000013, false }, { 0x01000015, false },
        { 0x01000012, false }, { 0x01000014, false }, { 0x01000013, true }, { 0x01000015, true }, { 0x01000012, true },
        { 0x01000014, true } };
    EXPECT_EQ(movementArrowKeys, arrows);
}
