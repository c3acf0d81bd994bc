/*
 * Checks how the action bar options read, change and write their JSON section. The tests pass
 * sections built from literal text to loadSection, then look at single bars, at the object that
 * saveSection returns and at the change signal. No file is involved.
 */
#include "config/TActionBarOptions.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include "JsonText.h"

#include <gtest/gtest.h>

using namespace quarn::config;
using quarn::configtest::json;

TEST(TActionBarOptions, ReadsBarsByDecimalNameCutToEightBits)
{
    TActionBarOptions options;
    EXPECT_EQ(options.getSectionName(), "actionbars");
    options.loadSection(json(R"({"firstVisibleButtons": {"1": 3, "7": 0, "abc": 5, "257": 9, "4": "x"}})"));
    // QJsonObject iterates its keys in sorted order, so "257" follows "1". Cut to eight bits, 257
    // - 256 = 1, and its 9 replaces the 3.
    EXPECT_EQ(options.firstVisibleButtonId(1), 9) << "\"257\" is bar 1 and comes later";
    EXPECT_EQ(options.firstVisibleButtonId(7), 0);
    // "abc" is no number and converts to 0, so its 5 lands on bar 0.
    EXPECT_EQ(options.firstVisibleButtonId(0), 5);
    // A value that is no number reads as 0 but still creates an entry, so bar 4 is saved while bar
    // 2 is not.
    EXPECT_EQ(options.firstVisibleButtonId(4), 0);
    EXPECT_EQ(options.firstVisibleButtonId(2), 0);
    EXPECT_EQ(options.saveSection(), json(R"({"firstVisibleButtons": {"0": 5, "1": 9, "4": 0, "7": 0}})"));
}

TEST(TActionBarOptions, ASectionWithoutAnObjectKeepsTheValues)
{
    TActionBarOptions options;
    options.setFirstVisibleButtonId(3, 12);
    for (const char* section : { R"({"firstVisibleButtons": [1, 2]})", R"({})" }) {
        options.loadSection(json(section));
        EXPECT_EQ(options.firstVisibleButtonId(3), 12) << section;
    }
    // An object replaces the whole table even when it is empty.
    options.loadSection(json(R"({"firstVisibleButtons": {}})"));
    EXPECT_EQ(options.saveSection(), json(R"({"firstVisibleButtons": {}})"));
}

TEST(TActionBarOptions, SettingAnnouncesOnlyNewValues)
{
    TActionBarOptions options;
    QSignalSpy saves(&options, &TActionBarOptions::configurationChangedFromUserInput);
    options.setFirstVisibleButtonId(2, 0);
    EXPECT_EQ(saves.count(), 1) << "a first 0 creates the entry";
    options.setFirstVisibleButtonId(2, 0);
    EXPECT_EQ(saves.count(), 1);
    options.setFirstVisibleButtonId(2, 4);
    EXPECT_EQ(saves.count(), 2);
    // Loading replaces 4 with 8 without a signal; only the setter announces.
    options.loadSection(json(R"({"firstVisibleButtons": {"2": 8}})"));
    EXPECT_EQ(saves.count(), 2);

    TActionBarOptions copy;
    copy.loadSection(options.saveSection());
    EXPECT_EQ(copy.firstVisibleButtonId(2), 8);
}
