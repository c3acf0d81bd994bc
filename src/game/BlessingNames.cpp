/*
 * Maps a blessing value to its translated name and its icon through one fixed table, with a
 * fallback entry for values not in it.
 */
#include "game/BlessingNames.h"

#include "shared/ImageProviders.h"

#include <array>

namespace quarn::game {

namespace {

struct TBlessingPresentation {
    int32_t blessing;
    const char* translationId;
    uint pictureIndex;
};

// The picture index follows the icon strip, not the order of the values: blessing 2 uses picture
// 8. QT_TRID_NOOP only marks the ids; qtTrId translates them on each call.
constexpr std::array<TBlessingPresentation, 9> blessingPresentations { {
    { 1, QT_TRID_NOOP("blessing_adventurers_blessing"), 0 },
    { 2, QT_TRID_NOOP("blessing_twist_of_fate"), 8 },
    { 4, QT_TRID_NOOP("blessing_wisdom_of_solitude"), 3 },
    { 8, QT_TRID_NOOP("blessing_spark_of_the_phoenix"), 5 },
    { 16, QT_TRID_NOOP("blessing_fire_of_the_suns"), 2 },
    { 32, QT_TRID_NOOP("blessing_spritual_shielding"), 4 },
    { 64, QT_TRID_NOOP("blessing_embrace_of_quarn"), 1 },
    { 128, QT_TRID_NOOP("blessing_heart_of_the_mountain"), 6 },
    { 256, QT_TRID_NOOP("blessing_blood_of_the_mountain"), 7 },
} };

constexpr TBlessingPresentation unknownBlessingPresentation { 0, QT_TRID_NOOP("dummy_unknown"), 0 };

const TBlessingPresentation& blessingPresentation(int32_t blessing)
{
    // Matches one exact value, not a mask: 3, which is 1 and 2 combined, finds no entry and gets
    // the fallback, as does 0.
    for (const TBlessingPresentation& presentation : blessingPresentations)
        if (presentation.blessing == blessing)
            return presentation;
    return unknownBlessingPresentation;
}

} // namespace

QString getBlessingName(int32_t blessing)
{
    return qtTrId(blessingPresentation(blessing).translationId);
}

QString getBlessingImageUrl(int32_t blessing)
{
    return shared::getImagestripUrl(QStringLiteral("blessings-icons"), blessingPresentation(blessing).pictureIndex);
}

} // namespace quarn::game
