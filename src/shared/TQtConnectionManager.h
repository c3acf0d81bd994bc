#pragma once
// Keeps the Qt connections an object made to other objects' signals and cuts
// them all when the owner goes, so no connection outlives either side.

#include <QMetaObject>

#include <vector>

namespace shared {

class TQtConnectionManager {
public:
    TQtConnectionManager() = default;
    TQtConnectionManager(const TQtConnectionManager&) = delete;
    TQtConnectionManager& operator=(const TQtConnectionManager&) = delete;
    virtual ~TQtConnectionManager();

    void addConnection(const QMetaObject::Connection& connection);
    void disconnectAll();

private:
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace shared
