#pragma once
// How the client-wide sound controller reaches one game session's effect sounds: the session's sound storage and
// its change signal.

#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <memory>

namespace quarn::sound {

class TSoundStorage;

class TGameSessionSoundProvider : public QObject {
    Q_OBJECT
public:
    explicit TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> storage);
    ~TGameSessionSoundProvider() override;

    const std::shared_ptr<TSoundStorage>& storage() const { return m_storage; }

signals:
    void soundsToPlayChanged();

public slots:
    void onSoundsToPlayChanged();

private:
    std::shared_ptr<TSoundStorage> m_storage;
    ::shared::TQtConnectionManager m_connections;
};

} // namespace quarn::sound
