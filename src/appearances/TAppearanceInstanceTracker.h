#pragma once
// Counts the live appearance instances of every appearance type and, per spritesheet,
// the types that use it and are shown; asks for a type's spritesheets to be loaded when
// its first instance appears. Instances may die on any thread: each map has its own lock.

#include "appearances/TAppearanceType.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace quarn::appearances {

class TAppearanceInstanceTracker : public QObject {
    Q_OBJECT

public:
    explicit TAppearanceInstanceTracker(std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> mapping);

    virtual void instanceCreated(const TAppearanceType& appearanceType);
    // Asks for every spritesheet of the types once, in name order, without counting them.
    // Called every frame with the drawn types; allocates nothing once its list has grown.
    virtual void requestSpritesheets(const std::vector<const TAppearanceType*>& appearanceTypes);
    // Below zero is refused with a warning.
    virtual void instanceDestroyed(const TAppearanceType& appearanceType);
    virtual int32_t getInstanceCount(const TAppearanceType& appearanceType);
    // How many shown appearance types draw from the spritesheet.
    int32_t getSpritesheetCount(const sprites::TSpritesheetID& spritesheet);

    // Makes an instance that is counted for as long as it lives. An instance that outlives
    // the tracker (one kept by QML at shutdown) is deleted without being counted down.
    template <typename TInstance, typename... TArguments> std::shared_ptr<TInstance> make_shared(TArguments&&... arguments)
    {
        auto* instance = new TInstance(std::forward<TArguments>(arguments)...);
        instanceCreated(instance->getAppearanceType());
        const auto release = [weakTracker = std::weak_ptr<TAppearanceInstanceTracker* const>(m_self)](
                                 TInstance* released) {
            if (const auto tracker = weakTracker.lock())
                (*tracker)->instanceDestroyed(released->getAppearanceType());
            delete released;
        };
        // When the pointer's control block cannot be made, the deleter runs at once, so the
        // count is undone before the failure propagates.
        return std::shared_ptr<TInstance>(instance, release);
    }

signals:
    void loadSpritesheetWithID(quarn::sprites::TSpritesheetID spritesheet);

private:
    std::map<EAppearanceKind, std::map<uint16_t, int32_t>> m_instanceCounts;
    std::mutex m_instanceCountsMutex;
    std::map<sprites::TSpritesheetID, int32_t> m_spritesheetCounts;
    std::mutex m_spritesheetCountsMutex;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_mapping;
    std::vector<sprites::TSpritesheetID> m_requestedSpritesheets;
    // Lives exactly as long as the tracker: the instances' deleters hold it weakly.
    std::shared_ptr<TAppearanceInstanceTracker* const> m_self = std::make_shared<TAppearanceInstanceTracker* const>(this);
};

} // namespace quarn::appearances
