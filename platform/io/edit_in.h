// Input edit descriptors: one field's characters read as a value.
// Blanks are ignored, an all-blank field is 0. Errors come back as
// iostat::bad_value with the offending field in the message.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/io/io_status.h"

namespace qor::fmt {

// Iw: optional sign and digits; `lo`..`hi` is the range of the item.
IoStatus read_i(std::string_view field, std::int64_t lo, std::int64_t hi, std::int64_t& v);

// Fw.d / Ew.d: optional sign, digits with an optional decimal point (without
// one, the last d digits are decimals), an optional exponent (E, D or Q with
// an optional sign, or a sign alone, then digits). Without an exponent the
// value is divided by 10^k (scale factor kP). Rounded once, to the item's
// precision.
IoStatus read_real(std::string_view field, int d, int k, float& v);
IoStatus read_real(std::string_view field, int d, int k, double& v);

// A value of list-directed input (no implied decimals, no blanks inside).
IoStatus read_list_int(std::string_view token, std::int64_t lo, std::int64_t hi, std::int64_t& v);
IoStatus read_list_real(std::string_view token, float& v);
IoStatus read_list_real(std::string_view token, double& v);
// T, F, .TRUE., .FALSE., anything starting with T/F or .T/.F, either case.
IoStatus read_list_logical(std::string_view token, bool& v);

}  // namespace qor::fmt
