#pragma once
// Carries the failure of a spritesheet decode from a pool thread to the thread that collects
// the result, keeping the original exception's text.

#include <QException>

#include <stdexcept>
#include <string>

namespace quarn::sprites {

class TSpritesheetDecompressorConcurrentException : public QException {
public:
    explicit TSpritesheetDecompressorConcurrentException(const std::exception& exception);
    ~TSpritesheetDecompressorConcurrentException() override;

    const char* what() const noexcept override;
    void raise() const override;
    TSpritesheetDecompressorConcurrentException* clone() const override;

private:
    std::runtime_error m_exception;
};

} // namespace quarn::sprites
