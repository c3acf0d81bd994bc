#pragma once
// Carries the store's open parameters and pictures between the protocol records and the store's own values. An
// enum value without a counterpart throws std::runtime_error "unhandled enum value".

#include "protobuf/records_store.pb.h"
#include "store/StoreRecords.h"

namespace quarn::protocol {

store::TStoreOpenParameters convertProtocolStoreOpenParameters(const protobuf::protocol::StoreOpenParameters& record);
protobuf::protocol::StoreOpenParameters convertClientStoreOpenParameters(const store::TStoreOpenParameters& parameters);
store::TStoreVisualisation convertProtocolStoreVisualisation(const protobuf::protocol::StoreVisualisation& record);

} // namespace quarn::protocol
