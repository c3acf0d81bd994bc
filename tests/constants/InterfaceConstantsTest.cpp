/*
 * Pins the values of interface constants, so that a changed name, path, text or colour shows up as
 * a failing test. Each test hands a table of constants and expected literals to expectTexts or
 * expectColors, which compare it row by row. The tests share no state and can run in any order.
 * Changing one of these constants on purpose means changing its row here too.
 */
#include "chat/text/ChatTextFragments.h"
#include "creatures/CreatureMarkColors.h"
#include "renderer/QmlContextProperties.h"
#include "sprites/MapIconPaths.h"

#include <gtest/gtest.h>

namespace {

void expectTexts(const std::vector<std::pair<QString, QString>>& rows)
{
    // A mismatch does not end the loop, so one run reports every wrong row. Converting both sides
    // to std::string gives googletest readable text to print.
    for (const auto& [constant, expected] : rows)
        EXPECT_EQ(constant.toStdString(), expected.toStdString());
}

void expectColors(const std::vector<std::pair<QColor, QString>>& rows)
{
    for (const auto& [color, hex] : rows) {
        // QColor::name() returns lower-case #rrggbb and leaves out alpha, so the text is raised to
        // match the table and opacity needs its own check below.
        EXPECT_EQ(color.name().toUpper(), hex);
        EXPECT_EQ(color.alpha(), 255) << hex.toStdString();
    }
}

} // namespace

TEST(InterfaceConstants, ContextPropertiesAndImages)
{
    using namespace quarn::qmlcomponents;
    expectTexts({
        { clientRootQmlObjectProperty, "clientRootQmlObject" },
        { contextMenuControllerProperty, "quarnContextMenuController" },
        { mouseCursorControllerProperty, "quarnMouseCursorController" },
        { textCopyControllerProperty, "quarnTextCopyController" },
        { storeAndResourceBalanceHelperProperty, "storeAndResourceBalanceHelper" },
        { appearanceTypeHelperProperty, "AppearanceTypeHelper" },
        { minimapManagerProperty, "MinimapManager" },
        { resourceSpritesManagerProperty, "ResourceSpritesManager" },
        { spriteTextureProviderProperty, "SpriteTextureProvider" },
        { appearanceInstanceGenericStorageManagerProperty, "AppearanceInstanceGenericStorageManager" },
        { dragAndDropControllerProperty, "quarnDragAndDropController" },
        { targetSelectionControllerProperty, "quarnTargetSelectionController" },
        { uiCachingEnabledProperty, "UICachingEnabled" },
        { gameObjectMimeType, "application/x-move-quarn-object" },
        { dynamicImageLoadingPath, ":/images/dynamic/dynamic-image-loading.png" },
        { dynamicImageLoadingSmallPath, ":/images/dynamic/dynamic-image-loading_13x13.png" },
        { dynamicImageErrorPath, ":/images/dynamic/dynamic-image-error.png" },
        { dynamicImageErrorSmallPath, ":/images/dynamic/dynamic-image-error_13x13.png" },
        { quarn::sprites::minimapMarkerStripPath, ":/images/minimap/markers.png" },
        { quarn::sprites::npcMapIconPath, ":/images/icon-map-npc.png" },
        { quarn::sprites::passageMapIconPath, ":/images/icon-map-passage-idle.png" },
        { quarn::sprites::selectedPassageMapIconPath, ":/images/icon-map-passage-selected.png" },
        { quarn::sprites::pointOfInterestMapIconPath, ":/images/icon-map-pointofinterest.png" },
        { quarn::sprites::raidMapIconPath, ":/images/icon-raid.png" },
        { quarn::sprites::playerMapIconPath, ":/images/icon-map-player.png" },
        { quarn::sprites::houseStatusMapIconPath, ":images/icon-map-house-status.png" },
    });
}

TEST(InterfaceConstants, RichTextFragmentsAndFixedTexts)
{
    using namespace quarn::chat;
    // QString::arg fills every occurrence of the lowest-numbered marker, so the single 12 ends up
    // in both the margin and the negative indent. QColor(32, 160, 255) becomes #20a0ff, since 32
    // is 0x20 and 160 is 0xa0. The backslash-1 in the link survives arg, which replaces only
    // percent markers; in QString::replace with a regular expression it stands for the first
    // capture.
    expectTexts({
        { hangingIndentParagraphStart.arg(12), "<p style=\"margin-left:12px; text-indent:-12px\">" },
        { hangingIndentParagraphEnd, "</p>" },
        { coloredTextStart.arg(QColor(32, 160, 255).name()), "<font color=\"#20a0ff\">" },
        { coloredTextEnd, "</font>" },
        { linkStart.arg("#aaaaaa"), "<a href=\"\\1\" style=\"color:#aaaaaa; text-decoration:none\">" },
        { linkEnd, "</a>" },
        { fleetingTextHighlightStart, "{" },
        { fleetingTextHighlightEnd, "}" },
    });
}

TEST(InterfaceConstants, Colors)
{
    using namespace quarn::creatures;
    // The last two colours lie about halfway between white and the mark they are named after:
    // FF0000 keeps its FF while each 00 rises to 80.
    expectColors({
        { attackTargetMarkColor, "#FF0000" },
        { followTargetMarkColor, "#00FF00" },
        { thirdMarkColor, "#FFFFFF" },
        { thirdMarkOnAttackTargetColor, "#FF8080" },
        { thirdMarkOnFollowTargetColor, "#80FF80" },
    });
}
