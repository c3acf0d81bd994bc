// The texts over the map stand on the ground the local world is drawn with: a look, a speech, an NPC's words and a
// status line must read on every pixel of every ground picture of the synthetic assets (a contrast of at least
// 4.5:1), whatever colour the set gives the ground's sprite.
#include "LayoutAndContrastCheck.h"

#include "chat/MessageColors.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"
#include "syntheticassets/TSyntheticSpritePainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace quarn;
using syntheticassets::TSyntheticSpritePainter;

TEST(MapTextOnGround, TheMapsTextColoursReadOnEveryGroundPicture)
{
    const TSyntheticSpritePainter painter;
    const std::pair<const char*, QColor> texts[]
        = { { "look", chat::messageColorGreen }, { "speech", chat::messageColorYellow },
              { "NPC", chat::messageColorCyan }, { "status", chat::messageColorPlain } };
    const auto appearances = syntheticassets::TSyntheticAssetSet::appearances();
    int grounds = 0;
    for (const auto& object : appearances.object()) {
        for (const uint32_t sprite : object.frame_group(0).sprite_info().sprite_id()) {
            if (painter.shapeOf(sprite) != TSyntheticSpritePainter::EShape::Ground)
                continue;
            ++grounds;
            QImage picture(32, 32, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            {
                QPainter onPicture(&picture);
                painter.paint(onPicture, sprite, picture.rect(),
                    syntheticassets::TSyntheticInstallation::spriteColor(sprite, true));
            }
            for (const auto& [what, colour] : texts) {
                double lowest = 21;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        lowest = std::min(lowest, gamewindowuitest::contrastRatio(colour, QColor(picture.pixel(x, y))));
                EXPECT_GE(lowest, 4.5) << object.name() << " (sprite " << sprite << "), the " << what << " text";
            }
        }
    }
    EXPECT_GE(grounds, 1);
}

} // namespace
