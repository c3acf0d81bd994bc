/*
 * Checks the saved map settings of a character: what the storage writes, what it accepts from a
 * JSON section and when it announces a change. Expected sections are given as JSON text and
 * compared as objects, so the order of keys does not matter. A signal spy counts just the signals
 * sent after its construction, which is why preparing calls come before it and the calls under
 * test after it. The last selection is either an area id or a passage, and the saved section
 * carries the key of the one that was chosen last.
 */
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::cyclopedia::tests {
namespace {

using worldmap::TWorldMapCoordinate;
using TMapSelection = TCyclopediaMapCharacterConfigurationStorage::TLastSelection;

// Text that does not parse gives an empty object instead of an error, so a typo in a literal shows
// up as a load without keys or a failed comparison.
QJsonObject mapConfigurationJson(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(TCyclopediaMapCharacterConfigurationStorage, AFreshStorageWritesItsStartValues)
{
    const TCyclopediaMapCharacterConfigurationStorage storage;
    EXPECT_EQ(storage.getSectionName(), "cyclopediaMapConfiguration");
    // Whole objects are compared, so an additional key fails as much as a missing one. With
    // nothing chosen yet, the selection is written as area 0 and there is no passage key.
    EXPECT_EQ(storage.saveSection(),
        mapConfigurationJson(R"({"selectedMarkers": [], "surfaceView": true, "showNPCMarker": false,
            "showPassageMarker": false, "showHouseMarker": false, "showNavigation": true,
            "showAreaAndSubAreaInfo": true, "showDisplay": true, "shadingValue": 0, "areaID": 0})"));
}

struct TAreaChoiceCase {
    const char* name;
    // Runs before the spy exists, so its own announcements are not counted.
    std::function<void(TCyclopediaMapCharacterConfigurationStorage&)> before;
    uint16_t area;
};

TEST(TCyclopediaMapCharacterConfigurationStorage, ChoosingAnAreaReplacesAnyEarlierChoiceAndIsAlwaysAnnounced)
{
    // Choosing area 12 twice must announce the second call too, although nothing changes. 65535 is
    // the largest 16-bit id and must reach the JSON number unchanged.
    const std::vector<TAreaChoiceCase> cases {
        { "over a passage", [](auto& s) { s.setLastSelectedPassage(TWorldMapCoordinate(1200, 980, 7)); }, 12 },
        { "over another area", [](auto& s) { s.setLastSelectedArea(40); }, 12 },
        { "the same area again", [](auto& s) { s.setLastSelectedArea(12); }, 12 },
        { "the highest id", [](auto&) {}, 65535 },
    };
    for (const TAreaChoiceCase& test : cases) {
        SCOPED_TRACE(test.name);
        TCyclopediaMapCharacterConfigurationStorage storage;
        test.before(storage);
        QSignalSpy changed(&storage, &config::ICharacterConfigurationBase::configurationChangedFromUserInput);

        storage.setLastSelectedArea(test.area);

        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(storage.getLastSelection(), TMapSelection(test.area));
        const QJsonObject saved = storage.saveSection();
        EXPECT_EQ(saved.value("areaID"), QJsonValue(int(test.area)));
        EXPECT_FALSE(saved.contains("passage"));
    }
}

TEST(TCyclopediaMapCharacterConfigurationStorage, APassageIsWrittenInPlaceOfTheArea)
{
    TCyclopediaMapCharacterConfigurationStorage storage;
    storage.setLastSelectedPassage(TWorldMapCoordinate(1200, 980, 7));
    const QJsonObject saved = storage.saveSection();
    EXPECT_FALSE(saved.contains("areaID"));
    EXPECT_EQ(saved.value("passage"), QJsonValue(mapConfigurationJson(R"({"x": 1200, "y": 980, "z": 7})")));
}

// A section to load and the state expected afterwards. The marker set includes kind 9 from the
// preparation, because loaded kinds are added to those already there.
struct TMapSectionCase {
    const char* name;
    const char* section;
    TMapSelection selection;
    bool showNPCMarker;
    std::unordered_set<int> markers;
    int announcements;
};

// A flag that is present is announced even when it equals the current value, so surfaceView true
// counts although it is the start value. An area id wraps at 16 bits: 65537 - 65536 = 1. With both
// keys present the area and the passage are each announced, giving 2, and the passage wins.
// Markers are read silently; 1e300 is a number but fits no int, so it is dropped.
TEST(TCyclopediaMapCharacterConfigurationStorage, ReadingTakesOnlyKeysOfTheirOwnType)
{
    // Each case starts from area 30 and marker kind 9.
    const std::vector<TMapSectionCase> cases {
        { "a text is no flag", R"({"showNPCMarker": "yes"})", uint16_t(30), false, { 9 }, 0 },
        { "a flag", R"({"showNPCMarker": true})", uint16_t(30), true, { 9 }, 1 },
        { "a passage at 0, 0, 0 is ignored", R"({"passage": {"x": 0, "y": 0, "z": 0}})", uint16_t(30), false, { 9 },
            0 },
        { "missing parts of a passage read as 0", R"({"passage": {"z": 7}})", TWorldMapCoordinate(0, 0, 7), false,
            { 9 }, 1 },
        { "both keys end with the passage", R"({"areaID": 5, "passage": {"x": 3, "y": 4, "z": 8}})",
            TWorldMapCoordinate(3, 4, 8), false, { 9 }, 2 },
        { "an area id keeps 16 bits", R"({"areaID": 65537})", uint16_t(1), false, { 9 }, 1 },
        { "an area id as text is ignored", R"({"areaID": "5"})", uint16_t(30), false, { 9 }, 0 },
        { "marker kinds are numbers only", R"({"selectedMarkers": [1, "2", 3.0, 1e300]})", uint16_t(30), false,
            { 1, 3, 9 }, 0 },
        { "a marker list that is no list", R"({"selectedMarkers": 4})", uint16_t(30), false, { 9 }, 0 },
        { "every flag present is announced", R"({"surfaceView": true, "showDisplay": true, "shadingValue": 0.5})",
            uint16_t(30), false, { 9 }, 3 },
    };
    for (const TMapSectionCase& test : cases) {
        SCOPED_TRACE(test.name);
        TCyclopediaMapCharacterConfigurationStorage storage;
        // A selection and a marker that differ from the start values tell an ignored key apart
        // from one that reset the state.
        storage.setLastSelectedArea(30);
        storage.addSelectedMarker(9);
        QSignalSpy changed(&storage, &config::ICharacterConfigurationBase::configurationChangedFromUserInput);

        storage.loadSection(mapConfigurationJson(test.section));

        EXPECT_EQ(storage.getLastSelection(), test.selection);
        EXPECT_EQ(storage.getShowNPCMarker(), test.showNPCMarker);
        EXPECT_EQ(storage.getSelectedMarkers(), test.markers);
        EXPECT_EQ(changed.count(), test.announcements);
    }
}

TEST(TCyclopediaMapCharacterConfigurationStorage, SettersAnnounceOnlyAChangeExceptAddingAMarker)
{
    TCyclopediaMapCharacterConfigurationStorage storage;
    QSignalSpy changed(&storage, &config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    // These calls repeat the start values or remove a marker that was not there, so none of them
    // may announce.
    storage.setSurfaceView(true);
    storage.setShowHouseMarker(false);
    storage.setShadingValue(0.0f);
    storage.removeSelectedMarker(4);
    EXPECT_EQ(changed.count(), 0);

    // Two changed values, two additions of the same marker and one removal make the 5 signals; the
    // second addition counts although the set stays the same.
    storage.setShowHouseMarker(true);
    storage.setShadingValue(0.25f);
    storage.addSelectedMarker(4);
    storage.addSelectedMarker(4);
    storage.removeSelectedMarker(4);
    EXPECT_EQ(changed.count(), 5);

    TCyclopediaMapCharacterConfigurationStorage reloaded;
    // The round trip starts from a default storage, so a setting that was not written or not read
    // back would differ here. 0.25 is exact in binary and survives the way through JSON.
    reloaded.loadSection(storage.saveSection());
    EXPECT_EQ(reloaded.saveSection(), storage.saveSection());
    EXPECT_TRUE(reloaded.getShowHouseMarker());
    EXPECT_FLOAT_EQ(reloaded.getShadingValue(), 0.25f);
}

} // namespace
} // namespace quarn::cyclopedia::tests
