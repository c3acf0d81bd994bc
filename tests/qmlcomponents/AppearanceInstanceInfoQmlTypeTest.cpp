#include "appearances/ColorTables.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quarn::qmlcomponents;
using quarn::appearances::getOutfitColor;
using EQmlLiquidType = TObjectAppearanceInstanceInfoQmlType::ELiquidType;
using EQmlHookDirection = TObjectAppearanceInstanceInfoQmlType::EHookDirection;
using EQmlLookDirection = TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;
using TObjectRecord = TObjectAppearanceInstanceInfoQmlType;
using TOutfitRecord = TOutfitAppearanceInstanceQmlType;
using TInfoRecord = TAppearanceInstanceInfoQmlType;

namespace {

// The names of the watched signals of one record, in the order they were emitted.
class TEmitted {
public:
    template <typename TRecord> void watch(TRecord* record, void (TRecord::*signal)(), const std::string& name)
    {
        QObject::connect(record, signal, [this, name] { m_names.push_back(name); });
    }
    std::vector<std::string> take() { return std::exchange(m_names, {}); }

private:
    std::vector<std::string> m_names;
};

// Watches every change signal a record has.
void watchAll(TEmitted& emitted, TInfoRecord* record)
{
    emitted.watch(record, &TInfoRecord::typeIDChanged, "typeIDChanged");
    emitted.watch(record, &TInfoRecord::spriteSizeChanged, "spriteSizeChanged");
    emitted.watch(record, &TInfoRecord::positionChanged, "positionChanged");
    emitted.watch(record, &TInfoRecord::appearanceInstancePropertyChanged, "appearanceInstancePropertyChanged");
    emitted.watch(record, &TInfoRecord::drawOnlySilhouetteChanged, "drawOnlySilhouetteChanged");
    emitted.watch(record, &TInfoRecord::shiftChanged, "shiftChanged");
    emitted.watch(record, &TInfoRecord::elevationChanged, "elevationChanged");
    if (auto* object = qobject_cast<TObjectRecord*>(record))
        emitted.watch(object, &TObjectRecord::propertyChanged, "propertyChanged");
    if (auto* outfit = qobject_cast<TOutfitRecord*>(record)) {
        emitted.watch(outfit, &TOutfitRecord::outfitConfigurationChanged, "outfitConfigurationChanged");
        emitted.watch(outfit, &TOutfitRecord::movingChanged, "movingChanged");
        emitted.watch(outfit, &TOutfitRecord::mountedChanged, "mountedChanged");
    }
}

// One write of a property: the change, the signals it must emit, and that a
// second identical write emits nothing.
struct TWriteCase {
    std::string name;
    std::function<void(TInfoRecord&)> write;
    std::vector<std::string> signalNames;
};

void expectWrites(TInfoRecord& record, const std::vector<TWriteCase>& cases)
{
    TEmitted emitted;
    watchAll(emitted, &record);
    for (const TWriteCase& writeCase : cases) {
        writeCase.write(record);
        EXPECT_EQ(emitted.take(), writeCase.signalNames) << writeCase.name;
        writeCase.write(record);
        EXPECT_TRUE(emitted.take().empty()) << writeCase.name << " written again";
    }
}

} // namespace

TEST(TObjectAppearanceInstanceInfoQmlType, StartsEmpty)
{
    TObjectRecord record;
    EXPECT_EQ(record.getAppearanceInstanceInfoKind(), 0);
    EXPECT_EQ(record.property("typeid").toInt(), 0);
    EXPECT_EQ(record.property("position").toPoint(), QPoint(0, 0));
    EXPECT_EQ(record.property("cumulativeCount").toInt(), 0);
    EXPECT_EQ(record.getLiquidType(), EQmlLiquidType::EMPTY);
    EXPECT_EQ(record.getHookDirection(), EQmlHookDirection::NONE);
    EXPECT_EQ(record.property("spriteSize").toSize(), QSize(-1, -1));
    EXPECT_FALSE(record.getSpriteSize().isValid());
    EXPECT_EQ(record.property("boundingRect").toRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(record.property("shift").toPoint(), QPoint(0, 0));
    EXPECT_EQ(record.property("elevation").toInt(), 0);
    EXPECT_EQ(record.getInstanceSerial(), 0);
    EXPECT_EQ(record.property("calculatedScaleFactorForZoom").toFloat(), 0.0f);
}

TEST(TObjectAppearanceInstanceInfoQmlType, WritesOfNewValuesAnnounceThemselves)
{
    TObjectRecord record;
    const std::vector<std::string> objectChange = { "propertyChanged", "appearanceInstancePropertyChanged" };
    expectWrites(record,
        {
            { "typeid", [](TInfoRecord& r) { r.setProperty("typeid", 3031); }, { "typeIDChanged" } },
            { "position", [](TInfoRecord& r) { r.setProperty("position", QPoint(4, 5)); }, { "positionChanged" } },
            { "cumulativeCount", [](TInfoRecord& r) { r.setProperty("cumulativeCount", 37); }, objectChange },
            { "liquidType",
                [](TInfoRecord& r) { static_cast<TObjectRecord&>(r).setLiquidType(EQmlLiquidType::MANAFLUID); },
                objectChange },
            { "hookDirection",
                [](TInfoRecord& r) { r.setProperty("hookDirection", QVariant::fromValue(EQmlHookDirection::EAST)); },
                objectChange },
            { "shift",
                [](TInfoRecord& r) {
                    r.setShift({ 8, 8 });
                },
                { "shiftChanged" } },
            { "elevation", [](TInfoRecord& r) { r.setElevation(16); }, { "elevationChanged" } },
            { "spriteSize",
                [](TInfoRecord& r) {
                    r.setSpriteSize({ 64, 64 });
                },
                { "spriteSizeChanged" } },
            { "boundingRect",
                [](TInfoRecord& r) {
                    r.setBoundingRect({ 0, 0, 32, 64 });
                },
                { "spriteSizeChanged" } },
        });
    EXPECT_EQ(record.getTypeId(), 3031);
    EXPECT_EQ(record.getPosition(), QPoint(4, 5));
    EXPECT_EQ(record.getCumulativeCount(), 37);
    EXPECT_EQ(record.property("liquidType").toInt(), int(EQmlLiquidType::MANAFLUID));
    EXPECT_EQ(record.getHookDirection(), EQmlHookDirection::EAST);
    EXPECT_EQ(record.property("shift").toPoint(), QPoint(8, 8));
    EXPECT_EQ(record.property("elevation").toInt(), 16);
}

TEST(TObjectAppearanceInstanceInfoQmlType, EveryNewInstanceSerialAnnouncesTheSpriteSize)
{
    TObjectRecord record;
    TEmitted emitted;
    watchAll(emitted, &record);
    record.setInstanceSerial(12);
    record.setInstanceSerial(12);
    EXPECT_EQ(emitted.take(), (std::vector<std::string> { "spriteSizeChanged", "spriteSizeChanged" }));
    EXPECT_EQ(record.getInstanceSerial(), 12);
}

TEST(TAppearanceInstanceInfoQmlType, ScaleFactorFitsTheContentIntoTheSprite)
{
    struct TCase {
        QSize spriteSize;
        QRect boundingRect;
        float scale;
    };
    const std::vector<TCase> cases = {
        { { 64, 64 }, { 0, 0, 32, 64 }, 1.0f },
        { { 64, 64 }, { 16, 16, 32, 32 }, 2.0f },
        { { 32, 64 }, { 0, 0, 64, 64 }, 0.5f },
        { { 64, 64 }, { 10, 10, 0, 20 }, 0.0f },
        { { 64, 64 }, {}, 0.0f },
    };
    for (const TCase& c : cases) {
        TObjectRecord record;
        record.setSpriteSize(c.spriteSize);
        record.setBoundingRect(c.boundingRect);
        EXPECT_FLOAT_EQ(record.getCalculatedScaleFactorForZoom(), c.scale)
            << c.boundingRect.width() << "x" << c.boundingRect.height();
    }
}

TEST(TOutfitAppearanceInstanceQmlType, StartsLookingSouthStandingAndUnmounted)
{
    TOutfitRecord record;
    EXPECT_EQ(record.getAppearanceInstanceInfoKind(), 1);
    EXPECT_EQ(record.getLookDirection(), EQmlLookDirection::SOUTH);
    EXPECT_FALSE(record.property("moving").toBool());
    EXPECT_FALSE(record.property("mounted").toBool());
    EXPECT_FALSE(record.property("firstAddOn").toBool());
    EXPECT_FALSE(record.property("secondAddOn").toBool());
    EXPECT_EQ(record.property("movementSpeedInMillisecondsPerField").toInt(), 1000);
    for (const char* colour : { "headColor", "torsoColor", "legsColor", "detailColor" })
        EXPECT_EQ(record.property(colour).value<QColor>(), getOutfitColor(0)) << colour;
    EXPECT_EQ(record.getHeadColorIndex() + record.getTorsoColorIndex() + record.getLegsColorIndex()
            + record.getDetailColorIndex(),
        0);
}

TEST(TOutfitAppearanceInstanceQmlType, WritesOfNewValuesAnnounceThemselvesButNotAsAPictureChange)
{
    TOutfitRecord record;
    const auto colour = [](const char* name, int index) {
        return TWriteCase { name, [=](TInfoRecord& r) { r.setProperty(name, getOutfitColor(index)); },
            { "outfitConfigurationChanged" } };
    };
    const auto flag = [](const char* name, const char* signalName) {
        return TWriteCase { name, [=](TInfoRecord& r) { r.setProperty(name, true); }, { signalName } };
    };
    expectWrites(record,
        {
            colour("headColor", 50),
            colour("torsoColor", 133),
            colour("legsColor", 1),
            colour("detailColor", 132),
            flag("firstAddOn", "outfitConfigurationChanged"),
            flag("secondAddOn", "outfitConfigurationChanged"),
            { "lookDirection",
                [](TInfoRecord& r) {
                    r.setProperty("lookDirection", QVariant::fromValue(EQmlLookDirection::WEST));
                },
                { "outfitConfigurationChanged" } },
            flag("moving", "movingChanged"),
            { "movementSpeedInMillisecondsPerField",
                [](TInfoRecord& r) { r.setProperty("movementSpeedInMillisecondsPerField", 250); },
                { "movingChanged" } },
            flag("mounted", "mountedChanged"),
        });
    EXPECT_EQ(record.getHeadColorIndex(), 50);
    EXPECT_EQ(record.getTorsoColorIndex(), 133);
    EXPECT_EQ(record.getLegsColorIndex(), 1);
    EXPECT_EQ(record.getDetailColorIndex(), 132);
    EXPECT_EQ(record.property("detailColor").value<QColor>(), getOutfitColor(132));
    EXPECT_EQ(record.getLookDirection(), EQmlLookDirection::WEST);
    EXPECT_EQ(record.getMovementSpeedInMillisecondsPerField(), 250);
    EXPECT_TRUE(record.hasFirstAddOn() && record.hasSecondAddOn() && record.isMoving() && record.isMounted());
}

TEST(TOutfitAppearanceInstanceQmlType, ColourOutsideTheTableIsStoredAsIndexZero)
{
    TOutfitRecord record;
    record.setHeadColor(getOutfitColor(20));
    ASSERT_EQ(record.getHeadColorIndex(), 20);
    QSignalSpy changed(&record, &TOutfitRecord::outfitConfigurationChanged);

    record.setHeadColor(QColor(1, 2, 3));

    EXPECT_EQ(record.getHeadColorIndex(), 0);
    EXPECT_EQ(record.getHeadColor(), getOutfitColor(0));
    EXPECT_EQ(changed.count(), 1);
}
