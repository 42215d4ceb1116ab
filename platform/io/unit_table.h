// The table of open units, shared by the unit statements (units.cpp) and the
// formatted statements on units (unit_format.cpp).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/io/format_exec.h"
#include "platform/io/units.h"

namespace qor::detail {

// Hands the records of a write to the unit's file, backend or standard output.
IoStatus deliver_records(int unit, std::span<const std::string> records);

// Runs a read with the unit's records as its source.
IoStatus read_from_unit(int unit, const std::function<IoStatus(const fmt::RecordSource&)>& read);

// Writes records `record`, `record`+1, .. of a direct-access unit.
IoStatus deliver_direct(int unit, int record, const std::vector<std::string>& records);

// Runs a read whose source yields records `record`, `record`+1, .. of a
// direct-access unit.
IoStatus read_direct_records(int unit, int record, const std::function<IoStatus(const fmt::RecordSource&)>& read);

}  // namespace qor::detail
