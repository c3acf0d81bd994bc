// A click picks one candidate by the control scheme, the loot scheme, the place, the button and the modifiers.
#include "input/TMouseInputToGameActionMapper.h"
#include "input/TGameActionSimple.h"

#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

// Kept as int, so that modifiers can be joined with | and passed to the int parameters of types().
constexpr int mapperLeft = Qt::LeftButton;
constexpr int mapperRight = Qt::RightButton;
constexpr int mapperShift = Qt::ShiftModifier;
constexpr int mapperCtrl = Qt::ControlModifier;
constexpr int mapperAlt = Qt::AltModifier;

class MouseMapperTest : public ::testing::Test {
protected:
    // Fills the mapper with the full set of tables but selects none; each test calls selectScheme
    // itself before it looks anything up.
    MouseMapperTest()
    {
        for (const auto& [scheme, table] : mouseControlTables())
            mapper.insertScheme(scheme, table);
    }

    std::vector<int32_t> types(int kind, int button, int modifiers) const
    {
        return mapper.findMouseActionTypes(kind, button, modifiers);
    }

    TMouseInputToGameActionMapper mapper;
};

} // namespace

TEST_F(MouseMapperTest, LaterRowOfAnyKindWinsAndAClickedKindBeatsAnyKind)
{
    mapper.selectScheme(2, 0);
    // Row 7 (any modifiers) and row 9 (none) match; the later one wins.
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0), (std::vector<int32_t> { 2, 158 }));
    // Alt rules out row 9, which asks for no modifiers, so row 7 is left with 158 alone.
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperRight, mapperAlt), (std::vector<int32_t> { 158 }));
    mapper.selectScheme(1, 1);
    EXPECT_EQ(types(MOUSE_CONTROL_BATTLE_LIST_ENTRY, mapperLeft, 0), (std::vector<int32_t> { 33, 34 }));
    // No row fits Shift and Alt together, and the answer is an empty list, not a fallback to fewer
    // modifiers.
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, mapperShift | mapperAlt), std::vector<int32_t> {});
}

TEST_F(MouseMapperTest, ResolvesTheFirstCandidateOfThePreferredTypes)
{
    mapper.selectScheme(1, 1);
    const auto use = std::make_shared<TGameActionSimple>(3);
    const auto stopAttack = std::make_shared<TGameActionSimple>(34);
    const auto look = std::make_shared<TGameActionSimple>(9);
    // use (3) stands ahead of stopAttack (34) among the candidates, but 34 is chosen: the order of
    // the row's types decides, not the order of the candidates.
    EXPECT_EQ(
        mapper.resolveMouseClickAction(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0, { look, use, stopAttack }), stopAttack);
    EXPECT_EQ(mapper.resolveMouseClickAction(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0, { look, use }), use);
    // Nothing of the listed types: nothing to publish.
    EXPECT_EQ(mapper.resolveMouseClickAction(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0, { look }), nullptr);
    EXPECT_EQ(mapper.resolveMouseClickAction(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0, {}), nullptr);
}

TEST_F(MouseMapperTest, EachLootSchemeEditsTheClassicTable)
{
    // The unedited table, against which the row counts are measured: loot scheme 1 keeps the
    // count, 0 adds a row and 2 takes one away.
    const TMouseControlTable& classic = mouseControlTables().at(1);

    mapper.selectScheme(1, 1);
    EXPECT_EQ(mapper.getActiveTable().size(), classic.size());
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperRight, mapperShift), (std::vector<int32_t> { 12 }));

    mapper.selectScheme(1, 0);
    // An ASSERT, since rows 13 and 14 are read by index further down.
    ASSERT_EQ(mapper.getActiveTable().size(), classic.size() + 1);
    // Type 12 is among the plain right click's types here; with Shift held, 33, 34 and 12 drop out
    // and the rest keep their order.
    EXPECT_EQ(
        types(MOUSE_CONTROL_WORLD_MAP, mapperRight, 0), (std::vector<int32_t> { 33, 34, 3, 12, 5, 4, 26, 27, 158 }));
    EXPECT_EQ(
        types(MOUSE_CONTROL_WORLD_MAP, mapperRight, mapperShift), (std::vector<int32_t> { 3, 5, 4, 26, 27, 158 }));
    // The new slot row stands right before the slot's plain left click.
    const TMouseControlRow& inserted = mapper.getActiveTable()[13];
    EXPECT_EQ(inserted.objectKind, MOUSE_CONTROL_OBJECT_SLOT);
    EXPECT_EQ(inserted.button, mapperRight);
    EXPECT_EQ(inserted.modifiers, 0);
    EXPECT_EQ(mapper.getActiveTable()[14].actions, (std::vector<int32_t> { 12 }));
    EXPECT_EQ(
        types(MOUSE_CONTROL_OBJECT_SLOT, mapperRight, 0), (std::vector<int32_t> { 33, 34, 3, 5, 4, 26, 27, 158 }));

    mapper.selectScheme(1, 2);
    ASSERT_EQ(mapper.getActiveTable().size(), classic.size() - 1);
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, 0), (std::vector<int32_t> { 12, 41 }));
    // Under loot scheme 1 the same click gave 12; now no row matches it.
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperRight, mapperShift), std::vector<int32_t> {});

    // Selecting again starts from a fresh copy: no edit is applied twice.
    mapper.selectScheme(1, 2);
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, 0), (std::vector<int32_t> { 12, 41 }));
}

TEST_F(MouseMapperTest, LootSchemeMattersOnlyForTheClassicScheme)
{
    for (const int scheme : { 2, 3 }) {
        for (const int lootScheme : { 0, 1, 2 }) {
            mapper.selectScheme(scheme, lootScheme);
            // Equal size shows that the row count is unchanged; contents are checked for one click
            // of scheme 3 below.
            EXPECT_EQ(mapper.getActiveTable().size(), mouseControlTables().at(scheme).size());
        }
    }
    mapper.selectScheme(3, 2);
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, 0), (std::vector<int32_t> { 198 }));
    // The same loot scheme does take effect once the classic scheme is chosen.
    mapper.selectScheme(1, 2);
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, 0), (std::vector<int32_t> { 12, 41 }));
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, mapperCtrl), (std::vector<int32_t> { 2, 158 }));
}

TEST_F(MouseMapperTest, UnknownSchemeFallsBackToTheClassicOne)
{
    // Has to exist before selectScheme, or the warning would be missed.
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    mapper.selectScheme(7, 2);
    EXPECT_EQ(mapper.getControlScheme(), 1);
    // The fallback keeps the loot scheme that was asked for: 12 and 41 are the plain left click's
    // types under loot scheme 2.
    EXPECT_EQ(types(MOUSE_CONTROL_WORLD_MAP, mapperLeft, 0), (std::vector<int32_t> { 12, 41 }));
    EXPECT_TRUE(warnings.text().contains("scheme 7")) << warnings.text().toStdString();

    // No scheme was inserted, so the fallback finds nothing either; the table stays empty and even
    // a candidate at hand resolves to null.
    TMouseInputToGameActionMapper empty;
    empty.selectScheme(2, 0);
    EXPECT_TRUE(empty.getActiveTable().empty());
    EXPECT_EQ(empty.resolveMouseClickAction(0, mapperLeft, 0, { std::make_shared<TGameActionSimple>(41) }), nullptr);
}
