#pragma once
// The sound catalogue: the sound metadata and sound files of the installation.

#include "assets/TAssetCatalog.h"

namespace quarn::assets {

class TSoundCatalog : public TAssetCatalog {
public:
    TSoundCatalog();
    ~TSoundCatalog() override;
};

} // namespace quarn::assets
