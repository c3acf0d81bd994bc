#pragma once
// Whether the account has premium right now, for dialogs that only need that flag.

#include <QObject>

namespace quarn::game {

class IPremiumStatusProvider {
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

} // namespace quarn::game

Q_DECLARE_INTERFACE(quarn::game::IPremiumStatusProvider, "IPremiumStatusProvider")
