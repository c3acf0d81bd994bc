/*
 * Pins TSkillsWidgetEntryData, one row of the skills widget: its caption, its progress bar and its
 * use from QML. The caption depends on both the entry kind and the separator type, while the
 * progress bar needs a suitable kind and an enabling flag. One signal, changed, reports new
 * values, and QML bindings follow it. Captions are compared by translation id, through the
 * translator the fixture holds.
 */
#include "game/TSkillsWidgetEntryData.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace quarn::game {
namespace {

// Tests that read captions need this fixture, as the expected texts are ids and not real
// translations.
class SkillsWidgetEntryData : public ::testing::Test {
protected:
    testsupport::TIdTranslator translator;
};

// The id translator writes each id followed by its unfilled placeholders.
QString captionOf(EPlayerEntryKind kind, TSkillsWidgetEntryData::ESeparatorType separator)
{
    return TSkillsWidgetEntryData(kind, separator).getCaption();
}

TEST_F(SkillsWidgetEntryData, CaptionsByKindAndRow)
{
    // Only the start is compared, because the unfilled placeholders follow the id. The same kind
    // can give different texts: 35 is a range entry in a plain row but the heading of its block in
    // a CAPTION row. The range number is the kind minus 34, so 35 gives 1 and 39 gives 5.
    struct Case {
        int32_t kind;
        TSkillsWidgetEntryData::ESeparatorType separator;
        QString expectedStart;
    };
    const std::vector<Case> cases = {
        { 2, TSkillsWidgetEntryData::NONE, "level " },
        { 5, TSkillsWidgetEntryData::NONE, "dummy_unknown " },
        { 0, TSkillsWidgetEntryData::NONE, "dummy_unknown " },
        { 41, TSkillsWidgetEntryData::NONE, "dummy_unknown " },
        { 26, TSkillsWidgetEntryData::NONE, "subentry_prefix skill_amount " },
        { 35, TSkillsWidgetEntryData::NONE, "subentry_prefix perfect_shot_range_extra_damage 1 " },
        { 39, TSkillsWidgetEntryData::NONE, "subentry_prefix perfect_shot_range_extra_damage 5 " },
        { 35, TSkillsWidgetEntryData::CAPTION, "perfect_shot_extra_damage_caption " },
        { 24, TSkillsWidgetEntryData::CAPTION, "dummy_unknown " },
        { 23, TSkillsWidgetEntryData::SEPARATOR, "critical_hit_caption " },
        { 33, TSkillsWidgetEntryData::CAPTION, "magic_shield_capacity_bonus_caption " },
    };
    for (const Case& c : cases) {
        const QString caption = captionOf(static_cast<EPlayerEntryKind>(c.kind), c.separator);
        EXPECT_TRUE(caption.startsWith(c.expectedStart)) << c.kind << ": " << caption.toStdString();
    }
    const QString leech = captionOf(PLAYER_ENTRY_LIFE_LEECH_CHANCE, TSkillsWidgetEntryData::CAPTION);
    // The colon comes after the translated text, behind the placeholders, so it is checked at the
    // end.
    EXPECT_TRUE(leech.startsWith("life_leech ") && leech.endsWith(":")) << leech.toStdString();
    // The static caption packs a long and a short variant into one string, with the separator
    // between them, long one first.
    const QStringList experience
        = TSkillsWidgetEntryData::getSkillCaption(PLAYER_ENTRY_EXPERIENCE).split(::shared::textVariantSeparator);
    // ASSERT stops the test here, since the indexing below needs both parts.
    ASSERT_EQ(experience.size(), 2);
    EXPECT_TRUE(experience[0].startsWith("experience ") && experience[1].startsWith("experience_short "));
}

TEST_F(SkillsWidgetEntryData, ProgressBarOnlyForKindsWithProgress)
{
    // Runs over the whole range of kinds, including 0, 5 and 41, which have no caption of their
    // own.
    for (int32_t kind = 0; kind <= 41; ++kind) {
        TSkillsWidgetEntryData row(static_cast<EPlayerEntryKind>(kind), TSkillsWidgetEntryData::NONE);
        row.setProgressBarEnabled(true);
        // The flag alone is not enough: for the other kinds the bar stays hidden even when
        // enabled.
        const bool expected = kind == 2 || kind == 4 || (kind >= 10 && kind <= 16) || kind == 19 || kind == 22;
        EXPECT_EQ(row.isProgressBarVisible(), expected) << kind;
        row.setProgressBarEnabled(false);
        EXPECT_FALSE(row.isProgressBarVisible()) << kind;
    }
}

TEST_F(SkillsWidgetEntryData, SettersAnnounceOnlyChanges)
{
    TSkillsWidgetEntryData row;
    QSignalSpy changed(&row, &TSkillsWidgetEntryData::changed);
    row.setValueString("12");
    row.setValueString("12");
    row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_NEGATIVE);
    row.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_NEGATIVE);
    row.setProgressBarColor(Qt::red);
    row.setProgressBarColor(Qt::red);
    // Visible and a bar value of 0 are already the defaults of a new row, so these two calls are
    // silent. The three signals come from the first call of each pair above.
    row.setEntryVisible(true);
    row.setProgressBarValue(0);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(SkillsWidgetEntryData, QmlCreatesTheRowAndReadsItsEnums)
{
    // The type must be registered before the component is given its text, or the import below
    // cannot be resolved.
    qmlRegisterType<TSkillsWidgetEntryData>("QuarnSkillsRowTest", 1, 0, "SkillsWidgetEntryData");
    // The engine is declared first, so it outlives the component and the row created from it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick 2.15
        import QuarnSkillsRowTest 1.0
        SkillsWidgetEntryData {
            property int captionRow: SkillsWidgetEntryData.CAPTION
            property int negative: SkillsWidgetEntryData.MODIFIER_NEGATIVE
            property bool barShown: progressBarVisible
            property bool shown: entryVisible
            property int separator: separatorType
        })",
        QUrl());
    // create() hands ownership to the caller, so the row is held in a unique_ptr.
    std::unique_ptr<QObject> row(component.create());
    ASSERT_TRUE(row) << component.errorString().toStdString();
    // Fixes the numeric enum values that QML sees: CAPTION is 3 and MODIFIER_NEGATIVE is 2, so
    // reordering the enums shows up here.
    EXPECT_EQ(row->property("captionRow").toInt(), 3);
    EXPECT_EQ(row->property("negative").toInt(), 2);
    EXPECT_FALSE(row->property("barShown").toBool());
    EXPECT_TRUE(row->property("shown").toBool());
    EXPECT_EQ(row->property("separator").toInt(), 0);
    auto* entry = qobject_cast<TSkillsWidgetEntryData*>(row.get());
    ASSERT_TRUE(entry);
    // Changed from C++ on purpose: the QML property can reach 4 only if the setter emits the
    // signal that the binding listens to.
    entry->setSeparatorType(TSkillsWidgetEntryData::XP_BOOST_BUTTON);
    EXPECT_EQ(row->property("separator").toInt(), 4) << "the binding follows changed";
    // setProperty returns false when a declared property cannot be written.
    EXPECT_FALSE(row->setProperty("caption", "written")) << "read-only for QML";
}

} // namespace
} // namespace quarn::game
