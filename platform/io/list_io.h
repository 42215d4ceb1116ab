// List-directed (free-format) write and read of item lists.
#pragma once

#include <span>
#include <string>

#include "platform/io/format_exec.h"
#include "platform/io/io_items.h"

namespace qor::fmt {

// " " then the items separated by single blanks.
std::string list_write_record(std::span<const Out> items);
// The same record appended to `out` (without a line end).
void append_list_record(std::string& out, std::span<const Out> items);

// Reads values for the items from as many records as needed.
IoStatus list_read(std::span<const In> items, const RecordSource& source);

}  // namespace qor::fmt
