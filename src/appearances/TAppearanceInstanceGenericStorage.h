#pragma once
// The appearance instances one interface picture shows outside the world map (an item slot, an
// outfit preview), keyed by serial number, so that they animate like the ones on the map; tells
// its renderer when a shown picture changed.


#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quarn::appearances {

class TAppearanceInstance;
class TAppearanceInstanceFactory;

class TAppearanceInstanceGenericStorage : public QObject {
    Q_OBJECT
public:
    using TInstances = std::unordered_map<uint32_t, std::shared_ptr<TAppearanceInstance>>;

    explicit TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> factory);
    ~TAppearanceInstanceGenericStorage() override;

    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_factory; }
    // Stores the instance under its serial number, replacing one stored under the same number.
    void addAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& instance);
    // Null when no instance has that serial number.
    std::shared_ptr<TAppearanceInstance> findAppearanceInstance(uint32_t serialNumber) const;
    void clear();
    const TInstances& getInstances() const { return m_instances; }

    bool isAnimated() const { return m_animated; }
    void setAnimated(bool animated) { m_animated = animated; }
    // Advances every instance to `now`; true when at least one shows another picture.
    bool advanceAll(int64_t now);

signals:
    void appearancesUpdated();

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_factory;
    TInstances m_instances;
    bool m_animated = true;
};

} // namespace quarn::appearances
