/*
 * Builds the data of a small game installation as protobuf messages and writes them to a
 * directory. Tables of plain entries hold the content; loops and small helpers turn them into
 * messages, and each builder starts from an empty message and uses constants only, so no state
 * outlives a call. The messages refer to one another by bare id or name: monsters to outfits and
 * objects, house fields to the grass, sound streams to the lit torch, trade offers to the map's
 * traders. Nothing here checks these links, so a changed id must be followed by hand. writeTo()
 * runs six of the builders; largeMapData() is not among them.
 */
#include "syntheticassets/TSyntheticAssetSet.h"

#include "syntheticassets/TSyntheticSpritePainter.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quarn::syntheticassets {

namespace {

using namespace quarn::protobuf;
using appearances::Appearance;
using appearances::AppearanceFlags;

// One drawable thing of the set: its sprite grid and the flags that give it its role.
// Outfits get an idle group of one phase and a moving group of `phases` phases; the other
// kinds get one initial group of `phases` phases.
struct TAppearanceEntry {
    // Ids are counted per kind, since each table fills its own list: 1 is both the blood splash
    // among the effects and the arrow among the missiles.
    uint32_t id;
    const char* name;
    // The two pattern sizes, the layers and the phases multiply to the number of sprites a group
    // takes. The human's 4 × 3 × 2 makes 24 sprites for the idle group of one phase and 48 for the
    // moving group of two.
    uint32_t patternWidth;
    uint32_t patternHeight;
    uint32_t layers;
    uint32_t phases;
    // Read only for a group of more than one phase. An entry with a single phase has to name some
    // loop type, but the value never reaches the message.
    shared::ANIMATION_LOOP_TYPE loopType;
    // Called without a null check, so an entry with nothing to set must carry noFlags. The lambdas
    // in the tables capture nothing, because only then do they convert to a plain function
    // pointer.
    void (*setFlags)(AppearanceFlags& flags);
};

// An entry with this function still gets a flags message, because the caller creates it with
// mutable_flags() before the call; the message is present but empty.
void noFlags(AppearanceFlags&)
{
}

// A tradeable object has its cyclopedia entry too: the lists that count by cyclopedia entry (the depot search's)
// find it.
void setMarket(AppearanceFlags& flags, shared::ITEM_CATEGORY category, uint32_t objectId)
{
    // All three ids below are the object's own, so no object of the set is traded or shown as
    // another one.
    auto* market = flags.mutable_market();
    market->set_category(category);
    market->set_trade_as_object_id(objectId);
    market->set_show_as_object_id(objectId);
    flags.mutable_cyclopediaitem()->set_cyclopedia_type(objectId);
}

// Orla Fenwick trades the object in gold as she does in the local test world, which stands her in Harrowmere once it
// is moved onto the synthetic map: `salePrice` is what she asks, `buyPrice` what she pays.
void setLocalTrader(AppearanceFlags& flags, uint32_t salePrice, uint32_t buyPrice)
{
    // Appends an offer and leaves earlier ones alone, so an object can have several traders.
    // Unlike the backpack's offers, this one leaves both currency fields unset.
    auto* trader = flags.add_npcsaledata();
    trader->set_name("Orla Fenwick");
    trader->set_location("Harrowmere");
    trader->set_sale_price(salePrice);
    trader->set_buy_price(buyPrice);
}

// Shared by the gold, platinum and crystal coins. The quarn coin sets the same two flags itself
// and does not come through here, so it gets neither a market nor a cyclopedia entry.
void setCoin(AppearanceFlags& flags, uint32_t coinId)
{
    flags.set_cumulative(true);
    flags.set_take(true);
    setMarket(flags, shared::ITEM_CATEGORY_VALUABLES, coinId);
}

// The order of the rows matters twice. The grass must stay first, because appearances() picks it
// by index 0. Sprite ids are also handed out row by row, so a new row or a larger pattern shifts
// the sprites of everything after it, outfits, effects and missiles included. A row added at the
// end leaves the sprites of the other objects as they were.
const TAppearanceEntry Objects[] = {
    { 100, "grass", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.mutable_bank()->set_waypoints(150);
            flags.mutable_automap()->set_color(24);
        } },
    { 101, "stone wall", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_bottom(true);
            flags.set_unpass(true);
            flags.set_unmove(true);
            flags.set_unsight(true);
            flags.mutable_automap()->set_color(86);
        } },
    { 102, "wall hook", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_bottom(true);
            flags.set_unmove(true);
            flags.mutable_hook()->set_direction(shared::HOOK_TYPE_EAST);
        } },
    { 103, "blackboard", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_unmove(true);
            flags.mutable_write()->set_max_text_length(500);
            flags.mutable_lenshelp()->set_id(1101);
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_LOOK);
        } },
    { 104, "water pool", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_liquidpool(true);
            flags.set_unmove(true);
        } },
    { 105, "show-off socket", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_show_off_socket(true);
            flags.set_unmove(true);
            // A click uses it, as the test world's boss podium is used.
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_USE);
            flags.mutable_height()->set_elevation(8);
        } },
    { 106, "imbuing shrine", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_usable(true);
            flags.set_unmove(true);
            flags.set_unpass(true);
            // A click uses it, as the test world's imbuing station is used.
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_USE);
        } },
    { 2854, "backpack", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_container(true);
            flags.set_take(true);
            // A click opens a bag, as a player expects.
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_OPEN);
            flags.mutable_clothes()->set_slot(3);
            // The id is repeated by hand because the callback receives only the flags, not the
            // entry. It has to equal the id at the start of the row, or the market and the
            // cyclopedia would point to another object.
            setMarket(flags, shared::ITEM_CATEGORY_CONTAINERS, 2854);
            // Two offers in two kinds of currency: the first names an object, the gold coin, the
            // second only a display name with no object behind it. The second also has no buy
            // price. Both traders' names and locations are those of the NPCs and sub-areas in
            // mapData(), so rename them in both places.
            auto* trader = flags.add_npcsaledata();
            trader->set_name("Synthetic Trader");
            trader->set_location("Harrowmere");
            trader->set_sale_price(20);
            trader->set_buy_price(5);
            trader->set_currency_object_type_id(TSyntheticAssetSet::GoldCoinId);
            auto* tokenDealer = flags.add_npcsaledata();
            tokenDealer->set_name("Token Dealer");
            tokenDealer->set_location("Northern Forest");
            tokenDealer->set_sale_price(3);
            tokenDealer->set_currency_quest_flag_display_name("silver tokens");
        } },
    { 2920, "lit torch", 1, 1, 1, 3, shared::ANIMATION_LOOP_TYPE_INFINITE,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.set_expire(true);
            flags.set_animate_always(true);
            auto* light = flags.mutable_light();
            light->set_brightness(7);
            light->set_color(206);
            // 2921 is the plain torch in the next row. The lit one's own id, 2920, is used again
            // in sounds(), whose object stream counts it.
            flags.mutable_changedtoexpire()->set_former_object_typeid(2921);
        } },
    { 2921, "torch", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.set_usable(true);
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_USE);
            setMarket(flags, shared::ITEM_CATEGORY_TOOLS, 2921);
            setLocalTrader(flags, 25, 8);
        } },
    { TSyntheticAssetSet::GoldCoinId, "gold coin", 4, 2, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) { setCoin(flags, TSyntheticAssetSet::GoldCoinId); } },
    { TSyntheticAssetSet::PlatinumCoinId, "platinum coin", 4, 2, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) { setCoin(flags, TSyntheticAssetSet::PlatinumCoinId); } },
    { TSyntheticAssetSet::CrystalCoinId, "crystal coin", 4, 2, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) { setCoin(flags, TSyntheticAssetSet::CrystalCoinId); } },
    { 3051, "spark band", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.set_wearout(true);
            flags.mutable_clothes()->set_slot(9);
        } },
    { 3052, "mending band", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.set_expirestop(true);
            flags.mutable_clothes()->set_slot(9);
        } },
    { 3300, "sword", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.mutable_clothes()->set_slot(6);
            setMarket(flags, shared::ITEM_CATEGORY_SWORDS, 3300);
            // mutable_market() returns the message that setMarket() has already filled, so the
            // restrictions are added to the category and ids set there and replace nothing.
            flags.mutable_market()->add_restrict_to_vocation(shared::VOCATION_KNIGHT);
            flags.mutable_market()->set_minimum_level(20);
            flags.mutable_upgradeclassification()->set_upgrade_classification(1);
            setLocalTrader(flags, 400, 150);
        } },
    { TSyntheticAssetSet::StampedLetterId, "stamped letter", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.mutable_write_once()->set_max_text_length_once(2000);
        } },
    { TSyntheticAssetSet::WritableBookId, "journal", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            // The three writable objects have different limits, 500 for the blackboard, 1000 here
            // and 2000 for the stamped letter, so a limit taken from the wrong object shows. The
            // letter's limit also sits in another message, write_once.
            flags.mutable_write()->set_max_text_length(1000);
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_USE);
            setMarket(flags, shared::ITEM_CATEGORY_OTHERS, TSyntheticAssetSet::WritableBookId);
        } },
    { TSyntheticAssetSet::StandardRewardChestId, "reward chest", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_container(true);
            flags.set_unmove(true);
            flags.set_unpass(true);
        } },
    { TSyntheticAssetSet::QuarnCoinId, "quarn coin", 4, 2, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_cumulative(true);
            flags.set_take(true);
        } },
    { TSyntheticAssetSet::SupplyStashId, "supply stash", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_usable(true);
            flags.set_unmove(true);
            flags.set_unpass(true);
        } },
    { 3462, "tinder striker", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.set_multiuse(true);
            flags.mutable_default_action()->set_action(shared::PLAYER_ACTION_USE);
        } },
    // The draughts that every vocation's first action bar uses on the character.
    { 7876, "healing draught", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_cumulative(true);
            flags.set_take(true);
            flags.set_multiuse(true);
        } },
    { 268, "mana draught", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_cumulative(true);
            flags.set_take(true);
            flags.set_multiuse(true);
        } },
    // A weapon of the sword's classification that the forge can move a tier onto.
    { TSyntheticAssetSet::AxeId, "axe", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) {
            flags.set_take(true);
            flags.mutable_clothes()->set_slot(6);
            flags.mutable_upgradeclassification()->set_upgrade_classification(1);
        } },
    { TSyntheticAssetSet::ExaltedDustId, "exalted dust", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG, noFlags },
    { TSyntheticAssetSet::ExaltedSliverId, "exalted sliver", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        noFlags },
    { TSyntheticAssetSet::ExaltedCoreId, "exalted core", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG, noFlags },
    { TSyntheticAssetSet::OssuaryIdolId, "ossuary idol", 1, 1, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG,
        [](AppearanceFlags& flags) { flags.set_unmove(true); } },
};

// Outfits have one pattern column per direction; the human and the eel also have add-on rows, and the colourable
// ones a colour layer. The races that share the crawler's or the eel's figure tell themselves apart by its colours.
const TAppearanceEntry Outfits[] = {
    { 21, "rat", 4, 1, 1, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 35, "demon lord", 4, 1, 2, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 128, "human", 4, 3, 2, 2, shared::ANIMATION_LOOP_TYPE_INFINITE,
        [](AppearanceFlags& flags) { flags.set_reverse_addons_east(true); } },
    { 48, "hound", 4, 1, 1, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 52, "crawler", 4, 1, 2, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 56, "eel", 4, 2, 2, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 62, "shambler", 4, 1, 1, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
    { 44, "toad", 4, 1, 2, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
};

// Effects are built like objects, with one frame group. The counted ones run through once, since
// addFrameGroup() gives them a loop count of 1: the teleport's four phases add up to a duration
// between 400 and 500. The swirl loops without end, and that also makes it synchronized.
const TAppearanceEntry Effects[] = {
    { 1, "blood splash", 1, 1, 1, 3, shared::ANIMATION_LOOP_TYPE_COUNTED, noFlags },
    { 2, "spark", 1, 1, 1, 2, shared::ANIMATION_LOOP_TYPE_COUNTED, noFlags },
    { 3, "teleport", 1, 1, 1, 4, shared::ANIMATION_LOOP_TYPE_COUNTED,
        [](AppearanceFlags& flags) { flags.set_topeffect(true); } },
    // The swirl that stands in for an invisible creature.
    { 13, "swirl", 1, 1, 1, 4, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
};

// Missiles have one pattern cell per flight direction.
const TAppearanceEntry Missiles[] = {
    { 1, "arrow", 3, 3, 1, 1, shared::ANIMATION_LOOP_TYPE_PINGPONG, noFlags },
    { 2, "fireball", 3, 3, 1, 2, shared::ANIMATION_LOOP_TYPE_INFINITE, noFlags },
};

// Adds a frame group whose sprites take the next free sprite ids, one block per phase.
void addFrameGroup(Appearance& appearance, appearances::FIXED_FRAME_GROUP group, const TAppearanceEntry& entry,
    uint32_t phases, uint32_t& nextSpriteId)
{
    auto* frameGroup = appearance.add_frame_group();
    frameGroup->set_fixed_frame_group(group);
    // The new group is already part of frame_group_size(), hence the minus one. Ids therefore run
    // from 0 in the order of adding: an outfit's idle group is 0 and its moving group 1.
    frameGroup->set_id(static_cast<uint32_t>(appearance.frame_group_size() - 1));
    auto* info = frameGroup->mutable_sprite_info();
    info->set_pattern_width(entry.patternWidth);
    info->set_pattern_height(entry.patternHeight);
    info->set_pattern_depth(1);
    info->set_layers(entry.layers);
    // The lit torch needs 1 × 1 × 1 × 3 = 3 sprites, the gold coin 4 × 2 × 1 × 1 = 8.
    const uint32_t spriteCount = entry.patternWidth * entry.patternHeight * entry.layers * phases;
    // The counter belongs to the caller and runs on from group to group, so no two groups share a
    // sprite. Counting from 1, the seven objects from the grass to the shrine take 1 to 7, the
    // backpack 8, the lit torch 9 to 11, the torch 12 and the gold coin 13 to 20.
    for (uint32_t i = 0; i < spriteCount; ++i)
        info->add_sprite_id(nextSpriteId++);
    // A group of one phase gets no animation message at all. An outfit's idle group thus stands
    // still, although its table row has two phases and an endless loop.
    if (phases > 1) {
        auto* animation = info->mutable_animation();
        animation->set_synchronized(entry.loopType == shared::ANIMATION_LOOP_TYPE_INFINITE);
        animation->set_loop_type(entry.loopType);
        // The count is written for counted loops only; for an endless loop the field stays unset,
        // so a reader must look at the loop type first.
        if (entry.loopType == shared::ANIMATION_LOOP_TYPE_COUNTED)
            animation->set_loop_count(1);
        for (uint32_t phase = 0; phase < phases; ++phase) {
            auto* spritePhase = animation->add_sprite_phase();
            spritePhase->set_duration_min(100);
            // The first phase may last from 100 to 200, the later ones exactly 100. Since only
            // groups of two or more phases get here, every animation of the set has both a
            // variable and a fixed duration.
            spritePhase->set_duration_max(phase == 0 ? 200 : 100);
        }
    }
}

// Serves objects, effects and missiles alike: the entry becomes one group that holds all its
// phases, and the group is marked as an object's initial one even for an effect or a missile. The
// list owns the element it adds, and `nextSpriteId` is left at the first id still free.
void addAppearance(
    google::protobuf::RepeatedPtrField<Appearance>& list, const TAppearanceEntry& entry, uint32_t& nextSpriteId)
{
    Appearance& appearance = *list.Add();
    appearance.set_id(entry.id);
    appearance.set_name(entry.name);
    entry.setFlags(*appearance.mutable_flags());
    addFrameGroup(appearance, appearances::FIXED_FRAME_GROUP_OBJECT_INITIAL, entry, entry.phases, nextSpriteId);
}

// Differs from addAppearance() in its two groups and in the bounds. The idle group has to be added
// first, because both the group ids and the sprite ids follow the order of adding: the rat takes 4
// sprites for standing and the next 8 for moving. The bounds come last, in a loop over the
// finished groups.
void addOutfit(
    google::protobuf::RepeatedPtrField<Appearance>& list, const TAppearanceEntry& entry, uint32_t& nextSpriteId)
{
    Appearance& appearance = *list.Add();
    appearance.set_id(entry.id);
    appearance.set_name(entry.name);
    entry.setFlags(*appearance.mutable_flags());
    addFrameGroup(appearance, appearances::FIXED_FRAME_GROUP_OUTFIT_IDLE, entry, 1, nextSpriteId);
    addFrameGroup(appearance, appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING, entry, entry.phases, nextSpriteId);
    for (auto& frameGroup : *appearance.mutable_frame_group()) {
        auto* info = frameGroup.mutable_sprite_info();
        info->set_bounding_square(48);
        // Each direction's box holds what the figure covers, so that a picture centred by its box shows whole.
        for (uint32_t direction = 0; direction < entry.patternWidth; ++direction) {
            // Boxes are appended in column order, so a box's index is its direction. The bounds
            // depend on the outfit and the direction only, and so the idle and the moving group
            // get the same boxes. The casts below need non-negative values: QRect holds signed
            // numbers, and a negative x would wrap to a huge unsigned one.
            const QRect figure = TSyntheticSpritePainter::figureBounds(entry.id, direction);
            auto* box = info->add_bounding_box_per_direction();
            box->set_x(static_cast<uint32_t>(figure.x()));
            box->set_y(static_cast<uint32_t>(figure.y()));
            box->set_width(static_cast<uint32_t>(figure.width()));
            box->set_height(static_cast<uint32_t>(figure.height()));
        }
    }
}

// For the static data and the minimap markers. The map data has a coordinate message of its own
// with the same three fields, but the types do not convert into each other, hence the twin helper
// below.
protocol::Coordinate protocolCoordinate(uint32_t x, uint32_t y, uint32_t z)
{
    protocol::Coordinate coordinate;
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
    return coordinate;
}

shared::Coordinate mapCoordinate(uint32_t x, uint32_t y, uint32_t z)
{
    shared::Coordinate coordinate;
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
    return coordinate;
}

// The colours come first, from head to detail, and the add-ons last: (128, 78, 69, 58, 76, 1) is
// the human with head 78, torso 69, legs 58, detail 76 and add-ons 1. All arguments have the same
// type, so the compiler does not notice two that are swapped. The colours message is created even
// when all four are 0.
protocol::Outfit creatureOutfit(
    uint32_t outfitId, uint32_t head, uint32_t torso, uint32_t legs, uint32_t detail, uint32_t addons)
{
    protocol::Outfit outfit;
    outfit.set_outfit_id(outfitId);
    auto* colors = outfit.mutable_colors();
    colors->set_head(head);
    colors->set_torso(torso);
    colors->set_legs(legs);
    colors->set_detail(detail);
    outfit.set_addons(addons);
    return outfit;
}

void writeFile(const std::filesystem::path& path, const google::protobuf::MessageLite& message)
{
    // Binary mode keeps the bytes as they are; in text mode Windows would write every 0x0A byte as
    // two bytes and so damage the message. An existing file is emptied first, so a shorter message
    // leaves no old tail behind.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush is part of the check. Small messages may sit in the stream's buffer until then,
    // and a full disk would otherwise show only in the destructor, which reports nothing. After a
    // failure the file may be left behind empty or cut short.
    if (!file || !message.SerializeToOstream(&file) || !file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

appearances::Appearances TSyntheticAssetSet::appearances()
{
    appearances::Appearances result;
    // One counter serves all four tables, in the order objects, outfits, effects, missiles;
    // changing that order renumbers the sprites. It starts at 1, so no appearance refers to sprite
    // 0.
    uint32_t nextSpriteId = 1;
    for (const auto& entry : Objects)
        addAppearance(*result.mutable_object(), entry, nextSpriteId);
    for (const auto& entry : Outfits)
        addOutfit(*result.mutable_outfit(), entry, nextSpriteId);
    for (const auto& entry : Effects)
        addAppearance(*result.mutable_effect(), entry, nextSpriteId);
    for (const auto& entry : Missiles)
        addAppearance(*result.mutable_missile(), entry, nextSpriteId);
    // Both lines go by position, not by id: object 0 is the first row of the object table, the
    // grass, and group 0 is its only group. Another row placed before it would become the opaque
    // one and get the description.
    result.mutable_object(0)->mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    result.mutable_object(0)->set_description("Soft green grass.");

    // These ids are the same constants that the object rows use, so a changed constant moves the
    // object and its special meaning together. The forge's dust, sliver and core have no entry
    // here and are known by their constants alone.
    auto* special = result.mutable_special_meaning_appearance_ids();
    special->set_gold_coin_id(GoldCoinId);
    special->set_platinum_coin_id(PlatinumCoinId);
    special->set_crystal_coin_id(CrystalCoinId);
    special->set_quarn_coin_id(QuarnCoinId);
    special->set_stamped_letter_id(StampedLetterId);
    special->set_supply_stash_id(SupplyStashId);
    special->set_standard_reward_chest_id(StandardRewardChestId);
    return result;
}

// Fills monsters, achievements, houses, bosses and quests. Outfit ids must exist in the outfit
// table and object ids in the object table, or the creature has no picture in this set. The
// monsters' race ids lie below 100 and the bosses' above 1000, so a race id is found in one of the
// two lists only.
staticdata::StaticData TSyntheticAssetSet::staticData()
{
    staticdata::StaticData result;
    struct TMonsterEntry {
        uint32_t raceId;
        const char* name;
        protocol::Outfit outfit;
    };
    // The bestiary's races, not in race-id order: three share "wisp" in different case, one is named in two
    // lower-case words, and the outfits carry colours and add-ons. No two races of the bestiary or the bosstiary
    // look alike, so a player tells them apart by their pictures.
    const TMonsterEntry monsters[] = {
        { 1, "Mossback Rat", creatureOutfit(21, 0, 0, 0, 0, 0) },
        { 2, "Bandit", creatureOutfit(128, 78, 69, 58, 76, 1) },
        { 41, "Fen Crawler", creatureOutfit(52, 120, 62, 116, 42, 0) },
        { 17, "Ash Moth", creatureOutfit(35, 0, 79, 79, 0, 0) },
        { 58, "dusk hound", creatureOutfit(48, 0, 0, 0, 0, 0) },
        { 23, "Cinder Toad", creatureOutfit(44, 94, 94, 78, 0, 0) },
        { 33, "Cinder Warden", creatureOutfit(35, 94, 77, 114, 116, 0) },
        { 9, "Reed Lurker", creatureOutfit(128, 19, 83, 19, 19, 1) },
        { 64, "Lantern Wisp", creatureOutfit(35, 79, 0, 0, 79, 0) },
        { 30, "Gloamwisp", creatureOutfit(35, 114, 114, 0, 0, 0) },
        { 12, "Hollow WISP", creatureOutfit(35, 0, 0, 114, 114, 0) },
        { 75, "Bramble Stalker", creatureOutfit(128, 58, 68, 58, 68, 3) },
        { 50, "Thorn Imp", creatureOutfit(35, 94, 0, 94, 0, 0) },
        { 36, "Salt Wraith", creatureOutfit(128, 0, 0, 0, 0, 2) },
        { 88, "Bog Shambler", creatureOutfit(62, 0, 0, 0, 0, 0) },
        { 19, "Cliff Harrier", creatureOutfit(128, 76, 76, 95, 95, 1) },
        { 47, "Ember Newt", creatureOutfit(56, 77, 78, 79, 132, 1) },
        { 71, "Frost Warden", creatureOutfit(128, 85, 9, 85, 9, 3) },
        { 26, "Silt Eel", creatureOutfit(56, 68, 30, 3, 125, 0) },
        { 93, "Moor Widow", creatureOutfit(35, 114, 0, 114, 0, 0) },
        { 14, "Gravel Mite", creatureOutfit(52, 57, 19, 95, 21, 0) },
        { 60, "Hearth Goblin", creatureOutfit(128, 40, 60, 80, 100, 2) },
    };
    // Name and outfit are copied into the message, so the result stays valid when the local table
    // goes away at the end of the function.
    for (const auto& entry : monsters) {
        auto* monster = result.add_monsters();
        monster->set_race_id(entry.raceId);
        monster->set_name(entry.name);
        *monster->mutable_outfit() = entry.outfit;
    }
    // A monster that looks like an object rather than an outfit.
    auto* mimic = result.add_monsters();
    mimic->set_race_id(3);
    mimic->set_name("Mimic");
    // 2854 is the backpack, as 3300 below is the sword. Neither outfit id nor colours are set for
    // these two, so a reader has to look at the object id to find a picture. Their race ids, 3 and
    // 5, are ones that the table above leaves free.
    mimic->mutable_outfit()->set_object_type_id(2854);
    auto* blade = result.add_monsters();
    blade->set_race_id(5);
    blade->set_name("Whetstone Shade");
    blade->mutable_outfit()->set_object_type_id(3300);

    auto* firstSteps = result.add_achievements();
    firstSteps->set_achievement_id(1);
    firstSteps->set_name("First Steps");
    firstSteps->set_description("You took your first steps in the world.");
    firstSteps->set_grade(1);
    auto* wealthy = result.add_achievements();
    wealthy->set_achievement_id(2);
    wealthy->set_name("Wealthy");
    wealthy->set_description("You own more crystal coins than you can carry.");
    wealthy->set_grade(3);

    // Eight houses in two towns: a shop, a guild hall, names ending in 2 and 10, and the rents 101, 9,999 and 15,000.
    const struct {
        // staticMapData() refers to the houses by these ids and gives an area to 10001 to 10007;
        // 10008 has none. A house added here gets fields only when it is added there as well.
        uint32_t id;
        const char* name;
        const char* description;
        uint32_t rent;
        uint32_t beds;
        protocol::Coordinate entrance;
        // Written by hand and not computed from the house's area: Lantern Row 10 has 40 here and 5
        // × 8 fields in staticMapData(). Whoever resizes one should look at the other.
        uint32_t size;
        bool guildHall;
        const char* town;
        bool shop;
    } houses[] = {
        { 10001, "Market Street 1", "A small shop by the market.", 1000, 2, protocolCoordinate(32000, 31000, 7), 30,
            false, "Harrowmere", true },
        { 10002, "Northern Guild Hall", "A hall for a whole guild.", 25000, 10, protocolCoordinate(32100, 30900, 6),
            120, true, "Harrowmere", false },
        { 10003, "Lantern Row 2", "A narrow house in a lit lane.", 101, 1, protocolCoordinate(32020, 31030, 7), 12,
            false, "Harrowmere", false },
        { 10004, "Lantern Row 10", "The last house of the lane.", 9999, 3, protocolCoordinate(32040, 31030, 7), 40,
            false, "Harrowmere", false },
        { 10005, "Reedwater Manor", "A manor among the reeds.", 15000, 6, protocolCoordinate(31820, 30820, 7), 90,
            false, "Brinefold", false },
        { 10006, "Saltpan Cottage", "A cottage by the salt pans.", 800, 2, protocolCoordinate(31830, 30830, 7), 20,
            false, "Brinefold", false },
        { 10007, "Harbour Shop", "A shop at the quay.", 2000, 1, protocolCoordinate(31840, 30810, 7), 16, false,
            "Brinefold", true },
        { 10008, "Quay Loft", "Rooms above the quay.", 1200, 2, protocolCoordinate(31850, 30815, 6), 24, false,
            "Brinefold", false },
    };
    for (const auto& entry : houses) {
        auto* house = result.add_houses();
        house->set_house_id(entry.id);
        house->set_name(entry.name);
        house->set_description(entry.description);
        house->set_rent(entry.rent);
        house->set_max_beds(entry.beds);
        *house->mutable_entrance() = entry.entrance;
        house->set_size(entry.size);
        house->set_is_guild_hall(entry.guildHall);
        house->set_town(entry.town);
        house->set_is_shop(entry.shop);
    }

    // Kept apart from the table below because it is the only boss with the flag set; the loop that
    // adds the others leaves that field unset.
    auto* boss = result.add_boss_monsters();
    boss->set_race_id(1001);
    boss->set_name("Demon Lord");
    *boss->mutable_outfit() = creatureOutfit(35, 0, 94, 94, 0, 0);
    boss->set_flag(true);
    // The bosstiary's bosses, by race id: the outfits carry colours and add-ons, one boss shows as an object and
    // one name is two lower-case words, as the static data may spell it.
    const struct {
        uint32_t raceId;
        const char* name;
        protocol::Outfit outfit;
    } bosses[] = {
        { 1101, "Grimsel the Warden", creatureOutfit(128, 3, 40, 77, 114, 3) },
        { 1102, "Vashka Emberhide", creatureOutfit(128, 94, 79, 0, 18, 1) },
        { 1103, "mire hag", creatureOutfit(128, 20, 60, 40, 80, 2) },
        { 1104, "Ossuary Idol", {} },
        { 1105, "Thornback Matron", creatureOutfit(52, 113, 77, 114, 3, 0) },
        { 1106, "Corvane the Pale", creatureOutfit(128, 0, 51, 32, 13, 3) },
        { 1107, "Hollow King Aldren", creatureOutfit(35, 95, 114, 94, 79, 0) },
        { 1108, "Sister Quillmarrow", creatureOutfit(128, 114, 114, 57, 0, 1) },
        { 1109, "Brackwater Leech", creatureOutfit(56, 120, 118, 42, 114, 0) },
        { 1110, "Ysgard Flintmaw", creatureOutfit(128, 78, 69, 58, 76, 2) },
        { 1111, "Mother of Moths", creatureOutfit(35, 10, 20, 30, 40, 0) },
        { 1112, "Old Tallowjack", creatureOutfit(128, 1, 2, 3, 4, 3) },
    };
    for (const auto& entry : bosses) {
        auto* bosstiaryBoss = result.add_boss_monsters();
        bosstiaryBoss->set_race_id(entry.raceId);
        bosstiaryBoss->set_name(entry.name);
        *bosstiaryBoss->mutable_outfit() = entry.outfit;
        // The row of boss 1104 has an empty outfit, as creatureOutfit() can set only an outfit id
        // with colours. The object id is therefore added here, on the copy in the message. The
        // number has to follow the row's race id, or the idol would be left with nothing to show.
        if (entry.raceId == 1104)
            bosstiaryBoss->mutable_outfit()->set_object_type_id(OssuaryIdolId);
    }

    auto* quest = result.add_quests();
    quest->set_quest_id(1);
    quest->set_name("The Synthetic Quest");
    // Only the pointer is reused. The first quest stays in the list, which owns both.
    quest = result.add_quests();
    quest->set_quest_id(2);
    quest->set_name("The Lost Torch");
    return result;
}

// Gives the houses of staticData() their place on the map: per house a corner, an extent and a
// packed list of fields. The fields carry no coordinates of their own; their place follows from
// their order and the skip counts, so both must add up to whole rows.
staticdata::StaticMapData TSyntheticAssetSet::staticMapData()
{
    staticdata::StaticMapData result;
    // Every house but the last has its fields: one covers its volume, one on floors 6 to 8, one stops short
    // after its first row. A row is one field of grass followed by as many empty fields as the row has left.
    struct THouseArea {
        uint32_t houseId;
        protocol::Coordinate corner;
        uint32_t width;
        uint32_t height;
        uint32_t floors;
        // Counts the rows of all floors together: the guild hall's 12 rows on 3 floors make 36.
        // The full number is `height` × `floors`, and a larger one would run past the volume.
        // House 10003 has 4 rows but lists 1, which is the area that stops short.
        uint32_t rowsWithFields;
    };
    const THouseArea houseAreas[] = {
        { 10001, protocolCoordinate(31998, 30998, 7), 4, 4, 1, 4 },
        { 10002, protocolCoordinate(32096, 30896, 6), 10, 12, 3, 36 },
        { 10003, protocolCoordinate(32018, 31026, 7), 3, 4, 1, 1 },
        { 10004, protocolCoordinate(32038, 31026, 7), 5, 8, 1, 8 },
        { 10005, protocolCoordinate(31815, 30815, 7), 9, 10, 1, 10 },
        { 10006, protocolCoordinate(31828, 30826, 7), 4, 5, 1, 5 },
        { 10007, protocolCoordinate(31838, 30806, 7), 4, 4, 1, 4 },
    };
    for (const auto& entry : houseAreas) {
        auto* houseArea = result.add_house_map_areas();
        houseArea->set_house_id(entry.houseId);
        auto* area = houseArea->mutable_area();
        *area->mutable_corner() = entry.corner;
        area->mutable_extent()->set_x(entry.width);
        area->mutable_extent()->set_y(entry.height);
        area->mutable_extent()->set_z(entry.floors);
        protocol::MapFields fields;
        for (uint32_t row = 0; row < entry.rowsWithFields; ++row) {
            auto* field = fields.add_fields();
            field->add_objects()->set_type_id(100);
            // The field and the ones it skips make exactly one row, so the next field starts the
            // row below: a width of 10 gives one field and a skip of 9. The width must be at least
            // 1, since 0 - 1 wraps to the largest uint32_t.
            field->set_skip_count(entry.width - 1);
        }
        // The fields are stored as serialized bytes inside the area and not as a nested message,
        // so a reader has to parse them a second time, as MapFields.
        area->mutable_field_data()->set_encoded_fields(fields.SerializeAsString());
    }
    return result;
}

// Areas, NPCs and sub-area pictures are tied together by the sub-area ids 10, 11 and 12. Sub-area
// 12 has a picture but no NPC. An id changed in one table has to be changed in the others, in the
// parent's list too.
map::Map TSyntheticAssetSet::mapData()
{
    map::Map result;
    struct TAreaEntry {
        uint32_t id;
        const char* name;
        map::AREA_TYPE type;
        // Only this list links an area to its sub-areas; the record of a sub-area has no link back
        // to its parent. The rows are not sorted by id either: area 2 comes after sub-area 11.
        std::vector<uint32_t> subareaIds;
        shared::Coordinate label;
        bool rejectDonations;
        const char* alias;
    };
    const TAreaEntry areas[] = {
        { 1, "Mainland", map::AREA_TYPE_AREA, { 10, 11 }, mapCoordinate(32000, 31000, 7), false, "The Continent" },
        { 10, "Harrowmere", map::AREA_TYPE_SUBAREA, {}, mapCoordinate(32010, 31010, 7), false, "Capital" },
        { 11, "Northern Forest", map::AREA_TYPE_SUBAREA, {}, mapCoordinate(32100, 30900, 7), false, "" },
        { 2, "Isle of Reject", map::AREA_TYPE_AREA, { 12 }, mapCoordinate(0, 0, 0), true, "" },
        { 12, "Reject Beach", map::AREA_TYPE_SUBAREA, {}, mapCoordinate(31800, 30800, 7), false, "" },
    };
    for (const auto& entry : areas) {
        auto* area = result.add_areas();
        area->set_area_id(entry.id);
        area->set_name(entry.name);
        area->set_area_type(entry.type);
        for (uint32_t subareaId : entry.subareaIds)
            area->add_subarea_ids(subareaId);
        *area->mutable_label_coordinate() = entry.label;
        // Written for areas even when it is false, but never for sub-areas, so the value in a
        // sub-area's row has no effect.
        if (entry.type == map::AREA_TYPE_AREA)
            area->set_reject_donations(entry.rejectDonations);
        // Looks at the alias's first character, so the pointer must not be null. For a text
        // without characters the field stays unset, which a reader can tell from one that was set.
        if (*entry.alias)
            area->set_alias(entry.alias);
    }

    // Each NPC stands inside the picture of its sub-area. Picture 10 starts at 31990, 30990 and is
    // 64 fields wide and high, which takes in 32005, 31005. Picture 11 covers x 32080 to 32127 and
    // y 30880 to 30911, which takes in 32105, 30905.
    auto* trader = result.add_npcs();
    trader->set_name("Synthetic Trader");
    *trader->mutable_tile_coordinate() = mapCoordinate(32005, 31005, 7);
    trader->set_subarea_id(10);
    auto* tokenDealer = result.add_npcs();
    tokenDealer->set_name("Token Dealer");
    *tokenDealer->mutable_tile_coordinate() = mapCoordinate(32105, 30905, 7);
    tokenDealer->set_subarea_id(11);

    struct TMapFileEntry {
        map::MAP_FILE_TYPE type;
        // The satellite and the minimap picture both start at the map's top left corner, and their
        // size gives the bottom right one set at the end: 31744 + 512 = 32256 and 30720 + 512 =
        // 31232. That corner therefore lies one field past the pictures in both directions.
        shared::Coordinate topLeft;
        const char* fileName;
        uint32_t width;
        uint32_t height;
        // A row uses either this or the scale, depending on its type: sub-area pictures write the
        // area id, the other two kinds the scale. The unused one is a 0 that does not get into the
        // message.
        uint32_t areaId;
        double scaleFactor;
    };
    const TMapFileEntry files[] = {
        // A picture's scale is its pixels per field: two pixels and one pixel.
        { map::MAP_FILE_TYPE_SATELLITE, mapCoordinate(31744, 30720, 7), "satellite-31744-30720-7.png", 512, 512, 0,
            2.0 },
        { map::MAP_FILE_TYPE_MINIMAP, mapCoordinate(31744, 30720, 7), "minimap-31744-30720-7.png", 512, 512, 0, 1.0 },
        { map::MAP_FILE_TYPE_SUBAREA, mapCoordinate(31990, 30990, 7), "subarea-10.png", 64, 64, 10, 0 },
        { map::MAP_FILE_TYPE_SUBAREA, mapCoordinate(32080, 30880, 7), "subarea-11.png", 48, 32, 11, 0 },
        { map::MAP_FILE_TYPE_SUBAREA, mapCoordinate(31790, 30790, 7), RemovableMapPictureFileName, 32, 32, 12, 0 },
    };
    for (const auto& entry : files) {
        auto* file = result.add_resource_files();
        file->set_file_type(entry.type);
        *file->mutable_top_left_coordinate() = entry.topLeft;
        file->set_file_name(entry.fileName);
        file->set_fields_width(entry.width);
        file->set_fields_height(entry.height);
        if (entry.type == map::MAP_FILE_TYPE_SUBAREA)
            file->set_area_id(entry.areaId);
        else
            file->set_scale_factor(entry.scaleFactor);
    }
    *result.mutable_top_left_tile_coordinate() = mapCoordinate(31744, 30720, 7);
    *result.mutable_bottom_right_tile_coordinate() = mapCoordinate(32256, 31232, 7);
    return result;
}

// A map for load, with 3,000 areas, 12,000 sub-areas each with a picture, 6,000 NPCs and 8,000
// further pictures. It shares area ids such as 1 and 10 with mapData(), so the two cannot be
// merged as they are. All of it is computed from indexes, so every call gives the same map.
map::Map TSyntheticAssetSet::largeMapData()
{
    // Sub-areas of 20 × 20 fields in a grid of 120 × 100 on the ground floor; four neighbours in a row make an area.
    constexpr uint32_t left = 32000;
    constexpr uint32_t top = 31000;
    constexpr uint32_t columns = 120;
    constexpr uint32_t rows = 100;
    constexpr uint32_t cell = 20;
    // Areas and sub-areas share one list, so their ids must not meet. The areas take 1 to 3000 and
    // the sub-areas 10000 to 21999; a grid of 40,000 cells or more would bring the two ranges
    // together.
    constexpr uint32_t firstSubAreaId = 10000;
    map::Map result;
    // Area 1 takes the sub-areas 10000 to 10003, area 2 the next four, and area 3000 ends at
    // 21999. Because 120 columns divide evenly by 4, no area wraps from the end of one row to the
    // start of the next.
    for (uint32_t area = 0; area < columns * rows / 4; ++area) {
        auto* record = result.add_areas();
        record->set_area_id(area + 1);
        record->set_name("Region " + std::to_string(area + 1));
        record->set_area_type(map::AREA_TYPE_AREA);
        for (uint32_t part = 0; part < 4; ++part)
            record->add_subarea_ids(firstSubAreaId + area * 4 + part);
    }
    for (uint32_t index = 0; index < columns * rows; ++index) {
        // The operators bind equally and from left to right, so the remainder or quotient is taken
        // first and then multiplied by the cell size. Index 121 is column 1 of row 1 and gives x
        // 32020 and y 31020.
        const uint32_t x = left + index % columns * cell;
        const uint32_t y = top + index / columns * cell;
        auto* subArea = result.add_areas();
        subArea->set_area_id(firstSubAreaId + index);
        subArea->set_name("Quarter " + std::to_string(index));
        subArea->set_area_type(map::AREA_TYPE_SUBAREA);
        auto* mask = result.add_resource_files();
        mask->set_file_type(map::MAP_FILE_TYPE_SUBAREA);
        *mask->mutable_top_left_coordinate() = mapCoordinate(x, y, 7);
        mask->set_file_name("large-subarea-" + std::to_string(index) + ".png");
        mask->set_fields_width(cell);
        mask->set_fields_height(cell);
        mask->set_area_id(firstSubAreaId + index);
        // Every second sub-area gets a keeper, 5 fields right of and 7 below its corner and so
        // well inside its 20 × 20 cell. As the number of columns is even, the keepers stand in the
        // same columns in every row.
        if (index % 2 == 0) {
            auto* npc = result.add_npcs();
            npc->set_name("Keeper " + std::to_string(index));
            *npc->mutable_tile_coordinate() = mapCoordinate(x + 5, y + 7, 7);
            npc->set_subarea_id(firstSubAreaId + index);
        }
    }
    // 4,000 pictures of each kind: 40 × 25 per floor on floors 6 and 7 at two scales.
    for (uint32_t index = 0; index < 8000; ++index) {
        const bool satellite = index < 4000;
        const uint32_t local = index % 4000;
        // The index within a kind is split in steps: 2,000 per floor, in these 1,000 per scale,
        // and in these the place in the grid. Index 3045 is a satellite picture on floor 7 at
        // scale 0.5; its tile 45 is column 5 of row 1, at x 32300 and y 31080.
        const uint32_t z = 6 + local / 2000;
        const uint32_t tile = local % 1000;
        // Both scales cover the same ground, so two pictures of one kind share each corner and
        // floor and differ only in scale and file name. The corner alone does not identify a
        // picture.
        const double scale = (local / 1000) % 2 == 0 ? 0.25 : 0.5;
        auto* file = result.add_resource_files();
        file->set_file_type(satellite ? map::MAP_FILE_TYPE_SATELLITE : map::MAP_FILE_TYPE_MINIMAP);
        *file->mutable_top_left_coordinate() = mapCoordinate(left + tile % 40 * 60, top + tile / 40 * 80, z);
        // The number is the index over both kinds, so the minimap names start at
        // large-minimap-4000.png.
        file->set_file_name((satellite ? "large-satellite-" : "large-minimap-") + std::to_string(index) + ".png");
        // 40 pictures of 60 fields and 25 of 80 cover 2,400 × 2,000 fields, exactly the ground of
        // 120 × 100 sub-areas of 20. A change to either grid has to keep this, or the pictures no
        // longer match the bounds set at the end.
        file->set_fields_width(60);
        file->set_fields_height(80);
        file->set_scale_factor(scale);
    }
    *result.mutable_top_left_tile_coordinate() = mapCoordinate(left, top, 7);
    *result.mutable_bottom_right_tile_coordinate() = mapCoordinate(left + columns * cell, top + rows * cell, 7);
    return result;
}

// The one list of ids, file names and lengths; sounds() builds its catalogue from it, so a clip
// added here is listed there too. The suffix of the first name decides the format in
// writeSoundClip(), while the original name may have another: sound 2 is "sound-2.flac" but was
// "rat_squeak_1.wav". The length is not part of the catalogue.
std::vector<TSyntheticAssetSet::TSoundClip> TSyntheticAssetSet::soundClips()
{
    // Effects last 0.3 s; music, the ambience stream and the object loops 3 s.
    return {
        { 1, "sound-1.wav", "sword_hit.wav", false, 0.3 },
        { 2, "sound-2.flac", "rat_squeak_1.wav", false, 0.3 },
        { 3, "sound-3.ogg", "rat_squeak_2.wav", false, 0.3 },
        { 4, "sound-4.wav", "bird_call.wav", false, 0.3 },
        { 5, "sound-5.flac", "button_click.wav", false, 0.3 },
        { 6, "sound-6.ogg", "forest_ambience.flac", true, 3.0 },
        { 7, "sound-7.ogg", "title_theme.flac", true, 3.0 },
        { 8, "sound-8.wav", "fire_crackle.wav", false, 3.0 },
        { 9, "sound-9.flac", "town_theme.flac", true, 3.0 },
        { 10, "sound-10.ogg", "rat_squeak_3.wav", false, 0.3 },
        { 11, "sound-11.flac", "bonfire_roar.wav", false, 3.0 },
        { 12, "sound-12.ogg", "alarm_bell_theme.flac", true, 3.0 },
        { 13, "sound-13.wav", "stone_impact.wav", false, 0.3 },
    };
}

// Two kinds of id are in use here, and their numbers overlap. Sound ids come from soundClips();
// effect ids are given below. Loops, music and the effects themselves name sounds, whereas the
// delayed entries of an ambience stream name effects. Mixing them up gives a valid but wrong
// sound: effect 3 plays sound 4.
sound::Sounds TSyntheticAssetSet::sounds()
{
    sound::Sounds result;
    for (const TSoundClip& clip : soundClips()) {
        auto* soundFile = result.add_sound();
        soundFile->set_id(clip.id);
        soundFile->set_filename(clip.fileName);
        soundFile->set_original_filename(clip.originalFileName);
        soundFile->set_is_stream(clip.isStream);
    }

    auto* swordHit = result.add_numeric_sound_effect();
    swordHit->set_id(1);
    swordHit->set_numeric_sound_type(sound::NUMERIC_SOUND_TYPE_WEAPON_ATTACK);
    swordHit->mutable_random_pitch()->set_min(0.9f);
    swordHit->mutable_random_pitch()->set_max(1.1f);
    swordHit->mutable_random_volume()->set_min(0.8f);
    swordHit->mutable_random_volume()->set_max(1.0f);
    swordHit->mutable_simple_sound_effect()->set_sound_id(1);
    auto* squeak = result.add_numeric_sound_effect();
    squeak->set_id(2);
    squeak->set_numeric_sound_type(sound::NUMERIC_SOUND_TYPE_CREATURE_NOISE);
    // Each pass appends to the same list, since mutable_random_sound_effect() creates the message
    // once and then returns it. The three ids are the rat squeaks of soundClips(), which do not
    // follow one another there.
    for (const uint32_t soundId : { 2, 3, 10 })
        squeak->mutable_random_sound_effect()->add_random_sound_id(soundId);
    auto* birdCall = result.add_numeric_sound_effect();
    birdCall->set_id(3);
    birdCall->set_numeric_sound_type(sound::NUMERIC_SOUND_TYPE_AMBIENCE_STREAM);
    birdCall->mutable_simple_sound_effect()->set_sound_id(4);
    auto* click = result.add_numeric_sound_effect();
    click->set_id(4);
    click->set_numeric_sound_type(sound::NUMERIC_SOUND_TYPE_UI);
    click->mutable_simple_sound_effect()->set_sound_id(5);
    // The pitch range is written the wrong way round, as damaged catalogues have it.
    auto* impact = result.add_numeric_sound_effect();
    impact->set_id(5);
    impact->set_numeric_sound_type(sound::NUMERIC_SOUND_TYPE_SPELL_ATTACK);
    // A reader has to order the two before drawing a pitch: std::uniform_real_distribution, for
    // one, requires that its lower bound is not above the upper. The sword hit's range is in
    // order, so both cases occur.
    impact->mutable_random_pitch()->set_min(1.2f);
    impact->mutable_random_pitch()->set_max(0.8f);
    impact->mutable_simple_sound_effect()->set_sound_id(13);

    auto* forest = result.add_ambience_stream();
    forest->set_id(1);
    forest->set_looping_sound_id(6);
    auto* delayed = forest->add_delayed_effects();
    // An effect id, so 3 is the bird call and not the squeak that is sound 3. The 2 below is the
    // random squeak, while the loop above, 6, is a sound.
    delayed->set_numeric_sound_effect_id(3);
    delayed->set_delay_seconds(10);
    delayed = forest->add_delayed_effects();
    delayed->set_numeric_sound_effect_id(2);
    delayed->set_delay_seconds(25);

    // One lit torch crackles; five of them roar.
    auto* torches = result.add_ambience_object_stream();
    torches->set_id(1);
    // The lit torch of the object table; the plain torch, 2921, is not counted.
    torches->add_counted_appearance_types(2920);
    // Pairs of a count and the sound that loops for it: 1 with sound 8, 5 with sound 11. The first
    // pair spells out its type because the element type of the list is deduced from it; bare
    // braces alone would give the compiler nothing to deduce.
    for (const auto& [count, loop] : { std::pair<uint32_t, uint32_t> { 1, 8 }, { 5, 11 } }) {
        auto* countEffect = torches->add_sound_effects();
        countEffect->set_count(count);
        countEffect->set_looping_sound_id(loop);
    }
    torches->set_max_sound_distance(7);

    const std::pair<uint32_t, sound::EMusicType> templates[] = { { 7, sound::MUSIC_TYPE_MUSIC_TITLE },
        { 9, sound::MUSIC_TYPE_MUSIC }, { 12, sound::MUSIC_TYPE_MUSIC_IMMEDIATE } };
    // Raised before each use, so the templates get the ids 1, 2 and 3 in table order: the title
    // theme, sound 7, is template 1 and the alarm, sound 12, is template 3.
    uint32_t templateId = 0;
    for (const auto& [soundId, type] : templates) {
        auto* music = result.add_music_template();
        music->set_id(++templateId);
        music->set_sound_id(soundId);
        music->set_music_type(type);
    }
    return result;
}

minimap::MinimapMarkerFileContent TSyntheticAssetSet::minimapMarkers()
{
    minimap::MinimapMarkerFileContent result;
    struct TMarkerEntry {
        protocol::Coordinate coordinate;
        uint32_t icon;
        const char* description;
        // Needs 64 bits, as 1600000000000 is far above the 4294967295 that a uint32_t can hold.
        // The times are constants and not read from the clock, so the written file does not change
        // from run to run.
        uint64_t lastModified;
    };
    const TMarkerEntry markers[] = {
        { protocolCoordinate(32000, 31000, 7), 3, "abc", 1600000000000 },
        { protocolCoordinate(32100, 30900, 7), 9, "Forest camp", 1700000000000 },
    };
    for (const auto& entry : markers) {
        auto* marker = result.add_markers();
        *marker->mutable_coordinate() = entry.coordinate;
        marker->set_icon(entry.icon);
        marker->set_description(entry.description);
        marker->set_last_modified_timestamp(entry.lastModified);
    }
    return result;
}

// Returns the paths of the six files in the order of writing. Files of the same names are
// overwritten and others in the directory are left alone. The first failure throws
// std::runtime_error; files written before it stay on disk, and the caller gets no list of them.
std::vector<std::string> TSyntheticAssetSet::writeTo(const std::string& directory)
{
    const std::filesystem::path base(directory);
    std::error_code error;
    // This overload reports through `error` instead of throwing, so that the message can name the
    // directory. The return value is no test for failure: it is false also when the directory
    // already exists, which is fine here and leaves `error` clear.
    std::filesystem::create_directories(base, error);
    if (error)
        throw std::runtime_error("cannot create " + directory + ": " + error.message());

    std::vector<std::string> written;
    // A path joins the list only after its file has been written and flushed, because writeFile()
    // throws otherwise.
    auto write = [&](const char* name, const google::protobuf::MessageLite& message) {
        const auto path = base / name;
        writeFile(path, message);
        written.push_back(path.string());
    };
    // No builder needs a file or a result of an earlier call here, so the order decides only the
    // order of the returned paths. Each message is a temporary that lives until its call returns,
    // so the reference stays valid and no more than one of the six is held at a time.
    write(AppearancesFileName, appearances());
    write(StaticDataFileName, staticData());
    write(StaticMapDataFileName, staticMapData());
    write(MapDataFileName, mapData());
    write(SoundsFileName, sounds());
    write(MinimapMarkersFileName, minimapMarkers());
    return written;
}

} // namespace quarn::syntheticassets
