#pragma once
// The two ways between the client's team settings and the protocol's record. Neither checks the values: the
// assemble page validates before it converts, and incoming values are taken as sent, cut to the record's widths.

#include "protobuf/records_social.pb.h"
#include "teamfinder/TTeamParameters.h"

namespace quarn::teamfinder {

// Sets all eight fields, also those that are 0, and the activity's kind with the fields of its alternative.
void convertTeamParametersToProtocol(
    protobuf::protocol::TeamFinderSettings& settings, const TTeamParameters& parameters);
// Absent fields read as 0 (so an absent team size is 0, not "not given"); a record without activity is none, and an
// activity kind without alternative leaves `parameters.activity` as it was.
void convertProtocolTeamFinderSettings(
    TTeamParameters& parameters, const protobuf::protocol::TeamFinderSettings& settings);

} // namespace quarn::teamfinder
