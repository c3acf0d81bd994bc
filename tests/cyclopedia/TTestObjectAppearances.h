#pragma once
// Invented object types for the cyclopedia's tests, kept as a loaded asset would give them: unknown ids throw.

#include "appearances/TAppearancesManager.h"

#include <QString>

#include <map>

namespace quarn::cyclopedia::tests {

class TTestObjectAppearances : public appearances::TAppearancesManager {
public:
    // A stackable type; a market name makes it one the market trades as itself.
    void add(uint16_t id, const QString& name, const QString& marketName = {});

    const appearances::TAppearanceType& getAppearanceType(
        appearances::EAppearanceKind kind, uint16_t id) const override;
    bool hasAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const override;
    std::vector<appearances::TAppearanceType> getMarketAppearanceTypes() const override;

private:
    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

} // namespace quarn::cyclopedia::tests
