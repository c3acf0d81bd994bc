#pragma once
// How the store orders the offers it shows; 0 keeps the order the player chose. The numbers are the
// game protocol's.

#include <cstdint>

namespace quarn::store {

enum class EStoreSortOrder : int32_t {
    NoChange = 0,
    Popularity = 1,
    Name = 2,
    Newest = 3,
};

} // namespace quarn::store
