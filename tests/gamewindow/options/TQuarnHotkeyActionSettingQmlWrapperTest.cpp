/*
 * Checks the object that presents one hotkey row to QML, reading most results by property name as
 * a document would. A test gives the row key sequences, a setting or an object preview, then reads
 * the derived properties and counts the changed signal with a spy. Counts add up through a test,
 * so its statements depend on their order. One test binds a small QML object to the row to show
 * that bindings follow it, and the last loads its own appearance data because previews are real
 * appearance instances.
 */
#include "gamewindow/options/TQuarnHotkeyActionSettingQmlWrapper.h"

#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace quarn::config;

namespace {
// Settings built here differ only in their use type. The liquid type is given so that a later test
// can see hasLiquidType cleared when a text takes the object's place.
TQuarnHotkeyActionSetting objectSetting(EHotkeyUseType useType)
{
    TQuarnHotkeyActionSetting setting;
    setting.setObjectWithLiquidType(3031, 2);
    setting.useType = useType;
    return setting;
}
} // namespace

TEST(TQuarnHotkeyActionSettingQmlWrapper, KeySequencesShowTabForBacktab)
{
    TQuarnHotkeyActionSettingQmlWrapper row(QKeySequence("Ctrl+F1"));
    // Qt names the key that Shift and Tab give together Backtab, so the stored sequence and the
    // text shown to the player differ.
    row.setSecondKeySequence(QKeySequence("Shift+Backtab"));
    EXPECT_EQ(row.property("firstHotkeyText").toString(), "Ctrl+F1");
    EXPECT_EQ(row.property("secondHotkeyText").toString(), "Shift+Tab");
    row.setFirstKeySequence(QKeySequence());
    EXPECT_EQ(row.property("firstHotkeyText").toString(), "");
}

TEST(TQuarnHotkeyActionSettingQmlWrapper, QmlWritesChangeTheSettingAndAnnounceOnlyDifferences)
{
    TQuarnHotkeyActionSettingQmlWrapper row;
    row.setSetting(objectSetting(EHotkeyUseType::Equip));
    // Attached after setSetting, so the counts below cover only the property writes.
    QSignalSpy changed(&row, &TQuarnHotkeyActionSettingQmlWrapper::changed);

    // setProperty returns true because the property exists and accepts an int, not because 7 was
    // kept. The value falls to 0, which differs from Equip and is announced once; writing 0 again
    // is no difference.
    EXPECT_TRUE(row.setProperty("useObjectType", 7));
    EXPECT_EQ(row.property("useObjectType").toInt(), 0);
    EXPECT_EQ(changed.count(), 1);
    row.setProperty("useObjectType", 0);
    EXPECT_EQ(changed.count(), 1);

    row.setProperty("chatText", "");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(row.property("isUseObject").toBool()) << "an empty text keeps the object";

    // Two properties change, so the count goes from 1 to 3.
    row.setProperty("smartModeEnabled", true);
    row.setProperty("sendAutomatically", true);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(row.setting().useEquipSmartMode);

    // A text that is not empty replaces the object. Object, liquid flag and text change together
    // under a single announcement, from 3 to 4.
    row.setProperty("chatText", "exura");
    EXPECT_EQ(changed.count(), 4);
    EXPECT_FALSE(row.property("isUseObject").toBool());
    EXPECT_FALSE(row.setting().hasLiquidType);
    EXPECT_TRUE(row.property("isChatText").toBool());
    EXPECT_FALSE(row.property("isEmpty").toBool());
}

TEST(TQuarnHotkeyActionSettingQmlWrapper, DescriptionColourFollowsTheKindOfSetting)
{
    TQuarnHotkeyActionSetting typed;
    typed.chatText = "hi";
    // Copied from typed, so sendAutomatically alone accounts for the step from grey to white.
    TQuarnHotkeyActionSetting sent = typed;
    sent.sendAutomatically = true;
    TQuarnHotkeyActionSetting action;
    action.action = "GoNorth";
    // Holds an action and an object at once. The colour expected for it is not the one of a bare
    // action, so the object decides.
    TQuarnHotkeyActionSetting actionWithObject = objectSetting(EHotkeyUseType::UseOnYourself);
    actionWithObject.action = "GoNorth";
    TQuarnHotkeyActionSetting passive;
    // The matching expectation is a default QColor, which is invalid and does not compare equal to
    // black.
    passive.passiveAbility = 2;
    const struct {
        TQuarnHotkeyActionSetting setting;
        QColor colour;
    } cases[] = {
        { typed, QColor(175, 175, 175) },
        { sent, QColor(255, 255, 255) },
        { {}, QColor(255, 0, 0) },
        { passive, QColor() },
        { action, QColor(192, 192, 192) },
        { actionWithObject, QColor(176, 255, 176) },
        { objectSetting(EHotkeyUseType::Use), QColor(176, 176, 255) },
        { objectSetting(EHotkeyUseType::UseOnTarget), QColor(255, 176, 176) },
        { objectSetting(EHotkeyUseType::SelectUseTarget), QColor(200, 125, 125) },
        { objectSetting(EHotkeyUseType::Equip), QColor(191, 191, 0) },
    };
    for (const auto& testCase : cases) {
        // A new row for each case keeps one setting from influencing the next.
        TQuarnHotkeyActionSettingQmlWrapper row;
        row.setSetting(testCase.setting);
        EXPECT_EQ(row.property("descriptionColor").value<QColor>(), testCase.colour)
            << testCase.colour.name().toStdString();
    }
}

TEST(TQuarnHotkeyActionSettingQmlWrapper, QmlBindingsFollowTheRow)
{
    QQmlEngine engine;
    TQuarnHotkeyActionSettingQmlWrapper row(QKeySequence("F5"));
    // The context does not take ownership of the row, and the property must be set before
    // create(), which evaluates the bindings.
    engine.rootContext()->setContextProperty("row", &row);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml 2.15
        QtObject {
            property string keys: row.firstHotkeyText + "|" + row.secondHotkeyText
            property bool staticAction: row.isStaticAction
            property bool useWith: row.isUseWithObject
        })",
        QUrl());
    // The caller owns what create() returns; it is null when the text fails to compile, hence the
    // assertion with the error string.
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(item->property("keys").toString(), "F5|");
    EXPECT_FALSE(item->property("staticAction").toBool());

    TQuarnHotkeyActionSetting setting = objectSetting(EHotkeyUseType::UseOnTarget);
    // With an action beside the object, isStaticAction and isUseWithObject must both become true.
    setting.action = "UseObject";
    row.setSecondKeySequence(QKeySequence("Shift+Backtab"));
    row.setSetting(setting);
    // The same item is read again without being recreated, so the new values can only come from
    // change notifications.
    EXPECT_EQ(item->property("keys").toString(), "F5|Shift+Tab");
    EXPECT_TRUE(item->property("staticAction").toBool());
    EXPECT_TRUE(item->property("useWith").toBool());
}

TEST(TQuarnHotkeyActionSettingQmlWrapper, ObjectPreviewShowsItsTypeCountLiquidAndHook)
{
    using quarn::appearances::ELiquidType;
    using TInfo = quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    constexpr uint16_t stackable = 3031, vial = 2874, lamp = 2900;
    quarn::protobuf::appearances::Appearances asset;
    // Adds an object and returns its flags, which stay owned by asset; each id then gets exactly
    // one flag.
    const auto addObject = [&asset](uint16_t id) {
        auto* object = asset.add_object();
        object->set_id(id);
        return object->mutable_flags();
    };
    addObject(stackable)->set_cumulative(true);
    addObject(vial)->set_liquidcontainer(true);
    addObject(lamp)->set_hang(true);
    auto manager = std::make_shared<quarn::appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<quarn::sprites::TSpritesheetsMetadataManager>());
    quarn::appearances::TAppearanceInstanceFactory factory(manager);

    TQuarnHotkeyActionSettingQmlWrapper row;
    EXPECT_EQ(row.property("objectID").toUInt(), 0u);
    // An empty row counts one object, not zero.
    EXPECT_EQ(row.property("objectCount").toUInt(), 1u);
    EXPECT_EQ(row.liquidType(), TInfo::ELiquidType::EMPTY);
    EXPECT_EQ(row.hookDirection(), TInfo::EHookDirection::NONE);

    QSignalSpy changed(&row, &TQuarnHotkeyActionSettingQmlWrapper::changed);
    row.setObjectPreview(factory.createCumulativeObjectInstance(stackable, 25, {}));
    EXPECT_EQ(row.property("objectID").toUInt(), stackable);
    EXPECT_EQ(row.property("objectCount").toUInt(), 25u);

    row.setObjectPreview(factory.createLiquidObjectInstance(vial, ELiquidType::MANAFLUID, {}));
    // The vial is not cumulative, so the 25 of the preview before it must not linger.
    EXPECT_EQ(row.property("objectCount").toUInt(), 1u);
    EXPECT_EQ(row.property("liquidType").value<TInfo::ELiquidType>(), TInfo::ELiquidType::MANAFLUID);
    // Any liquid number can come from a hand-edited options file; QML reads it as none.
    row.setObjectPreview(factory.createLiquidObjectInstance(vial, ELiquidType(50), {}));
    EXPECT_EQ(row.property("liquidType").value<TInfo::ELiquidType>(), TInfo::ELiquidType::EMPTY);

    const auto hangable = factory.createObjectInstance(lamp, {}, {});
    auto* hook = dynamic_cast<quarn::appearances::THangableObjectAppearanceInstance*>(hangable.get());
    ASSERT_NE(hook, nullptr);
    hook->setHookDirection(2);
    row.setObjectPreview(hangable);
    EXPECT_EQ(row.property("hookDirection").value<TInfo::EHookDirection>(), TInfo::EHookDirection::EAST);
    // The instance is altered in place with no new setObjectPreview, so the property has to read
    // the direction live. A number without a matching direction gives NONE.
    hook->setHookDirection(7);
    EXPECT_EQ(row.property("hookDirection").value<TInfo::EHookDirection>(), TInfo::EHookDirection::NONE);

    row.setObjectPreview(nullptr);
    EXPECT_EQ(row.property("objectID").toUInt(), 0u);
    // Five calls of setObjectPreview, the null one included; the direct hook change adds none.
    EXPECT_EQ(changed.count(), 5) << "every new preview is announced";
}
