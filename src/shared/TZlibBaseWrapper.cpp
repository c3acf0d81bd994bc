/*
 * Records a failure as text and hands its code back, so that callers can report and return in one
 * statement.
 */
#include "shared/TZlibBaseWrapper.h"

namespace shared {

TZlibBaseWrapper::~TZlibBaseWrapper() = default;

QString TZlibBaseWrapper::lastError() const
{
    return m_lastError;
}

int TZlibBaseWrapper::fail(const QString& message, int code)
{
    // Code -3 gives for example "Error during inflating (-3)".
    m_lastError = QString("%1 (%2)").arg(message).arg(code);
    return code;
}

} // namespace shared
