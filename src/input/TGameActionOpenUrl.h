#pragma once
// Opens a web address in the system browser.

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionOpenUrl : public TGameActionSimple {
public:
    explicit TGameActionOpenUrl(const QString& url)
        : TGameActionSimple(188)
        , m_url(url)
    {
    }
    const QString& getUrl() const { return m_url; }

private:
    QString m_url;
};

} // namespace quarn::input
