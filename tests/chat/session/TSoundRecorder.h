#pragma once
// Records the numeric interface sounds that the client-wide sound helper publishes while it lives.

#include "sound/TNumericSound.h"

#include <QObject>

#include <vector>

namespace quarn::chat::tests {

class TSoundRecorder {
public:
    TSoundRecorder();
    ~TSoundRecorder();
    TSoundRecorder(const TSoundRecorder&) = delete;
    TSoundRecorder& operator=(const TSoundRecorder&) = delete;

    const std::vector<sound::TNumericSound>& sounds() const { return m_sounds; }
    std::vector<int> soundIDs() const;

private:
    std::vector<sound::TNumericSound> m_sounds;
    QMetaObject::Connection m_connection;
};

} // namespace quarn::chat::tests
