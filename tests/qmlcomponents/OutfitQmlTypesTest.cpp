/*
 * Pins down the value rules of the outfit colour and preset types and of the service that creates
 * such objects for QML. Colour indexes pass through one narrowing and clamping rule, whether they
 * come from a setter, from JSON or from the creator. A preset holds two colour objects of its own
 * and nests their JSON inside its own form. Reading JSON is all or nothing: a fill that fails the
 * check leaves the object as it was. Signal counts are checked too, because copying, filling and
 * setting each notify differently.
 */
#include "appearances/ColorTables.h"
#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "qmlcomponents/TQuarnObjectCreatorQmlService.h"
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::appearances::getOutfitColor;

namespace {

// Takes QJsonValue instead of int so that cases can also hold a fraction such as 1.5 or a string
// such as "2".
QJsonObject colorJson(QJsonValue head, QJsonValue torso, QJsonValue legs, QJsonValue detail)
{
    return { { "head", head }, { "torso", torso }, { "legs", legs }, { "detail", detail } };
}

// The order matters: the value is first cut to its low byte, then limited to 133. So 300 becomes
// 300 - 256 = 44 and stays, while -1 becomes 255 and ends at 133. Clamping first would turn 300
// into 133 and -1 into 0.
TEST(TOutfitColorQmlType, IndexWritesKeepTheLowByteClampedToTheTable)
{
    const std::vector<std::pair<int, int>> cases = { { 0, 0 }, { 132, 132 }, { 133, 133 }, { 134, 133 },
        { 200, 133 }, { 255, 133 }, { 300, 44 }, { 256, 0 }, { -1, 133 } };
    using TSetter = void (TOutfitColorQmlType::*)(int);
    using TGetter = int (TOutfitColorQmlType::*)() const;
    // Pairs each setter with its own getter, so a setter that writes to the wrong part fails.
    const std::vector<std::pair<TSetter, TGetter>> parts = {
        { &TOutfitColorQmlType::setHeadColorIndex, &TOutfitColorQmlType::getHeadColorIndex },
        { &TOutfitColorQmlType::setTorsoColorIndex, &TOutfitColorQmlType::getTorsoColorIndex },
        { &TOutfitColorQmlType::setLegsColorIndex, &TOutfitColorQmlType::getLegsColorIndex },
        { &TOutfitColorQmlType::setDetailColorIndex, &TOutfitColorQmlType::getDetailColorIndex },
    };
    for (const auto& [set, get] : parts)
        for (const auto& [written, stored] : cases) {
            // A fresh object for each case, so no value left by an earlier write can satisfy the
            // check.
            TOutfitColorQmlType color;
            (color.*set)(written);
            EXPECT_EQ((color.*get)(), stored) << written;
        }
}

TEST(TOutfitColorQmlType, SameClampedValueTwiceSignalsOnce)
{
    TOutfitColorQmlType color;
    QSignalSpy changed(&color, &TOutfitColorQmlType::colorChanged);
    // This stores 133, the clamped value. The next two writes also come to 133, and the comparison
    // is made with the stored value, so they stay silent. Writing 0 afterwards is a real change
    // and brings the count to 2.
    color.setHeadColorIndex(200);
    color.setHeadColorIndex(200);
    color.setHeadColorIndex(133);
    EXPECT_EQ(changed.count(), 1);
    color.setHeadColorIndex(0);
    EXPECT_EQ(changed.count(), 2);
}

TEST(TOutfitColorQmlType, ColoursAreFoundInTheTable)
{
    TOutfitColorQmlType color;
    color.setLegsColor(getOutfitColor(20));
    EXPECT_EQ(color.getLegsColorIndex(), 20);
    EXPECT_EQ(color.getLegsColor(), getOutfitColor(20));
    // A colour that is not in the table sets index 0; it does not leave the earlier 20 in place.
    color.setLegsColor(QColor(1, 2, 3));
    EXPECT_EQ(color.getLegsColorIndex(), 0);
}

TEST(TOutfitColorQmlType, CopyAlwaysSignalsOnce)
{
    TOutfitColorQmlType color;
    TOutfitColorQmlType other;
    QSignalSpy changed(&color, &TOutfitColorQmlType::colorChanged);
    // Both objects still hold zeros, yet the copy signals: unlike the setters, copyFrom does not
    // compare first. A null source is ignored without a signal, and a copy that changes two parts
    // still signals once.
    color.copyFrom(&other);
    EXPECT_EQ(changed.count(), 1);
    color.copyFrom(nullptr);
    EXPECT_EQ(changed.count(), 1);
    other.setTorsoColorIndex(77);
    other.setDetailColorIndex(12);
    color.copyFrom(&other);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(color.toJsonObject(), colorJson(0, 77, 0, 12));
}

TEST(TOutfitColorQmlType, JsonIsReadOnlyWhenAllFourAreWholeNumbers)
{
    EXPECT_EQ(TOutfitColorQmlType().toJsonObject(), colorJson(0, 0, 0, 0));
    struct TCase {
        QJsonObject json;
        bool accepted;
        QJsonObject stored;
    };
    QJsonObject missingDetail = colorJson(1, 2, 3, 4);
    missingDetail.remove("detail");
    // A whole number is judged by value, so 5.0 passes and 1.5 does not. Out-of-range numbers are
    // accepted and follow the setters' rule: 300, 134, -1 become 44, 133, 133. In the rejected
    // rows the valid leading 1 must not be stored either.
    const std::vector<TCase> cases = {
        { colorJson(1, 2, 3, 4), true, colorJson(1, 2, 3, 4) },
        { colorJson(1, 2, 1.5, 4), false, colorJson(0, 0, 0, 0) },
        { missingDetail, false, colorJson(0, 0, 0, 0) },
        { colorJson(1, "2", 3, 4), false, colorJson(0, 0, 0, 0) },
        { colorJson(300, 134, -1, 5.0), true, colorJson(44, 133, 133, 5) },
    };
    for (const TCase& c : cases) {
        TOutfitColorQmlType color;
        EXPECT_EQ(color.canBeFilledFromJsonObject(c.json), c.accepted) << QJsonDocument(c.json).toJson().constData();
        // Called even when the check above said no, since the fill has to refuse bad input by
        // itself.
        color.fromJsonObject(c.json);
        EXPECT_EQ(color.toJsonObject(), c.stored) << QJsonDocument(c.json).toJson().constData();
    }
}

TEST(TOutfitPresetQmlType, NewPresetAndItsJsonForm)
{
    TOutfitPresetQmlType preset;
    const QJsonObject expected {
        { "name", "" },
        { "outfit",
            QJsonObject { { "id", 0 }, { "firstAddOn", false }, { "secondAddOn", false },
                { "color", colorJson(0, 0, 0, 0) } } },
        { "mount", QJsonObject { { "id", 0 }, { "color", colorJson(0, 0, 0, 0) } } },
        { "summon", QJsonObject { { "id", 0 } } },
    };
    EXPECT_EQ(preset.toJsonObject(), expected);
    // The preset is the QObject parent of its outfit colour and so deletes it; callers must not.
    // Outfit and mount have separate objects, so changing one colour leaves the other alone.
    EXPECT_EQ(preset.getOutfitColor()->parent(), &preset);
    EXPECT_NE(preset.getOutfitColor(), preset.getMountColor());
}

TEST(TOutfitPresetQmlType, OwnJsonFormReproducesEverythingButTheObjectOutfitFlag)
{
    TOutfitPresetQmlType source;
    source.setName(QStringLiteral("Dusk Warden"));
    // 65664 is 65536 too large for the stored range and reads back as 128.
    source.setOutfitID(65536 + 128);
    source.setMountID(371);
    source.setSummonID(9);
    source.setOutfitFirstAddOn(true);
    // This flag has no key in the JSON form, and copyFrom does not carry it either, so both
    // targets below must still report false.
    source.setIsObjectOutfit(true);
    source.getOutfitColor()->setHeadColorIndex(12);
    source.getMountColor()->setDetailColorIndex(99);
    EXPECT_EQ(source.getOutfitID(), 128);

    TOutfitPresetQmlType copy;
    QSignalSpy presetChanged(&copy, &TOutfitPresetQmlType::presetChanged);
    QSignalSpy colorChanged(copy.getOutfitColor(), &TOutfitColorQmlType::colorChanged);
    copy.fromJsonObject(source.toJsonObject());
    // Filling from JSON does not announce the preset itself; only the colour object signals, once.
    // Code that listens to presetChanged alone will not notice a fill, whereas copyFrom does emit
    // it.
    EXPECT_EQ(presetChanged.count(), 0);
    EXPECT_EQ(colorChanged.count(), 1);
    EXPECT_EQ(copy.toJsonObject(), source.toJsonObject());
    EXPECT_FALSE(copy.getIsObjectOutfit());

    TOutfitPresetQmlType viaCopy;
    QSignalSpy copied(&viaCopy, &TOutfitPresetQmlType::presetChanged);
    viaCopy.copyFrom(&source);
    viaCopy.copyFrom(nullptr);
    EXPECT_EQ(copied.count(), 1);
    EXPECT_EQ(viaCopy.getName(), QStringLiteral("Dusk Warden"));
    EXPECT_FALSE(viaCopy.getIsObjectOutfit());
}

TEST(TOutfitPresetQmlType, IncompleteJsonIsRejectedAsAWhole)
{
    const QJsonObject valid = TOutfitPresetQmlType().toJsonObject();
    // Each entry spoils one detail of an otherwise valid form, at the top level or deeper down, to
    // show that the check reaches the nested objects.
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> breakers = {
        { "summon without id", [](QJsonObject& o) { o["summon"] = QJsonObject(); } },
        { "name a number", [](QJsonObject& o) { o["name"] = 5; } },
        { "no mount", [](QJsonObject& o) { o.remove("mount"); } },
        { "add-on a number",
            [](QJsonObject& o) {
                // toObject returns a copy, so the changed object has to be written back, level by
                // level, or the form would stay valid.
                QJsonObject outfit = o["outfit"].toObject();
                outfit["firstAddOn"] = 1;
                o["outfit"] = outfit;
            } },
        { "mount colour without legs",
            [](QJsonObject& o) {
                QJsonObject mount = o["mount"].toObject();
                QJsonObject color = mount["color"].toObject();
                color.remove("legs");
                mount["color"] = color;
                o["mount"] = mount;
            } },
        { "outfit id fractional",
            [](QJsonObject& o) {
                QJsonObject outfit = o["outfit"].toObject();
                outfit["id"] = 2.5;
                o["outfit"] = outfit;
            } },
    };
    TOutfitPresetQmlType preset;
    EXPECT_TRUE(preset.canBeFilledFromJsonObject(valid));
    for (const auto& [name, breakIt] : breakers) {
        QJsonObject json = valid;
        // The new name is a marker: if the fill took over the name before finding the broken part,
        // getName would return "Changed". One preset serves all cases because a rejected fill must
        // leave no trace.
        json["name"] = QStringLiteral("Changed");
        breakIt(json);
        EXPECT_FALSE(preset.canBeFilledFromJsonObject(json)) << name;
        preset.fromJsonObject(json);
        EXPECT_EQ(preset.getName(), QString()) << name;
    }
}

TEST(TQuarnObjectCreatorQmlService, MakesValuesOwnedByJavaScript)
{
    const TQuarnObjectCreatorQmlService creator;
    // No QML engine runs here to collect these objects, so the test holds them in unique_ptr in
    // spite of their JavaScript ownership.
    std::unique_ptr<TWorldMapCoordinateQmlType> origin(creator.worldMapCoordinate());
    std::unique_ptr<TWorldMapCoordinateQmlType> field(creator.worldMapCoordinate(100, 200));
    std::unique_ptr<TWorldMapSubfieldCoordinateQmlType> point(creator.worldMapSubfieldCoordinate(-5, 3200, 16));
    EXPECT_EQ(origin->getCoordinate(), quarn::worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(field->getCoordinate(), quarn::worldmap::TWorldMapCoordinate(100, 200, 0));
    // Subfield values are kept as given, including a negative x.
    EXPECT_EQ(point->getSubfieldX(), -5);
    EXPECT_EQ(point->getZ(), 16);

    struct TCase {
        std::vector<int> indices;
        QJsonObject stored;
    };
    const std::vector<TCase> cases = {
        { { 10, 200 }, colorJson(10, 133, 0, 0) },
        { { -1 }, colorJson(133, 0, 0, 0) },
        { { 300 }, colorJson(44, 0, 0, 0) },
        { { 1, 2, 3, 4 }, colorJson(1, 2, 3, 4) },
    };
    for (const TCase& c : cases) {
        std::vector<int> i = c.indices;
        // Short lists are filled with zeros because four arguments are always passed: { 10, 200 }
        // is sent as 10, 200, 0, 0 and stored as 10, 133, 0, 0.
        i.resize(4, 0);
        std::unique_ptr<TOutfitColorQmlType> color(creator.createOutfitColor(i[0], i[1], i[2], i[3]));
        EXPECT_EQ(color->toJsonObject(), c.stored);
        // The engine collects a JavaScript-owned object only if it has no parent, so both this and
        // the ownership flag below are needed.
        EXPECT_EQ(color->parent(), nullptr);
        EXPECT_EQ(QQmlEngine::objectOwnership(color.get()), QQmlEngine::JavaScriptOwnership);
    }

    std::unique_ptr<TOutfitPresetQmlType> first(creator.outfitPreset());
    std::unique_ptr<TOutfitPresetQmlType> second(creator.outfitPreset());
    // Each call makes a new object; a shared one would be deleted twice here.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->toJsonObject(), TOutfitPresetQmlType().toJsonObject());
    EXPECT_EQ(QQmlEngine::objectOwnership(first.get()), QQmlEngine::JavaScriptOwnership);
}

} // namespace
