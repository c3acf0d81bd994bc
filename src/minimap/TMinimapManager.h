#pragma once
// How the QML map items find the cyclopedia map's static data: the client sets one as the context property
// "MinimapManager", and the minimap renderer item takes the storage from it when it is complete.

#include <QObject>

#include <memory>

namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace quarn::minimap {

class TMinimapManager : public QObject, public std::enable_shared_from_this<TMinimapManager> {
    Q_OBJECT

public:
    explicit TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticDataStorage);
    ~TMinimapManager() override;

    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const
    {
        return m_staticDataStorage;
    }

private:
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_staticDataStorage;
};

} // namespace quarn::minimap
