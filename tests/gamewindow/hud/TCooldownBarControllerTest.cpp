// The cooldown strip: the idle groups, one rebuild per cooldown change on the next frame, spells
// whose icon lies outside the strip left out, the spells' hover texts, and entries that are filled
// again for later lists but never while the bar shows them.
#include "gamewindow/hud/TCooldownBarController.h"

#include "game/RuneTable.h"
#include "gamewindow/hud/TCooldownProgressDataForQML.h"
#include "protobuf/server_combat.pb.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include "HudTestSupport.h"

#include <QEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickImageProvider>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <set>

using quarn::gamewindow::TCooldownBarController;
using quarn::gamewindow::TCooldownProgressDataForQML;
using quarn::gamewindow::hudtest::THudTestSession;

namespace {

// The spell table with some rows given another icon or cooldown.
class TAdjustedSpellInfoStorage : public quarn::game::TSpellInfoStorage {
public:
    // The replacement is done on the optional copy that the base lookup returned, so the stored
    // rows keep their own values. An id that the base table doesn't know stays empty even when one
    // of the maps has an entry for it.
    std::optional<quarn::game::TSpellInfo> findSpellInfo(uint16_t spellId) const override
    {
        std::optional<quarn::game::TSpellInfo> info = TSpellInfoStorage::findSpellInfo(spellId);
        // The count test comes first because the lookup is const: operator[] can't be used on the
        // map here, and at() throws for a missing key.
        if (info && icons.count(spellId) != 0)
            info->iconIndex = icons.at(spellId);
        if (info && cooldowns.count(spellId) != 0)
            info->cooldown = cooldowns.at(spellId);
        return info;
    }
    // Filling this map tells nobody. A test that changes an icon after the spell has been shown
    // must emit spellModificationsApplied itself.
    std::map<uint16_t, uint16_t> icons;
    // Milliseconds: 2500 shows up as "2" in a hover text and 7000 as "7".
    std::map<uint16_t, int64_t> cooldowns;
};

// Stands in for the bar's item and counts how often each list was written.
class TBarItem : public QObject {
public:
    // The class declares no Qt properties, so a setProperty call on it creates or changes a
    // dynamic property, and QObject reports that through this event. Counting the events therefore
    // counts the writes for each list name without any signal.
    bool event(QEvent* event) override
    {
        // The cast relies on the type check above it. A name seen for the first time starts at
        // zero, because operator[] creates its counter.
        if (event->type() == QEvent::DynamicPropertyChange)
            ++writes[static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName()];
        return QObject::event(event);
    }

    // Reads a list back out of the dynamic property. A property that was never set also gives an
    // empty list, so emptiness alone doesn't prove that the list was written.
    QList<TCooldownProgressDataForQML*> list(const char* name) const
    {
        QList<TCooldownProgressDataForQML*> entries;
        // An object of another class becomes a null entry instead of being dropped, so the size
        // still matches what was written. That is why expectIdleGroups checks each pointer before
        // using it.
        for (QObject* entry : property(name).value<QList<QObject*>>())
            entries << qobject_cast<TCooldownProgressDataForQML*>(entry);
        return entries;
    }

    std::map<QByteArray, int> writes;
};

// Group ids in the order of the bar's entries; 5 isn't among them. A position is therefore not an
// id: entry 1 is group 2, and entry 4 is group 6.
constexpr uint8_t shownGroups[] = { 1, 2, 3, 4, 6, 7, 8, 9, 10 };

// Members are built in the order they are declared and destroyed in reverse, and several of them
// point to earlier ones, so the order of the declarations below matters.
class CooldownBar : public ::testing::Test {
protected:
    CooldownBar()
    {
        // This body runs after every member has been built, the controller included. The idle
        // lists are already written by then, and only later lookups see the icons set here.
        quarn::shared::registerImageProviders(&engine);
        // The synthetic strip is short: the spells used here get icons inside it.
        spells.icons = { { 1, 0 }, { 2, 1 } };
    }

    // Compares the whole group list with its resting state. An ASSERT in here leaves only this
    // helper: the calling test is marked as failed but runs on, so its later lines can't rely on
    // the size checked here.
    void expectIdleGroups() const
    {
        const QList<TCooldownProgressDataForQML*> groups = bar.list("spellGroupCooldowns");
        ASSERT_EQ(groups.size(), 9);
        for (int i = 0; i < 9; ++i) {
            ASSERT_NE(groups[i], nullptr);
            EXPECT_EQ(groups[i]->sourceURL(), quarn::shared::getSpellGroupIconUrl(shownGroups[i]));
            EXPECT_EQ(groups[i]->remainingDurationMilliseconds(), 0);
            // An idle group has a total of 1, not 0, so that remaining divided by total is 0/1 and
            // never 0/0.
            EXPECT_EQ(groups[i]->totalDurationMilliseconds(), 1);
            EXPECT_EQ(groups[i]->tooltip(), ::shared::getSpellGroupDisplayName(shownGroups[i]));
        }
    }

    // Declared first, so it exists before the controller is built and goes away after it.
    quarn::testsupport::TIdTranslator translator;
    QQmlEngine engine;
    TAdjustedSpellInfoStorage spells;
    quarn::game::TPassiveAbilityInfoStorage abilities;
    // Takes the addresses of the two storages above, so it has to stay below them.
    std::shared_ptr<THudTestSession> session = std::make_shared<THudTestSession>(&spells, &abilities);
    TBarItem bar;
    // Declared after spells and bar because it holds pointers to both. It is destroyed before
    // them, which matters because a controller empties the bar's lists when it goes away.
    TCooldownBarController controller { &spells, &bar };
    // Milliseconds. The tests pass every timestamp in themselves, so nothing waits for a real
    // clock, and the value leaves room for start times before it, such as now - 400.
    static constexpr int64_t now = 500'000;
};

TEST_F(CooldownBar, ASessionStartsWithNineIdleGroupsAndNoSpells)
{
    // The idle groups are there before any session is set: building the controller is enough to
    // write them.
    expectIdleGroups();
    controller.setGameSession(session);
    expectIdleGroups();
    EXPECT_TRUE(bar.list("spellCooldowns").isEmpty());
    EXPECT_EQ(bar.property("spellCooldowns").value<QList<QObject*>>().size(), 0);
    // The picture number is one less than the group id, so group 2 uses picture 1.
    EXPECT_EQ(quarn::shared::getSpellGroupIconUrl(2), "image://spellgroup-icons-20x20/1");
}

TEST_F(CooldownBar, AChangeRebuildsBothListsOnceOnTheNextFrame)
{
    controller.setGameSession(session);
    // Building the controller has already written the lists, so the counters have to be cleared
    // before writes can be tied to a change.
    bar.writes.clear();
    controller.updateWithTimestamp(now);
    EXPECT_TRUE(bar.writes.empty()) << "a clean frame writes nothing";

    // Two changes in different storage maps before one frame. They must lead to a single rebuild
    // that writes each list once, not to one rebuild per change.
    session->cooldowns->setSpellGroupCooldown(2, now - 400, now + 600);
    session->cooldowns->setSpellCooldown(1, now + 900);
    EXPECT_TRUE(bar.writes.empty()) << "nothing before the frame";
    controller.updateWithTimestamp(now);
    // The second frame finds no new change and writes nothing, although 16 ms have passed. The
    // entries keep the durations of the frame that built them; they aren't counted down by further
    // writes.
    controller.updateWithTimestamp(now + 16);
    EXPECT_EQ(bar.writes["spellGroupCooldowns"], 1);
    EXPECT_EQ(bar.writes["spellCooldowns"], 1);

    const QList<TCooldownProgressDataForQML*> groups = bar.list("spellGroupCooldowns");
    ASSERT_EQ(groups.size(), 9);
    // Entry 1 is group 2. Its cooldown runs from now - 400 to now + 600, so 600 ms remain of 1000
    // in total.
    EXPECT_EQ(groups[1]->remainingDurationMilliseconds(), 600);
    EXPECT_EQ(groups[1]->totalDurationMilliseconds(), 1000);
    EXPECT_EQ(groups[0]->remainingDurationMilliseconds(), 0);
    const QList<TCooldownProgressDataForQML*> cooling = bar.list("spellCooldowns");
    ASSERT_EQ(cooling.size(), 1);
    const quarn::game::TSpellInfo info = spells.getSpellInfo(1);
    EXPECT_EQ(cooling[0]->sourceURL(), QStringLiteral("image://spell-icons-20x20/%1").arg(info.iconIndex));
    EXPECT_EQ(cooling[0]->remainingDurationMilliseconds(), 900);
    // A spell cooldown is stored with its end only, unlike a group's, which also has a start. The
    // total therefore has to come from the spell data, after adjustment.
    EXPECT_EQ(cooling[0]->totalDurationMilliseconds(), spells.getAdjustedCooldown(info));
    EXPECT_EQ(cooling[0]->tooltip(), controller.spellTooltip(1));

    // A second change: again exactly one rebuild.
    session->cooldowns->overwriteSpellCooldown(1, now + 2000);
    controller.updateWithTimestamp(now + 32);
    controller.updateWithTimestamp(now + 48);
    // The counters weren't cleared after the first rebuild, so 2 means one more write across the
    // two frames.
    EXPECT_EQ(bar.writes["spellCooldowns"], 2);
}

TEST_F(CooldownBar, OnlySpellsWhoseWholeIconNumberLiesInTheStripAreShown)
{
    const int stripSize = quarn::shared::spellIcon20x20Count();
    // With a single picture, the first and the last case below would be the same. The multiple of
    // 0x100 built next lies above the strip for any size: 300 pictures would give 0x100 * (1 + 1)
    // = 512, whose low byte is 0.
    ASSERT_GT(stripSize, 1);
    // The low byte of this number is 0, inside the strip; the whole number is not.
    const auto highByte = static_cast<uint16_t>(0x100 * (stripSize / 0x100 + 1));
    struct TCase {
        const char* name;
        uint16_t icon;
        bool shown;
    };
    const TCase cases[] = {
        { "first picture", 0, true },
        { "last picture", static_cast<uint16_t>(stripSize - 1), true },
        { "one past the strip", static_cast<uint16_t>(stripSize), false },
        { "high byte set", highByte, false },
    };
    controller.setGameSession(session);
    // Moves on by 10 ms per case, so every round sets a new end time and runs on a later frame
    // than the one before.
    int64_t time = now;
    for (const TCase& testCase : cases) {
        // The icon is changed before the signal and the cooldown, so the rebuild on the next frame
        // already sees the new number.
        spells.icons[1] = testCase.icon;
        // The bar keeps a spell's picture until the spell data changes.
        emit spells.spellModificationsApplied();
        // In the first round the spell has no cooldown yet, in the later ones it still has one.
        // Overwriting covers both, so the rounds need no cleanup between them.
        session->cooldowns->overwriteSpellCooldown(1, time + 1000);
        controller.updateWithTimestamp(time);
        const QList<TCooldownProgressDataForQML*> cooling = bar.list("spellCooldowns");
        // The size is asserted before the entry is read. For a spell that is left out the list is
        // empty, and index 0 would be out of range.
        ASSERT_EQ(cooling.size(), testCase.shown ? 1 : 0) << testCase.name;
        if (testCase.shown) {
            EXPECT_EQ(cooling[0]->sourceURL(), QStringLiteral("image://spell-icons-20x20/%1").arg(testCase.icon));
        }
        time += 10;
    }
}

TEST_F(CooldownBar, TooltipsNameTheSpellAndItsWholeSecondsOfCooldown)
{
    // Not a whole number of seconds on purpose: 2500 / 1000 must be cut to 2, not rounded to 3.
    spells.cooldowns[1] = 2500;
    // The test translation gives "<id> %1 %2 %3"; the third place stays open.
    const QString name = spells.getSpellInfo(1).name;
    EXPECT_EQ(
        controller.spellTooltip(1).toStdString(), ("spellcooldown_individual_spell " + name + " 2 %3").toStdString());

    // A spell that makes a rune shows the rune's cooldown.
    const quarn::game::TRuneInfo& rune = quarn::game::buildRuneTable().begin()->second;
    // The spell's own cooldown is set to a conspicuous value. If the text were built from it
    // instead of the rune's, it would show 999.
    spells.cooldowns[rune.spellId] = 999'000;
    uint16_t firstRuneOfSpell = 0;
    // The lookup returns the object type through its second argument. The expected cooldown is
    // read from that row because several runes could belong to one spell, and the row taken above
    // need not be the one the lookup picks.
    ASSERT_TRUE(quarn::game::findRuneObjectTypeOfSpell(rune.spellId, firstRuneOfSpell));
    const int64_t runeCooldown = quarn::game::buildRuneTable().at(firstRuneOfSpell).cooldown;
    EXPECT_EQ(controller.spellTooltip(rune.spellId).toStdString(),
        ("spellcooldown_individual_spell " + spells.getSpellInfo(rune.spellId).name + " "
            + QString::number(runeCooldown / 1000) + " %3")
            .toStdString());

    // An id without a row in the spell table gives an empty text rather than one with a blank
    // name.
    EXPECT_TRUE(controller.spellTooltip(0xFFFF).isEmpty());
}

TEST_F(CooldownBar, ModifiedSpellDataRebuildsACoolingSpellsHoverText)
{
    controller.setGameSession(session);
    session->cooldowns->setSpellCooldown(1, now + 900);
    controller.updateWithTimestamp(now);
    ASSERT_EQ(bar.list("spellCooldowns").size(), 1);
    // Kept as a string copy, not as a pointer to the entry, since entries are filled again for
    // later lists.
    const QString before = bar.list("spellCooldowns").at(0)->tooltip();

    spells.cooldowns[1] = 7000;
    // The cooldown storage isn't touched between the two frames, so this signal alone has to cause
    // the rebuild. It must also drop the old text: 7000 ms has to appear as 7.
    emit spells.spellModificationsApplied();
    controller.updateWithTimestamp(now + 16);
    const QList<TCooldownProgressDataForQML*> cooling = bar.list("spellCooldowns");
    ASSERT_EQ(cooling.size(), 1);
    EXPECT_NE(cooling[0]->tooltip(), before);
    EXPECT_EQ(cooling[0]->tooltip().toStdString(),
        ("spellcooldown_individual_spell " + spells.getSpellInfo(1).name + " 7 %3").toStdString());
}

// Every spell group of the protocol and of the spell table has a picture of its own in the strip: not the
// missing-picture fill of an index past its end, not another group's, and a drawn symbol rather than a flat tile.
TEST_F(CooldownBar, EveryGroupTheGameKnowsHasAPictureOfItsOwn)
{
    std::set<uint8_t> groups;
    // The counter is an int so that it can't wrap around at the size of the id type. It starts at
    // 1 to leave out the zero value, and the validity check skips numbers the enum doesn't define.
    for (int group = 1; group <= quarn::protobuf::protocol::ESpellGroup_MAX; ++group)
        if (quarn::protobuf::protocol::ESpellGroup_IsValid(group))
            groups.insert(static_cast<uint8_t>(group));
    // Groups that only the spell table uses are added too. The set removes duplicates, so each
    // group is tested once however many spells share it.
    for (const auto& spell : spells)
        for (const quarn::game::ESpellGroup group : { spell.groupPrimary, spell.groupSecondary })
            if (group != quarn::game::SPELL_GROUP_NONE)
                groups.insert(group);
    // Guards the loop below against running over a nearly empty set and passing without testing
    // anything. Ten is also more than the nine groups the bar shows.
    ASSERT_GE(groups.size(), 10u);

    // The engine returns the provider's base class and the cast isn't checked at run time. A
    // provider that isn't registered stays null through the cast and is caught on the next line.
    auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider("spellgroup-icons-20x20"));
    ASSERT_NE(provider, nullptr);
    // Fetches a picture as the engine would, by handing the provider only the part after the
    // prefix: ".../1" becomes "1". It uses EXPECT because ASSERT needs a function that returns
    // nothing.
    const auto picture = [provider](const QString& url) {
        const QString prefix = QStringLiteral("image://spellgroup-icons-20x20/");
        EXPECT_TRUE(url.startsWith(prefix)) << url.toStdString();
        // One common format for all pictures, so that comparing two of them compares their pixels
        // and not the way they are stored.
        return provider->requestImage(url.mid(prefix.size()), nullptr, QSize()).convertToFormat(QImage::Format_ARGB32);
    };
    // A number far past the strip gives the fill picture, which the real tiles are then compared
    // with.
    const QImage missing = picture(QStringLiteral("image://spellgroup-icons-20x20/9999"));
    std::map<uint8_t, QImage> pictures;
    for (const uint8_t group : groups) {
        // Converted to int because an 8-bit id would be printed as a character.
        SCOPED_TRACE(int(group));
        const QImage tile = picture(quarn::shared::getSpellGroupIconUrl(group));
        ASSERT_FALSE(tile.isNull());
        EXPECT_NE(tile, missing) << "past the strip's end";
        // Collects the distinct pixel values, alpha included. A flat tile would give 1, far below
        // the 8 asked for.
        QSet<QRgb> colours;
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                colours.insert(tile.pixel(x, y));
        EXPECT_GE(colours.size(), 8) << "a drawn symbol, shaded and rimmed";
        // Compares with the groups already handled, so each pair is checked once: ten groups make
        // 45 comparisons.
        for (const auto& [other, otherTile] : pictures)
            EXPECT_NE(tile, otherTile) << "the same picture as group " << int(other);
        // Added only after the comparisons; otherwise the tile would be compared with itself and
        // always fail.
        pictures.emplace(group, tile);
    }
}

TEST_F(CooldownBar, ASessionChangeShowsIdleListsAndFollowsOnlyTheNewStorage)
{
    controller.setGameSession(session);
    session->cooldowns->setSpellGroupCooldown(1, now, now + 1000);
    session->cooldowns->setSpellCooldown(1, now + 1000);
    controller.updateWithTimestamp(now);
    ASSERT_EQ(bar.list("spellCooldowns").size(), 1);

    auto next = std::make_shared<THudTestSession>(&spells, &abilities);
    // The lists go idle within this call, without waiting for a frame.
    controller.setGameSession(next);
    expectIdleGroups();
    EXPECT_TRUE(bar.list("spellCooldowns").isEmpty());

    bar.writes.clear();
    // The fixture still holds the old session, so its storage is alive and really reports this
    // change. Only a dropped connection keeps the bar quiet on the next frame.
    session->cooldowns->setSpellCooldown(2, now + 1000);
    controller.updateWithTimestamp(now);
    EXPECT_TRUE(bar.writes.empty()) << "the old session's storage is not followed";

    // Without a session the same must hold for the second storage: a change there followed by a
    // frame leaves the lists idle.
    controller.setGameSession(nullptr);
    next->cooldowns->setSpellCooldown(2, now + 1000);
    controller.updateWithTimestamp(now);
    expectIdleGroups();
    EXPECT_TRUE(bar.list("spellCooldowns").isEmpty());
}

TEST_F(CooldownBar, ARebuildKeepsTheShownEntriesAndFillsThoseOfTheListBefore)
{
    controller.setGameSession(session);
    session->cooldowns->setSpellCooldown(1, now + 900);
    controller.updateWithTimestamp(now);
    // The pointers are kept to tell later which entries were used again. The controller alternates
    // between two sets of entries, so a list just replaced stays untouched for one more rebuild.
    const QList<TCooldownProgressDataForQML*> first = bar.list("spellCooldowns");
    const QList<TCooldownProgressDataForQML*> firstGroups = bar.list("spellGroupCooldowns");
    ASSERT_EQ(first.size(), 1);

    session->cooldowns->setSpellCooldown(2, now + 1200);
    controller.updateWithTimestamp(now + 100);
    const QList<TCooldownProgressDataForQML*> second = bar.list("spellCooldowns");
    ASSERT_EQ(second.size(), 2);
    for (TCooldownProgressDataForQML* entry : second)
        EXPECT_FALSE(first.contains(entry)) << "an entry of the list the bar showed until now";
    for (TCooldownProgressDataForQML* entry : bar.list("spellGroupCooldowns"))
        EXPECT_FALSE(firstGroups.contains(entry)) << "an entry of the group list the bar showed until now";
    // The replaced entry still says 900 although 100 ms have passed, which shows that the second
    // rebuild didn't write into it.
    EXPECT_EQ(first[0]->remainingDurationMilliseconds(), 900) << "changed while the bar showed it";
    // Both at now + 100: spell 1 has 900 - 100 = 800 left and spell 2 has 1200 - 100 = 1100.
    EXPECT_EQ(second[0]->remainingDurationMilliseconds(), 800);
    EXPECT_EQ(second[1]->remainingDurationMilliseconds(), 1100);

    // The third list is made of the first one's entries, filled anew.
    session->cooldowns->overwriteSpellCooldown(1, now + 2000);
    controller.updateWithTimestamp(now + 200);
    const QList<TCooldownProgressDataForQML*> third = bar.list("spellCooldowns");
    ASSERT_EQ(third.size(), 2);
    // Only entry 0 can be compared, because the first list had just one.
    EXPECT_EQ(third[0], first[0]);
    // At now + 200 the new end leaves 2000 - 200 = 1800. An entry that was reused but not refilled
    // would still say 900.
    EXPECT_EQ(third[0]->remainingDurationMilliseconds(), 1800);
    EXPECT_EQ(third[0]->tooltip(), controller.spellTooltip(1));
    EXPECT_EQ(third[1]->remainingDurationMilliseconds(), 1000);
    EXPECT_EQ(third[1]->tooltip(), controller.spellTooltip(2));
    const QList<TCooldownProgressDataForQML*> groups = bar.list("spellGroupCooldowns");
    ASSERT_EQ(groups.size(), firstGroups.size());
    for (int i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i], firstGroups[i]);
}

// The game window's bar is a QML item: it gets each list as an array of the entries, once per rebuild.
TEST_F(CooldownBar, AQmlBarGetsEachListAsAnArrayOfTheEntries)
{
    QQmlComponent component(&engine);
    // The property names have to match those the controller writes. The change handler takes the
    // place of TBarItem's event counter, as declared QML properties send no dynamic property
    // event.
    component.setData("import QtQuick 2.15\nItem { property var spellGroupCooldowns: []; property var spellCooldowns: "
                      "[]; property int spellWrites: 0; onSpellCooldownsChanged: ++spellWrites }",
        QUrl(QStringLiteral("qrc:/CooldownBarTest.qml")));
    // Declared before qmlController, so the controller is destroyed first and can still empty the
    // lists of a living item.
    const std::unique_ptr<QObject> qmlBar(component.create());
    ASSERT_NE(qmlBar, nullptr) << component.errorString().toStdString();
    // Evaluates a QML expression with the item as its scope, so the tests read the lists as a
    // binding in the bar would.
    const auto evaluate = [&qmlBar](const QString& expression) {
        return QQmlExpression(qmlContext(qmlBar.get()), qmlBar.get(), expression).evaluate();
    };
    // An index past the array's end evaluates to undefined, which ends up here as a null pointer.
    const auto entry = [&evaluate](const char* list, int index) {
        return qobject_cast<TCooldownProgressDataForQML*>(
            evaluate(QStringLiteral("%1[%2]").arg(QLatin1String(list)).arg(index)).value<QObject*>());
    };
    TCooldownBarController qmlController(&spells, qmlBar.get());
    EXPECT_EQ(evaluate("spellGroupCooldowns.length").toInt(), 9);
    ASSERT_NE(entry("spellGroupCooldowns", 1), nullptr);
    EXPECT_EQ(entry("spellGroupCooldowns", 1)->sourceURL(), quarn::shared::getSpellGroupIconUrl(2));

    qmlController.setGameSession(session);
    // Earlier writes have already raised the counter, so only the difference from this point says
    // something about the rebuild.
    const int writesBefore = evaluate("spellWrites").toInt();
    session->cooldowns->setSpellCooldown(1, now + 900);
    qmlController.updateWithTimestamp(now);
    qmlController.updateWithTimestamp(now + 16);
    EXPECT_EQ(evaluate("spellWrites").toInt(), writesBefore + 1);
    ASSERT_EQ(evaluate("spellCooldowns.length").toInt(), 1);
    TCooldownProgressDataForQML* const first = entry("spellCooldowns", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->remainingDurationMilliseconds(), 900);
    EXPECT_EQ(evaluate("spellCooldowns[0].remainingDurationMilliseconds").toInt(), 900);
    EXPECT_EQ(evaluate("spellCooldowns[0].tooltip").toString(), qmlController.spellTooltip(1));

    session->cooldowns->setSpellCooldown(2, now + 1200);
    qmlController.updateWithTimestamp(now + 100);
    ASSERT_EQ(evaluate("spellCooldowns.length").toInt(), 2);
    // The QML item also gets other objects on the next rebuild, so the entry it was showing isn't
    // changed under it.
    EXPECT_NE(entry("spellCooldowns", 0), first);
    EXPECT_EQ(evaluate("spellCooldowns[1].remainingDurationMilliseconds").toInt(), 1100);
    EXPECT_EQ(evaluate("spellWrites").toInt(), writesBefore + 2);
}

TEST_F(CooldownBar, TheEntriesLeaveTheBarWithTheController)
{
    // Outlives the controller made below, so its properties can be examined once that controller
    // is gone.
    TBarItem otherBar;
    auto other = std::make_unique<TCooldownBarController>(&spells, &otherBar);
    other->setGameSession(session);
    session->cooldowns->setSpellCooldown(1, now + 900);
    other->updateWithTimestamp(now);
    ASSERT_EQ(otherBar.list("spellCooldowns").size(), 1);
    // The destructor has to empty the lists. The bar lives on, and pointers to entries that went
    // away with the controller would be left in it.
    other.reset();
    EXPECT_TRUE(otherBar.list("spellGroupCooldowns").isEmpty());
    EXPECT_TRUE(otherBar.list("spellCooldowns").isEmpty());
}

} // namespace
