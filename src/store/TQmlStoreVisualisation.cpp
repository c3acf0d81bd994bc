/*
 * Translates a picture record into QML's enumerations, colours and appearance ids. The record's
 * sex to show is the one field that changes after construction: setGenderToShow() writes it, and
 * the gender and the matching appearance id are derived from it at each read.
 */
#include "store/TQmlStoreVisualisation.h"

#include "appearances/ColorTables.h"

namespace quarn::store {

TQmlStoreVisualisation::TQmlStoreVisualisation(const TStoreVisualisation& visualisation)
    : m_visualisation(visualisation)
{
}

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::visualisationType() const
{
    switch (m_visualisation.type) {
    case EStoreVisualisationType::Mount:
        return VISUALISATION_MOUNT;
    case EStoreVisualisationType::Outfit:
        return VISUALISATION_OUTFIT;
    case EStoreVisualisationType::Object:
        return VISUALISATION_OBJECT;
    case EStoreVisualisationType::BothGenderOutfits:
        return VISUALISATION_BOTH_GENDER_OUTFITS;
    // A type without a case above falls back to the image.
    default:
        return VISUALISATION_IMAGE_IDENTIFIER;
    }
}

QColor TQmlStoreVisualisation::headColor() const
{
    return appearances::getOutfitColor(m_visualisation.headColor);
}

QColor TQmlStoreVisualisation::torsoColor() const
{
    return appearances::getOutfitColor(m_visualisation.torsoColor);
}

QColor TQmlStoreVisualisation::legsColor() const
{
    return appearances::getOutfitColor(m_visualisation.legsColor);
}

QColor TQmlStoreVisualisation::detailColor() const
{
    return appearances::getOutfitColor(m_visualisation.detailColor);
}

// Anything but 1 selects the female id, the same test as in genderToShow(), so the two properties
// agree.
int TQmlStoreVisualisation::appearanceTypeForGenderToShow() const
{
    return m_visualisation.sexToShow == 1 ? m_visualisation.maleAppearanceTypeId
                                          : m_visualisation.femaleAppearanceTypeId;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    // An unchanged value emits nothing, which also keeps a two-way QML binding from looping.
    if (Gender == genderToShow())
        return;
    // QML's MALE (0) is stored as 1 and FEMALE (1) as 2.
    m_visualisation.sexToShow = Gender == FEMALE ? 2 : 1;
    emit genderToShowChanged();
}

} // namespace quarn::store
