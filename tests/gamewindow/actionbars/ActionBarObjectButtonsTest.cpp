// Object buttons of an action bar: the count the player carries, the name the server told, the
// equipped state, and the names asked for once the player is in the world.
#include "gamewindow/actionbars/TActionBarController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "ActionBarTestSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "input/TGameActionMoveObject.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/TFakeClockService.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TActionBarController;
using quarn::gamewindow::TActionButtonController;

namespace {

// Checks the object buttons of bar 1 against a session that also offers appearances, containers
// and object information. The fixture stores three object settings before a bar exists; a test
// then makes the bar, hands it the session and writes to that session's storages or emits its
// login signal. Because the session and its message handler share the same storages, what a test
// writes there is what the buttons read. Results are read from the button controllers, from the
// recorded information requests or, for drops, from the stored hotkey options.
constexpr uint16_t flintId = 5201; // cumulative
constexpr uint16_t hoopId = 5202; // plain, worn on a finger
constexpr uint16_t diademId = 5203; // upgradeable

// Builds a three-object catalogue in memory and loads it the way serialized appearance data is
// loaded. The flags set here are what make the three ids different kinds of object, so they have
// to agree with the kinds the tests pass to identity().
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeButtonFactory()
{
    protobuf::appearances::Appearances asset;
    // The returned flags belong to the asset, so they may only be edited while it lives and before
    // it is serialized below.
    const auto add = [&asset](uint16_t id) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        return appearance->mutable_flags();
    };
    auto* flint = add(flintId);
    flint->set_cumulative(true);
    flint->set_take(true);
    // Even without a flag being set, mutable_flags() leaves an empty flags record on the hoop, so
    // it is loaded as a plain object.
    add(hoopId);
    add(diademId)->mutable_upgradeclassification()->set_upgrade_classification(1);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// The action-bar session with the container side of a session: appearances, inventory, object information.
class TObjectButtonSession : public actionbartest::TActionBarTestSession {
public:
    using TActionBarTestSession::TActionBarTestSession;

    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return factory;
    }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return containers; }
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const override
    {
        return objectInfos;
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return containerHandler;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeButtonFactory();
    std::shared_ptr<container::TContainerStorage> containers = std::make_shared<container::TContainerStorage>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> objectInfos
        = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    // Members are initialized in the order they are declared, and the handler takes containers,
    // objectInfos and factory; it therefore has to stay below them, or it would be built from
    // pointers not yet set.
    std::shared_ptr<container::TContainerProtocolMessageHandler> containerHandler
        = std::make_shared<container::TContainerProtocolMessageHandler>(containers,
            std::make_shared<container::TStashStorage>(), std::make_shared<container::TObjectCountStorage>(),
            std::make_shared<container::TDepotSearchDetailListStorage>(), objectInfos, factory,
            std::make_shared<testsupport::TFakeClockService>(0));
};

// Names an object type for the object information storage. The kind is part of the identity, so
// flint is passed as cumulative and the hoop as plain.
appearances::TObjectAppearanceInstanceTypeID identity(uint16_t typeId, int32_t kind, uint8_t tier = 0)
{
    appearances::TObjectAppearanceInstanceTypeID result;
    result.typeId = typeId;
    result.kind = kind;
    result.tier = tier;
    return result;
}

// The environment is a base class, so its spell tables, installation and engine exist before the
// session member is built from them, and they outlive it.
class ActionBarObjectButtons : public ::testing::Test, protected actionbartest::TActionBarEnvironment {
protected:
    ActionBarObjectButtons()
    {
        setting(1, 1).setObject(flintId);
        setting(1, 2).setObject(hoopId);
        setting(1, 2).useType = config::EHotkeyUseType::Equip;
        // The tier is part of this setting: a worn diadem of tier 1 must not count for the button,
        // one of tier 2 must.
        setting(1, 3).setObjectWithUpgradeTier(diademId, 2);
        setting(1, 3).useType = config::EHotkeyUseType::Equip;
        // The settings above only edit the environment's own copy of the options; a bar sees them
        // once they are stored in the client options.
        store();
        // Connected without a receiver object, the lambda runs inside the emit itself, so a
        // request is recorded the moment the handler sends it.
        QObject::connect(session->containerHandler.get(),
            &container::TContainerProtocolMessageHandler::sendGetObjectInfoMessage,
            [this](const protobuf::protocol::GameclientMessageGetObjectInfo& message) { requests.push_back(message); });
    }

    // The bar gets plain pointers to fixture members. A test keeps it in a local variable, so it
    // is gone before the members it points to.
    std::unique_ptr<TActionBarController> makeBar()
    {
        return std::make_unique<TActionBarController>(
            1, false, 0, clientOptions, chatModeManager, filters.manager, &spells, &abilities, 50, &engine, &grid,
            &gameWindowItem);
    }

    QQuickItem grid;
    std::shared_ptr<TObjectButtonSession> session
        = std::make_shared<TObjectButtonSession>(&spells, &abilities, installation.basePath());
    std::vector<protobuf::protocol::GameclientMessageGetObjectInfo> requests;
};

TEST_F(ActionBarObjectButtons, CountsAndNamesComeFromTheObjectInformation)
{
    const auto bar = makeBar();
    bar->setGameSession(session);
    const auto flint = bar->buttonById(1);
    // The button becomes an object button as soon as the session is there, before a count or name
    // is known; only its enabled state waits for the count.
    ASSERT_EQ(flint->type(), TActionButtonController::OBJECT);
    EXPECT_EQ(flint->objectCount(), 0u);
    EXPECT_FALSE(flint->isEnabled()) << "the player carries none";

    // A count of 340 does not fit into eight bits; cut to a byte it would read 84.
    session->objectInfos->setCount(identity(flintId, appearances::TObjectInstanceDescription::KindCumulative), 340);
    session->objectInfos->setName(identity(flintId, appearances::TObjectInstanceDescription::KindCumulative),
        QStringLiteral("striking flint"));
    // Two turns of the event loop, so that work queued while the first is handled is also done
    // before the button is read.
    actionbartest::settle();
    actionbartest::settle();
    EXPECT_EQ(flint->objectCount(), 340u);
    EXPECT_TRUE(flint->isEnabled());
    EXPECT_EQ(flint->rawText(), QStringLiteral("striking flint"));
}

TEST_F(ActionBarObjectButtons, EquipButtonsShowWhetherTheirObjectIsWorn)
{
    const auto bar = makeBar();
    bar->setGameSession(session);
    const auto inventory = session->containers->getInventoryContainer();
    const auto& hoopType = session->factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, hoopId);
    const auto& diademType = session->factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, diademId);
    EXPECT_FALSE(bar->buttonById(2)->objectIsEquiped());

    // No event loop turn follows these changes: the buttons must answer from the inventory's
    // present content.
    inventory->setObject(9, std::make_shared<appearances::TObjectAppearanceInstance>(hoopType, appearances::TAnimationInfo {}));
    inventory->setObject(1, std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
                                diademType, 1, appearances::TAnimationInfo {}));
    EXPECT_TRUE(bar->buttonById(2)->objectIsEquiped());
    EXPECT_FALSE(bar->buttonById(3)->objectIsEquiped()) << "a diadem of another tier";

    // Putting the tier 2 diadem into slot 1 replaces the tier 1 one, and the null object empties
    // slot 9, so one button turns on while the other turns off again.
    inventory->setObject(1, std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
                                diademType, 2, appearances::TAnimationInfo {}));
    inventory->setObject(9, nullptr);
    EXPECT_TRUE(bar->buttonById(3)->objectIsEquiped());
    EXPECT_FALSE(bar->buttonById(2)->objectIsEquiped());
}

TEST_F(ActionBarObjectButtons, UnnamedObjectsAreAskedForOnceThePlayerIsInTheWorld)
{
    // The name is known before the bar is made, which is what keeps the hoop out of the request
    // checked below.
    session->objectInfos->setName(identity(hoopId, appearances::TObjectInstanceDescription::KindPlain),
        QStringLiteral("bone hoop"));
    const auto bar = makeBar();
    bar->setGameSession(session);
    actionbartest::settle();
    EXPECT_TRUE(requests.empty()) << "nothing is asked before the login";

    emit session->gameLoginSuccessful();
    actionbartest::settle();
    // One message carries all the missing names; the assertion also guards the access to
    // requests[0].
    ASSERT_EQ(requests.size(), 1u);
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    for (const auto& object : requests[0].object_identifiers())
        asked.emplace_back(object.type_id(), object.subtype());
    // The subtype carries the upgrade tier: button 3 gives 5203 with 2, while the flint, stored
    // without a tier, gives 5201 with 0. The comparison also fixes the order, which is that of the
    // buttons.
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>> { { flintId, 0 }, { diademId, 2 } }))
        << "the named hoop is not asked for";
}

} // namespace

// An object dragged from the map and dropped on a button, with the keys held at the drop.
TEST_F(ActionBarObjectButtons, ADroppedObjectIsStoredAtOnceWithAltElseTheDialogAsks)
{
    const auto bar = makeBar();
    bar->setGameSession(session);
    QQuickWindow window;
    window.resize(100, 100);
    QQmlComponent component(&engine);
    component.setData("import \"qrc:/qmlcomponents\"\nQuarnObjectDropArea { width: 100; height: 100 }", QUrl());
    // The window becomes only the visual parent, so the pointer keeps ownership; declared after
    // the window, the area is destroyed first.
    std::unique_ptr<QQuickItem> area(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(area) << component.errorString().toStdString();
    area->setParentItem(window.contentItem());
    window.show();
    // The window has to be on screen before simulated mouse events can reach the drop area.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    gamewindow::TDragAndDropController drag(window.contentItem(), nullptr, nullptr, nullptr);
    // The bar is given no drag controller directly; the two meet through this name in the engine
    // they share.
    engine.rootContext()->setContextProperty(QStringLiteral("quarnDragAndDropController"), &drag);
    const auto dropFlint = [&](int button, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
        // The drag starts while the button is held down, so that the release below is what ends
        // it.
        drag.startDrag(nullptr,
            std::make_shared<input::TGameActionMoveObject>(nullptr,
                std::make_shared<input::TObjectApperanceTypeGameActionContext>(flintId), 1));
        QTest::mouseMove(&window, QPoint(50, 50));
        // Modifiers go with the release alone, since it is the keys held at the drop that count.
        QTest::mouseRelease(&window, Qt::LeftButton, modifiers, QPoint(50, 50));
        // The area in the window stands apart from the bar's slots, so the bar is told by hand
        // which button received the drop.
        bar->onDropped(uint(button));
    };

    dropFlint(7, Qt::AltModifier);
    EXPECT_EQ(storedMappings().bars().at(1).buttons.at(7).objectType, flintId);
    EXPECT_EQ(bar->objectDialog().getQmlItem(), nullptr);

    // Nothing may be stored for button 8 yet: without Alt the drop only opens the dialog, and
    // storing waits for its answer.
    dropFlint(8, Qt::NoModifier);
    EXPECT_EQ(storedMappings().bars().at(1).buttons.count(8), 0u);
    EXPECT_NE(bar->objectDialog().getQmlItem(), nullptr) << "without Alt the dialog asks first";
    bar->objectDialog().close();

    bar->onDropped(9);
    EXPECT_EQ(storedMappings().bars().at(1).buttons.count(9), 0u) << "nothing dragged, nothing stored";
    // The engine outlives the local drag controller, so the name is cleared before the controller
    // goes.
    engine.rootContext()->setContextProperty(QStringLiteral("quarnDragAndDropController"), nullptr);
}
