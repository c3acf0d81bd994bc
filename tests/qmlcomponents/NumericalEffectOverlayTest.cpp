/*
 * Drives the overlay that shows rising numbers over map fields, using effects put into the scene's
 * session. The overlay does nothing by itself here: each test adds numbers, calls
 * updateNumericalEffects and then reads the controllers, which are keyed by field. A controller
 * exists as soon as the update returns, but its QML item arrives some frames later, so tests that
 * need items spin the event loop through allItemsMade. The fixture hands the session to the
 * overlay before each test body runs.
 */
#include "OverlayTestScene.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "effects/TEffectStorage.h"
#include "qmlcomponents/TNumericEffecstItemController.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

class NumericalEffectOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        overlay = qobject_cast<TNumericalEffectOverlayQuickItem*>(scene.element);
        ASSERT_NE(overlay, nullptr);
        overlay->setGameSession(scene.session);
    }

    // Numbers of one colour on one field add up; other colours stand apart.
    void addNumber(
        const worldmap::TWorldMapCoordinate& field, int32_t value, const QColor& colour = QColor(240, 10, 10))
    {
        // With a last argument of 0 the number runs from the start; a later test passes 100000
        // there to hold numbers back.
        scene.session->effects->addNumericalEffect(
            std::make_shared<effects::TNumericalEffect>(field, value, colour, 0));
    }

    void raise(const worldmap::TWorldMapCoordinate& field)
    {
        // Instances refer to their type, which must outlive every field of the test.
        static const appearances::TAppearanceType raisedGround = [] {
            auto type = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 80);
            type.isGround = true;
            type.elevation = 8;
            return type;
        }();
        scene.session->storage->getOrCreateField(field)->setAppearanceInstances(
            { std::make_shared<appearances::TObjectAppearanceInstance>(raisedGround, appearances::TAnimationInfo {}) });
    }

    // Null has two meanings: the field has no controller, or its controller still waits for its
    // item. Tests that must tell them apart look at getControllers as well.
    QQuickItem* itemOf(const worldmap::TWorldMapCoordinate& field)
    {
        const auto found = overlay->getControllers().find(field);
        return found == overlay->getControllers().end() ? nullptr : found->second->getItem();
    }

    // Updates before it looks, so as a spinUntil condition it also drives the creation it waits
    // for. With no controllers it returns true at once, so numbers must be added first.
    bool allItemsMade()
    {
        overlay->updateNumericalEffects();
        for (const auto& entry : overlay->getControllers())
            if (!entry.second->getItem())
                return false;
        return true;
    }

    TOverlayTestScene scene { "NumericalEffectOverlay" };
    // Borrowed from scene.element in SetUp; the fixture never deletes it.
    TNumericalEffectOverlayQuickItem* overlay = nullptr;
};

TEST_F(NumericalEffectOverlay, NumbersRiseFromTheirFieldLessItsElevation)
{
    addNumber({ 105, 105, 7 }, 120);
    addNumber({ 105, 105, 7 }, 15, QColor(20, 200, 20));
    addNumber({ 106, 105, 7 }, 7);
    raise({ 106, 105, 7 });
    overlay->updateNumericalEffects();
    // The items come from asynchronous creation, some frames later.
    EXPECT_EQ(itemOf({ 105, 105, 7 }), nullptr);
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));

    QQuickItem* flat = itemOf({ 105, 105, 7 });
    QQuickItem* raised = itemOf({ 106, 105, 7 });
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(flat->parentItem(), overlay);
    // The view starts at field 100 on both axes and a field is 32 pixels wide, so the anchor is 5
    // * 32 + 16 = 176 across and 5 * 32 + 8 = 168 down. The raised neighbour lies 32 further
    // right, and its elevation of 8 is taken off both axes.
    EXPECT_EQ(flat->position(), QPointF(176, 168));
    EXPECT_EQ(raised->position(), QPointF(176 + 32 - 8, 168 - 8));
    EXPECT_EQ(flat->property("outerParent").value<QObject*>(), overlay);

    // The template made one text per number from the controller's values.
    const auto& controller = *overlay->getControllers().at({ 105, 105, 7 });
    EXPECT_EQ(flat->property("_itemCount").toInt(), 2);
    EXPECT_EQ(controller.getTextForIndex(0), "120");
    EXPECT_EQ(controller.getColorForIndex(1), QColor(20, 200, 20));
    EXPECT_EQ(controller.getTextForIndex(1), "15");
}

TEST_F(NumericalEffectOverlay, AFieldLosesItsItemInTheFrameItsNumbersEnd)
{
    addNumber({ 105, 105, 7 }, 3);
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    // QPointer turns null when the item is destroyed, which lets the test tell a hidden item from
    // a deleted one.
    QPointer<QQuickItem> item = itemOf({ 105, 105, 7 });
    ASSERT_FALSE(item.isNull());
    scene.session->effects->advance(100000);
    overlay->updateNumericalEffects();
    EXPECT_TRUE(overlay->getControllers().empty());
    // The controller is already gone, but the item must still exist here to be asked. It is hidden
    // in the same frame and destroyed later, while the loop spins.
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(scene.spinUntil([&item] { return item.isNull(); }));
}

TEST_F(NumericalEffectOverlay, OnlyTheFieldsWhoseNumbersEndedLoseTheirItems)
{
    const worldmap::TWorldMapCoordinate first { 104, 105, 7 };
    const worldmap::TWorldMapCoordinate middle { 105, 105, 7 };
    const worldmap::TWorldMapCoordinate last { 106, 105, 7 };
    const QColor red(240, 10, 10);
    // The field that ends lies between two that stay, so a removal that disturbs its neighbours
    // would show.
    scene.session->effects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(middle, 1, red, 0));
    for (const auto& field : { first, last })
        scene.session->effects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(field, 2, red, 100000));
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsMade(); }));
    QPointer<QQuickItem> firstItem = itemOf(first);
    QPointer<QQuickItem> lastItem = itemOf(last);
    // The middle number has ended; the others have not even begun to rise.
    scene.session->effects->advance(50000);
    overlay->updateNumericalEffects();
    ASSERT_EQ(overlay->getControllers().size(), 2U);
    EXPECT_EQ(overlay->getControllers().count(middle), 0U);
    // The same pointers as before prove that the items were kept, not made anew.
    EXPECT_EQ(itemOf(first), firstItem.data());
    EXPECT_EQ(itemOf(last), lastItem.data());
    EXPECT_EQ(overlay->getControllers().at(last)->getTextForIndex(0), "2");
}

TEST_F(NumericalEffectOverlay, IndexesOutOfRangeGiveNothing)
{
    addNumber({ 105, 105, 7 }, 3);
    overlay->updateNumericalEffects();
    const auto& controller = *overlay->getControllers().at({ 105, 105, 7 });
    const int count = controller.getItemCount();
    ASSERT_EQ(count, 1);
    // With one number, index 0 is the only valid one; -1, 1 and 6 lie just below, just above and
    // well past the range.
    for (const int index : { -1, count, count + 5 }) {
        EXPECT_TRUE(controller.getTextForIndex(index).isEmpty());
        EXPECT_FALSE(controller.getColorForIndex(index).isValid());
        EXPECT_EQ(controller.getEffectPercentForIndex(index), 0.0);
    }
    EXPECT_TRUE(controller.property("text").toString().isEmpty());
}

TEST_F(NumericalEffectOverlay, WithoutASessionNothingShows)
{
    overlay->setGameSession(nullptr);
    // The number does go into the scene's storage, so an empty overlay can only come from the
    // cleared session. The resize below must cope with the null session too.
    addNumber({ 105, 105, 7 }, 3);
    overlay->updateNumericalEffects();
    overlay->setSize(QSizeF(640, 480));
    EXPECT_TRUE(overlay->getControllers().empty());
}

} // namespace quarn::worldmap::overlaytest
