#pragma once
// One finished load request of the asset loader: the asset as it was requested and its blob,
// or the text of the error that kept it from loading.

#include "assets/TAsset.h"
#include "shared/TReadOnlyMemoryBlob.h"

#include <memory>
#include <string>

namespace quarn::assets {

struct TAssetLoadResult {
    TAsset asset;
    // Null when loading failed.
    std::shared_ptr<::shared::TReadOnlyMemoryBlob> blob;
    // Empty on success.
    std::string errorText;
};

} // namespace quarn::assets
