/*
 * Keeps the charge count and its hidden flag with an object, and turns them into display text
 * variants.
 */
#include "appearances/TWearoutObjectAppearanceInstance.h"

#include "shared/TextFormatters.h"

#include <QLocale>

namespace quarn::appearances {

TWearoutObjectAppearanceInstance::TWearoutObjectAppearanceInstance(
    const TAppearanceType& appearanceType, uint32_t charges, bool chargesHidden, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_charges(charges)
    , m_chargesHidden(chargesHidden)
{
}

QString getWearoutChargesTexts(const TWearoutObjectAppearanceInstance& instance, bool force)
{
    if (instance.areChargesHidden() && !force)
        return QString();
    const uint32_t charges = instance.getCharges();
    // The English locale is fixed so that grouping does not follow the user's system: 999 gives
    // "999" twice, 25000 gives "25,000" and ">999".
    const QString grouped = QLocale(QLocale::English).toString(charges);
    const QString shortForm = charges < 1000 ? QString::number(charges) : QStringLiteral(">999");
    return ::shared::joinTextVariants({ grouped, shortForm });
}

} // namespace quarn::appearances
