#pragma once
// Opens the store as its parameters ask: published by store buttons and by every dialog that links
// into the store.

#include "input/TGameActionSimple.h"
#include "store/TStoreOpenParameters.h"

namespace quarn::input {

class TGameActionOpenStore : public TGameActionSimple {
public:
    explicit TGameActionOpenStore(const store::TStoreOpenParameters& openParameters)
        : TGameActionSimple(223)
        , m_openParameters(openParameters)
    {
    }
    const store::TStoreOpenParameters& getOpenParameters() const { return m_openParameters; }

private:
    store::TStoreOpenParameters m_openParameters;
};

std::shared_ptr<TGameActionOpenStore> makeOpenStoreGameAction(const store::TStoreOpenParameters& openParameters);

} // namespace quarn::input
