#pragma once
// The icon strips the interface shows, the providers that serve them to QML,
// and the functions that build the image sources of game values.

#include <QString>

#include <cstdint>
#include <vector>

class QQmlEngine;

namespace quarn::shared {

struct TImagestripDefinition {
    const char* providerName;
    // Empty for the framed-picture provider, which has no strip.
    const char* resourcePath;
    // 0: square tiles, as wide as the strip is high.
    int tileWidth;
};

// Every provider, in the order of registration.
const std::vector<TImagestripDefinition>& imagestripDefinitions();

// Adds one provider per definition to the engine, which owns them.
void registerImageProviders(QQmlEngine* engine);
// How many icons the 20 by 20 spell strip holds; a
// cooldown bar uses an icon of that strip only below this count.
int spellIcon20x20Count();

QString getImagestripUrl(const QString& providerName, uint index);
// Empty for 0, else tile value − 1 of the provider.
QString getImagestripUrlIfSet(uint8_t value, const QString& providerName);
QString getCreatureSummonFlagUrl(uint8_t flag);
QString getCreaturePartyFlagUrl(uint8_t flag);
QString getCreatureGuildFlagUrl(uint8_t flag);
QString getPlayerStateFlagUrl(int index);
// "/images/monster-icon-<name>-resist.png" with the damage type's display name, lower case, without blanks.
QString getMonsterResistIconUrl(int damageType);
QString getSpellIconUrl(uint index);
QString getSpellGroupIconUrl(uint8_t group);
QString getPassiveAbilityIconUrl(uint index);
QString getImbuementIconUrl(int index);
// Empty for a slot without name.
QString getInventorySlotImageUrl(int slot);
QString getFriendBadgeIconUrl(int badge);
QString getMonsterBonusEffectIconUrl(uint8_t effect);
// Exact, case-sensitive names; any other text gives tile 0.
QString getMonsterClassificationIconUrl(const QString& className);
QString getSkillIconUrl(int index);
QString getContainerSlotGlowingBorderUrl(int value);
QString getContainerSlotColorEdgeUrl(int value);
QString getCharacterTradeCategoryIconUrl(int category);

} // namespace quarn::shared
