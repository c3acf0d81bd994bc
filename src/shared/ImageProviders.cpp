/*
 * Ties the names of picture strips to their resources and builds the URLs that request one tile of
 * them. One table feeds the registration with the QML engine, while the URL helpers repeat its
 * provider names as literals, so a name changed in the table must change in its helper too. The
 * helpers differ mainly in how they map a value to a tile: some pass it on, others treat it as
 * one-based and subtract 1. Of the one-based ones, some return an empty string for 0 and others
 * ask for index -1.
 */
#include "shared/ImageProviders.h"
#include "shared/InterfaceConstants.h"
#include "shared/TImagestripImageProvider.h"
#include "shared/TOptimized1PixelBorderImageProvider.h"
#include "shared/TextFormatters.h"

#include <QImageReader>
#include <QQmlEngine>

#include <vector>

namespace quarn::shared {

namespace {

// Shared by the table and the icon count, so both refer to the same picture.
const char* const spellIcons20x20Path = ":/images/spells/spell-icons-20x20.png";
const char* const framedPictureProvider = "optimized1pixelborderimage";

// The order is the tile order of the strip: a name's position plus 1 is its tile number, so
// inserting or moving a name shifts the icons of those after it.
const QString monsterClassifications[] = { "Amphibic", "Aquatic", "Bird", "Construct", "Demon", "Dragon", "Elemental",
    "Fey", "Giant", "Human", "Humanoid", "Insect", "Lycanthrope", "Magical", "Mammal", "Plant", "Reptile", "Slime",
    "Undead", "Vermin", "Extra Dimensional" };

// A URL that can also have the index −1 (value 0 of a one-based number); the
// provider shows it as a missing icon.
QString stripUrl(const char* providerName, int index)
{
    return imageProviderUrlFormat.arg(QLatin1String(providerName)).arg(index);
}

} // namespace

const std::vector<TImagestripDefinition>& imagestripDefinitions()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A last value of 0 means that no tile width is given; other values are handed to
    // the provider as the width.
    static const std::vector<TImagestripDefinition> definitions {
        { "creaturestateflags-speech", ":/images/creatures/hud/flags/speech.png", 0 },
        { "creaturestateflags-summon", ":/images/creatures/hud/flags/summon.png", 0 },
        { "creaturestateflags-playerkiller", ":/images/creatures/hud/flags/playerkiller.png", 0 },
        { "creaturestateflags-party", ":/images/creatures/hud/flags/party.png", 0 },
        { "creaturestateflags-guild", ":/images/creatures/hud/flags/guild.png", 0 },
        { "creaturestateflags-otherplayericons", ":/images/creatures/hud/flags/quests.png", 0 },
        { "creaturestateflags-othercreatureicons", ":/images/creatures/hud/flags/modifications.png", 0 },
        { "playerstate-flags", ":/images/creatures/player-state-flags.png", 0 },
        { "playerstate-playerkiller-flags", ":/images/creatures/player-state-playerkiller-flags.png", 0 },
        { "playerstate-guildwar-flag", ":/images/creatures/player-state-guildwar-flag.png", 0 },
        { "minimap-markers", ":/images/minimap/markers.png", 0 },
        { "vip-icons", ":/images/creatures/vip-icons.png", 0 },
        { "spellgroup-icons-20x20", ":/images/spells/spellgroup-icons-20x20.png", 0 },
        { "premium-icons-20x20", ":/images/premium/premium-icons-20x20.png", 0 },
        { "premium-icons-32x32", ":/images/premium/premium-icons-32x32.png", 0 },
        { "imbuement-icons", ":/images/imbuing/imbuement-icons.png", 0 },
        { "tutorial-mouse-hint-icons", ":/images/tutorialhints/tutorial-mouse-hint-icons.png", 0 },
        { "blessings-icons", ":/images/blessings/blessings-icons.png", 0 },
        { "friendbadge-icons", ":images/social/friend-badge-icons.png", 0 },
        { "spell-icons-20x20", spellIcons20x20Path, 0 },
        { "spell-icons-32x32", ":/images/spells/spell-icons-32x32.png", 0 },
        { "passiveability-icons-32x32", ":/images/passiveabilities/passiveability-icons-32x32.png", 0 },
        { "action-bar-cooldown", ":/images/spells/action-bar-cooldown.png", 0 },
        { "store-button-animation", ":/animations/button-store-animation.png", 106 },
        { "purchasecomplete-idle-animation", ":/animations/animation-purchasecomplete-idle.png", 108 },
        { "purchasecomplete-pressed-animation", ":/animations/animation-purchasecomplete-pressed.png", 108 },
        { "dragonheader-animation", ":/animations/animation-dragonheader.png", 192 },
        { "resting-area-bonuses-levels", ":images/dailyreward/icon-restingareabonuseslevels.png", 0 },
        { "monster-bonus-effects", ":images/monster-bonus-effects.png", 0 },
        { "monster-classifications", ":images/monster-classifications.png", 0 },
        { "store-description-icons", ":images/store-icons-inline.png", 0 },
        { "map-layers", ":images/automap-indicator-maplayers.png", 14 },
        { "skills-icons", ":images/icons-skills.png", 0 },
        { "containerslot-glowingborders", ":images/containerslot-glowingborders.png", 0 },
        { "containerslot-coloredges", ":images/containerslot-coloredges.png", 0 },
        { "charactertrade-categories", ":images/icons-charactertrade-highlights.png", 0 },
        { "upgrade-tiers", ":/images/tiers-strip.png", 9 },
        { "upgrade-tiers-big", ":/images/tiers-strip-big.png", 18 },
        { framedPictureProvider, "", 0 },
        { "icons-skillwheel-mediumperks", ":/images/skillwheel/icons-skillwheel-mediumperks.png", 0 },
        { "icons-skillwheel-smallperks", ":/images/skillwheel/icons-skillwheel-smallperks.png", 0 },
        { "icons-skillwheel-largeperks", ":/images/skillwheel/icons-skillwheel-largeperks.png", 0 },
    };
    return definitions;
}

void registerImageProviders(QQmlEngine* engine)
{
    for (const TImagestripDefinition& definition : imagestripDefinitions()) {
        const QString name = QLatin1String(definition.providerName);
        // The engine takes ownership of each provider, so none is deleted here. A definition with
        // an empty resource path gets the border provider, which needs no strip.
        if (*definition.resourcePath == '\0')
            engine->addImageProvider(name, new TOptimized1PixelBorderImageProvider);
        else
            engine->addImageProvider(name,
                new TImagestripImageProvider(QLatin1String(definition.resourcePath),
                    definition.tileWidth > 0 ? std::optional<int>(definition.tileWidth) : std::nullopt));
    }
}

int spellIcon20x20Count()
{
    // Read from the picture's header: the strip itself is read only when an icon of it is shown.
    const QSize size = QImageReader(QLatin1String(spellIcons20x20Path)).size();
    // Counts square tiles, so a 400 by 20 strip holds 20 icons. An unreadable picture reports an
    // invalid, negative size and gives 0; the check also rules out a division by zero.
    return size.height() > 0 ? size.width() / size.height() : 0;
}

QString getImagestripUrl(const QString& providerName, uint index)
{
    return imageProviderUrlFormat.arg(providerName).arg(index);
}

QString getImagestripUrlIfSet(uint8_t value, const QString& providerName)
{
    // Zero means that nothing is set and yields an empty string; value 1 is tile 0. Testing first
    // also keeps the unsigned subtraction from wrapping to 4294967295.
    return value == 0 ? QString() : getImagestripUrl(providerName, value - 1u);
}

QString getCreatureSummonFlagUrl(uint8_t flag)
{
    return getImagestripUrlIfSet(flag, QStringLiteral("creaturestateflags-summon"));
}

QString getCreaturePartyFlagUrl(uint8_t flag)
{
    return getImagestripUrlIfSet(flag, QStringLiteral("creaturestateflags-party"));
}

QString getCreatureGuildFlagUrl(uint8_t flag)
{
    return getImagestripUrlIfSet(flag, QStringLiteral("creaturestateflags-guild"));
}

QString getPlayerStateFlagUrl(int index)
{
    // The index is zero-based and used as it is; being signed, a -1 reaches the URL unchanged.
    return stripUrl("playerstate-flags", index);
}

QString getMonsterResistIconUrl(int damageType)
{
    // The file names carry the damage type in lower case without spaces, so a name like "Life
    // Drain" would become "lifedrain". The result is a plain picture path, not a provider URL.
    const QString name = ::shared::getDamageTypeName(static_cast<uint>(damageType)).toLower().remove(QLatin1Char(' '));
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(name);
}

QString getSpellIconUrl(uint index)
{
    return getImagestripUrl(QStringLiteral("spell-icons-32x32"), index);
}

QString getSpellGroupIconUrl(uint8_t group)
{
    // Group 1 shows tile 0, and group 0 has no URL.
    return getImagestripUrlIfSet(group, QStringLiteral("spellgroup-icons-20x20"));
}

QString getPassiveAbilityIconUrl(uint index)
{
    return getImagestripUrl(QStringLiteral("passiveability-icons-32x32"), index);
}

QString getImbuementIconUrl(int index)
{
    return stripUrl("imbuement-icons", index);
}

QString getInventorySlotImageUrl(int slot)
{
    // A slot without a name yields an empty string instead of a path with a gap in it.
    const auto name = inventorySlotNames.find(slot);
    if (name == inventorySlotNames.end())
        return {};
    return QStringLiteral("/images/inventory-%1.png").arg(name->second);
}

QString getFriendBadgeIconUrl(int badge)
{
    // One-based, but without an empty result: badge 1 is tile 0, and badge 0 asks for index -1,
    // the missing icon.
    return stripUrl("friendbadge-icons", badge - 1);
}

QString getMonsterBonusEffectIconUrl(uint8_t effect)
{
    // Effect 0 asks for tile 0; nothing is subtracted here, unlike for the creature flags.
    return stripUrl("monster-bonus-effects", effect);
}

QString getMonsterClassificationIconUrl(const QString& className)
{
    // Tile 0 remains for a name that is not in the list. "Bird" at position 2 gives tile 3, and
    // "Extra Dimensional" gives 21. The comparison is case-sensitive, so the spelling must match
    // exactly.
    int tile = 0;
    for (size_t i = 0; i < std::size(monsterClassifications); ++i)
        if (monsterClassifications[i] == className)
            tile = static_cast<int>(i) + 1;
    return stripUrl("monster-classifications", tile);
}

QString getSkillIconUrl(int index)
{
    return stripUrl("skills-icons", index);
}

QString getContainerSlotGlowingBorderUrl(int value)
{
    // Value 1 is the first border; 0 becomes index -1 rather than an empty URL, so callers cannot
    // test for an empty string.
    return stripUrl("containerslot-glowingborders", value - 1);
}

QString getContainerSlotColorEdgeUrl(int value)
{
    // Counts from one like the glowing borders: value 3 is tile 2, and 0 gives index -1.
    return stripUrl("containerslot-coloredges", value - 1);
}

QString getCharacterTradeCategoryIconUrl(int category)
{
    // The category already is the zero-based tile number, so it needs no shift.
    return stripUrl("charactertrade-categories", category);
}

} // namespace quarn::shared
