/*
 * Defines only construction and destruction; everything else comes from TAssetCatalog.
 */
#include "assets/TSoundCatalog.h"

namespace quarn::assets {

TSoundCatalog::TSoundCatalog() = default;

TSoundCatalog::~TSoundCatalog() = default;

} // namespace quarn::assets
