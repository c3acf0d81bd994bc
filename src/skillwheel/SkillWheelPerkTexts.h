#pragma once
// The texts the skill-wheel dialog shows for the wheel's perks: names, stage values and descriptions of the large
// perks, names, effects, descriptions and spell augmentations of the medium perks, and the values of the small
// perks. Every text is translated when it is made; numbers outside a table give "dummy_unknown".

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

namespace skillwheel {

struct TGridState;

// What one point of a small perk grants, per vocation index (0 for any index outside 0 to 3).
int32_t hitPointsPerPoint(int32_t vocationIndex);
int32_t manaPerPoint(int32_t vocationIndex);
int32_t capacityPerPoint(int32_t vocationIndex);
// The mitigation that points of mitigation tiles grant, as an English number with two decimals ("1.50"), or "0".
QString formatMitigation(int32_t points);

QString getLargePerkName(int32_t largePerk);
QString getLargePerkShortDescription(int32_t largePerk);
QString getLargePerkLevelName(int stage);
// The values of stages 1 to 3, the one of the given stage in white and the others grey.
QString formatStageValues(const QString& first, const QString& second, const QString& third, int stage);
QString getLargePerkDescription(int32_t largePerk, int stage);

QString getMediumPerkName(int32_t mediumPerk);
// The name of the augmentation perk of a spell, long and short form as text variants.
QString getAugmentationName(const char* spellNameId);
// What the filled tiles of the perk in the state's distribution grant together.
QString getMediumPerkEffect(int32_t mediumPerk, const TGridState& state);
// What one filled tile of the perk grants, with the perk's name.
QString getMediumPerkInstanceLabel(int32_t mediumPerk);
// One line for a passive perk, two for an augmentation perk (its first and its second augmentation); annotated
// lines begin with whether the state's distribution activates the augmentation.
QStringList getMediumPerkDescriptionLines(int32_t mediumPerk, const TGridState& state, bool annotate);
// The texts of the first and of the second augmentation of a medium perk.
std::pair<QStringList, QStringList> getAugmentationLines(int32_t mediumPerk);

QString getSmallPerkText(int32_t smallPerkKind, int32_t points, int32_t vocationIndex);

} // namespace skillwheel
