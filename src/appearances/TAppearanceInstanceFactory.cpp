#include "appearances/TAppearanceInstanceFactory.h"

#include "appearances/AppearanceTypeConversion.h"

#include <stdexcept>

namespace quarn::appearances {

namespace {
// Draws nothing useful: one default frame group without sprites.
TAppearanceType fallbackType(EAppearanceKind kind)
{
    TAppearanceType type;
    type.kind = kind;
    type.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    finishFrameGroups(type);
    return type;
}
} // namespace

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> appearancesManager)
    : m_appearancesManager(std::move(appearancesManager))
    , m_tracker(std::make_shared<TAppearanceInstanceTracker>(m_appearancesManager->getAppearanceTypeSpritesheetMapping()))
{
    for (const auto kind : { EAppearanceKind::OBJECT, EAppearanceKind::OUTFIT, EAppearanceKind::EFFECT,
             EAppearanceKind::MISSILE })
        m_fallbackTypes.emplace(kind, fallbackType(kind));
}

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    try {
        return m_appearancesManager->getAppearanceType(kind, id);
    } catch (const std::invalid_argument&) {
        return m_fallbackTypes.at(kind);
    }
}

bool TAppearanceInstanceFactory::hasAppearanceType(EAppearanceKind kind, uint16_t id) const
{
    return m_appearancesManager->hasAppearanceType(kind, id);
}

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_tracker;
}

} // namespace quarn::appearances
