/*
 * Draws highlighted and plain sprites in a test scene and compares single pixels of the grabbed
 * picture with colours computed by hand. Helpers build the command tree, show() turns it into
 * scene graph nodes whose shape and types are checked, and grab() gives the pixels. The pulse
 * strength is set outside the scene, so the tests that highlight fix it before they show anything.
 */
#include "RendererTestScene.h"

#include "renderer/HighlightPulse.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TQSGHighlightedSpriteNode.h"

#include <QResource>

#include <gtest/gtest.h>
#include "QuarnBuildPaths.h"

namespace quarn::rendertest {
namespace {

using renderer::IScenegraphDrawCommand;
using TTree = std::unique_ptr<IScenegraphDrawCommand>;

// Highlight 0 leaves the sprite plain, 1 is expected in yellow and 2 in red.
TTree highlightedAt(uint32_t spriteId, int highlight, int x)
{
    auto command = TRendererTestScene::sprite(spriteId, x, 0);
    command->setHighlight(highlight);
    return command;
}

// Unique pointers cannot be copied out of an initializer list, so they are moved in one by one.
// The comma fold keeps the order of the arguments.
template<typename... T>
std::vector<TTree> list(T... commands)
{
    std::vector<TTree> children;
    (children.push_back(std::move(commands)), ...);
    return children;
}

// What the highlight shader makes of an opaque pixel: the sprite drawn towards the colour by
// the highlight's alpha.
QColor highlightedPixel(const QColor& sprite, const QColor& highlight, double alpha)
{
    // Adding 0.5 before the cast rounds to nearest: 100 mixed with 255 at 0.5 gives 177.5 + 0.5 =
    // 178.
    const auto mix = [alpha](int a, int b) { return static_cast<int>(a + (b - a) * alpha + 0.5); };
    return QColor(mix(sprite.red(), highlight.red()), mix(sprite.green(), highlight.green()),
        mix(sprite.blue(), highlight.blue()));
}

void expectNear(const QColor& shown, const QColor& expected)
{
    // Two steps per channel are allowed for rounding while drawing.
    EXPECT_NEAR(shown.red(), expected.red(), 2) << qPrintable(shown.name()) << " " << qPrintable(expected.name());
    EXPECT_NEAR(shown.green(), expected.green(), 2) << qPrintable(shown.name()) << " " << qPrintable(expected.name());
    EXPECT_NEAR(shown.blue(), expected.blue(), 2) << qPrintable(shown.name()) << " " << qPrintable(expected.name());
}

class HighlightShader : public ::testing::Test {
protected:
    // The resource file has to be registered before a scene draws with it; once for the whole
    // suite is enough.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(QUARN_BINARY_DIR "/bin/graphics_resources.rcc")));
    }
};

TEST_F(HighlightShader, TwoHighlightedSpritesEachDrawTheirOwnColourWithThePulse)
{
    TRendererTestScene scene;
    renderer::setHighlightPulseAlpha(0.5f);
    const TSynchronisation shown = scene.show(TRendererTestScene::camera(1.0f, list(highlightedAt(12, 1, 0),
        highlightedAt(12, 2, 40))));
    // This must be an ASSERT: the static casts below rely on nodes 1 and 2 being highlighted
    // sprite nodes.
    ASSERT_EQ(shown.shape, "2[5 5]");
    EXPECT_TRUE(shown.needsUpdate) << "a highlight pulses";
    const auto* yellow = static_cast<const renderer::TQSGHighlightedSpriteNode*>(shown.nodes[1]);
    const auto* red = static_cast<const renderer::TQSGHighlightedSpriteNode*>(shown.nodes[2]);
    EXPECT_NE(yellow->opaqueMaterial(), red->opaqueMaterial());
    EXPECT_EQ(yellow->getHighlightState().texture, red->getHighlightState().texture) << "one texture, two materials";

    const QImage picture = scene.grab();
    const QColor sprite = TRendererTestScene::spriteColor(12);
    // The sprites start at x 0 and x 40, so x 16 and x 56 lie 16 pixels inside each.
    expectNear(picture.pixelColor(16, 16), highlightedPixel(sprite, QColor(0xff, 0xe1, 0x37), 0.5));
    expectNear(picture.pixelColor(56, 16), highlightedPixel(sprite, QColor(0xff, 0x00, 0x00), 0.5));
}

TEST_F(HighlightShader, UnderATranslucentGroupThePlainSpriteShows)
{
    TRendererTestScene scene;
    renderer::setHighlightPulseAlpha(0.5f);
    scene.show(TRendererTestScene::translucent(0.5f, list(highlightedAt(12, 2, 0))));
    const QColor sprite = TRendererTestScene::spriteColor(12);
    // Half opacity over a white background: a channel of 100 becomes (100 + 255) / 2 = 177, with
    // no red mixed in.
    const auto halfOverWhite = [](int channel) { return (channel + 255) / 2; };
    expectNear(scene.grab().pixelColor(16, 16),
        QColor(halfOverWhite(sprite.red()), halfOverWhite(sprite.green()), halfOverWhite(sprite.blue())));
}

TEST_F(HighlightShader, APlainSpriteIsDrawnAsItIs)
{
    TRendererTestScene scene;
    const TSynchronisation shown = scene.show(TRendererTestScene::camera(1.0f, list(highlightedAt(12, 0, 0))));
    EXPECT_EQ(shown.shape, "2[4]");
    EXPECT_FALSE(shown.needsUpdate);
    expectNear(scene.grab().pixelColor(16, 16), TRendererTestScene::spriteColor(12));
}

} // namespace
} // namespace quarn::rendertest
