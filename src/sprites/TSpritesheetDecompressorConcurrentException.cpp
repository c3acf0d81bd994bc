/*
 * Wraps the text of a standard exception in a QException, which Qt can clone on the pool thread
 * and raise again on the collecting thread.
 */
#include "sprites/TSpritesheetDecompressorConcurrentException.h"

namespace quarn::sprites {

// The text is copied, because what() points into an exception that ends with its handler.
TSpritesheetDecompressorConcurrentException::TSpritesheetDecompressorConcurrentException(
    const std::exception& exception)
    : m_exception(exception.what())
{
}

TSpritesheetDecompressorConcurrentException::~TSpritesheetDecompressorConcurrentException() = default;

const char* TSpritesheetDecompressorConcurrentException::what() const noexcept
{
    return m_exception.what();
}

void TSpritesheetDecompressorConcurrentException::raise() const
{
    throw *this;
}

TSpritesheetDecompressorConcurrentException* TSpritesheetDecompressorConcurrentException::clone() const
{
    return new TSpritesheetDecompressorConcurrentException(*this);
}

} // namespace quarn::sprites
