/*
 * Merges repeated requests for a file name and picks the next one to load, the priority lane
 * before the normal one.
 */
#include "assets/TAssetAsyncLoaderWorkQueue.h"

namespace quarn::assets {

void TAssetAsyncLoaderWorkQueue::addPendingRequest(const TAsset& asset)
{
    auto& byName = pendingRequests.get<1>();
    const auto found = byName.find(asset.fileName);
    // A repeat keeps its place: with a, b and c waiting, a new b still comes second, carrying the
    // new data.
    if (found != byName.end())
        byName.replace(found, asset);
    else
        pendingRequests.push_back(asset);
}

std::optional<std::pair<TAsset, bool>> TAssetAsyncLoaderWorkQueue::takeNextRequest()
{
    if (!priorityLane.empty()) {
        TAsset asset = priorityLane.front();
        priorityLane.pop_front();
        return std::make_pair(asset, true);
    }
    if (!pendingRequests.empty()) {
        TAsset asset = pendingRequests.front();
        pendingRequests.pop_front();
        return std::make_pair(asset, false);
    }
    return std::nullopt;
}

} // namespace quarn::assets
