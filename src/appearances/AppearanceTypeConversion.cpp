/*
 * Turns one appearance message of the asset data into a TAppearanceType. createAppearanceType
 * fills a single local object in stages: flags, texts, frame groups, market and trade data, then
 * the groups that drawing relies on. The helpers write straight into that object, so their order
 * matters where two stages set the same field, as with the market category. Sprite layouts that do
 * not add up are replaced by fallback sprites, while a market category or vocation out of range
 * ends the whole conversion with std::runtime_error.
 */
#include "appearances/AppearanceTypeConversion.h"

#include "appearances/ColorTables.h"
#include "appearances/SpriteInfoConversion.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"

#include <array>
#include <stdexcept>

namespace quarn::appearances {

namespace {
using protobuf::appearances::Appearance;
using protobuf::appearances::AppearanceFlags;

// Both ends belong to the range, as do the two upper limits below: 1100 and 1112 are accepted,
// 1099 and 1113 are not.
constexpr int32_t firstLensHelpId = 1100;
constexpr int32_t lastLensHelpId = 1112;
constexpr int32_t lastAssetMarketCategory = 25;
constexpr int32_t lastMarketVocation = 4;

// Indexed by the asset's FIXED_FRAME_GROUP: idle, moving, initial.
constexpr std::array<EFrameGroup, 3> assetFrameGroups {
    EFrameGroup::OUTFIT_IDLE, EFrameGroup::OUTFIT_MOVING, EFrameGroup::OBJECT_INITIAL
};

EFrameGroup frameGroupOf(int assetGroup)
{
    // The number comes from the asset, so it is checked while still signed; a negative one cast to
    // size_t would become a huge index. Group 1 gives OUTFIT_MOVING, and 3 or -1 gives OTHER.
    if (assetGroup < 0 || assetGroup >= static_cast<int>(assetFrameGroups.size()))
        return EFrameGroup::OTHER;
    return assetFrameGroups[static_cast<size_t>(assetGroup)];
}

void readFlags(TAppearanceType& type, const AppearanceFlags& flags)
{
    // Where the asset uses a nested message as a mark, its mere presence sets the flag. Reading a
    // field of an absent message is allowed in protobuf and yields the field's default, so the
    // waypoints need no check of their own.
    type.isGround = flags.has_bank();
    type.groundWaypoints = static_cast<uint16_t>(flags.bank().waypoints());
    type.clip = flags.clip();
    type.bottom = flags.bottom();
    type.top = flags.top();
    type.container = flags.container();
    type.cumulative = flags.cumulative();
    type.forceUse = flags.forceuse();
    type.multiUse = flags.multiuse();
    type.writable = flags.has_write();
    type.writableOnce = flags.has_write_once();
    type.reportable = flags.reportable();
    type.wrappable = flags.has_wrap();
    type.unwrappable = flags.has_unwrap();
    type.topEffect = flags.topeffect();
    type.corpse = flags.corpse();
    type.playerCorpse = flags.player_corpse();
    type.liquidPool = flags.liquidpool();
    type.liquidContainer = flags.liquidcontainer();
    type.unpassable = flags.unpass();
    type.unmovable = flags.unmove();
    type.blocksSight = flags.unsight();
    type.avoid = flags.avoid();
    type.noMovementAnimation = flags.no_movement_animation();
    type.takeable = flags.take();
    type.hangable = flags.hang();
    type.ammo = flags.ammo();
    // Copied only when present, so that an appearance without a hook keeps the value
    // TAppearanceType starts with. The clothes slot and the default action below follow the same
    // rule.
    if (flags.has_hook())
        type.hookDirection = flags.hook().direction();
    type.rotatable = flags.rotate();
    type.lightBrightness = static_cast<uint8_t>(flags.light().brightness());
    // The brightness can be read without a check, but the colour cannot: an absent light would
    // have its default index converted into a real colour. The automap colour is guarded for the
    // same reason.
    if (flags.has_light())
        type.lightColor = colorFromEightBitIndex(static_cast<uint8_t>(flags.light().color()));
    type.dontHide = flags.dont_hide();
    type.translucent = flags.translucent();
    type.elevation = static_cast<uint8_t>(flags.height().elevation());
    type.shiftX = static_cast<int32_t>(flags.shift().x());
    type.shiftY = static_cast<int32_t>(flags.shift().y());
    type.lyingObject = flags.lying_object();
    if (flags.has_automap())
        type.automapColor = colorFromEightBitIndex(static_cast<uint8_t>(flags.automap().color()));
    type.fullBank = flags.fullbank();
    type.ignoreLook = flags.ignore_look();
    if (flags.has_clothes())
        type.clothesSlot = static_cast<uint16_t>(flags.clothes().slot());
    if (flags.has_default_action())
        type.defaultAction = flags.default_action().action();
    type.usable = flags.usable();
    type.showOffSocket = flags.show_off_socket();
    type.wearOut = flags.wearout();
    // Two asset flags end in one field, so the type no longer tells which of them was set.
    type.expire = flags.expire() || flags.clockexpire();
    type.expireStop = flags.expirestop();
    type.reverseAddonsEast = flags.reverse_addons_east();
    type.reverseAddonsWest = flags.reverse_addons_west();
    type.reverseAddonsNorth = flags.reverse_addons_north();
    type.reverseAddonsSouth = flags.reverse_addons_south();
}

void readFrameGroups(TAppearanceType& type, const Appearance& appearance,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata)
{
    // Starts as true and is cleared by the first group that is not opaque; an appearance without
    // frame groups therefore keeps true.
    type.allSpritesOpaque = true;
    for (const auto& group : appearance.frame_group()) {
        const auto& sprites = group.sprite_info();
        const uint64_t spriteCount = static_cast<uint64_t>(sprites.sprite_id_size());
        // A result of 0 marks a layout that cannot be used and is tested first, which also keeps
        // the remainder below from dividing by zero. With 4 sprites per phase, a list of 12 is
        // converted as three phases, while a list of 10 leaves a remainder of 2 and gets the
        // fallback.
        const uint64_t perPhase = spritesPerPatternPhase(
            sprites.pattern_width(), sprites.pattern_height(), sprites.pattern_depth(), sprites.layers(), spriteCount);
        // Pattern sizes that cannot describe the sprites listed are never converted.
        const TAppearanceTypeSpritesInfo info = perPhase == 0 || spriteCount % perPhase != 0
            ? fallbackSpritesInfo()
            : convertSpriteInfo(sprites, spritesheetsMetadata);
        type.allSpritesOpaque = type.allSpritesOpaque && info.opaque;
        type.insertFrameGroup(frameGroupOf(group.fixed_frame_group()), info);
    }
}

void readMarket(TAppearanceType& type, const Appearance& appearance)
{
    const auto& market = appearance.flags().market();
    const int32_t category = market.category();
    // Checked before the cast, so that no number outside 1 to 25 becomes an EObjectCategory. The
    // exception leaves createAppearanceType too, and no partly filled type is returned.
    if (category < 1 || category > lastAssetMarketCategory)
        throw std::runtime_error("unhandled enum value");
    auto properties = std::make_shared<TAppearanceMarketProperties>();
    properties->category = static_cast<EObjectCategory>(category);
    for (const int vocation : market.restrict_to_vocation()) {
        // Here 0 is a valid value, unlike for the category: 0 to 4 pass. One bad vocation rejects
        // the whole appearance, not just its own entry.
        if (vocation < 0 || vocation > lastMarketVocation)
            throw std::runtime_error("unhandled enum value");
        properties->restrictedToVocations.push_back(static_cast<uint8_t>(vocation));
    }
    properties->name = appearance.has_name() ? QString::fromStdString(appearance.name()) : qtTrId("dummy_unknown");
    properties->showAsObjectId = static_cast<uint16_t>(market.show_as_object_id());
    properties->minimumLevel = static_cast<uint16_t>(market.minimum_level());
    type.marketProperties = properties;
    // Replaces the CATEGORY_UNSORTED that a cyclopedia item was given earlier, so this has to run
    // after that step.
    type.marketCategory = properties->category;
}

void readNpcTrades(TAppearanceType& type, const AppearanceFlags& flags)
{
    for (const auto& sale : flags.npcsaledata()) {
        TNpcTradeData entry;
        entry.npcName = QString::fromStdString(sale.name());
        if (sale.has_location())
            entry.locations.push_back(QString::fromStdString(sale.location()));
        entry.salePrice = sale.sale_price();
        entry.buyPrice = sale.buy_price();
        const auto currencyObject = static_cast<uint16_t>(sale.currency_object_type_id());
        // An object id takes precedence over a quest flag: the flag's name is read only when no
        // object id is present. For the gold coin the entry keeps the currency it was constructed
        // with, and a quest flag name beside it is ignored.
        if (sale.has_currency_object_type_id()) {
            if (currencyObject != specialMeaningAppearanceIds.goldCoinId)
                entry.currency = trade::TNPCTradeCurrency(trade::TObjectTypeCurrency { currencyObject });
        } else if (sale.has_currency_quest_flag_display_name()) {
            entry.currency = trade::TNPCTradeCurrency(
                trade::TQuestFlagCurrency { QString::fromStdString(sale.currency_quest_flag_display_name()) });
        }
        type.addNpcTradeData(entry);
    }
}
} // namespace

TAppearanceType createAppearanceType(EAppearanceKind kind, const Appearance& appearance,
    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& spritesheetsMetadata)
{
    TAppearanceType type;
    type.id = static_cast<uint16_t>(appearance.id());
    // The kind must be set before finishFrameGroups runs, which decides by it which groups are
    // required.
    type.kind = kind;
    const AppearanceFlags& flags = appearance.flags();
    readFlags(type, flags);
    if (appearance.has_name())
        type.name = QString::fromStdString(appearance.name());
    if (appearance.has_description())
        type.description = QString::fromStdString(appearance.description());
    readFrameGroups(type, appearance, spritesheetsMetadata);

    if (flags.has_cyclopediaitem()) {
        type.cyclopediaTypeId = static_cast<uint16_t>(flags.cyclopediaitem().cyclopedia_type());
        // Provisional: an item with a market entry of its own gets its real category from
        // readMarket below.
        type.marketCategory = EObjectCategory::CATEGORY_UNSORTED;
    }
    // An object traded as another one has no market entry of its own.
    if (flags.has_market() && flags.market().trade_as_object_id() == appearance.id())
        readMarket(type, appearance);
    readNpcTrades(type, flags);

    if (flags.has_lenshelp()) {
        // Compared in 64 bits before it is narrowed, so that a large id cannot wrap into the
        // accepted range. An id outside it is no error; lensHelpId just stays as it was.
        const auto lensHelp = static_cast<int64_t>(flags.lenshelp().id());
        if (lensHelp >= firstLensHelpId && lensHelp <= lastLensHelpId)
            type.lensHelpId = static_cast<int32_t>(lensHelp);
    }
    if (flags.has_changedtoexpire())
        type.formerObjectTypeId = static_cast<uint16_t>(flags.changedtoexpire().former_object_typeid());
    if (flags.has_upgradeclassification())
        type.setUpgradeClassification(static_cast<uint8_t>(flags.upgradeclassification().upgrade_classification()));
    // Comes after readFrameGroups, because it only fills the gaps which that left.
    finishFrameGroups(type);
    return type;
}

// Works on the groups already in the type and adds only what is missing; a group that was read is
// not replaced. An outfit counts as drawable with any group at all, the other kinds only with an
// initial or idle one.
void finishFrameGroups(TAppearanceType& appearanceType)
{
    auto& groups = appearanceType.frameGroups;
    // Objects, effects and missiles are drawn from their initial group (or the idle one): without
    // either they draw the fallback sprites instead of failing on every instance.
    const bool drawable = appearanceType.kind == EAppearanceKind::OUTFIT
        ? !groups.empty()
        : groups.count(EFrameGroup::OBJECT_INITIAL) || groups.count(EFrameGroup::OUTFIT_IDLE);
    if (!drawable)
        groups[EFrameGroup::OBJECT_INITIAL] = fallbackSpritesInfo();
    // Only outfits need both an idle and a moving group, so the other kinds are done here.
    if (appearanceType.kind != EAppearanceKind::OUTFIT)
        return;
    // A group read for copying that does not exist is made a default description first.
    if (groups.count(EFrameGroup::OUTFIT_IDLE) == 0) {
        const TAppearanceTypeSpritesInfo moving = groups[EFrameGroup::OUTFIT_MOVING];
        groups[EFrameGroup::OUTFIT_IDLE] = moving;
    }
    // An outfit with only an idle group gets a copy of it for moving. If the step above has run,
    // its lookup already created the moving entry and nothing is copied here.
    if (groups.count(EFrameGroup::OUTFIT_MOVING) == 0) {
        const TAppearanceTypeSpritesInfo idle = groups[EFrameGroup::OUTFIT_IDLE];
        groups[EFrameGroup::OUTFIT_MOVING] = idle;
    }
}

} // namespace quarn::appearances
