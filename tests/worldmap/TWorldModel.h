#pragma once
// The synthetic world model on a fake clock, and small map records for the tests.

#include "support/TFakeClockService.h"

#include "syntheticworld/TWorldModelSession.h"

#include <memory>

namespace quarn::worldmap::tests {

struct TFakeClockHolder {
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
};

struct TWorldModel : TFakeClockHolder, syntheticworld::TWorldModelSession {
    TWorldModel();
};

// A map area of `count` records of one ground each, without skips.
protobuf::protocol::MapArea groundArea(int64_t count, uint32_t groundTypeId = 100);
protobuf::protocol::Coordinate protocolCoordinate(int32_t x, int32_t y, int32_t z);

} // namespace quarn::worldmap::tests
