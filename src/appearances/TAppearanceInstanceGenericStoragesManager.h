#pragma once
// Knows every live storage of interface pictures and, once per frame, advances their instances
// and tells each storage's renderer when a picture changed. Keeps no storage alive.


#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::appearances {

class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStorage;

class TAppearanceInstanceGenericStoragesManager : public QObject {
    Q_OBJECT
public:
    explicit TAppearanceInstanceGenericStoragesManager(
        std::shared_ptr<TAppearanceInstanceFactory> factory, QObject* parent = nullptr);
    ~TAppearanceInstanceGenericStoragesManager() override;

    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_factory; }
    // Remembers a storage a renderer made; forgotten once the renderer dropped it.
    void addStorage(const std::shared_ptr<TAppearanceInstanceGenericStorage>& storage);
    // The frame tick: advances the animated storages to the time stamp (milliseconds).
    void updateWithTimestamp(int64_t now);
    size_t getStorageCount() const { return m_storages.size(); }

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_factory;
    std::vector<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_storages;
};

} // namespace quarn::appearances
