#pragma once
// Carries the message of an error out of a background decoding job into the future that waits for it.

#include <QException>

#include <exception>
#include <string>

namespace quarn::sound {

class TSoundConcurrentException : public QException {
public:
    explicit TSoundConcurrentException(const std::exception& error)
        : m_message(error.what())
    {
    }

    const char* what() const noexcept override { return m_message.c_str(); }
    void raise() const override { throw *this; }
    TSoundConcurrentException* clone() const override { return new TSoundConcurrentException(*this); }

private:
    std::string m_message;
};

} // namespace quarn::sound
