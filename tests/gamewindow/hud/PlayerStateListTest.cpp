// The row of state icons: which records it holds, their order, pictures and hover texts.
#include "gamewindow/hud/PlayerStateList.h"

#include "gamewindow/hud/TStateQMLInfo.h"
#include "shared/ImageProviders.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace gamewindow = quarn::gamewindow;
namespace testsupport = quarn::testsupport;
using gamewindow::buildPlayerStateList;
using gamewindow::getPlayerStateTooltip;
using gamewindow::TStateQMLInfo;

namespace {

// A plain copy of one record, so that whole rows can be compared by value after the records
// themselves are deleted.
struct TRow {
    QString image;
    QString tooltip;
    int32_t priority;

    bool operator==(const TRow& other) const
    {
        return image == other.image && tooltip == other.tooltip && priority == other.priority;
    }
};

// GoogleTest finds this by argument lookup and uses it to print readable rows when a comparison
// fails.
void PrintTo(const TRow& row, std::ostream* os)
{
    *os << row.image.toStdString() << " | " << row.tooltip.toStdString() << " | " << row.priority;
}

class PlayerStateList : public ::testing::Test {
protected:
    // Runs the builder and returns its records as values in list order. The defaults switch every
    // extra off, so a test names only what it needs.
    std::vector<TRow> build(const std::vector<int32_t>& states, bool restingArea = false, bool bonus = false,
        bool guildWar = false, bool hungry = false, uint8_t playerKiller = 0)
    {
        // The list starts with a stale object; if the builder did not clear it, the cast below
        // would yield null and the test would fail.
        QList<QObject*> output { new QObject };
        // The list is cleared, not emptied of what it held: the caller owns the old records.
        std::unique_ptr<QObject> previous(output.front());
        buildPlayerStateList(states, output, restingArea, bonus, guildWar, hungry, playerKiller, "resting here");
        std::vector<TRow> rows;
        for (QObject* object : output) {
            // Takes ownership of the record and deletes it at the end of the pass. That is sound
            // only while records have no parent, which the check below confirms.
            std::unique_ptr<TStateQMLInfo> record(qobject_cast<TStateQMLInfo*>(object));
            EXPECT_NE(record, nullptr);
            if (!record)
                continue;
            EXPECT_EQ(record->parent(), nullptr);
            rows.push_back({ record->imageSource(), record->tooltip(), record->priority() });
        }
        return rows;
    }

    // The expected row for a numbered state. Picture and text come from the same helpers the
    // program offers, so these rows mainly test selection, order and priority.
    static TRow state(int number, int32_t priority)
    {
        return { quarn::shared::getPlayerStateFlagUrl(number), getPlayerStateTooltip(number), priority };
    }

    testsupport::TIdTranslator translator;
};

TEST_F(PlayerStateList, ABlockedProtectionZoneHidesFightingAndTheRowIsOrdered)
{
    // State 7 is left out when 13 and 0 are present, and the rest is sorted by priority, not by
    // input order. Alone, 7 appears with priority 9.
    EXPECT_EQ(build({ 13, 7, 0 }), (std::vector<TRow> { state(0, 0), state(13, 15) }));
    EXPECT_EQ(build({ 7 }), (std::vector<TRow> { state(7, 9) }));
    // Rooted and feared come right after the elemental states.
    EXPECT_EQ(build({ 3, 20, 19, 2 }), (std::vector<TRow> { state(2, 2), state(19, 3), state(20, 4), state(3, 5) }));
    EXPECT_EQ(state(7, 9).tooltip, "playerstatus_fighting %1 %2 %3");
}

TEST_F(PlayerStateList, FlagsRestingAreaAndHungerJoinTheRow)
{
    // Two states plus four extras give six records. Player killer flag 2 uses picture 1, since the
    // pictures count from zero.
    const std::vector<TRow> rows = build({ 27, 0 }, true, true, true, true, 2);
    const std::vector<TRow> expected {
        state(0, 0),
        { quarn::shared::getPlayerStateFlagUrl(28), "resting here", 16 },
        { "image://playerstate-playerkiller-flags/1", "playerstatus_pkflag_partymode %1 %2 %3", 100 },
        { "image://playerstate-guildwar-flag/0", "playerstatus_guildwar %1 %2 %3", 101 },
        { quarn::shared::getPlayerStateFlagUrl(29), "playerstatus_hungry %1 %2 %3", 102 },
        // An unknown state comes after every other record, with no hover text.
        { quarn::shared::getPlayerStateFlagUrl(27), QString(), 9999 },
    };
    EXPECT_EQ(rows, expected);
    // Without the bonus the resting area uses picture 27 instead of 28. The unknown state 27 above
    // has the same picture and differs by its empty text and priority 9999.
    EXPECT_EQ(build({}, true, false).front().image, quarn::shared::getPlayerStateFlagUrl(27));
}

TEST_F(PlayerStateList, PlayerKillerFlagsHaveTheirOwnTexts)
{
    const std::pair<uint8_t, QString> cases[] = {
        { 1, "playerstatus_pkflag_attacker %1 %2 %3" },
        { 3, "playerstatus_pkflag_aggressor %1 %2 %3" },
        { 4, "playerstatus_pkflag_playerkiller %1 %2 %3" },
        { 5, "playerstatus_pkflag_excessive_playerkiller %1 %2 %3" },
        { 6, "playerstatus_pkflag_revenge %1 %2 %3" },
        { 7, QString() },
    };
    // A flag without a text, such as 7, still produces its record, with picture 6 and an empty
    // hover text.
    for (const auto& [flag, tooltip] : cases) {
        const std::vector<TRow> rows = build({}, false, false, false, false, flag);
        // Stops the test before rows[0] is read from an empty result. The cast to int makes the
        // message show a number instead of a character.
        ASSERT_EQ(rows.size(), 1U) << int(flag);
        EXPECT_EQ(rows[0].tooltip, tooltip) << int(flag);
        EXPECT_EQ(rows[0].image, QStringLiteral("image://playerstate-playerkiller-flags/%1").arg(flag - 1));
    }
    EXPECT_TRUE(build({}, false, false, false, false, 0).empty());
}

// Titles list their five placeholders; effect texts carry only the placeholders of their numbers.
class TEffectTextTranslator : public QTranslator {
public:
    // Qt asks the translator installed last first, so this one takes precedence over the fixture's
    // translator until its destructor removes it.
    TEffectTextTranslator() { QCoreApplication::installTranslator(this); }
    ~TEffectTextTranslator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no file loaded reports itself as empty; the override tells Qt that this
    // one has texts.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString id = QString::fromUtf8(sourceText);
        // Must come before the general check below, which this id also matches and which would
        // give it one placeholder instead of two.
        if (id == QLatin1String("playerstatus_hrhpandmanaloss_effect"))
            return id + QStringLiteral(" %1/%2");
        if (id.startsWith(QLatin1String("playerstatus_hr")) && id.endsWith(QLatin1String("_effect")))
            return id + QStringLiteral(" %1");
        if (id.endsWith(QLatin1String("_effect")))
            return id;
        return id + QStringLiteral(" [%1|%2|%3|%4|%5]");
    }
};

TEST_F(PlayerStateList, StatesWithEffectsFillTheirTitlesInOrder)
{
    TEffectTextTranslator effects;
    // One effect fills the first placeholder, and the unused ones stay visible, which shows how
    // many were filled.
    EXPECT_EQ(getPlayerStateTooltip(16), "playerstatus_hex_lesser [playerstatus_hex_lesser_effect|%2|%3|%4|%5]");
    // Effects add up: state 18 lists the lesser and intense effects before its own.
    EXPECT_EQ(getPlayerStateTooltip(18),
        "playerstatus_hex_greater [playerstatus_hex_lesser_effect|playerstatus_hex_intense_effect|"
        "playerstatus_hex_greater_effect|%4|%5]");
    EXPECT_EQ(getPlayerStateTooltip(22),
        "playerstatus_hrspawnoffurthermonsters [playerstatus_hrmonsterteleport_effect 10|"
        "playerstatus_hrspawnoffurthermonsters_effect 0.5|%3|%4|%5]");
    // The last of this group fills all five places. Its final effect takes two numbers, hence
    // 10/10.
    EXPECT_EQ(getPlayerStateTooltip(25),
        "playerstatus_hrhpandmanaloss [playerstatus_hrmonsterteleport_effect 10|"
        "playerstatus_hrspawnoffurthermonsters_effect 0.5|playerstatus_hrdamageincrease_effect 15|"
        "playerstatus_hrmonsterresurrection_effect 10|playerstatus_hrhpandmanaloss_effect 10/10]");
    EXPECT_EQ(getPlayerStateTooltip(26), "playerstatus_manashield [%1|%2|%3|%4|%5]");
    // Number 28 has a picture but no text of its own; the resting area text is passed in by the
    // caller. Numbers outside the known states, such as -1, give an empty string.
    EXPECT_TRUE(getPlayerStateTooltip(28).isEmpty());
    EXPECT_TRUE(getPlayerStateTooltip(-1).isEmpty());
}

} // namespace
