/*
 * Checks that overlays fall silent once nothing changes: repeated updates of an unchanged scene
 * must emit no signal and add or replace no item. Each test fills the session, updates until the
 * asynchronously created items exist, and lets pending events run out. Only then does it attach a
 * TSignalWatch and run ten more frames. That order matters, because signals from creation and
 * first layout are legitimate and would fail the test if the watch began earlier.
 */
#include "OverlayTestScene.h"

#include "effects/TEffectStorage.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"
#include "qmlcomponents/TNumericEffecstItemController.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleController.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

namespace {

// Watches every signal an object declares beyond QObject's own: its notify signals, and for
// items also those of their QML properties and geometry.
class TSignalWatch {
public:
    // Works from the object's runtime meta-object, so signals of properties declared in QML are
    // found too. QSignalSpy's text constructor expects the "2" that the SIGNAL macro would put in
    // front. The object must already exist, so items are watched only after their creation.
    void watch(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starting at QObject's own method count skips inherited signals such as destroyed.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(object, QByteArray("2") + method.methodSignature()));
        }
    }

    // The signals emitted since watching began, as "Class::signal" texts.
    std::vector<std::string> emitted() const
    {
        std::vector<std::string> names;
        for (const auto& spy : m_spies)
            if (spy->count() > 0)
                names.push_back(spy->signal().toStdString());
        return names;
    }

private:
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied or moved. The spies
    // record for as long as the watch lives.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Counts direct children only, which is enough to notice an item that an update adds to the
// overlay.
size_t childItemCount(QQuickItem* root)
{
    return root->childItems().size();
}

} // namespace

TEST(OverlaySteadiness, CreatureHUDsOfASteadyFrameEmitNothing)
{
    TOverlayTestScene scene;
    TCreatureHUDOverlayController overlay(scene.overlay);
    overlay.setGameSession(scene.session);
    for (uint32_t id = 1; id <= 5; ++id) {
        renderer::TCreatureHUDInfo info;
        info.creatureId = id;
        info.name = QStringLiteral("Creature %1").arg(id);
        // Places the creatures 60 pixels apart, from 3260 to 3500, with health from 20 to 100
        // percent. Only the first is a player; the flag and icon below give every display more
        // parts that could change.
        info.position = worldmap::TWorldMapSubfieldCoordinate(3200 + 60 * id, 3300, 7);
        info.showHealthBar = true;
        info.healthPercent = static_cast<uint8_t>(20 * id);
        info.isPlayer = id == 1;
        info.stateFlags.partyFlag = 2;
        info.stateFlags.otherIcons = { { creatures::TCreatureIcon { 3 }, 4 } };
        scene.session->hud->infos.push_back(info);
    }
    // The update belongs inside the condition: items are created asynchronously, and each pass
    // gives the overlay a chance to take up those that are ready.
    ASSERT_TRUE(scene.spinUntil([&overlay] {
        overlay.update();
        for (const auto& entry : overlay.getControllers())
            if (!entry.second->getItem())
                return false;
        return true;
    }));
    // Lets leftover creation and layout events run before the watch starts, so that they are not
    // counted against the steady frames.
    scene.spinBriefly();

    TSignalWatch watch;
    std::vector<QQuickItem*> items;
    for (const auto& entry : overlay.getControllers()) {
        watch.watch(&entry.second->getRenderInfo());
        watch.watch(entry.second->getItem());
        items.push_back(entry.second->getItem());
    }
    const size_t children = childItemCount(scene.overlay);
    for (int frame = 0; frame < 10; ++frame) {
        overlay.update();
        // Delivers queued work within the same frame, so a change that an update merely postpones
        // is caught as well.
        QCoreApplication::processEvents();
    }
    // The message is evaluated only when the check fails, so front is never called on an empty
    // list.
    EXPECT_TRUE(watch.emitted().empty()) << watch.emitted().front();
    EXPECT_EQ(childItemCount(scene.overlay), children);
    std::vector<QQuickItem*> after;
    for (const auto& entry : overlay.getControllers())
        after.push_back(entry.second->getItem());
    // A replaced item would leave the child count unchanged, so the pointers are compared as well.
    EXPECT_EQ(after, items);
}

// Neighbours side by side, whose names are kept apart: once placed, a frame in which nothing moved touches no name.
TEST(OverlaySteadiness, NamesOfNeighboursInASteadyFrameEmitNothing)
{
    TOverlayTestScene scene;
    TCreatureHUDOverlayController overlay(scene.overlay);
    overlay.setGameSession(scene.session);
    for (uint32_t id = 1; id <= 4; ++id) {
        renderer::TCreatureHUDInfo info;
        info.creatureId = id;
        info.name = QStringLiteral("Wanderer of the Reeds %1").arg(id);
        // The creatures stand one field apart, at 3432, 3464, 3496 and 3528, all at the same
        // height, so names wider than 32 pixels would run into each other unless they were moved.
        info.position = worldmap::TWorldMapSubfieldCoordinate(3400 + 32 * id, 3300, 7);
        info.showHealthBar = true;
        info.healthPercent = 50;
        scene.session->hud->infos.push_back(info);
    }
    const auto name = [](const TCreatureHUDController& display) {
        return display.getItem()->findChild<QQuickItem*>(QStringLiteral("creatureName"));
    };
    ASSERT_TRUE(scene.spinUntil([&] {
        overlay.update();
        // An item may exist before its text has a width. Waiting for more than 32 pixels also
        // makes sure that the names really compete for room.
        for (const auto& entry : overlay.getControllers())
            if (!entry.second->getItem() || name(*entry.second)->width() <= 32)
                return false;
        return true;
    }));
    // One more frame with the final widths known, so that the names are placed before they are
    // measured.
    overlay.update();
    scene.spinBriefly();

    TSignalWatch watch;
    std::vector<QRectF> places;
    for (const auto& entry : overlay.getControllers()) {
        QQuickItem* text = name(*entry.second);
        watch.watch(text);
        // Each name sits inside its own creature's item, so its rectangle is mapped to the common
        // overlay before the names can be compared.
        places.push_back(text->mapRectToItem(scene.overlay, QRectF(0, 0, text->width(), text->height())));
    }
    // Compares each pair once, six for four names. Were the names to overlap, the silence checked
    // below would say nothing about keeping them apart.
    for (size_t a = 0; a < places.size(); ++a)
        for (size_t b = a + 1; b < places.size(); ++b)
            ASSERT_FALSE(places[a].intersects(places[b])) << "the names stand apart";
    for (int frame = 0; frame < 10; ++frame) {
        overlay.update();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(watch.emitted().empty()) << watch.emitted().front();
}

TEST(OverlaySteadiness, NumbersOfASteadyFrameEmitNothing)
{
    TOverlayTestScene scene("NumericalEffectOverlay");
    auto* overlay = qobject_cast<TNumericalEffectOverlayQuickItem*>(scene.element);
    ASSERT_NE(overlay, nullptr);
    overlay->setGameSession(scene.session);
    for (int i = 0; i < 4; ++i)
        scene.session->effects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
            worldmap::TWorldMapCoordinate(102 + i, 104, 7), 10 * (i + 1), QColor(200, 40, 40), 0));
    // Moves the numbers on from their start, so steadiness is tested partway. The test does not
    // advance the effects again, so the frames below should find the same state.
    scene.session->effects->advance(300);
    ASSERT_TRUE(scene.spinUntil([overlay] {
        overlay->updateNumericalEffects();
        for (const auto& entry : overlay->getControllers())
            if (!entry.second->getItem())
                return false;
        return true;
    }));
    scene.spinBriefly();

    TSignalWatch watch;
    for (const auto& entry : overlay->getControllers()) {
        // Controller and item are both watched, because a controller could emit a notify signal
        // without any visible change in its item.
        watch.watch(entry.second.get());
        watch.watch(entry.second->getItem());
    }
    const size_t children = childItemCount(overlay);
    for (int frame = 0; frame < 10; ++frame) {
        overlay->updateNumericalEffects();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(watch.emitted().empty()) << watch.emitted().front();
    EXPECT_EQ(childItemCount(overlay), children);
}

TEST(OverlaySteadiness, SpeechBubblesOfASteadyFrameEmitNothing)
{
    TOverlayTestScene scene("SpeechBubbleOvelay");
    auto* overlay = qobject_cast<TSpeechBubbleOvelayQuickItem*>(scene.element);
    ASSERT_NE(overlay, nullptr);
    overlay->initialize();
    overlay->setGameSession(scene.session);
    auto& texts = *scene.session->textStorage;
    // Mixes a status message, two speeches on neighbouring fields and an NPC bubble with its text,
    // so several kinds of controller are held to the same rule.
    texts.setStatusMessage("You are hungry.", Qt::white, false);
    texts.addSpeech("Ana", chat::ESpeechVolume::Bark, "Lovely weather.", Qt::yellow, { 108, 108, 7 });
    texts.addSpeech("Bo", chat::ESpeechVolume::Bark, "Is it?", Qt::yellow, { 109, 108, 7 });
    texts.addNpcSpeechBubble("Warden Pell", Qt::cyan, { 104, 104, 7 });
    texts.addNpcText("Warden Pell", "Mind the {gate}.");
    // A width below zero counts as a size not yet reported, so an existing item alone does not end
    // the wait. Placement depends on these sizes.
    ASSERT_TRUE(scene.spinUntil([overlay] {
        overlay->updateBubbles();
        for (const auto* controller : overlay->getAllControllers())
            if (!controller->getItem() || controller->getCalculatedSize().width() < 0)
                return false;
        return true;
    }));
    // Frames until the texts stand where their reported sizes put them.
    for (int frame = 0; frame < 3; ++frame)
        overlay->updateBubbles();
    scene.spinBriefly();

    TSignalWatch watch;
    for (auto* controller : overlay->getAllControllers()) {
        watch.watch(controller);
        watch.watch(controller->getItem());
    }
    // Taken after the settling frames, so an item that is added or dropped in the ten frames below
    // changes the count.
    const size_t children = childItemCount(overlay);
    for (int frame = 0; frame < 10; ++frame) {
        overlay->updateBubbles();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(watch.emitted().empty()) << watch.emitted().front();
    EXPECT_EQ(childItemCount(overlay), children);
}

} // namespace quarn::worldmap::overlaytest
