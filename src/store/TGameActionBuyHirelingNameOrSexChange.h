#pragma once
// Opens the store on its house extra services, where a hireling's new name or sex is bought.

#include "input/TGameActionSimple.h"
#include "store/TStoreOpenParameters.h"

namespace quarn::input {

class TGameActionBuyHirelingNameOrSexChange : public TGameActionSimple {
public:
    TGameActionBuyHirelingNameOrSexChange()
        : TGameActionSimple(225)
        // Category deep link 7 is the protocol's house extra services.
        , m_openParameters { store::EStoreOpenType::CategoryDeepLink, 7, QString(), QString(), -1, 0,
            store::EStoreSortOrder::NoChange, 0 }
    {
    }
    const store::TStoreOpenParameters& getOpenParameters() const { return m_openParameters; }

private:
    store::TStoreOpenParameters m_openParameters;
};

} // namespace quarn::input
