#pragma once
// The one place where appearance instances are made: resolves appearance type ids through
// the appearances manager, with a harmless fallback type per kind for unknown ids, and
// counts every instance with its tracker.

#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"

#include <map>
#include <memory>

namespace quarn::appearances {

class TAppearanceInstanceFactory {
public:
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> appearancesManager);
    virtual ~TAppearanceInstanceFactory() = default;

    // The fallback type of the kind when the manager does not know the id; an unknown
    // kind throws std::out_of_range.
    virtual const TAppearanceType& getAppearanceType(EAppearanceKind kind, uint16_t id) const;
    virtual bool hasAppearanceType(EAppearanceKind kind, uint16_t id) const;
    virtual std::shared_ptr<TAppearanceInstanceTracker> getAppearanceInstanceTracker() const;

private:
    std::shared_ptr<TAppearancesManager> m_appearancesManager;
    std::map<EAppearanceKind, TAppearanceType> m_fallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_tracker;
};

} // namespace quarn::appearances
