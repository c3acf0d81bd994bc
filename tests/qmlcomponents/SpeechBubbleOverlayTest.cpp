/*
 * Checks how texts from a session's storage become speech bubbles on the overlay: which controller
 * holds them, how they are escaped, and where they are placed. Tests put texts into the storage,
 * call updateBubbles and inspect the controllers. Most set sizes by hand or ignore them; the last
 * one lets the real QML items report theirs and then compares the rectangles on screen.
 */
#include "OverlayTestScene.h"

#include "qmlcomponents/TSpeechBubbleController.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"

#include <QQmlIncubator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

class SpeechBubbleOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        overlay = qobject_cast<TSpeechBubbleOvelayQuickItem*>(scene.element);
        ASSERT_NE(overlay, nullptr);
        // The expected positions in the tests are worked out from this size of 800 by 600.
        overlay->setSize(QSizeF(800, 600));
        overlay->initialize();
        overlay->setGameSession(scene.session);
    }

    chat::TTextStorage& texts() { return *scene.session->textStorage; }

    // Every controller's item exists and has reported the size of its text.
    bool allItemsSized()
    {
        // Each poll refreshes the bubbles first, so that controllers exist for the texts before
        // their items are checked.
        overlay->updateBubbles();
        // A negative width marks a controller whose item has not reported its size yet.
        for (const auto* controller : overlay->getAllControllers())
            if (!controller->getItem() || controller->getCalculatedSize().width() < 0)
                return false;
        return true;
    }

    TOverlayTestScene scene { "SpeechBubbleOvelay" };
    // Points to the item held by the scene; the fixture does not delete it.
    TSpeechBubbleOvelayQuickItem* overlay = nullptr;
};

TEST_F(SpeechBubbleOverlay, FixedAreasAskForTheirPlaces)
{
    texts().setStatusMessage("status", Qt::white, false);
    texts().setCentreMessage("centre", Qt::white, false);
    texts().addGameMessage("game", Qt::white);
    texts().addPrivateMessage("Orvella", "private", Qt::white);
    // Before their items exist the areas have the size the test gives them.
    for (int kind = 0; kind < 4; ++kind)
        overlay->getAreaController(kind)->setCalculatedSize(QSize(200, 20));
    overlay->updateBubbles();
    // The x is (800 - 200) / 2 = 300 for all four. The first area ends at 577 + 20 = 597, just
    // above the bottom edge. The second ends at the middle, y 300, where the third begins, and the
    // last ends at 150. None overlap, so the final position equals the desired one.
    const QPoint expected[] { { 300, 577 }, { 300, 280 }, { 300, 300 }, { 300, 130 } };
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        const auto* area = overlay->getAreaController(kind);
        EXPECT_EQ(area->getDesiredPosition(), expected[kind]);
        EXPECT_EQ(area->getPosition(), expected[kind]);
        EXPECT_TRUE(area->isVisible());
    }
    // The private message gets its sender as a first line of its own.
    EXPECT_EQ(overlay->getAreaController(3)->getText(), "Orvella:<br>\nprivate");
}

TEST_F(SpeechBubbleOverlay, AFieldTextCentresItsBottomOnTheAnchor)
{
    TSpeechBubbleController controller(nullptr, overlay, false);
    controller.setMaximumWidth(288);
    // Set by hand because this controller has no item to measure the text. 100 is below the
    // maximum of 288, so the width is kept.
    controller.setCalculatedSize(QSize(100, 30));
    // The camera shows field (100, 100, 7) at the overlay's origin.
    controller.positionBubble(*scene.session->camera, worldmap::TWorldMapSubfieldCoordinate(3600, 3500, 7));
    // A field is 32 units wide, so the anchor is (3600 - 3200, 3500 - 3200) = (400, 300). Half the
    // width to the left gives x 350, and the full height up gives y 270.
    EXPECT_EQ(controller.getDesiredPosition(), QPoint(350, 270));
}

TEST_F(SpeechBubbleOverlay, CreatureTextIsEscapedAndNpcHtmlIsNot)
{
    // Two texts by the same speaker, at the same volume and on the same field, share one bubble,
    // each on its own line.
    texts().addSpeech("Tamwick", chat::ESpeechVolume::Bark, "<b>first</b>", Qt::yellow, { 105, 105, 7 });
    texts().addSpeech("Tamwick", chat::ESpeechVolume::Bark, "second", Qt::yellow, { 105, 105, 7 });
    texts().addNpcSpeechBubble("Warden Pell", Qt::cyan, { 103, 103, 7 });
    texts().addNpcText("Warden Pell", "Ask about {keys}.");
    overlay->updateBubbles();
    ASSERT_EQ(overlay->getFieldTextControllers().size(), 1U);
    // The tags a player typed must show as characters, not format the bubble.
    EXPECT_EQ(overlay->getFieldTextControllers()[0]->getText(), "&lt;b&gt;first&lt;/b&gt;<br>\nsecond");
    EXPECT_EQ(overlay->getFieldTextControllers()[0]->getTextColor(), QColor(Qt::yellow));
    ASSERT_EQ(overlay->getNpcBubbleControllers().size(), 1U);
    const QString npcText = overlay->getNpcBubbleControllers()[0]->getText();
    // The braces turn into a coloured font tag, which works only because this text is treated as
    // HTML. Only the end is compared, so the lines before it are left open.
    EXPECT_TRUE(npcText.endsWith("<br>\nAsk about <font color=\"#20a0ff\">keys</font>.")) << npcText.toStdString();
    EXPECT_TRUE(overlay->getNpcBubbleControllers()[0]->isHtmlText());
}

// A text is escaped and broken into lines once; a repeated one announces nothing, a changed one shows at once.
TEST_F(SpeechBubbleOverlay, AControllerRemakesItsTextOnlyWhenTheSourceChanges)
{
    auto* area = overlay->getAreaController(0);
    QSignalSpy changes(area, &TSpeechBubbleController::textChanged);
    // The second identical call must not emit textChanged, or QML would redo its layout for
    // nothing.
    area->setBubbleText(true, "a < b\nc", Qt::white, false);
    area->setBubbleText(true, "a < b\nc", Qt::white, false);
    EXPECT_EQ(area->getText(), "a &lt; b<br>\nc");
    EXPECT_EQ(changes.count(), 1);
    // The source text is the same but the HTML flag differs, so the result has to be made again.
    // With the later "d" this brings the count to 3.
    area->setBubbleText(true, "a < b\nc", Qt::white, true);
    EXPECT_EQ(area->getText(), "a < b<br>\nc") << "HTML is not escaped";
    area->setBubbleText(true, "d", Qt::white, true);
    EXPECT_EQ(area->getText(), "d");
    EXPECT_EQ(changes.count(), 3);
    // Hiding leaves the old text in place and does not take over "e".
    area->setBubbleText(false, "e", Qt::white, true);
    EXPECT_TRUE(area->isStale());
    EXPECT_EQ(area->getText(), "d") << "a hidden text only turns stale";
}

TEST_F(SpeechBubbleOverlay, ControllersAreKeptAndSurplusOnesHidden)
{
    const char* speakers[] { "Ana", "Bo", "Cyrin", "Dell", "Esk" };
    // The first two texts have one letter and the others forty, so that they run out at different
    // times. The fields are three apart.
    for (int i = 0; i < 5; ++i)
        texts().addSpeech(
            speakers[i], chat::ESpeechVolume::Bark, i < 2 ? "x" : QString(40, 'y'), Qt::white, { 101 + 3 * i, 104, 7 });
    overlay->updateBubbles();
    ASSERT_EQ(overlay->getFieldTextControllers().size(), 5U);
    for (const auto& controller : overlay->getFieldTextControllers())
        EXPECT_TRUE(controller->isVisible());
    texts().updateToTime(4000);
    overlay->updateBubbles();
    ASSERT_EQ(overlay->getFieldTextControllers().size(), 5U);
    // Three texts are left at time 4000, and they occupy the first three controllers; the other
    // two stay in the list, hidden. Controllers therefore follow the order of the texts and are
    // not tied to a speaker.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(overlay->getFieldTextControllers()[i]->isVisible(), i < 3) << i;
    // Four fixed areas plus the five kept field texts.
    EXPECT_EQ(overlay->getAllControllers().size(), 9U);
}

TEST_F(SpeechBubbleOverlay, CalculatedSizeIsBoundedAndRepeatedWritesAreSilent)
{
    auto* area = overlay->getAreaController(0);
    QSignalSpy sizes(area, &TSpeechBubbleController::sizeChanged);
    // Written as a property by name, the way an item in QML reports its size. The width is limited
    // from 500 to 288.
    area->setProperty("calculatedSize", QSize(500, 40));
    EXPECT_EQ(area->getCalculatedSize(), QSize(288, 40));
    area->setProperty("calculatedSize", QSize(500, 40));
    // Both repeats end up as 288 by 40, which is already stored. The comparison has to use the
    // limited size, otherwise 500 would count as a change each time.
    area->setProperty("calculatedSize", QSize(288, 40));
    EXPECT_EQ(sizes.count(), 1);
}

TEST_F(SpeechBubbleOverlay, WithoutASessionNothingRefreshes)
{
    // texts() still reaches the scene's session, so the storage does receive texts that the
    // overlay must not pick up.
    overlay->setGameSession(nullptr);
    texts().addSpeech("Tamwick", chat::ESpeechVolume::Say, "hello", Qt::white, { 105, 105, 7 });
    texts().setStatusMessage("status", Qt::white, false);
    overlay->updateBubbles();
    // Resizing and triggerUpdate are further ways to cause a refresh and must also cope without a
    // session.
    overlay->setSize(QSizeF(640, 480));
    overlay->triggerUpdate();
    EXPECT_TRUE(overlay->getFieldTextControllers().empty());
    EXPECT_TRUE(overlay->getAreaController(0)->getText().isEmpty());
}

TEST_F(SpeechBubbleOverlay, ItemsShowTheTextsWithoutOverlapping)
{
    // Three speakers on neighbouring fields: their bubbles would cover each other.
    texts().addSpeech("Ana", chat::ESpeechVolume::Bark, "a long sentence that wraps", Qt::white, { 110, 108, 7 });
    texts().addSpeech("Bo", chat::ESpeechVolume::Bark, "another long sentence", Qt::white, { 111, 108, 7 });
    texts().addSpeech("Cyrin", chat::ESpeechVolume::Bark, "and a third one", Qt::white, { 110, 109, 7 });
    // Items are created and measured while the event loop runs, so the test polls until all sizes
    // are there; placing them earlier would use unknown sizes.
    ASSERT_TRUE(scene.spinUntil([this] { return allItemsSized(); }));
    // The next frames place the texts by the sizes their items reported.
    for (int frame = 0; frame < 3; ++frame)
        overlay->updateBubbles();
    std::vector<QRectF> shown;
    // Where the letters are: inside the text's margins.
    std::vector<QRectF> letters;
    for (const auto& controller : overlay->getFieldTextControllers()) {
        QQuickItem* item = controller->getItem();
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->childItems().isEmpty());
        const QQuickItem* text = item->childItems().front();
        // Reads the padding from the live item, so the test follows the QML if its margins change.
        const auto margin = [text](const char* side) { return text->property(side).toReal(); };
        // Item position, text position and padding add up to the overlay's coordinates, which all
        // three bubbles share.
        letters.emplace_back(item->position() + text->position() + QPointF(margin("leftPadding"), margin("topPadding")),
            QSizeF(text->width() - margin("leftPadding") - margin("rightPadding"),
                text->height() - margin("topPadding") - margin("bottomPadding")));
        EXPECT_EQ(item->parentItem(), overlay);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->position(), QPointF(controller->getPosition()));
        EXPECT_EQ(item->property("text").toString(), controller->getText());
        EXPECT_GT(controller->getCalculatedSize().width(), 0);
        shown.emplace_back(item->position(), QSizeF(controller->getCalculatedSize()));
    }
    // Guards the loop below, which would pass without comparing anything if no bubble were shown.
    ASSERT_EQ(shown.size(), 3U);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            // Whole bubbles may touch but not overlap. The letters are stricter: both rectangles
            // grow by 3 at the sides and 1 above and below, so they need a gap of at least 6 side
            // by side or 2 when stacked.
            EXPECT_FALSE(shown[i].intersects(shown[j])) << i << " " << j;
            // Side by side, two speeches read as one line unless a gap wider than a space parts them.
            EXPECT_FALSE(letters[i].adjusted(-3, -1, 3, 1).intersects(letters[j].adjusted(-3, -1, 3, 1)))
                << "the letters of " << i << " and " << j << " touch";
        }
}

} // namespace quarn::worldmap::overlaytest
