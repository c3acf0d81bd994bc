#pragma once
// Base of an options page whose stored values are all rows: loading reads every row and then announces the page
// once, saving writes every row.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

template <class Page> class TOptionRowsPage : public TOptionPageQMLWrapperBase {
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override
    {
        loadRows(Options);
        emit static_cast<Page*>(this)->changed();
    }
    void saveToClientOptions(TClientOptions& Options) const override { saveRows(Options); }
};

} // namespace quarn::config
