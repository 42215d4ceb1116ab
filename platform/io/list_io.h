// List-directed (free-format) write and read of item lists.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/io/format_exec.h"
#include "platform/io/io_items.h"

namespace qor::fmt {

// " " then the items separated by single blanks.
std::string list_write_record(std::span<const Out> items);
// The same record appended to `out`, then `end` (a line end, say).
void append_list_record(std::string& out, std::span<const Out> items, std::string_view end = {});

// Reads values for the items from as many records as needed.
IoStatus list_read(std::span<const In> items, const RecordSource& source);

}  // namespace qor::fmt
