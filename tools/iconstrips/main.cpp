// Draws the icon strips that the image providers serve, the mouse cursors, single interface pictures
// and the map icons as small synthetic pictures, and the resource file that compiles them in.
// Tile i of every strip is filled with one colour of its own (see tileColor),
// so a test can tell by its pixels which tile it got.
#include "shared/ImageProviders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

QRgb tileColor(int index)
{
    return qRgb(16 * index, 255, 0);
}

QSize tileSize(const QString& path, int tileWidth)
{
    if (path.contains(QLatin1String("20x20")))
        return { 20, 20 };
    if (path.contains(QLatin1String("32x32")))
        return { 32, 32 };
    if (tileWidth == 0)
        return { 16, 16 };
    if (tileWidth < 12)
        return { tileWidth, tileWidth };
    // Wide animation frames and the map-layer icons are not square.
    return { tileWidth, tileWidth > 20 ? 24 : tileWidth - 4 };
}

// Four tiles tell most strips' tiles apart; a strip whose every tile the interface shows holds them all: one per
// upgrade tier, one per highlight category of the character auction (skills to bosstiary).
int tileCount(const QString& path)
{
    if (path.contains(QLatin1String("tiers")))
        return 5;
    if (path.contains(QLatin1String("charactertrade")))
        return 14;
    return 4;
}

// The cursor pictures: still cursors are one small picture, animated ones a strip of
// square 32 by 32 frames.
struct TCursorPicture {
    const char* name;
    int frames;
};

constexpr TCursorPicture cursorPictures[] = {
    { "attack", 10 },
    { "crosshair", 0 },
    { "crosshair-reject", 0 },
    { "default", 0 },
    { "default-reject", 0 },
    { "look", 6 },
    { "open", 8 },
    { "reject", 0 },
    { "resize-horizontal", 0 },
    { "resize-vertical", 0 },
    { "talk", 6 },
    { "use", 8 },
    { "walk", 10 },
    { "lenshelp", 0 },
    { "pointinghand", 0 },
    { "quick-loot", 10 },
};

// Single pictures and strips of square icons: map-area caption icons, the placeholders of images that are
// still downloading or failed (large and small), the highlight base plates (32 by 32 frames) and the map icons.
struct TIconPicture {
    const char* path;
    int side;
    int icons;
};

constexpr TIconPicture iconPictures[] = {
    { "images/icon-imminentraid.png", 16, 1 },
    { "images/icon-map-improvedrespawn.png", 16, 1 },
    { "images/dynamic/dynamic-image-loading.png", 32, 1 },
    { "images/dynamic/dynamic-image-loading_13x13.png", 13, 1 },
    { "images/dynamic/dynamic-image-error.png", 32, 1 },
    { "images/dynamic/dynamic-image-error_13x13.png", 13, 1 },
    { "cursors/highlight-baseplate.png", 32, 4 },
    { "images/icon-map-npc.png", 10, 2 },
    { "images/icon-map-passage-idle.png", 12, 1 },
    { "images/icon-map-passage-selected.png", 12, 1 },
    { "images/icon-map-pointofinterest.png", 16, 2 },
    { "images/icon-raid.png", 11, 1 },
    { "images/icon-map-player.png", 9, 1 },
    { "images/icon-map-house-status.png", 14, 3 },
    // The action bars: lock states, scroll arrows (each also greyed), the button slot, the side
    // areas' background and their frame lines.
    { "images/icon-locked.png", 12, 1 },
    { "images/icon-unlocked.png", 12, 1 },
    { "images/icon-arrow.png", 12, 1 },
    { "images/icon-arrow-disabled.png", 12, 1 },
    { "images/icon-arrowskip.png", 12, 1 },
    { "images/icon-arrowskip-disabled.png", 12, 1 },
    { "images/icon-uparrow.png", 12, 1 },
    { "images/icon-uparrow-disabled.png", 12, 1 },
    { "images/icon-uparrowskip.png", 12, 1 },
    { "images/icon-uparrowskip-disabled.png", 12, 1 },
    { "images/icon-downarrow.png", 12, 1 },
    { "images/icon-downarrow-disabled.png", 12, 1 },
    { "images/icon-downarrowskip.png", 12, 1 },
    { "images/icon-downarrowskip-disabled.png", 12, 1 },
    { "images/slot-actionbar.png", 36, 1 },
    { "images/background.png", 32, 1 },
    // The cyclopedia's tab icons.
    { "images/icon-cyclopedia-iteminfo.png", 16, 1 },
    { "images/icon-cyclopedia-monsterinfo.png", 16, 1 },
    { "images/icon-cyclopedia-characterinfo.png", 16, 1 },
    { "images/icon-cyclopedia-monsterbonusinfo.png", 16, 1 },
    { "images/icon-cyclopedia-map.png", 16, 1 },
    { "images/icon-cyclopedia-houses.png", 16, 1 },
    { "images/icon-cyclopedia-bosstiary.png", 16, 1 },
    { "images/icon-cyclopedia-bossslots.png", 16, 1 },
    // The tutorial's hint pictures.
    { "images/tutorialhints/hint_01_alternativecontrols.png", 64, 1 },
    { "images/tutorialhints/hint_02_welcometoduvaduza.png", 64, 1 },
    { "images/tutorialhints/hint_03_vocationknight.png", 64, 1 },
    { "images/tutorialhints/hint_04_vocationpaladin.png", 64, 1 },
    { "images/tutorialhints/hint_05_vocationsorcerer.png", 64, 1 },
    { "images/tutorialhints/hint_06_vocationdruid.png", 64, 1 },
    // The empty equipment slots, each shown where its slot holds nothing.
    { "images/inventory-head.png", 32, 1 },
    { "images/inventory-neck.png", 32, 1 },
    { "images/inventory-back.png", 32, 1 },
    { "images/inventory-torso.png", 32, 1 },
    { "images/inventory-right-hand.png", 32, 1 },
    { "images/inventory-left-hand.png", 32, 1 },
    { "images/inventory-legs.png", 32, 1 },
    { "images/inventory-feet.png", 32, 1 },
    { "images/inventory-finger.png", 32, 1 },
    { "images/inventory-hip.png", 32, 1 },
    { "images/inventory-store-inbox.png", 32, 1 },
    { "images/skin/classic/vertical-line-dark.png", 2, 1 },
    { "images/skin/classic/vertical-line-bright.png", 2, 1 },
    // The container windows: the depot search button and the page buttons.
    { "images/icon-search-tiny.png", 12, 1 },
    { "images/container-browse-left-up.png", 12, 1 },
    { "images/container-browse-left-down.png", 12, 1 },
    { "images/container-browse-right-up.png", 12, 1 },
    { "images/container-browse-right-down.png", 12, 1 },
    // The supply stash's erase button; the loot containers dialog's clear and select buttons, its premium banner
    // and the premium state icons.
    { "images/icon-erase-small.png", 12, 1 },
    { "images/button-clear-20x20-up.png", 20, 1 },
    { "images/button-clear-20x20-down.png", 20, 1 },
    { "images/button-select-20x20-up.png", 20, 1 },
    { "images/button-select-20x20-down.png", 20, 1 },
    { "images/premium/icon-banner-premium-16x16.png", 16, 1 },
    { "images/dailyreward/icon-have-premium.png", 32, 1 },
    { "images/dailyreward/icon-get-premium.png", 32, 1 },
    // The reward wall: streak medals, reward kinds, the collected mark, the lock and its two currencies.
    { "images/dailyreward/icon-rewardstreak-gold.png", 32, 1 },
    { "images/dailyreward/icon-rewardstreak-silver.png", 32, 1 },
    { "images/dailyreward/icon-rewardstreak-bronze.png", 32, 1 },
    { "images/dailyreward/icon-rewardstreak-default.png", 32, 1 },
    { "images/dailyreward/icon-reward-xpboost.png", 32, 1 },
    { "images/dailyreward/icon-reward-fixeditems.png", 32, 1 },
    { "images/dailyreward/icon-reward-pickitems.png", 32, 1 },
    { "images/dailyreward/icon-checkmark.png", 16, 1 },
    { "images/icon-lock-red.png", 12, 1 },
    { "images/icon-currency-DailyRewardJoker.png", 12, 1 },
    { "images/icon-currency-InstantRewardAccess.png", 12, 1 },
    // The inventory panel: minimise and maximise, the store inbox and the blessing button in its three colours.
    { "images/skin/classic/min-button-small-up.png", 12, 1 },
    { "images/skin/classic/max-button-small-up.png", 12, 1 },
    { "images/button-store-inbox-up.png", 16, 1 },
    { "images/button-store-inbox-down.png", 16, 1 },
    { "images/blessings/button-blessings-green-idle.png", 16, 1 },
    { "images/blessings/button-blessings-green-pressed.png", 16, 1 },
    { "images/blessings/button-blessings-gold-idle.png", 16, 1 },
    { "images/blessings/button-blessings-gold-pressed.png", 16, 1 },
    { "images/blessings/button-blessings-grey-idle.png", 16, 1 },
    { "images/blessings/button-blessings-grey-pressed.png", 16, 1 },
    // What each empty equipment slot shows.
    { "images/inventory-head.png", 32, 1 },
    { "images/inventory-neck.png", 32, 1 },
    { "images/inventory-back.png", 32, 1 },
    { "images/inventory-torso.png", 32, 1 },
    { "images/inventory-right-hand.png", 32, 1 },
    { "images/inventory-left-hand.png", 32, 1 },
    { "images/inventory-legs.png", 32, 1 },
    { "images/inventory-feet.png", 32, 1 },
    { "images/inventory-finger.png", 32, 1 },
    { "images/inventory-hip.png", 32, 1 },
    { "images/inventory-store-inbox.png", 32, 1 },
    // The battle lists' caption icons (primary, party, secondary) and their filter buttons.
    { "images/skin/classic/icon-battlelist.png", 12, 1 },
    { "images/skin/classic/icon-battlelist-party-widget.png", 12, 1 },
    { "images/skin/classic/icon-battlelist-secondary-widget.png", 12, 1 },
    { "images/skin/classic/icon-battlelist-players.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-knight.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-paladin.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-druid.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-sorcerer.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-npc.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-monster.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-skull.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-party.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-summon.png", 13, 1 },
    { "images/skin/classic/icon-battlelist-own-guild.png", 13, 1 },
    // The currencies of prices and balances (the currency view's icon keys "gold" and "coins").
    { "images/icon-currency-gold.png", 12, 1 },
    { "images/icon-currency-coins.png", 12, 1 },
    // The exaltation forge: its currencies, arrows (the result animation fills them), the empty choice and the
    // conversion panels' backdrop.
    { "images/icon-currency-GoldCoin.png", 12, 1 },
    { "images/icon-currency-Dust.png", 12, 1 },
    { "images/icon-currency-Slivers.png", 12, 1 },
    { "images/icon-currency-ExaltedCore.png", 12, 1 },
    { "images/icon-arrow-rightlarge.png", 20, 1 },
    { "images/icon-arrow-rightlarge-filled.png", 20, 1 },
    { "images/icon-arrow-downlarge.png", 20, 1 },
    { "images/icon_3arrows.png", 20, 1 },
    { "images/icon-questionmark.png", 20, 1 },
    { "images/backdrop-dark-grey.png", 32, 1 },
    // The imbuing dialog: its slot buttons and the icons of its buttons.
    { "images/imbuing/imbuing-slot-empty.png", 32, 1 },
    { "images/imbuing/imbuing-slot-locked.png", 32, 1 },
    { "images/imbuing/imbuing-icon-premium.png", 20, 1 },
    { "images/imbuing/imbuing-icon-nopremium.png", 20, 1 },
    { "images/imbuing/imbuing-icon-useprotection-active.png", 20, 1 },
    { "images/imbuing/imbuing-icon-useprotection-disabled.png", 20, 1 },
    { "images/imbuing/imbuing-icon-imbue-active.png", 20, 1 },
    { "images/imbuing/imbuing-icon-imbue-disabled.png", 20, 1 },
    { "images/imbuing/imbuing-icon-remove-active.png", 20, 1 },
    { "images/imbuing/imbuing-icon-remove-disabled.png", 20, 1 },
    // The blessings dialog's store button under a blessing without charges (up and pressed).
    { "images/button-store-small-up.png", 16, 1 },
    { "images/button-store-small-down.png", 16, 1 },
    // The news tabs, the calendar's seasonal mark and the button bar's news button (up and pressed).
    { "images/news/icon-news-game-content.png", 16, 1 },
    { "images/news/icon-news-client-features.png", 16, 1 },
    { "images/news/icon-news-useful-info.png", 16, 1 },
    { "images/news/icon-news-major-updates.png", 16, 1 },
    { "images/news/icon-news-support.png", 16, 1 },
    { "images/news/icon-seasonalevent.png", 12, 1 },
    { "images/button-news-up.png", 20, 1 },
    { "images/button-news-down.png", 20, 1 },
    // The button bar's buttons (up and pressed), its single-picture buttons and the premium panel's pictures.
    { "images/button-skills-up.png", 20, 1 },
    { "images/button-skills-down.png", 20, 1 },
    { "images/button-battlelist-up.png", 20, 1 },
    { "images/button-battlelist-down.png", 20, 1 },
    { "images/button-viplist-up.png", 20, 1 },
    { "images/button-viplist-down.png", 20, 1 },
    { "images/button-spelllistwidget-up.png", 20, 1 },
    { "images/button-spelllistwidget-down.png", 20, 1 },
    { "images/button-questlog-up.png", 20, 1 },
    { "images/button-questlog-down.png", 20, 1 },
    { "images/button-unjustpoints-up.png", 20, 1 },
    { "images/button-unjustpoints-down.png", 20, 1 },
    { "images/button-preywidget-up.png", 20, 1 },
    { "images/button-preywidget-down.png", 20, 1 },
    { "images/button-rewardwall-up.png", 20, 1 },
    { "images/button-rewardwall-down.png", 20, 1 },
    { "images/button-analyticsselector-up.png", 20, 1 },
    { "images/button-analyticsselector-down.png", 20, 1 },
    { "images/button-cyclopedia-up.png", 20, 1 },
    { "images/button-cyclopedia-down.png", 20, 1 },
    { "images/button-bosstiary-up.png", 20, 1 },
    { "images/button-bosstiary-down.png", 20, 1 },
    { "images/button-bossslots-up.png", 20, 1 },
    { "images/button-bossslots-down.png", 20, 1 },
    { "images/button-exaltation-forge-up.png", 20, 1 },
    { "images/button-exaltation-forge-down.png", 20, 1 },
    { "images/button-social-up.png", 20, 1 },
    { "images/button-social-down.png", 20, 1 },
    { "images/button-leaderboard-up.png", 20, 1 },
    { "images/button-leaderboard-down.png", 20, 1 },
    { "images/button-tournament-up.png", 20, 1 },
    { "images/button-tournament-down.png", 20, 1 },
    { "images/button-highscores-up.png", 20, 1 },
    { "images/button-highscores-down.png", 20, 1 },
    { "images/button-options-up.png", 20, 1 },
    { "images/button-options-down.png", 20, 1 },
    { "images/button-logout-up.png", 20, 1 },
    { "images/button-logout-down.png", 20, 1 },
    { "images/icon-battlelist-party-button.png", 20, 1 },
    { "images/icon-menu.png", 20, 1 },
    { "images/skin/classic/icon-skillwheeldialog.png", 20, 1 },
    { "images/skin/classic/icon-questtracker.png", 20, 1 },
    { "images/skin/classic/icon-preydialogue.png", 20, 1 },
    { "images/skin/classic/icon-bestiarytracker.png", 20, 1 },
    { "images/skin/classic/icon-imbuementtracker-button.png", 20, 1 },
    { "images/skin/classic/icon-lenshelp.png", 20, 1 },
    { "images/skin/classic/pic-premium.png", 16, 1 },
    { "images/skin/classic/min-button-small-up.png", 12, 1 },
    { "images/skin/classic/min-button-small-down.png", 12, 1 },
    { "images/skin/classic/max-button-small-up.png", 12, 1 },
    { "images/skin/classic/max-button-small-down.png", 12, 1 },
    { "images/skin/classic/max-button-small-highlight-up.png", 12, 1 },
    { "images/skin/classic/max-button-small-highlight-down.png", 12, 1 },
    // The sidebar minimap: crosshair (over dark and light ground), compass rose states, time dial, buttons and the
    // glow behind a marker that was just set.
    { "images/automap-crosshair-dark.png", 11, 1 },
    { "images/automap-crosshair-light.png", 11, 1 },
    { "images/automap-rose-idle.png", 44, 1 },
    { "images/automap-rose-nw.png", 44, 1 },
    { "images/automap-rose-n.png", 44, 1 },
    { "images/automap-rose-ne.png", 44, 1 },
    { "images/automap-rose-w.png", 44, 1 },
    { "images/automap-rose-e.png", 44, 1 },
    { "images/automap-rose-sw.png", 44, 1 },
    { "images/automap-rose-s.png", 44, 1 },
    { "images/automap-rose-se.png", 44, 1 },
    { "images/timedisplay-scroll.png", 32, 1 },
    { "images/timedisplay-glass.png", 32, 1 },
    { "images/automap-button-zoomout-up.png", 16, 1 },
    { "images/automap-button-zoomout-down.png", 16, 1 },
    { "images/automap-button-zoomin-up.png", 16, 1 },
    { "images/automap-button-zoomin-down.png", 16, 1 },
    { "images/automap-button-cyclopediamap-up.png", 16, 1 },
    { "images/automap-button-cyclopediamap-down.png", 16, 1 },
    { "images/minimap/background-for-highlighting-markers.png", 16, 1 },
    // The hit-point and mana panel: symbols, the filled bars and their border.
    { "images/hitpoints-symbol.png", 11, 1 },
    { "images/mana-symbol.png", 11, 1 },
    { "images/hitpoints-bar-filled.png", 8, 1 },
    { "images/mana-bar-filled.png", 8, 1 },
    { "images/hitpoints-manapoints-bar-border.png", 12, 1 },
    // The skills, VIP and progress widgets: caption icons, the configure button (idle, pressed) and the store button of
    // the experience boost (up, pressed).
    { "images/skin/classic/icon-skills-widget.png", 12, 1 },
    { "images/skin/classic/icon-vip-widget.png", 12, 1 },
    { "images/skin/classic/icon-progressanalyser-widget.png", 12, 1 },
    { "images/skin/classic/button-contextmenu-12x12-idle.png", 12, 1 },
    { "images/skin/classic/button-contextmenu-12x12-pressed.png", 12, 1 },
    { "images/button-store-storexp-up.png", 20, 1 },
    { "images/button-store-storexp-down.png", 20, 1 },
    // The frame-rate and latency overlay's ratings and its connection-stability mark.
    { "images/latency/latency-low.png", 12, 1 },
    { "images/latency/latency-medium.png", 12, 1 },
    { "images/latency/latency-high.png", 12, 1 },
    { "images/latency/optimized-connection-stability.png", 12, 1 },
    // The options menu's category heads and the edit-text dialog's picture of a name list.
    { "images/icon-options.png", 16, 1 },
    { "images/icon-controls.png", 16, 1 },
    { "images/icon-help.png", 16, 1 },
    { "images/icon-interface.png", 16, 1 },
    { "images/icon-graphics.png", 16, 1 },
    { "images/icon-sound.png", 16, 1 },
    { "images/icon-misc.png", 16, 1 },
    { "images/edit-list-logo.png", 32, 1 },
    // The boss podium dialog's rotate buttons (up, pressed) and the boss tracker's caption icon.
    { "images/button-rotate-left-up.png", 20, 1 },
    { "images/button-rotate-left-down.png", 20, 1 },
    { "images/button-rotate-right-up.png", 20, 1 },
    { "images/button-rotate-right-down.png", 20, 1 },
    { "images/skin/classic/icon-bosstracker-widget.png", 12, 1 },
    // The tournament leaderboard widget's caption icon.
    { "images/skin/classic/icon-tournamentleaderboard-widget.png", 12, 1 },
    // The bosstiary's rarity icons, its grade stars (reached and not yet) and the boosted boss's pedestal.
    { "images/icon-bosstiary-bane.png", 12, 1 },
    { "images/icon-bosstiary-archfoe.png", 12, 1 },
    { "images/icon-bosstiary-nemesis.png", 12, 1 },
    { "images/icon-star-bronze.png", 12, 1 },
    { "images/icon-star-silver.png", 12, 1 },
    { "images/icon-star-gold.png", 12, 1 },
    { "images/icon-star-dark.png", 12, 1 },
    { "images/boostedbosspodestal.png", 96, 1 },
    // The bestiary tab: the back button (up, pressed, inactive), the completed mark, difficulty stars and occurrence
    // diamonds (lit, dark), the attack kinds, the figures, the sensitivities' elements and the secret loot's pattern.
    { "images/skin/classic/button-back-up.png", 20, 1 },
    { "images/skin/classic/button-back-down.png", 20, 1 },
    { "images/skin/classic/button-back-inactive.png", 20, 1 },
    { "images/icon-yes.png", 12, 1 },
    { "images/icon-star-active.png", 12, 1 },
    { "images/icon-star-inactive.png", 12, 1 },
    { "images/monster-icon-diamond-active.png", 12, 1 },
    { "images/monster-icon-diamond-inactive.png", 12, 1 },
    { "images/monster-icon-melee.png", 12, 1 },
    { "images/monster-icon-ranged.png", 12, 1 },
    { "images/monster-icon-noattack.png", 12, 1 },
    { "images/monster-icon-spellcaster.png", 12, 1 },
    { "images/monster-icon-bonuspoints.png", 12, 1 },
    { "images/monster-icon-hitpoints.png", 12, 1 },
    { "images/monster-icon-experience.png", 12, 1 },
    { "images/monster-icon-speed.png", 12, 1 },
    { "images/monster-icon-armor.png", 12, 1 },
    { "images/monster-icon-mitigation.png", 12, 1 },
    { "images/monster-icon-physical-resist.png", 12, 1 },
    { "images/monster-icon-fire-resist.png", 12, 1 },
    { "images/monster-icon-earth-resist.png", 12, 1 },
    { "images/monster-icon-energy-resist.png", 12, 1 },
    { "images/monster-icon-ice-resist.png", 12, 1 },
    { "images/monster-icon-holy-resist.png", 12, 1 },
    { "images/monster-icon-death-resist.png", 12, 1 },
    { "images/monster-icon-healing-resist.png", 12, 1 },
    { "images/ditherpattern.png", 32, 1 },
    // The charms tab: the charm points' currency and the store button.
    { "images/icon-currency-charmpoints.png", 12, 1 },
    { "images/icon-store-16x10.png", 16, 1 },
    // The analysers: caption icons of the selector, the hunting session and the party hunt, the premium mark of the
    // hunting session's button, the gold coin beside loot and supplies, and the party members' balance, damage and
    // healing.
    { "images/skin/classic/icon-analyticsselector-widget.png", 12, 1 },
    { "images/skin/classic/icon-huntingsessionanalyser-widget.png", 12, 1 },
    { "images/skin/classic/icon-partyhunt-widget.png", 12, 1 },
    // The impact, damage input, loot, waste and loot tracker analysers, and the resists of the damage types the
    // monsters' sheets do not show.
    { "images/skin/classic/icon-impactanalyser-widget.png", 12, 1 },
    { "images/skin/classic/icon-defensiveanalyser-widget.png", 12, 1 },
    { "images/skin/classic/icon-lootanalyser-widget.png", 12, 1 },
    { "images/skin/classic/icon-wasteanalyser-widget.png", 12, 1 },
    { "images/skin/classic/icon-loottracker-widget.png", 12, 1 },
    // The imbuement tracker's caption icon.
    { "images/skin/classic/icon-imbuementtracker-widget.png", 12, 1 },
    { "images/monster-icon-drowning-resist.png", 12, 1 },
    { "images/monster-icon-lifeleech-resist.png", 12, 1 },
    { "images/monster-icon-manadrain-resist.png", 12, 1 },
    { "images/monster-icon-agony-resist.png", 12, 1 },
    { "images/cyclopedia-hunting-session-premium.png", 12, 1 },
    { "images/icon-goldcoin.png", 11, 1 },
    { "images/skin/classic/icon-balance.png", 11, 1 },
    { "images/skin/classic/icon-damage.png", 11, 1 },
    { "images/skin/classic/icon-healing.png", 11, 1 },
    // The caption icon of the NPC and player trade widgets.
    { "images/skin/classic/icon-trade.png", 12, 1 },
    // The depot search widget: its caption icon, refresh and search buttons and the three storage locations.
    { "images/icon-widget-search.png", 12, 1 },
    { "images/icon-refresh.png", 12, 1 },
    { "images/icon-displayresults.png", 12, 1 },
    { "images/icon-depot.png", 16, 1 },
    { "images/icon-supplystash.png", 16, 1 },
    { "images/icon-inbox.png", 16, 1 },
    // The prey dialog and widget: tab icons, balances, slot pictures, bonus icons, extension marks and buttons.
    { "images/icon-prey-preycreature.png", 16, 1 },
    { "images/icon-prey-preythuntingtask.png", 16, 1 },
    { "images/icon-currency-PreyWildcard.png", 12, 1 },
    { "images/icon-currency-HuntingTaskToken.png", 12, 1 },
    { "images/skin/classic/icon-prey-widget.png", 12, 1 },
    { "images/prey-noprey.png", 32, 1 },
    { "images/prey-noprey-small.png", 16, 1 },
    { "images/prey-bonus-damage-boost.png", 16, 1 },
    { "images/prey-bonus-damage-boost-small.png", 12, 1 },
    { "images/prey-bonus-damage-reduction.png", 16, 1 },
    { "images/prey-bonus-damage-reduction-small.png", 12, 1 },
    { "images/prey-bonus-improved-xp.png", 16, 1 },
    { "images/prey-bonus-improved-xp-small.png", 12, 1 },
    { "images/prey-bonus-improved-loot.png", 16, 1 },
    { "images/prey-bonus-improved-loot-small.png", 12, 1 },
    { "images/prey-bonus-none.png", 16, 1 },
    { "images/prey-bonus-none-small.png", 12, 1 },
    { "images/prey-auto-reroll-enabled.png", 12, 1 },
    { "images/prey-auto-reroll-enabled-failing.png", 12, 1 },
    { "images/prey-lock-prey-enabled.png", 12, 1 },
    { "images/prey-lock-prey-enabled-failing.png", 12, 1 },
    { "images/prey-list-reroll.png", 20, 1 },
    { "images/prey-list-reroll-disabled.png", 20, 1 },
    { "images/prey-choose-prey.png", 20, 1 },
    { "images/prey-choose-prey-disabled.png", 20, 1 },
    { "images/preyhuntingtask-select.png", 20, 1 },
    { "images/preyhuntingtask-select-disabled.png", 20, 1 },
    { "images/preyhuntingtask-cancel.png", 20, 1 },
    { "images/preyhuntingtask-cancel-disabled.png", 20, 1 },
    { "images/preyhuntingtask-finish.png", 20, 1 },
    { "images/preyhuntingtask-finish-disabled.png", 20, 1 },
    { "images/preyhuntingtask-reroll-huntingtaskbonus.png", 20, 1 },
    { "images/preyhuntingtask-reroll-huntingtaskbonus-disabled.png", 20, 1 },
    { "images/preyhuntingtask-exhausted.png", 32, 1 },
    { "images/preyhuntingtask-tokens.png", 16, 1 },
    // The social dialog: its tab icons, the locked badge and the main-character mark.
    { "images/social/icon-friends-friendlist.png", 16, 1 },
    { "images/social/icon-friends-invites.png", 16, 1 },
    { "images/social/icon-friends-accountsearch.png", 16, 1 },
    { "images/social/icon-friends-badges.png", 16, 1 },
    { "images/social/icon-friends-configuration.png", 16, 1 },
    { "images/social/icon-findpartygroup.png", 16, 1 },
    { "images/social/icon-createpartygroup.png", 16, 1 },
    { "images/social/friend-badge-locked.png", 32, 1 },
    { "images/social/icon-maincharacter.png", 12, 1 },
    // The team finder: the leader mark, the edit button and the applicants' status icons (icon-yes is above).
    { "images/icon-leader.png", 12, 1 },
    { "images/icon-edit.png", 12, 1 },
    { "images/icon-pending.png", 12, 1 },
    { "images/icon-invite.png", 12, 1 },
    // The store: the home and search result entries of its category column, and the unmet conditions of a world
    // transfer.
    { "images/icon-store-home.png", 12, 1 },
    { "images/icon-store-search-result.png", 12, 1 },
    { "images/icon-no.png", 12, 1 },
    // The character information: its menu's category icons, the achievement points, the unknown outfit's stand-in,
    // the store mark of an outfit and the clear button of the current title.
    { "images/icon-character-generalstats.png", 16, 1 },
    { "images/icon-character-generalstats-overview.png", 16, 1 },
    { "images/icon-character-generalstats-combatstats.png", 16, 1 },
    { "images/icon-character-battleresults.png", 16, 1 },
    { "images/icon-character-battleresults-recentdeaths.png", 16, 1 },
    { "images/icon-character-battleresults-recentpvpkills.png", 16, 1 },
    { "images/icon-character-achievement.png", 16, 1 },
    { "images/icon-character-items.png", 16, 1 },
    { "images/icon-character-outfitsmounts.png", 16, 1 },
    { "images/icon-character-store.png", 16, 1 },
    { "images/icon-character-titles.png", 16, 1 },
    { "images/icon-achievement.png", 16, 1 },
    { "images/unknownoutfit.png", 64, 1 },
    { "images/icon-quarnstore.png", 12, 1 },
    { "images/icon-delete.png", 12, 1 },
    // The chat's button of the locate-spell options, and its flash while a locate spell was suppressed.
    { "images/icon-exiva.png", 12, 1 },
    { "images/icon-exiva-flash.png", 12, 1 },
    // The outfit memorial's tab icons.
    { "images/skin/classic/icon-goldenoutfit.png", 16, 1 },
    { "images/skin/classic/icon-crownsetoutfit.png", 16, 1 },
};

constexpr int stillCursorSize = 18;
constexpr int cursorFrameSize = 32;

bool savePicture(const QImage& picture, const QDir& output, const QString& path, QTextStream& list)
{
    const QString file = output.filePath(path);
    if (!QDir().mkpath(QFileInfo(file).path()) || !picture.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    list << "        <file>" << path << "</file>\n";
    return true;
}

QImage strip(QSize tile, int tiles)
{
    QImage picture(tile.width() * tiles, tile.height(), QImage::Format_ARGB32);
    for (int i = 0; i < tiles; ++i)
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                picture.setPixel(i * tile.width() + x, y, tileColor(i));
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconstrips <output directory>\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QFile qrc(output.filePath(QStringLiteral("iconstrips.qrc")));
    if (!output.mkpath(QStringLiteral(".")) || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write to %s\n", argv[1]);
        return 1;
    }
    QTextStream list(&qrc);
    list << "<RCC>\n    <qresource prefix=\"/\">\n";
    for (const auto& definition : quarn::shared::imagestripDefinitions()) {
        QString path = QString::fromLatin1(definition.resourcePath);
        if (path.isEmpty())
            continue;
        path.remove(0, path.startsWith(QLatin1String(":/")) ? 2 : 1);
        const QSize tile = tileSize(path, definition.tileWidth);
        if (!savePicture(strip(tile, tileCount(path)), output, path, list))
            return 1;
    }
    for (const auto& cursor : cursorPictures) {
        const QString path = QStringLiteral("cursors/cursor-%1.png").arg(QLatin1String(cursor.name));
        const QImage picture = cursor.frames == 0 ? strip({ stillCursorSize, stillCursorSize }, 1)
                                                  : strip({ cursorFrameSize, cursorFrameSize }, cursor.frames);
        if (!savePicture(picture, output, path, list))
            return 1;
    }
    for (const auto& picture : iconPictures) {
        if (!savePicture(strip({ picture.side, picture.side }, picture.icons), output, QLatin1String(picture.path), list))
            return 1;
    }
    list << "    </qresource>\n</RCC>\n";
    return 0;
}
