/*
 * Feeds trees of draw commands to a scene item and checks the scene graph nodes it makes of them:
 * their shape, whether they are reused, and whether the item asks for another frame. Each show()
 * synchronises one tree and returns the nodes in pre-order, the root at index 0, so identity can
 * be compared between frames. Nodes, pools and textures live on within a scene, which makes the
 * order of frames part of each test. Later tests follow textures that are missing, dropped by the
 * provider or moved between nodes, and read pixels back to see what is really shown.
 */
#include "RendererTestScene.h"

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "config/PlatformCapabilities.h"
#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "renderer/HighlightPulse.h"
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"
#include "renderer/TCameraScenegraphDrawCommand.h"
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "renderer/TQSGHighlightedSpriteNode.h"
#include "renderer/TSpriteTexture.h"
#include "support/EventLoopWait.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace quarn::rendertest {
namespace {

using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;
using TTree = std::unique_ptr<IScenegraphDrawCommand>;

// Takes ownership of the children and keeps their order, which decides the order of the nodes and
// so the shape string.
TTree group(std::vector<TTree> children)
{
    auto command = std::make_unique<TScenegraphDrawCommandWithChilds>();
    for (auto& child : children)
        command->addChild(std::move(child));
    return command;
}

// The commands are move-only, so they cannot be copied out of a braced initialiser list. The fold
// moves them into the vector one by one, in argument order.
template<typename... T>
std::vector<TTree> list(T... commands)
{
    std::vector<TTree> children;
    (children.push_back(std::move(commands)), ...);
    return children;
}

// A highlight of 0 means none and gives a plain sprite node (4 in the shapes); the other values
// used here give a highlighted one (5).
TTree highlighted(uint32_t spriteId, int highlight)
{
    auto command = TRendererTestScene::sprite(spriteId);
    command->setHighlight(highlight);
    return command;
}

// A command that is not complete yet: it asks for another frame.
TTree incomplete(uint32_t spriteId)
{
    auto command = TRendererTestScene::sprite(spriteId);
    command->setNeedsAnotherUpdate(true);
    return command;
}

// Changes only the filtering, so two frames that differ in this flag alone show what a filtering
// change does to a node.
TTree smooth(uint32_t spriteId, bool smoothFiltering)
{
    auto command = TRendererTestScene::sprite(spriteId);
    command->setSmoothTextureFiltering(smoothFiltering);
    return command;
}

// How a frame's nodes must relate to those of earlier frames.
enum class EReuse {
    // Nothing is checked. The first frame of a sequence has to use this, as there is no frame
    // before it to compare with.
    Any,
    // Exactly the nodes of the frame before, in the same places.
    SameAsPrevious,
    // Only nodes seen in an earlier frame (taken from the pools), no new one.
    OnlyEarlierNodes,
    // The first `keep` nodes (pre-order) are those of the frame before.
    KeepsHead,
};

// One step of a sequence with its expected outcome. The tree is a function, so each frame gets
// newly built commands, and reuse has to be recognised by what they draw, not by their addresses.
// The last field is handed to the item before the frame and stands for children under its root
// that did not come from the tree.
struct TFrame {
    std::function<TTree()> tree;
    std::string shape;
    bool needsUpdate;
    EReuse reuse = EReuse::Any;
    // Read for KeepsHead only. It counts the root too: 2 means the root and its first child.
    size_t keep = 0;
    int foreignRootChildren = 0;
};

// Frames that run one after another in the same scene, so each one finds the nodes and pools the
// earlier ones left behind.
struct TSequence {
    const char* name;
    std::vector<TFrame> frames;
};

class NodeTreeReconciliation : public ::testing::Test {
protected:
    // The active renderer is a global setting. It is chosen before a test builds its scene and put
    // back afterwards, so that tests outside this fixture do not inherit it.
    void SetUp() override { config::setActiveRenderer(3); }
    void TearDown() override { config::setActiveRenderer(0); }
};

TEST_F(NodeTreeReconciliation, FrameSequences)
{
    // In the shapes each number is a node kind and brackets hold its children: 1 is a group, 2 a
    // camera, 3 an opacity group, 4 a sprite, 5 a highlighted sprite and 6 a coloured rectangle.
    // "1[1[4] 4]" is a root holding a group with one sprite, followed by another sprite. The
    // boolean after a shape tells whether the item must ask for a further frame.
    const std::vector<TSequence> sequences = {
        { "an empty tree releases every node and needs nothing more",
            { { [] { return group(list(TRendererTestScene::sprite(1), TRendererTestScene::sprite(2))); }, "1[4 4]", false },
                { [] { return TTree(); }, "", false },
                { [] { return group(list(TRendererTestScene::sprite(1), TRendererTestScene::sprite(2))); }, "1[4 4]",
                    false, EReuse::OnlyEarlierNodes } } },
        { "two root children are dropped and the tree rebuilt",
            { { [] { return group(list(TRendererTestScene::sprite(1))); }, "1[4]", false },
                { [] { return group(list(TRendererTestScene::sprite(1))); }, "1[4]", false, EReuse::OnlyEarlierNodes, 0,
                    1 } } },
        { "a shrinking group releases its tail, a growing one appends",
            { { [] { return group(list(TRendererTestScene::sprite(1), TRendererTestScene::sprite(2),
                        TRendererTestScene::sprite(3))); },
                  "1[4 4 4]", false },
                { [] { return group(list(TRendererTestScene::sprite(1))); }, "1[4]", false, EReuse::KeepsHead, 2 },
                { [] { return group(list(TRendererTestScene::sprite(1), TRendererTestScene::sprite(2),
                        TRendererTestScene::coloredRectangle())); },
                    "1[4 4 6]", false, EReuse::KeepsHead, 2 } } },
        { "a sprite in the place of a group pools the group's subtree by class",
            { { [] { return group(list(group(list(TRendererTestScene::sprite(1))), TRendererTestScene::sprite(2))); },
                  "1[1[4] 4]", false },
                { [] { return group(list(TRendererTestScene::sprite(3), TRendererTestScene::sprite(2))); }, "1[4 4]", false },
                { [] { return group(list(group(list(TRendererTestScene::sprite(1))), TRendererTestScene::sprite(2))); },
                    "1[1[4] 4]", false, EReuse::OnlyEarlierNodes } } },
        { "a highlight swaps the node class and back, reusing pooled nodes",
            { { [] { return group(list(highlighted(1, 0))); }, "1[4]", false },
                { [] { return group(list(highlighted(1, 1))); }, "1[5]", true },
                { [] { return group(list(highlighted(1, 0))); }, "1[4]", false, EReuse::OnlyEarlierNodes },
                { [] { return group(list(highlighted(1, 2))); }, "1[5]", true, EReuse::OnlyEarlierNodes } } },
        { "a missing texture at a fresh position adds no node and waits without frames",
            { { [] { return group(list(TRendererTestScene::undecodedSprite(), TRendererTestScene::sprite(2))); }, "1[4]",
                false } } },
        { "a pulsing highlight beside a missing texture still asks for frames",
            { { [] { return group(list(TRendererTestScene::undecodedSprite(), highlighted(2, 1))); }, "1[5]", true } } },
        { "a provisional texture is drawn and asks for another frame",
            { { [] { return group(list(TRendererTestScene::provisionalSprite())); }, "1[4]", true } } },
        { "a sprite that asks for another update gets the next frame, also when it is unchanged",
            { { [] { return group(list(incomplete(1))); }, "1[4]", true },
                { [] { return group(list(incomplete(1))); }, "1[4]", true, EReuse::SameAsPrevious },
                { [] { return group(list(TRendererTestScene::sprite(1))); }, "1[4]", false,
                    EReuse::SameAsPrevious } } },
        { "a camera and an opacity group keep their nodes when unchanged",
            { { [] { return group(list(TRendererTestScene::camera(2.0f, list(TRendererTestScene::sprite(1))),
                        TRendererTestScene::translucent(0.5f, list(TRendererTestScene::sprite(2))))); },
                  "1[2[4] 3[4]]", false },
                { [] { return group(list(TRendererTestScene::camera(2.0f, list(TRendererTestScene::sprite(1))),
                        TRendererTestScene::translucent(0.5f, list(TRendererTestScene::sprite(2))))); },
                    "1[2[4] 3[4]]", false, EReuse::SameAsPrevious } } },
        { "an unchanged frame reuses every node",
            { { [] { return group(list(TRendererTestScene::sprite(1), group(list(TRendererTestScene::sprite(2))),
                        TRendererTestScene::coloredRectangle())); },
                  "1[4 1[4] 6]", false },
                { [] { return group(list(TRendererTestScene::sprite(1), group(list(TRendererTestScene::sprite(2))),
                        TRendererTestScene::coloredRectangle())); },
                    "1[4 1[4] 6]", false, EReuse::SameAsPrevious } } },
    };

    for (const auto& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // Each sequence gets its own scene, so no pooled node or texture carries over from the one
        // before.
        TRendererTestScene scene;
        std::vector<TSynchronisation> seen;
        // Every node seen so far in this sequence, not just those of the last frame: a node may
        // rest in a pool for a frame before it comes back.
        std::set<const QSGNode*> earlier;
        for (size_t i = 0; i < sequence.frames.size(); ++i) {
            SCOPED_TRACE(i);
            const TFrame& frame = sequence.frames[i];
            // Has to be set before show(), because the synchronisation that show() runs is the one
            // meant to meet the extra children.
            scene.item->foreignRootChildren = frame.foreignRootChildren;
            const TSynchronisation synchronisation = scene.show(frame.tree());
            EXPECT_EQ(synchronisation.shape, frame.shape);
            EXPECT_EQ(synchronisation.needsUpdate, frame.needsUpdate);
            switch (frame.reuse) {
            case EReuse::Any:
                break;
            case EReuse::SameAsPrevious:
                // Compares the whole pre-order list, so the nodes must be the same objects and
                // stand in the same places.
                EXPECT_EQ(synchronisation.nodes, seen.back().nodes);
                break;
            case EReuse::OnlyEarlierNodes:
                for (const QSGNode* node : synchronisation.nodes)
                    EXPECT_TRUE(earlier.count(node)) << "a new node where a pooled one was free";
                break;
            case EReuse::KeepsHead:
                // Stops the comparison below from running past the end when the frame has too few
                // nodes.
                ASSERT_GE(synchronisation.nodes.size(), frame.keep);
                EXPECT_TRUE(std::equal(synchronisation.nodes.begin(), synchronisation.nodes.begin() + frame.keep,
                    seen.back().nodes.begin()));
                break;
            }
            // Added only after the checks. Earlier, the frame's own new nodes would count as
            // already seen and OnlyEarlierNodes could not fail.
            earlier.insert(synchronisation.nodes.begin(), synchronisation.nodes.end());
            seen.push_back(synchronisation);
        }
    }
}

TEST_F(NodeTreeReconciliation, AnUnknownHighlightIsYellowAndNeverTintedInSoftware)
{
    TRendererTestScene scene;
    // Fixes the pulse before the frame is shown, so the alpha the node receives is known and does
    // not depend on the time.
    renderer::setHighlightPulseAlpha(0.5f);
    const TSynchronisation synchronisation = scene.show(group(list(highlighted(5, 4))));
    ASSERT_EQ(synchronisation.shape, "1[5]");
    // The cast relies on the shape asserted above: index 0 is the root and index 1 the highlighted
    // node.
    const auto* node = static_cast<const renderer::TQSGHighlightedSpriteNode*>(synchronisation.nodes[1]);
    QColor expected(0xff, 0xe1, 0x37);
    expected.setAlphaF(0.5);
    // Highlight 4 is none of the values 1 to 3 that have a tint in the next test, and the node
    // still gets the yellow of highlight 1 together with the current pulse alpha.
    EXPECT_EQ(node->getHighlightState().color, expected);
    // The untinted picture: the very texture the provider keeps for the sprite itself.
    const auto command = TRendererTestScene::sprite(5);
    EXPECT_EQ(node->getSpriteTexture(), scene.provider->getTexture(command->getSpriteIdentifier()));
    EXPECT_EQ(scene.grab().pixelColor(16, 16), TRendererTestScene::spriteColor(5));
}

TEST_F(NodeTreeReconciliation, SoftwareBakesTheHighlightTintIntoTheTexture)
{
    // All three highlights are shown in the same scene with the same sprite. A texture kept under
    // the sprite alone, without its highlight, would show the first tint again.
    TRendererTestScene scene;
    const struct {
        int highlight;
        QColor colour;
    } cases[] = { { 1, QColor(0xff, 0xe1, 0x37) }, { 2, QColor(0xff, 0, 0) }, { 3, QColor(0, 0xff, 0) } };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.highlight);
        scene.show(group(list(highlighted(7, testCase.highlight))));
        const QColor sprite = TRendererTestScene::spriteColor(7);
        const QColor shown = scene.grab().pixelColor(16, 16);
        // Tint and sprite each count for 127 / 255, about half. A tint channel of 255 over a
        // sprite channel of 100 gives 355 × 127 / 255 = 176.
        EXPECT_NEAR(shown.red(), (testCase.colour.red() + sprite.red()) * 127 / 255, 2);
        EXPECT_NEAR(shown.green(), (testCase.colour.green() + sprite.green()) * 127 / 255, 2);
        EXPECT_NEAR(shown.blue(), (testCase.colour.blue() + sprite.blue()) * 127 / 255, 2);
    }
}

TEST_F(NodeTreeReconciliation, ASpriteWithoutTextureDoesNotLeaveAnotherSpriteOnScreen)
{
    TRendererTestScene scene;
    // The sprite covers 32 × 32 pixels from (10, 10), so pixel (20, 20) lies well inside it.
    scene.show(group(list(TRendererTestScene::sprite(9, 10, 10))));
    ASSERT_EQ(scene.grab().pixelColor(20, 20), TRendererTestScene::spriteColor(9));

    // The missing sprite takes exactly the place of the one just drawn. If the old node kept its
    // texture, the wrong picture would stay visible.
    const TSynchronisation missing = scene.show(group(list(TRendererTestScene::undecodedSprite(10, 10))));
    EXPECT_FALSE(missing.needsUpdate);
    // White is what shows where nothing is drawn, so the old sprite is gone and not merely
    // covered.
    EXPECT_EQ(scene.grab().pixelColor(20, 20), QColor(Qt::white));
}

TEST_F(NodeTreeReconciliation, AMissingTextureIsAskedForAgainOnceASpritesheetIsStored)
{
    TRendererTestScene scene;
    const TSynchronisation missing = scene.show(group(list(TRendererTestScene::undecodedSprite(10, 10))));
    ASSERT_FALSE(missing.needsUpdate) << "a sheet that does not come must not keep the item rendering";
    EXPECT_EQ(missing.shape, "1");

    // The sheet arrives: the item takes one more look and draws the sprite.
    const size_t before = scene.item->synchronisations.size();
    scene.storeUndecodedSheet();
    // The test does not call show() here. The item has to schedule this synchronisation itself
    // when the sheet arrives.
    ASSERT_TRUE(testsupport::waitUntil([&] { return scene.item->synchronisations.size() > before; }));
    EXPECT_EQ(scene.item->synchronisations.back().shape, "1[4]");
    EXPECT_EQ(scene.grab().pixelColor(20, 20), TRendererTestScene::spriteColor(TRendererTestScene::firstSprite));
    // Drawn at last, the still picture asks for nothing more.
    EXPECT_FALSE(testsupport::waitUntil([&] { return scene.item->synchronisations.size() > before + 1; }, 250));

    // A stored sheet while nothing waits does not make the item render.
    scene.storeUndecodedSheet();
    // The limit is still one synchronisation more than before the first sheet, so the second sheet
    // must not have caused any.
    EXPECT_FALSE(testsupport::waitUntil([&] { return scene.item->synchronisations.size() > before + 1; }, 250));
}

TEST_F(NodeTreeReconciliation, OnlyTheSamePictureStaysWhileItsTextureIsMissing)
{
    TRendererTestScene scene;
    const TSynchronisation shown = scene.show(group(list(TRendererTestScene::sprite(9, 10, 10))));
    // From now on no picture can be made, and the provider forgets the one it had.
    scene.resolver->withholding = true;
    const auto command = TRendererTestScene::sprite(9);
    scene.provider->handleGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
        command->getSpriteIdentifier().clone()));

    const TSynchronisation same = scene.show(group(list(TRendererTestScene::sprite(9, 10, 10))));
    EXPECT_FALSE(same.needsUpdate);
    // The same picture is wanted, so the node keeps the texture it already holds, even though the
    // provider can no longer supply one.
    EXPECT_EQ(same.nodes, shown.nodes);
    EXPECT_EQ(scene.grab().pixelColor(20, 20), TRendererTestScene::spriteColor(9));

    // A different sprite in the same place must not borrow the old picture. The plain sprite node
    // gives way to an empty group, whereas a missing texture at a fresh position adds no node at
    // all.
    const TSynchronisation other = scene.show(group(list(TRendererTestScene::sprite(10, 10, 10))));
    EXPECT_FALSE(other.needsUpdate);
    EXPECT_EQ(other.shape, "1[1]") << "an empty group holds the place";
    EXPECT_EQ(scene.grab().pixelColor(20, 20), QColor(Qt::white));
}

TEST_F(NodeTreeReconciliation, AFilteringChangeKeepsTheRectangle)
{
    TRendererTestScene scene;
    const TSynchronisation sharp = scene.show(group(list(smooth(3, false))));
    const auto* node = static_cast<const QSGSimpleTextureNode*>(sharp.nodes.at(1));
    // Copied before the second frame. The node is expected to be reused, so reading the rectangle
    // later would compare it with itself.
    const QRectF drawn = node->rect();
    EXPECT_EQ(node->filtering(), QSGTexture::Nearest);
    const TSynchronisation smoothed = scene.show(group(list(smooth(3, true))));
    ASSERT_EQ(smoothed.nodes.at(1), node);
    // The same node must switch its filtering in place. A reuse that looked at the picture and
    // position alone would leave it at Nearest.
    EXPECT_EQ(node->filtering(), QSGTexture::Linear);
    EXPECT_EQ(node->rect(), drawn);
    EXPECT_EQ(drawn, QRectF(0, 0, 32, 32));
}


TEST_F(NodeTreeReconciliation, AnUnchangedSpriteKeepsItsTextureOnlyWhileTheProviderWouldHandItOut)
{
    TRendererTestScene scene;
    const TSynchronisation first = scene.show(group(list(TRendererTestScene::sprite(9, 10, 10))));
    const auto* node = static_cast<const renderer::TQSGSpriteNode*>(first.nodes.at(1));
    // Holding the texture here keeps it alive after the provider drops it, so its address cannot
    // pass to a new texture and make the inequality check below fail by chance.
    const std::shared_ptr<renderer::TSpriteTexture> made = node->getSpriteTexture();
    ASSERT_TRUE(made);

    // Drawn again beside a sprite seen for the first time: the same node and texture, counted as used in this frame
    // as the newcomer's texture is by its look-up (the least recently used textures are evicted first).
    const TSynchronisation again = scene.show(
        group(list(TRendererTestScene::sprite(9, 12, 10), TRendererTestScene::sprite(10, 50, 10))));
    ASSERT_EQ(again.nodes.at(1), node);
    EXPECT_EQ(node->getSpriteTexture(), made);
    // The sprite moved from x 10 to 12 while its picture stayed the same, so the node takes the
    // new rectangle and keeps its texture.
    EXPECT_EQ(node->getTargetRect(), QRect(12, 10, 32, 32));
    const auto* newcomer = static_cast<const renderer::TQSGSpriteNode*>(again.nodes.at(2));
    ASSERT_TRUE(newcomer->getSpriteTexture());
    // A kept texture skips the look-up that marks textures as used, so the node has to mark it
    // itself. Otherwise a sprite that stays on screen would look older with each frame and be
    // evicted first.
    EXPECT_EQ(made->getLastUsedFrame(), newcomer->getSpriteTexture()->getLastUsedFrame());

    // Once the provider drops it, the same command takes the texture made anew.
    scene.provider->handleGameAction(std::make_shared<input::TGameActionRemoveSpriteIdentifierFromCache>(
        TRendererTestScene::sprite(9)->getSpriteIdentifier().clone()));
    // The tree equals that of the previous frame, so nothing in the commands tells the node that
    // its texture has been dropped.
    const TSynchronisation renewed = scene.show(
        group(list(TRendererTestScene::sprite(9, 12, 10), TRendererTestScene::sprite(10, 50, 10))));
    ASSERT_EQ(renewed.nodes.at(1), node);
    ASSERT_TRUE(node->getSpriteTexture());
    EXPECT_NE(node->getSpriteTexture(), made);
    EXPECT_FALSE(node->getSpriteTexture()->isProvisional());
    // The node and the provider must agree on one texture again, not each hold a copy of the same
    // picture.
    EXPECT_EQ(scene.provider->getTexture(TRendererTestScene::sprite(9)->getSpriteIdentifier()), node->getSpriteTexture());
    EXPECT_EQ(scene.grab().pixelColor(20, 20), TRendererTestScene::spriteColor(9));
}

// An unchanged sprite's node keeps its texture without a look-up; the pictures it shows next must still be the new
// ones, and a texture it lets go of must still be at hand for the rest of that synchronisation.
TEST_F(NodeTreeReconciliation, AChangeAfterAnUnchangedFrameShows)
{
    TRendererTestScene scene;
    // As the world map does: its commands live on from frame to frame and are pointed at the next picture.
    auto reused = std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
        std::move(*TRendererTestScene::sprite(5, 0, 0)));
    // A plain pointer to change the command later. The tree owns the command, and the scene's item
    // keeps the tree between frames, so it stays valid as long as that same tree is handed back.
    renderer::TAppearanceInstanceSpriteScenegraphDrawCommand* command = reused.get();
    const TSynchronisation first = scene.show(group(list(std::move(reused), TRendererTestScene::sprite(6, 40, 0))));
    ASSERT_EQ(first.shape, "1[4 4]");
    // Shows the very same command objects again. This unchanged frame brings the nodes into the
    // state where they skip the texture look-up.
    const TSynchronisation unchanged = scene.show(std::move(scene.item->tree));
    ASSERT_EQ(unchanged.nodes, first.nodes);

    const auto seven = TRendererTestScene::sprite(7);
    // Points the existing command at sprite 7. Its address and position stay as they were, so the
    // node can notice the change only by the picture.
    command->showSpriteInfo(
        std::static_pointer_cast<const appearances::IAppearanceInstanceSpriteInfo>(seven->getSharedSpriteIdentifier()),
        0, 0);
    const TSynchronisation changed = scene.show(std::move(scene.item->tree));
    // The nodes must be the old ones with a new picture; the pixels below prove that the picture
    // really changed.
    ASSERT_EQ(changed.nodes, first.nodes);
    const QImage picture = scene.grab();
    EXPECT_EQ(picture.pixelColor(16, 16), TRendererTestScene::spriteColor(7));
    // The second sprite starts at x 40, so x 56 is its middle. It must not be disturbed by the
    // change beside it.
    EXPECT_EQ(picture.pixelColor(56, 16), TRendererTestScene::spriteColor(6));
}

TEST_F(NodeTreeReconciliation, APictureMovingToAnotherNodeAfterAnUnchangedFrameKeepsItsTexture)
{
    // Outside the software renderer, a texture outside the atlas is remembered only while something holds it.
    config::setActiveRenderer(1);
    TRendererTestScene scene;
    // Two sprites side by side at x 0 and 40. Calling it with the numbers exchanged makes the two
    // nodes trade pictures in a single frame.
    const auto frame = [](uint32_t left, uint32_t right) {
        return group(list(TRendererTestScene::sprite(left, 0, 0), TRendererTestScene::sprite(right, 40, 0)));
    };
    const TSynchronisation first = scene.show(frame(5, 6));
    ASSERT_EQ(first.shape, "1[4 4]");
    const auto* left = static_cast<const renderer::TQSGSpriteNode*>(first.nodes.at(1));
    const auto* right = static_cast<const renderer::TQSGSpriteNode*>(first.nodes.at(2));
    // A precondition: the test means something only for textures outside the atlas, which live no
    // longer than their holders.
    ASSERT_FALSE(left->getSpriteTexture()->getTexture()->isAtlasTexture());
    // Weak pointers watch the textures without holding them. A shared one would keep them alive
    // and hide a release that came too early.
    const std::weak_ptr<renderer::TSpriteTexture> five = left->getSpriteTexture();
    const std::weak_ptr<renderer::TSpriteTexture> six = right->getSpriteTexture();
    // The unchanged frame matters: in it the nodes keep their textures without a look-up, and the
    // swap has to work from that state.
    ASSERT_EQ(scene.show(frame(5, 6)).nodes, first.nodes);

    // The left node lets go of the first picture before the right one asks for it.
    const TSynchronisation swapped = scene.show(frame(6, 5));
    ASSERT_EQ(swapped.nodes, first.nodes);
    EXPECT_EQ(left->getSpriteTexture(), six.lock());
    // If the texture had expired, lock() would return null and equal a missing one, so the
    // comparison below needs a real texture first.
    ASSERT_TRUE(right->getSpriteTexture());
    EXPECT_EQ(right->getSpriteTexture(), five.lock()) << "the texture was made anew";
    const QImage picture = scene.grab();
    // Sprite 6 is now on the left and sprite 5 on the right, so the exchange also reached the
    // screen and not just the node fields.
    EXPECT_EQ(picture.pixelColor(16, 16), TRendererTestScene::spriteColor(6));
    EXPECT_EQ(picture.pixelColor(56, 16), TRendererTestScene::spriteColor(5));
}

} // namespace
} // namespace quarn::rendertest
