#pragma once
// The requests and results the asset loader shares with its workers: a first-in first-out lane
// with at most one request per file name, a priority lane served first, and the finished results.

#include "assets/TAssetLoadResult.h"

#include <QMutex>
#include <QWaitCondition>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include <deque>
#include <optional>

namespace quarn::assets {

class TAssetAsyncLoaderWorkQueue {
public:
    struct THashOfName {
        std::size_t operator()(const QString& name) const { return qHash(name); }
    };
    // Index 0: insertion order; index 1: by file name, unique.
    using TPendingRequests = boost::multi_index_container<TAsset,
        boost::multi_index::indexed_by<boost::multi_index::sequenced<>,
            boost::multi_index::hashed_unique<boost::multi_index::member<TAsset, QString, &TAsset::fileName>,
                THashOfName>>>;

    // How long an idle worker waits before it looks at the stop flag again.
    static constexpr unsigned long idleWaitMilliseconds = 100;

    // Under the queue mutex: a request already pending under the name is replaced in place.
    void addPendingRequest(const TAsset& asset);
    // Under the queue mutex: the priority lane's front, else the oldest pending request.
    std::optional<std::pair<TAsset, bool>> takeNextRequest();

    // Guarded by queueMutex.
    TPendingRequests pendingRequests;
    std::deque<TAsset> priorityLane;
    // Guarded by resultsMutex.
    std::deque<TAssetLoadResult> results;

    QMutex queueMutex;
    QMutex resultsMutex;
    QWaitCondition requestsAvailable;
};

} // namespace quarn::assets
