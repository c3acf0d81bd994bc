#pragma once
// What every zlib stream wrapper shares: the zlib stream itself (absent until
// the wrapper is initialised) and the text of its last failure.

#include <QString>
#include <memory>
#include <zlib.h>

namespace shared {

class TZlibBaseWrapper {
public:
    virtual ~TZlibBaseWrapper();

    // "<message> (<zlib code>)" of the last failure; empty while nothing failed.
    QString lastError() const;

protected:
    int fail(const QString& message, int code);

    std::shared_ptr<z_stream> m_stream;
    QString m_lastError;
};

} // namespace shared
